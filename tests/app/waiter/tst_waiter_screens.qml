import QtQuick
import QtQuick.Controls
import QtTest
import Tablebee.Common
import Tablebee.Waiter
import WaiterFixture

TestCase {
    id: testCase

    name: "WaiterScreens"
    width: 480
    height: 860
    when: windowShown
    visible: true

    Component {
        id: loginComponent
        StaffLoginScreen {
            width: 480
            height: 860
        }
    }
    Component {
        id: cartComponent
        OrderCartScreen {
            width: 480
            height: 860
        }
    }
    Component {
        id: homeComponent
        WaiterHomeScreen {
            width: 480
            height: 860
        }
    }
    Component {
        id: historyComponent
        OrderHistoryScreen {
            width: 480
            height: 860
        }
    }

    SignalSpy {
        id: pages
        target: Navigation
        signalName: "pageRequested"
    }
    SignalSpy {
        id: errors
        target: AppState
        signalName: "errorOccurred"
    }

    function initTestCase() {
        WaiterFixture.addStaff("Ana", "W01", "")
        WaiterFixture.addStaff("Ben", "W02", "1234")
        tryCompare(AppState.staff.model, "count", 2)
    }

    function init() {
        pages.clear()
        errors.clear()
        WaiterFixture.clearSent()
        WaiterFixture.logIn("W01")
    }

    function cleanup() {
        // A send left waiting for its choice ends with its screen; let it finish.
        tryCompare(OrderPlacement, "busy", false)
        if (AppToast.current)
            AppToast.current.close()
    }

    function click(item) {
        verify(item, "no such item")
        verify(item.visible && item.enabled, item.objectName + " cannot be clicked")
        mouseClick(item)
    }

    // The login: the right password, a wrong one, one with a trailing blank, and a staff member
    // without a password (the login button alone). Enter in the field logs in too.
    function test_login_data() {
        return [
            { tag: "right password", code: "W02", typed: "1234", enter: false, ok: true },
            { tag: "Enter logs in", code: "W02", typed: "1234", enter: true, ok: true },
            { tag: "wrong password", code: "W02", typed: "1243", enter: false, ok: false },
            { tag: "trailing blank", code: "W02", typed: "1234 ", enter: false, ok: false },
            { tag: "no password needed", code: "W01", typed: "", enter: false, ok: true },
        ]
    }
    function test_login(data) {
        WaiterFixture.logOut()
        const screen = createTemporaryObject(loginComponent, testCase)
        tryVerify(() => findChild(screen, "staffCard_" + data.code) !== null)
        waitForRendering(screen)
        click(findChild(screen, "staffCard_" + data.code))
        const password = findChild(screen, "password")
        compare(password.visible, data.typed.length > 0)
        compare(findChild(screen, "noPassword").visible, data.typed.length === 0)
        if (data.typed.length === 0)
            compare(findChild(screen, "noPasswordText").text, "No password required for Ana")
        password.text = data.typed
        if (data.enter) {
            password.forceActiveFocus()
            keyClick(Qt.Key_Return)
        } else {
            click(findChild(screen, "login"))
        }
        if (data.ok) {
            tryCompare(pages, "count", 1)
            compare(pages.signalArguments[0][0], "qrc:/qt/qml/Tablebee/Waiter/WaiterHomeScreen.qml")
            compare(WaiterFixture.currentStaffCode, data.code)
        } else {
            tryVerify(() => AppToast.current !== null && AppToast.current.text === "Please enter correct password")
            compare(pages.count, 0)
            compare(WaiterFixture.currentStaffCode, "")
            // The choice and the text stay for a correction.
            verify(findChild(screen, "staffCard_W02").selected)
            compare(password.text, data.typed)
        }
    }

    function test_afterAWrongPasswordAnotherStaffMemberLogsIn() {
        WaiterFixture.logOut()
        const screen = createTemporaryObject(loginComponent, testCase)
        tryVerify(() => findChild(screen, "staffCard_W02") !== null)
        waitForRendering(screen)
        click(findChild(screen, "staffCard_W02"))
        findChild(screen, "password").text = "nope"
        click(findChild(screen, "login"))
        tryVerify(() => AppToast.current !== null)
        click(findChild(screen, "staffCard_W01"))
        click(findChild(screen, "login"))
        tryCompare(pages, "count", 1)
        compare(WaiterFixture.currentStaffCode, "W01")
    }

    // Plus and minus change the line's count; minus on a count of one removes the line, and the
    // last line gone shows the empty cart.
    function test_countsDownToRemoval() {
        WaiterFixture.fillCart(1, 2)
        const screen = createTemporaryObject(cartComponent, testCase)
        waitForRendering(screen)
        const line = findChild(screen, "cartLine_0")
        click(findChild(line, "increase"))
        compare(line.count, 3)
        compare(findChild(line, "unitPrice").text, "$2.50 × 3")
        compare(findChild(line, "rowPrice").text, "$7.50")
        compare(findChild(screen, "total").text, "$7.50")
        for (let i = 0; i < 3; ++i)
            click(findChild(line, "decrease"))
        compare(WaiterFixture.cartLines(), 0)
        verify(findChild(screen, "emptyCart").visible)
    }

    function cartWithTable(table, note) {
        WaiterFixture.fillCart(2)
        const screen = createTemporaryObject(cartComponent, testCase)
        waitForRendering(screen)
        findChild(screen, "tableNumber").text = table
        findChild(screen, "generalNote").text = note === undefined ? "" : note
        return screen
    }

    // A table without open bills gets a new bill, announced as "orderMade"; the cart and the
    // fields empty, and the success toast shows. Two taps send once.
    function test_sendToANewTableOnce() {
        const screen = cartWithTable(" 31 ", "window seat")
        const send = findChild(screen, "send")
        mouseClick(send)
        mouseClick(send)
        verify(OrderPlacement.busy)
        tryCompare(OrderPlacement, "busy", false)
        compare(WaiterFixture.sentTitles, ["orderMade"])
        compare(WaiterFixture.billsOfTable("31"), 1)
        compare(WaiterFixture.cartLines(), 0)
        compare(findChild(screen, "tableNumber").text, "")
        compare(findChild(screen, "generalNote").text, "")
        compare(AppToast.current.text, "Order succeeded")
        compare(errors.count, 0)
    }

    function openChoice(table) {
        WaiterFixture.addBill(table + "-older", table)
        WaiterFixture.addBill(table + "-newer", table)
        const screen = cartWithTable(table, "by the door")
        click(findChild(screen, "send"))
        const dialog = findChild(screen, "existingOrderDialog")
        tryCompare(dialog, "opened", true)
        return screen
    }

    // Two open bills: the newer is offered first; choosing the older appends the cart to it
    // ("orderChanged"). The send stays busy while the dialog is open.
    function test_appendToTheOlderOfTwoOpenBills() {
        const screen = openChoice("32")
        const dialog = findChild(screen, "existingOrderDialog")
        compare(findChild(findChild(dialog.contentItem, "openBill_0"), "orderNumber").text, "32-newer")
        compare(findChild(findChild(dialog.contentItem, "openBill_1"), "orderNumber").text, "32-older")
        compare(findChild(findChild(dialog.contentItem, "openBill_0"), "summary").text, "1 Items - \u2066$12.00\u2069")
        verify(OrderPlacement.busy)
        verify(!findChild(screen, "send").enabled)
        click(findChild(findChild(dialog.contentItem, "openBill_1"), "addToThis"))
        tryCompare(OrderPlacement, "busy", false)
        compare(WaiterFixture.sentTitles, ["orderChanged"])
        compare(WaiterFixture.storedLines("32-older"), 3)
        compare(WaiterFixture.storedLines("32-newer"), 1)
        compare(WaiterFixture.cartLines(), 0)
        compare(AppToast.current.text, "Items added to order 32-older")
        compare(findChild(screen, "generalNote").text, "")
    }

    // Cancelling the choice sends nothing and keeps the cart and the fields.
    function test_cancellingTheChoiceChangesNothing() {
        const screen = openChoice("33")
        click(findChild(findChild(screen, "existingOrderDialog").footer, "cancel"))
        tryCompare(OrderPlacement, "busy", false)
        compare(WaiterFixture.sentTitles, [])
        compare(WaiterFixture.cartLines(), 2)
        compare(WaiterFixture.billsOfTable("33"), 2)
        compare(findChild(screen, "tableNumber").text, "33")
        compare(findChild(screen, "generalNote").text, "by the door")
        compare(errors.count, 0)
    }

    // A screen that goes while its choice is open cancels the send: the placement is free again.
    function test_aScreenGoingWithItsChoiceOpenCancelsTheSend() {
        const screen = openChoice("36")
        screen.destroy()
        tryCompare(OrderPlacement, "busy", false)
        compare(WaiterFixture.sentTitles, [])
        compare(WaiterFixture.cartLines(), 2)
    }

    // The bill chosen was cooked meanwhile: "Order failed", and the cart and fields stay.
    function test_aBillCookedMeanwhileFails() {
        const screen = openChoice("34")
        WaiterFixture.markCooked("34-older")
        click(findChild(findChild(findChild(screen, "existingOrderDialog").contentItem, "openBill_1"), "addToThis"))
        tryCompare(errors, "count", 1)
        compare(errors.signalArguments[0][0], "Order failed")
        compare(WaiterFixture.sentTitles, [])
        compare(WaiterFixture.cartLines(), 2)
        compare(findChild(screen, "tableNumber").text, "34")
    }

    function test_theThousandthOrderOfTheDayFails() {
        WaiterFixture.setDayFull(true)
        const screen = cartWithTable("35")
        click(findChild(screen, "send"))
        tryCompare(errors, "count", 1)
        WaiterFixture.setDayFull(false)
        compare(errors.signalArguments[0][0], "Order failed: " + qsTrId("dailyOrderLimitReached"))
        verify(errors.signalArguments[0][0].indexOf("999") >= 0)
        compare(WaiterFixture.sentTitles, [])
        compare(WaiterFixture.cartLines(), 2)
        compare(findChild(screen, "tableNumber").text, "35")
    }

    // The ordering tab's badge counts the cart's lines, not their counts.
    function test_cartBadge_data() {
        return [
            { tag: "empty", lines: 0, count: 1, badge: "" },
            { tag: "one line of five", lines: 1, count: 5, badge: "1" },
            { tag: "99 lines", lines: 99, count: 1, badge: "99" },
            { tag: "100 lines", lines: 100, count: 1, badge: "99+" },
        ]
    }
    function test_cartBadge(data) {
        WaiterFixture.fillCart(data.lines, data.count)
        const screen = createTemporaryObject(homeComponent, testCase)
        const badge = findChild(findChild(screen, "orderingTab"), "badge")
        compare(badge.visible, data.badge.length > 0)
        compare(badge.text, data.badge)
    }

    // Leaving the station forgets the waiter and empties the cart before the role selection.
    function test_changeRoleForgetsTheWaiterAndTheCart() {
        WaiterFixture.fillCart(3)
        const screen = createTemporaryObject(homeComponent, testCase)
        compare(screen.header.subtitle, "Ana")
        compare(screen.header.title, "My Restaurant - " + qsTrId("roleWaiter"))
        waitForRendering(screen)
        click(findChild(screen.header, "changeRole"))
        compare(WaiterFixture.currentStaffCode, "")
        compare(WaiterFixture.cartLines(), 0)
        compare(screen.header.subtitle, "")
        compare(pages.count, 1)
        compare(pages.signalArguments[0][0], "qrc:/Home.qml")
    }

    // A history card: paid or pending, the number of lines (not of dishes), no note row for a
    // bill without one; tapping tells which bill.
    function test_historyCards() {
        WaiterFixture.addBill("41-paid", "41", 2, true)
        WaiterFixture.addBill("41-open", "41", 1, false, "no salt")
        const screen = createTemporaryObject(historyComponent, testCase)
        const card = orderNumber => {
            for (let i = 0; ; ++i) {
                const found = findChild(screen, "bill_" + i)
                if (!found || found.orderNumber === orderNumber)
                    return found
            }
        }
        tryVerify(() => card("41-open") !== null && card("41-paid") !== null)
        const paid = card("41-paid")
        const open = card("41-open")
        compare(findChild(paid, "paymentStatus").text, "Paid")
        compare(findChild(open, "paymentStatus").text, "Pending")
        compare(findChild(findChild(paid, "items"), "value").text, "2")
        compare(findChild(paid, "total").text, "$28.00")
        verify(!findChild(paid, "note").visible)
        verify(findChild(open, "note").visible)
        // Whether the kitchen has the order: nothing for a bill not sent from here, then as
        // the delivery changes, the late one flagged.
        const delivery = findChild(open, "delivery")
        verify(!delivery.visible)
        WaiterFixture.setDelivery("41-open", "sent")
        tryCompare(delivery, "visible", true)
        compare(findChild(open, "deliveryText").text, qsTrId("deliverySent"))
        WaiterFixture.setDelivery("41-open", "late")
        tryCompare(findChild(open, "deliveryText"), "text", qsTrId("deliveryLate"))
        verify(findChild(open, "deliveryText").font.bold)
        WaiterFixture.setDelivery("41-open", "inKitchen")
        tryCompare(findChild(open, "deliveryText"), "text", qsTrId("deliveryInKitchen"))
        verify(!findChild(paid, "delivery").visible)
        const chosen = signalSpy.createObject(testCase, { target: screen, signalName: "billChosen" })
        waitForRendering(screen)
        // The card as the list shows it now (its row may have been redrawn meanwhile).
        card("41-open").clicked()
        compare(chosen.count, 1)
        compare(chosen.signalArguments[0][0], "41-open")
    }

    Component {
        id: signalSpy
        SignalSpy {}
    }
}
