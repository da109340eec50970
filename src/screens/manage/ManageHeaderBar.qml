import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tablebee.Common

// The bar above a management screen: back to where the administrator came from, the title,
// and room for actions at the end.
ToolBar {
    id: bar

    property string title
    default property alias actions: actionRow.data
    signal back()

    implicitHeight: Math.max(Style.toolBarHeight, row.implicitHeight + Style.spaceS)
    background: Rectangle {
        color: Theme.surfaceContainer
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 1
            color: Theme.outlineVariant
        }
    }

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.leftMargin: Style.spaceXs
        anchors.rightMargin: Style.spaceS
        spacing: Style.spaceXs

        IconButton {
            objectName: "back"
            glyph: Icons.arrowBack
            mirrorInRightToLeft: true
            tint: Theme.onSurface
            toolTip: qsTrId("goBack")
            onClicked: bar.back()
        }
        Label {
            objectName: "title"
            Layout.fillWidth: true
            text: bar.title
            horizontalAlignment: Text.AlignLeft
            font.pixelSize: Style.typeTitleLarge
            font.weight: Font.Medium
            elide: Text.ElideRight
            color: Theme.onSurface
        }
        RowLayout {
            id: actionRow
            spacing: 0
        }
    }
}
