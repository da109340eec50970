import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tablebee.Common

// One line of the cart: the dish's photo, its name, unit price × count and note, and the
// count's stepper over the line's total. The stepper only reports; the cart decides (minus on
// a count of one removes the line).
AppCard {
    id: card

    property int dishId: -1
    property bool hasPhoto: false
    property int photoVersion: 0
    property string name
    property string unitPriceText
    property int count: 0
    property string note
    property string rowPriceText
    signal decreased()
    signal increased()

    padding: Style.spaceM

    RowLayout {
        anchors.fill: parent
        spacing: Style.spaceM

        PhotoView {
            Layout.preferredWidth: 60
            Layout.preferredHeight: 60
            Layout.alignment: Qt.AlignTop
            radius: Style.radiusControl
            dishId: card.dishId
            hasPhoto: card.hasPhoto
            revision: card.photoVersion
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            Label {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignLeft
                text: card.name
                elide: Text.ElideRight
                maximumLineCount: 2
                wrapMode: Text.Wrap
                font.pixelSize: Style.typeBodyLarge
                font.bold: true
                color: Theme.onSurface
            }
            Label {
                objectName: "unitPrice"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignLeft
                text: card.unitPriceText + " × " + card.count
                elide: Text.ElideRight
                font.pixelSize: Style.typeBody
                color: Theme.onSurfaceVariant
            }
            Label {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignLeft
                visible: card.note.length > 0
                text: qsTrId("note") + ": " + card.note
                wrapMode: Text.Wrap
                font.pixelSize: Style.typeLabel
                font.italic: true
                color: Theme.onSurfaceVariant
            }
        }

        ColumnLayout {
            spacing: 0
            CountStepper {
                objectName: "stepper"
                Layout.alignment: Qt.AlignHCenter
                value: card.count
                from: 0
                onDecreased: card.decreased()
                onIncreased: card.increased()
            }
            Label {
                objectName: "rowPrice"
                Layout.alignment: Qt.AlignHCenter
                text: card.rowPriceText
                font.pixelSize: Style.typeBodyLarge
                font.bold: true
                color: Theme.primary
            }
        }
    }
}
