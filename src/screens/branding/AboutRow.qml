import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tablebee.Common

// One line of the About screen's information card: icon, label and the value at the end.
RowLayout {
    id: row

    property string glyph
    property string label
    property string value

    spacing: Style.spaceM

    Icon {
        glyph: row.glyph
        size: 20
        color: Theme.onSurfaceVariant
    }
    Label {
        horizontalAlignment: Text.AlignLeft
        text: row.label + ": "
        font.pixelSize: Style.typeBody
        color: Theme.onSurface
    }
    Label {
        objectName: "value"
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignRight
        text: row.value
        wrapMode: Text.Wrap
        font.pixelSize: Style.typeBody
        font.bold: true
        color: Theme.onSurface
    }
}
