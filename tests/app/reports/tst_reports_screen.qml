import QtQuick
import QtQuick.Controls
import QtTest
import Tablebee.Reports
import ReportsFixture

// The reports as the administrator uses them: the sales of today, then of the week, the
// dishes and the staff tabs, and figures that follow a payment while the screen is open.
TestCase {
    id: testCase

    name: "ReportsScreen"
    width: 720
    height: 1000
    when: windowShown
    visible: true

    Component {
        id: reportsComponent
        AdvancedReportsScreen {
            width: 720
            height: 1000
        }
    }

    function click(item) {
        verify(item, "no such item")
        verify(item.visible && item.enabled, item.objectName + " cannot be clicked")
        mouseClick(item)
    }

    function openReports() {
        const screen = createTemporaryObject(reportsComponent, testCase)
        verify(screen)
        tryCompare(findChild(screen, "states"), "visible", false)
        waitForRendering(screen)
        return screen
    }

    function value(screen, card) {
        return findChild(findChild(screen, card), "value").text
    }

    // The texts of a Repeater's rows, in order (each row's labels joined by " | ").
    function rows(screen, tab, repeaterName) {
        const repeater = findChild(findChild(screen, tab), repeaterName)
        const out = []
        for (let i = 0; i < repeater.count; ++i) {
            const texts = []
            collectTexts(repeater.itemAt(i), texts)
            out.push(texts.join(" | "))
        }
        return out
    }
    function collectTexts(item, texts) {
        for (let i = 0; i < item.children.length; ++i) {
            const child = item.children[i]
            if (child instanceof Label && child.text.length > 0 && child.visible)
                texts.push(child.text)
            collectTexts(child, texts)
        }
    }

    function test_1_noSalesYet() {
        // Before any bill is paid: the sales tab says so, the other tabs show their empty states.
        ReportsFixture.store(0, 90, "W1", "Tea", 1, 3, false)
        const screen = openReports()
        verify(findChild(screen, "noSales").visible)
        compare(findChild(screen, "noSales").text, "No sales data available")
        verify(!findChild(screen, "salesPage").visible)
        click(findChild(screen, "dishesTab"))
        tryVerify(() => findChild(findChild(screen, "dishes"), "empty").visible)
        click(findChild(screen, "staffTab"))
        tryVerify(() => findChild(findChild(screen, "staff"), "empty").visible)
    }

    function test_2_salesDishesAndStaff() {
        ReportsFixture.store(0, 1, "W1", "Pizza", 1, 10)
        ReportsFixture.store(0, 2, "", "Pizza", 2, 10)
        ReportsFixture.store(3, 1, "W1", "Soup", 5, 8)
        const screen = openReports()

        // Today: two bills of 10.00 and 20.00.
        tryCompare(findChild(screen, "salesPage"), "visible", true)
        verify(findChild(screen, "period-today").checked)
        compare(value(screen, "totalRevenue"), "$30.00")
        compare(value(screen, "orders"), "2")
        compare(value(screen, "average"), "$15.00")
        compare(rows(screen, "sales", "breakdown"), ["Order \u206620241123-A1B-002\u2069 | Table \u20662\u2069 | $20.00",
                                                      "Order \u206620241123-A1B-001\u2069 | Table \u20661\u2069 | $10.00"])

        // The week counts the bill of three days ago as well.
        click(findChild(screen, "period-week"))
        tryCompare(findChild(findChild(screen, "totalRevenue"), "value"), "text", "$70.00")
        verify(findChild(screen, "period-week").checked)
        verify(!findChild(screen, "period-today").checked)
        compare(value(screen, "orders"), "3")
        compare(value(screen, "average"), "$23.33")
        compare(rows(screen, "sales", "breakdown").length, 3)
        // The chosen chip again changes nothing.
        click(findChild(screen, "period-week"))
        verify(findChild(screen, "period-week").checked)

        click(findChild(screen, "dishesTab"))
        tryVerify(() => findChild(screen, "dishes").visible)
        compare(rows(screen, "dishes", "rows"), ["Soup | 5 orders | $40.00", "Pizza | 3 orders | $30.00"])
        verify(!findChild(findChild(screen, "dishes"), "empty").visible)

        click(findChild(screen, "staffTab"))
        tryVerify(() => findChild(screen, "staff").visible)
        compare(rows(screen, "staff", "rows"), ["👤 W1 | 2 orders | $50.00", "👤 Unknown | 1 orders | $20.00"])
    }

    function test_3_followsPayments() {
        const screen = openReports()
        const before = value(screen, "orders")
        ReportsFixture.store(0, 50, "W9", "Cake", 1, 4.5)
        tryCompare(findChild(findChild(screen, "orders"), "value"), "text", String(Number(before) + 1))
        click(findChild(screen, "staffTab"))
        tryVerify(() => rows(screen, "staff", "rows").indexOf("👤 W9 | 1 orders | $4.50") >= 0)
    }
}
