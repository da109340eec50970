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
    leftPadding: Style.spaceL
    rightPadding: Style.spaceL
    color: Theme.onSurface
    font.pixelSize: Style.typeBodyLarge
    selectionColor: Theme.primary
    selectedTextColor: Theme.onPrimary
    placeholderText: ""

    background: Rectangle {
        implicitWidth: 200
        implicitHeight: Style.touchTarget + Style.spaceS
        radius: Style.radiusControl
        color: Theme.surfaceContainerHigh
        border.width: field.activeFocus ? 2 : 1
        border.color: field.activeFocus ? Theme.primary : Theme.outline
        Behavior on color { ColorAnimation { duration: Style.durationTheme } }

        Label {
            x: field.leftPadding
            y: field.floating ? Style.spaceXs + 2 : (parent.height - height) / 2
            width: parent.width - field.leftPadding - field.rightPadding
            elide: Text.ElideRight
            text: field.label
            font.pixelSize: field.floating ? Style.typeLabelSmall : Style.typeBodyLarge
            color: field.activeFocus ? Theme.primary : Theme.onSurfaceVariant
            Behavior on y { NumberAnimation { duration: Style.durationShort } }
            Behavior on font.pixelSize { NumberAnimation { duration: Style.durationShort } }
        }
    }
}
