pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Dialogs
import QtQuick.Layouts
import Tablebee.Common
import Tablebee.Manage
import Tablebee.Reports

// The restaurant's takings from the paid bills: the sales of a period (totals, trend, the
// latest bills), the best-selling dishes and the orders per waiter code. It only reads; the
// figures follow every payment and every change other devices tell of. The export writes the
// period's tables as a CSV file.
Page {
    id: screen

    // The tab at start: 0 sales, 1 dishes, 2 staff; and the sales tab's period.
    property int initialTab: 0
    property string initialPeriod: "today"

    background: Rectangle {
        color: Theme.background
    }

    ReportsDesk {
        id: desk
        station: Reports
        onExportEnded: (ok, message) => {
            if (ok)
                AppToast.success(screen, message)
            else
                AppToast.error(screen, message)
        }
    }

    header: ColumnLayout {
        spacing: 0

        ManageHeaderBar {
            Layout.fillWidth: true
            title: qsTrId("advancedReports")
            onBack: Navigation.back()

            IconButton {
                objectName: "export"
                glyph: ReportGlyphs.fileDownload
                tint: Theme.onSurface
                toolTip: qsTrId("exportCsv")
                enabled: desk.phase === "ready" && !desk.exporting
                onClicked: saveDialog.open()
            }
        }

        BadgeTabBar {
            id: tabs
            objectName: "tabs"
            Layout.fillWidth: true
            currentIndex: screen.initialTab

            BadgeTabButton {
                objectName: "salesTab"
                glyph: ReportGlyphs.analytics
                text: qsTrId("sales")
            }
            BadgeTabButton {
                objectName: "dishesTab"
                glyph: Icons.restaurantMenu
                text: qsTrId("dishes")
            }
            BadgeTabButton {
                objectName: "staffTab"
                glyph: Icons.people
                text: qsTrId("staff")
            }
        }
    }

    StackLayout {
        anchors.fill: parent
        currentIndex: tabs.currentIndex
        visible: desk.phase === "ready"

        SalesTab {
            objectName: "sales"
            desk: desk
        }
        RankingCard {
            objectName: "dishes"
            glyph: Icons.restaurantMenu
            glyphColor: ReportColors.orange
            title: qsTrId("bestSellingDishes")
            emptyTitle: qsTrId("noDishDataYet")
            emptyText: qsTrId("dishStatsWillAppearHere")
            titleShare: 3
            rows: desk.dishes
        }
        RankingCard {
            objectName: "staff"
            glyph: Icons.people
            glyphColor: ReportColors.purple
            title: qsTrId("staffPerformanceMetrics")
            emptyTitle: qsTrId("noStaffDataYet")
            emptyText: qsTrId("staffStatsWillAppearHere")
            titleShare: 2
            rows: desk.staff
        }
    }

    ListStates {
        objectName: "states"
        anchors.fill: parent
        phase: desk.phase
        errorMessage: desk.error
        onRetry: desk.reload()
    }

    FileDialog {
        id: saveDialog
        objectName: "saveDialog"
        title: qsTrId("exportCsv")
        fileMode: FileDialog.SaveFile
        defaultSuffix: "csv"
        nameFilters: ["CSV (*.csv)"]
        currentFolder: desk.exportFolder
        selectedFile: desk.exportFile
        onAccepted: desk.exportCsv(saveDialog.selectedFile)
    }

    Component.onCompleted: desk.period = screen.initialPeriod
}
