import QtQuick
import QtTest
import Tablebee.Common
import Tablebee.Bills
import Tablebee.Waiter
import BillsFixture

TestCase {
    id: testCase

    name: "BillDetail"
    width: 480
    height: 860
    when: windowShown
    visible: true

    // 23 November 2024, 14:05 local time.
    readonly property var madeAt: new Date(2024, 10, 23, 14, 5)

    Component {
        id: detailComponent
        BillDetailScreen {
            width: testCase.width
            height: testCase.height
        }
    }
    Component {
        id: homeComponent
        WaiterHomeScreen {
            width: testCase.width
            height: testCase.height
            initialTab: 3
        }
    }
    Component {
        id: signalSpy
        SignalSpy {}
    }

    function initTestCase() {
        verify(BillsFixture.addDish("Steak Frites", "Main", 18.5, true))
        verify(BillsFixture.addDish("Espresso", "Beverage", 2.8, false))
        tryCompare(AppState.dishes.model, "count", 2)
    }

    function open(orderNumber) {
        const screen = createTemporaryObject(detailComponent, testCase, { orderNumber: orderNumber })
        verify(screen)
        tryVerify(() => findChild(screen, "states").phase !== "loading")
        waitForRendering(screen)
        return screen
    }

    function line(screen, index) {
        return findChild(screen, "line_" + index)
    }

    function valueOf(screen, row) {
        return findChild(findChild(screen, row), "value").text
    }

    // An open bill in full: its number, table, waiter, time and status; each line with its
    // photo (or the placeholder for a dish without one), count, note and amount; the general
    // note; the total.
    function test_billInFull() {
        verify(BillsFixture.addBill("20241123-D01-001", "12", "W07",
                                    [{ dish: "Steak Frites", category: "Main", price: 18.5, count: 2, note: "medium rare" },
                                     { dish: "Espresso", category: "Beverage", price: 2.8, count: 3, note: "" }],
                                    "Birthday: cake with the coffee", false, madeAt.getTime()))
        const screen = open("20241123-D01-001")
        compare(findChild(screen, "states").visible, false)
        verify(findChild(screen, "detail").visible)
        compare(findChild(screen, "title").text, "My Restaurant - " + qsTrId("billDetail"))
        verify(findChild(screen, "orderNumber").text.indexOf("20241123-D01-001") >= 0)
        compare(valueOf(screen, "table"), "#12")
        compare(valueOf(screen, "waiter"), "W07")
        compare(valueOf(screen, "date"), madeAt.toLocaleString(Qt.locale(), Locale.ShortFormat))
        compare(valueOf(screen, "status"), "Pending")

        const steak = line(screen, 0)
        const espresso = line(screen, 1)
        verify(steak && espresso)
        verify(!line(screen, 2))
        compare(findChild(steak, "name").text, "Steak Frites")
        compare(findChild(steak, "count").text, "Count: x2")
        verify(findChild(steak, "note").visible)
        compare(findChild(steak, "note").text, "Note: medium rare")
        compare(findChild(steak, "rowPrice").text, "$37.00")
        compare(findChild(espresso, "rowPrice").text, "$8.40")
        verify(!findChild(espresso, "note").visible)
        // The steak's photo comes from the menu; the espresso has none: the placeholder.
        const steakPhoto = findChild(steak, "photo")
        verify(steakPhoto.hasPhoto)
        tryVerify(() => steakPhoto.shown, 5000)
        const espressoPhoto = findChild(espresso, "photo")
        verify(!espressoPhoto.hasPhoto)
        verify(!espressoPhoto.shown)

        verify(findChild(screen, "generalNote").visible)
        compare(findChild(findChild(screen, "generalNote"), "text").text, "Birthday: cake with the coffee")
        compare(findChild(screen, "total").text, "$45.40")
    }

    // A paid bill without a general note; a line whose dish left the menu shows the
    // placeholder.
    function test_paidBillWithoutNote() {
        verify(BillsFixture.addBill("20241123-D01-002", "3", "W01",
                                    [{ dish: "Old Special", category: "Main", price: 9, count: 1, note: "" }],
                                    "", true, madeAt.getTime()))
        const screen = open("20241123-D01-002")
        compare(valueOf(screen, "status"), "Paid")
        verify(!findChild(screen, "generalNote").visible)
        const only = line(screen, 0)
        verify(!findChild(only, "photo").hasPhoto)
        compare(findChild(only, "photo").dishId, -1)
        compare(findChild(screen, "total").text, "$9.00")
    }

    // A number no bill carries says so, and shows no detail.
    function test_missingBill() {
        const screen = open("20241123-D01-404")
        const states = findChild(screen, "states")
        verify(states.visible)
        compare(states.phase, "empty")
        verify(findChild(states, "message").text.indexOf("20241123-D01-404") >= 0)
        compare(findChild(states, "message").text, qsTrId("billNotFound").arg("\u2066" + "20241123-D01-404" + "\u2069"))
        verify(!findChild(screen, "detail").visible)
    }

    // Tapping a card of the waiter's history opens that bill's detail.
    function test_historyCardOpensTheDetail() {
        verify(BillsFixture.addBill("20241123-D01-003", "5", "W01",
                                    [{ dish: "Espresso", category: "Beverage", price: 2.8, count: 1, note: "" }],
                                    "", false, madeAt.getTime()))
        const pushed = signalSpy.createObject(testCase, { target: Navigation, signalName: "pagePushed" })
        const home = createTemporaryObject(homeComponent, testCase)
        const history = findChild(home, "history")
        let card = null
        tryVerify(() => {
            for (let i = 0; ; ++i) {
                const found = findChild(history, "bill_" + i)
                if (!found)
                    return false
                if (found.orderNumber === "20241123-D01-003") {
                    card = found
                    return true
                }
            }
        })
        waitForRendering(home)
        mouseClick(card)
        compare(pushed.count, 1)
        compare(pushed.signalArguments[0][0], "qrc:/qt/qml/Tablebee/Bills/BillDetailScreen.qml")
        compare(pushed.signalArguments[0][1].orderNumber, "20241123-D01-003")
    }
}
