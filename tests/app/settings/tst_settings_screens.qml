import QtQuick
import QtQuick.Controls
import QtTest
import Tablebee.Common
import Tablebee.Settings
import SettingsFixture

TestCase {
    id: testCase

    name: "SettingsScreens"
    width: 520
    height: 900
    when: windowShown
    visible: true

    // The station's stack as the root window keeps it: the hub at the bottom, pages pushed
    // over it and popped again through Navigation.
    StackView {
        id: stack
        anchors.fill: parent
    }
    Connections {
        target: Navigation
        function onPagePushed(url, properties) {
            stack.push(url, properties, StackView.Immediate)
        }
        function onBackRequested() {
            if (stack.depth > 1)
                stack.pop(StackView.Immediate)
        }
    }

    function init() {
        stack.clear(StackView.Immediate)
        stack.push(Navigation.pageUrl("admin"), {}, StackView.Immediate)
        waitForRendering(stack.currentItem)
    }

    function cleanup() {
        if (AppToast.current)
            AppToast.current.close()
        SettingsFixture.failWrites(false)
        // A series of wrong passwords left by a test ends here.
        SettingsFixture.advanceClock(3600 * 1000)
        SettingsFixture.enterRightPassword()
        tryCompare(SettingsFixture, "failures", 0)
    }

    function hub() {
        return stack.get(0)
    }

    function click(item) {
        verify(item, "no such item")
        verify(item.visible && item.enabled, item.objectName + " cannot be clicked")
        mouseClick(item)
    }

    function openGuarded(entryName) {
        const entry = findChild(hub(), entryName)
        findChild(hub(), "hubList").contentY = Math.max(0, entry.mapToItem(findChild(hub(), "hubList").contentItem, 0, 0).y - 100)
        click(entry)
        tryCompare(stack, "depth", 2)
        waitForRendering(stack.currentItem)
        return stack.currentItem
    }

    function typePassword(screen, text) {
        const field = findChild(screen, "passwordInput")
        field.text = text
        field.forceActiveFocus()
        keyClick(Qt.Key_Return)
    }

    function toastText() {
        return AppToast.current ? AppToast.current.text : ""
    }

    // The password field's rules: checked as typed (no trimming), nothing is asked of the
    // database when they fail.
    function test_passwordEntryValidation_data() {
        return [
            { tag: "empty", typed: "", error: "Please enter password" },
            { tag: "blanks", typed: "   ", error: "Please enter password" },
            { tag: "inner space", typed: "80 4927", error: "Password cannot contain spaces" },
            { tag: "trailing space", typed: "804927 ", error: "Password cannot contain spaces" },
        ]
    }
    function test_passwordEntryValidation(data) {
        const screen = openGuarded("changePassword")
        typePassword(screen, data.typed)
        compare(findChild(screen, "passwordError").text, data.error)
        compare(stack.depth, 2)
        compare(toastText(), "")
    }

    // A right password puts the unlocked page in the password screen's place; Back from it
    // returns to the hub. The hint names the initial password while it is in force.
    function test_rightPasswordOpensTheGuardedPage() {
        const screen = openGuarded("changePassword")
        tryCompare(findChild(screen, "hintText"), "text", "Default password: 804927")
        typePassword(screen, "804927")
        tryVerify(() => stack.currentItem && findChild(stack.currentItem, "current") !== null)
        compare(stack.depth, 2)
        click(findChild(stack.currentItem, "back"))
        compare(stack.depth, 1)
        verify(findChild(stack.currentItem, "hubList") !== null)
    }

    function test_wrongPasswordEmptiesTheField() {
        const screen = openGuarded("manageStaff")
        typePassword(screen, "0000")
        tryVerify(() => toastText() === "Incorrect password. Please try again.")
        compare(findChild(screen, "passwordInput").text, "")
        compare(stack.depth, 2)
        // Back from the password screen returns to the hub.
        click(findChild(screen, "back"))
        compare(stack.depth, 1)
    }

    // Five wrong passwords in a row, then the gate waits 30 s, counting down, also after the
    // screen was left and opened again; the next wrong one doubles the wait.
    function test_slowDownAfterFiveWrongPasswords() {
        let screen = openGuarded("manageDishes")
        for (let i = 0; i < 5; ++i) {
            typePassword(screen, "000" + i)
            tryCompare(findChild(screen, "passwordInput"), "text", "")
            tryCompare(findChild(screen, "enter"), "enabled", i < 4)
        }
        compare(findChild(screen, "passwordError").text, "Too many wrong passwords. Try again in 30 s.")
        // The right password is not even checked while it waits.
        typePassword(screen, "804927")
        wait(50)
        compare(stack.depth, 2)
        verify(findChild(stack.currentItem, "passwordInput") !== null)
        click(findChild(screen, "back"))

        SettingsFixture.advanceClock(10000)
        screen = openGuarded("manageDishes")
        compare(findChild(screen, "passwordError").text, "Too many wrong passwords. Try again in 20 s.")
        verify(!findChild(screen, "enter").enabled)
        SettingsFixture.advanceClock(20000)
        tryCompare(findChild(screen, "enter"), "enabled", true)
        compare(findChild(screen, "passwordError").text, "")
        typePassword(screen, "9999")
        tryCompare(findChild(screen, "passwordError"), "text", "Too many wrong passwords. Try again in 60 s.")
        SettingsFixture.advanceClock(60000)
        // A right password ends the series.
        typePassword(screen, "804927")
        tryCompare(stack, "depth", 1)
    }

    // The three fields' rules, first failing one wins.
    function test_changePasswordValidation_data() {
        return [
            { tag: "all empty", current: "", next: "", confirm: "",
              errors: ["Please enter current password", "Please enter new password", "Please confirm new password"] },
            { tag: "blanks", current: "  ", next: "   ", confirm: " ",
              errors: ["Please enter current password", "Please enter new password", "Please confirm new password"] },
            { tag: "inner spaces", current: "80 49", next: "ab cd", confirm: "ab cd",
              errors: ["Password cannot contain spaces", "Password cannot contain spaces", ""] },
            { tag: "3 characters", current: "804927", next: "abc", confirm: "abc",
              errors: ["", "Password must be at least 4 characters", ""] },
            { tag: "confirmation differs in case", current: "804927", next: "abcd", confirm: "ABCD",
              errors: ["", "", "Passwords do not match"] },
        ]
    }
    function test_changePasswordValidation(data) {
        stack.push(Navigation.pageUrl("admin", "changePassword"), {}, StackView.Immediate)
        const screen = stack.currentItem
        findChild(screen, "currentInput").text = data.current
        findChild(screen, "nextInput").text = data.next
        findChild(screen, "confirmationInput").text = data.confirm
        click(findChild(screen, "change"))
        compare(findChild(screen, "currentError").text, data.errors[0])
        compare(findChild(screen, "nextError").text, data.errors[1])
        compare(findChild(screen, "confirmationError").text, data.errors[2])
        verify(SettingsFixture.storedPasswordIs("804927"))
        compare(stack.depth, 2)
    }

    // A new password of four characters: the old one is refused afterwards, the new one
    // opens the guarded pages, and neither the hint nor the hub's notice shows any more.
    function test_changePassword() {
        tryCompare(findChild(hub(), "initialPasswordNotice"), "visible", true)
        stack.push(Navigation.pageUrl("admin", "changePassword"), {}, StackView.Immediate)
        let screen = stack.currentItem
        findChild(screen, "currentInput").text = "111111"
        findChild(screen, "nextInput").text = "w0rd"
        findChild(screen, "confirmationInput").text = "w0rd"
        click(findChild(screen, "change"))
        tryVerify(() => toastText() === "Current password is incorrect")
        compare(stack.depth, 2)
        SettingsFixture.advanceClock(3600 * 1000)

        findChild(screen, "currentInput").text = "804927"
        click(findChild(screen, "change"))
        tryCompare(stack, "depth", 1)
        tryVerify(() => toastText() === "Password changed successfully!")
        tryCompare(findChild(hub(), "initialPasswordNotice"), "visible", false)

        screen = openGuarded("manageStaff")
        compare(findChild(screen, "hint").visible, false)
        typePassword(screen, "804927")
        tryVerify(() => toastText() === "Incorrect password. Please try again.")
        compare(stack.depth, 2)
        typePassword(screen, "w0rd")
        tryCompare(stack, "depth", 1)
        SettingsFixture.resetPassword("w0rd")
        tryCompare(findChild(hub(), "initialPasswordNotice"), "visible", true)
    }

    // The picker lists the system default and all 22 languages, each under its own name with
    // its name in the language in force beside it; the check follows the stored choice; a
    // refused write keeps the picker open and says so.
    function test_languagePicker() {
        const dialog = findChild(hub(), "languageDialog")
        click(findChild(hub(), "language"))
        tryCompare(dialog, "opened", true)
        const list = findChild(dialog.contentItem, "languageList")
        compare(list.count, 23)
        compare(list.model[0].name, "System Default")
        compare(list.model[22].code, "ar")
        compare(list.model[22].localName, "Arabic")
        compare(list.model[3].code, "zh_Hant")
        compare(list.model[2].localName, "Chinese (Simplified)")
        compare(list.model[0].checked, true)

        list.positionViewAtEnd()
        waitForRendering(list)
        click(findChild(list, "language_ar"))
        tryCompare(dialog, "visible", false)
        compare(SettingsFixture.storedLanguage, "ar")
        compare(findChild(findChild(hub(), "language"), "subtitle").text, "العربية · Arabic")

        click(findChild(hub(), "language"))
        tryCompare(dialog, "opened", true)
        verify(list.model[22].checked)
        verify(!list.model[0].checked)
        SettingsFixture.failWrites(true)
        list.positionViewAtBeginning()
        waitForRendering(list)
        click(findChild(list, "language_de"))
        tryCompare(findChild(dialog.contentItem, "failure"), "visible", true)
        compare(findChild(dialog.contentItem, "failure").text, "The setting could not be saved.")
        verify(dialog.opened)
        compare(SettingsFixture.storedLanguage, "ar")
        SettingsFixture.failWrites(false)
        click(findChild(list, "language_system"))
        tryCompare(dialog, "visible", false)
        compare(SettingsFixture.storedLanguage, "")
        compare(findChild(findChild(hub(), "language"), "subtitle").text, "System Default")
    }

    function test_restaurantNameDialog() {
        const dialog = findChild(hub(), "nameDialog")
        click(findChild(hub(), "restaurantName"))
        tryCompare(dialog, "opened", true)
        const field = findChild(dialog.contentItem, "nameField")
        field.text = "   "
        click(findChild(dialog.footer, "confirm"))
        verify(dialog.opened)
        SettingsFixture.failWrites(true)
        field.text = "Casa Bee"
        click(findChild(dialog.footer, "confirm"))
        verify(dialog.opened)
        compare(findChild(dialog.contentItem, "failure").text, "The setting could not be saved.")
        SettingsFixture.failWrites(false)
        field.text = "  Casa Bee "
        click(findChild(dialog.footer, "confirm"))
        tryCompare(dialog, "visible", false)
        compare(findChild(findChild(hub(), "restaurantName"), "subtitle").text, "Casa Bee")
    }

    function test_themePicker() {
        const dialog = findChild(hub(), "themeDialog")
        click(findChild(hub(), "theme"))
        tryCompare(dialog, "opened", true)
        verify(findChild(findChild(dialog.contentItem, "theme_system"), "check").visible)
        click(findChild(dialog.contentItem, "theme_dark"))
        tryCompare(dialog, "visible", false)
        compare(findChild(findChild(hub(), "theme"), "subtitle").text, "Dark")
        click(findChild(hub(), "theme"))
        tryCompare(dialog, "opened", true)
        verify(findChild(findChild(dialog.contentItem, "theme_dark"), "check").visible)
        click(findChild(dialog.contentItem, "theme_system"))
        tryCompare(dialog, "visible", false)
    }

    // The sync tile: the card shows while the request runs; the message says how it ended;
    // the lists are read again from the database afterwards.
    function test_syncTile_data() {
        return [
            { tag: "no devices", kind: "noDevices", color: Theme.pending,
              text: "No other devices found. Make sure other devices are running and connected." },
            { tag: "no answer", kind: "noAnswer", color: Theme.pending,
              text: "No device answered in time. Check that the other devices are running and use the same restaurant key." },
            { tag: "merged", kind: "merged", color: Theme.success,
              text: "2 of 2 devices answered. New dishes: 0, changed dishes: 0, new categories: 0, new staff: 1, new or changed bills: 3." },
            { tag: "failed", kind: "failed", color: Theme.failure,
              text: "The other devices' data could not be merged." },
        ]
    }
    function test_syncTile(data) {
        const before = SettingsFixture.syncRequests
        const code = "S" + before
        tryVerify(() => !AppState.staff.loading)
        const staffBefore = AppState.staff.model.count
        const entry = findChild(hub(), "sync")
        findChild(hub(), "hubList").contentY = entry.mapToItem(findChild(hub(), "hubList").contentItem, 0, 0).y - 100
        click(entry)
        compare(SettingsFixture.syncRequests, before + 1)
        tryCompare(findChild(hub(), "syncingCard"), "opened", true)
        verify(!entry.enabled)
        // Progress shows once a device announced what it sends, and goes with the card.
        const progress = findChild(findChild(hub(), "syncingCard"), "syncProgressText")
        verify(!progress.visible)
        SettingsFixture.reportSyncProgress(1200, 20400)
        tryCompare(progress, "text", "1,200 of 20,400 records received")
        verify(progress.visible)
        if (data.kind !== "noDevices")
            SettingsFixture.storeStaff(code)
        SettingsFixture.answerSync(data.kind)
        tryCompare(findChild(hub(), "syncingCard"), "visible", false)
        tryVerify(() => toastText() === data.text)
        verify(Qt.colorEqual(AppToast.current.tint, data.color))
        if (data.kind !== "noDevices")
            tryCompare(AppState.staff.model, "count", staffBefore + 1)
        verify(entry.enabled)
    }

    function test_connectedDevicesBadge() {
        const badge = findChild(findChild(hub(), "connectedDevices"), "badge")
        SettingsFixture.setPeers(0)
        compare(findChild(findChild(hub(), "connectedDevices"), "badgeCount").text, "0")
        verify(Qt.colorEqual(badge.color, Theme.inverseSurface))
        SettingsFixture.setPeers(2)
        compare(findChild(findChild(hub(), "connectedDevices"), "badgeCount").text, "2")
        verify(Qt.colorEqual(badge.color, Theme.success))
        SettingsFixture.setPeers(0)
    }

    // The key page: a key that is too short is refused at the field; a generated one is put
    // in force at once, and the hub's notice about the built-in key goes.
    function test_restaurantKey() {
        tryCompare(findChild(hub(), "builtInKeyNotice"), "visible", true)
        stack.push(Navigation.pageUrl("admin", "restaurantKey"), {}, StackView.Immediate)
        const screen = stack.currentItem
        compare(findChild(screen, "currentKey").text, "Wexo")
        findChild(screen, "typedKey").text = "abc"
        click(findChild(screen, "useTyped"))
        compare(findChild(screen, "keyError").text, "The key must be at least 8 characters long")
        compare(SettingsFixture.appliedKey, "")
        const generated = findChild(screen, "generatedKey").text
        verify(/^[A-Z2-9]{4}(-[A-Z2-9]{4}){4}$/.test(generated), generated)
        click(findChild(screen, "useGenerated"))
        compare(SettingsFixture.appliedKey, generated)
        compare(findChild(screen, "currentKey").text, generated)
        compare(findChild(screen, "keyError").visible, false)
        tryCompare(findChild(hub(), "builtInKeyNotice"), "visible", false)
    }
}
