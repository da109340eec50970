import QtQuick
import QtTest
import PositionFixture

// A bills list scrolled into the middle keeps the bill at its top in place, and its
// selection, while other devices' changes arrive: no reset, no jump.
TestCase {
    id: testCase
    name: "ListPosition"
    width: 400
    height: 300
    when: windowShown

    ListView {
        id: list
        anchors.fill: parent
        model: PositionFixture.bills
        currentIndex: -1
        highlightFollowsCurrentItem: false
        delegate: Item {
            required property string orderNumber
            width: ListView.view.width
            height: 50
        }
    }

    function initTestCase() {
        tryVerify(() => PositionFixture.ready)
    }

    function topNumber() {
        const item = list.itemAt(10, list.contentY + 1)
        return item ? item.orderNumber : ""
    }

    function scrollToMiddle() {
        list.positionViewAtIndex(30, ListView.Beginning)
        list.currentIndex = 31
        wait(0)
    }

    function test_keepsItsPlace_data() {
        return [
            { tag: "new order above", change: () => PositionFixture.orderMadeElsewhere(900) },
            { tag: "order changed in view", change: () => PositionFixture.orderChangedElsewhere(29) },
            { tag: "full sync merged", change: () => PositionFixture.fullSyncMerged(901, 28) },
        ]
    }

    function test_keepsItsPlace(data) {
        scrollToMiddle()
        const top = topNumber()
        const selected = list.currentItem.orderNumber
        const rows = list.count
        verify(top !== "")
        data.change()
        tryVerify(() => list.count >= rows)
        wait(50)
        compare(topNumber(), top)
        compare(list.currentItem.orderNumber, selected)
    }
}
