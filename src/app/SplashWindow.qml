import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Tablebee.App
import Tablebee.Common

// Shown while start-up looks up the public address, so the program is never a dead screen.
Window {
    id: splash

    width: 320
    height: 320
    visible: !App.ready
    flags: Qt.SplashScreen
    title: qsTrId("appName")
    color: Theme.surface

    Material.theme: Theme.dark ? Material.Dark : Material.Light
    Material.accent: Theme.primary

    ColumnLayout {
        anchors.centerIn: parent
        spacing: 16

        Rectangle {
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 96
            Layout.preferredHeight: 96
            radius: 24
            color: Theme.primaryContainer
            Label {
                anchors.centerIn: parent
                text: "\u{1F374}"
                font.pixelSize: 52
                color: Theme.onPrimaryContainer
            }
        }
        Label {
            Layout.alignment: Qt.AlignHCenter
            text: qsTrId("appName")
            font.pixelSize: 28
            font.bold: true
            color: Theme.onSurface
        }
        BusyIndicator {
            Layout.alignment: Qt.AlignHCenter
            running: splash.visible
        }
    }
}
