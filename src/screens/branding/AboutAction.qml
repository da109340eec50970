import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tablebee.Common

// An entry of the About screen's actions card: icon, title and subtitle, and a chevron.
ItemDelegate {
    id: entry

    property string glyph
    property color glyphColor
    property string title
    property string subtitle

    implicitHeight: Math.max(Style.touchTarget + Style.spaceL, implicitContentHeight + 2 * Style.spaceM)
    Accessible.name: title
    Accessible.description: subtitle

    contentItem: RowLayout {
        spacing: Style.spaceL
        Icon {
            glyph: entry.glyph
            color: entry.glyphColor
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            Label {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignLeft
                text: entry.title
                wrapMode: Text.Wrap
                font.pixelSize: Style.typeBodyLarge
                color: Theme.onSurface
            }
            Label {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignLeft
                text: entry.subtitle
                wrapMode: Text.Wrap
                font.pixelSize: Style.typeBody
                color: Theme.onSurfaceVariant
            }
        }
        Icon {
            glyph: Icons.chevronRight
            mirrorInRightToLeft: true
            color: Theme.onSurfaceVariant
        }
    }
}
