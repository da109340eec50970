pragma Singleton
import QtQuick
import Tablebee.Common

// The floating messages every screen uses. Toasts confirm a success or report an error for two
// seconds, in green or red; snack bars are transient messages in the inverse surface colour (or
// green or red), for four seconds unless told (one second for a quick confirmation such as
// "added to cart"), above `bottomClearance` pixels kept free for a screen's bottom bar. A new
// message dismisses the one shown; a call made for a screen that has gone does nothing.
// (Toasts and snack bars share this one singleton: two singletons of a module that both
// import it would each wait for the other to load.)
QtObject {
    id: messages

    property ToastPopup current: null
    readonly property Component popup: Component {
        ToastPopup {}
    }

    function present(context, message, background, foreground, duration, radius, bottomClearance) {
        if (!context || !context.visible)
            return
        let root = context
        while (root.parent)
            root = root.parent
        if (messages.current)
            messages.current.close()
        const shown = messages.popup.createObject(root, {
            tint: background, textColor: foreground, text: message, duration: duration, radius: radius,
            margin: Style.spaceL, fontSize: Style.typeBody, fadeDuration: Style.durationShort,
            bottomClearance: bottomClearance === undefined ? 0 : bottomClearance
        })
        messages.current = shown
        shown.open()
    }

    // Closes the message shown, if any (the screens it was shown for have gone).
    function dismiss() {
        if (messages.current)
            messages.current.close()
    }

    function show(context, background, message, foreground) {
        present(context, message, background, foreground === undefined ? Theme.onSuccess : foreground,
                Style.toastDuration, Style.radiusToast)
    }

    function success(context, message) {
        present(context, message, Theme.success, Theme.onSuccess, Style.toastDuration, Style.radiusToast)
    }

    function error(context, message) {
        present(context, message, Theme.failure, Theme.onFailure, Style.toastDuration, Style.radiusToast)
    }

    function snackBar(context, message, duration, bottomClearance) {
        present(context, message, Theme.inverseSurface, Theme.inverseOnSurface,
                duration === undefined ? Style.snackBarDuration : duration, Style.radiusSnackBar, bottomClearance)
    }

    function snackBarSuccess(context, message, duration) {
        present(context, message, Theme.success, Theme.onSuccess,
                duration === undefined ? Style.snackBarDuration : duration, Style.radiusSnackBar)
    }

    function snackBarError(context, message, duration) {
        present(context, message, Theme.failure, Theme.onFailure,
                duration === undefined ? Style.snackBarDuration : duration, Style.radiusSnackBar)
    }
}
