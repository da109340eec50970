import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tablebee.Common
import Tablebee.Settings

// A new administrator password: the current one, the new one and its confirmation. Once
// changed the hub shows again.
Page {
    id: screen

    function submit() {
        logic.submit(current.text, next.text, confirmation.text)
    }

    ChangePassword {
        id: logic
        station: Settings
        onChanged: {
            AppToast.success(screen, qsTrId("passwordChangedSuccessfully"))
            Navigation.back()
        }
        onCurrentIncorrect: AppToast.error(screen, qsTrId("currentPasswordIncorrect"))
        onFailed: message => AppToast.error(screen, message)
    }

    Component.onCompleted: current.focusField()

    header: SubPageBar {
        title: qsTrId("changePassword")
        canGoBack: !logic.busy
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
                glyph: SettingsIcons.lockOpen
                size: Style.iconHero
                color: Theme.primary
            }
            Label {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: qsTrId("changeAdminPassword")
                font.pixelSize: Style.typeTitleLarge
                font.bold: true
                color: Theme.onSurface
            }
            Label {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: qsTrId("enterCurrentPasswordAndChooseNew")
                font.pixelSize: Style.typeBody
                color: Theme.onSurfaceVariant
            }
            Label {
                Layout.topMargin: Style.spaceS
                text: qsTrId("currentPassword")
                font.pixelSize: Style.typeTitle
                font.weight: Font.Medium
                color: Theme.onSurface
            }
            PasswordField {
                id: current
                objectName: "current"
                Layout.fillWidth: true
                label: qsTrId("enterYourCurrentPassword")
                glyph: SettingsIcons.key
                error: logic.currentError
                fieldEnabled: !logic.busy
                onAccepted: next.focusField()
            }
            Label {
                Layout.topMargin: Style.spaceS
                text: qsTrId("newPassword")
                font.pixelSize: Style.typeTitle
                font.weight: Font.Medium
                color: Theme.onSurface
            }
            PasswordField {
                id: next
                objectName: "next"
                Layout.fillWidth: true
                label: qsTrId("enterNewPassword")
                error: logic.newError
                fieldEnabled: !logic.busy
                onAccepted: confirmation.focusField()
            }
            PasswordField {
                id: confirmation
                objectName: "confirmation"
                Layout.fillWidth: true
                label: qsTrId("reEnterNewPassword")
                error: logic.confirmError
                fieldEnabled: !logic.busy
                onAccepted: screen.submit()
            }
            Rectangle {
                Layout.fillWidth: true
                implicitHeight: noteRow.implicitHeight + 2 * Style.spaceM
                radius: Style.radiusControl
                color: Theme.secondaryContainer
                RowLayout {
                    id: noteRow
                    anchors.fill: parent
                    anchors.margins: Style.spaceM
                    spacing: Style.spaceM
                    Icon {
                        glyph: Icons.info
                        color: Theme.onSecondaryContainer
                    }
                    Label {
                        Layout.fillWidth: true
                        wrapMode: Text.Wrap
                        text: qsTrId("passwordRequirements")
                        font.pixelSize: Style.typeBody
                        color: Theme.onSecondaryContainer
                    }
                }
            }
            PrimaryButton {
                objectName: "change"
                Layout.fillWidth: true
                enabled: !logic.busy
                text: logic.busy ? qsTrId("changingPassword") : qsTrId("changePassword")
                onClicked: screen.submit()
            }
            Button {
                objectName: "cancel"
                Layout.fillWidth: true
                Layout.minimumHeight: Style.touchTarget
                flat: true
                enabled: !logic.busy
                text: qsTrId("cancel")
                onClicked: Navigation.back()
            }
        }
    }
}
