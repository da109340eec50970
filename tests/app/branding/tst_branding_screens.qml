import QtQuick
import QtQuick.Controls
import QtTest
import Tablebee.Common
import Tablebee.Branding
import BrandingFixture

TestCase {
    id: testCase

    name: "BrandingScreens"
    width: 480
    height: 900
    when: windowShown
    visible: true

    Component {
        id: brandingComponent
        BrandingSettingsScreen {
            width: 480
            height: 900
        }
    }
    Component {
        id: aboutComponent
        AboutScreen {
            width: 480
            height: 900
        }
    }

    function init() {
        verify(BrandingFixture.reset())
        tryCompare(BrandingFixture, "settled", true)
    }

    function cleanup() {
        AppToast.dismiss()
    }

    readonly property string messageText: AppToast.current && AppToast.current.visible ? AppToast.current.text : ""

    function make(component) {
        const screen = createTemporaryObject(component, testCase)
        verify(screen)
        waitForRendering(screen)
        return screen
    }

    function branding() {
        const screen = make(brandingComponent)
        tryCompare(screen.editor, "loading", false)
        return screen
    }

    // Scrolls the page to `item`, then taps it.
    function tap(screen, item, flickName) {
        verify(item, "no such item")
        const flick = findChild(screen, flickName === undefined ? "form" : flickName)
        const y = item.mapToItem(flick.contentItem, 0, 0).y
        flick.contentY = Math.max(0, Math.min(y - flick.height / 2, flick.contentHeight - flick.height))
        waitForRendering(screen)
        verify(item.visible && item.enabled, item.objectName + " cannot be tapped")
        mouseClick(item)
    }

    // Replaces a field's text by typing, key by key.
    function typeInto(screen, fieldName, text) {
        const input = findChild(findChild(screen, fieldName), "input")
        tap(screen, input)
        tryVerify(() => input.activeFocus)
        input.selectAll()
        keyClick(Qt.Key_Delete)
        for (const c of text)
            keyClick(c)
    }

    // Edit the header, see the sample receipt follow each key, choose a colour, save.
    function test_editPreviewSave() {
        const screen = branding()
        const save = findChild(screen, "save")
        const receiptHeader = findChild(screen, "receiptHeader")
        const receiptFooter = findChild(screen, "receiptFooter")
        compare(findChild(findChild(screen, "headerField"), "input").text, "Thank you for dining with us!")
        compare(receiptHeader.text, "Thank you for dining with us!")
        verify(Qt.colorEqual(receiptHeader.color, "#ff9800"))
        verify(!save.enabled)

        typeInto(screen, "headerField", "Hi")
        compare(receiptHeader.text, "Hi")
        keyClick("!")
        compare(receiptHeader.text, "Hi!")
        verify(save.enabled)

        tap(screen, findChild(findChild(screen, "secondaryColor"), "swatch"))
        const picker = findChild(screen, "colorPicker")
        tryCompare(picker, "opened", true)
        compare(picker.title, "Select Color")
        const teal = findChild(picker.contentItem, "color6")
        verify(teal)
        mouseClick(teal)
        tryCompare(picker, "visible", false)
        verify(Qt.colorEqual(receiptFooter.color, "#009688"))
        verify(Qt.colorEqual(findChild(findChild(screen, "secondaryColor"), "swatch").background.color, "#009688"))

        mouseClick(save)
        tryCompare(testCase, "messageText", "Branding settings saved!", 5000)
        verify(!save.enabled)
        const stored = BrandingFixture.stored()
        compare(stored.header, "Hi!")
        compare(stored.footer, "Please visit again!")
        compare(stored.secondary, "#ff009688")
        compare(stored.primary, "#ffff9800")
        compare(BrandingFixture.sentTitles, ["brandingSettingsChanged"])
    }
    // Tapping outside the colour picker closes it without a change.
    function test_colorPickerDismissed() {
        const screen = branding()
        tap(screen, findChild(findChild(screen, "primaryColor"), "swatch"))
        const picker = findChild(screen, "colorPicker")
        tryCompare(picker, "opened", true)
        mouseClick(screen, 5, 5)
        tryCompare(picker, "visible", false)
        verify(Qt.colorEqual(screen.editor.primaryColor, "#ff9800"))
        verify(!screen.editor.dirty)
    }

    // A logo picked shows in the box and on the receipt; removed, the receipt shows the
    // restaurant icon in the primary colour.
    function test_logo() {
        const screen = branding()
        const icon = findChild(screen, "receiptLogoIcon")
        const image = findChild(screen, "receiptLogoImage")
        verify(icon.visible)
        verify(!findChild(screen, "removeLogo").visible)

        screen.editor.chooseLogo(BrandingFixture.writePng(1024, 1024))
        tryVerify(() => screen.editor.hasLogo)
        tryCompare(image, "status", Image.Ready)
        verify(image.visible)
        verify(!icon.visible)
        compare(image.implicitWidth, 160)
        tryCompare(findChild(screen, "logo"), "status", Image.Ready)

        tap(screen, findChild(screen, "removeLogo"))
        verify(icon.visible)
        verify(!image.visible)
        verify(Qt.colorEqual(icon.color, screen.editor.primaryColor))
        verify(findChild(screen, "save").enabled)
    }

    function test_aboutShowsRestaurantAndPlatform() {
        const screen = make(aboutComponent)
        const name = findChild(findChild(screen, "restaurantName"), "value")
        compare(name.text, "My Restaurant")
        verify(BrandingFixture.renameRestaurant("Golden Spoon"))
        compare(name.text, "Golden Spoon")
        verify(BrandingFixture.renameRestaurant("My Restaurant"))
        const platform = findChild(findChild(screen, "platform"), "value").text
        verify(platform.length > 0)
        verify(platform !== "Windows" || Qt.platform.os === "windows")
    }

    // Without a mail program the address shows in a dialog; without a rating page a message.
    function test_aboutWithoutHandlers() {
        const screen = make(aboutComponent)
        BrandingFixture.handlerTakes = false
        tap(screen, findChild(screen, "feedback"), "content")
        const dialog = findChild(screen, "mailFallback")
        tryCompare(dialog, "opened", true)
        compare(dialog.title, "Email Not Available")
        compare(dialog.contentItem.text, "Please send your feedback to:\nhelp@example.org")
        compare(BrandingFixture.opened.length, 1)
        verify(BrandingFixture.opened[0].startsWith("mailto:help@example.org?subject=Tablebee%20Feedback"))
        mouseClick(findChild(dialog.footer, "ok"))
        tryCompare(dialog, "visible", false)

        // No rating page is set in this device's settings: nothing is opened.
        tap(screen, findChild(screen, "rate"), "content")
        tryCompare(testCase, "messageText", "Could not open app store")
        compare(BrandingFixture.opened.length, 1)
    }

    function test_aboutFeedbackOpensMail() {
        const screen = make(aboutComponent)
        tap(screen, findChild(screen, "feedback"), "content")
        compare(BrandingFixture.opened.length, 1)
        verify(!findChild(screen, "mailFallback").visible)
    }
}
