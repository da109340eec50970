import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tablebee.Common

// The heading of a section of the dish detail: an icon and a title.
RowLayout {
    id: title

    property string glyph
    property string text

    spacing: Style.spaceS
    Icon {
        glyph: title.glyph
        size: Style.icon
        color: Theme.primary
    }
    Label {
        Layout.fillWidth: true
        text: title.text
        font.pixelSize: Style.typeTitle
        font.weight: Font.Medium
        wrapMode: Text.Wrap
        color: Theme.onSurface
    }
}
