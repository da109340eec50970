import QtQuick
import QtQuick.Controls
import Tablebee.Common

// The bold heading above a card of the branding and About screens.
Label {
    horizontalAlignment: Text.AlignLeft
    wrapMode: Text.Wrap
    font.pixelSize: Style.typeTitle
    font.bold: true
    color: Theme.onSurface
}
