import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tablebee.RoleSelection

// Whether this device is in the restaurant's room, and with how many others.
ColumnLayout {
    id: indicator

    required property RoleSelection logic
    readonly property color tint: {
        switch (logic.statusKind) {
        case "online":
            return "#4CAF50"
        case "local":
            return "#2196F3"
        default:
            return "#9E9E9E"
        }
    }

    spacing: 2

    RowLayout {
        Layout.alignment: Qt.AlignHCenter
        spacing: 6
        Label {
            // A cloud when in the room, radio waves on a local network, a crossed-out
            // connection otherwise.
            text: indicator.logic.statusKind === "online" ? "\u2601\u2713"
                : indicator.logic.statusKind === "local" ? "\u{1F4F6}" : "\u{1F6AB}"
            font.pixelSize: 16
            color: indicator.tint
        }
        Label {
            objectName: "statusText"
            text: indicator.logic.statusText
            color: indicator.tint
            font.pixelSize: 14
            font.weight: Font.Medium
        }
    }
    Label {
        objectName: "peerCount"
        Layout.alignment: Qt.AlignHCenter
        visible: indicator.logic.showsPeerCount
        text: indicator.logic.peerCountText
        font.pixelSize: 10
        color: indicator.tint
        opacity: 0.7
    }
}
