pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tablebee.Common
import Tablebee.Kitchen

// The kitchen's board: the orders being cooked and the finished ones, each tab counted. Orders
// from the waiters arrive while it shows (with a chime the cook can switch off, and a moment's
// highlight); "Mark as Ready" moves an order to the finished ones and tells the other devices.
Page {
    id: screen

    property KitchenBoard board: Kitchen.newBoard(screen)
    // 0 the cooking tab, 1 the finished one.
    property int initialTab: 0
    // Opens the cooking tab scrolled to the orders that came in last.
    property bool startAtLatest: false
    signal changeRole()

    header: ColumnLayout {
        spacing: 0

        StationToolBar {
            Layout.fillWidth: true
            title: screen.board.restaurantName + " - " + qsTrId("roleKitchen")
            onChangeRole: screen.changeRole()

            IconButton {
                objectName: "sound"
                implicitWidth: Style.touchTarget + Style.spaceL
                implicitHeight: Style.touchTarget + Style.spaceL
                checkable: true
                checked: screen.board.soundOn
                glyph: checked ? Icons.volumeUp : Icons.volumeOff
                tint: Theme.onPrimary
                toolTip: qsTrId("newOrderSound")
                onToggled: screen.board.soundOn = checked
            }
        }

        BadgeTabBar {
            id: tabs
            objectName: "tabs"
            Layout.fillWidth: true
            currentIndex: screen.initialTab

            BadgeTabButton {
                objectName: "cookingTab"
                implicitHeight: Style.touchTarget + Style.spaceL
                glyph: Icons.soupKitchen
                text: qsTrId("cooking") + " (" + screen.board.cookingCount + ")"
            }
            BadgeTabButton {
                objectName: "readyTab"
                implicitHeight: Style.touchTarget + Style.spaceL
                glyph: Icons.checkCircle
                text: qsTrId("ready") + " (" + screen.board.readyCount + ")"
            }
        }
    }

    KitchenColors {
        id: palette
        dark: Theme.dark
    }

    StackLayout {
        anchors.fill: parent
        currentIndex: tabs.currentIndex

        OrderBoard {
            id: cookingBoard
            objectName: "cookingBoard"
            board: screen.board
            orders: screen.board.cooking
            colors: palette
            phase: screen.board.cookingPhase
            emptyGlyph: Icons.soupKitchen
        }
        OrderBoard {
            objectName: "readyBoard"
            board: screen.board
            orders: screen.board.ready
            colors: palette
            phase: screen.board.readyPhase
            emptyGlyph: Icons.checkCircleOutline
        }
    }

    // Once the cards are laid out.
    Timer {
        interval: 0
        running: screen.startAtLatest
        onTriggered: cookingBoard.showLatest()
    }

    Connections {
        target: screen.board
        function onMarkedReady(orderNumber) {
            AppToast.success(screen, orderNumber + " " + qsTrId("markAsReady"))
        }
        function onMarkFailed(orderNumber, message) {
            AppToast.snackBarError(screen, message)
        }
    }
}
