pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Dialogs
import QtQuick.Layouts
import Tablebee.Common
import Tablebee.Manage

// Adds a dish (`dishId` -1) or changes or deletes one: photo, name, category, price, unit,
// promotion and the two status switches. Saving checks the form (messages under the fields),
// stores, goes back and confirms; deleting asks first.
Page {
    id: screen

    property int dishId: -1
    // The screenshot tour: the form checked at once, or the delete question open.
    property bool checkAtStart: false
    property bool confirmDeleteAtStart: false
    readonly property alias editor: editor

    background: Rectangle {
        color: Theme.background
    }

    header: ManageHeaderBar {
        title: editor.editing ? qsTrId("editDish") : qsTrId("addNewDish")
        onBack: Navigation.back()

        IconButton {
            objectName: "delete"
            visible: editor.editing
            enabled: !editor.busy && editor.loaded
            glyph: Icons.deleteItem
            tint: Theme.error
            toolTip: qsTrId("deleteDish")
            onClicked: confirmDelete.open()
        }
    }

    DishEditor {
        id: editor
        station: Manage
        dishId: screen.dishId
        onSaved: message => screen.leave(message)
        onDeleted: message => screen.leave(message)
        onFailed: message => AppToast.snackBarError(screen, message)
        onPhotoRefused: message => AppToast.snackBarError(screen, message)
        onInvalid: message => {
            if (message.length > 0)
                AppToast.snackBar(screen, message)
        }
    }

    function leave(message: string) {
        AppToast.snackBarSuccess(screen, message)
        Navigation.back()
    }

    Component.onCompleted: {
        if (screen.checkAtStart)
            editor.save()
        if (screen.confirmDeleteAtStart)
            confirmDelete.open()
    }

    FileDialog {
        id: picker
        title: qsTrId("choosePhoto")
        fileMode: FileDialog.OpenFile
        nameFilters: ["*.jpg *.jpeg *.png *.webp *.bmp *.gif", "*"]
        onAccepted: editor.choosePhoto(picker.selectedFile)
    }

    ConfirmDialog {
        id: confirmDelete
        objectName: "confirmDelete"
        title: qsTrId("deleteDish")
        message: qsTrId("confirmDeleteDish") + " \"" + editor.name + "\"?"
        confirmText: qsTrId("delete")
        destructive: true
        onAccepted: editor.remove()
    }

    BusyIndicator {
        objectName: "busy"
        anchors.centerIn: parent
        running: editor.busy || (!editor.loaded && !editor.missing)
        visible: running
    }

    ListStates {
        anchors.fill: parent
        phase: editor.missing && !editor.loaded ? "empty" : "ready"
        emptyGlyph: Icons.restaurantMenu
        emptyText: qsTrId("dishNotFound")
    }

    Flickable {
        id: flick
        objectName: "form"
        anchors.fill: parent
        visible: !editor.busy && editor.loaded
        contentWidth: width
        // Room below the save button for a message shown at the foot of the window.
        contentHeight: form.implicitHeight + 2 * Style.spaceL + Style.touchTarget + Style.spaceXxl
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ScrollBar.vertical: ScrollBar {}

        ColumnLayout {
            id: form
            x: Math.max(Style.spaceL, (flick.width - width) / 2)
            y: Style.spaceL
            width: Math.min(flick.width - 2 * Style.spaceL, Style.contentMaxWidth)
            spacing: Style.spaceL

            FormSection {
                Layout.fillWidth: true
                title: qsTrId("dishPhoto")

                Rectangle {
                    objectName: "photoBox"
                    Layout.preferredWidth: 200
                    Layout.preferredHeight: 200
                    Layout.alignment: Qt.AlignHCenter
                    radius: Style.radiusControl
                    color: Theme.surfaceContainerHighest
                    border.width: 1
                    border.color: Theme.outline
                    clip: true

                    Image {
                        id: photo
                        objectName: "photo"
                        anchors.fill: parent
                        anchors.margins: 1
                        visible: editor.hasPhoto && status === Image.Ready
                        asynchronous: true
                        cache: false
                        fillMode: Image.PreserveAspectCrop
                        sourceSize.width: 400
                        sourceSize.height: 400
                        source: editor.photoSource
                    }
                    ColumnLayout {
                        anchors.centerIn: parent
                        visible: !editor.hasPhoto && !editor.photoBusy
                        spacing: Style.spaceS
                        Icon {
                            Layout.alignment: Qt.AlignHCenter
                            glyph: Icons.image
                            size: Style.iconEmpty
                            color: Theme.onSurfaceVariant
                        }
                        Label {
                            objectName: "noPhoto"
                            Layout.alignment: Qt.AlignHCenter
                            text: qsTrId("noPhoto")
                            color: Theme.onSurfaceVariant
                        }
                    }
                    BusyIndicator {
                        objectName: "photoBusy"
                        anchors.centerIn: parent
                        running: editor.photoBusy || (editor.hasPhoto && photo.status === Image.Loading)
                        visible: running
                    }
                }
                Flow {
                    Layout.fillWidth: true
                    Layout.alignment: Qt.AlignHCenter
                    spacing: Style.spaceS
                    Button {
                        objectName: "choosePhoto"
                        flat: true
                        text: qsTrId("choosePhoto")
                        icon.source: ""
                        height: Math.max(Style.touchTarget, implicitHeight)
                        contentItem: RowLayout {
                            spacing: Style.spaceS
                            Icon { glyph: ManageGlyphs.photoLibrary; color: Theme.primary }
                            Label { text: qsTrId("choosePhoto"); color: Theme.primary; font.pixelSize: Style.typeBody }
                        }
                        background: Rectangle {
                            radius: height / 2
                            color: "transparent"
                            border.width: 1
                            border.color: Theme.outline
                        }
                        onClicked: picker.open()
                    }
                    Button {
                        objectName: "removePhoto"
                        visible: editor.hasPhoto
                        flat: true
                        text: qsTrId("removePhoto")
                        height: Math.max(Style.touchTarget, implicitHeight)
                        contentItem: RowLayout {
                            spacing: Style.spaceS
                            Icon { glyph: Icons.deleteItem; color: Theme.error }
                            Label { text: qsTrId("removePhoto"); color: Theme.error; font.pixelSize: Style.typeBody }
                        }
                        onClicked: editor.removePhoto()
                    }
                }
            }

            FormSection {
                Layout.fillWidth: true
                title: qsTrId("basicInformation")

                FormField {
                    objectName: "name"
                    Layout.fillWidth: true
                    label: qsTrId("dishName") + " *"
                    text: editor.name
                    field.maximumLength: ScreenRules.nameLength
                    error: editor.nameError
                    onEdited: text => editor.name = text
                }

                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: Style.spaceXs
                    ComboBox {
                        id: categoryChoice
                        objectName: "category"
                        Layout.fillWidth: true
                        Layout.minimumHeight: Style.touchTarget
                        visible: editor.categoriesPhase === "ready"
                        textRole: "title"
                        valueRole: "name"
                        model: editor.categoryChoices
                        displayText: editor.categoryTitle.length > 0 ? editor.categoryTitle : qsTrId("category") + " *"
                        currentIndex: editor.categoryIndex
                        onActivated: index => editor.category = valueAt(index)
                        Accessible.name: qsTrId("category")
                    }
                    BusyIndicator {
                        Layout.alignment: Qt.AlignHCenter
                        visible: editor.categoriesPhase === "loading"
                        running: visible
                    }
                    Label {
                        objectName: "categoryState"
                        Layout.fillWidth: true
                        horizontalAlignment: Text.AlignLeft
                        visible: editor.categoriesPhase === "error" || editor.categoriesPhase === "empty"
                        text: editor.categoriesPhase === "error" ? qsTrId("errorLoadingCategories")
                                                                 : qsTrId("noCategoriesAvailable")
                        wrapMode: Text.Wrap
                        color: editor.categoriesPhase === "error" ? Theme.error : Theme.onSurfaceVariant
                    }
                    Label {
                        objectName: "categoryError"
                        Layout.fillWidth: true
                        horizontalAlignment: Text.AlignLeft
                        Layout.leftMargin: Style.spaceL
                        visible: text.length > 0
                        text: editor.categoryError
                        wrapMode: Text.Wrap
                        font.pixelSize: Style.typeLabelSmall
                        color: Theme.error
                    }
                }

                RowLayout {
                    Layout.fillWidth: true
                    spacing: Style.spaceM
                    FormField {
                        objectName: "price"
                        Layout.fillWidth: true
                        Layout.preferredWidth: 2
                        Layout.alignment: Qt.AlignTop
                        label: qsTrId("price") + " *"
                        text: editor.priceText
                        field.inputMethodHints: Qt.ImhFormattedNumbersOnly
                        error: editor.priceError
                        onEdited: text => editor.priceText = text
                    }
                    FormField {
                        objectName: "unit"
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        Layout.alignment: Qt.AlignTop
                        label: qsTrId("unit") + " *"
                        text: editor.unit
                        field.maximumLength: ScreenRules.unitLength
                        hint: qsTrId("examplePlate")
                        error: editor.unitError
                        onEdited: text => editor.unit = text
                    }
                }
            }

            FormSection {
                Layout.fillWidth: true
                title: qsTrId("promotionOptional")

                FormField {
                    objectName: "promoInfo"
                    Layout.fillWidth: true
                    label: qsTrId("promotionInfo")
                    hint: qsTrId("example20PercentOff")
                    text: editor.promoInfo
                    field.maximumLength: ScreenRules.nameLength
                    error: editor.promoInfoError
                    onEdited: text => editor.promoInfo = text
                }
                FormField {
                    objectName: "promoPeriod"
                    Layout.fillWidth: true
                    label: qsTrId("promotionPeriod")
                    hint: qsTrId("exampleMonFri")
                    text: editor.promoPeriod
                    field.maximumLength: ScreenRules.nameLength
                    error: editor.promoPeriodError
                    onEdited: text => editor.promoPeriod = text
                }
                FormField {
                    objectName: "promoPrice"
                    Layout.fillWidth: true
                    label: qsTrId("promotionPrice")
                    text: editor.promoPriceText
                    field.inputMethodHints: Qt.ImhFormattedNumbersOnly
                    error: editor.promoPriceError
                    onEdited: text => editor.promoPriceText = text
                }
            }

            FormSection {
                Layout.fillWidth: true
                title: qsTrId("status")

                RowLayout {
                    Layout.fillWidth: true
                    spacing: Style.spaceM
                    Icon {
                        glyph: Icons.localFireDepartment
                        color: Theme.error
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 0
                        Label {
                            Layout.fillWidth: true
                            horizontalAlignment: Text.AlignLeft
                            text: qsTrId("hotSale")
                            wrapMode: Text.Wrap
                            font.pixelSize: Style.typeBodyLarge
                            color: Theme.onSurface
                        }
                        Label {
                            Layout.fillWidth: true
                            horizontalAlignment: Text.AlignLeft
                            text: qsTrId("markAsPopularItem")
                            wrapMode: Text.Wrap
                            font.pixelSize: Style.typeBody
                            color: Theme.onSurfaceVariant
                        }
                    }
                    Switch {
                        objectName: "hot"
                        checked: editor.isHot
                        onToggled: editor.isHot = checked
                        Accessible.name: qsTrId("hotSale")
                    }
                }
                RowLayout {
                    Layout.fillWidth: true
                    spacing: Style.spaceM
                    Icon {
                        glyph: ManageGlyphs.block
                        color: Theme.onSurfaceVariant
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 0
                        Label {
                            Layout.fillWidth: true
                            horizontalAlignment: Text.AlignLeft
                            text: qsTrId("outOfStock")
                            wrapMode: Text.Wrap
                            font.pixelSize: Style.typeBodyLarge
                            color: Theme.onSurface
                        }
                        Label {
                            Layout.fillWidth: true
                            horizontalAlignment: Text.AlignLeft
                            text: qsTrId("temporarilyUnavailable")
                            wrapMode: Text.Wrap
                            font.pixelSize: Style.typeBody
                            color: Theme.onSurfaceVariant
                        }
                    }
                    Switch {
                        objectName: "noStock"
                        checked: editor.noStock
                        onToggled: editor.noStock = checked
                        Accessible.name: qsTrId("outOfStock")
                    }
                }
            }

            PrimaryButton {
                id: saveButton
                objectName: "save"
                Layout.fillWidth: true
                enabled: !editor.busy
                text: editor.editing ? qsTrId("saveChanges") : qsTrId("addDish")
                contentItem: RowLayout {
                    spacing: Style.spaceS
                    Item { Layout.fillWidth: true }
                    Icon {
                        glyph: ManageGlyphs.save
                        color: Theme.onPrimary
                        opacity: saveButton.enabled ? 1 : 0.38
                    }
                    Label {
                        text: saveButton.text
                        font.pixelSize: Style.typeBodyLarge
                        font.weight: Font.Medium
                        elide: Text.ElideRight
                        color: Theme.onPrimary
                        opacity: saveButton.enabled ? 1 : 0.38
                    }
                    Item { Layout.fillWidth: true }
                }
                onClicked: editor.save()
            }
        }
    }
}
