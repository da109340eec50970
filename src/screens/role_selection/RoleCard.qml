import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Shapes
import Tablebee.Common

// One station: its icon on a tinted square, title, subtitle and a forward arrow; the whole
// card opens it.
AbstractButton {
    id: card

    property color tint
    property string title
    property string subtitle

    padding: 16
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    hoverEnabled: true

    background: Item {
        // Elevation 2: a soft shadow below a card without an outline.
        Rectangle {
            anchors.fill: parent
            anchors.topMargin: 2
            anchors.bottomMargin: -2
            radius: 16
            color: "#33000000"
        }
        Rectangle {
            anchors.fill: parent
            radius: 16
            color: card.down ? Theme.surfaceContainerHigh : card.hovered ? Theme.surfaceContainer : Theme.surfaceContainerLow
            Behavior on color { ColorAnimation { duration: 200 } }
        }
    }

    contentItem: RowLayout {
        spacing: 16

        Rectangle {
            Layout.preferredWidth: 56
            Layout.preferredHeight: 56
            radius: 12
            color: Qt.rgba(card.tint.r, card.tint.g, card.tint.b, 0.15)
            Label {
                anchors.centerIn: parent
                text: card.icon.name
                font.pixelSize: 28
                color: card.tint
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 4
            Label {
                Layout.fillWidth: true
                text: card.title
                font.pixelSize: 18
                font.bold: true
                wrapMode: Text.Wrap
                color: Theme.onSurface
            }
            Label {
                Layout.fillWidth: true
                text: card.subtitle
                font.pixelSize: 14
                wrapMode: Text.Wrap
                color: Theme.onSurfaceVariant
            }
        }
        // A forward chevron, pointing the way the text reads.
        Shape {
            Layout.preferredWidth: 10
            Layout.preferredHeight: 16
            transform: Scale { xScale: card.mirrored ? -1 : 1; origin.x: 5 }
            ShapePath {
                strokeColor: Theme.onSurfaceVariant
                strokeWidth: 2
                fillColor: "transparent"
                capStyle: ShapePath.RoundCap
                joinStyle: ShapePath.RoundJoin
                startX: 2
                startY: 1
                PathLine { x: 8; y: 8 }
                PathLine { x: 2; y: 15 }
            }
        }
    }
}
