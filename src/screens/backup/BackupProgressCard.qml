import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tablebee.Common

// The modal card while a backup or restore runs: a spinner, what is happening, and how far it
// has come when that can be told. Only the end of the work closes it.
Popup {
    id: card

    property string text
    // 0…1, or negative while it cannot be told.
    property real progress: -1

    parent: Overlay.overlay
    x: Math.round((parent ? parent.width - width : 0) / 2)
    y: Math.round((parent ? parent.height - height : 0) / 2)
    width: Math.min(parent ? parent.width - 2 * Style.spaceXl : 360, 360)
    modal: true
    closePolicy: Popup.NoAutoClose
    padding: Style.spaceXl
    background: Rectangle {
        radius: Style.radiusDialog
        color: Theme.surfaceContainerHigh
    }

    contentItem: ColumnLayout {
        spacing: Style.spaceL
        RowLayout {
            Layout.fillWidth: true
            spacing: Style.spaceL
            BusyIndicator {
                running: card.visible
                implicitWidth: Style.touchTarget
                implicitHeight: Style.touchTarget
            }
            Label {
                objectName: "progressText"
                Layout.fillWidth: true
                text: card.text
                wrapMode: Text.Wrap
                font.pixelSize: Style.typeBodyLarge
                color: Theme.onSurface
            }
        }
        ProgressBar {
            objectName: "progressBar"
            Layout.fillWidth: true
            indeterminate: card.progress < 0
            value: Math.max(0, card.progress)
        }
    }
}
