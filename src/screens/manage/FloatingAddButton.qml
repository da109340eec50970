import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tablebee.Common

// The floating button that adds to a list: round with a plus, or wide with its text too.
// It keeps to the end of the line (the left in right-to-left languages).
RoundButton {
    id: button

    // Shows `text` beside the plus.
    property bool extended: false

    anchors.right: parent.right
    anchors.bottom: parent.bottom
    anchors.margins: Style.spaceL
    implicitHeight: 56
    implicitWidth: extended ? Math.max(56, contentItem.implicitWidth + 2 * Style.spaceL) : 56
    radius: Style.radiusCard
    Accessible.name: text
    ToolTip.visible: !extended && hovered && text.length > 0
    ToolTip.text: text

    contentItem: RowLayout {
        spacing: Style.spaceS
        Icon {
            Layout.alignment: Qt.AlignVCenter
            Layout.fillWidth: !button.extended
            glyph: Icons.add
            color: Theme.onPrimaryContainer
        }
        Label {
            Layout.alignment: Qt.AlignVCenter
            visible: button.extended
            text: button.text
            font.pixelSize: Style.typeBodyLarge
            font.weight: Font.Medium
            color: Theme.onPrimaryContainer
        }
    }
    background: Rectangle {
        radius: button.radius
        color: button.down ? Qt.darker(Theme.primaryContainer, 1.1) : Theme.primaryContainer
        Rectangle {
            z: -1
            anchors.fill: parent
            anchors.topMargin: 3
            anchors.bottomMargin: -3
            radius: parent.radius
            color: "#33000000"
        }
    }
}
