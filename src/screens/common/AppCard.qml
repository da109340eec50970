import QtQuick
import QtQuick.Controls
import Tablebee.Common

// The application's card: elevation 2, corner radius 16, no outline.
Pane {
    id: card

    padding: Style.spaceL
    background: Item {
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
            color: Theme.surfaceContainerLow
            Behavior on color { ColorAnimation { duration: Style.durationTheme } }
        }
    }
}
