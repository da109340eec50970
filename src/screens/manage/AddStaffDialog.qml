import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tablebee.Common

// Asks for a new staff member: name, code and a password typed hidden; the fields start empty
// each time it opens. `submitted` carries the texts as typed.
Dialog {
    id: dialog

    signal submitted(string name, string code, string password)

    function submit() {
        dialog.submitted(nameField.text, codeField.text, passwordField.text)
    }

    parent: Overlay.overlay
    x: Math.round((parent ? parent.width - width : 0) / 2)
    y: Math.round((parent ? parent.height - height : 0) / 4)
    width: Math.min(parent ? parent.width - 2 * Style.spaceXl : 400, 480)
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape
    padding: Style.spaceXl
    title: qsTrId("addStaff")
    onAboutToShow: {
        nameField.text = ""
        codeField.text = ""
        passwordField.text = ""
    }
    onOpened: nameField.forceActiveFocus()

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
    ColumnLayout {
        width: parent ? parent.width : implicitWidth
        spacing: Style.spaceM
        AppTextField {
            id: nameField
            objectName: "staffName"
            Layout.fillWidth: true
            label: qsTrId("staffName")
            maximumLength: ScreenRules.nameLength
            KeyNavigation.tab: codeField
            Keys.onEscapePressed: dialog.reject()
        }
        AppTextField {
            id: codeField
            objectName: "staffCode"
            Layout.fillWidth: true
            label: qsTrId("staffCode")
            maximumLength: ScreenRules.codeLength
            KeyNavigation.tab: passwordField
            Keys.onEscapePressed: dialog.reject()
        }
        AppTextField {
            id: passwordField
            objectName: "password"
            Layout.fillWidth: true
            label: qsTrId("passwordLabel")
            maximumLength: ScreenRules.passwordLength
            echoMode: TextInput.Password
            onAccepted: dialog.submit()
            Keys.onEscapePressed: dialog.reject()
        }
    }
    footer: DialogActions {
        confirmText: qsTrId("ok")
        cancelText: qsTrId("cancel")
        onConfirmed: dialog.submit()
        onCancelled: dialog.reject()
    }
}
