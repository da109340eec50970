import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tablebee.Common

// A card of the editor's form with its heading; its children are laid out in a column.
AppCard {
    id: section

    property string title
    default property alias content: column.data

    ColumnLayout {
        id: column
        width: parent.width
        spacing: Style.spaceM

        Label {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignLeft
            text: section.title
            font.pixelSize: Style.typeTitle
            font.bold: true
            wrapMode: Text.Wrap
            color: Theme.onSurface
        }
    }
}
