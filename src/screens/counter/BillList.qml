pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tablebee.Common
import Tablebee.Counter

// One list of bills at the counter, or what it shows instead (loading, empty, error). The
// arrow keys move through the cards, Enter opens the current one, Space asks to pay it (on the
// pending list); mouse and touch tap the cards and their buttons.
FocusScope {
    id: view

    required property CounterDesk desk
    required property CounterBillsModel bills
    required property string phase
    property bool isPaid: false
    signal billChosen(string orderNumber)
    signal payRequested(string orderNumber)

    // The card the keyboard is on.
    readonly property int currentIndex: list.currentIndex

    ListView {
        id: list
        objectName: "bills"
        anchors.fill: parent
        visible: view.phase === "ready"
        focus: true
        clip: true
        spacing: Style.spaceM
        topMargin: Style.spaceL
        bottomMargin: Style.spaceL
        boundsBehavior: Flickable.StopAtBounds
        keyNavigationEnabled: true
        highlightMoveDuration: 0
        currentIndex: 0
        // Only once the list has its width: the current card is made as soon as there is a
        // model, and one laid out at no width keeps the heights of its wrapped lines (a
        // German card showed an empty table row and its staff icon below the text).
        model: width > 0 ? view.bills : null
        ScrollBar.vertical: ScrollBar {}

        Keys.onReturnPressed: view.chooseCurrent()
        Keys.onEnterPressed: view.chooseCurrent()
        Keys.onPressed: event => {
            if (event.key === Qt.Key_Space && !view.isPaid && currentIndex >= 0) {
                view.payRequested(view.bills.orderNumberAt(currentIndex))
                event.accepted = true
            }
        }

        delegate: CounterBillCard {
            required property int index
            required orderNumber
            required tableNumber
            required staffCode
            required timeText
            required itemsCountText
            required previewLines
            required moreItemsText
            required totalText
            objectName: "bill_" + index
            x: Math.max(Style.spaceL, (ListView.view.width - width) / 2)
            width: Math.min(ListView.view.width - 2 * Style.spaceL, 760)
            isPaid: view.isPaid
            current: ListView.isCurrentItem && list.activeFocus
            onClicked: {
                list.currentIndex = index
                list.forceActiveFocus()
                view.billChosen(orderNumber)
            }
            onPayRequested: view.payRequested(orderNumber)
            // The list hands the keyboard to its current card, which would take Space as a tap.
            Keys.onPressed: event => {
                if (event.key === Qt.Key_Space && !view.isPaid) {
                    view.payRequested(orderNumber)
                    event.accepted = true
                }
            }
        }
    }

    function chooseCurrent() {
        if (list.currentIndex >= 0)
            billChosen(bills.orderNumberAt(list.currentIndex))
    }

    ListStates {
        anchors.fill: parent
        phase: view.phase
        emptyText: qsTrId("noOrders")
        emptyGlyph: view.isPaid ? Icons.checkCircleOutline : Icons.pending
        errorMessage: view.desk.error
        onRetry: view.desk.reload()
    }
}
