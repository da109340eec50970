import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tablebee.Common
import Tablebee.Menu

// One category: its icon and display name in the category's colours on a diagonal tint of
// its colour.
AbstractButton {
    id: card

    property string name
    property string categoryName
    readonly property color tint: MenuStyle.categoryColor(name, Theme.dark)
    readonly property color textColor: MenuStyle.categoryTextColor(name, Theme.dark)

    padding: Style.spaceM
    hoverEnabled: true
    Accessible.name: categoryName

    background: TintedCardBackground {
        tint: card.tint
        pressed: card.down
    }
    contentItem: ColumnLayout {
        spacing: Style.spaceS
        Item {
            Layout.fillHeight: true
        }
        Icon {
            objectName: "icon"
            Layout.alignment: Qt.AlignHCenter
            glyph: Icons[MenuStyle.categoryIcon(card.name)]
            size: Math.min(48, card.availableHeight / 2)
            color: card.tint
        }
        Label {
            objectName: "name"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: card.categoryName
            font.pixelSize: Style.typeBodyLarge
            font.bold: true
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
            color: Qt.rgba(card.textColor.r, card.textColor.g, card.textColor.b, MenuStyle.textOpacity)
        }
        Item {
            Layout.fillHeight: true
        }
    }
}
