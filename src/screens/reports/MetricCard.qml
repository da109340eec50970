import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tablebee.Common

// One figure of the sales: an icon, a small label and the value in large bold type.
AppCard {
    id: card

    property string glyph
    property color glyphColor
    property string label
    property string value

    ColumnLayout {
        anchors.fill: parent
        spacing: Style.spaceS

        Icon {
            glyph: card.glyph
            color: card.glyphColor
        }
        Label {
            Layout.fillWidth: true
            text: card.label
            elide: Text.ElideRight
            font.pixelSize: Style.typeLabel
            color: Theme.onSurfaceVariant
        }
        Label {
            objectName: "value"
            Layout.fillWidth: true
            text: card.value
            elide: Text.ElideRight
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Style.typeBody
            font.pixelSize: Style.typeTitleLarge
            font.bold: true
            color: Theme.onSurface
        }
    }
}
