pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tablebee.App
import Tablebee.Common

// The shared screen pieces side by side, for the screenshot tour and the self-test: the tool
// bar, the badged tabs, the stepper, the grid of photos, and one dialog, state or message at a
// time (`open`).
Page {
    id: page

    // "", "states", "confirm", "input", "password", "toast", "errorToast" or "snackBar".
    property string open
    property int cartCount: 2

    header: StationToolBar {
        title: qsTrId("appName")
        subtitle: qsTrId("roleWaiter")
        onChangeRole: Navigation.openHome()
        IconButton {
            glyph: Icons.search
            tint: Theme.onPrimary
            toolTip: qsTrId("showAll")
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        BadgeTabBar {
            Layout.fillWidth: true
            BadgeTabButton { text: qsTrId("cooking"); glyph: Icons.soupKitchen; count: 3 }
            BadgeTabButton { text: qsTrId("ready"); glyph: Icons.checkCircle; count: 120 }
            BadgeTabButton { text: qsTrId("history"); glyph: Icons.history }
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.margins: Style.spaceL
            spacing: Style.spaceL
            Label {
                Layout.fillWidth: true
                text: qsTrId("count")
                font.pixelSize: Style.typeBodyLarge
                color: Theme.onSurface
                elide: Text.ElideRight
            }
            CountStepper {
                value: page.cartCount
                onDecreased: page.cartCount = Math.max(0, page.cartCount - 1)
                onIncreased: page.cartCount += 1
            }
        }

        StackLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            currentIndex: page.open === "states" ? 1 : page.open === "password" ? 2 : 0

            ResponsiveGrid {
                id: grid
                model: 6
                delegate: Item {
                    id: cell
                    required property int index
                    width: grid.cellWidth
                    height: grid.cellHeight
                    AppCard {
                        width: parent.width - Style.spaceL
                        height: parent.height - Style.spaceL
                        padding: 0
                        ColumnLayout {
                            anchors.fill: parent
                            spacing: 0
                            PhotoView {
                                Layout.fillWidth: true
                                Layout.fillHeight: true
                                dishId: cell.index
                                hasPhoto: cell.index % 2 === 1
                            }
                            Label {
                                Layout.fillWidth: true
                                Layout.margins: Style.spaceS
                                text: qsTrId("dishName")
                                elide: Text.ElideRight
                                font.pixelSize: Style.typeBody
                                color: Theme.onSurface
                            }
                        }
                    }
                }
            }

            GridLayout {
                columns: 1
                ListStates {
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    phase: "loading"
                }
                ListStates {
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    phase: "empty"
                    emptyGlyph: Icons.restaurantMenu
                    emptyText: qsTrId("noDishesAvailable")
                }
                ListStates {
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    phase: "error"
                    errorText: qsTrId("errorSaving")
                }
            }

            Item {
                PasswordGate {
                    width: Math.min(parent.width - 2 * Style.spaceXl, Style.contentMaxWidth)
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: Style.spaceXl
                    hint: qsTrId("thisActionRequiresAdminPrivileges")
                    errorText: qsTrId("incorrectPasswordTryAgain")
                }
            }
        }
    }

    ConfirmDialog {
        id: confirm
        title: qsTrId("processPayment")
        message: qsTrId("processPaymentConfirm").arg(qsTrId("tableWithNumber").arg("12"))
    }
    InputDialog {
        id: input
        title: qsTrId("addNewCategory")
        label: qsTrId("enterCategoryName")
    }

    // Opened once the page is on screen, so that popups find the window's overlay.
    Timer {
        interval: 0
        running: page.open.length > 0
        onTriggered: {
            if (page.open === "confirm")
                confirm.open()
            else if (page.open === "input")
                input.open()
            else if (page.open === "toast")
                AppToast.success(page, qsTrId("orderSucceeded"))
            else if (page.open === "errorToast")
                AppToast.error(page, qsTrId("paymentFailed"))
            else if (page.open === "snackBar")
                AppToast.snackBar(page, qsTrId("restaurantNameUpdated"))
        }
    }
}
