pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tablebee.Common
import Tablebee.Reports

// A ranking of the paid bills in one card (the best-selling dishes, the staff): its heading,
// then one row a dish or a code — the name in `titleShare` parts of the width left beside the
// amount, the orders in the remaining part, the money taken — or an empty state.
Flickable {
    id: page

    property string glyph
    property color glyphColor
    property string title
    property string emptyTitle
    property string emptyText
    // Out of `titleShare + 1` parts of the width beside the amount, the name takes `titleShare`.
    property int titleShare: 3
    property ReportRowsModel rows

    contentHeight: card.implicitHeight + 2 * Style.spaceL
    boundsBehavior: Flickable.StopAtBounds
    clip: true
    ScrollBar.vertical: ScrollBar {}

    AppCard {
        id: card
        x: Style.spaceL
        y: Style.spaceL
        width: page.width - 2 * Style.spaceL

        ColumnLayout {
            anchors.left: parent.left
            anchors.right: parent.right
            spacing: Style.spaceM

            Item {
                Layout.fillWidth: true
                implicitHeight: Math.max(headerIcon.implicitHeight, heading.implicitHeight)

                Icon {
                    id: headerIcon
                    anchors.left: parent.left
                    anchors.verticalCenter: parent.verticalCenter
                    glyph: page.glyph
                    color: page.glyphColor
                }
                Label {
                    id: heading
                    anchors.left: headerIcon.right
                    anchors.leftMargin: Style.spaceS
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    text: page.title
                    wrapMode: Text.Wrap
                    horizontalAlignment: Text.AlignLeft
                    font.pixelSize: 20
                    font.bold: true
                    color: Theme.onSurface
                }
            }

            ColumnLayout {
                objectName: "empty"
                Layout.fillWidth: true
                Layout.topMargin: Style.spaceXl
                Layout.bottomMargin: Style.spaceXl
                visible: page.rows && page.rows.count === 0
                spacing: Style.spaceS

                Icon {
                    Layout.alignment: Qt.AlignHCenter
                    glyph: page.glyph
                    size: Style.iconEmpty
                    opacity: 0.38
                    color: Theme.onSurfaceVariant
                }
                Label {
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    text: page.emptyTitle
                    font.pixelSize: Style.typeBodyLarge
                    font.bold: true
                    color: Theme.onSurface
                }
                Label {
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    text: page.emptyText
                    font.pixelSize: Style.typeBody
                    color: Theme.onSurfaceVariant
                }
            }

            // A column, not the layout: the rows come and go with the figures, and a layout that
            // is hidden (another tab) would keep the rows that went.
            Column {
                id: rowsColumn
                Layout.fillWidth: true
                spacing: Style.spaceXs

                Repeater {
                    objectName: "rows"
                    model: page.rows

                    delegate: RowLayout {
                        id: row
                        required property string title
                        required property string detail
                        required property string amountText

                        width: rowsColumn.width
                        height: Math.max(Style.touchTarget, implicitHeight)
                        spacing: Style.spaceM

                        Label {
                            Layout.fillWidth: true
                            Layout.preferredWidth: page.titleShare
                            Layout.minimumWidth: 0
                            text: row.title
                            elide: Text.ElideRight
                            horizontalAlignment: Text.AlignLeft
                            font.pixelSize: Style.typeBodyLarge
                            color: Theme.onSurface
                        }
                        Label {
                            Layout.fillWidth: true
                            Layout.preferredWidth: 1
                            Layout.minimumWidth: 0
                            text: row.detail
                            elide: Text.ElideRight
                            horizontalAlignment: Text.AlignLeft
                            font.pixelSize: Style.typeBody
                            color: Theme.onSurfaceVariant
                        }
                        Label {
                            text: row.amountText
                            font.pixelSize: Style.typeBodyLarge
                            font.bold: true
                            color: ReportColors.green
                        }
                    }
                }
            }
        }
    }
}
