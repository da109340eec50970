pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tablebee.Common
import Tablebee.Waiter

// The cart tab: the lines collected from the menu with their counts, the table number and a
// note for the kitchen, the total and the send button. Sending is the state layer's
// (OrderPlacement, through this screen's OrderCart): it checks, asks which open bill of the
// table to add to, stores, announces and empties the cart; failures reach the window's error
// toast. From the first tap until the outcome the button is busy, so a second tap sends
// nothing.
Item {
    id: screen

    // Starts sending for this table once shown (the tour shows the choice of open bills).
    property string sendForTable

    OrderCart {
        id: sending
        placement: OrderPlacement
        onChoiceNeeded: openBills => choice.ask(openBills)
        onSucceeded: message => {
            AppToast.success(screen, message)
            table.clear()
            note.clear()
        }
    }

    function send() {
        sending.send(table.text, note.text)
    }

    ExistingOrderDialog {
        id: choice
        objectName: "existingOrderDialog"
        onBillChosen: orderNumber => sending.chooseBill(orderNumber)
        onNewOrderChosen: sending.chooseNewOrder()
        onCancelled: sending.cancelChoice()
    }

    Timer {
        interval: 0
        running: screen.sendForTable.length > 0 && screen.visible
        onTriggered: {
            table.text = screen.sendForTable
            screen.send()
        }
    }

    // The empty cart.
    ColumnLayout {
        objectName: "emptyCart"
        anchors.centerIn: parent
        width: Math.min(parent.width - 2 * Style.spaceXl, Style.contentMaxWidth)
        visible: AppState.currentOrder.isEmpty
        spacing: Style.spaceM

        Icon {
            Layout.alignment: Qt.AlignHCenter
            glyph: Icons.shoppingCart
            size: Style.iconHero
            color: Theme.onSurfaceVariant
            opacity: 0.6
        }
        Label {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: qsTrId("noOrders")
            font.pixelSize: Style.typeTitle
            color: Theme.onSurfaceVariant
        }
        Label {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: qsTrId("addDishesFromMenu")
            font.pixelSize: Style.typeBody
            color: Theme.onSurfaceVariant
        }
    }

    // The lines above the summary; on a wide window side by side, the summary at the end.
    GridLayout {
        id: cartLayout
        readonly property bool wide: screen.width > 900
        anchors.fill: parent
        visible: !AppState.currentOrder.isEmpty
        columns: wide ? 2 : 1
        rowSpacing: 0
        columnSpacing: 0

        ListView {
            id: lines
            objectName: "cartLines"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            spacing: Style.spaceM
            topMargin: Style.spaceL
            bottomMargin: Style.spaceL
            boundsBehavior: Flickable.StopAtBounds
            model: AppState.currentOrder.model
            // Delegates made at once, never incubated ahead: the cart can empty in one go
            // (a send, leaving the station) while one is still being made.
            cacheBuffer: 0
            ScrollBar.vertical: ScrollBar {}

            delegate: CartLineCard {
                required property int index
                required property var dish
                required name
                required count
                required note
                required unitPriceText
                required rowPriceText
                required hasPhoto
                required photoVersion
                objectName: "cartLine_" + index
                x: Style.spaceL
                width: ListView.view.width - 2 * Style.spaceL
                dishId: dish.id === undefined ? -1 : dish.id
                onDecreased: AppState.currentOrder.updateDishCount(index, count - 1)
                onIncreased: AppState.currentOrder.updateDishCount(index, count + 1)
            }
        }

        // The order's summary: a raised sheet with rounded upper corners.
        Pane {
            id: summary
            objectName: "summary"
            Layout.fillWidth: !cartLayout.wide
            Layout.fillHeight: cartLayout.wide
            Layout.preferredWidth: cartLayout.wide ? 420 : -1
            padding: Style.spaceL
            topPadding: Style.spaceXl
            background: Item {
                Rectangle {
                    anchors.fill: parent
                    anchors.topMargin: -3
                    radius: Style.radiusDialog
                    color: "#26000000"
                }
                Rectangle {
                    anchors.fill: parent
                    radius: Style.radiusDialog
                    color: Theme.surfaceContainerLow
                    // Square lower corners: the sheet sits on the window's edge.
                    Rectangle {
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.bottom: parent.bottom
                        height: parent.radius
                        color: parent.color
                    }
                }
            }

            ColumnLayout {
                width: Math.min(summary.availableWidth, Style.contentMaxWidth)
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Style.spaceM

                IconTextField {
                    id: table
                    objectName: "tableNumber"
                    Layout.fillWidth: true
                    glyph: Icons.tableRestaurant
                    label: qsTrId("tableNumber")
                    maximumLength: ScreenRules.tableLength
                    inputMethodHints: Qt.ImhPreferNumbers
                }
                NoteArea {
                    id: note
                    objectName: "generalNote"
                    Layout.fillWidth: true
                    glyph: Icons.notes
                    label: qsTrId("generalNote")
                    maximumLength: ScreenRules.noteLength
                    lines: 2
                }
                RowLayout {
                    Layout.fillWidth: true
                    spacing: Style.spaceM
                    Label {
                        Layout.fillWidth: true
                        horizontalAlignment: Text.AlignLeft
                        text: qsTrId("totalPrice")
                        elide: Text.ElideRight
                        font.pixelSize: Style.typeBodyLarge
                        font.bold: true
                        color: Theme.onSurface
                    }
                    Label {
                        objectName: "total"
                        text: AppState.currentOrder.totalText
                        font.pixelSize: Style.typeHeadline
                        font.bold: true
                        color: Theme.primary
                    }
                }
                PrimaryButton {
                    id: sendButton
                    objectName: "send"
                    Layout.fillWidth: true
                    enabled: !OrderPlacement.busy
                    text: qsTrId("order").toLocaleUpperCase()
                    onClicked: screen.send()

                    contentItem: Item {
                        implicitWidth: children[0].implicitWidth
                        implicitHeight: Math.max(children[0].implicitHeight, Style.icon + Style.spaceS)
                        RowLayout {
                            anchors.centerIn: parent
                            width: Math.min(implicitWidth, parent.width)
                            visible: !OrderPlacement.busy
                            spacing: Style.spaceS
                            Icon {
                                glyph: Icons.send
                                mirrorInRightToLeft: true
                                color: Theme.onPrimary
                            }
                            Label {
                                Layout.fillWidth: true
                                horizontalAlignment: Text.AlignLeft
                                text: sendButton.text
                                elide: Text.ElideRight
                                font.pixelSize: Style.typeBodyLarge
                                font.weight: Font.Medium
                                color: Theme.onPrimary
                            }
                        }
                        BusyIndicator {
                            objectName: "sending"
                            anchors.centerIn: parent
                            implicitWidth: Style.icon + Style.spaceS
                            implicitHeight: Style.icon + Style.spaceS
                            running: OrderPlacement.busy
                            visible: running
                        }
                    }
                }
            }
        }
    }
}
