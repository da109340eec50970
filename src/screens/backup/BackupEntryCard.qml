import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tablebee.Common

// One of the page's two entries: a tinted icon, the title (with an optional badge after it),
// the subtitle and a forward chevron.
ItemDelegate {
    id: card

    property string glyph
    property color glyphColor: Theme.primary
    property string title
    property string subtitle
    property string badge

    // The title's unwrapped width (the label's font).
    TextMetrics {
        id: titleMetrics
        font.pixelSize: Style.typeBodyLarge
        font.weight: Font.Medium
        text: card.title
    }

    Layout.fillWidth: true
    implicitHeight: Math.max(Style.touchTarget + Style.spaceL, implicitContentHeight + 2 * Style.spaceM)
    Accessible.name: title
    background: Rectangle {
        radius: Style.radiusCard
        color: card.down ? Theme.surfaceContainerHighest : Theme.surfaceContainerLow
    }

    contentItem: RowLayout {
        spacing: Style.spaceL
        Rectangle {
            implicitWidth: Style.touchTarget
            implicitHeight: Style.touchTarget
            radius: Style.radiusControl
            color: Qt.rgba(card.glyphColor.r, card.glyphColor.g, card.glyphColor.b, 0.14)
            Icon {
                anchors.centerIn: parent
                glyph: card.glyph
                color: card.glyphColor
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            RowLayout {
                Layout.fillWidth: true
                spacing: Style.spaceS
                Label {
                    // As wide as the title needs and no wider, so that the badge follows it. The
                    // measure is the unwrapped text's: a wrapped label's own implicit width keeps
                    // the narrow width of its first layout pass.
                    Layout.fillWidth: true
                    Layout.maximumWidth: Math.ceil(titleMetrics.advanceWidth) + 1
                    text: card.title
                    wrapMode: Text.Wrap
                    font.pixelSize: Style.typeBodyLarge
                    font.weight: Font.Medium
                    color: Theme.onSurface
                }
                Label {
                    objectName: "badge"
                    visible: card.badge.length > 0
                    leftPadding: Style.spaceS
                    rightPadding: Style.spaceS
                    topPadding: 2
                    bottomPadding: 2
                    text: card.badge
                    font.pixelSize: Style.typeLabelSmall
                    font.bold: true
                    color: Theme.onPending
                    background: Rectangle {
                        radius: Style.radiusSnackBar
                        color: Theme.pending
                    }
                }
                Item {
                    visible: card.badge.length > 0
                    Layout.fillWidth: true
                }
            }
            Label {
                Layout.fillWidth: true
                text: card.subtitle
                wrapMode: Text.Wrap
                font.pixelSize: Style.typeBody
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
