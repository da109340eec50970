import QtQuick
import QtQuick.Controls
import Tablebee.Common

// Asks for a new category's name; it starts empty each time it opens. `submitted` carries the
// text as typed: the screen refuses a blank one and keeps the dialog open.
Dialog {
    id: dialog

    signal submitted(string text)

    parent: Overlay.overlay
    x: Math.round((parent ? parent.width - width : 0) / 2)
    y: Math.round((parent ? parent.height - height : 0) / 3)
    width: Math.min(parent ? parent.width - 2 * Style.spaceXl : 400, 480)
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape
    padding: Style.spaceXl
    title: qsTrId("addNewCategory")
    onAboutToShow: field.text = ""
    onOpened: field.forceActiveFocus()

    background: Rectangle {
        radius: Style.radiusDialog
        color: Theme.surfaceContainerHigh
    }
    header: Label {
        text: dialog.title
        padding: Style.spaceXl
        bottomPadding: 0
        wrapMode: Text.Wrap
        font.pixelSize: Style.typeDialogTitle
        color: Theme.onSurface
    }
    AppTextField {
        id: field
        objectName: "categoryName"
        width: parent ? parent.width : implicitWidth
        label: qsTrId("enterCategoryName")
        maximumLength: ScreenRules.nameLength
        onAccepted: dialog.submitted(text)
        Keys.onEscapePressed: dialog.reject()
    }
    footer: DialogActions {
        confirmText: qsTrId("ok")
        cancelText: qsTrId("cancel")
        onConfirmed: dialog.submitted(field.text)
        onCancelled: dialog.reject()
    }
}
