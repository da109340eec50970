import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Tablebee.Common

// A warning at the top of the hub, with the entry that mends it.
Rectangle {
    id: notice

    property string text
    property string actionText
    signal activated()

    implicitHeight: column.implicitHeight + 2 * Style.spaceM
    radius: Style.radiusControl
    color: Theme.errorContainer

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: Style.spaceM
        spacing: 0
        RowLayout {
            Layout.fillWidth: true
            spacing: Style.spaceM
            Icon {
                glyph: Icons.warning
                color: Theme.onErrorContainer
            }
            Label {
                objectName: "noticeText"
                Layout.fillWidth: true
                text: notice.text
                wrapMode: Text.Wrap
                font.pixelSize: Style.typeBody
                color: Theme.onErrorContainer
            }
        }
        Button {
            objectName: "noticeAction"
            Layout.alignment: Qt.AlignRight
            visible: notice.actionText.length > 0
            flat: true
            text: notice.actionText
            font.bold: true
            Material.foreground: Theme.onErrorContainer
            Layout.minimumHeight: Style.touchTarget
            onClicked: notice.activated()
        }
    }
}
