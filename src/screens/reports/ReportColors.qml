pragma Singleton
import QtQuick
import Tablebee.Common

// The reports' accent colours (icons, the trend line), a lighter tone in the dark theme.
QtObject {
    readonly property color green: Theme.success
    readonly property color blue: Theme.dark ? "#90caf9" : "#1565c0"
    readonly property color orange: Theme.dark ? "#ffb74d" : "#e65100"
    readonly property color purple: Theme.dark ? "#ce93d8" : "#7b1fa2"
}
