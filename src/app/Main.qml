import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Tablebee.App
import Tablebee.Common

// The root window: the theme and language in force, and the stack whose first and only home
// is the role selection. The navigation registry says what each request shows; a station
// replaces the role selection, and its change-role action brings it back. Pages of a station
// can be pushed over it and popped again (Navigation.push / back).
ApplicationWindow {
    id: window

    width: 480
    height: 860
    visible: true
    title: qsTrId("appName")
    color: Theme.background
    Behavior on color { ColorAnimation { duration: Style.durationTheme } }

    Material.theme: Theme.dark ? Material.Dark : Material.Light
    Material.primary: Theme.primary
    Material.accent: Theme.primary
    Material.background: Theme.background
    Material.foreground: Theme.onSurface

    LayoutMirroring.enabled: App.rightToLeft
    LayoutMirroring.childrenInherit: true

    StackView {
        id: stack
        anchors.fill: parent
    }

    Connections {
        target: Navigation
        function onPageRequested(url, properties, animated) {
            // A message of the screens that go goes with them.
            AppToast.dismiss()
            stack.replace(null, url, properties, animated ? StackView.ReplaceTransition : StackView.Immediate)
        }
        function onPagePushed(url, properties) {
            stack.push(url, properties)
        }
        function onBackRequested() {
            if (stack.depth > 1)
                stack.pop()
        }
    }

    // Every failed write of the state layer ends here, whichever screen made it.
    Connections {
        target: AppState
        function onErrorOccurred(message) {
            AppToast.error(stack, message)
        }
    }

    Component.onCompleted: Navigation.openHome(false)
}
