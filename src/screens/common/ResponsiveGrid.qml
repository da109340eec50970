import QtQuick
import QtQuick.Controls
import Tablebee.Common

// A grid whose number of columns follows the width: `columnCounts[i]` above `breakpoints[i-1]`
// (by default 2 up to 600, 3 up to 900, 4 above). Cells share the width less `gap`;
// `cellAspect` is a cell's width over its height. Delegates size themselves to `cardWidth` ×
// `cardHeight`.
GridView {
    id: grid

    property var breakpoints: [600, 900]
    property var columnCounts: [2, 3, 4]
    property real gap: Style.spaceL
    property real cellAspect: 0.75
    readonly property int columns: ScreenRules.columnsFor(width, breakpoints, columnCounts)
    readonly property real cardWidth: cellWidth - gap
    readonly property real cardHeight: cellHeight - gap

    leftMargin: gap
    rightMargin: 0
    topMargin: gap
    bottomMargin: 0
    cellWidth: Math.floor((width - gap) / columns)
    cellHeight: Math.floor(cellWidth / cellAspect)
    boundsBehavior: Flickable.StopAtBounds
    clip: true
    ScrollBar.vertical: ScrollBar {}
}
