import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tablebee.Common
import Tablebee.Manage
import Tablebee.Menu

// One row of the dish management list: a category's heading (title, number of dishes, and a
// chevron that turns when open), or one of its dishes (photo, name, price and unit with the
// promotion price, and the signs for hot, promotion and sold out). Tapping a heading opens or
// closes it; tapping a dish edits it.
AbstractButton {
    id: row

    property bool isHeading: false
    property bool expanded: false
    property string title
    property string countText
    property int dishId: -1
    property string name
    property string subtitle
    property bool isHot: false
    property bool hasActivePromotion: false
    property bool noStock: false
    property bool hasPhoto: false
    property int photoRevision: 0

    readonly property color cardColor: down ? Theme.surfaceContainerHigh
                                     : hovered ? Theme.surfaceContainer : Theme.surfaceContainerLow

    implicitHeight: isHeading ? Math.max(72, headingRow.implicitHeight + 2 * Style.spaceM) + Style.spaceM
                              : Math.max(74, dishRow.implicitHeight + 2 * Style.spaceM)
    hoverEnabled: true
    Accessible.name: isHeading ? title + ", " + countText : name + ", " + subtitle

    background: Rectangle {
        // A heading leaves a gap above it, between the categories.
        y: row.isHeading ? Style.spaceM : 0
        height: parent.height - y
        radius: row.isHeading ? Style.radiusCard : 0
        color: row.cardColor
        // An open heading joins the dishes below it.
        Rectangle {
            visible: row.isHeading && row.expanded
            anchors.bottom: parent.bottom
            width: parent.width
            height: parent.radius
            color: parent.color
        }
        Rectangle {
            visible: !row.isHeading
            x: Style.spaceL
            width: parent.width - 2 * Style.spaceL
            height: 1
            color: Theme.outlineVariant
        }
    }

    // The two layouts lie over the button (rather than in its content item, which is made
    // later): only one shows.
    Item {
        anchors.fill: parent
        RowLayout {
            id: headingRow
            visible: row.isHeading
            anchors.fill: parent
            anchors.topMargin: Style.spaceM
            anchors.leftMargin: Style.spaceL
            anchors.rightMargin: Style.spaceS
            spacing: Style.spaceM

            ColumnLayout {
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignVCenter
                spacing: 2
                Label {
                    objectName: "title"
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignLeft
                    text: row.title
                    font.pixelSize: Style.typeTitleLarge
                    wrapMode: Text.Wrap
                    color: Theme.onSurface
                }
                Label {
                    objectName: "count"
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignLeft
                    text: row.countText
                    font.pixelSize: Style.typeBody
                    color: Theme.onSurfaceVariant
                }
            }
            Icon {
                Layout.preferredWidth: Style.touchTarget
                Layout.alignment: Qt.AlignVCenter
                glyph: ManageGlyphs.expandMore
                color: Theme.onSurfaceVariant
                rotation: row.expanded ? 180 : 0
                Behavior on rotation { NumberAnimation { duration: Style.durationShort } }
            }
        }

        RowLayout {
            id: dishRow
            visible: !row.isHeading
            anchors.fill: parent
            anchors.leftMargin: Style.spaceL
            anchors.rightMargin: Style.spaceS
            spacing: Style.spaceM

            PhotoView {
                objectName: "photo"
                Layout.preferredWidth: 50
                Layout.preferredHeight: 50
                Layout.alignment: Qt.AlignVCenter
                radius: Style.spaceS
                dishId: row.isHeading ? -1 : row.dishId
                hasPhoto: row.hasPhoto
                revision: row.photoRevision

                RoundedCorners {
                    anchors.fill: parent
                    color: row.cardColor
                    topRadius: Style.spaceS
                    bottomRadius: Style.spaceS
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignVCenter
                spacing: 2
                Label {
                    objectName: "name"
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignLeft
                    text: row.name
                    font.pixelSize: Style.typeBodyLarge
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                    color: Theme.onSurface
                }
                Label {
                    objectName: "subtitle"
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignLeft
                    text: row.subtitle
                    font.pixelSize: Style.typeBody
                    wrapMode: Text.Wrap
                    color: Theme.onSurfaceVariant
                }
            }
            Icon {
                objectName: "hotSign"
                visible: row.isHot
                glyph: Icons.localFireDepartment
                color: MenuStyle.hotColor
                Accessible.ignored: false
                Accessible.name: qsTrId("hotSale")
            }
            Icon {
                objectName: "promotionSign"
                visible: row.hasActivePromotion
                glyph: Icons.localOffer
                color: MenuStyle.promoColor
            }
            Icon {
                objectName: "soldOutSign"
                visible: row.noStock
                glyph: ManageGlyphs.block
                color: Theme.onSurfaceVariant
                Accessible.ignored: false
                Accessible.name: qsTrId("outOfStock")
            }
            Icon {
                glyph: Icons.chevronRight
                mirrorInRightToLeft: true
                color: Theme.onSurfaceVariant
            }
        }
    }
}
