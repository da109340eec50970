import QtQuick
import Tablebee.Common

// A dish photo, decoded off the UI thread at the size shown (the `dishphoto` image provider),
// or the grey placeholder with a no-photo icon. `revision` tells a changed photo from the one
// cached. Images are not kept once the view goes: the provider's bounded cache is the only one.
Rectangle {
    id: view

    property int dishId: -1
    property bool hasPhoto: false
    property int revision: 0
    property int fillMode: Image.PreserveAspectCrop
    readonly property bool shown: image.status === Image.Ready

    color: Theme.surfaceContainerHighest
    clip: true

    Icon {
        anchors.centerIn: parent
        visible: !view.shown
        glyph: view.hasPhoto ? Icons.image : Icons.noPhotography
        size: Math.min(Style.iconEmpty, Math.min(view.width, view.height) / 2)
        color: Theme.onSurfaceVariant
    }
    Image {
        id: image
        objectName: "photo"
        anchors.fill: parent
        visible: view.shown
        asynchronous: true
        cache: false
        fillMode: view.fillMode
        sourceSize.width: Math.ceil(view.width * Screen.devicePixelRatio)
        sourceSize.height: Math.ceil(view.height * Screen.devicePixelRatio)
        source: view.hasPhoto && view.dishId >= 0 && view.width > 0 && view.height > 0
                ? "image://dishphoto/" + view.dishId + "/" + view.revision : ""
    }
}
