import QtQuick
import QtTest
import Tablebee.Common
import Tablebee.Kitchen
import KitchenFixture

TestCase {
    id: testCase

    name: "KitchenBoard"
    width: 480
    height: 860
    when: windowShown
    visible: true

    Component {
        id: screenComponent
        KitchenHomeScreen {
            id: screen
            width: testCase.width
            height: testCase.height
            board: KitchenFixture.newBoard(screen)
        }
    }

    KitchenColors {
        id: palette
        dark: Theme.dark
    }

    function init() {
        KitchenFixture.reset()
    }

    // A board over the orders stored so far, once it has read them.
    function openBoard(cooking) {
        const screen = createTemporaryObject(screenComponent, testCase)
        tryCompare(screen.board, "cookingCount", cooking)
        waitForRendering(screen)
        return screen
    }

    // The card of an order on a tab ("cookingBoard" or "readyBoard"), scrolled into view: only
    // the rows in view are made.
    function card(screen, number, tab) {
        const board = findChild(screen, tab === undefined ? "cookingBoard" : tab)
        const orders = board.orders
        for (let row = 0; row < orders.count; ++row) {
            if (orders.orderNumberAt(row) === number) {
                findChild(board, "cards").positionViewAtIndex(Math.floor(row / board.columns), ListView.Contain)
                waitForRendering(board)
                return findChild(board, "orderCard_" + number)
            }
        }
        return null
    }

    function tabText(screen, name) {
        return findChild(screen, name).text
    }

    // The lines a card shows, in order: {name, isNew, note}.
    function linesOf(item) {
        let found = []
        const walk = it => {
            for (let i = 0; i < it.children.length; ++i) {
                const child = it.children[i]
                if (child.objectName === "lineNote")
                    found[found.length - 1].note = child.visible ? child.text : ""
                if (child.objectName === "dishName")
                    found.push({ name: child.text, isNew: findChild(child.parent, "newMarker").visible, note: "" })
                walk(child)
            }
        }
        walk(item)
        return found
    }

    function test_anOrderArrivingLandsLastInCooking() {
        verify(KitchenFixture.store("20241123-AAA-001", "4"))
        verify(KitchenFixture.store("20241123-AAA-002", "5"))
        const screen = openBoard(2)
        compare(tabText(screen, "cookingTab"), "Cooking (2)")
        compare(screen.board.chimes, 0) // what the board read is not news

        KitchenFixture.orderMadeElsewhere("20241123-BBB-001", "12")
        compare(screen.board.cookingCount, 3)
        compare(tabText(screen, "cookingTab"), "Cooking (3)")
        compare(screen.board.cooking.orderNumberAt(2), "20241123-BBB-001")
        const arrived = card(screen, "20241123-BBB-001")
        verify(arrived)
        compare(findChild(arrived, "tableNumber").text, "Table Number 12")
        verify(arrived.fresh)
        compare(screen.board.chimes, 1)

        // The same message again (sent twice, or repeated to a late joiner): still one card.
        KitchenFixture.orderMadeElsewhere("20241123-BBB-001", "12")
        compare(screen.board.cookingCount, 3)
        compare(screen.board.chimes, 1)

        // With the sound off an arrival still lights up, without a chime; the switch is kept.
        mouseClick(findChild(screen, "sound"))
        compare(screen.board.soundOn, false)
        compare(KitchenFixture.storedSoundSwitch(), 0)
        KitchenFixture.orderMadeElsewhere("20241123-BBB-002", "3")
        compare(screen.board.cookingCount, 4)
        compare(screen.board.chimes, 1)
    }

    function test_aChangedOrderKeepsItsPlaceAndMarksLaterLines() {
        verify(KitchenFixture.store("20241123-AAA-001", "4"))
        verify(KitchenFixture.store("20241123-AAA-002", "5"))
        verify(KitchenFixture.store("20241123-AAA-003", "6"))
        const screen = openBoard(3)

        KitchenFixture.orderChangedElsewhere("20241123-AAA-002", "Cake", 120)
        KitchenFixture.orderChangedElsewhere("20241123-AAA-002", "Tea", 30)
        compare(screen.board.cookingCount, 3)
        compare(screen.board.cooking.orderNumberAt(1), "20241123-AAA-002")
        const changed = card(screen, "20241123-AAA-002")
        verify(changed.fresh)
        waitForRendering(screen)
        // Lines in the order they went into the cart (the first two together, by name); only the
        // one two minutes late is new.
        compare(JSON.stringify(linesOf(changed)), JSON.stringify([
            { name: "Grilled Salmon", isNew: false, note: "" },
            { name: "Tomato Soup", isNew: false, note: "Note: No onions" },
            { name: "Tea", isNew: false, note: "" },
            { name: "Cake", isNew: true, note: "" },
        ]))
        verify(!findChild(changed, "generalNote").visible)
        // A change to an order the board does not hold adds nothing.
        KitchenFixture.orderChangedElsewhere("20241123-ZZZ-404", "Cake", 120)
        compare(screen.board.cookingCount, 3)
    }

    function test_aLineAfterTheKitchensReadyReopensTheOrder() {
        verify(KitchenFixture.store("20241123-AAA-001", "4"))
        const screen = openBoard(1)
        findChild(card(screen, "20241123-AAA-001"), "markAsReady").clicked()
        tryCompare(screen.board, "readyCount", 1)
        tryVerify(() => KitchenFixture.storedAsCooked("20241123-AAA-001"))

        // Ten seconds after the order was made, but after the kitchen's ready: new all the same.
        KitchenFixture.orderChangedElsewhere("20241123-AAA-001", "Tea", 10)
        compare(screen.board.readyCount, 0)
        compare(screen.board.cookingCount, 1)
        const reopened = card(screen, "20241123-AAA-001")
        waitForRendering(screen)
        compare(linesOf(reopened).map(l => l.isNew), [false, false, true])
    }

    function test_ageColours_data() {
        return [
            { tag: "9 minutes", minutes: 9, level: 0, text: "9 min" },
            { tag: "10 minutes", minutes: 10, level: 1, text: "10 min" },
            { tag: "19 minutes", minutes: 19, level: 1, text: "19 min" },
            { tag: "20 minutes", minutes: 20, level: 2, text: "20 min" },
        ]
    }
    function test_ageColours(data) {
        verify(KitchenFixture.store("20241123-AAA-001", "4"))
        const screen = openBoard(1)
        const order = card(screen, "20241123-AAA-001")
        compare(findChild(order, "age").text, "1 min")
        KitchenFixture.setMinutesAfterMaking(data.minutes)
        screen.board.refreshAges()
        compare(order.ageLevel, data.level)
        const age = findChild(order, "age")
        compare(age.text, data.text)
        const fills = [Theme.secondaryContainer, palette.aging, palette.late]
        verify(Qt.colorEqual(age.color, fills[data.level]), age.color + " for level " + data.level)
        compare(findChild(order, "cardFrame").border.width, data.level > 0 ? 4 : 0)
    }

    function test_markAsReadyMovesTheCardAndAnnouncesCheckout_data() {
        return [
            { tag: "written", broken: false },
            { tag: "the write fails", broken: true },
        ]
    }
    function test_markAsReadyMovesTheCardAndAnnouncesCheckout(data) {
        verify(KitchenFixture.store("20241123-AAA-001", "4"))
        verify(KitchenFixture.store("20241123-AAA-002", "5"))
        const screen = openBoard(2)
        if (data.broken)
            verify(KitchenFixture.breakBill("20241123-AAA-001"))

        const button = findChild(card(screen, "20241123-AAA-001"), "markAsReady")
        verify(button.height >= 64)
        mouseClick(button)
        // The card moves at once, before the database has answered.
        compare(screen.board.cookingCount, 1)
        compare(screen.board.readyCount, 1)
        compare(tabText(screen, "readyTab"), "Ready (1)")
        compare(screen.board.ready.orderNumberAt(0), "20241123-AAA-001")
        compare(screen.board.cooking.orderNumberAt(0), "20241123-AAA-002")

        tryCompare(KitchenFixture, "sentTitles", ["checkout"])
        compare(KitchenFixture.sentBodies, ["20241123-AAA-001"])
        tryVerify(() => AppToast.current && AppToast.current.text.length > 0)
        compare(AppToast.current.text, data.broken ? "Order 20241123-AAA-001 is ready here but could not be saved"
                                                   : "20241123-AAA-001 Mark as Ready")
        compare(KitchenFixture.storedAsCooked("20241123-AAA-001"), !data.broken)

        // On the ready tab the card has no button.
        findChild(screen, "readyTab").clicked()
        const done = card(screen, "20241123-AAA-001", "readyBoard")
        verify(done)
        verify(!findChild(done, "markAsReady").visible)
        compare(findChild(done, "status").text, "Ready")
    }

    function test_aWideWindowHoldsMoreColumns() {
        for (let i = 1; i <= 5; ++i)
            verify(KitchenFixture.store("20241123-AAA-00" + i, String(i)))
        const screen = createTemporaryObject(screenComponent, testCase)
        screen.width = 1500
        tryCompare(screen.board, "cookingCount", 5)
        const board = findChild(screen, "cookingBoard")
        tryCompare(board, "columns", 4)
        waitForRendering(screen)
        const top = [1, 2, 3, 4].map(i => card(screen, "20241123-AAA-00" + i).mapToItem(screen, 0, 0))
        verify(top.every(p => p.y === top[0].y))
        verify(top[0].x < top[1].x && top[1].x < top[2].x && top[2].x < top[3].x)
        const fifth = card(screen, "20241123-AAA-005")
        verify(fifth.mapToItem(screen, 0, 0).y > top[0].y + fifth.height / 2)
        compare(fifth.mapToItem(screen, 0, 0).x, top[0].x)
    }

    function test_emptyTabsSayNoOrders() {
        const screen = openBoard(0)
        tryCompare(screen.board, "cookingPhase", "empty")
        compare(findChild(findChild(screen, "cookingBoard"), "message").text, "No orders")
    }
}
