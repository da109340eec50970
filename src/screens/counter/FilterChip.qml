import QtQuick
import QtQuick.Controls
import Tablebee.Common

// A choice chip: outlined, filled with the secondary container and ticked when chosen.
AbstractButton {
    id: chip

    checkable: true
    implicitHeight: Style.touchTarget
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    leftPadding: Style.spaceM
    rightPadding: Style.spaceL
    Accessible.role: Accessible.RadioButton

    background: Item {
        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width
            height: Style.touchTarget - Style.spaceS * 2
            radius: Style.spaceS
            color: chip.checked ? Theme.secondaryContainer : chip.hovered ? Theme.surfaceContainerHigh : "transparent"
            border.width: chip.checked ? 0 : 1
            border.color: chip.visualFocus ? Theme.primary : Theme.outline
        }
    }
    contentItem: Row {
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
