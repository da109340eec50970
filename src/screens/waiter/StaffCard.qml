import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tablebee.Common

// One staff member on the login grid: a person icon, the name and the staff code. The chosen
// card is raised, tinted with the primary container and shows its name in bold.
AbstractButton {
    id: card

    property string staffName
    property string staffCode
    property bool selected: false

    padding: Style.spaceM
    Accessible.name: staffName

    background: Item {
        Rectangle {
            anchors.fill: parent
            anchors.topMargin: card.selected ? 6 : 2
            anchors.bottomMargin: card.selected ? -6 : -2
            radius: Style.radiusCard
            color: card.selected ? "#55000000" : "#33000000"
        }
        Rectangle {
            anchors.fill: parent
            radius: Style.radiusCard
            color: card.selected ? Theme.primaryContainer
                 : card.down ? Theme.surfaceContainerHigh : Theme.surfaceContainerLow
            border.width: card.visualFocus ? 2 : 0
            border.color: Theme.primary
            Behavior on color { ColorAnimation { duration: Style.durationShort } }
        }
    }

    contentItem: ColumnLayout {
        spacing: Style.spaceXs
        Item { Layout.fillHeight: true }
        Icon {
            Layout.alignment: Qt.AlignHCenter
            glyph: Icons.person
            size: Style.iconLarge
            color: card.selected ? Theme.primary : Theme.onSurfaceVariant
        }
        Label {
            objectName: "staffName"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: card.staffName
            elide: Text.ElideRight
            maximumLineCount: 1
            font.pixelSize: Style.typeBodyLarge
            font.bold: card.selected
            color: card.selected ? Theme.onPrimaryContainer : Theme.onSurface
        }
        Label {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: card.staffCode
            elide: Text.ElideRight
            maximumLineCount: 1
            font.pixelSize: Style.typeBody
            color: card.selected ? Theme.onPrimaryContainer : Theme.onSurfaceVariant
        }
        Item { Layout.fillHeight: true }
    }
}
