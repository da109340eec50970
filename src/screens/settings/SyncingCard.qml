import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tablebee.Common

// The card shown while the other devices are asked for their data; it cannot be dismissed.
Popup {
    id: card

    parent: Overlay.overlay
    x: Math.round((parent ? parent.width - width : 0) / 2)
    y: Math.round((parent ? parent.height - height : 0) / 2)
    // How far the request has come; "" hides the line.
    property string progressText

    modal: true
    closePolicy: Popup.NoAutoClose
    padding: Style.spaceXl
    background: Rectangle {
        radius: Style.radiusCard
        color: Theme.surfaceContainerHigh
    }
    ColumnLayout {
        spacing: Style.spaceL
        BusyIndicator {
            Layout.alignment: Qt.AlignHCenter
            running: card.visible
        }
        Label {
            objectName: "syncingText"
            Layout.maximumWidth: 320
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: qsTrId("syncingWithDevices")
            font.pixelSize: Style.typeBodyLarge
            color: Theme.onSurface
        }
        Label {
            objectName: "syncProgressText"
            Layout.maximumWidth: 320
            Layout.alignment: Qt.AlignHCenter
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            visible: text !== ""
            text: card.progressText
            font.pixelSize: Style.typeBody
            color: Theme.onSurfaceVariant
        }
    }
}
