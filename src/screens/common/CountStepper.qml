import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tablebee.Common

// A count with a minus and a plus button, each a full touch target. It does not change
// `value` itself: `decreased`/`increased` tell the owner, which decides (down to removal).
RowLayout {
    id: stepper

    property int value: 0
    property int from: 0
    property int to: 999
    signal decreased()
    signal increased()

    spacing: 0

    IconButton {
        objectName: "decrease"
        glyph: Icons.remove
        tint: Theme.primary
        enabled: stepper.value > stepper.from
        onClicked: stepper.decreased()
    }
    Label {
        objectName: "value"
        Layout.minimumWidth: Style.touchTarget / 2
        horizontalAlignment: Text.AlignHCenter
        text: ScreenRules.clampCount(stepper.value, stepper.from, stepper.to)
        font.pixelSize: Style.typeBodyLarge
        font.weight: Font.Medium
        color: Theme.onSurface
    }
    IconButton {
        objectName: "increase"
        glyph: Icons.add
        tint: Theme.primary
        enabled: stepper.value < stepper.to
        onClicked: stepper.increased()
    }
}
