import QtQuick
import QtQuick.Controls
import QtTest
import Tablebee.Common
import PiecesFixture

TestCase {
    id: testCase

    name: "ScreenPieces"
    width: 480
    height: 600
    when: windowShown
    visible: true

    Component {
        id: toolBarComponent
        StationToolBar {
            width: 480
            title: "Kitchen"
        }
    }
    Component {
        id: tabComponent
        TabBar {
            width: 300
            BadgeTabButton { text: "Cart" }
        }
    }
    Component {
        id: confirmComponent
        ConfirmDialog {
            message: "Sure?"
        }
    }
    Component {
        id: inputComponent
        InputDialog {
            label: "Name"
        }
    }
    Component {
        id: stepperComponent
        CountStepper {
            value: 1
        }
    }
    Component {
        id: gridComponent
        ResponsiveGrid {
            height: 400
            model: 8
            delegate: Item {}
        }
    }
    SignalSpy {
        id: spy
    }

    function test_toolBarShowsTheConnectionAndChangesRole() {
        PiecesFixture.setConnection("offline", 0)
        const bar = createTemporaryObject(toolBarComponent, testCase)
        const status = findChild(bar, "statusText")
        const peers = findChild(bar, "peerCount")
        compare(status.text, "Offline")
        verify(!peers.visible)
        PiecesFixture.setConnection("joined", 3)
        compare(Connection.peerCount, 3) // the connection state itself, as QML sees it
        compare(status.text, "Online")
        verify(peers.visible)
        compare(peers.text, "3 devices connected")
        PiecesFixture.setConnection("joined", 1)
        compare(peers.text, "1 device connected")

        const changeRole = findChild(bar, "changeRole")
        verify(changeRole.width >= 48 && changeRole.height >= 48)
        spy.target = bar
        spy.signalName = "changeRole"
        spy.clear()
        waitForRendering(bar)
        mouseClick(changeRole)
        compare(spy.count, 1)
        PiecesFixture.setConnection("offline", 0)
    }

    function test_badge_data() {
        return [
            { tag: "none", count: 0, shown: false, text: "" },
            { tag: "some", count: 7, shown: true, text: "7" },
            { tag: "capped", count: 100, shown: true, text: "99+" },
        ]
    }
    function test_badge(data) {
        const bar = createTemporaryObject(tabComponent, testCase)
        const tab = bar.itemAt(0)
        tab.count = data.count
        const badge = findChild(tab, "badge")
        compare(badge.visible, data.shown)
        compare(tab.badge, data.text)
    }

    function test_confirmDialogKeys_data() {
        return [
            { tag: "Enter confirms", key: Qt.Key_Return, signal: "accepted" },
            { tag: "Escape cancels", key: Qt.Key_Escape, signal: "rejected" },
        ]
    }
    function test_confirmDialogKeys(data) {
        const dialog = createTemporaryObject(confirmComponent, testCase)
        spy.target = dialog
        spy.signalName = data.signal
        spy.clear()
        dialog.open()
        tryCompare(dialog, "opened", true)
        keyClick(data.key)
        compare(spy.count, 1)
        tryCompare(dialog, "visible", false)
    }

    function test_inputDialogSubmitsOnEnter() {
        const dialog = createTemporaryObject(inputComponent, testCase)
        spy.target = dialog
        spy.signalName = "submitted"
        spy.clear()
        dialog.open()
        tryCompare(dialog, "opened", true)
        keyClick(Qt.Key_T)
        keyClick(Qt.Key_E)
        keyClick(Qt.Key_A)
        keyClick(Qt.Key_Return)
        compare(spy.count, 1)
        compare(spy.signalArguments[0][0], "tea")
        tryCompare(dialog, "visible", false)

        // Escape leaves without submitting.
        spy.clear()
        dialog.open()
        tryCompare(dialog, "opened", true)
        keyClick(Qt.Key_Escape)
        tryCompare(dialog, "visible", false)
        compare(spy.count, 0)
    }

    function test_stepperTellsItsOwner() {
        const stepper = createTemporaryObject(stepperComponent, testCase)
        const minus = findChild(stepper, "decrease")
        const plus = findChild(stepper, "increase")
        verify(minus.width >= 48 && plus.height >= 48)
        spy.target = stepper
        spy.signalName = "increased"
        spy.clear()
        waitForRendering(stepper)
        mouseClick(plus)
        compare(spy.count, 1)
        compare(stepper.value, 1) // the owner decides
        stepper.value = 0
        verify(!minus.enabled)
    }

    function test_gridColumnsFollowTheWidth_data() {
        return [
            { tag: "600", width: 600, columns: 2 },
            { tag: "601", width: 601, columns: 3 },
            { tag: "901", width: 901, columns: 4 },
        ]
    }
    function test_gridColumnsFollowTheWidth(data) {
        const grid = createTemporaryObject(gridComponent, testCase, { width: data.width })
        compare(grid.columns, data.columns)
        verify(grid.cellWidth * grid.columns <= data.width)
    }
}
