import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tablebee.Common

// The bar above a menu screen: a leading button, the title in bold, and room for actions at
// the end.
ToolBar {
    id: bar

    property string title
    property alias leading: leadingButton
    default property alias actions: actionRow.data

    implicitHeight: Math.max(Style.touchTarget + Style.spaceS, row.implicitHeight + Style.spaceS)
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
            id: leadingButton
            tint: Theme.onSurface
        }
        Label {
            objectName: "title"
            Layout.fillWidth: true
            text: bar.title
            font.pixelSize: Style.typeTitle
            font.bold: true
            elide: Text.ElideRight
            color: Theme.onSurface
        }
        RowLayout {
            id: actionRow
            spacing: 0
        }
    }
}
