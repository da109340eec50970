import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tablebee.Common

// A small filled label: an optional icon and a bold text in the colours given. It keeps its
// whole text: given less width than it needs, the text wraps.
Rectangle {
    id: pill

    property alias text: label.text
    property color textColor
    property string glyph
    property int fontSize: Style.typeBody

    implicitWidth: row.implicitWidth + 2 * Style.spaceS
    implicitHeight: row.implicitHeight + 2 * Style.spaceXs
    radius: Math.min(height / 2, Style.radiusControl)

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.leftMargin: Style.spaceS
        anchors.rightMargin: Style.spaceS
        anchors.topMargin: Style.spaceXs
        anchors.bottomMargin: Style.spaceXs
        spacing: Style.spaceXs

        Icon {
            visible: pill.glyph.length > 0
            glyph: pill.glyph
            size: Style.iconSmall
            color: pill.textColor
        }
        Label {
            id: label
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: pill.fontSize
            font.bold: true
            color: pill.textColor
        }
    }
}
