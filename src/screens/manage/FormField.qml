import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tablebee.Common

// A text field of the editor's form with its message below: the problem in the error colour,
// or a hint.
ColumnLayout {
    id: formField

    property alias label: input.label
    property alias text: input.text
    property alias field: input
    property string error
    property string hint
    signal edited(string text)

    spacing: Style.spaceXs

    AppTextField {
        id: input
        objectName: "input"
        Layout.fillWidth: true
        onTextEdited: formField.edited(text)
        Accessible.name: label
        Accessible.description: formField.error
    }
    Label {
        objectName: "message"
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignLeft
        Layout.leftMargin: Style.spaceL
        Layout.rightMargin: Style.spaceL
        visible: text.length > 0
        text: formField.error.length > 0 ? formField.error : formField.hint
        wrapMode: Text.Wrap
        font.pixelSize: Style.typeLabelSmall
        color: formField.error.length > 0 ? Theme.error : Theme.onSurfaceVariant
    }
}
