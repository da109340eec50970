import QtQuick
import QtQuick.Controls
import QtTest
import Tablebee.Common
import Tablebee.Manage
import ManageFixture

TestCase {
    id: testCase

    name: "ManageScreens"
    width: 480
    height: 900
    when: windowShown
    visible: true

    Component {
        id: editorComponent
        DishEditorScreen {
            width: 480
            height: 900
        }
    }
    Component {
        id: dishesComponent
        DishManagementScreen {
            width: 480
            height: 900
        }
    }
    Component {
        id: categoriesComponent
        CategoryManagementScreen {
            width: 480
            height: 900
        }
    }
    Component {
        id: staffComponent
        StaffManagementScreen {
            width: 480
            height: 900
        }
    }

    function init() {
        verify(ManageFixture.reset())
        tryCompare(ManageFixture, "settled", true)
        compare(AppState.dishes.model.count, 4)
        Recorded.clear()
        ManageFixture.clearSent()
    }

    function cleanup() {
        if (AppToast.current)
            AppToast.current.close()
    }

    function expectMessage(text) {
        tryVerify(() => message() === text, 5000, "shown: " + message())
    }

    // The message at the foot of the window goes (it covers the add button).
    function clearMessage() {
        AppToast.dismiss()
        tryVerify(() => !AppToast.current || !AppToast.current.visible)
    }

    function message() {
        return AppToast.current && AppToast.current.visible ? AppToast.current.text : ""
    }

    function make(component, properties) {
        const screen = createTemporaryObject(component, testCase, properties)
        verify(screen)
        waitForRendering(screen)
        return screen
    }

    function editorFor(name, category) {
        const screen = make(editorComponent, { dishId: category === undefined ? -1 : ManageFixture.dishId(name, category) })
        tryVerify(() => screen.editor.loaded)
        return screen
    }

    // Types into a form field as the keyboard would.
    function type(screen, fieldName, text) {
        const field = findChild(findChild(screen, fieldName), "input")
        verify(field, fieldName)
        field.text = text
        field.textEdited()
    }

    function fieldMessage(screen, fieldName) {
        const label = findChild(findChild(screen, fieldName), "message")
        return label.visible ? label.text : ""
    }

    function chooseCategory(screen, name) {
        const box = findChild(screen, "category")
        const index = box.indexOfValue(name)
        verify(index >= 0, name)
        box.activated(index)
        compare(screen.editor.category, name)
    }

    // Scrolls the form to `item`, then taps it.
    function tap(screen, item) {
        verify(item, "no such item")
        const form = findChild(screen, "form")
        const y = item.mapToItem(form.contentItem, 0, 0).y
        form.contentY = Math.max(0, Math.min(y - form.height / 2, form.contentHeight - form.height))
        verify(item.visible && item.enabled, item.objectName + " cannot be tapped")
        mouseClick(item)
    }

    function save(screen) {
        tap(screen, findChild(screen, "save"))
    }

    // A new dish in Drinks with the price (and promotion price) as typed: what is stored and
    // how the list then shows it, or the message under the field and nothing stored.
    function test_priceAndPromotion_data() {
        return [
            { tag: "12", price: "12", stored: 12, subtitle: "$12.00 - glass", tag_: false },
            { tag: "decimal comma", price: "3,5", stored: 3.5, subtitle: "$3.50 - glass", tag_: false },
            { tag: "blanks around", price: " 4.25 ", stored: 4.25, subtitle: "$4.25 - glass", tag_: false },
            { tag: "promotion below", price: "10", promo: "8", stored: 10, storedPromo: 8,
              subtitle: "$10.00 - glass (Promo: $8.00)", tag_: true },
            { tag: "promotion equal", price: "10", promo: "10", stored: 10, storedPromo: 10,
              subtitle: "$10.00 - glass", tag_: false },
            { tag: "promotion above", price: "10", promo: "12.5", stored: 10, storedPromo: 12.5,
              subtitle: "$10.00 - glass", tag_: false },
            { tag: "abc", price: "abc", priceError: "Invalid" },
            { tag: "empty", price: "", priceError: "Required" },
            { tag: "negative", price: "-3", priceError: "Must not be negative" },
            { tag: "infinite", price: "inf", priceError: "Invalid" },
            { tag: "huge", price: "1e400", priceError: "Invalid" },
            { tag: "largest", price: "1000000000", stored: 1e9, subtitle: "$1000000000.00 - glass", tag_: false },
            { tag: "above the largest", price: "1000000000.01", priceError: "Invalid" },
            { tag: "unreadable promotion", price: "10", promo: "8 dollars", promoError: "Invalid" },
            { tag: "negative promotion", price: "10", promo: "-1", promoError: "Must not be negative" },
            { tag: "huge promotion", price: "10", promo: "1e308", promoError: "Invalid" },
        ]
    }
    function test_priceAndPromotion(data) {
        const screen = editorFor("Lemonade")
        type(screen, "name", "Lemonade")
        chooseCategory(screen, "Drinks")
        type(screen, "price", data.price)
        type(screen, "unit", "glass")
        if (data.promo !== undefined)
            type(screen, "promoPrice", data.promo)
        save(screen)
        if (data.priceError !== undefined || data.promoError !== undefined) {
            compare(fieldMessage(screen, "price"), data.priceError === undefined ? "" : data.priceError)
            compare(fieldMessage(screen, "promoPrice"), data.promoError === undefined ? "" : data.promoError)
            compare(ManageFixture.dishCount(), 4)
            compare(Recorded.backs, 0)
            // Mended, the message goes at once.
            if (data.priceError !== undefined)
                type(screen, "price", "7")
            else
                type(screen, "promoPrice", "")
            compare(fieldMessage(screen, "price"), "")
            compare(fieldMessage(screen, "promoPrice"), "")
            return
        }
        tryCompare(Recorded, "backs", 1)
        compare(message(), "Dish added")
        const stored = ManageFixture.storedDish("Lemonade", "Drinks")
        compare(stored.price, data.stored)
        compare(stored.unit, "glass")
        compare(stored.promoPrice, data.storedPromo)
        compare(ManageFixture.sentTitles, ["dishAdded"])

        const list = make(dishesComponent)
        list.groups.setExpanded("Drinks", true)
        let row = null
        tryVerify(() => (row = findChild(list, "dish_Lemonade_Drinks")) !== null)
        compare(findChild(row, "subtitle").text, data.subtitle)
        compare(findChild(row, "promotionSign").visible, data.tag_)
    }

    function test_noCategoryCannotSave() {
        const screen = editorFor("Soup")
        type(screen, "name", "Soup")
        type(screen, "price", "5")
        type(screen, "unit", "bowl")
        save(screen)
        compare(message(), "Please select a category")
        compare(findChild(screen, "categoryError").text, "Please select a category")
        compare(ManageFixture.dishCount(), 4)
        compare(ManageFixture.sentTitles, [])
    }

    // The fields hold no more than the record rules take; a longer text set from elsewhere is
    // told under its field, and a category that is not one is no choice.
    function test_textLimitsAndCategory() {
        const screen = editorFor("Soup")
        const longest = "n".repeat(ScreenRules.nameLength)
        type(screen, "name", longest + "n")
        compare(screen.editor.name.length, ScreenRules.nameLength)
        type(screen, "unit", "u".repeat(ScreenRules.unitLength + 5))
        compare(screen.editor.unit.length, ScreenRules.unitLength)
        type(screen, "promoInfo", "p".repeat(ScreenRules.nameLength + 1))
        compare(screen.editor.promoInfo.length, ScreenRules.nameLength)
        type(screen, "price", "5")
        screen.editor.name = longest + "n"
        screen.editor.promoPeriod = "q".repeat(ScreenRules.nameLength + 1)
        screen.editor.category = "Nowhere"
        save(screen)
        compare(fieldMessage(screen, "name"), "Too long: at most 200 characters")
        compare(fieldMessage(screen, "promoPeriod"), "Too long: at most 200 characters")
        compare(findChild(screen, "categoryError").text, "Please select a category")
        compare(ManageFixture.dishCount(), 4)
        compare(ManageFixture.sentTitles, [])
        screen.editor.name = longest
        screen.editor.promoPeriod = ""
        chooseCategory(screen, "Drinks")
        save(screen)
        tryCompare(Recorded, "backs", 1)
        compare(ManageFixture.storedDish(longest, "Drinks").price, 5)
    }

    function test_noCategoriesAtAll() {
        for (const name of ManageFixture.storedCategories())
            AppState.categories.remove(name)
        tryCompare(AppState.categories.model, "count", 0)
        const screen = editorFor("Soup")
        verify(!findChild(screen, "category").visible)
        compare(findChild(screen, "categoryState").text, "No categories available. Please add categories first.")
    }

    // Two dishes of one name in one category cannot be told apart by the other devices.
    function test_sameNameInOneCategoryRefused() {
        const screen = editorFor("Burger")
        type(screen, "name", "Burger")
        chooseCategory(screen, "Main")
        type(screen, "price", "9")
        type(screen, "unit", "plate")
        save(screen)
        compare(fieldMessage(screen, "name"), "This category already has a dish of this name")
        compare(ManageFixture.dishCount(), 4)
        // In another category it is another dish.
        chooseCategory(screen, "Drinks")
        compare(fieldMessage(screen, "name"), "")
        save(screen)
        tryCompare(Recorded, "backs", 1)
        compare(ManageFixture.storedDish("Burger", "Drinks").price, 9)
    }

    function test_editShowsTheDishAndSavesChanges() {
        const screen = editorFor("Burger", "Main")
        compare(findChild(findChild(screen, "name"), "input").text, "Burger")
        compare(findChild(findChild(screen, "price"), "input").text, "10.0")
        compare(findChild(findChild(screen, "promoPrice"), "input").text, "8.0")
        compare(findChild(screen, "category").displayText, "Main")
        compare(findChild(screen.header, "title").text, "Edit Dish")
        type(screen, "price", "11")
        tap(screen, findChild(screen, "hot"))
        save(screen)
        tryCompare(Recorded, "backs", 1)
        compare(message(), "Dish updated!")
        compare(ManageFixture.storedDish("Burger", "Main").price, 11)
        verify(AppState.dishes.model.count === 4)
        compare(ManageFixture.sentTitles, ["dishUpdated"])
    }

    // Another device deleted the dish while it was open here: nothing comes back, nothing is
    // announced, and the editor says so and stays open.
    function test_dishDeletedMeanwhile() {
        const screen = editorFor("Tea", "Drinks")
        verify(ManageFixture.deleteBehindTheBack(ManageFixture.dishId("Tea", "Drinks")))
        type(screen, "price", "3")
        save(screen)
        expectMessage("This dish no longer exists")
        compare(ManageFixture.sentTitles, [])
        compare(ManageFixture.storedDish("Tea", "Drinks"), {})
        compare(Recorded.backs, 0)
        verify(screen.visible)
    }

    // The category of a dish was deleted: the editor shows it and lets it be changed.
    function test_dishOfDeletedCategory() {
        const screen = editorFor("Tiramisu", "Desserts")
        const box = findChild(screen, "category")
        compare(box.displayText, "Desserts (deleted)")
        chooseCategory(screen, "Main")
        save(screen)
        tryCompare(Recorded, "backs", 1)
        compare(ManageFixture.storedDish("Tiramisu", "Desserts"), {})
        compare(ManageFixture.storedDish("Tiramisu", "Main").price, 6)
    }

    function test_photoRemoved() {
        const screen = editorFor("Steak", "Main")
        tryVerify(() => screen.editor.hasPhoto)
        tryCompare(findChild(screen, "photo"), "status", Image.Ready)
        tap(screen, findChild(screen, "removePhoto"))
        verify(!screen.editor.hasPhoto)
        verify(findChild(screen, "noPhoto").visible)
        save(screen)
        tryCompare(Recorded, "backs", 1)
        compare(ManageFixture.storedDish("Steak", "Main").hasPhoto, false)
    }

    // A large photo is stored scaled to fit 1024 × 1024 as JPEG; a file that is not a picture
    // is refused with a message and leaves the photo as it was.
    function test_photoPicked() {
        const screen = editorFor("Burger", "Main")
        verify(!screen.editor.hasPhoto)
        screen.editor.choosePhoto(ManageFixture.writeText())
        expectMessage("Failed to pick image: the file is not an image")
        verify(!screen.editor.hasPhoto)
        verify(!screen.editor.photoBusy)

        screen.editor.choosePhoto(ManageFixture.writeJpeg(3000, 2000))
        tryVerify(() => screen.editor.hasPhoto, 10000)
        tryCompare(findChild(screen, "photo"), "status", Image.Ready)
        verify(findChild(screen, "removePhoto").visible)
        save(screen)
        tryCompare(Recorded, "backs", 1)
        const stored = ManageFixture.storedDish("Burger", "Main")
        compare(stored.photoFormat, "jpeg")
        compare(stored.photoSize, Qt.size(1024, 682))
    }

    function test_deleteAsksFirst() {
        const screen = editorFor("Tea", "Drinks")
        mouseClick(findChild(screen, "delete"))
        const question = findChild(screen, "confirmDelete")
        tryCompare(question, "opened", true)
        compare(question.message, "Delete this dish? \"Tea\"?")
        mouseClick(findChild(question.footer, "cancel"))
        tryCompare(question, "visible", false)
        compare(ManageFixture.dishCount(), 4)
        mouseClick(findChild(screen, "delete"))
        tryCompare(question, "opened", true)
        mouseClick(findChild(question.footer, "confirm"))
        tryCompare(Recorded, "backs", 1)
        compare(message(), "Dish deleted")
        compare(ManageFixture.storedDish("Tea", "Drinks"), {})
        compare(ManageFixture.sentTitles, ["dishDeleted"])
    }

    // Grouped by category in the order of the list, closed at first; open, the dishes with
    // their price, unit, promotion and signs; a dish opens in the editor.
    function test_dishManagementGroups() {
        const screen = make(dishesComponent)
        const groups = screen.groups
        tryCompare(groups, "categoryCount", 3)
        compare(groups.count, 3)
        const main = findChild(screen, "heading_Main")
        compare(findChild(main, "count").text, "2 dishes")
        verify(findChild(screen, "heading_Desserts") !== null, "a deleted category's dishes stay under it")
        mouseClick(main)
        let burger = null
        tryVerify(() => (burger = findChild(screen, "dish_Burger_Main")) !== null)
        compare(findChild(burger, "subtitle").text, "$10.00 - plate (Promo: $8.00)")
        verify(findChild(burger, "promotionSign").visible)
        verify(!findChild(burger, "hotSign").visible)
        verify(findChild(findChild(screen, "dish_Steak_Main"), "hotSign").visible)
        mouseClick(burger)
        compare(Recorded.pushes.length, 1)
        compare(Recorded.pushes[0].name, "dishEditor")
        compare(Recorded.pushes[0].properties.dishId, ManageFixture.dishId("Burger", "Main"))
        mouseClick(findChild(screen, "addDish"))
        compare(Recorded.pushes[1].properties.dishId, -1)
    }

    function addCategory(screen, typed) {
        clearMessage()
        mouseClick(findChild(screen, "add"))
        const dialog = findChild(screen, "addDialog")
        tryCompare(dialog, "opened", true)
        const field = findChild(dialog.contentItem, "categoryName") || findChild(dialog, "categoryName")
        compare(field.text, "", "the dialog starts empty")
        field.text = typed
        mouseClick(findChild(dialog.footer, "confirm"))
        return dialog
    }

    function test_categories() {
        const screen = make(categoriesComponent)
        let dialog = addCategory(screen, "  Soup  ")
        expectMessage("Category added")
        tryCompare(dialog, "visible", false)
        verify(ManageFixture.storedCategories().includes("Soup"))
        compare(ManageFixture.sentTitles, ["dishCategoryAdded"])

        dialog = addCategory(screen, "Soup")
        expectMessage("Category already exists")
        tryCompare(dialog, "visible", false)
        // Letter case makes another category.
        addCategory(screen, "soup")
        expectMessage("Category added")
        compare(ManageFixture.sentTitles, ["dishCategoryAdded", "dishCategoryAdded"])

        dialog = addCategory(screen, "   ")
        compare(message(), "Please enter correct information")
        verify(dialog.opened, "a blank name keeps the dialog open")
        dialog.close()

        // The field holds at most the longest name.
        dialog = addCategory(screen, "c".repeat(ScreenRules.nameLength + 10))
        expectMessage("Category added")
        verify(ManageFixture.storedCategories().includes("c".repeat(ScreenRules.nameLength)))

        // A failure that is not a duplicate is not called one.
        verify(ManageFixture.breakTable("t_dish_category", true))
        addCategory(screen, "Grill")
        expectMessage("Could not add the category")
        verify(ManageFixture.breakTable("t_dish_category", false))
    }

    // Deleting a category that still has dishes leaves them under its name.
    function test_deleteCategoryKeepsItsDishes() {
        const screen = make(categoriesComponent)
        let card = null
        tryVerify(() => (card = findChild(screen, "category_Main")) !== null)
        mouseClick(findChild(card, "delete"))
        const question = findChild(screen, "confirmDelete")
        tryCompare(question, "opened", true)
        compare(question.message, "Delete category \"Main\"?")
        mouseClick(findChild(question.footer, "confirm"))
        expectMessage("Delete succeeded")
        compare(ManageFixture.storedCategories(), ["Drinks"])
        compare(ManageFixture.storedDish("Steak", "Main").price, 24.5)
        compare(ManageFixture.sentTitles, ["dishCategoryDeleted"])
        const dishes = make(dishesComponent)
        verify(findChild(dishes, "heading_Main") !== null)
    }

    function addStaff(screen, name, code, password) {
        clearMessage()
        mouseClick(findChild(screen, "add"))
        const dialog = findChild(screen, "addDialog")
        tryCompare(dialog, "opened", true)
        const field = objectName => findChild(dialog.contentItem, objectName) || findChild(dialog, objectName)
        for (const objectName of ["staffName", "staffCode", "password"])
            compare(field(objectName).text, "", "the dialog starts empty")
        compare(field("password").echoMode, TextInput.Password)
        field("staffName").text = name
        field("staffCode").text = code
        field("password").text = password
        mouseClick(findChild(dialog.footer, "confirm"))
        return dialog
    }

    function test_staff() {
        const screen = make(staffComponent)
        let dialog = addStaff(screen, " Ben ", "  W07 ", " pa ss ")
        expectMessage("Staff added")
        tryCompare(dialog, "visible", false)
        compare(ManageFixture.storedStaff("W07"), "Ben|W07")
        verify(ManageFixture.passwordIs("W07", " pa ss "), "the password is kept as typed")
        verify(!ManageFixture.passwordIs("W07", "pa ss"))
        compare(ManageFixture.sentTitles, ["staffAdded"])
        let card = null
        tryVerify(() => (card = findChild(screen, "staff_W07")) !== null)
        compare(findChild(card, "code").text, "Staff Code: W07")

        addStaff(screen, "Cleo", "W08", "")
        expectMessage("Staff added")
        verify(ManageFixture.passwordIs("W08", ""), "an empty password is allowed")

        dialog = addStaff(screen, "Dan", "W07", "1")
        expectMessage("Staff code already exists")
        compare(ManageFixture.storedStaff("W07"), "Ben|W07")

        dialog = addStaff(screen, "Eve", "  ", "1")
        compare(message(), "Please enter correct information")
        verify(dialog.opened)
        dialog.close()

        verify(ManageFixture.breakTable("t_allStaff", true))
        addStaff(screen, "Fay", "W09", "")
        expectMessage("Could not add the staff member")
        verify(ManageFixture.breakTable("t_allStaff", false))

        tryVerify(() => (card = findChild(screen, "staff_W07")) !== null)
        mouseClick(findChild(card, "delete"))
        const question = findChild(screen, "confirmDelete")
        tryCompare(question, "opened", true)
        compare(question.message, "Delete Ben?")
        mouseClick(findChild(question.footer, "confirm"))
        expectMessage("Delete succeeded")
        compare(ManageFixture.storedStaff("W07"), "")
    }
}
