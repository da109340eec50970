import QtQuick
import QtCharts
import Tablebee.Common
import Tablebee.Reports

// The sales trend: one smooth orange line with a dot at every point over grid lines in a frame,
// values on all four sides; a change of the figures moves it within 150 ms.
ChartView {
    id: chart

    required property ReportsDesk desk
    // Labels every hour or day up to 12 points, then every fourth or fifth.
    readonly property int step: desk.trendPoints > 12 ? (desk.trendPoints % 4 === 0 ? 4 : 5) : 1

    antialiasing: true
    backgroundColor: "transparent"
    plotAreaColor: "transparent"
    legend.visible: false
    margins.left: 0
    margins.right: 0
    margins.top: 0
    margins.bottom: 0
    animationOptions: ChartView.SeriesAnimations
    animationDuration: 150

    // ValuesAxis is QValueAxis under its first QML name; the type files give both names to one
    // C++ type, and QML's tools know it only by this one.
    ValuesAxis {
        id: bottomAxis
        min: 0
        max: Math.max(1, chart.desk.trendPoints - 1)
        tickType: ValuesAxis.TicksDynamic
        tickAnchor: 0
        tickInterval: chart.step
        minorTickCount: 0
        labelFormat: "%d"
        labelsColor: Theme.onSurfaceVariant
        gridLineColor: Theme.outlineVariant
        color: Theme.outline
    }
    ValuesAxis {
        id: leftAxis
        min: 0
        max: chart.desk.trendTop
        tickCount: 5
        labelFormat: "%.0f"
        labelsColor: Theme.onSurfaceVariant
        gridLineColor: Theme.outlineVariant
        color: Theme.outline
    }
    ValuesAxis {
        id: topAxis
        min: bottomAxis.min
        max: bottomAxis.max
        tickType: ValuesAxis.TicksDynamic
        tickAnchor: 0
        tickInterval: chart.step
        labelFormat: "%d"
        labelsColor: Theme.onSurfaceVariant
        gridVisible: false
        color: Theme.outline
    }
    ValuesAxis {
        id: rightAxis
        min: leftAxis.min
        max: leftAxis.max
        tickCount: leftAxis.tickCount
        labelFormat: "%.0f"
        labelsColor: Theme.onSurfaceVariant
        gridVisible: false
        color: Theme.outline
    }

    SplineSeries {
        id: line
        axisX: bottomAxis
        axisY: leftAxis
        axisXTop: topAxis
        axisYRight: rightAxis
        color: ReportColors.orange
        width: 3
        pointsVisible: true
    }
    VXYModelMapper {
        model: chart.desk.trend
        series: line
        xColumn: 0
        yColumn: 1
    }
}
