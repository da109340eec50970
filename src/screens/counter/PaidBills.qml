pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tablebee.Common
import Tablebee.Counter

// The paid tab: the day (today, all days, a picked day — each bill's day is the day its order
// was sent), the table chips, and the paid bills they leave; on the picked-day tab without a
// day, a prompt to pick one.
FocusScope {
    id: paid

    required property CounterDesk desk
    signal billChosen(string orderNumber)

    // The table chips: all tables first, then each table.
    function chipsOf(tables) {
        return ["", ...tables]
    }

    // Opens the date picker on the picked day (today when none).
    function pickDate() {
        datePicker.openAt(desk.pickedDate)
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        BadgeTabBar {
            id: dayTabs
            objectName: "dayTabs"
            Layout.fillWidth: true
            currentIndex: paid.desk.dayFilter
            onCurrentIndexChanged: paid.desk.dayFilter = currentIndex

            BadgeTabButton {
                objectName: "todayTab"
                text: qsTrId("today")
            }
            BadgeTabButton {
                objectName: "allDaysTab"
                text: qsTrId("all")
            }
            BadgeTabButton {
                objectName: "dateTab"
                glyph: Icons.calendarToday
                text: paid.desk.pickedDateText.length > 0 ? paid.desk.pickedDateText : qsTrId("date")
            }
        }

        RowLayout {
            objectName: "dateRow"
            Layout.fillWidth: true
            Layout.leftMargin: Style.spaceL
            Layout.rightMargin: Style.spaceL
            Layout.topMargin: Style.spaceS
            visible: paid.desk.dayFilter === 2
            spacing: Style.spaceS

            Button {
                id: selectDate
                objectName: "selectDate"
                Layout.fillWidth: true
                Layout.minimumHeight: Style.touchTarget
                flat: true
                focusPolicy: Qt.TabFocus
                contentItem: RowLayout {
                    spacing: Style.spaceS
                    Icon {
                        glyph: Icons.dateRange
                        color: Theme.primary
                    }
                    Label {
                        objectName: "selectDateText"
                        Layout.fillWidth: true
                        horizontalAlignment: Text.AlignLeft
                        text: paid.desk.pickedDateText.length > 0
                              ? qsTrId("selectedDateWithValue").arg(paid.desk.pickedDateText) : qsTrId("selectADate")
                        wrapMode: Text.Wrap
                        font.pixelSize: Style.typeBodyLarge
                        color: Theme.primary
                    }
                }
                background: Rectangle {
                    radius: Style.radiusControl
                    color: selectDate.down ? Theme.surfaceContainerHigh : "transparent"
                    border.width: 1
                    border.color: Theme.outline
                }
                onClicked: paid.pickDate()
            }
            IconButton {
                objectName: "clearDate"
                visible: paid.desk.pickedDate.length > 0
                glyph: Icons.clear
                toolTip: qsTrId("clearDate")
                focusPolicy: Qt.TabFocus
                onClicked: paid.desk.clearDate()
            }
        }

        RowLayout {
            objectName: "tableRow"
            Layout.fillWidth: true
            Layout.leftMargin: Style.spaceL
            Layout.topMargin: Style.spaceXs
            spacing: Style.spaceS

            Icon {
                glyph: Icons.tableRestaurant
                color: Theme.onSurfaceVariant
            }
            Label {
                text: qsTrId("tableNumber") + ":"
                font.pixelSize: Style.typeBody
                font.weight: Font.Medium
                color: Theme.onSurfaceVariant
            }
            ListView {
                id: chips
                objectName: "tableChips"
                Layout.fillWidth: true
                implicitHeight: Style.touchTarget
                orientation: ListView.Horizontal
                spacing: Style.spaceS
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                rightMargin: Style.spaceL
                model: paid.chipsOf(paid.desk.tables)
                delegate: FilterChip {
                    required property string modelData
                    objectName: "chip_" + modelData
                    focusPolicy: Qt.TabFocus
                    text: modelData.length === 0 ? qsTrId("allTables") : qsTrId("tableWithNumber").arg(modelData)
                    checked: paid.desk.selectedTable === modelData
                    onClicked: {
                        // The all-tables chip cannot be deselected; a table's chip toggles.
                        paid.desk.selectedTable = modelData.length === 0 || paid.desk.selectedTable === modelData
                                ? "" : modelData
                        checked = Qt.binding(() => paid.desk.selectedTable === modelData)
                    }
                }
            }
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            BillList {
                id: bills
                anchors.fill: parent
                visible: !prompt.visible
                focus: true
                desk: paid.desk
                bills: paid.desk.paid
                phase: paid.desk.paidPhase
                isPaid: true
                onBillChosen: orderNumber => paid.billChosen(orderNumber)
            }

            ColumnLayout {
                id: prompt
                objectName: "datePrompt"
                anchors.centerIn: parent
                width: Math.min(parent.width - 2 * Style.spaceXl, Style.contentMaxWidth)
                visible: paid.desk.dayFilter === 2 && paid.desk.pickedDate.length === 0
                spacing: Style.spaceL

                Icon {
                    Layout.alignment: Qt.AlignHCenter
                    glyph: Icons.calendarToday
                    size: Style.iconEmpty
                    color: Theme.onSurfaceVariant
                    opacity: 0.6
                }
                Label {
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    text: qsTrId("selectDateToViewBills")
                    wrapMode: Text.Wrap
                    font.pixelSize: Style.typeTitle
                    color: Theme.onSurfaceVariant
                }
                PrimaryButton {
                    objectName: "pickDate"
                    Layout.alignment: Qt.AlignHCenter
                    Layout.maximumWidth: prompt.width
                    text: qsTrId("pickADate")
                    icon.source: ""
                    onClicked: paid.pickDate()
                }
            }
        }
    }

    // The tab bar follows the day the desk holds (a picked day selects the third tab).
    Connections {
        target: paid.desk
        function onFiltersChanged() {
            dayTabs.currentIndex = paid.desk.dayFilter
        }
    }

    DatePicker {
        id: datePicker
        objectName: "datePicker"
        firstDay: paid.desk.firstDay
        lastDay: paid.desk.today
        onPicked: day => paid.desk.pickDate(day)
    }
}
