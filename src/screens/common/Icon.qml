import QtQuick
import Tablebee.Common

// One icon of the app's icon font, tinted with a theme colour. Icons that point along the line
// (forward, exit) set `mirrorInRightToLeft` so that they point the way the text reads.
Text {
    id: icon

    property string glyph
    property real size: Style.icon
    property bool mirrorInRightToLeft: false

    text: glyph
    font.family: Icons.family
    font.pixelSize: size
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    color: Theme.onSurface
    transform: Scale {
        xScale: icon.mirrorInRightToLeft && icon.LayoutMirroring.enabled ? -1 : 1
        origin.x: icon.width / 2
    }
    Accessible.ignored: true
}
