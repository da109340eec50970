import QtQuick
import QtQuick.Controls
import Tablebee.Common

// Whether this device is in the restaurant's room, and with how many others, on a surface pill
// so that the state's colour reads on the screen's gradient.
Pane {
    padding: Style.spaceS
    leftPadding: Style.spaceL
    rightPadding: Style.spaceL
    background: Rectangle {
        radius: height / 2
        color: Theme.surface
        Behavior on color { ColorAnimation { duration: Style.durationTheme } }
    }
    contentItem: ConnectionIndicator {}
}
