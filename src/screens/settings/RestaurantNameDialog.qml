import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tablebee.Common
import Tablebee.Settings

// The restaurant's name: Save stores the trimmed text and closes once the store took it; a
// blank name keeps the dialog open, a refused write says so and keeps it open too.
Dialog {
    id: dialog

    required property SettingsHub hub
    property string failure

    function save() {
        const saved = dialog.hub.saveRestaurantName(field.text)
        if (saved === SettingsHub.Done) {
            dialog.accept()
            AppToast.snackBarSuccess(dialog.parent, qsTrId("restaurantNameUpdated"))
        } else if (saved === SettingsHub.Failed) {
            dialog.failure = qsTrId("settingNotSaved")
        }
    }

    title: qsTrId("restaurantName")
    parent: Overlay.overlay
    x: Math.round((parent ? parent.width - width : 0) / 2)
    y: Math.round((parent ? parent.height - height : 0) / 3)
    width: Math.min(parent ? parent.width - 2 * Style.spaceXl : 400, 480)
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape
    padding: Style.spaceXl
    onAboutToShow: {
        field.text = dialog.hub.restaurantName
        dialog.failure = ""
    }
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
    ColumnLayout {
        width: parent ? parent.width : implicitWidth
        spacing: Style.spaceS
        AppTextField {
            id: field
            objectName: "nameField"
            Layout.fillWidth: true
            label: qsTrId("enterRestaurantName")
            onAccepted: dialog.save()
        }
        Label {
            objectName: "failure"
            Layout.fillWidth: true
            visible: dialog.failure.length > 0
            text: dialog.failure
            wrapMode: Text.Wrap
            color: Theme.error
        }
    }
    footer: DialogActions {
        confirmText: qsTrId("save")
        cancelText: qsTrId("cancel")
        onConfirmed: dialog.save()
        onCancelled: dialog.reject()
    }
}
