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
    // A count on a round badge at the end (none while negative): green from one up, grey at 0.
    property int badgeCount: -1

    Layout.fillWidth: true
    implicitHeight: Math.max(Style.touchTarget + Style.spaceL, implicitContentHeight + 2 * Style.spaceM)
    Accessible.name: title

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
        Rectangle {
            objectName: "badge"
            visible: entry.badgeCount >= 0
            implicitWidth: Math.max(implicitHeight, Style.spaceXxl)
            implicitHeight: Style.spaceXl
            radius: 12
            color: entry.badgeCount > 0 ? Theme.success : Theme.inverseSurface
            Label {
                objectName: "badgeCount"
                anchors.centerIn: parent
                text: entry.badgeCount
                font.bold: true
                font.pixelSize: Style.typeBody
                color: entry.badgeCount > 0 ? Theme.onSuccess : Theme.inverseOnSurface
            }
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
