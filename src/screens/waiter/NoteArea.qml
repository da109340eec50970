import QtQuick
import QtQuick.Controls
import Tablebee.Common

// A text of a few lines in the look of the app's text field: filled, outlined, its label
// floating above the text, an icon before it. Like a text field it holds at most
// `maximumLength` characters (none: no limit), which a text area does not do by itself.
TextArea {
    id: area

    property string label
    property string glyph
    property int lines: 2
    property int maximumLength: -1
    readonly property bool floating: activeFocus || text.length > 0

    topPadding: 26
    bottomPadding: 10
    leftPadding: LayoutMirroring.enabled ? Style.spaceL : Style.spaceL + Style.icon + Style.spaceM
    rightPadding: LayoutMirroring.enabled ? Style.spaceL + Style.icon + Style.spaceM : Style.spaceL
    implicitHeight: topPadding + bottomPadding + lines * Math.ceil(fontMetrics.lineSpacing)
    wrapMode: TextEdit.Wrap
    color: Theme.onSurface
    font.pixelSize: Style.typeBodyLarge
    selectionColor: Theme.primary
    selectedTextColor: Theme.onPrimary
    placeholderText: ""
    onTextChanged: {
        if (maximumLength >= 0 && length > maximumLength)
            remove(maximumLength, length);
    }

    FontMetrics {
        id: fontMetrics
        font: area.font
    }

    background: Rectangle {
        radius: Style.radiusControl
        color: Theme.surfaceContainerHigh
        border.width: area.activeFocus ? 2 : 1
        border.color: area.activeFocus ? Theme.primary : Theme.outline

        Icon {
            anchors.left: parent.left
            anchors.leftMargin: Style.spaceL
            y: area.topPadding + (Math.ceil(fontMetrics.lineSpacing) - height) / 2
            glyph: area.glyph
            color: area.activeFocus ? Theme.primary : Theme.onSurfaceVariant
        }
        Label {
            x: area.leftPadding
            y: area.floating ? Style.spaceXs + 2 : area.topPadding
            width: parent.width - area.leftPadding - area.rightPadding
            elide: Text.ElideRight
            text: area.label
            font.pixelSize: area.floating ? Style.typeLabelSmall : Style.typeBodyLarge
            color: area.activeFocus ? Theme.primary : Theme.onSurfaceVariant
            Behavior on y { NumberAnimation { duration: Style.durationShort } }
            Behavior on font.pixelSize { NumberAnimation { duration: Style.durationShort } }
        }
    }
}
