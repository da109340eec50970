import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tablebee.Common

// One line of the hub: icon, title, subtitle, and at its end a lock (guarded by the
// administrator password), an edit mark or a forward chevron, or a badge of its own.
ItemDelegate {
    id: entry

    property string glyph
    property color glyphColor: Theme.primary
    property string title
    property string subtitle
    property bool guarded: false
    property bool editMark: false
    property bool chevron: true
    default property alias trailing: trailingRow.data

    Layout.fillWidth: true
    implicitHeight: Math.max(Style.touchTarget + Style.spaceL, row.implicitHeight + 2 * Style.spaceM)
    Accessible.name: title

    contentItem: RowLayout {
        id: row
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
                text: entry.title
                wrapMode: Text.Wrap
                font.pixelSize: Style.typeBodyLarge
                color: Theme.onSurface
            }
            Label {
                objectName: "subtitle"
                Layout.fillWidth: true
                visible: text.length > 0
                text: entry.subtitle
                wrapMode: Text.Wrap
                font.pixelSize: Style.typeBody
                color: Theme.onSurfaceVariant
            }
        }
        RowLayout {
            id: trailingRow
            spacing: Style.spaceS
        }
        Icon {
            visible: entry.guarded
            glyph: Icons.lock
            size: Style.iconSmall
            color: Theme.pending
        }
        Icon {
            visible: entry.editMark || entry.chevron
            glyph: entry.editMark ? Icons.edit : Icons.chevronRight
            mirrorInRightToLeft: !entry.editMark
            color: Theme.onSurfaceVariant
        }
    }
}
