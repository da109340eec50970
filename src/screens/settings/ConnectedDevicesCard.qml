import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tablebee.Common
import Tablebee.Settings

// The other devices in the room, counted live on a badge: green with one or more, grey alone.
SettingsEntry {
    id: card

    readonly property int peers: Connection.peerCount

    glyph: Icons.devices
    title: qsTrId("connectedDevices")
    subtitle: qsTrId("connectedDevicesSubtitle")
    chevron: false
    hoverEnabled: false
    focusPolicy: Qt.NoFocus

    Rectangle {
        objectName: "peerBadge"
        implicitWidth: Math.max(implicitHeight, count.implicitWidth + 2 * Style.spaceM)
        implicitHeight: count.implicitHeight + Style.spaceS
        radius: 12
        color: card.peers > 0 ? Theme.success : Theme.inverseSurface
        Label {
            id: count
            objectName: "peerBadgeCount"
            anchors.centerIn: parent
            text: card.peers
            font.bold: true
            font.pixelSize: Style.typeBody
            color: card.peers > 0 ? Theme.onSuccess : Theme.inverseOnSurface
        }
    }
}
