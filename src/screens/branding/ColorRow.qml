import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tablebee.Common

// One brand colour: its name and a swatch that opens the colour picker when tapped.
RowLayout {
    id: row

    property string label
    property color color
    signal pick()

    spacing: Style.spaceM

    Label {
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignLeft
        text: row.label
        wrapMode: Text.Wrap
        font.pixelSize: Style.typeBodyLarge
        color: Theme.onSurface
    }
    AbstractButton {
        objectName: "swatch"
        implicitWidth: 50
        implicitHeight: 50
        Accessible.name: row.label
        onClicked: row.pick()
        background: Rectangle {
            radius: Style.radiusControl - 4
            color: row.color
            border.width: 1
            border.color: Theme.outline
        }
    }
}
