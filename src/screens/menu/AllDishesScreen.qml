pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tablebee.Common
import Tablebee.Menu

// The whole menu as a grid of dish cards (4 columns above 900 px, 3 above 600, else 2), hot
// dishes first, then promotions, then those in stock. The drawer narrows it to one category;
// a card's add button puts the dish into the cart, the card itself opens the dish.
Page {
    id: screen

    // The stored name of the category the drawer chose; "" for every dish.
    property string selectedCategory: ""
    readonly property alias columns: grid.columns

    function addToCart(dish: var, name: string) {
        AppState.currentOrder.addDish(dish)
        AppToast.snackBar(screen, qsTrId("addedToCart").arg(name), Style.snackBarShort)
    }

    background: Rectangle {
        color: Theme.background
    }

    header: MenuHeaderBar {
        title: screen.selectedCategory === "" ? qsTrId("allDishes") : dishes.categoryName
        leading.objectName: "showCategories"
        leading.glyph: Icons.menu
        leading.toolTip: qsTrId("showCategories")
        leading.onClicked: drawer.open()

        ToolButton {
            objectName: "showAll"
            visible: screen.selectedCategory !== ""
            implicitHeight: Style.touchTarget
            onClicked: screen.selectedCategory = ""
            contentItem: RowLayout {
                spacing: Style.spaceXs
                Icon {
                    glyph: Icons.clear
                    size: Style.iconSmall
                    color: Theme.primary
                }
                Label {
                    text: qsTrId("showAll")
                    font.pixelSize: Style.typeBody
                    font.weight: Font.Medium
                    color: Theme.primary
                }
            }
        }
    }

    MenuDishes {
        id: dishes
        source: AppState.dishes.model
        category: screen.selectedCategory
    }

    ResponsiveGrid {
        id: grid
        objectName: "dishGrid"
        anchors.fill: parent
        breakpoints: [600, 900]
        columnCounts: [2, 3, 4]
        cellAspect: 0.75
        // The aspect is the card's own, the gap aside.
        cellHeight: Math.floor((cellWidth - gap) / cellAspect) + gap
        // A screen of cards either way is made ahead, so that scrolling rarely waits for one.
        cacheBuffer: Math.max(0, height)
        reuseItems: true
        model: dishes
        delegate: DishCard {
            required dishId
            required property var dish
            required name
            required property string category
            required priceText
            required effectivePriceText
            required hasActivePromotion
            required isHot
            required noStock
            required hasPhoto
            required photoVersion

            objectName: "dishCard_" + name + "_" + category
            width: grid.cardWidth
            height: grid.cardHeight
            onAddClicked: screen.addToCart(dish, name)
            onClicked: Navigation.push("waiter", "dishDetail", { dishId: dishId })
        }
    }

    ListStates {
        anchors.fill: parent
        phase: AppState.dishes.loading ? "loading"
             : AppState.dishes.hasError || dishes.count === 0 ? "empty" : "ready"
        emptyGlyph: AppState.dishes.hasError ? Icons.error : Icons.restaurantMenu
        emptyText: AppState.dishes.hasError ? AppState.dishes.error : qsTrId("noDishesAvailable")
    }

    Drawer {
        id: drawer
        objectName: "categoryDrawer"
        width: Math.min(320, (parent ? parent.width : screen.width) * 0.85)
        height: parent ? parent.height : screen.height
        edge: screen.LayoutMirroring.enabled ? Qt.RightEdge : Qt.LeftEdge
        background: Rectangle {
            color: Theme.surfaceContainerLow
        }

        // The header and the all-dishes entry stay while the categories scroll below them.
        ColumnLayout {
            anchors.fill: parent
            spacing: 0
            // The drawer lives in the window's overlay, outside the screen: it reads the
            // language's direction from the screen.
            LayoutMirroring.enabled: screen.LayoutMirroring.enabled
            LayoutMirroring.childrenInherit: true

            DrawerHeader {
                Layout.fillWidth: true
                text: qsTrId("categories")
            }
            DrawerEntry {
                objectName: "allDishesEntry"
                Layout.fillWidth: true
                Layout.topMargin: Style.spaceS
                glyph: Icons.gridView
                text: qsTrId("allDishes")
                selected: screen.selectedCategory === ""
                onClicked: {
                    screen.selectedCategory = ""
                    drawer.close()
                }
            }
            Rectangle {
                Layout.fillWidth: true
                Layout.topMargin: Style.spaceS
                Layout.bottomMargin: Style.spaceS
                implicitHeight: 1
                color: Theme.outlineVariant
            }
            ListView {
                id: entries
                objectName: "categoryList"
                Layout.fillWidth: true
                Layout.fillHeight: true
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                model: AppState.categories.model
                ScrollBar.vertical: ScrollBar {}
                delegate: DrawerEntry {
                    required property string name
                    required property string categoryName

                    objectName: "categoryEntry_" + name
                    width: entries.width
                    glyph: Icons[MenuStyle.categoryIcon(name)]
                    text: categoryName
                    selected: screen.selectedCategory === name
                    onClicked: {
                        screen.selectedCategory = name
                        drawer.close()
                    }
                }
            }
        }
    }
}
