pragma Singleton
import QtQuick

// The floating notification every screen uses to confirm a success or report an error. A new
// toast dismisses the one shown; a call made for a screen that has gone does nothing.
QtObject {
    id: toasts

    readonly property color successColor: "#4CAF50"
    readonly property color errorColor: "#F44336"
    property QtObject current: null
    readonly property Component popup: Component {
        ToastPopup {}
    }

    function show(context, background, message) {
        if (!context || !context.visible)
            return
        let root = context
        while (root.parent)
            root = root.parent
        if (toasts.current)
            toasts.current.close()
        const shown = toasts.popup.createObject(root, { tint: background, text: message, duration: 2000 })
        toasts.current = shown
        shown.open()
    }

    function success(context, message) {
        show(context, successColor, message)
    }

    function error(context, message) {
        show(context, errorColor, message)
    }
}
