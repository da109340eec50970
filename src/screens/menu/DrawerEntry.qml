import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tablebee.Common

// One entry of the category drawer: an icon and a name; the selected entry sits on the
// primary container colour.
ItemDelegate {
    id: entry

    property string glyph
    property bool selected: false

    implicitHeight: Math.max(Style.touchTarget + Style.spaceS, implicitContentHeight + topPadding + bottomPadding)
    leftPadding: Style.spaceL + Style.spaceS
    rightPadding: Style.spaceL + Style.spaceS
    highlighted: selected
    Accessible.name: text

    background: Rectangle {
        anchors.fill: parent
        anchors.leftMargin: Style.spaceS
        anchors.rightMargin: Style.spaceS
        radius: height / 2
        color: entry.selected ? Theme.primaryContainer
             : entry.down ? Theme.surfaceContainerHigh : entry.hovered ? Theme.surfaceContainer : "transparent"
    }
    contentItem: RowLayout {
        spacing: Style.spaceM
        Icon {
            glyph: entry.glyph
            color: entry.selected ? Theme.onPrimaryContainer : Theme.onSurfaceVariant
        }
        Label {
            Layout.fillWidth: true
            text: entry.text
            font.pixelSize: Style.typeBody
            font.weight: entry.selected ? Font.Bold : Font.Medium
            elide: Text.ElideRight
            color: entry.selected ? Theme.onPrimaryContainer : Theme.onSurface
        }
    }
}
