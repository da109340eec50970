import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tablebee.Common

// A dialog that picks one day between `firstDay` and `lastDay`: the chosen day on top, the
// month with its weekdays in the language's order below, the months paged with the arrows.
// Days travel as "yyyy-MM-dd" texts (local calendar days, free of time zones).
//
// Keyboard: the arrow keys move the chosen day by a day or a week, Page Up/Down by a month,
// Enter picks it, Escape cancels. Days outside the range cannot be chosen.
Dialog {
    id: picker

    property string firstDay: "2020-01-01"
    property string lastDay
    // The day chosen so far; `picked` hands it over when confirmed.
    property string chosenDay
    // The month shown (0 January … 11 December) and its year.
    property int shownMonth: 0
    property int shownYear: 2020
    signal picked(string day)

    // Opens on `day` (or on the last day when "" or out of range).
    function openAt(day) {
        chosenDay = clamp(day.length > 0 ? day : lastDay)
        const d = parse(chosenDay)
        shownMonth = d.getMonth()
        shownYear = d.getFullYear()
        open()
    }

    function parse(day) {
        const parts = day.split("-")
        return new Date(Number(parts[0]), Number(parts[1]) - 1, Number(parts[2]))
    }
    function format(date) {
        const pad = n => (n < 10 ? "0" : "") + n
        return date.getFullYear() + "-" + pad(date.getMonth() + 1) + "-" + pad(date.getDate())
    }
    function dayOf(year, month, day) {
        return format(new Date(year, month, day))
    }
    function clamp(day) {
        if (firstDay.length > 0 && day < firstDay)
            return firstDay
        if (lastDay.length > 0 && day > lastDay)
            return lastDay
        return day
    }
    function inRange(day) {
        return clamp(day) === day
    }
    // Moves the chosen day by `days` days or `months` months, within the range, and shows its month.
    function moveBy(days, months) {
        const d = parse(chosenDay)
        if (months !== 0) {
            const target = new Date(d.getFullYear(), d.getMonth() + months, 1)
            const last = new Date(target.getFullYear(), target.getMonth() + 1, 0).getDate()
            d.setFullYear(target.getFullYear(), target.getMonth(), Math.min(d.getDate(), last))
        }
        d.setDate(d.getDate() + days)
        chosenDay = clamp(format(d))
        const shown = parse(chosenDay)
        shownMonth = shown.getMonth()
        shownYear = shown.getFullYear()
    }
    function showMonth(step) {
        const d = new Date(shownYear, shownMonth + step, 1)
        shownMonth = d.getMonth()
        shownYear = d.getFullYear()
    }
    readonly property bool canGoBack: firstDay.length === 0 || dayOf(shownYear, shownMonth, 1) > firstDay
    readonly property bool canGoForward: lastDay.length === 0 || dayOf(shownYear, shownMonth + 1, 1) <= lastDay

    parent: Overlay.overlay
    x: Math.round((parent ? parent.width - width : 0) / 2)
    y: Math.round((parent ? parent.height - height : 0) / 2)
    width: Math.min(parent ? parent.width - 2 * Style.spaceL : 400, 7 * Style.touchTarget + 2 * Style.spaceXl)
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape
    padding: Style.spaceXl
    topPadding: Style.spaceS
    bottomPadding: 0
    title: qsTrId("selectADate")

    onAccepted: picked(chosenDay)

    background: Rectangle {
        radius: Style.radiusDialog
        color: Theme.surfaceContainerHigh
    }
    header: ColumnLayout {
        spacing: Style.spaceXs
        Label {
            Layout.fillWidth: true
            Layout.topMargin: Style.spaceXl
            Layout.leftMargin: Style.spaceXl
            Layout.rightMargin: Style.spaceXl
            horizontalAlignment: Text.AlignLeft
            text: picker.title
            wrapMode: Text.Wrap
            font.pixelSize: Style.typeBody
            color: Theme.onSurfaceVariant
        }
        Label {
            objectName: "chosenDay"
            Layout.fillWidth: true
            Layout.leftMargin: Style.spaceXl
            Layout.rightMargin: Style.spaceXl
            horizontalAlignment: Text.AlignLeft
            text: picker.chosenDay.length > 0
                  ? picker.parse(picker.chosenDay).toLocaleDateString(Qt.locale(), Locale.LongFormat) : ""
            wrapMode: Text.Wrap
            font.pixelSize: Style.typeDialogTitle
            color: Theme.onSurface
        }
        Rectangle {
            Layout.fillWidth: true
            Layout.topMargin: Style.spaceS
            implicitHeight: 1
            color: Theme.outlineVariant
        }
    }

    // MonthGrid and DayOfWeekRow give their delegates context properties, so the days cannot be
    // bound components; qmllint of this Qt also lacks their locale's type. Checked by the tests.
    // qmllint disable
    contentItem: ColumnLayout {
        spacing: 0
        focus: true

        Keys.onLeftPressed: picker.moveBy(LayoutMirroring.enabled ? 1 : -1, 0)
        Keys.onRightPressed: picker.moveBy(LayoutMirroring.enabled ? -1 : 1, 0)
        Keys.onUpPressed: picker.moveBy(-7, 0)
        Keys.onDownPressed: picker.moveBy(7, 0)
        Keys.onPressed: event => {
            if (event.key === Qt.Key_PageUp) {
                picker.moveBy(0, -1)
                event.accepted = true
            } else if (event.key === Qt.Key_PageDown) {
                picker.moveBy(0, 1)
                event.accepted = true
            }
        }
        Keys.onReturnPressed: picker.accept()
        Keys.onEnterPressed: picker.accept()
        Keys.onEscapePressed: picker.reject()

        RowLayout {
            Layout.fillWidth: true
            spacing: 0
            IconButton {
                objectName: "previousMonth"
                glyph: Icons.chevronLeft
                mirrorInRightToLeft: true
                enabled: picker.canGoBack
                toolTip: qsTrId("previousMonth")
                focusPolicy: Qt.NoFocus
                onClicked: picker.showMonth(-1)
            }
            Label {
                objectName: "monthTitle"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: Qt.locale().standaloneMonthName(picker.shownMonth, Locale.LongFormat) + " " + picker.shownYear
                elide: Text.ElideRight
                font.pixelSize: Style.typeBodyLarge
                font.weight: Font.Medium
                color: Theme.onSurface
            }
            IconButton {
                objectName: "nextMonth"
                glyph: Icons.chevronRight
                mirrorInRightToLeft: true
                enabled: picker.canGoForward
                toolTip: qsTrId("nextMonth")
                focusPolicy: Qt.NoFocus
                onClicked: picker.showMonth(1)
            }
        }

        DayOfWeekRow {
            Layout.fillWidth: true
            locale: Qt.locale()
            delegate: Label {
                required property string shortName
                text: shortName
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                font.pixelSize: Style.typeLabel
                color: Theme.onSurfaceVariant
            }
        }

        MonthGrid {
            objectName: "days"
            Layout.fillWidth: true
            month: picker.shownMonth
            year: picker.shownYear
            spacing: 0
            locale: Qt.locale()

            delegate: AbstractButton {
                id: cell
                required property int day
                required property int month
                required property int year
                required property bool today
                readonly property string isoDay: picker.dayOf(year, month, day)
                readonly property bool chosen: isoDay === picker.chosenDay
                readonly property bool inMonth: month === picker.shownMonth

                objectName: "day_" + isoDay
                // Days of the months around stay in the grid (hiding them would move the
                // others) but cannot be seen or chosen.
                opacity: inMonth ? 1 : 0
                enabled: inMonth && picker.inRange(isoDay)
                implicitWidth: Style.touchTarget
                implicitHeight: Style.touchTarget
                focusPolicy: Qt.NoFocus
                Accessible.name: picker.parse(isoDay).toLocaleDateString(Qt.locale(), Locale.LongFormat)
                onClicked: picker.chosenDay = isoDay

                background: Rectangle {
                    anchors.centerIn: parent
                    width: Math.min(parent.width, parent.height) - Style.spaceXs
                    height: width
                    radius: width / 2
                    color: cell.chosen ? Theme.primary : cell.hovered ? Theme.surfaceContainerHighest : "transparent"
                    border.width: cell.today && !cell.chosen ? 1 : 0
                    border.color: Theme.primary
                }
                contentItem: Label {
                    text: cell.day
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    font.pixelSize: Style.typeBody
                    color: cell.chosen ? Theme.onPrimary : cell.today ? Theme.primary : Theme.onSurface
                    opacity: cell.enabled ? 1 : 0.38
                }
            }
        }
    }

    // qmllint enable

    footer: DialogActions {
        confirmText: qsTrId("ok")
        cancelText: qsTrId("cancel")
        canConfirm: picker.chosenDay.length > 0
        onConfirmed: picker.accept()
        onCancelled: picker.reject()
    }
}
