import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tablebee.Common

// One tab: an optional icon, its text and a count badge (none at 0, "99+" from 100). The
// badge follows the text; with `textUnderIcon` the text goes under the icon and the badge sits
// on the icon's upper corner, which leaves narrow tabs (four on a phone) their whole text.
TabButton {
    id: tab

    property string glyph
    property int count: 0
    property bool textUnderIcon: false
    readonly property string badge: ScreenRules.badgeText(count)

    implicitHeight: Math.max(Style.touchTarget, implicitContentHeight + topPadding + bottomPadding)

    component CountBadge: Label {
        Layout.minimumWidth: implicitHeight
        horizontalAlignment: Text.AlignHCenter
        leftPadding: Style.spaceXs + 2
        rightPadding: Style.spaceXs + 2
        topPadding: 1
        bottomPadding: 1
        color: Theme.onFailure
        font.pixelSize: Style.typeLabelSmall
        font.bold: true
        background: Rectangle {
            radius: height / 2
            color: Theme.failure
        }
    }

    // The layout in use keeps its natural width, centred; on a narrow tab the text gives way first.
    contentItem: Item {
        implicitWidth: children[tab.textUnderIcon ? 1 : 0].implicitWidth
        implicitHeight: children[tab.textUnderIcon ? 1 : 0].implicitHeight

        RowLayout {
            visible: !tab.textUnderIcon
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
            CountBadge {
                objectName: tab.textUnderIcon ? "" : "badge"
                visible: tab.badge.length > 0
                text: tab.badge
                Layout.alignment: Qt.AlignTop
            }
        }

        ColumnLayout {
            visible: tab.textUnderIcon
            anchors.centerIn: parent
            width: Math.min(implicitWidth, parent.width)
            spacing: 2

            Icon {
                Layout.alignment: Qt.AlignHCenter
                glyph: tab.glyph
                color: tab.checked ? Theme.primary : Theme.onSurfaceVariant

                CountBadge {
                    objectName: tab.textUnderIcon ? "badge" : ""
                    visible: tab.badge.length > 0
                    text: tab.badge
                    anchors.left: parent.right
                    anchors.leftMargin: -Style.spaceS
                    anchors.bottom: parent.top
                    anchors.bottomMargin: -Style.spaceS - 2
                }
            }
            Label {
                Layout.alignment: Qt.AlignHCenter
                Layout.maximumWidth: tab.availableWidth
                text: tab.text
                font.pixelSize: Style.typeLabelSmall
                font.weight: Font.Medium
                elide: Text.ElideRight
                color: tab.checked ? Theme.primary : Theme.onSurfaceVariant
            }
        }
    }
}
