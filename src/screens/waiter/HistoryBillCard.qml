import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tablebee.Common

// One bill of the history: its number and whether it is paid, table, staff code, number of
// lines and total, whether the kitchen has it (for orders sent from this device), and the
// general note when it has one. The whole card can be tapped.
AbstractButton {
    id: card

    property string orderNumber
    property bool alreadyPaid: false
    property string paymentStatusText
    property string tableNumber
    property string staffCode
    property int lineCount: 0
    property string totalText
    property string generalNote
    /// Whether the kitchen has this device's order: "" (not sent from here, or not known since
    /// the start), "sent", "inKitchen" or "late" (not confirmed while a kitchen is in the room).
    property string deliveryState
    property string deliveryText

    padding: Style.spaceL
    // The number reads left to right inside any language's sentence.
    readonly property string isolatedNumber: ScreenRules.isolated(orderNumber)

    Accessible.name: qsTrId("orderNumber") + " " + isolatedNumber

    background: Item {
        Rectangle {
            anchors.fill: parent
            anchors.topMargin: 2
            anchors.bottomMargin: -2
            radius: Style.radiusCard
            color: "#33000000"
        }
        Rectangle {
            anchors.fill: parent
            radius: Style.radiusCard
            color: card.down ? Theme.surfaceContainerHigh : Theme.surfaceContainerLow
            border.width: card.visualFocus ? 2 : 0
            border.color: Theme.primary
        }
    }

    component InfoRow: RowLayout {
        id: infoRow
        property string glyph
        property string label
        property string value
        spacing: Style.spaceS
        Icon {
            glyph: infoRow.glyph
            size: Style.iconSmall
            color: Theme.onSurfaceVariant
        }
        Label {
            text: infoRow.label + ":"
            elide: Text.ElideRight
            font.pixelSize: Style.typeBody
            color: Theme.onSurfaceVariant
        }
        Label {
            objectName: "value"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignLeft
            text: infoRow.value
            elide: Text.ElideRight
            font.pixelSize: Style.typeBody
            font.weight: Font.Medium
            color: Theme.onSurface
        }
    }

    contentItem: ColumnLayout {
        spacing: Style.spaceM

        RowLayout {
            Layout.fillWidth: true
            spacing: Style.spaceS
            Label {
                objectName: "orderNumber"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignLeft
                text: qsTrId("orderNumber") + " " + card.isolatedNumber
                wrapMode: Text.Wrap
                font.pixelSize: Style.typeBodyLarge
                font.bold: true
                color: Theme.onSurface
            }
            Label {
                objectName: "paymentStatus"
                text: card.paymentStatusText
                leftPadding: Style.spaceM
                rightPadding: Style.spaceM
                topPadding: Style.spaceXs
                bottomPadding: Style.spaceXs
                font.pixelSize: Style.typeLabelSmall
                font.bold: true
                color: card.alreadyPaid ? Theme.onSuccess : Theme.onPending
                background: Rectangle {
                    radius: height / 2
                    color: card.alreadyPaid ? Theme.success : Theme.pending
                }
            }
        }

        RowLayout {
            objectName: "delivery"
            Layout.fillWidth: true
            visible: card.deliveryState.length > 0
            spacing: Style.spaceS
            readonly property bool late: card.deliveryState === "late"
            readonly property color tint: late ? Theme.error : Theme.onSurfaceVariant
            Icon {
                glyph: parent.late ? Icons.error : card.deliveryState === "inKitchen" ? Icons.checkCircle : Icons.send
                size: Style.iconSmall
                color: parent.tint
            }
            Label {
                objectName: "deliveryText"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignLeft
                text: card.deliveryText
                wrapMode: Text.Wrap
                font.pixelSize: Style.typeBody
                font.bold: parent.late
                color: parent.tint
            }
        }

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 1
            color: Theme.outlineVariant
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: Style.spaceL
            ColumnLayout {
                Layout.fillWidth: true
                spacing: Style.spaceXs
                InfoRow {
                    objectName: "table"
                    Layout.fillWidth: true
                    glyph: Icons.tableRestaurant
                    label: qsTrId("tableNumber")
                    value: card.tableNumber
                }
                InfoRow {
                    Layout.fillWidth: true
                    glyph: Icons.person
                    label: qsTrId("staffCode")
                    value: card.staffCode
                }
                InfoRow {
                    objectName: "items"
                    Layout.fillWidth: true
                    glyph: Icons.listAlt
                    label: qsTrId("items")
                    value: card.lineCount
                }
            }
            ColumnLayout {
                spacing: 0
                Label {
                    Layout.alignment: Qt.AlignRight
                    text: qsTrId("totalPrice")
                    font.pixelSize: Style.typeLabel
                    color: Theme.onSurfaceVariant
                }
                Label {
                    objectName: "total"
                    Layout.alignment: Qt.AlignRight
                    text: card.totalText
                    font.pixelSize: Style.typeTitleLarge
                    font.bold: true
                    color: Theme.primary
                }
            }
        }

        Rectangle {
            Layout.fillWidth: true
            visible: card.generalNote.length > 0
            implicitHeight: 1
            color: Theme.outlineVariant
        }
        RowLayout {
            objectName: "note"
            Layout.fillWidth: true
            visible: card.generalNote.length > 0
            spacing: Style.spaceS
            Icon {
                glyph: Icons.notes
                size: Style.iconSmall
                color: Theme.onSurfaceVariant
            }
            Label {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignLeft
                text: card.generalNote
                wrapMode: Text.Wrap
                font.pixelSize: Style.typeBody
                font.italic: true
                color: Theme.onSurfaceVariant
            }
        }
    }
}
