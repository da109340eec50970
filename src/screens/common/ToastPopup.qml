import QtQuick
import QtQuick.Controls

// One toast or snack bar: floats 16 points inside the bottom edge of the window, closes
// itself after `duration` and is deleted once closed.
Popup {
    id: popup

    property color tint
    property color textColor: "white"
    property string text
    property int duration: 2000
    property real radius: 8

    parent: Overlay.overlay
    x: 16
    y: parent ? parent.height - height - 16 : 0
    width: parent ? parent.width - 32 : 0
    padding: 14
    modal: false
    focus: false
    closePolicy: Popup.NoAutoClose
    enter: Transition {
        NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 120 }
    }
    exit: null

    background: Rectangle {
        radius: popup.radius
        color: popup.tint
    }
    contentItem: Label {
        text: popup.text
        color: popup.textColor
        wrapMode: Text.Wrap
    }

    Timer {
        running: popup.opened
        interval: popup.duration
        onTriggered: popup.close()
    }

    onClosed: popup.destroy()
}
