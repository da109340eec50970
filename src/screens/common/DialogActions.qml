import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Tablebee.Common

// The buttons at the foot of a dialog: cancel, then confirm at the end of the line.
Pane {
    id: actions

    property string confirmText
    property string cancelText
    property bool destructive: false
    property bool canConfirm: true
    signal confirmed()
    signal cancelled()

    padding: Style.spaceXl
    topPadding: Style.spaceS
    background: null

    RowLayout {
        anchors.fill: parent
        spacing: Style.spaceS
        Item { Layout.fillWidth: true }
        Button {
            objectName: "cancel"
            flat: true
            text: actions.cancelText
            Material.foreground: Theme.primary
            Layout.minimumHeight: Style.touchTarget
            onClicked: actions.cancelled()
        }
        Button {
            objectName: "confirm"
            flat: true
            enabled: actions.canConfirm
            text: actions.confirmText
            Layout.minimumHeight: Style.touchTarget
            Material.foreground: actions.destructive ? Theme.error : Theme.primary
            onClicked: actions.confirmed()
        }
    }
}
