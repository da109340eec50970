pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tablebee.Common
import Tablebee.Kitchen

// One order on the board, to be read from a few steps away: the order number and the table in
// large type, its status and age, every line in full, the general note in a red box, and on
// the cooking tab the button that marks it ready. The card's frame turns amber and then red as
// the order waits; an order that has just arrived or changed lights up for a moment.
Pane {
    id: card

    required property string orderNumber
    required property string tableNumber
    required property string generalNote
    required property bool isFinished
    required property var cardLines
    required property int ageLevel
    required property string ageText
    required property bool fresh
    required property KitchenColors colors
    signal markAsReady(string orderNumber)

    readonly property color ageFill: ageLevel === 2 ? colors.late : ageLevel === 1 ? colors.aging : Theme.secondaryContainer
    readonly property color ageInk: ageLevel === 2 ? colors.onLate : ageLevel === 1 ? colors.onAging
                                                                                         : Theme.onSecondaryContainer

    objectName: "orderCard_" + orderNumber
    padding: Style.spaceL
    Accessible.name: qsTrId("orderNumber") + " " + orderNumber + ", " + qsTrId("tableNumber") + " " + tableNumber

    background: Item {
        // Elevation 2: a soft shadow under the card.
        Rectangle {
            anchors.fill: parent
            anchors.topMargin: 2
            anchors.bottomMargin: -2
            radius: Style.radiusCard
            color: "#33000000"
        }
        Rectangle {
            objectName: "cardFrame"
            anchors.fill: parent
            radius: Style.radiusCard
            color: Theme.surfaceContainerLow
            border.width: !card.isFinished && card.ageLevel > 0 ? 4 : 0
            border.color: card.ageFill
            Behavior on color { ColorAnimation { duration: Style.durationTheme } }
        }
        Rectangle {
            objectName: "highlight"
            anchors.fill: parent
            radius: Style.radiusCard
            color: Qt.rgba(Theme.primary.r, Theme.primary.g, Theme.primary.b, 0.12)
            border.width: 4
            border.color: Theme.primary
            opacity: card.fresh ? 1 : 0
            Behavior on opacity { NumberAnimation { duration: Style.durationMedium } }
        }
    }

    ColumnLayout {
        width: parent.width
        spacing: Style.spaceM

        // The order number is a code read as one piece, left to right in every language.
        Label {
            objectName: "orderNumber"
            // The start of the line in either direction, whatever script the text is in.
            horizontalAlignment: Text.AlignLeft
            Layout.fillWidth: true
            text: qsTrId("orderNumber") + " " + ScreenRules.isolated(card.orderNumber)
            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
            font.pixelSize: Style.typeTitleLarge
            font.bold: true
            color: Theme.onSurface
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: Style.spaceS

            Icon {
                Layout.alignment: Qt.AlignTop
                Layout.topMargin: 2
                glyph: Icons.tableRestaurant
                size: Style.iconLarge
                color: Theme.primary
            }
            Label {
                objectName: "tableNumber"
                horizontalAlignment: Text.AlignLeft
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignTop
                text: qsTrId("tableNumber") + " " + card.tableNumber
                wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                font.pixelSize: Style.typeHeadline
                font.bold: true
                color: Theme.primary
            }
            ColumnLayout {
                Layout.alignment: Qt.AlignTop
                Layout.maximumWidth: card.availableWidth / 3
                spacing: Style.spaceXs
                StatusPill {
                    objectName: "status"
                    Layout.alignment: Qt.AlignTrailing
                    maximumWidth: card.availableWidth / 3
                    text: card.isFinished ? qsTrId("ready") : qsTrId("cooking")
                    color: card.isFinished ? Theme.success : card.colors.attention
                    textColor: card.isFinished ? Theme.onSuccess : card.colors.onAttention
                }
                StatusPill {
                    objectName: "age"
                    visible: !card.isFinished
                    Layout.alignment: Qt.AlignTrailing
                    maximumWidth: card.availableWidth / 3
                    glyph: Icons.schedule
                    text: card.ageText
                    color: card.ageFill
                    textColor: card.ageInk
                }
            }
        }

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 1
            color: Theme.outlineVariant
        }

        Repeater {
            model: card.cardLines
            delegate: OrderLine {
                required property var modelData
                Layout.fillWidth: true
                name: modelData.name
                count: modelData.count
                note: modelData.note
                isNew: modelData.isNew
                colors: card.colors
            }
        }

        Rectangle {
            visible: card.generalNote.length > 0
            Layout.fillWidth: true
            implicitHeight: 1
            color: Theme.outlineVariant
        }

        Rectangle {
            objectName: "generalNote"
            visible: card.generalNote.length > 0
            Layout.fillWidth: true
            implicitHeight: noteRow.implicitHeight + 2 * Style.spaceM
            radius: Style.radiusControl
            color: Theme.errorContainer
            border.width: 2
            border.color: Theme.error
            RowLayout {
                id: noteRow
                anchors.fill: parent
                anchors.margins: Style.spaceM
                spacing: Style.spaceS
                Icon {
                    Layout.alignment: Qt.AlignTop
                    glyph: Icons.warning
                    color: Theme.error
                }
                Label {
                    Layout.fillWidth: true
                    text: card.generalNote
                    horizontalAlignment: Text.AlignLeft
                    wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                    font.pixelSize: Style.typeBodyLarge
                    font.bold: true
                    color: Theme.onErrorContainer
                }
            }
        }

        // Wet hands: a tall button across the whole card.
        Button {
            id: readyButton
            objectName: "markAsReady"
            visible: !card.isFinished
            Layout.fillWidth: true
            Layout.topMargin: Style.spaceXs
            implicitHeight: Math.max(Style.touchTarget + Style.spaceL, implicitContentHeight + topPadding + bottomPadding)
            onClicked: card.markAsReady(card.orderNumber)
            contentItem: RowLayout {
                spacing: Style.spaceS
                Item { Layout.fillWidth: true }
                Icon {
                    glyph: Icons.checkCircle
                    color: Theme.onSuccess
                }
                Label {
                    Layout.maximumWidth: readyButton.availableWidth - Style.icon - Style.spaceS
                    text: qsTrId("markAsReady").toLocaleUpperCase()
                    wrapMode: Text.Wrap
                    horizontalAlignment: Text.AlignHCenter
                    font.pixelSize: Style.typeTitle
                    font.bold: true
                    color: Theme.onSuccess
                }
                Item { Layout.fillWidth: true }
            }
            background: Rectangle {
                radius: Style.radiusControl
                color: readyButton.down ? Qt.darker(Theme.success, 1.15) : readyButton.hovered ? Qt.lighter(Theme.success, 1.08)
                                                                                                : Theme.success
            }
        }
    }
}
