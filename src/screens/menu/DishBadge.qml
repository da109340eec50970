import QtQuick
import QtQuick.Layouts
import Tablebee.Common
import Tablebee.Menu

// A small rounded label in white bold type on a fill (hot, promotion, sold out), with an
// optional icon before the text.
Rectangle {
    id: badge

    property string text
    property string glyph
    property int fontSize: Style.typeLabelSmall

    implicitWidth: row.implicitWidth + 2 * Style.spaceS
    implicitHeight: row.implicitHeight + Style.spaceXs
    radius: Style.spaceXs
    Accessible.role: Accessible.StaticText
    Accessible.name: text

    RowLayout {
        id: row
        anchors.centerIn: parent
        spacing: 2
        Icon {
            visible: badge.glyph.length > 0
            glyph: badge.glyph
            size: badge.fontSize + 2
            color: MenuStyle.onBadge
        }
        Text {
            objectName: "badgeText"
            text: badge.text
            font.pixelSize: badge.fontSize
            font.bold: true
            color: MenuStyle.onBadge
        }
    }
}
