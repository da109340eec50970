import QtQuick
import QtQuick.Shapes

// Paints what lies outside rounded corners in `color` (the colour behind the item), so that a
// square picture under it shows rounded corners. A radius of 0 leaves that pair of corners
// square.
Shape {
    id: corners

    property color color
    property real topRadius: 0
    property real bottomRadius: 0

    // Top left.
    ShapePath {
        strokeWidth: -1
        fillColor: corners.color
        startX: 0
        startY: 0
        PathLine { x: corners.topRadius; y: 0 }
        PathArc {
            x: 0
            y: corners.topRadius
            radiusX: corners.topRadius
            radiusY: corners.topRadius
            direction: PathArc.Counterclockwise
        }
        PathLine { x: 0; y: 0 }
    }
    // Top right.
    ShapePath {
        strokeWidth: -1
        fillColor: corners.color
        startX: corners.width
        startY: 0
        PathLine { x: corners.width; y: corners.topRadius }
        PathArc {
            x: corners.width - corners.topRadius
            y: 0
            radiusX: corners.topRadius
            radiusY: corners.topRadius
            direction: PathArc.Counterclockwise
        }
        PathLine { x: corners.width; y: 0 }
    }
    // Bottom right.
    ShapePath {
        strokeWidth: -1
        fillColor: corners.color
        startX: corners.width
        startY: corners.height
        PathLine { x: corners.width - corners.bottomRadius; y: corners.height }
        PathArc {
            x: corners.width
            y: corners.height - corners.bottomRadius
            radiusX: corners.bottomRadius
            radiusY: corners.bottomRadius
            direction: PathArc.Counterclockwise
        }
        PathLine { x: corners.width; y: corners.height }
    }
    // Bottom left.
    ShapePath {
        strokeWidth: -1
        fillColor: corners.color
        startX: 0
        startY: corners.height
        PathLine { x: 0; y: corners.height - corners.bottomRadius }
        PathArc {
            x: corners.bottomRadius
            y: corners.height
            radiusX: corners.bottomRadius
            radiusY: corners.bottomRadius
            direction: PathArc.Counterclockwise
        }
        PathLine { x: 0; y: corners.height }
    }
}
