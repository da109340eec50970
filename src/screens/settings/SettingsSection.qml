import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tablebee.Common

// One section of the hub: its bold header over its entries on one card.
ColumnLayout {
    id: section

    property string title
    default property alias entries: card.data

    spacing: Style.spaceS

    Label {
        Layout.fillWidth: true
        Layout.leftMargin: Style.spaceXs
        text: section.title
        font.pixelSize: Style.typeTitle
        font.bold: true
        wrapMode: Text.Wrap
        color: Theme.onSurface
    }
    Rectangle {
        Layout.fillWidth: true
        implicitHeight: card.implicitHeight
        radius: Style.radiusCard
        color: Theme.surfaceContainerLow
        clip: true
        ColumnLayout {
            id: card
            width: parent.width
            spacing: 0
        }
    }
}
