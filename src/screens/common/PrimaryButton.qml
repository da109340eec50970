import QtQuick
import QtQuick.Controls
import Tablebee.Common

// The raised (primary) button: 32 by 16 inner spacing, corner radius 12.
Button {
    id: button

    leftPadding: Style.spaceXxl
    rightPadding: Style.spaceXxl
    topPadding: Style.spaceL
    bottomPadding: Style.spaceL
    implicitHeight: Math.max(Style.touchTarget, implicitContentHeight + topPadding + bottomPadding)

    contentItem: Label {
        text: button.text
        font.pixelSize: Style.typeBodyLarge
        font.weight: Font.Medium
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        color: button.enabled ? Theme.onPrimary : Theme.onSurface
        opacity: button.enabled ? 1 : 0.38
    }
    background: Rectangle {
        radius: Style.radiusControl
        color: !button.enabled ? Qt.rgba(Theme.onSurface.r, Theme.onSurface.g, Theme.onSurface.b, 0.12)
             : button.down ? Qt.darker(Theme.primary, 1.15) : button.hovered ? Qt.lighter(Theme.primary, 1.08) : Theme.primary
        Behavior on color { ColorAnimation { duration: Style.durationTheme } }
    }
}
