import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tablebee.Common
import Tablebee.Settings

// The administrator password in front of one guarded entry. A right password puts the page it
// unlocks in its place (Back from there returns to the hub); a wrong one empties the field.
// After repeated wrong passwords the check waits, counting down, however often the screen is
// left and opened again.
Page {
    id: screen

    property int action: Roles.ManageDishes
    // Text typed at start and whether to check it at once (the screenshot tour).
    property string initialPassword
    property bool submitAtStart: false

    function submit() {
        entry.submit(password.text)
    }

    PasswordEntry {
        id: entry
        station: Settings
        action: screen.action
        onAccepted: {
            Navigation.back()
            Navigation.push("admin", entry.page)
        }
        onRejected: {
            password.text = ""
            AppToast.error(screen, qsTrId("incorrectPasswordTryAgain"))
            password.focusField()
        }
    }

    Component.onCompleted: {
        password.text = screen.initialPassword
        password.focusField()
    }
    // Once the screen is on the window (a message needs its overlay).
    Timer {
        interval: 0
        running: screen.submitAtStart
        onTriggered: screen.submit()
    }

    header: SubPageBar {
        title: entry.title
        canGoBack: !entry.busy
        onBack: Navigation.back()
    }

    Flickable {
        id: flick
        anchors.fill: parent
        contentWidth: width
        contentHeight: content.implicitHeight + 2 * Style.spaceXl
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ScrollBar.vertical: ScrollBar {}

        ColumnLayout {
            id: content
            width: Math.min(flick.width - 2 * Style.spaceXl, 500)
            x: (flick.width - width) / 2
            y: Style.spaceXl
            spacing: Style.spaceL

            Icon {
                Layout.alignment: Qt.AlignHCenter
                glyph: Icons.lock
                size: Style.iconHero
                color: Theme.primary
            }
            Label {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: qsTrId("enterAdminPassword")
                font.pixelSize: Style.typeTitleLarge
                font.bold: true
                color: Theme.onSurface
            }
            Label {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: qsTrId("thisActionRequiresAdminPrivileges")
                font.pixelSize: Style.typeBody
                color: Theme.onSurfaceVariant
            }
            PasswordField {
                id: password
                objectName: "password"
                Layout.fillWidth: true
                Layout.topMargin: Style.spaceL
                label: qsTrId("passwordLabel")
                glyph: SettingsIcons.key
                error: entry.fieldError
                fieldEnabled: !entry.busy
                onAccepted: screen.submit()
            }
            RowLayout {
                objectName: "hint"
                Layout.fillWidth: true
                visible: entry.hint.length > 0
                spacing: Style.spaceS
                Icon {
                    glyph: Icons.info
                    size: Style.iconSmall
                    color: Theme.onSurfaceVariant
                }
                Label {
                    objectName: "hintText"
                    Layout.fillWidth: true
                    wrapMode: Text.Wrap
                    text: entry.hint
                    font.pixelSize: Style.typeLabel
                    color: Theme.onSurfaceVariant
                }
            }
            PrimaryButton {
                objectName: "enter"
                Layout.fillWidth: true
                Layout.topMargin: Style.spaceS
                enabled: !entry.busy && entry.waitSeconds === 0
                text: entry.busy ? qsTrId("verifying") : qsTrId("enterButton")
                onClicked: screen.submit()
            }
            BusyIndicator {
                Layout.alignment: Qt.AlignHCenter
                visible: entry.busy
                running: entry.busy
            }
            Button {
                objectName: "cancel"
                Layout.fillWidth: true
                Layout.minimumHeight: Style.touchTarget
                flat: true
                enabled: !entry.busy
                text: qsTrId("cancel")
                onClicked: Navigation.back()
            }
            Rectangle {
                Layout.fillWidth: true
                visible: screen.action === Roles.ChangePassword
                implicitHeight: noteRow.implicitHeight + 2 * Style.spaceM
                radius: Style.radiusControl
                color: Theme.errorContainer
                RowLayout {
                    id: noteRow
                    anchors.fill: parent
                    anchors.margins: Style.spaceM
                    spacing: Style.spaceM
                    Icon {
                        glyph: Icons.warning
                        color: Theme.onErrorContainer
                    }
                    Label {
                        Layout.fillWidth: true
                        wrapMode: Text.Wrap
                        text: qsTrId("youNeedCurrentPasswordToChange")
                        font.pixelSize: Style.typeBody
                        color: Theme.onErrorContainer
                    }
                }
            }
        }
    }
}
