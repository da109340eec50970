import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tablebee.Common

// One staff member in the staff management list: a round avatar, the name in bold, the code,
// and a bin. The password is never shown.
AppCard {
    id: card

    required property string staffName
    required property string staffCode
    signal deleteClicked()

    objectName: "staff_" + staffCode
    padding: Style.spaceS
    leftPadding: Style.spaceL

    RowLayout {
        width: parent.width
        spacing: Style.spaceM
        Rectangle {
            Layout.preferredWidth: 40
            Layout.preferredHeight: 40
            radius: 20
            color: Theme.primaryContainer
            Icon {
                anchors.centerIn: parent
                glyph: Icons.person
                color: Theme.onPrimaryContainer
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 0
            Label {
                objectName: "name"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignLeft
                text: card.staffName
                font.pixelSize: Style.typeBodyLarge
                font.bold: true
                wrapMode: Text.Wrap
                color: Theme.onSurface
            }
            Label {
                objectName: "code"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignLeft
                text: qsTrId("staffCode") + ": " + card.staffCode
                font.pixelSize: Style.typeBody
                wrapMode: Text.Wrap
                color: Theme.onSurfaceVariant
            }
        }
        IconButton {
            objectName: "delete"
            glyph: Icons.deleteItem
            tint: Theme.error
            toolTip: qsTrId("delete")
            onClicked: card.deleteClicked()
        }
    }
}
