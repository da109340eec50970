pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tablebee.Common
import Tablebee.Menu

// The menu by category: one card per category (4 columns above 600 px, else 2); a card opens
// the dishes of its category.
Page {
    id: screen

    readonly property alias columns: grid.columns

    background: Rectangle {
        color: Theme.background
    }

    ResponsiveGrid {
        id: grid
        objectName: "categoryGrid"
        anchors.fill: parent
        breakpoints: [600]
        columnCounts: [2, 4]
        cellAspect: 1.3
        // The aspect is the card's own, the gap aside.
        cellHeight: Math.floor((cellWidth - gap) / cellAspect) + gap
        model: AppState.categories.model
        delegate: CategoryCard {
            required name
            required categoryName

            objectName: "categoryCard_" + name
            width: grid.cardWidth
            height: grid.cardHeight
            onClicked: Navigation.push("waiter", "dishList", { category: name })
        }
    }

    ListStates {
        anchors.fill: parent
        phase: AppState.categories.loading ? "loading"
             : AppState.categories.hasError || grid.count === 0 ? "empty" : "ready"
        emptyGlyph: AppState.categories.hasError ? Icons.error : Icons.category
        emptyText: AppState.categories.hasError ? AppState.categories.error : qsTrId("noCategoriesAvailable")
    }
}
