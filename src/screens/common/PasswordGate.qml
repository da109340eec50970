import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tablebee.Common

// The frame of the administrator-password gate: a lock, the prompt, a hint, the password field
// and the enter button. It only collects the text; the owner checks it (off the UI thread),
// sets `busy` meanwhile and `errorText` when it was wrong.
Pane {
    id: gate

    property string title: qsTrId("enterAdminPassword")
    property string hint
    property string errorText
    property bool busy: false
    readonly property alias password: field.text
    signal submitted(string password)

    function submit() {
        if (!gate.busy)
            gate.submitted(field.text)
    }
    function clear() {
        field.clear()
    }

    padding: Style.spaceXl
    background: Rectangle {
        radius: Style.radiusCard
        color: Theme.surfaceContainerLow
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: Style.spaceL

        Icon {
            Layout.alignment: Qt.AlignHCenter
            glyph: Icons.lock
            size: Style.iconEmpty
            color: Theme.primary
        }
        Label {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: gate.title
            font.pixelSize: Style.typeTitleLarge
            font.weight: Font.Medium
            color: Theme.onSurface
        }
        Label {
            Layout.fillWidth: true
            visible: gate.hint.length > 0
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: gate.hint
            font.pixelSize: Style.typeBody
            color: Theme.onSurfaceVariant
        }
        AppTextField {
            id: field
            objectName: "password"
            Layout.fillWidth: true
            label: qsTrId("passwordLabel")
            echoMode: TextInput.Password
            enabled: !gate.busy
            onAccepted: gate.submit()
        }
        Label {
            objectName: "error"
            Layout.fillWidth: true
            visible: gate.errorText.length > 0
            wrapMode: Text.Wrap
            text: gate.errorText
            font.pixelSize: Style.typeBody
            color: Theme.error
        }
        PrimaryButton {
            objectName: "enter"
            Layout.fillWidth: true
            text: qsTrId("enterButton")
            enabled: !gate.busy
            onClicked: gate.submit()
        }
        BusyIndicator {
            Layout.alignment: Qt.AlignHCenter
            visible: gate.busy
            running: gate.busy
        }
    }
}
