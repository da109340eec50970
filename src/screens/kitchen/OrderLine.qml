import QtQuick
import QtQuick.Controls
import Tablebee.Common
import Tablebee.Kitchen

// One line of an order: its count in a box, the dish name in full, the "NEW" marker for a line
// that came after the order was first sent, and the line's note in red italics. (Anchors
// rather than layouts: a board shows hundreds of lines.)
Item {
    id: line

    required property string name
    required property int count
    required property string note
    required property bool isNew
    required property KitchenColors colors

    implicitHeight: Math.max(countBox.height, texts.implicitHeight)

    Rectangle {
        id: countBox
        anchors.left: parent.left
        width: Math.max(40, countLabel.implicitWidth + Style.spaceS)
        height: 40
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

    Column {
        id: texts
        anchors.left: countBox.right
        anchors.leftMargin: Style.spaceM
        anchors.right: parent.right
        spacing: 2

        Item {
            width: texts.width
            implicitHeight: Math.max(countBox.height, dishName.implicitHeight)
            height: implicitHeight

            Label {
                id: dishName
                objectName: "dishName"
                anchors.left: parent.left
                anchors.right: newMarker.visible ? newMarker.left : parent.right
                anchors.rightMargin: newMarker.visible ? Style.spaceS : 0
                anchors.verticalCenter: parent.verticalCenter
                // The start of the line in either direction, whatever script the text is in.
                horizontalAlignment: Text.AlignLeft
                text: line.name
                wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                font.pixelSize: Style.typeTitle
                font.weight: Font.Medium
                color: Theme.onSurface
            }
            StatusPill {
                id: newMarker
                objectName: "newMarker"
                visible: line.isNew
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                width: implicitWidth
                text: qsTrId("newItem")
                fontSize: Style.typeLabelSmall
                color: line.colors.attention
                textColor: line.colors.onAttention
            }
        }
        Label {
            objectName: "lineNote"
            width: texts.width
            visible: line.note.length > 0
            horizontalAlignment: Text.AlignLeft
            text: qsTrId("note") + ": " + line.note
            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
            font.pixelSize: Style.typeBodyLarge
            font.italic: true
            color: Theme.error
        }
    }
}
