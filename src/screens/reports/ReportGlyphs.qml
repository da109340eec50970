pragma Singleton
import QtQuick

// Icons of the reports beyond the shared set: code points of the same icon font (draw them with
// `Icon`).
QtObject {
    readonly property string analytics: "\uef3e"
    readonly property string attachMoney: "\ue227"
    readonly property string trendingUp: "\ue8e5"
    readonly property string fileDownload: "\ue2c4"
}
