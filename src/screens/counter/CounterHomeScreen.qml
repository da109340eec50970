pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tablebee.Common
import Tablebee.Counter

// The counter: the bills still to be paid and, on the second tab, the paid ones with their
// filters. Paying asks first (Enter confirms, Escape cancels) and is checked against the stored
// bill, so that a bill paid meanwhile at another counter is not paid twice. The lists follow
// every change of the bills, here or on other devices, row by row.
Page {
    id: screen

    // 0 the pending tab, 1 the paid one.
    property int initialTab: 0
    // The paid tab's day at start: 0 today, 1 all days; with `initialDaysAgo` >= 0 that day is picked.
    property int initialDayFilter: 0
    property int initialDaysAgo: -1
    // Opens the payment's confirmation for this bill at start (the tour shows it).
    property string askPaymentFor
    // Opens the date picker at start (the tour shows it).
    property bool openDatePicker: false
    signal changeRole()
    signal billChosen(string orderNumber)

    // Asks whether to take payment for `orderNumber`.
    function requestPayment(orderNumber) {
        paymentDialog.orderNumber = orderNumber
        paymentDialog.open()
    }

    CounterDesk {
        id: desk
        appState: AppState
        payment: BillPayment
    }

    header: ColumnLayout {
        spacing: 0

        StationToolBar {
            Layout.fillWidth: true
            title: desk.restaurantName + " - " + qsTrId("roleCounter")
            onChangeRole: screen.changeRole()
        }

        BadgeTabBar {
            id: tabs
            objectName: "tabs"
            Layout.fillWidth: true
            currentIndex: screen.initialTab

            BadgeTabButton {
                objectName: "pendingTab"
                glyph: Icons.pending
                text: qsTrId("pending")
                count: desk.pending.count
            }
            BadgeTabButton {
                objectName: "paidTab"
                glyph: Icons.checkCircle
                text: qsTrId("paid")
            }
        }
    }

    StackLayout {
        anchors.fill: parent
        currentIndex: tabs.currentIndex

        BillList {
            id: pendingList
            objectName: "pendingBills"
            focus: tabs.currentIndex === 0
            desk: desk
            bills: desk.pending
            phase: desk.pendingPhase
            onBillChosen: orderNumber => screen.billChosen(orderNumber)
            onPayRequested: orderNumber => screen.requestPayment(orderNumber)
        }
        PaidBills {
            id: paidBills
            objectName: "paidBills"
            focus: tabs.currentIndex === 1
            desk: desk
            onBillChosen: orderNumber => screen.billChosen(orderNumber)
        }
    }

    ConfirmDialog {
        id: paymentDialog
        objectName: "paymentDialog"
        property string orderNumber
        title: qsTrId("processPayment")
        message: qsTrId("processPaymentConfirm").arg(String.fromCharCode(0x2066) + paymentDialog.orderNumber
                                                      + String.fromCharCode(0x2069))
        onAccepted: desk.pay(paymentDialog.orderNumber)
        // The keyboard goes back to the list.
        onClosed: (tabs.currentIndex === 0 ? pendingList : paidBills).forceActiveFocus()
    }

    Connections {
        target: desk
        function onPaymentEnded(orderNumber, status, message) {
            // A failure's text is shown by the window (AppState.errorOccurred).
            if (status === "paid")
                AppToast.success(screen, message)
            else if (status === "alreadyPaid")
                AppToast.snackBarError(screen, message)
        }
    }

    Component.onCompleted: {
        desk.dayFilter = initialDayFilter
        if (initialDaysAgo >= 0)
            desk.pickDate(desk.dayBefore(initialDaysAgo))
        pendingList.forceActiveFocus()
    }
    // Once the screen is shown.
    Timer {
        interval: 0
        running: screen.askPaymentFor.length > 0 || screen.openDatePicker
        onTriggered: {
            if (screen.askPaymentFor.length > 0)
                screen.requestPayment(screen.askPaymentFor)
            if (screen.openDatePicker)
                paidBills.pickDate()
        }
    }
}
