import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Tablebee.Common

// The bar on top of every station: its title and subtitle, the device's connection state and
// peer count, the station's own actions, and the change-role button at the end of the line.
ToolBar {
    id: bar

    property string title
    property string subtitle
    property bool showsChangeRole: true
    // The station's own buttons, placed before the change-role button.
    default property alias actions: actionRow.data
    signal changeRole()

    implicitHeight: Math.max(Style.toolBarHeight, row.implicitHeight + 2 * Style.spaceS)
    Material.foreground: Theme.onPrimary
    background: Rectangle {
        color: Theme.primary
        Behavior on color { ColorAnimation { duration: Style.durationTheme } }
    }

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.leftMargin: Style.spaceL
        anchors.rightMargin: Style.spaceXs
        spacing: Style.spaceS

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 0
            Label {
                objectName: "title"
                Layout.fillWidth: true
                text: bar.title
                font.pixelSize: Style.typeTitleLarge
                font.weight: Font.Medium
                elide: Text.ElideRight
                color: Theme.onPrimary
            }
            Label {
                Layout.fillWidth: true
                visible: text.length > 0
                text: bar.subtitle
                font.pixelSize: Style.typeBody
                elide: Text.ElideRight
                color: Theme.onPrimary
            }
        }
        ConnectionIndicator {
            objectName: "connection"
            foreground: Theme.onPrimary
            alignment: Qt.AlignLeading
        }
        RowLayout {
            id: actionRow
            spacing: 0
        }
        IconButton {
            objectName: "changeRole"
            visible: bar.showsChangeRole
            glyph: Icons.logout
            mirrorInRightToLeft: true
            tint: Theme.onPrimary
            toolTip: qsTrId("changeRole")
            onClicked: bar.changeRole()
        }
    }
}
