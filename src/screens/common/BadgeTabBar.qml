import QtQuick
import QtQuick.Controls
import Tablebee.Common

// A tab bar on the surface with the theme's colours; its tabs are `BadgeTabButton`s.
TabBar {
    background: Rectangle {
        color: Theme.surfaceContainer
        Behavior on color { ColorAnimation { duration: Style.durationTheme } }
    }
}
