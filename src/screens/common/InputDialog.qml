import QtQuick
import QtQuick.Controls
import Tablebee.Common

// Asks for one line of text. Enter confirms (when the text is acceptable), Escape cancels;
// `submitted` carries the text.
Dialog {
    id: dialog

    property string label
    property alias text: field.text
    property alias validator: field.validator
    property alias echoMode: field.echoMode
    property string confirmText: qsTrId("ok")
    property string cancelText: qsTrId("cancel")
    signal submitted(string text)

    function submit() {
        if (field.acceptableInput) {
            dialog.submitted(field.text)
            dialog.accept()
        }
    }

    parent: Overlay.overlay
    x: Math.round((parent ? parent.width - width : 0) / 2)
    y: Math.round((parent ? parent.height - height : 0) / 3)
    width: Math.min(parent ? parent.width - 2 * Style.spaceXl : 400, 480)
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape
    padding: Style.spaceXl
    onOpened: field.forceActiveFocus()

    background: Rectangle {
        radius: Style.radiusDialog
        color: Theme.surfaceContainerHigh
    }
    header: Label {
        visible: dialog.title.length > 0
        text: dialog.title
        padding: Style.spaceXl
        bottomPadding: 0
        wrapMode: Text.Wrap
        font.pixelSize: Style.typeDialogTitle
        color: Theme.onSurface
    }
    // A child rather than the content item: the dialog sizes itself to its only child.
    AppTextField {
        id: field
        objectName: "input"
        width: parent ? parent.width : implicitWidth
        label: dialog.label
        onAccepted: dialog.submit()
        Keys.onEscapePressed: dialog.reject()
    }
    footer: DialogActions {
        confirmText: dialog.confirmText
        cancelText: dialog.cancelText
        canConfirm: field.acceptableInput
        onConfirmed: dialog.submit()
        onCancelled: dialog.reject()
    }
}
