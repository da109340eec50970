import QtQuick
import Tablebee.Common

// The app's card surface (elevation 2, corner radius 16) for cards that are buttons: a little
// darker while hovered and pressed.
Item {
    id: background

    property bool hovered: false
    property bool pressed: false
    readonly property color surface: pressed ? Theme.surfaceContainerHigh : hovered ? Theme.surfaceContainer : Theme.surfaceContainerLow

    Rectangle {
        anchors.fill: parent
        anchors.topMargin: 2
        anchors.bottomMargin: -2
        radius: Style.radiusCard
        color: "#33000000"
    }
    Rectangle {
        anchors.fill: parent
        radius: Style.radiusCard
        color: background.surface
    }
}
