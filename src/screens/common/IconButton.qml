import QtQuick
import QtQuick.Controls
import Tablebee.Common

// A round button holding one icon, at least a touch target in size, with its name as tooltip
// and accessible name.
ToolButton {
    id: button

    property string glyph
    property string toolTip
    property color tint: Theme.onSurfaceVariant
    property bool mirrorInRightToLeft: false

    implicitWidth: Style.touchTarget
    implicitHeight: Style.touchTarget
    Accessible.name: toolTip
    ToolTip.visible: hovered && toolTip.length > 0
    ToolTip.text: toolTip
    ToolTip.delay: 500

    contentItem: Icon {
        glyph: button.glyph
        color: button.tint
        opacity: button.enabled ? 1 : 0.38
        mirrorInRightToLeft: button.mirrorInRightToLeft
    }
}
