import QtQuick
import QtQuick.Controls
import Tablebee.Common

// A small filled label: an optional icon and a bold text in the colours given. It keeps its
// whole text: given less width than it needs, the text wraps. (Anchors rather than layouts: a
// board shows hundreds of these.)
Rectangle {
    id: pill

    property alias text: label.text
    property color textColor
    property string glyph
    property int fontSize: Style.typeBody
    // The widest the pill gets; its text wraps beyond it. Set here rather than by a layout, so
    // that the pill knows its height as soon as it knows its text.
    property real maximumWidth: 100000
    readonly property real iconSpace: glyph.length > 0 ? Style.iconSmall + Style.spaceXs : 0

    implicitWidth: label.width + iconSpace + 2 * Style.spaceS
    // A little more than the text: scripts with tall marks (Tamil, Thai) keep them inside.
    implicitHeight: label.height + 2 * Style.spaceXs + 4
    radius: Math.min(height / 2, Style.radiusControl)

    Icon {
        visible: pill.glyph.length > 0
        anchors.left: parent.left
        anchors.leftMargin: Style.spaceS
        anchors.verticalCenter: parent.verticalCenter
        glyph: pill.glyph
        size: Style.iconSmall
        color: pill.textColor
    }
    Label {
        id: label
        anchors.left: parent.left
        anchors.leftMargin: Style.spaceS + pill.iconSpace
        anchors.verticalCenter: parent.verticalCenter
        width: Math.min(implicitWidth, pill.maximumWidth - pill.iconSpace - 2 * Style.spaceS)
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
        font.pixelSize: pill.fontSize
        font.bold: true
        color: pill.textColor
    }
}
