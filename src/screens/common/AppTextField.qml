import QtQuick
import QtQuick.Controls
import Tablebee.Common

// The text input: filled background, outlined border with corner radius 12, and a label that
// floats above the text once there is text or focus.
TextField {
    id: field

    property string label
    readonly property bool floating: activeFocus || text.length > 0

    topPadding: 26
    bottomPadding: 10
    leftPadding: 16
    rightPadding: 16
    color: Theme.onSurface
    selectionColor: Theme.primary
    selectedTextColor: Theme.onPrimary
    placeholderText: ""

    background: Rectangle {
        implicitWidth: 200
        implicitHeight: 56
        radius: 12
        color: Theme.surfaceContainerHigh
        border.width: field.activeFocus ? 2 : 1
        border.color: field.activeFocus ? Theme.primary : Theme.outline
        Behavior on color { ColorAnimation { duration: 200 } }

        Label {
            x: field.leftPadding
            y: field.floating ? 6 : (parent.height - height) / 2
            width: parent.width - field.leftPadding - field.rightPadding
            elide: Text.ElideRight
            text: field.label
            font.pixelSize: field.floating ? 12 : 16
            color: field.activeFocus ? Theme.primary : Theme.onSurfaceVariant
            Behavior on y { NumberAnimation { duration: 120 } }
            Behavior on font.pixelSize { NumberAnimation { duration: 120 } }
        }
    }
}
