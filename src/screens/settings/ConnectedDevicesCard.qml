import QtQuick
import Tablebee.Common
import Tablebee.Settings

// The other devices in the room, counted live on a badge: green with one or more, grey alone.
SettingsEntry {
    glyph: Icons.devices
    title: qsTrId("connectedDevices")
    subtitle: qsTrId("connectedDevicesSubtitle")
    chevron: false
    hoverEnabled: false
    focusPolicy: Qt.NoFocus
    badgeCount: Connection.peerCount
}
