pragma Singleton
import QtQuick
import Tablebee.Common

// A transient message at the bottom of the window in the theme's inverse surface colour;
// like the toast, a new one replaces the old and a gone screen gets none.
QtObject {
    id: bars

    property QtObject current: null
    readonly property Component popup: Component {
        ToastPopup {}
    }

    function show(context, message) {
        if (!context || !context.visible)
            return
        let root = context
        while (root.parent)
            root = root.parent
        if (bars.current)
            bars.current.close()
        const shown = bars.popup.createObject(root, {
            tint: Theme.inverseSurface, textColor: Theme.inverseOnSurface, text: message, duration: 4000, radius: 4
        })
        bars.current = shown
        shown.open()
    }
}
