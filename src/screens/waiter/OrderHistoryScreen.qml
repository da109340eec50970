pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tablebee.Common
import Tablebee.Waiter

// The history tab: every bill of the restaurant, newest first, whoever took it and whatever
// the day. The list follows the bills' state, which other devices' changes update row by row.
Item {
    id: screen

    // A bill was tapped (the home shows its detail).
    signal billChosen(string orderNumber)

    ListStatus {
        id: bills
        source: AppState.bills
    }

    ListStates {
        anchors.fill: parent
        phase: bills.phase
        errorMessage: bills.error
        canRetry: false
        emptyGlyph: Icons.history
        emptyText: qsTrId("noOrders")
    }

    ListView {
        id: list
        objectName: "bills"
        anchors.fill: parent
        visible: bills.phase === "ready"
        clip: true
        spacing: Style.spaceM
        topMargin: Style.spaceL
        bottomMargin: Style.spaceL
        boundsBehavior: Flickable.StopAtBounds
        model: AppState.bills.model
        ScrollBar.vertical: ScrollBar {}

        delegate: HistoryBillCard {
            required property int index
            required orderNumber
            required alreadyPaid
            required paymentStatusText
            required tableNumber
            required staffCode
            required lineCount
            required totalText
            required generalNote
            required deliveryState
            required deliveryText
            objectName: "bill_" + index
            x: Style.spaceL
            width: ListView.view.width - 2 * Style.spaceL
            onClicked: screen.billChosen(orderNumber)
        }
    }
}
