pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tablebee.Common
import Tablebee.Settings

// The settings station's hub: one scrolling list of sections. Name, language and theme open
// their dialogs; every entry that reaches the restaurant's data, reports, branding, backups,
// the password or the restaurant key goes through the administrator password first.
Page {
    id: screen

    // A dialog open at start (the screenshot tour): "name", "language", "theme" or "syncing".
    property string openAtStart

    function guarded(action) {
        Navigation.push("admin", "password", { action: action })
    }

    SettingsHub {
        id: hub
        station: Settings
        onSyncFinished: (message, tone) => {
            if (tone === "success")
                AppToast.success(screen, message)
            else if (tone === "warning")
                AppToast.show(screen, Theme.pending, message, Theme.onPending)
            else
                AppToast.error(screen, message)
        }
    }

    header: StationToolBar {
        title: qsTrId("settings")
        onChangeRole: Navigation.openHome()
    }

    Component.onCompleted: {
        if (screen.openAtStart === "name")
            nameDialog.open()
        else if (screen.openAtStart === "language")
            languageDialog.open()
        else if (screen.openAtStart === "theme")
            themeDialog.open()
        else if (screen.openAtStart === "syncing")
            syncingCard.open()
    }

    RestaurantNameDialog {
        id: nameDialog
        objectName: "nameDialog"
        hub: hub
    }
    LanguageDialog {
        id: languageDialog
        objectName: "languageDialog"
        hub: hub
    }
    ThemeDialog {
        id: themeDialog
        objectName: "themeDialog"
        hub: hub
    }
    SyncingCard {
        id: syncingCard
        objectName: "syncingCard"
        visible: hub.syncing
        progressText: hub.syncProgress
    }

    Flickable {
        id: flick
        objectName: "hubList"
        anchors.fill: parent
        contentWidth: width
        contentHeight: content.implicitHeight + 2 * Style.spaceXl
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ScrollBar.vertical: ScrollBar {}

        ColumnLayout {
            id: content
            width: Math.min(flick.width - 2 * Style.spaceL, Style.contentMaxWidth + Style.spaceXxl * 2)
            x: (flick.width - width) / 2
            y: Style.spaceXl
            spacing: Style.spaceXxl

            ColumnLayout {
                Layout.fillWidth: true
                spacing: Style.spaceS
                visible: hub.initialPasswordNotice || hub.builtInKeyNotice
                NoticeCard {
                    objectName: "initialPasswordNotice"
                    Layout.fillWidth: true
                    visible: hub.initialPasswordNotice
                    text: qsTrId("initialPasswordNotice")
                    actionText: qsTrId("changePassword")
                    onActivated: screen.guarded(Roles.ChangePassword)
                }
                NoticeCard {
                    objectName: "builtInKeyNotice"
                    Layout.fillWidth: true
                    visible: hub.builtInKeyNotice
                    text: qsTrId("builtInKeyNotice")
                    actionText: qsTrId("restaurantKey")
                    onActivated: screen.guarded(Roles.ManageRestaurantKey)
                }
            }

            SettingsSection {
                Layout.fillWidth: true
                title: qsTrId("restaurantInfoSection")
                SettingsEntry {
                    objectName: "restaurantName"
                    glyph: SettingsIcons.store
                    title: qsTrId("restaurantName")
                    subtitle: hub.restaurantName
                    editMark: true
                    onClicked: nameDialog.open()
                }
            }

            SettingsSection {
                Layout.fillWidth: true
                title: qsTrId("appSettingsSection")
                SettingsEntry {
                    objectName: "language"
                    glyph: SettingsIcons.language
                    title: qsTrId("changeLanguage")
                    subtitle: hub.languageText
                    onClicked: languageDialog.open()
                }
                SettingsEntry {
                    objectName: "theme"
                    glyph: SettingsIcons.palette
                    title: qsTrId("changeTheme")
                    subtitle: hub.themeMode === "light" ? qsTrId("themeLight")
                            : hub.themeMode === "dark" ? qsTrId("themeDark") : qsTrId("themeFollowSystem")
                    onClicked: themeDialog.open()
                }
            }

            SettingsSection {
                Layout.fillWidth: true
                title: qsTrId("dataManagementSection")
                SettingsEntry {
                    objectName: "manageStaff"
                    glyph: Icons.people
                    title: qsTrId("manageStaff")
                    subtitle: qsTrId("manageStaffSubtitle")
                    guarded: true
                    onClicked: screen.guarded(Roles.ManageStaff)
                }
                SettingsEntry {
                    objectName: "manageDishes"
                    glyph: Icons.restaurantMenu
                    title: qsTrId("manageDishes")
                    subtitle: qsTrId("manageDishesSubtitle")
                    guarded: true
                    onClicked: screen.guarded(Roles.ManageDishes)
                }
                SettingsEntry {
                    objectName: "manageCategories"
                    glyph: Icons.category
                    title: qsTrId("manageCategories")
                    subtitle: qsTrId("manageCategoriesSubtitle")
                    guarded: true
                    onClicked: screen.guarded(Roles.ManageCategories)
                }
            }

            SettingsSection {
                Layout.fillWidth: true
                title: qsTrId("reportsAnalyticsSection")
                SettingsEntry {
                    objectName: "reports"
                    glyph: SettingsIcons.assessment
                    glyphColor: Theme.tertiary
                    title: qsTrId("advancedReports")
                    subtitle: qsTrId("advancedReportsSubtitleFull")
                    guarded: true
                    onClicked: screen.guarded(Roles.ViewReports)
                }
                SettingsEntry {
                    objectName: "branding"
                    glyph: SettingsIcons.palette
                    glyphColor: Theme.tertiary
                    title: qsTrId("customBrandingTitle")
                    subtitle: qsTrId("customBrandingSubtitleFull")
                    guarded: true
                    onClicked: screen.guarded(Roles.EditBranding)
                }
            }

            SettingsSection {
                Layout.fillWidth: true
                title: qsTrId("syncSection")
                SettingsEntry {
                    objectName: "sync"
                    glyph: Icons.sync
                    glyphColor: Theme.tertiary
                    title: qsTrId("syncWithDevices")
                    subtitle: qsTrId("syncWithDevicesSubtitle")
                    enabled: !hub.syncing
                    onClicked: hub.sync()
                }
            }

            SettingsSection {
                Layout.fillWidth: true
                title: qsTrId("backupRestoreSection")
                SettingsEntry {
                    objectName: "backup"
                    glyph: SettingsIcons.backup
                    title: qsTrId("backupDatabase")
                    subtitle: qsTrId("backupDatabaseSubtitle")
                    guarded: true
                    onClicked: screen.guarded(Roles.BackupDatabase)
                }
                SettingsEntry {
                    objectName: "restore"
                    glyph: SettingsIcons.restore
                    title: qsTrId("restoreDatabase")
                    subtitle: qsTrId("restoreDatabaseSubtitle")
                    guarded: true
                    onClicked: screen.guarded(Roles.RestoreDatabase)
                }
            }

            SettingsSection {
                Layout.fillWidth: true
                title: qsTrId("securitySection")
                SettingsEntry {
                    objectName: "changePassword"
                    glyph: SettingsIcons.lockOpen
                    title: qsTrId("changeAdminPassword")
                    subtitle: qsTrId("changeAdminPasswordSubtitle")
                    guarded: true
                    onClicked: screen.guarded(Roles.ChangePassword)
                }
                SettingsEntry {
                    objectName: "restaurantKey"
                    glyph: SettingsIcons.key
                    title: qsTrId("restaurantKey")
                    subtitle: qsTrId("restaurantKeySubtitle")
                    guarded: true
                    onClicked: screen.guarded(Roles.ManageRestaurantKey)
                }
            }

            SettingsSection {
                Layout.fillWidth: true
                title: qsTrId("infoSection")
                SettingsEntry {
                    objectName: "about"
                    glyph: Icons.info
                    title: qsTrId("about")
                    subtitle: qsTrId("appInfoSubtitle")
                    onClicked: Navigation.push("admin", "about")
                }
                ConnectedDevicesCard {
                    objectName: "connectedDevices"
                }
            }
        }
    }
}
