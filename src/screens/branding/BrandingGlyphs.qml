import QtQuick

// Icons of the branding and About screens beyond the shared set: code points of the same icon
// font (draw them with `Icon`). Each screen makes its own (a plain object, not a singleton).
QtObject {
    readonly property string save: "\ue161"
    readonly property string photoLibrary: "\ue413"
    readonly property string store: "\ue8d1"
    readonly property string chat: "\ue0b7"
    readonly property string language: "\ue894"
    readonly property string palette: "\ue40a"
    readonly property string star: "\ue838"
    readonly property string feedback: "\ue87f"
}
