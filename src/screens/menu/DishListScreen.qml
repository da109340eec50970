pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tablebee.Common
import Tablebee.Menu

// The dishes of one category as a list, in the menu order; the bar's back button returns to
// where the waiter came from.
Page {
    id: screen

    // The stored category name (compared exactly).
    required property string category

    function addToCart(dish: var, name: string) {
        AppState.currentOrder.addDish(dish)
        AppToast.snackBar(screen, name + " " + qsTrId("addNew"), Style.snackBarShort)
    }

    background: Rectangle {
        color: Theme.background
    }

    header: MenuHeaderBar {
        title: dishes.categoryName
        leading.objectName: "back"
        leading.glyph: Icons.arrowBack
        leading.mirrorInRightToLeft: true
        leading.toolTip: qsTrId("goBack")
        leading.onClicked: Navigation.back()
    }

    MenuDishes {
        id: dishes
        source: AppState.dishes.model
        category: screen.category
    }

    ListView {
        id: list
        objectName: "dishList"
        anchors.fill: parent
        topMargin: Style.spaceL
        bottomMargin: Style.spaceL
        spacing: Style.spaceM
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        model: dishes
        ScrollBar.vertical: ScrollBar {}
        delegate: DishListCard {
            required dishId
            required property var dish
            required name
            required property string category
            required unit
            required priceText
            required effectivePriceText
            required hasActivePromotion
            required isHot
            required noStock
            required hasPhoto
            required photoVersion

            objectName: "dishListCard_" + name + "_" + category
            x: Style.spaceL
            width: list.width - 2 * Style.spaceL
            onAddClicked: screen.addToCart(dish, name)
            onClicked: Navigation.push("waiter", "dishDetail", { dishId: dishId })
        }
    }

    ListStates {
        anchors.fill: parent
        phase: AppState.dishes.loading ? "loading"
             : AppState.dishes.hasError || dishes.count === 0 ? "empty" : "ready"
        emptyGlyph: AppState.dishes.hasError ? Icons.error : Icons.restaurantMenu
        emptyText: AppState.dishes.hasError ? AppState.dishes.error : qsTrId("noDishes")
    }
}
