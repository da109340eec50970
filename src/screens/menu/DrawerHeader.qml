import QtQuick
import QtQuick.Controls
import QtQuick.Shapes
import Tablebee.Common

// The drawer's header: its title in bold on a diagonal gradient of the primary and secondary
// colours (in the text colour made for them: white on the light theme).
Item {
    id: header

    property string text

    implicitHeight: Math.max(120, label.implicitHeight + 2 * Style.spaceL)

    Shape {
        anchors.fill: parent
        ShapePath {
            strokeWidth: -1
            fillGradient: LinearGradient {
                x1: 0
                y1: 0
                x2: header.width
                y2: header.height
                GradientStop { position: 0; color: Theme.primary }
                GradientStop { position: 1; color: Theme.secondary }
            }
            startX: 0
            startY: 0
            PathLine { x: header.width; y: 0 }
            PathLine { x: header.width; y: header.height }
            PathLine { x: 0; y: header.height }
            PathLine { x: 0; y: 0 }
        }
    }
    Label {
        id: label
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: Style.spaceL
        text: header.text
        font.pixelSize: Style.typeHeadline
        font.bold: true
        wrapMode: Text.Wrap
        color: Theme.onPrimary
    }
}
