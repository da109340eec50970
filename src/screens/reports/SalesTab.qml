pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tablebee.Common
import Tablebee.Reports

// The sales of a period: the period's chips, the total, the number and the average of its
// paid bills, their trend (by the hour today, by the day over a week or a month) and the latest
// ten. Without any paid bill, a line that says so.
Item {
    id: tab

    required property ReportsDesk desk

    Label {
        objectName: "noSales"
        anchors.centerIn: parent
        width: Math.min(parent.width - 2 * Style.spaceXl, Style.contentMaxWidth)
        visible: !tab.desk.hasSales
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: qsTrId("noSalesData")
        font.pixelSize: Style.typeBodyLarge
        color: Theme.onSurfaceVariant
    }

    Flickable {
        id: flick
        objectName: "salesPage"
        anchors.fill: parent
        visible: tab.desk.hasSales
        contentHeight: column.implicitHeight + 2 * Style.spaceL
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ScrollBar.vertical: ScrollBar {}

        ColumnLayout {
            id: column
            x: Style.spaceL
            y: Style.spaceL
            width: flick.width - 2 * Style.spaceL
            spacing: Style.spaceXl

            // The period.
            AppCard {
                Layout.fillWidth: true
                padding: Style.spaceS

                RowLayout {
                    anchors.left: parent.left
                    anchors.right: parent.right
                    spacing: Style.spaceS

                    Repeater {
                        model: ["today", "week", "month"]
                        delegate: PeriodChip {
                            required property string modelData
                            objectName: "period-" + modelData
                            Layout.fillWidth: true
                            Layout.preferredWidth: 1
                            text: qsTrId(modelData)
                            checked: tab.desk.period === modelData
                            onClicked: tab.desk.period = modelData
                        }
                    }
                }
            }

            // The figures.
            RowLayout {
                Layout.fillWidth: true
                spacing: Style.spaceL

                MetricCard {
                    objectName: "totalRevenue"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    glyph: ReportGlyphs.attachMoney
                    glyphColor: ReportColors.green
                    label: qsTrId("totalRevenue")
                    value: tab.desk.totalRevenueText
                }
                MetricCard {
                    objectName: "orders"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    glyph: Icons.receiptLong
                    glyphColor: ReportColors.blue
                    label: qsTrId("orders")
                    value: tab.desk.ordersText
                }
                MetricCard {
                    objectName: "average"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    glyph: ReportGlyphs.trendingUp
                    glyphColor: ReportColors.orange
                    label: qsTrId("avgOrder")
                    value: tab.desk.averageText
                }
            }

            // The trend.
            AppCard {
                Layout.fillWidth: true

                ColumnLayout {
                    anchors.left: parent.left
                    anchors.right: parent.right
                    spacing: Style.spaceS

                    Label {
                        text: qsTrId("salesTrend")
                        font.pixelSize: Style.typeTitle
                        font.bold: true
                        color: Theme.onSurface
                    }
                    SalesChart {
                        objectName: "chart"
                        Layout.fillWidth: true
                        Layout.preferredHeight: 200
                        desk: tab.desk
                    }
                }
            }

            // The latest bills.
            AppCard {
                Layout.fillWidth: true

                ColumnLayout {
                    anchors.left: parent.left
                    anchors.right: parent.right
                    spacing: Style.spaceS

                    Label {
                        text: qsTrId("dailyBreakdown")
                        font.pixelSize: Style.typeTitle
                        font.bold: true
                        color: Theme.onSurface
                    }
                    Label {
                        objectName: "noBills"
                        Layout.fillWidth: true
                        visible: tab.desk.breakdown.count === 0
                        text: qsTrId("noSalesData")
                        wrapMode: Text.Wrap
                        font.pixelSize: Style.typeBody
                        color: Theme.onSurfaceVariant
                    }
                    // A column, not the layout: the rows come and go with the figures, and a
                    // layout that is hidden (another tab) would keep the rows that went.
                    Column {
                        id: billsColumn
                        Layout.fillWidth: true
                        spacing: Style.spaceXs

                        Repeater {
                            objectName: "breakdown"
                            model: tab.desk.breakdown
                            delegate: RowLayout {
                                id: billRow
                                required property string title
                                required property string detail
                                required property string amountText

                                width: billsColumn.width
                                height: Math.max(Style.touchTarget, implicitHeight)
                                spacing: Style.spaceM

                                Icon {
                                    glyph: Icons.receipt
                                    color: Theme.onSurfaceVariant
                                }
                                ColumnLayout {
                                    Layout.fillWidth: true
                                    spacing: 0
                                    Label {
                                        Layout.fillWidth: true
                                        text: billRow.title
                                        elide: Text.ElideRight
                                        horizontalAlignment: Text.AlignLeft
                                        font.pixelSize: Style.typeBodyLarge
                                        color: Theme.onSurface
                                    }
                                    Label {
                                        Layout.fillWidth: true
                                        text: billRow.detail
                                        elide: Text.ElideRight
                                        horizontalAlignment: Text.AlignLeft
                                        font.pixelSize: Style.typeBody
                                        color: Theme.onSurfaceVariant
                                    }
                                }
                                Label {
                                    text: billRow.amountText
                                    font.pixelSize: Style.typeBodyLarge
                                    font.bold: true
                                    color: Theme.onSurface
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
