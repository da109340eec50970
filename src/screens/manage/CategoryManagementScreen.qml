pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tablebee.Common
import Tablebee.Manage

// The dish categories: one card each with a bin that asks before deleting, and a round button
// that adds one. Deleting a category leaves its dishes as they are.
Page {
    id: screen

    // The screenshot tour: the add dialog open, or the question for deleting this category.
    property bool openAddAtStart: false
    property string confirmDeleteAtStart

    function askDelete(name: string) {
        confirmDelete.category = name
        confirmDelete.open()
    }

    background: Rectangle {
        color: Theme.background
    }

    header: ManageHeaderBar {
        title: qsTrId("manageCategories")
        onBack: Navigation.back()
    }

    CategoryManagement {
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
            screen.askDelete(screen.confirmDeleteAtStart)
    }

    AddCategoryDialog {
        id: addDialog
        objectName: "addDialog"
        onSubmitted: text => {
            if (manager.add(text))
                addDialog.close()
            else if (!manager.busy)
                AppToast.error(screen, qsTrId("enterCorrectInfo"))
        }
    }

    ConfirmDialog {
        id: confirmDelete
        objectName: "confirmDelete"
        property string category
        title: qsTrId("confirmDelete")
        message: qsTrId("deleteCategoryConfirm").arg(category)
        confirmText: qsTrId("delete")
        destructive: true
        onAccepted: manager.remove(category)
    }

    ListView {
        id: list
        objectName: "categories"
        anchors.fill: parent
        topMargin: Style.spaceL
        bottomMargin: 56 + 2 * Style.spaceL + Style.spaceM
        spacing: Style.spaceS
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        model: AppState.categories.model
        ScrollBar.vertical: ScrollBar {}
        delegate: AppCard {
            id: card
            required property string name
            required property string categoryName

            objectName: "category_" + name
            x: Style.spaceL
            width: Math.min(list.width - 2 * Style.spaceL, Style.contentMaxWidth)
            padding: Style.spaceS
            leftPadding: Style.spaceL

            RowLayout {
                width: parent.width
                spacing: Style.spaceM
                Icon {
                    glyph: Icons.category
                    color: Theme.primary
                }
                Label {
                    objectName: "name"
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignLeft
                    text: card.categoryName
                    font.pixelSize: Style.typeBodyLarge
                    wrapMode: Text.Wrap
                    color: Theme.onSurface
                }
                IconButton {
                    objectName: "delete"
                    glyph: Icons.deleteItem
                    tint: Theme.error
                    toolTip: qsTrId("delete")
                    onClicked: screen.askDelete(card.name)
                }
            }
        }
    }

    ListStates {
        anchors.fill: parent
        visible: phase === "loading" || phase === "error"
        phase: AppState.categories.loading ? "loading" : AppState.categories.hasError ? "error" : "ready"
        errorMessage: AppState.categories.error
        canRetry: false
    }

    FloatingAddButton {
        objectName: "add"
        text: qsTrId("addNewCategory")
        onClicked: addDialog.open()
    }
}
