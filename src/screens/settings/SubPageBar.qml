import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Tablebee.Common

// The bar of a page opened from the hub: the way back at its leading edge, then its title.
ToolBar {
    id: bar

    property string title
    property bool canGoBack: true
    signal back()

    implicitHeight: Math.max(Style.toolBarHeight, row.implicitHeight + 2 * Style.spaceS)
    Material.foreground: Theme.onPrimary
    background: Rectangle {
        color: Theme.primary
    }

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.leftMargin: Style.spaceXs
        anchors.rightMargin: Style.spaceL
        spacing: Style.spaceS
        IconButton {
            objectName: "back"
            glyph: Icons.arrowBack
            mirrorInRightToLeft: true
            tint: Theme.onPrimary
            toolTip: qsTrId("goBack")
            enabled: bar.canGoBack
            onClicked: bar.back()
        }
        Label {
            objectName: "title"
            Layout.fillWidth: true
            text: bar.title
            font.pixelSize: Style.typeTitleLarge
            font.weight: Font.Medium
            elide: Text.ElideRight
            color: Theme.onPrimary
        }
    }
}
