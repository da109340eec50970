import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tablebee.Common

// One line of a bill: the dish's photo (or the grey placeholder), its name, count and note,
// and the line's amount.
AppCard {
    id: card

    property string name
    property string countText
    property string note
    property string rowPriceText
    property int dishId: -1
    property bool hasPhoto: false

    padding: Style.spaceM

    contentItem: RowLayout {
        spacing: Style.spaceM

        PhotoView {
            objectName: "photo"
            Layout.alignment: Qt.AlignTop
            implicitWidth: 60
            implicitHeight: 60
            radius: Style.radiusControl
            dishId: card.dishId
            hasPhoto: card.hasPhoto
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: Style.spaceXs
            Label {
                objectName: "name"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignLeft
                text: card.name
                wrapMode: Text.Wrap
                font.pixelSize: Style.typeBodyLarge
                font.bold: true
                color: Theme.onSurface
            }
            Label {
                objectName: "count"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignLeft
                text: qsTrId("count") + ": " + card.countText
                font.pixelSize: Style.typeBody
                color: Theme.onSurfaceVariant
            }
            Label {
                objectName: "note"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignLeft
                visible: card.note.length > 0
                text: qsTrId("note") + ": " + card.note
                wrapMode: Text.Wrap
                font.pixelSize: Style.typeBody
                font.italic: true
                color: Theme.onSurfaceVariant
            }
        }

        Label {
            objectName: "rowPrice"
            Layout.alignment: Qt.AlignTop
            text: card.rowPriceText
            font.pixelSize: Style.typeBodyLarge
            font.bold: true
            color: Theme.primary
        }
    }
}
