import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tablebee.Common

ColumnLayout {
    spacing: Style.spaceS

    Icon {
        Layout.alignment: Qt.AlignHCenter
        glyph: Icons.restaurantMenu
        size: Style.iconHero
        color: Theme.primary
    }
    Label {
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: qsTrId("appName")
        font.pixelSize: Style.typeDisplay
        font.bold: true
        color: Theme.onSurface
    }
    Label {
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: qsTrId("welcomeMessage")
        font.pixelSize: Style.typeBodyLarge
        color: Theme.onSurfaceVariant
    }
}
