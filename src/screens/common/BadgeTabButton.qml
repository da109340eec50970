import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tablebee.Common

// One tab: an optional icon, its text and a count badge after it (none at 0, "99+" from 100).
TabButton {
    id: tab

    property string glyph
    property int count: 0
    readonly property string badge: ScreenRules.badgeText(count)

    implicitHeight: Math.max(Style.touchTarget, implicitContentHeight + topPadding + bottomPadding)

    // The row keeps its natural width, centred; on a narrow tab the text gives way first.
    contentItem: Item {
        implicitWidth: children[0].implicitWidth
        implicitHeight: children[0].implicitHeight

        RowLayout {
            anchors.centerIn: parent
            width: Math.min(implicitWidth, parent.width)
            spacing: Style.spaceXs

            Icon {
                visible: tab.glyph.length > 0
                glyph: tab.glyph
                color: tab.checked ? Theme.primary : Theme.onSurfaceVariant
            }
            Label {
                // What the icon and the badge leave of the tab.
                Layout.maximumWidth: tab.availableWidth - (tab.glyph.length > 0 ? Style.icon + Style.spaceXs : 0)
                                     - (tab.badge.length > 0 ? Style.spaceXxl + Style.spaceXs : 0)
                text: tab.text
                font.pixelSize: Style.typeBody
                font.weight: Font.Medium
                elide: Text.ElideRight
                color: tab.checked ? Theme.primary : Theme.onSurfaceVariant
            }
            Label {
                objectName: "badge"
                visible: tab.badge.length > 0
                Layout.alignment: Qt.AlignTop
                Layout.minimumWidth: implicitHeight
                horizontalAlignment: Text.AlignHCenter
                leftPadding: Style.spaceXs + 2
                rightPadding: Style.spaceXs + 2
                topPadding: 1
                bottomPadding: 1
                text: tab.badge
                color: Theme.onFailure
                font.pixelSize: Style.typeLabelSmall
                font.bold: true
                background: Rectangle {
                    radius: height / 2
                    color: Theme.failure
                }
            }
        }
    }
}
