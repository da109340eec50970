pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tablebee.Common

// The brand colours to choose from, one full-width bar each. Tapping a bar chooses it and
// closes; tapping outside closes without a choice. `target` names the colour being chosen.
Dialog {
    id: dialog

    property var colors: []
    property string target
    signal picked(string target, color choice)

    parent: Overlay.overlay
    x: Math.round((parent ? parent.width - width : 0) / 2)
    y: Math.round((parent ? parent.height - height : 0) / 2)
    width: Math.min(parent ? parent.width - 2 * Style.spaceXl : 400, 400)
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    padding: Style.spaceXl
    title: qsTrId("selectColor")

    background: Rectangle {
        radius: Style.radiusDialog
        color: Theme.surfaceContainerHigh
    }
    header: Label {
        text: dialog.title
        padding: Style.spaceXl
        bottomPadding: 0
        wrapMode: Text.Wrap
        font.pixelSize: Style.typeDialogTitle
        color: Theme.onSurface
    }
    ColumnLayout {
        width: dialog.availableWidth
        spacing: Style.spaceS
        Repeater {
            model: dialog.colors
            delegate: AbstractButton {
                id: bar
                required property color modelData
                required property int index
                objectName: "color" + index
                Layout.fillWidth: true
                implicitHeight: 50
                Accessible.name: bar.modelData.toString()
                onClicked: {
                    dialog.picked(dialog.target, bar.modelData)
                    dialog.close()
                }
                background: Rectangle {
                    radius: Style.radiusSnackBar
                    color: bar.modelData
                    border.width: bar.hovered || bar.visualFocus ? 2 : 0
                    border.color: Theme.onSurface
                }
            }
        }
    }
}
