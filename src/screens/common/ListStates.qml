import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tablebee.Common

// What a list shows instead of its rows: a progress indicator while it loads, an icon and a
// text when it is empty, the error with a retry button when it failed. Hidden once `phase` is
// "ready"; lay it over the list.
Item {
    id: states

    // "loading", "empty", "error" or "ready".
    property string phase: "ready"
    property string emptyText
    property string emptyGlyph: Icons.inbox
    // The error's own text, shown after the catalogue's "An error occurred".
    property string errorText
    // The whole error text when it is already formatted (a state holder's `error`); it takes
    // the place of the above.
    property string errorMessage
    property bool canRetry: true
    signal retry()

    visible: phase !== "ready"

    BusyIndicator {
        objectName: "loading"
        anchors.centerIn: parent
        running: states.phase === "loading"
        visible: running
    }

    ColumnLayout {
        anchors.centerIn: parent
        width: Math.min(parent.width - 2 * Style.spaceXl, Style.contentMaxWidth)
        visible: states.phase === "empty" || states.phase === "error"
        spacing: Style.spaceM

        Icon {
            Layout.alignment: Qt.AlignHCenter
            glyph: states.phase === "error" ? Icons.error : states.emptyGlyph
            size: Style.iconEmpty
            color: states.phase === "error" ? Theme.error : Theme.onSurfaceVariant
        }
        Label {
            objectName: "message"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: states.phase !== "error" ? states.emptyText
                  : states.errorMessage.length > 0 ? states.errorMessage : qsTrId("errorOccurred").arg(states.errorText)
            font.pixelSize: Style.typeBodyLarge
            color: Theme.onSurfaceVariant
        }
        Button {
            objectName: "retry"
            Layout.alignment: Qt.AlignHCenter
            visible: states.phase === "error" && states.canRetry
            text: qsTrId("retry")
            icon.source: ""
            onClicked: states.retry()
        }
    }
}
