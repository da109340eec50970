pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Tablebee.Common

// One bill at the counter: its number, table and time, the status of the list it is shown in,
// the staff code, the first three lines (the rest counted), the total and, on the pending list,
// the button that takes payment. The whole card can be tapped to open the bill.
AbstractButton {
    id: card

    property string orderNumber
    property string tableNumber
    property string staffCode
    property string timeText
    property string itemsCountText
    // The first lines as {countText, name, priceText}.
    property var previewLines: []
    property string moreItemsText
    property string totalText
    // Whether the card is on a paid list (its own flag may be newer than the list).
    property bool isPaid: false
    // The keyboard's place in the list.
    property bool current: false
    // A payment of this bill is under way.
    property bool paying: false
    signal payRequested()

    // The number reads left to right inside any language's sentence.
    readonly property string isolatedNumber: ScreenRules.isolated(orderNumber)

    padding: Style.spaceL
    focusPolicy: Qt.NoFocus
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
            color: card.down ? Theme.surfaceContainerHigh : card.hovered ? Theme.surfaceContainer : Theme.surfaceContainerLow
            border.width: card.current ? 2 : 0
            border.color: Theme.primary
        }
    }

    component InfoLine: RowLayout {
        id: info
        property string glyph
        property string text
        spacing: Style.spaceXs
        Icon {
            glyph: info.glyph
            size: Style.iconSmall
            color: Theme.onSurfaceVariant
        }
        Label {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignLeft
            text: info.text
            wrapMode: Text.Wrap
            font.pixelSize: Style.typeBody
            color: Theme.onSurfaceVariant
        }
    }

    // The lines' delegate names itself; the card's own content is made at once either way.
    // qmllint disable deferred-property-id
    contentItem: ColumnLayout {
        spacing: Style.spaceS

        RowLayout {
            Layout.fillWidth: true
            spacing: Style.spaceM
            ColumnLayout {
                Layout.fillWidth: true
                spacing: Style.spaceXs
                Label {
                    objectName: "orderNumber"
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignLeft
                    text: qsTrId("orderNumber") + " " + card.isolatedNumber
                    wrapMode: Text.Wrap
                    font.pixelSize: Style.typeTitle
                    font.bold: true
                    color: Theme.onSurface
                }
                Flow {
                    Layout.fillWidth: true
                    spacing: Style.spaceL
                    InfoLine {
                        objectName: "table"
                        glyph: Icons.tableRestaurant
                        text: qsTrId("tableNumber") + " " + card.tableNumber
                    }
                    InfoLine {
                        objectName: "time"
                        visible: card.timeText.length > 0
                        glyph: Icons.schedule
                        text: card.timeText
                    }
                }
            }
            Label {
                objectName: "status"
                Layout.alignment: Qt.AlignTop
                text: card.isPaid ? qsTrId("paid") : qsTrId("pending")
                leftPadding: Style.spaceM
                rightPadding: Style.spaceM
                topPadding: Style.spaceXs
                bottomPadding: Style.spaceXs
                font.pixelSize: Style.typeLabelSmall
                font.bold: true
                color: card.isPaid ? Theme.onSuccess : Theme.onPending
                background: Rectangle {
                    radius: height / 2
                    color: card.isPaid ? Theme.success : Theme.pending
                }
            }
        }

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 1
            color: Theme.outlineVariant
        }

        InfoLine {
            objectName: "staff"
            Layout.fillWidth: true
            glyph: Icons.person
            text: qsTrId("staffCode") + " " + card.staffCode
        }
        Label {
            objectName: "itemsCount"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignLeft
            text: card.itemsCountText
            font.pixelSize: Style.typeLabel
            font.weight: Font.Medium
            color: Theme.onSurfaceVariant
        }
        Repeater {
            // By count: the lines' maps as a model would become roles of their own.
            model: card.previewLines.length
            delegate: RowLayout {
                id: lineRow
                required property int index
                readonly property var modelData: card.previewLines[index]
                objectName: "line_" + index
                Layout.fillWidth: true
                spacing: Style.spaceS
                Label {
                    text: lineRow.modelData.countText
                    font.pixelSize: Style.typeBody
                    font.bold: true
                    color: Theme.onSurface
                }
                Label {
                    objectName: "name"
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignLeft
                    text: lineRow.modelData.name
                    elide: Text.ElideRight
                    font.pixelSize: Style.typeBody
                    color: Theme.onSurface
                }
                Label {
                    text: lineRow.modelData.priceText
                    font.pixelSize: Style.typeBody
                    color: Theme.onSurfaceVariant
                }
            }
        }
        Label {
            objectName: "moreItems"
            Layout.fillWidth: true
            visible: card.moreItemsText.length > 0
            horizontalAlignment: Text.AlignLeft
            text: card.moreItemsText
            wrapMode: Text.Wrap
            font.pixelSize: Style.typeBody
            font.italic: true
            color: Theme.onSurfaceVariant
        }

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 1
            color: Theme.outlineVariant
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: Style.spaceM
            Label {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignLeft
                text: qsTrId("totalPrice")
                wrapMode: Text.Wrap
                font.pixelSize: Style.typeBodyLarge
                font.bold: true
                color: Theme.onSurface
            }
            Label {
                objectName: "total"
                text: card.totalText
                font.pixelSize: Style.typeTitleLarge
                font.bold: true
                color: Theme.primary
            }
        }

        PayButton {
            objectName: "pay"
            Layout.fillWidth: true
            Layout.topMargin: Style.spaceXs
            visible: !card.isPaid
            enabled: !card.paying
            Accessible.name: qsTrId("processPayment") + " " + card.isolatedNumber
            onClicked: card.payRequested()
        }
    }
}
