import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tablebee.Common

// Whether this device is in the restaurant's room, and with how many others. On a surface the
// state's own colour marks it; on a coloured bar (`foreground` set) the bar's text colour does.
ColumnLayout {
    id: indicator

    // The bar's text colour; transparent: the state's colour on a surface.
    property color foreground: "transparent"
    property int alignment: Qt.AlignHCenter
    readonly property color tint: foreground.a > 0 ? foreground
        : ConnectionStatus.kind === "online" ? Theme.statusOnline
        : ConnectionStatus.kind === "connecting" ? Theme.statusConnecting : Theme.statusOffline

    spacing: 0

    // The room, for telling whether two devices are in the same one: shown on hover, or
    // while held on a touch screen.
    HoverHandler { id: hover }
    TapHandler { id: hold }
    ToolTip.visible: ConnectionStatus.roomText !== "" && (hover.hovered || hold.pressed)
    ToolTip.text: ConnectionStatus.roomText
    ToolTip.delay: hold.pressed ? 0 : 600

    RowLayout {
        Layout.alignment: indicator.alignment
        spacing: Style.spaceXs
        Icon {
            glyph: ConnectionStatus.kind === "online" ? Icons.cloudDone
                 : ConnectionStatus.kind === "connecting" ? Icons.sync : Icons.cloudOff
            size: Style.iconSmall
            color: indicator.tint
        }
        Label {
            objectName: "statusText"
            text: ConnectionStatus.text
            color: indicator.tint
            font.pixelSize: Style.typeBody
            font.weight: Font.Medium
        }
    }
    Label {
        objectName: "peerCount"
        Layout.alignment: indicator.alignment
        visible: ConnectionStatus.showsPeers
        text: ConnectionStatus.peersText
        color: indicator.tint
        font.pixelSize: Style.typeLabelSmall
    }
}
