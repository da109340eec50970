pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Tablebee.App
import Tablebee.Common
import Tablebee.RoleSelection

// The root window: the theme and language in force, and the stack whose first and only home
// is the role selection; a station replaces it, and its change-role action brings it back.
ApplicationWindow {
    id: window

    width: 480
    height: 860
    visible: true
    title: qsTrId("appName")
    color: Theme.background
    Behavior on color { ColorAnimation { duration: 200 } }

    Material.theme: Theme.dark ? Material.Dark : Material.Light
    Material.primary: Theme.primary
    Material.accent: Theme.primary
    Material.background: Theme.background
    Material.foreground: Theme.onSurface

    LayoutMirroring.enabled: App.rightToLeft
    LayoutMirroring.childrenInherit: true

    function showRoleSelection(transition) {
        stack.replace(null, roleSelection, {}, transition)
    }

    function openStation(role, transition) {
        stack.replace(null, station, { role: role }, transition)
    }

    StackView {
        id: stack
        anchors.fill: parent
        initialItem: roleSelection
    }

    Component {
        id: roleSelection
        RoleSelectionScreen {
            id: screen
            logic: App.newRoleSelection(screen)
            onRoleChosen: role => window.openStation(role, StackView.ReplaceTransition)
        }
    }

    Component {
        id: station
        StationPage {
            onChangeRole: window.showRoleSelection(StackView.ReplaceTransition)
        }
    }

    Connections {
        target: App
        function onScreenRequested(name) {
            if (name === "roleSelection")
                window.showRoleSelection(StackView.Immediate)
            else if (name.startsWith("station:"))
                window.openStation(name.substring(8), StackView.Immediate)
            else if (name === "toast")
                AppToast.success(stack.currentItem, qsTrId("brandingSettingsSaved"))
            else if (name === "snackBar")
                SnackBar.show(stack.currentItem, qsTrId("restaurantNameUpdated"))
        }
    }
}
