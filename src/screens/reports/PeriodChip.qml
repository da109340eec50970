import QtQuick
import QtQuick.Controls
import Tablebee.Common

// A choice chip of the period: outlined, filled with the secondary container and ticked when
// chosen; choosing the chosen one again changes nothing. Its tick and text stand centred.
AbstractButton {
    id: chip

    implicitHeight: Style.touchTarget
    implicitWidth: content.implicitWidth + leftPadding + rightPadding
    leftPadding: Style.spaceM
    rightPadding: Style.spaceM
    Accessible.role: Accessible.RadioButton
    Accessible.checked: checked

    background: Rectangle {
        radius: Style.spaceS
        color: chip.checked ? Theme.secondaryContainer : chip.hovered ? Theme.surfaceContainerHigh : "transparent"
        border.width: chip.checked ? 0 : 1
        border.color: chip.visualFocus ? Theme.primary : Theme.outline
    }
    contentItem: Item {}

    Row {
        id: content
        anchors.centerIn: parent
        spacing: Style.spaceXs
        Icon {
            anchors.verticalCenter: parent.verticalCenter
            visible: chip.checked
            glyph: Icons.check
            size: Style.iconSmall
            color: Theme.onSecondaryContainer
        }
        Label {
            anchors.verticalCenter: parent.verticalCenter
            text: chip.text
            font.pixelSize: Style.typeBody
            font.weight: Font.Medium
            color: chip.checked ? Theme.onSecondaryContainer : Theme.onSurfaceVariant
        }
    }
}
