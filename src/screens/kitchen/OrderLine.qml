import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tablebee.Common
import Tablebee.Kitchen

// One line of an order: its count in a box, the dish name in full, the "NEW" marker for a line
// that came after the order was first sent, and the line's note in red italics.
RowLayout {
    id: line

    required property string name
    required property int count
    required property string note
    required property bool isNew
    required property KitchenColors colors

    spacing: Style.spaceM

    Rectangle {
        Layout.alignment: Qt.AlignTop
        Layout.preferredWidth: Math.max(40, countLabel.implicitWidth + Style.spaceS)
        Layout.preferredHeight: 40
        radius: Style.spaceS
        color: Theme.primaryContainer
        Label {
            id: countLabel
            anchors.centerIn: parent
            text: line.count
            font.pixelSize: Style.typeTitle
            font.bold: true
            color: Theme.onPrimaryContainer
        }
    }

    ColumnLayout {
        Layout.fillWidth: true
        Layout.alignment: Qt.AlignTop
        spacing: 2

        RowLayout {
            Layout.fillWidth: true
            Layout.minimumHeight: 40
            spacing: Style.spaceS
            Label {
                objectName: "dishName"
                // The start of the line in either direction, whatever script the text is in.
                horizontalAlignment: Text.AlignLeft
                Layout.fillWidth: true
                text: line.name
                wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                font.pixelSize: Style.typeTitle
                font.weight: Font.Medium
                color: Theme.onSurface
            }
            StatusPill {
                objectName: "newMarker"
                visible: line.isNew
                Layout.alignment: Qt.AlignVCenter
                text: qsTrId("newItem")
                fontSize: Style.typeLabelSmall
                color: line.colors.attention
                textColor: line.colors.onAttention
            }
        }
        Label {
            objectName: "lineNote"
            horizontalAlignment: Text.AlignLeft
            Layout.fillWidth: true
            visible: line.note.length > 0
            text: qsTrId("note") + ": " + line.note
            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
            font.pixelSize: Style.typeBodyLarge
            font.italic: true
            color: Theme.error
        }
    }
}
