pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tablebee.Common
import Tablebee.Manage

// The whole menu for the administrator, grouped by category (each closed at first, in the
// order of the dish list), from which a dish opens in the editor and a new one is added.
Page {
    id: screen

    // Opens every category at once (the screenshot tour).
    property bool expandAll: false
    readonly property alias groups: groups

    background: Rectangle {
        color: Theme.background
    }

    header: ManageHeaderBar {
        title: qsTrId("manageDishes")
        onBack: Navigation.back()
    }

    DishGroups {
        id: groups
        source: AppState.dishes.model
        station: Manage
        Component.onCompleted: {
            if (screen.expandAll)
                groups.expandAll()
        }
    }

    ListView {
        id: list
        objectName: "groups"
        anchors.fill: parent
        topMargin: Style.spaceS
        bottomMargin: 56 + 2 * Style.spaceL + Style.spaceM
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        reuseItems: true
        model: groups
        ScrollBar.vertical: ScrollBar {}
        delegate: DishGroupItem {
            required isHeading
            required expanded
            required title
            required countText
            required dishId
            required name
            required subtitle
            required isHot
            required hasActivePromotion
            required noStock
            required hasPhoto
            required photoRevision
            required property string category

            objectName: isHeading ? "heading_" + category : "dish_" + name + "_" + category
            x: Style.spaceL
            width: Math.min(list.width - 2 * Style.spaceL, Style.contentMaxWidth * 1.5)
            onClicked: {
                if (isHeading)
                    groups.toggle(category)
                else
                    Navigation.push("admin", "dishEditor", { dishId: dishId })
            }
        }
    }

    ListStates {
        anchors.fill: parent
        visible: phase === "loading" || phase === "error"
        phase: AppState.dishes.loading ? "loading" : AppState.dishes.hasError ? "error" : "ready"
        errorMessage: AppState.dishes.error
        canRetry: false
    }

    ColumnLayout {
        objectName: "empty"
        anchors.centerIn: parent
        width: Math.min(parent.width - 2 * Style.spaceXl, Style.contentMaxWidth)
        visible: !AppState.dishes.loading && !AppState.dishes.hasError && groups.count === 0
        spacing: Style.spaceM

        Icon {
            Layout.alignment: Qt.AlignHCenter
            glyph: Icons.restaurantMenu
            size: Style.iconHero
            color: Theme.onSurfaceVariant
        }
        Label {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: qsTrId("noDishes")
            font.pixelSize: Style.typeTitleLarge
            color: Theme.onSurfaceVariant
        }
        Label {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: qsTrId("tapToAddDish")
            font.pixelSize: Style.typeBody
            color: Theme.onSurfaceVariant
        }
    }

    FloatingAddButton {
        objectName: "addDish"
        extended: true
        text: qsTrId("addDish")
        onClicked: Navigation.push("admin", "dishEditor", { dishId: -1 })
    }
}
