import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tablebee.Common

ColumnLayout {
    spacing: 6

    Label {
        Layout.alignment: Qt.AlignHCenter
        text: "\u{1F374}"
        font.pixelSize: 80
        color: Theme.primary
    }
    Label {
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: qsTrId("appName")
        font.pixelSize: 34
        font.bold: true
        color: Theme.onSurface
    }
    Label {
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: qsTrId("welcomeMessage")
        font.pixelSize: 16
        color: Theme.onSurface
        opacity: 0.7
    }
}
