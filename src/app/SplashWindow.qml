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
        spacing: Style.spaceL

        Rectangle {
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: Style.iconHero + Style.spaceL
            Layout.preferredHeight: Style.iconHero + Style.spaceL
            radius: Style.spaceXl
            color: Theme.primaryContainer
            Icon {
                anchors.centerIn: parent
                glyph: Icons.restaurantMenu
                size: Style.iconHero - Style.spaceL
                color: Theme.onPrimaryContainer
            }
        }
        Label {
            Layout.alignment: Qt.AlignHCenter
            text: qsTrId("appName")
            font.pixelSize: Style.typeHeadline
            font.bold: true
            color: Theme.onSurface
        }
        BusyIndicator {
            Layout.alignment: Qt.AlignHCenter
            running: splash.visible
        }
    }
}
