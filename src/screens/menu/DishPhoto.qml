import QtQuick
import Tablebee.Common

// A dish's photo, decoded off the UI thread at `decodeSize` (a fixed size, so that a view
// that grows or shrinks — the detail's header — keeps the image it has), or the light grey
// area with a restaurant icon. `photoVersion` tells a changed photo from the one cached. The
// provider's bounded cache is the only one kept.
Rectangle {
    id: view

    property int dishId: -1
    property bool hasPhoto: false
    property int photoVersion: 0
    property size decodeSize: Qt.size(width, height)
    property real iconSize: Style.iconEmpty * 0.75
    readonly property bool shown: image.status === Image.Ready

    color: Theme.surfaceContainerHighest
    clip: true

    Icon {
        anchors.centerIn: parent
        visible: !view.shown
        glyph: Icons.restaurant
        size: view.iconSize
        color: Theme.onSurfaceVariant
    }
    Image {
        id: image
        objectName: "photo"
        anchors.fill: parent
        visible: view.shown
        asynchronous: true
        cache: false
        fillMode: Image.PreserveAspectCrop
        sourceSize.width: Math.ceil(view.decodeSize.width * Screen.devicePixelRatio)
        sourceSize.height: Math.ceil(view.decodeSize.height * Screen.devicePixelRatio)
        source: view.hasPhoto && view.dishId >= 0 && view.decodeSize.width > 0 && view.decodeSize.height > 0
                ? "image://dishphoto/" + view.dishId + "/" + view.photoVersion : ""
    }
}
