pragma Singleton
import QtQuick

// Icons of the settings station beyond the shared set: code points of the same icon font
// (`Icons.family`).
QtObject {
    readonly property string language: "\ue894"
    readonly property string palette: "\ue40a"
    readonly property string store: "\ue8d1"
    readonly property string key: "\ue0da"
    readonly property string lockOpen: "\ue898"
    readonly property string security: "\ue32a"
    readonly property string assessment: "\ue85c"
    readonly property string backup: "\ue864"
    readonly property string restore: "\ue8b3"
    readonly property string phone: "\ue324"
    readonly property string sun: "\ue430"
    readonly property string moon: "\ue3a8"
    readonly property string autorenew: "\ue863"
}
