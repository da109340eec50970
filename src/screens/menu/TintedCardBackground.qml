import QtQuick
import QtQuick.Shapes
import Tablebee.Common
import Tablebee.Menu

// A card's background tinted with a colour: the card's surface with a diagonal gradient of
// `tint` (strong at the top left, weaker at the bottom right) over it, corners rounded, and the
// card's soft shadow below.
Item {
    id: background

    property color tint
    property real radius: Style.radiusCard
    property bool pressed: false

    Rectangle {
        anchors.fill: parent
        anchors.topMargin: 2
        anchors.bottomMargin: -2
        radius: background.radius
        color: "#33000000"
    }
    Rectangle {
        anchors.fill: parent
        radius: background.radius
        color: background.pressed ? Theme.surfaceContainerHigh : Theme.surfaceContainerLow
    }
    Shape {
        anchors.fill: parent
        ShapePath {
            id: path

            readonly property real w: background.width
            readonly property real h: background.height
            readonly property real r: Math.min(background.radius, w / 2, h / 2)

            strokeWidth: -1
            fillGradient: LinearGradient {
                x1: 0
                y1: 0
                x2: path.w
                y2: path.h
                GradientStop {
                    position: 0
                    color: Qt.rgba(background.tint.r, background.tint.g, background.tint.b, MenuStyle.tintStrong)
                }
                GradientStop {
                    position: 1
                    color: Qt.rgba(background.tint.r, background.tint.g, background.tint.b, MenuStyle.tintWeak)
                }
            }
            startX: path.r
            startY: 0
            PathLine { x: path.w - path.r; y: 0 }
            PathArc { x: path.w; y: path.r; radiusX: path.r; radiusY: path.r }
            PathLine { x: path.w; y: path.h - path.r }
            PathArc { x: path.w - path.r; y: path.h; radiusX: path.r; radiusY: path.r }
            PathLine { x: path.r; y: path.h }
            PathArc { x: 0; y: path.h - path.r; radiusX: path.r; radiusY: path.r }
            PathLine { x: 0; y: path.r }
            PathArc { x: path.r; y: 0; radiusX: path.r; radiusY: path.r }
        }
    }
}
