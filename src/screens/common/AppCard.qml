import QtQuick
import QtQuick.Controls
import Tablebee.Common

// The application's card: elevation 2, corner radius 16, no outline.
Pane {
    id: card

    padding: 16
    background: Item {
        Rectangle {
            anchors.fill: parent
            anchors.topMargin: 2
            anchors.bottomMargin: -2
            radius: 16
            color: "#33000000"
        }
        Rectangle {
            anchors.fill: parent
            radius: 16
            color: Theme.surfaceContainerLow
            Behavior on color { ColorAnimation { duration: 200 } }
        }
    }
}
