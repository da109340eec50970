pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Tablebee.Common

// The table already has bills the kitchen has not finished: add the cart to one of them (newest
// first) or make a new order. Exactly one answer per opening: a bill, a new order, or — when
// cancelled or dismissed — none.
Dialog {
    id: dialog

    // Bill values, newest first.
    property var bills: []
    property bool answered: false
    signal billChosen(string orderNumber)
    signal newOrderChosen()
    signal cancelled()

    function ask(openBills) {
        dialog.bills = openBills
        dialog.answered = false
        dialog.open()
    }
    function answer(orderNumber) {
        if (dialog.answered)
            return
        dialog.answered = true
        dialog.close()
        if (orderNumber === undefined)
            dialog.cancelled()
        else if (orderNumber.length > 0)
            dialog.billChosen(orderNumber)
        else
            dialog.newOrderChosen()
    }

    parent: Overlay.overlay
    x: Math.round((parent ? parent.width - width : 0) / 2)
    y: Math.round((parent ? parent.height - height : 0) / 2)
    width: Math.min(parent ? parent.width - 2 * Style.spaceL : 400, 520)
    height: Math.min(implicitHeight, parent ? parent.height - 2 * Style.spaceXl : implicitHeight)
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    padding: Style.spaceXl
    topPadding: Style.spaceL
    onClosed: dialog.answer(undefined)

    background: Rectangle {
        radius: Style.radiusDialog
        color: Theme.surfaceContainerHigh
    }
    header: RowLayout {
        spacing: Style.spaceM
        Item { implicitWidth: Style.spaceXl - Style.spaceM }
        Icon {
            Layout.topMargin: Style.spaceXl
            glyph: Icons.info
            color: Theme.primary
        }
        Label {
            objectName: "title"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignLeft
            Layout.topMargin: Style.spaceXl
            Layout.rightMargin: Style.spaceXl
            text: qsTrId("existingOrderFound")
            wrapMode: Text.Wrap
            font.pixelSize: Style.typeDialogTitle
            color: Theme.onSurface
        }
    }

    // A child rather than the content item: the dialog sizes itself to its only child.
    Flickable {
        anchors.fill: parent
        implicitWidth: column.implicitWidth
        implicitHeight: column.implicitHeight
        contentWidth: width
        contentHeight: column.implicitHeight
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ScrollBar.vertical: ScrollBar {}

        ColumnLayout {
            id: column
            width: parent.width
            spacing: Style.spaceM

            Label {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignLeft
                text: qsTrId("existingOrderMessage")
                wrapMode: Text.Wrap
                font.pixelSize: Style.typeBody
                color: Theme.onSurfaceVariant
            }

            Repeater {
                model: dialog.bills
                delegate: Pane {
                    id: billCard
                    required property var modelData
                    required property int index
                    objectName: "openBill_" + index
                    Layout.fillWidth: true
                    padding: Style.spaceM
                    background: Rectangle {
                        radius: Style.radiusControl
                        color: Theme.surfaceContainerLow
                        border.width: 1
                        border.color: Theme.outlineVariant
                    }

                    RowLayout {
                        anchors.fill: parent
                        spacing: Style.spaceM
                        Icon {
                            glyph: Icons.receiptLong
                            color: Theme.primary
                        }
                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: 2
                            Label {
                                objectName: "orderNumber"
                                Layout.fillWidth: true
                                horizontalAlignment: Text.AlignLeft
                                text: billCard.modelData.orderNumber
                                elide: Text.ElideRight
                                font.pixelSize: Style.typeBodyLarge
                                font.weight: Font.Medium
                                color: Theme.onSurface
                            }
                            Label {
                                objectName: "summary"
                                Layout.fillWidth: true
                                horizontalAlignment: Text.AlignLeft
                                // The amount reads left to right in any language's sentence.
                                text: billCard.modelData.lineCount + " " + qsTrId("items") + " - "
                                      + ScreenRules.isolated(billCard.modelData.billPriceText)
                                elide: Text.ElideRight
                                font.pixelSize: Style.typeBody
                                color: Theme.onSurfaceVariant
                            }
                        }
                        PrimaryButton {
                            objectName: "addToThis"
                            Layout.maximumWidth: dialog.availableWidth / 2
                            leftPadding: Style.spaceL
                            rightPadding: Style.spaceL
                            topPadding: Style.spaceS
                            bottomPadding: Style.spaceS
                            text: qsTrId("addToThis")
                            onClicked: dialog.answer(billCard.modelData.orderNumber)
                        }
                    }
                }
            }
        }
    }

    footer: Pane {
        padding: Style.spaceXl
        topPadding: Style.spaceS
        background: null

        RowLayout {
            anchors.fill: parent
            spacing: Style.spaceS
            Item { Layout.fillWidth: true }
            Button {
                objectName: "cancel"
                flat: true
                text: qsTrId("cancel")
                Material.foreground: Theme.primary
                Layout.minimumHeight: Style.touchTarget
                onClicked: dialog.answer(undefined)
            }
            PrimaryButton {
                objectName: "newOrder"
                leftPadding: Style.spaceL
                rightPadding: Style.spaceXl
                topPadding: Style.spaceS
                bottomPadding: Style.spaceS
                text: qsTrId("createNewOrder")
                onClicked: dialog.answer("")
                contentItem: RowLayout {
                    spacing: Style.spaceXs
                    Icon {
                        glyph: Icons.add
                        size: Style.iconSmall
                        color: Theme.onPrimary
                    }
                    Label {
                        Layout.fillWidth: true
                        horizontalAlignment: Text.AlignLeft
                        text: qsTrId("createNewOrder")
                        elide: Text.ElideRight
                        font.pixelSize: Style.typeBodyLarge
                        font.weight: Font.Medium
                        color: Theme.onPrimary
                    }
                }
            }
        }
    }
}
