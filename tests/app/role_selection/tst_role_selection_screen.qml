import QtQuick
import QtTest
import Tablebee.RoleSelection
import Fixture

TestCase {
    id: testCase

    name: "RoleSelectionScreen"
    width: 480
    height: 860
    when: windowShown
    // The screens are made inside the test case, which is hidden unless told otherwise.
    visible: true

    Component {
        id: screenComponent
        RoleSelectionScreen {
            id: screen
            width: 480
            height: 860
            logic: Fixture.newRoleSelection(screen)
        }
    }

    SignalSpy {
        id: chosen
        signalName: "roleChosen"
    }

    function init() {
        Fixture.reset()
    }

    // A screen starts its step on the next turn of the event loop: let it start, then answer
    // it, so that no step is left waiting when the device goes.
    function cleanup() {
        wait(0)
        Fixture.settle()
        wait(0)
    }

    function status(screen) {
        return findChild(screen, "statusText").text
    }

    function test_joinsTheRoomOfTheAddressAfterTheFirstFrame() {
        Fixture.setWanIp("203.0.113.5")
        const screen = createTemporaryObject(screenComponent, testCase)
        compare(status(screen), "Offline") // until the step starts
        tryCompare(Fixture, "joins", 1)
        compare(Fixture.lastRoom, "Kv382_203.0.113.5")
        compare(status(screen), "Connecting…") // while the join runs
        verify(!findChild(screen, "peerCount").visible)
        Fixture.setPeers(2)
        Fixture.finish(true)
        tryCompare(findChild(screen, "statusText"), "text", "Online")
        verify(findChild(screen, "peerCount").visible)
        compare(findChild(screen, "peerCount").text, "2 devices connected")
    }

    function test_alreadyConnectedDoesNotJoinAgain() {
        Fixture.setRecorded("hive")
        const screen = createTemporaryObject(screenComponent, testCase)
        wait(50)
        compare(Fixture.joins, 0)
        compare(Fixture.stepsFinished, 1)
        compare(status(screen), "Online")
    }

    function test_failedJoinWithoutAddressStaysOffline() {
        const screen = createTemporaryObject(screenComponent, testCase)
        tryCompare(Fixture, "joins", 1)
        compare(Fixture.lastRoom, "")
        Fixture.finish(false)
        wait(20)
        compare(status(screen), "Offline")
        verify(!findChild(screen, "peerCount").visible)
        compare(Fixture.recordedBackend, "none")
    }

    function test_aJoinEndingAfterTheScreenHasGoneEndsQuietly() {
        Fixture.setWanIp("203.0.113.5")
        const screen = screenComponent.createObject(testCase)
        tryCompare(Fixture, "joins", 1)
        screen.destroy()
        wait(20)
        Fixture.finish(true)
        wait(20)
        compare(Fixture.stepsFinished, 0)
        compare(Fixture.recordedBackend, "hive") // the service's state, not the screen's
    }

    function test_cardsOpenTheirRole_data() {
        return [
            { tag: "waiter", role: "waiter" },
            { tag: "kitchen", role: "cook" },
            { tag: "counter", role: "casher" },
            { tag: "settings", role: "admin" },
        ]
    }
    function test_cardsOpenTheirRole(data) {
        const screen = createTemporaryObject(screenComponent, testCase)
        chosen.target = screen
        chosen.clear()
        const card = findChild(screen, "roleCard_" + data.role)
        verify(card)
        waitForRendering(screen)
        mouseClick(card)
        compare(chosen.count, 1)
        compare(chosen.signalArguments[0][0], data.role)
        compare(Fixture.currentRole, data.role)
    }

    function test_waiterComesFirst() {
        const screen = createTemporaryObject(screenComponent, testCase)
        const waiter = findChild(screen, "roleCard_waiter")
        const kitchen = findChild(screen, "roleCard_cook")
        verify(waiter.mapToItem(screen, 0, 0).y < kitchen.mapToItem(screen, 0, 0).y)
    }
}
