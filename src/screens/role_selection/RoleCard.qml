import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tablebee.Common

// One station: its icon on a tinted square, title, subtitle and a forward chevron; the whole
// card opens it.
AbstractButton {
    id: card

    property color tint
    property string glyph
    property string title
    property string subtitle

    padding: Style.spaceL
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: Math.max(Style.touchTarget, implicitContentHeight + topPadding + bottomPadding)
    hoverEnabled: true
    Accessible.name: title

    background: Item {
        // Elevation 2: a soft shadow below a card without an outline.
        Rectangle {
            anchors.fill: parent
            anchors.topMargin: 2
            anchors.bottomMargin: -2
            radius: Style.radiusCard
            color: "#33000000"
        }
        Rectangle {
            anchors.fill: parent
            radius: Style.radiusCard
            color: card.down ? Theme.surfaceContainerHigh : card.hovered ? Theme.surfaceContainer : Theme.surfaceContainerLow
            Behavior on color { ColorAnimation { duration: Style.durationTheme } }
        }
    }

    contentItem: RowLayout {
        spacing: Style.spaceL

        Rectangle {
            Layout.preferredWidth: Style.touchTarget + Style.spaceS
            Layout.preferredHeight: Style.touchTarget + Style.spaceS
            radius: Style.radiusControl
            color: Qt.rgba(card.tint.r, card.tint.g, card.tint.b, Theme.dark ? 0.25 : 0.15)
            Icon {
                anchors.centerIn: parent
                glyph: card.glyph
                size: Style.iconLarge
                color: card.tint
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: Style.spaceXs
            Label {
                Layout.fillWidth: true
                text: card.title
                font.pixelSize: Style.typeTitle
                font.bold: true
                wrapMode: Text.Wrap
                color: Theme.onSurface
            }
            Label {
                Layout.fillWidth: true
                text: card.subtitle
                font.pixelSize: Style.typeBody
                wrapMode: Text.Wrap
                color: Theme.onSurfaceVariant
            }
        }
        Icon {
            glyph: Icons.chevronRight
            mirrorInRightToLeft: true
            color: Theme.onSurfaceVariant
        }
    }
}
