import QtQuick
import QtQuick.Controls

// One toast or snack bar: floats `margin` inside the bottom edge of the window, closes itself
// after `duration` and is deleted once closed. Its look comes from `AppToast`, which makes it
// (this file imports nothing of its module, so that the singleton can load it).
Popup {
    id: popup

    property color tint
    property color textColor
    property string text
    property int duration
    property real radius
    property real margin
    property int fontSize
    property int fadeDuration
    // Room left free below the message (a screen's bottom bar), so that it floats above it.
    property real bottomClearance: 0

    parent: Overlay.overlay
    x: margin
    y: parent ? parent.height - height - margin - bottomClearance : 0
    width: parent ? parent.width - 2 * margin : 0
    padding: margin - 2
    modal: false
    focus: false
    closePolicy: Popup.NoAutoClose
    enter: Transition {
        NumberAnimation { property: "opacity"; from: 0; to: 1; duration: popup.fadeDuration }
    }
    exit: null

    background: Rectangle {
        radius: popup.radius
        color: popup.tint
    }
    contentItem: Label {
        objectName: "message"
        text: popup.text
        color: popup.textColor
        font.pixelSize: popup.fontSize
        wrapMode: Text.Wrap
    }

    Timer {
        running: popup.opened
        interval: popup.duration
        onTriggered: popup.close()
    }

    onClosed: popup.destroy()
}
