import QtQuick
import QtQuick.Controls
import QtTest
import Tablebee.Common
import Tablebee.Counter
import CounterFixture

TestCase {
    id: testCase

    name: "CounterScreen"
    width: 480
    height: 860
    when: windowShown
    visible: true

    // Today is 23 November 2024 (the fixture's clock stands at half past midnight).
    readonly property string today: "20241123"
    readonly property string yesterday: "20241122"

    Component {
        id: counterComponent
        CounterHomeScreen {
            width: 480
            height: 860
        }
    }

    SignalSpy {
        id: errors
        target: AppState
        signalName: "errorOccurred"
    }

    function init() {
        CounterFixture.clear()
        errors.clear()
    }

    function cleanup() {
        if (AppToast.current)
            AppToast.current.close()
    }

    function click(item) {
        verify(item, "no such item")
        verify(item.visible && item.enabled, item.objectName + " cannot be clicked")
        mouseClick(item)
    }

    function openCounter(properties) {
        const screen = createTemporaryObject(counterComponent, testCase, properties || {})
        verify(screen)
        waitForRendering(screen)
        return screen
    }

    function list(screen, name) {
        return findChild(findChild(screen, name), "bills")
    }
    // The order numbers a list shows, in its order.
    function numbersOf(bills) {
        const numbers = []
        for (let i = 0; i < bills.count; ++i)
            numbers.push(bills.model.orderNumberAt(i))
        return numbers
    }
    function cardOf(bills, number) {
        const row = bills.model.rowOf(number)
        if (row < 0)
            return null
        bills.positionViewAtIndex(row, ListView.Contain)
        return bills.itemAtIndex(row)
    }
    function showPaidTab(screen, dayTab) {
        click(findChild(screen, "paidTab"))
        if (dayTab)
            click(findChild(screen, dayTab))
        return list(screen, "paidBills")
    }

    // Paying asks first: the dialog names the bill; Cancel (or Escape) leaves it pending and
    // sends nothing.
    function test_cancellingThePaymentChangesNothing_data() {
        return [{ tag: "Cancel button", key: 0 }, { tag: "Escape", key: Qt.Key_Escape }]
    }
    function test_cancellingThePaymentChangesNothing(data) {
        const number = today + "-AAA-001"
        CounterFixture.store(number, "3")
        const screen = openCounter()
        const pending = list(screen, "pendingBills")
        tryCompare(pending, "count", 1)
        click(findChild(cardOf(pending, number), "pay"))
        const dialog = findChild(screen, "paymentDialog")
        tryCompare(dialog, "opened", true)
        compare(dialog.contentItem.text, "Process payment for \u2066" + number + "\u2069?")
        compare(CounterFixture.sentTitles, [])
        if (data.key)
            keyClick(data.key)
        else
            click(findChild(dialog.footer, "cancel"))
        tryCompare(dialog, "visible", false)
        wait(50)
        compare(pending.count, 1)
        verify(!CounterFixture.storedPaid(number))
        compare(CounterFixture.sentTitles, [])
    }

    // Confirmed (with OK or Enter), the bill moves to the paid list at once — cooked or not —,
    // is stored paid and "billAlreadyPaid" goes out with its number.
    function test_confirmedPaymentMovesTheBillToPaid_data() {
        return [{ tag: "OK button", enter: false }, { tag: "Enter", enter: true }]
    }
    function test_confirmedPaymentMovesTheBillToPaid(data) {
        const number = today + "-AAA-002"
        CounterFixture.store(number, "3")
        CounterFixture.store(today + "-AAA-003", "4")
        const screen = openCounter()
        const pending = list(screen, "pendingBills")
        tryCompare(pending, "count", 2)
        click(findChild(cardOf(pending, number), "pay"))
        const dialog = findChild(screen, "paymentDialog")
        tryCompare(dialog, "opened", true)
        if (data.enter)
            keyClick(Qt.Key_Return)
        else
            click(findChild(dialog.footer, "confirm"))
        tryCompare(pending, "count", 1)
        compare(numbersOf(pending), [today + "-AAA-003"])
        verify(CounterFixture.storedPaid(number))
        tryCompare(CounterFixture, "sentTitles", ["billAlreadyPaid"])
        compare(CounterFixture.sentBodies, [number])
        tryVerify(() => AppToast.current !== null && AppToast.current.text === "Payment processed successfully")
        const paid = showPaidTab(screen)
        compare(numbersOf(paid), [number])
        compare(findChild(cardOf(paid, number), "status").text, "Paid")
        verify(!findChild(cardOf(paid, number), "pay").visible)
        compare(errors.count, 0)
    }

    // A write that fails leaves the bill pending, says "Payment failed" and sends nothing.
    function test_failedWriteSendsNothing() {
        const number = today + "-AAA-004"
        CounterFixture.store(number, "5")
        const screen = openCounter()
        const pending = list(screen, "pendingBills")
        tryCompare(pending, "count", 1)
        CounterFixture.allowWrites(false)
        click(findChild(cardOf(pending, number), "pay"))
        click(findChild(findChild(screen, "paymentDialog").footer, "confirm"))
        tryCompare(errors, "count", 1)
        compare(errors.signalArguments[0][0], "Payment failed")
        compare(CounterFixture.sentTitles, [])
        compare(pending.count, 1)
        verify(!CounterFixture.storedPaid(number))
        compare(findChild(cardOf(pending, number), "status").text, "Pending")
    }

    // Paid at another counter while the confirmation is open: the card leaves the pending list
    // when that is heard, or the stored bill says so when it is not heard yet; either way the
    // bill is not paid twice, nothing is sent and the cashier is told.
    function test_billPaidMeanwhileElsewhereIsNotPaidTwice_data() {
        return [{ tag: "payment heard", heard: true }, { tag: "payment not heard yet", heard: false }]
    }
    function test_billPaidMeanwhileElsewhereIsNotPaidTwice(data) {
        const number = today + "-AAA-005"
        CounterFixture.store(number, "6")
        const screen = openCounter()
        const pending = list(screen, "pendingBills")
        tryCompare(pending, "count", 1)
        click(findChild(cardOf(pending, number), "pay"))
        const dialog = findChild(screen, "paymentDialog")
        tryCompare(dialog, "opened", true)
        if (data.heard) {
            CounterFixture.changeElsewhere("billPaid", number, "")
            tryCompare(pending, "count", 0)
        } else {
            CounterFixture.paidSilently(number)
            compare(pending.count, 1)
        }
        click(findChild(dialog.footer, "confirm"))
        tryVerify(() => AppToast.current !== null
                  && AppToast.current.text === "Order \u2066" + number + "\u2069 has already been paid")
        tryCompare(pending, "count", 0)
        compare(CounterFixture.sentTitles, [])
        compare(errors.count, 0)
    }

    // Every change of the bills heard from elsewhere shows at once: a new order, lines added,
    // the kitchen's ready (with what it holds now), a payment taken at another counter, and a
    // reload after a full sync.
    function test_listFollowsEveryChangeHeard_data() {
        return [
            { tag: "orderMade", number: today + "-BBB-001", pending: 2, total: "$2.50" },
            { tag: "orderChanged", number: today + "-AAA-010", pending: 1, total: "$10.50" },
            { tag: "checkout", number: today + "-AAA-010", pending: 1, total: "$8.50" },
            { tag: "billPaid", number: today + "-AAA-010", pending: 0, total: "" },
            { tag: "billsChanged", number: today + "-AAA-010", pending: 1, total: "$99.00" },
        ]
    }
    function test_listFollowsEveryChangeHeard(data) {
        CounterFixture.store(today + "-AAA-010", "8", 2)
        const screen = openCounter()
        const pending = list(screen, "pendingBills")
        tryCompare(pending, "count", 1)
        compare(findChild(cardOf(pending, today + "-AAA-010"), "total").text, "$7.50")
        CounterFixture.changeElsewhere(data.tag, data.number, "9")
        tryCompare(pending, "count", data.pending)
        if (data.total.length > 0)
            tryCompare(findChild(cardOf(pending, data.number), "total"), "text", data.total)
        else
            compare(numbersOf(showPaidTab(screen)), [data.number])
    }

    // A card lists three lines and counts the rest; the lines show count, name and amount.
    function test_cardListsThreeLinesAndCountsTheRest() {
        const number = today + "-AAA-020"
        CounterFixture.store(number, "2", 5)
        const screen = openCounter()
        const pending = list(screen, "pendingBills")
        tryCompare(pending, "count", 1)
        const card = cardOf(pending, number)
        verify(findChild(card, "line_2") !== null)
        compare(findChild(card, "line_3"), null)
        compare(findChild(card, "moreItems").text, "+ 2 more items...")
        compare(findChild(card, "itemsCount").text, "5 items")
        compare(findChild(card, "total").text, "$37.50")
    }

    // The day of a paid bill is the day of its order number: a bill sent before midnight and
    // paid after it is yesterday's (even when stored with today's date), a number without a
    // date belongs to no day. The date picker picks yesterday; clearing the day asks again.
    function test_dayFilterTakesTheOrderNumbersDate() {
        CounterFixture.store(yesterday + "-AAA-001", "1", 1, true, today)
        CounterFixture.store(today + "-AAA-002", "1", 1, true)
        CounterFixture.store("LEGACY7", "1", 1, true, today)
        CounterFixture.store(today + "-AAA-003", "1", 1, false)
        const screen = openCounter()
        const paid = showPaidTab(screen)
        tryCompare(paid.model, "count", 1)
        compare(numbersOf(paid), [today + "-AAA-002"])

        click(findChild(screen, "allDaysTab"))
        tryCompare(paid.model, "count", 3)
        compare(numbersOf(paid).sort(), [yesterday + "-AAA-001", today + "-AAA-002", "LEGACY7"])

        click(findChild(screen, "dateTab"))
        verify(findChild(screen, "datePrompt").visible)
        compare(findChild(screen, "selectDateText").text, "Select a Date")
        click(findChild(screen, "pickDate"))
        const picker = findChild(screen, "datePicker")
        tryCompare(picker, "opened", true)
        // Today is the last day offered: no later month, no later day.
        verify(!findChild(picker.contentItem, "nextMonth").enabled)
        verify(!findChild(picker.contentItem, "day_2024-11-24").enabled)
        click(findChild(picker.contentItem, "day_2024-11-22"))
        click(findChild(picker.footer, "confirm"))
        tryCompare(picker, "visible", false)
        verify(!findChild(screen, "datePrompt").visible)
        compare(numbersOf(paid), [yesterday + "-AAA-001"])
        const shown = CounterFixture.shortDate("2024-11-22")
        compare(findChild(screen, "dateTab").text, shown)
        compare(findChild(screen, "selectDateText").text, "Selected: " + shown)

        click(findChild(screen, "clearDate"))
        verify(findChild(screen, "datePrompt").visible)
        compare(findChild(screen, "dateTab").text, "Date")
        // The tabs and rows move once the cleared day is laid out: tap where they are then.
        tryVerify(() => !isPolishScheduled(findChild(screen, "dayTabs")) && !isPolishScheduled(findChild(screen, "dateRow").parent))
        waitForRendering(screen)
        click(findChild(screen, "todayTab"))
        tryCompare(findChild(screen, "dayTabs"), "currentIndex", 0)
        compare(numbersOf(paid), [today + "-AAA-002"])
    }

    // The date picker by keyboard: the arrows move the day, Enter picks it, Escape cancels; a
    // day cannot move past today.
    function test_datePickerByKeyboard() {
        CounterFixture.store(yesterday + "-AAA-030", "1", 1, true)
        const screen = openCounter({ initialTab: 1 })
        click(findChild(screen, "dateTab"))
        click(findChild(screen, "pickDate"))
        const picker = findChild(screen, "datePicker")
        tryCompare(picker, "opened", true)
        compare(picker.chosenDay, "2024-11-23")
        keyClick(Qt.Key_Right)
        compare(picker.chosenDay, "2024-11-23")
        keyClick(Qt.Key_Up)
        compare(picker.chosenDay, "2024-11-16")
        keyClick(Qt.Key_Escape)
        tryCompare(picker, "visible", false)
        verify(findChild(screen, "datePrompt").visible)

        click(findChild(screen, "pickDate"))
        tryCompare(picker, "opened", true)
        keyClick(Qt.Key_Left)
        keyClick(Qt.Key_Return)
        tryCompare(picker, "visible", false)
        compare(numbersOf(list(screen, "paidBills")), [yesterday + "-AAA-030"])
    }

    // The table chips offer every table with a paid bill, whatever the day, in text order; a
    // chip narrows the list, tapped again it shows all tables.
    function test_tableChipsInTextOrder() {
        CounterFixture.store(today + "-AAA-040", "2", 1, true)
        CounterFixture.store(today + "-AAA-041", "10", 1, true)
        CounterFixture.store(yesterday + "-AAA-042", "1", 1, true)
        CounterFixture.store(yesterday + "-AAA-043", "10", 1, true)
        CounterFixture.store(today + "-AAA-044", "7", 1, false)
        const screen = openCounter()
        const paid = showPaidTab(screen)
        const chips = findChild(screen, "tableChips")
        tryCompare(chips, "count", 4)
        const labels = []
        for (let i = 0; i < chips.count; ++i) {
            chips.positionViewAtIndex(i, ListView.Contain)
            tryVerify(() => chips.itemAtIndex(i) !== null)
            labels.push(chips.itemAtIndex(i).text)
        }
        compare(labels, ["All Tables", "Table 1", "Table 10", "Table 2"])
        const chip = index => {
            chips.positionViewAtIndex(index, ListView.Contain)
            return chips.itemAtIndex(index)
        }
        verify(chip(0).checked)

        click(chip(2))
        verify(chip(2).checked)
        verify(!chip(0).checked)
        compare(numbersOf(paid), [today + "-AAA-041"])
        click(findChild(screen, "allDaysTab"))
        compare(numbersOf(paid), [today + "-AAA-041", yesterday + "-AAA-043"])
        click(chip(2))
        verify(chip(0).checked)
        compare(paid.count, 4)
    }

    // The keyboard: the arrows move through the pending bills, Enter opens the current one,
    // Space asks to pay it and Enter confirms.
    function test_keyboardMovesOpensAndPays() {
        CounterFixture.store(today + "-AAA-052", "1")
        CounterFixture.store(today + "-AAA-051", "2")
        CounterFixture.store(today + "-AAA-050", "3")
        const screen = openCounter()
        const pending = list(screen, "pendingBills")
        tryCompare(pending, "count", 3)
        tryCompare(pending, "activeFocus", true)
        tryCompare(pending, "currentIndex", 0) // the view settles on the first row once it has rows
        keyClick(Qt.Key_Down)
        keyClick(Qt.Key_Down)
        keyClick(Qt.Key_Up)
        compare(pending.currentIndex, 1)
        const chosen = createTemporaryObject(spyComponent, testCase, { target: screen, signalName: "billChosen" })
        keyClick(Qt.Key_Return)
        compare(chosen.count, 1)
        compare(chosen.signalArguments[0][0], today + "-AAA-051")

        pending.forceActiveFocus()
        keyClick(Qt.Key_Space)
        const dialog = findChild(screen, "paymentDialog")
        tryCompare(dialog, "opened", true)
        keyClick(Qt.Key_Enter)
        tryCompare(CounterFixture, "sentTitles", ["billAlreadyPaid"])
        compare(CounterFixture.sentBodies, [today + "-AAA-051"])
        tryCompare(pending, "count", 2)
        // The keyboard is back on the list.
        tryCompare(pending, "activeFocus", true)
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }
}
