pragma Singleton
import QtQuick

// Icons of the management screens beyond the shared set: code points of the same icon font
// (draw them with `Icon`).
QtObject {
    readonly property string save: "\ue161"
    readonly property string photoLibrary: "\ue413"
    readonly property string block: "\ue14b"
    readonly property string expandMore: "\ue5cf"
    readonly property string personAdd: "\ue7fe"
}
