import QtQuick
import QtQuick.Controls
import Tablebee.Common

// The round "+" that puts a dish into the cart: drawn `diameter` wide in the primary colour,
// touchable over a full touch target around it.
AbstractButton {
    id: button

    property real diameter: 36
    property string toolTip

    implicitWidth: Style.touchTarget
    implicitHeight: Style.touchTarget
    hoverEnabled: true
    Accessible.name: toolTip
    ToolTip.visible: hovered && toolTip.length > 0
    ToolTip.text: toolTip
    ToolTip.delay: 500

    background: Item {
        Rectangle {
            anchors.centerIn: parent
            width: button.diameter
            height: button.diameter
            radius: width / 2
            color: button.down ? Qt.darker(Theme.primary, 1.15) : button.hovered ? Qt.lighter(Theme.primary, 1.08) : Theme.primary
        }
    }
    contentItem: Icon {
        glyph: Icons.add
        size: Style.icon
        color: Theme.onPrimary
    }
}
