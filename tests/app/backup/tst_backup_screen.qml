import QtQuick
import QtTest
import Tablebee.Common
import Tablebee.Backup
import BackupFixture

TestCase {
    id: testCase

    name: "BackupScreen"
    width: 480
    height: 800
    when: windowShown
    visible: true

    Component {
        id: screenComponent
        BackupScreen {
            width: 480
            height: 800
        }
    }

    function init() {
        verify(BackupFixture.reset())
        tryCompare(BackupFixture, "settled", true)
        compare(AppState.dishes.model.count, 3)
        Recorded.clear()
    }

    function cleanup() {
        if (AppToast.current)
            AppToast.current.close()
    }

    function message() {
        return AppToast.current && AppToast.current.visible ? AppToast.current.text : ""
    }

    function expectMessage(text) {
        tryVerify(() => message() === text, 10000, "shown: " + message())
    }

    function make(properties) {
        const screen = createTemporaryObject(screenComponent, testCase, properties)
        verify(screen)
        waitForRendering(screen)
        return screen
    }

    function tap(screen, name) {
        const item = findChild(screen, name)
        verify(item, name)
        mouseClick(item)
    }

    // The confirmation's restore button, or its cancel button.
    function answerConfirmation(screen, yes) {
        const dialog = findChild(screen, "confirmRestore")
        tryCompare(dialog, "opened", true)
        const button = findChild(dialog.footer, yes ? "confirm" : "cancel")
        mouseClick(button)
        tryCompare(dialog, "visible", false)
    }

    function test_backupIsSavedWhereChosen() {
        let offered = ""
        let saved = null
        const screen = make({ chooseSaveFile: name => { offered = name; saved = BackupFixture.saveUrl(name); return saved } })
        tap(screen, "backupCard")
        expectMessage(qsTrId("backupSharedSuccess"))
        verify(/^tablebee_backup_\d+\.zip$/.test(offered), offered)
        verify(BackupFixture.exists(saved))
        tryVerify(() => BackupFixture.leftInTemporary() === 0) // removed in the background
        verify(!findChild(screen, "progressCard").visible)
    }

    function test_backupWithoutAPlaceIsDropped() {
        const screen = make({ chooseSaveFile: name => "" })
        tap(screen, "backupCard")
        expectMessage(qsTrId("backupCancelled"))
        tryVerify(() => BackupFixture.leftInTemporary() === 0) // removed in the background
    }

    function test_declinedRestoreAsksForNoFile() {
        let asked = 0
        const screen = make({ chooseBackupFile: () => { ++asked; return BackupFixture.archiveWith(["Kimchi"]) } })
        tap(screen, "restoreCard")
        answerConfirmation(screen, false)
        wait(50)
        compare(asked, 0)
        compare(BackupFixture.storedDishes(), ["Burger", "Steak", "Tea"])
    }

    function test_restoreShowsTheRestoredData() {
        const archive = BackupFixture.archiveWith(["Bibimbap", "Kimchi"])
        const screen = make({ chooseBackupFile: () => archive })
        tap(screen, "restoreCard")
        answerConfirmation(screen, true)
        const success = findChild(screen, "restoreSuccess")
        tryCompare(success, "opened", true, 10000)
        compare(BackupFixture.storedDishes(), ["Bibimbap", "Kimchi"])
        // The lists read the restored file without a restart.
        tryCompare(AppState.dishes.model, "count", 2)
        compare(Recorded.homes, 0)
        mouseClick(findChild(success.footer, "ok"))
        tryCompare(Recorded, "homes", 1)
    }

    function test_refusedRestoreSaysWhy_data() {
        return [
            { tag: "not a zip", file: () => BackupFixture.textFile(), text: qsTrId("restoreError").arg(qsTrId("backupNotZip")) },
            { tag: "no file chosen", file: () => "", text: qsTrId("restoreCancelled") },
        ]
    }
    function test_refusedRestoreSaysWhy(data) {
        const screen = make({ chooseBackupFile: data.file })
        tap(screen, "restoreCard")
        answerConfirmation(screen, true)
        expectMessage(data.text)
        verify(!findChild(screen, "restoreSuccess").visible)
        compare(BackupFixture.storedDishes(), ["Burger", "Steak", "Tea"])
        compare(AppState.dishes.model.count, 3)
    }
}
