pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tablebee.Common
import Tablebee.Waiter

// The waiter's home: the restaurant and the waiter in the title, and four tabs — the whole
// menu, the menu by category, the cart (its badge counts the cart's lines) and the order
// history. Leaving the station forgets the waiter and empties the cart.
Page {
    id: screen

    // The tab shown first: 0 all dishes, 1 categories, 2 cart, 3 history.
    property int initialTab: 0
    // Starts sending the cart for this table at once (the tour shows the choice of open bills).
    property string sendForTable

    WaiterHome {
        id: home
        appState: AppState
    }
    ListStatus {
        id: cart
        source: AppState.currentOrder
    }

    header: StationToolBar {
        title: home.restaurantName + " - " + qsTrId("roleWaiter")
        subtitle: home.staffName
        onChangeRole: {
            home.leave()
            Navigation.openHome()
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        BadgeTabBar {
            id: tabs
            objectName: "tabs"
            Layout.fillWidth: true
            currentIndex: screen.initialTab

            BadgeTabButton {
                objectName: "allTab"
                textUnderIcon: true
                text: qsTrId("all")
                glyph: Icons.gridView
            }
            BadgeTabButton {
                objectName: "categoryTab"
                textUnderIcon: true
                text: qsTrId("category")
                glyph: Icons.restaurantMenu
            }
            BadgeTabButton {
                objectName: "orderingTab"
                textUnderIcon: true
                text: qsTrId("ordering")
                glyph: Icons.shoppingCart
                count: cart.count
            }
            BadgeTabButton {
                objectName: "historyTab"
                textUnderIcon: true
                text: qsTrId("history")
                glyph: Icons.history
            }
        }

        StackLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            currentIndex: tabs.currentIndex

            // The menu's screens, when this build has them.
            Loader {
                source: home.menuScreen("AllDishesScreen.qml")
            }
            Loader {
                source: home.menuScreen("DishCategoriesScreen.qml")
            }
            OrderCartScreen {
                objectName: "cart"
                sendForTable: screen.sendForTable
            }
            OrderHistoryScreen {
                objectName: "history"
                onBillChosen: orderNumber => Navigation.push("waiter", "billDetail", {orderNumber: orderNumber})
            }
        }
    }
}
