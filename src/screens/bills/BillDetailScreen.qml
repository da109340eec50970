pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Tablebee.Common
import Tablebee.Bills

// One bill in full, as it stood when the screen opened: its number, table, waiter, time and
// whether it is paid; every line with the dish's photo, count, note and amount; the general
// note; the total. The bar's back button returns to where it was opened from.
Page {
    id: screen

    // The bill shown.
    required property string orderNumber

    background: Rectangle {
        color: Theme.background
    }

    BillDetail {
        id: detail
        appState: AppState
        orderNumber: screen.orderNumber
    }

    header: ToolBar {
        implicitHeight: Style.toolBarHeight
        Material.foreground: Theme.onPrimary
        background: Rectangle {
            color: Theme.primary
        }
        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: Style.spaceXs
            anchors.rightMargin: Style.spaceL
            spacing: Style.spaceS
            IconButton {
                objectName: "back"
                glyph: Icons.arrowBack
                mirrorInRightToLeft: true
                tint: Theme.onPrimary
                toolTip: qsTrId("goBack")
                onClicked: Navigation.back()
            }
            Label {
                objectName: "title"
                Layout.fillWidth: true
                text: detail.restaurantName + " - " + qsTrId("billDetail")
                font.pixelSize: Style.typeTitleLarge
                font.weight: Font.Medium
                elide: Text.ElideRight
                color: Theme.onPrimary
            }
        }
    }

    ListStates {
        objectName: "states"
        anchors.fill: parent
        phase: detail.phase === "missing" ? "empty" : detail.phase
        emptyGlyph: Icons.receiptLong
        emptyText: detail.missingText
        errorMessage: detail.error
        onRetry: detail.reload()
    }

    component InfoRow: RowLayout {
        id: infoRow
        property string glyph
        property string label
        property string value
        property color valueColor: Theme.onSurface
        spacing: Style.spaceS
        Icon {
            glyph: infoRow.glyph
            size: Style.iconSmall
            color: Theme.onSurfaceVariant
        }
        Label {
            text: infoRow.label + ":"
            font.pixelSize: Style.typeBody
            color: Theme.onSurfaceVariant
        }
        Label {
            objectName: "value"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignLeft
            text: infoRow.value
            wrapMode: Text.Wrap
            font.pixelSize: Style.typeBody
            font.bold: true
            color: infoRow.valueColor
        }
    }

    component SectionTitle: Label {
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignLeft
        font.pixelSize: Style.typeTitle
        font.bold: true
        color: Theme.onSurface
    }

    Flickable {
        id: flick
        objectName: "detail"
        anchors.fill: parent
        visible: detail.phase === "ready"
        contentWidth: width
        contentHeight: content.implicitHeight + 2 * Style.spaceL
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ScrollBar.vertical: ScrollBar {}

        ColumnLayout {
            id: content
            x: (flick.width - width) / 2
            y: Style.spaceL
            width: Math.min(flick.width - 2 * Style.spaceL, Style.contentMaxWidth)
            spacing: Style.spaceL

            AppCard {
                objectName: "headerCard"
                Layout.fillWidth: true
                contentItem: ColumnLayout {
                    spacing: Style.spaceM
                    RowLayout {
                        Layout.fillWidth: true
                        spacing: Style.spaceS
                        Label {
                            text: qsTrId("orderNumber") + ":"
                            font.pixelSize: Style.typeBodyLarge
                            font.bold: true
                            color: Theme.onSurface
                        }
                        Label {
                            objectName: "orderNumber"
                            Layout.fillWidth: true
                            horizontalAlignment: Text.AlignRight
                            // The number reads left to right in any language.
                            text: String.fromCharCode(0x2066) + detail.orderNumber + String.fromCharCode(0x2069)
                            wrapMode: Text.WrapAnywhere
                            font.pixelSize: Style.typeBodyLarge
                            font.bold: true
                            color: Theme.primary
                        }
                    }
                    Rectangle {
                        Layout.fillWidth: true
                        implicitHeight: 1
                        color: Theme.outlineVariant
                    }
                    InfoRow {
                        objectName: "table"
                        Layout.fillWidth: true
                        glyph: Icons.tableRestaurant
                        label: qsTrId("tableNumber")
                        value: "#" + detail.tableNumber
                    }
                    InfoRow {
                        objectName: "waiter"
                        Layout.fillWidth: true
                        glyph: Icons.person
                        label: qsTrId("waiter")
                        value: detail.staffCode
                    }
                    InfoRow {
                        objectName: "date"
                        Layout.fillWidth: true
                        glyph: Icons.schedule
                        label: qsTrId("date")
                        value: detail.dateTimeText
                    }
                    RowLayout {
                        objectName: "status"
                        Layout.fillWidth: true
                        spacing: Style.spaceS
                        Icon {
                            glyph: detail.paid ? Icons.checkCircle : Icons.schedule
                            size: Style.iconSmall
                            color: Theme.onSurfaceVariant
                        }
                        Label {
                            text: qsTrId("status") + ":"
                            font.pixelSize: Style.typeBody
                            color: Theme.onSurfaceVariant
                        }
                        Label {
                            objectName: "value"
                            text: detail.statusText
                            leftPadding: Style.spaceM
                            rightPadding: Style.spaceM
                            topPadding: Style.spaceXs
                            bottomPadding: Style.spaceXs
                            font.pixelSize: Style.typeLabelSmall
                            font.bold: true
                            color: detail.paid ? Theme.onSuccess : Theme.onPending
                            background: Rectangle {
                                radius: height / 2
                                color: detail.paid ? Theme.success : Theme.pending
                            }
                        }
                        Item {
                            Layout.fillWidth: true
                        }
                    }
                }
            }

            SectionTitle {
                text: qsTrId("dishes")
            }

            Repeater {
                objectName: "lines"
                model: detail.lines
                delegate: BillLineCard {
                    required property int index
                    required name
                    required countText
                    required note
                    required rowPriceText
                    required dishId
                    required hasPhoto
                    objectName: "line_" + index
                    Layout.fillWidth: true
                }
            }

            SectionTitle {
                visible: detail.generalNote.length > 0
                text: qsTrId("generalNote")
            }
            AppCard {
                objectName: "generalNote"
                Layout.fillWidth: true
                visible: detail.generalNote.length > 0
                contentItem: RowLayout {
                    spacing: Style.spaceM
                    Icon {
                        Layout.alignment: Qt.AlignTop
                        glyph: Icons.notes
                        color: Theme.primary
                    }
                    Label {
                        objectName: "text"
                        Layout.fillWidth: true
                        horizontalAlignment: Text.AlignLeft
                        text: detail.generalNote
                        wrapMode: Text.Wrap
                        font.pixelSize: Style.typeBody
                        color: Theme.onSurface
                    }
                }
            }

            Pane {
                objectName: "totalCard"
                Layout.fillWidth: true
                padding: Style.spaceL
                background: Rectangle {
                    radius: Style.radiusCard
                    color: Theme.primaryContainer
                }
                contentItem: RowLayout {
                    spacing: Style.spaceM
                    Label {
                        Layout.fillWidth: true
                        horizontalAlignment: Text.AlignLeft
                        text: qsTrId("total")
                        font.pixelSize: Style.typeTitle
                        font.bold: true
                        color: Theme.onPrimaryContainer
                    }
                    Label {
                        objectName: "total"
                        text: detail.totalText
                        font.pixelSize: Style.typeHeadline
                        font.bold: true
                        color: Theme.onPrimaryContainer
                    }
                }
            }
        }
    }
}
