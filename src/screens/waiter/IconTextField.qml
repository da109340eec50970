import QtQuick
import Tablebee.Common

// The app's text field with an icon before the text; `trailing` holds an optional button at
// the other end (the password's eye). Both ends follow the reading direction.
AppTextField {
    id: field

    property string glyph
    property alias trailing: trailingSlot.data
    readonly property real leadingSpace: Style.spaceL + Style.icon + Style.spaceM
    readonly property real trailingSpace: trailingSlot.children.length > 0 ? Style.touchTarget + Style.spaceXs : Style.spaceL

    leftPadding: LayoutMirroring.enabled ? trailingSpace : leadingSpace
    rightPadding: LayoutMirroring.enabled ? leadingSpace : trailingSpace

    Icon {
        anchors.left: parent.left
        anchors.leftMargin: Style.spaceL
        anchors.verticalCenter: parent.verticalCenter
        glyph: field.glyph
        color: field.activeFocus ? Theme.primary : Theme.onSurfaceVariant
    }
    Item {
        id: trailingSlot
        anchors.right: parent.right
        anchors.rightMargin: Style.spaceXs
        anchors.verticalCenter: parent.verticalCenter
        width: childrenRect.width
        height: childrenRect.height
    }
}
