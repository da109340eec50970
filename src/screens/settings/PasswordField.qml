import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tablebee.Common

// A password field with its leading icon, a show/hide toggle (hidden at first) and its message
// below.
ColumnLayout {
    id: root

    property alias text: field.text
    property alias label: field.label
    property alias fieldEnabled: field.enabled
    property string glyph: Icons.lock
    property string error
    property bool shown: false
    signal accepted()

    function focusField() {
        field.forceActiveFocus()
    }

    spacing: Style.spaceXs

    AppTextField {
        id: field
        objectName: root.objectName + "Input"
        Layout.fillWidth: true
        readonly property bool rightToLeft: LayoutMirroring.enabled
        leftPadding: rightToLeft ? Style.touchTarget : Style.spaceL + Style.icon + Style.spaceM
        rightPadding: rightToLeft ? Style.spaceL + Style.icon + Style.spaceM : Style.touchTarget
        echoMode: root.shown ? TextInput.Normal : TextInput.Password
        passwordCharacter: "•"
        inputMethodHints: Qt.ImhSensitiveData | Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase
        onAccepted: root.accepted()

        Icon {
            anchors.left: parent.left
            anchors.leftMargin: Style.spaceL
            anchors.verticalCenter: parent.verticalCenter
            glyph: root.glyph
            color: Theme.onSurfaceVariant
        }
        IconButton {
            objectName: root.objectName + "Toggle"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            glyph: root.shown ? Icons.visibility : Icons.visibilityOff
            toolTip: root.shown ? qsTrId("hidePassword") : qsTrId("showPassword")
            onClicked: root.shown = !root.shown
        }
    }
    Label {
        objectName: root.objectName + "Error"
        Layout.fillWidth: true
        Layout.leftMargin: Style.spaceL
        visible: root.error.length > 0
        text: root.error
        wrapMode: Text.Wrap
        font.pixelSize: Style.typeLabel
        color: Theme.error
    }
}
