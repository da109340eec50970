pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tablebee.Common
import Tablebee.Kitchen

// One tab of the board: its orders as cards in as many columns as the width holds, one card per
// order, scrolled as one list (only the rows in view are made); or what the list shows instead
// (loading, empty, error).
Item {
    id: tabView

    required property KitchenBoard board
    required property KitchenTabModel orders
    required property KitchenColors colors
    required property string phase
    required property string emptyGlyph

    // A card keeps at least about 340 pixels: one column on a phone-sized window, more as the
    // window widens.
    readonly property int columns: ScreenRules.columnsFor(width, [720, 1080, 1440, 1800], [1, 2, 3, 4, 5])
    readonly property real cardWidth: (width - (columns + 1) * Style.spaceL) / columns

    // Scrolls to the orders that came in last.
    function showLatest() {
        list.positionViewAtEnd()
    }

    ListView {
        id: list
        objectName: "cards"
        anchors.fill: parent
        clip: true
        topMargin: Style.spaceL
        bottomMargin: Style.spaceL
        spacing: Style.spaceL
        boundsBehavior: Flickable.StopAtBounds
        // Cards made a little ahead of the view, so that scrolling does not wait for them.
        cacheBuffer: 0
        ScrollBar.vertical: ScrollBar {}

        model: CardRows {
            source: tabView.orders
            columns: tabView.columns
        }
        delegate: Row {
            id: cardRow
            required property int first
            x: Style.spaceL
            spacing: Style.spaceL

            Repeater {
                model: CardRange {
                    source: tabView.orders
                    first: cardRow.first
                    size: tabView.columns
                }
                delegate: OrderCard {
                    width: tabView.cardWidth
                    colors: tabView.colors
                    onMarkAsReady: number => tabView.board.markAsReady(number)
                }
            }
        }
    }

    ListStates {
        anchors.fill: parent
        phase: tabView.phase
        emptyText: qsTrId("noOrders")
        emptyGlyph: tabView.emptyGlyph
        errorText: tabView.board.error
        onRetry: tabView.board.reload()
    }
}
