pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tablebee.Common
import Tablebee.Manage

// The staff: one card each (name and code, never the password) with a bin that asks before
// deleting, and a round button that adds one.
Page {
    id: screen

    // The screenshot tour: the add dialog open, or the question for deleting this code.
    property bool openAddAtStart: false
    property string confirmDeleteAtStart

    function askDelete(code: string, name: string) {
        confirmDelete.staffCode = code
        confirmDelete.staffName = name
        confirmDelete.open()
    }

    background: Rectangle {
        color: Theme.background
    }

    header: ManageHeaderBar {
        title: qsTrId("manageStaff")
        onBack: Navigation.back()
    }

    StaffManagement {
        id: manager
        appState: AppState
        onFinished: (ok, message) => {
            if (ok)
                AppToast.success(screen, message)
            else
                AppToast.error(screen, message)
        }
    }

    Component.onCompleted: {
        if (screen.openAddAtStart)
            addDialog.open()
        if (screen.confirmDeleteAtStart.length > 0)
            screen.askDelete(screen.confirmDeleteAtStart, manager.nameOf(screen.confirmDeleteAtStart))
    }

    AddStaffDialog {
        id: addDialog
        objectName: "addDialog"
        onSubmitted: (name, code, password) => {
            if (manager.add(name, code, password))
                addDialog.close()
            else if (!manager.busy)
                AppToast.error(screen, qsTrId("enterCorrectInfo"))
        }
    }

    ConfirmDialog {
        id: confirmDelete
        objectName: "confirmDelete"
        property string staffCode
        property string staffName
        title: qsTrId("confirmDelete")
        message: qsTrId("deleteStaffConfirm").arg(staffName)
        confirmText: qsTrId("delete")
        destructive: true
        onAccepted: manager.remove(staffCode)
    }

    ListView {
        id: list
        objectName: "staff"
        anchors.fill: parent
        topMargin: Style.spaceL
        bottomMargin: 56 + 2 * Style.spaceL + Style.spaceM
        spacing: Style.spaceS
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        model: AppState.staff.model
        ScrollBar.vertical: ScrollBar {}
        delegate: StaffCard {
            x: Style.spaceL
            width: Math.min(list.width - 2 * Style.spaceL, Style.contentMaxWidth)
            onDeleteClicked: screen.askDelete(staffCode, staffName)
        }
    }

    ListStates {
        anchors.fill: parent
        phase: AppState.staff.loading ? "loading" : AppState.staff.hasError ? "error"
             : list.count === 0 ? "empty" : "ready"
        emptyGlyph: Icons.people
        emptyText: qsTrId("noStaff")
        errorMessage: AppState.staff.error
        canRetry: false
    }

    FloatingAddButton {
        objectName: "add"
        text: qsTrId("addStaff")
        onClicked: addDialog.open()
    }
}
