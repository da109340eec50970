import QtQuick
import QtQuick.Controls
import Tablebee.Common

// A question with two answers. Enter confirms, Escape cancels; `destructive` paints the
// confirming button in the error colour.
Dialog {
    id: dialog

    property string message
    property string confirmText: qsTrId("ok")
    property string cancelText: qsTrId("cancel")
    property bool destructive: false

    parent: Overlay.overlay
    x: Math.round((parent ? parent.width - width : 0) / 2)
    y: Math.round((parent ? parent.height - height : 0) / 2)
    width: Math.min(parent ? parent.width - 2 * Style.spaceXl : 400, 480)
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape
    padding: Style.spaceXl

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
    contentItem: Label {
        objectName: "message"
        text: dialog.message
        wrapMode: Text.Wrap
        font.pixelSize: Style.typeBody
        color: Theme.onSurfaceVariant
        Keys.onReturnPressed: dialog.accept()
        Keys.onEnterPressed: dialog.accept()
        Keys.onEscapePressed: dialog.reject()
        focus: true
    }
    footer: DialogActions {
        confirmText: dialog.confirmText
        cancelText: dialog.cancelText
        destructive: dialog.destructive
        onConfirmed: dialog.accept()
        onCancelled: dialog.reject()
    }
}
