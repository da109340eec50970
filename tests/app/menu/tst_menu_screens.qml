import QtQuick
import QtTest
import Tablebee.Common
import Tablebee.Menu
import MenuFixture

TestCase {
    id: testCase

    name: "MenuScreens"
    width: 480
    height: 800
    when: windowShown
    visible: true

    Component {
        id: allDishes
        AllDishesScreen {
            width: 480
            height: 800
        }
    }
    Component {
        id: categoriesScreen
        DishCategoriesScreen {
            width: 480
            height: 800
        }
    }
    Component {
        id: dishList
        DishListScreen {
            width: 480
            height: 800
        }
    }
    Component {
        id: dishDetail
        DishDetailScreen {
            width: 480
            height: 800
        }
    }

    function init() {
        verify(MenuFixture.reset())
        Recorded.clear()
        tryCompare(MenuFixture, "settled", true)
        compare(AppState.dishes.model.count, 7)
        compare(AppState.categories.model.count, 4)
    }

    function make(component, properties) {
        const screen = createTemporaryObject(component, testCase, properties)
        verify(screen)
        waitForRendering(screen)
        return screen
    }

    function card(screen, objectName) {
        let found = null
        tryVerify(() => (found = findChild(screen, objectName)) !== null, 2000, objectName)
        return found
    }

    function snackText() {
        return AppToast.current ? AppToast.current.text : ""
    }

    function cardNames(grid) {
        const names = []
        for (let i = 0; i < grid.count; ++i)
            names.push(grid.itemAtIndex(i).name + "/" + grid.itemAtIndex(i).category)
        return names
    }

    function test_grid_addsAndConfirmsBriefly() {
        const screen = make(allDishes)
        const tea = card(screen, "dishCard_Tea_Drinks")
        mouseClick(findChild(tea, "addButton"))
        compare(MenuFixture.cart(), ["Tea/Drinks×1"])
        compare(snackText(), "Tea added to cart")
        compare(AppToast.current.duration, 1000)
        compare(Recorded.pushes.length, 0, "the add button does not open the dish")
    }

    // The same dish from the grid, the list and the detail is one line.
    function test_sameDishFromEveryScreenIsOneLine() {
        const grid = make(allDishes)
        mouseClick(findChild(card(grid, "dishCard_Burger_Main"), "addButton"))
        grid.destroy()

        const list = make(dishList, { category: "Main" })
        mouseClick(findChild(card(list, "dishListCard_Burger_Main"), "addButton"))
        compare(MenuFixture.cart(), ["Burger/Main×2"])
        compare(snackText(), "Burger Add New")
        list.destroy()
        tryVerify(() => AppToast.current === null, 2000, "the snack bar goes after a second")

        const detail = make(dishDetail, { dishId: MenuFixture.dishId("Burger", "Main") })
        const add = findChild(detail, "addToCart")
        verify(add.visible)
        compare(add.Accessible.name, "Add to Cart - \u2066$8.00\u2069")
        mouseClick(add)
        compare(MenuFixture.cart(), ["Burger/Main×3"])
        compare(snackText(), "Burger added to cart")
        // The snack bar floats over the bottom bar and lets the next tap through.
        mouseClick(add)
        compare(MenuFixture.cart(), ["Burger/Main×4"])
        verify(detail.visible, "the detail stays open")
        compare(Recorded.backs, 0)
    }

    function test_sameNameOfAnotherCategoryIsAnotherLine() {
        const mains = make(dishList, { category: "Main" })
        mouseClick(findChild(card(mains, "dishListCard_Salad_Main"), "addButton"))
        compare(MenuFixture.cart(), ["Salad/Main×1"])
        mains.visible = false
        const list = make(dishList, { category: "Side" })
        mouseClick(findChild(card(list, "dishListCard_Salad_Side"), "addButton"))
        compare(MenuFixture.cart(), ["Salad/Main×1", "Salad/Side×1"])
    }

    function test_soldOutIsShownButCannotBeAdded() {
        const grid = make(allDishes)
        const lemonade = card(grid, "dishCard_Lemonade_Drinks")
        compare(lemonade.opacity, 0.5)
        verify(!findChild(lemonade, "addButton").visible)
        verify(findChild(lemonade, "soldOutBadge").visible)
        compare(findChild(findChild(lemonade, "soldOutBadge"), "badgeText").text, "SOLD OUT")
        mouseClick(lemonade)
        compare(Recorded.pushes.length, 1)
        compare(Recorded.pushes[0].name, "dishDetail")
        compare(Recorded.pushes[0].properties.dishId, MenuFixture.dishId("Lemonade", "Drinks"))

        const list = make(dishList, { category: "Side" })
        const fries = card(list, "dishListCard_Fries_Side")
        verify(!findChild(fries, "addButton").visible)
        verify(findChild(fries, "noStockBadge").visible)

        const detail = make(dishDetail, { dishId: MenuFixture.dishId("Lemonade", "Drinks") })
        verify(detail.found)
        compare(findChild(detail, "name").text, "Lemonade")
        verify(findChild(detail, "soldOutBadge").visible)
        verify(!findChild(detail, "addBar").visible)
        compare(MenuFixture.cartLines, 0)
    }

    function test_gridColumns_data() {
        return [
            { tag: "600", width: 600, columns: 2 },
            { tag: "601", width: 601, columns: 3 },
            { tag: "900", width: 900, columns: 3 },
            { tag: "901", width: 901, columns: 4 },
        ]
    }
    function test_gridColumns(data) {
        const screen = make(allDishes, { width: data.width })
        compare(screen.columns, data.columns)
        const first = card(screen, "dishCard_Steak_Main")
        compare(first.width, Math.floor((data.width - 16) / data.columns) - 16)
        fuzzyCompare(first.height / first.width, 4 / 3, 0.02)
    }

    function test_categoryColumns_data() {
        return [
            { tag: "600", width: 600, columns: 2 },
            { tag: "601", width: 601, columns: 4 },
        ]
    }
    function test_categoryColumns(data) {
        const screen = make(categoriesScreen, { width: data.width })
        compare(screen.columns, data.columns)
        const main = card(screen, "categoryCard_Main")
        fuzzyCompare(main.width / main.height, 1.3, 0.02)
    }

    function test_drawerNarrowsToOneCategory() {
        const screen = make(allDishes)
        const grid = findChild(screen, "dishGrid")
        compare(cardNames(grid), ["Steak/Main", "Lemonade/Drinks", "Burger/Main", "Tea/Drinks", "Salad/Main",
                                  "Salad/Side", "Fries/Side"])
        compare(findChild(screen.header, "title").text, "All Dishes")
        verify(!findChild(screen.header, "showAll").visible)

        mouseClick(findChild(screen.header, "showCategories"))
        const drawer = findChild(screen, "categoryDrawer")
        tryCompare(drawer, "opened", true)
        verify(card(drawer.contentItem, "allDishesEntry").selected)
        mouseClick(card(drawer.contentItem, "categoryEntry_Main"))
        tryCompare(drawer, "visible", false)
        compare(screen.selectedCategory, "Main")
        compare(findChild(screen.header, "title").text, "Main")
        compare(cardNames(grid), ["Steak/Main", "Burger/Main", "Salad/Main"])
        verify(findChild(screen.header, "showAll").visible)

        drawer.open()
        tryCompare(drawer, "opened", true)
        verify(card(drawer.contentItem, "categoryEntry_Main").selected)
        verify(!card(drawer.contentItem, "allDishesEntry").selected)
        mouseClick(card(drawer.contentItem, "categoryEntry_Empty"))
        tryCompare(drawer, "visible", false)
        tryCompare(grid, "count", 0)
        compare(findChild(screen, "message").text, "No dishes available")

        mouseClick(findChild(screen.header, "showAll"))
        compare(screen.selectedCategory, "")
        tryCompare(grid, "count", 7)
        compare(findChild(screen.header, "title").text, "All Dishes")
    }

    function test_categoryCardOpensItsList() {
        const screen = make(categoriesScreen)
        const main = card(screen, "categoryCard_Main")
        compare(findChild(main, "name").text, "Main")
        mouseClick(main)
        compare(Recorded.pushes.length, 1)
        compare(Recorded.pushes[0].role, "waiter")
        compare(Recorded.pushes[0].name, "dishList")
        compare(Recorded.pushes[0].properties.category, "Main")
    }

    function test_listShowsOneCategoryAndGoesBack() {
        const screen = make(dishList, { category: "Drinks" })
        const list = findChild(screen, "dishList")
        tryCompare(list, "count", 2)
        compare(findChild(screen.header, "title").text, "Drinks")
        const tea = card(screen, "dishListCard_Tea_Drinks")
        compare(findChild(tea, "unit").text, "Unit: cup")
        verify(findChild(card(screen, "dishListCard_Lemonade_Drinks"), "hotSaleBadge").visible)
        mouseClick(tea)
        compare(Recorded.pushes[0].name, "dishDetail")
        compare(Recorded.pushes[0].properties.dishId, MenuFixture.dishId("Tea", "Drinks"))
        mouseClick(findChild(screen.header, "back"))
        compare(Recorded.backs, 1)

        const empty = make(dishList, { category: "Empty" })
        compare(findChild(empty, "message").text, "No dishes")
        const otherCase = make(dishList, { category: "main" })
        compare(findChild(otherCase, "dishList").count, 0)
    }

    function test_detailShowsThePromotion() {
        const screen = make(dishDetail, { dishId: MenuFixture.dishId("Burger", "Main") })
        compare(findChild(screen, "effectivePrice").text, "$8.00")
        compare(findChild(screen, "effectivePrice").color, Theme.error)
        verify(findChild(screen, "regularPrice").visible)
        compare(findChild(screen, "regularPrice").text, "$10.00")
        verify(findChild(screen, "promoInfo").visible)
        verify(findChild(screen, "promoPeriod").visible)
        verify(findChild(screen, "promotionBadge").visible)
        verify(!findChild(screen, "hotSaleBadge").visible)
        tryCompare(findChild(screen, "photo"), "status", Image.Ready)

        const plain = make(dishDetail, { dishId: MenuFixture.dishId("Tea", "Drinks") })
        compare(findChild(plain, "effectivePrice").text, "$2.00")
        compare(findChild(plain, "effectivePrice").color, Theme.primary)
        verify(!findChild(plain, "regularPrice").visible)
        verify(!findChild(plain, "promoInfo").visible)
        verify(!findChild(plain, "promoPeriod").visible)
        compare(findChild(plain, "unit").text, "cup")
        mouseClick(findChild(plain, "back"))
        compare(Recorded.backs, 1)
    }

    function test_detailHeaderCollapsesAndZooms_data() {
        return [
            { tag: "tall window", height: 800, expanded: 520 },
            { tag: "low window", height: 600, expanded: 300 },
        ]
    }
    function test_detailHeaderCollapsesAndZooms(data) {
        const screen = make(dishDetail, { dishId: MenuFixture.dishId("Steak", "Main"), height: data.height })
        const photo = findChild(screen, "headerPhoto")
        const flick = findChild(screen, "detailFlickable")
        compare(photo.height, data.expanded)
        verify(flick.contentHeight > flick.height, "always scrollable")
        flick.contentY = flick.contentHeight - flick.height
        compare(photo.height, 56)
        flick.contentY = -80
        compare(photo.height, data.expanded + 80)
    }
}
