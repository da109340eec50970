pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Dialogs
import QtQuick.Layouts
import Tablebee.Common
import Tablebee.Settings
import Tablebee.Backup

// Backup & Restore: the database saved as a zip archive where the user chooses, and the
// database replaced by the one in a chosen archive, after a confirmation. While either runs a
// modal card shows how far it has come; the outcome is a message, or after a restore a dialog
// that leads back to the role selection.
Page {
    id: screen

    // Where the user is asked for files: null opens the system's dialogs. Tests put a function
    // here that answers at once — (suggestedName) => url to save to, () => url of the archive to
    // restore; "" answers as a cancelled dialog.
    property var chooseSaveFile: null
    property var chooseBackupFile: null
    // A state shown at start (the screenshot tour): "confirm", "progress" or "success".
    property string openAtStart

    function startRestore() {
        confirmRestore.open()
    }

    function pickArchive() {
        const choose = screen.chooseBackupFile
        if (choose) {
            screen.archiveChosen(choose())
            return
        }
        openDialog.open()
    }

    function archiveChosen(url) {
        if (url.toString().length === 0) {
            AppToast.snackBar(screen, qsTrId("restoreCancelled"))
            return
        }
        logic.restoreFrom(url)
    }

    function saveChosen(url) {
        if (url.toString().length === 0)
            logic.discard()
        else
            logic.saveTo(url)
    }

    function warn(message) {
        AppToast.present(screen, message, Theme.pending, Theme.onPending, Style.snackBarDuration, Style.radiusSnackBar)
    }

    BackupRestore {
        id: logic
        station: Backup
        onArchiveReady: {
            const choose = screen.chooseSaveFile
            if (choose)
                screen.saveChosen(choose(logic.suggestedName))
            else
                saveDialog.open()
        }
        onBackupSaved: AppToast.snackBarSuccess(screen, qsTrId("backupSharedSuccess"))
        onBackupCancelled: screen.warn(qsTrId("backupCancelled"))
        onBackupFailed: message => AppToast.snackBarError(screen, qsTrId("backupError").arg(message))
        onRestored: successDialog.open()
        onRestoreFailed: message => AppToast.snackBarError(screen, qsTrId("restoreError").arg(message))
    }

    header: SubPageBar {
        title: qsTrId("backupRestoreSection")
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
            width: Math.min(flick.width - 2 * Style.spaceXl, Style.contentMaxWidth)
            x: (flick.width - width) / 2
            y: Style.spaceXl
            spacing: Style.spaceL

            Label {
                Layout.fillWidth: true
                text: qsTrId("backupRestoreSection")
                font.pixelSize: Style.typeTitle
                font.weight: Font.Medium
                color: Theme.primary
            }
            BackupEntryCard {
                objectName: "backupCard"
                glyph: SettingsIcons.backup
                glyphColor: Theme.primary
                title: qsTrId("backupDatabase")
                badge: qsTrId("manual")
                subtitle: qsTrId("backupDatabaseSubtitle")
                enabled: !logic.busy
                onClicked: logic.startBackup()
            }
            Rectangle {
                objectName: "infoNote"
                Layout.fillWidth: true
                implicitHeight: note.implicitHeight + 2 * Style.spaceM
                radius: Style.radiusControl
                color: Qt.rgba(Theme.primary.r, Theme.primary.g, Theme.primary.b, 0.08)
                border.color: Theme.outlineVariant
                RowLayout {
                    id: note
                    anchors.fill: parent
                    anchors.margins: Style.spaceM
                    spacing: Style.spaceM
                    Icon {
                        glyph: Icons.info
                        size: Style.iconSmall
                        color: Theme.primary
                    }
                    Label {
                        Layout.fillWidth: true
                        text: qsTrId("chooseWhereToSaveBackupFile")
                        wrapMode: Text.Wrap
                        font.pixelSize: Style.typeBody
                        color: Theme.onSurfaceVariant
                    }
                }
            }
            BackupEntryCard {
                objectName: "restoreCard"
                glyph: SettingsIcons.restore
                glyphColor: Theme.pending
                title: qsTrId("restoreDatabase")
                subtitle: qsTrId("restoreDatabaseSubtitle")
                enabled: !logic.busy
                onClicked: screen.startRestore()
            }
        }
    }

    FileDialog {
        id: saveDialog
        title: qsTrId("saveBackupTitle")
        fileMode: FileDialog.SaveFile
        defaultSuffix: "zip"
        nameFilters: ["*.zip"]
        selectedFile: logic.suggestedName
        onAccepted: screen.saveChosen(saveDialog.selectedFile)
        onRejected: screen.saveChosen("")
    }

    FileDialog {
        id: openDialog
        title: qsTrId("chooseBackupTitle")
        fileMode: FileDialog.OpenFile
        nameFilters: ["*.zip"]
        onAccepted: screen.archiveChosen(openDialog.selectedFile)
        onRejected: screen.archiveChosen("")
    }

    Dialog {
        id: confirmRestore
        objectName: "confirmRestore"
        parent: Overlay.overlay
        x: Math.round((parent ? parent.width - width : 0) / 2)
        y: Math.round((parent ? parent.height - height : 0) / 2)
        width: Math.min(parent ? parent.width - 2 * Style.spaceXl : 400, 480)
        modal: true
        focus: true
        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
        padding: Style.spaceXl
        background: Rectangle {
            radius: Style.radiusDialog
            color: Theme.surfaceContainerHigh
        }
        header: RowLayout {
            spacing: Style.spaceM
            Item { implicitWidth: Style.spaceXl - Style.spaceM }
            Icon {
                Layout.topMargin: Style.spaceXl
                glyph: Icons.warning
                color: Theme.pending
            }
            Label {
                Layout.fillWidth: true
                Layout.topMargin: Style.spaceXl
                Layout.rightMargin: Style.spaceXl
                text: qsTrId("restoreDatabase")
                wrapMode: Text.Wrap
                font.pixelSize: Style.typeDialogTitle
                color: Theme.onSurface
            }
        }
        contentItem: Label {
            text: qsTrId("restoreDatabaseConfirm")
            wrapMode: Text.Wrap
            font.pixelSize: Style.typeBody
            color: Theme.onSurfaceVariant
        }
        footer: DialogActions {
            confirmText: qsTrId("restore")
            cancelText: qsTrId("cancel")
            onConfirmed: confirmRestore.accept()
            onCancelled: confirmRestore.reject()
        }
        // Only the restore button goes on; any other way out is a no.
        onAccepted: screen.pickArchive()
    }

    BackupProgressCard {
        id: progressCard
        objectName: "progressCard"
        visible: logic.busy || screen.openAtStart === "progress"
        text: logic.activity === "restore" ? qsTrId("restoringDatabase") : qsTrId("creatingBackup")
        progress: screen.openAtStart === "progress" ? 0.42 : logic.progress
    }

    Dialog {
        id: successDialog
        objectName: "restoreSuccess"
        parent: Overlay.overlay
        x: Math.round((parent ? parent.width - width : 0) / 2)
        y: Math.round((parent ? parent.height - height : 0) / 2)
        width: Math.min(parent ? parent.width - 2 * Style.spaceXl : 400, 480)
        modal: true
        closePolicy: Popup.NoAutoClose
        padding: Style.spaceXl
        background: Rectangle {
            radius: Style.radiusDialog
            color: Theme.surfaceContainerHigh
        }
        header: RowLayout {
            spacing: Style.spaceM
            Item { implicitWidth: Style.spaceXl - Style.spaceM }
            Icon {
                Layout.topMargin: Style.spaceXl
                glyph: Icons.checkCircle
                color: Theme.success
            }
            Label {
                Layout.fillWidth: true
                Layout.topMargin: Style.spaceXl
                Layout.rightMargin: Style.spaceXl
                text: qsTrId("success")
                wrapMode: Text.Wrap
                font.pixelSize: Style.typeDialogTitle
                color: Theme.onSurface
            }
        }
        contentItem: Label {
            text: qsTrId("restoreSuccess")
            wrapMode: Text.Wrap
            font.pixelSize: Style.typeBody
            color: Theme.onSurfaceVariant
        }
        footer: Pane {
            padding: Style.spaceXl
            topPadding: Style.spaceS
            background: null
            RowLayout {
                anchors.fill: parent
                Item { Layout.fillWidth: true }
                Button {
                    objectName: "ok"
                    flat: true
                    text: qsTrId("ok")
                    Layout.minimumHeight: Style.touchTarget
                    onClicked: successDialog.accept()
                }
            }
        }
        // The role is chosen again, over the restored data.
        onAccepted: Navigation.openHome()
    }

    Component.onCompleted: {
        if (screen.openAtStart === "confirm")
            confirmRestore.open()
        else if (screen.openAtStart === "success")
            successDialog.open()
    }
}
