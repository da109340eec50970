pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Dialogs
import QtQuick.Layouts
import Tablebee.Common
import Tablebee.Manage
import Tablebee.Menu
import Tablebee.Branding

// The restaurant's receipts: logo, brand colours, header and footer, with a sample receipt
// that follows every edit. Save (in the bar) is on while there are unsaved edits; leaving
// discards them.
Page {
    id: screen

    // The screenshot tour: "primary" or "secondary" opens the colour picker at start; a text
    // typed into the header at start leaves the screen with unsaved changes.
    property string pickColorAtStart
    property string headerAtStart
    readonly property alias editor: editor
    property bool tourStarted: false
    readonly property BrandingGlyphs glyphs: BrandingGlyphs {}

    background: Rectangle {
        color: Theme.background
    }

    header: ManageHeaderBar {
        title: qsTrId("customBranding")
        onBack: Navigation.back()

        IconButton {
            objectName: "save"
            enabled: editor.canSave
            glyph: screen.glyphs.save
            tint: Theme.primary
            toolTip: qsTrId("save")
            onClicked: editor.save()
        }
    }

    BrandingEditor {
        id: editor
        notifier: AppState.brandingSettings
        onSaved: message => AppToast.snackBarSuccess(screen, message)
        onSaveFailed: message => AppToast.snackBarError(screen, message)
        onLogoRefused: message => AppToast.snackBarError(screen, message)
        onLoadingChanged: screen.startTour()
    }

    function pickColor(target: string) {
        colorPicker.target = target
        colorPicker.open()
    }

    function startTour() {
        if (editor.loading || screen.tourStarted)
            return
        screen.tourStarted = true
        if (screen.headerAtStart.length > 0)
            editor.header = screen.headerAtStart
        if (screen.pickColorAtStart.length > 0)
            screen.pickColor(screen.pickColorAtStart)
    }

    Component.onCompleted: screen.startTour()

    FileDialog {
        id: picker
        title: qsTrId("choosePhoto")
        fileMode: FileDialog.OpenFile
        nameFilters: ["*.png *.jpg *.jpeg *.webp *.bmp *.gif", "*"]
        onAccepted: editor.chooseLogo(picker.selectedFile)
    }

    ColorPickerDialog {
        id: colorPicker
        objectName: "colorPicker"
        colors: editor.palette
        onPicked: (target, choice) => {
            if (target === "secondary")
                editor.chooseSecondaryColor(choice)
            else
                editor.choosePrimaryColor(choice)
        }
    }

    BusyIndicator {
        objectName: "loading"
        anchors.centerIn: parent
        running: editor.loading
        visible: running
    }

    Flickable {
        id: flick
        objectName: "form"
        anchors.fill: parent
        visible: !editor.loading
        contentWidth: width
        contentHeight: form.implicitHeight + 2 * Style.spaceL + Style.spaceXxl
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ScrollBar.vertical: ScrollBar {}

        ColumnLayout {
            id: form
            x: Math.max(Style.spaceL, (flick.width - width) / 2)
            y: Style.spaceL
            width: Math.min(flick.width - 2 * Style.spaceL, Style.contentMaxWidth)
            spacing: Style.spaceXxl

            AppCard {
                objectName: "loadFailed"
                Layout.fillWidth: true
                visible: editor.loadFailed
                ColumnLayout {
                    width: parent.width
                    spacing: Style.spaceM
                    RowLayout {
                        Layout.fillWidth: true
                        spacing: Style.spaceM
                        Icon {
                            Layout.alignment: Qt.AlignTop
                            glyph: Icons.warning
                            color: Theme.error
                        }
                        Label {
                            objectName: "loadFailedText"
                            Layout.fillWidth: true
                            horizontalAlignment: Text.AlignLeft
                            wrapMode: Text.Wrap
                            text: qsTrId("brandingLoadFailed")
                            font.pixelSize: Style.typeBody
                            color: Theme.onSurface
                        }
                    }
                    Button {
                        objectName: "retry"
                        Layout.alignment: Qt.AlignRight
                        flat: true
                        text: qsTrId("retry")
                        onClicked: editor.reload()
                    }
                }
            }

            ColumnLayout {
                Layout.fillWidth: true
                spacing: Style.spaceS
                SectionHeading {
                    Layout.fillWidth: true
                    text: qsTrId("restaurantLogo")
                }
                AppCard {
                    Layout.fillWidth: true
                    ColumnLayout {
                        width: parent.width
                        spacing: Style.spaceM

                        Rectangle {
                            objectName: "logoBox"
                            Layout.preferredWidth: 120
                            Layout.preferredHeight: 120
                            Layout.alignment: Qt.AlignHCenter
                            radius: Style.radiusControl
                            color: Theme.surfaceContainerHighest

                            Image {
                                objectName: "logo"
                                anchors.fill: parent
                                visible: editor.hasLogo && status === Image.Ready
                                asynchronous: true
                                cache: false
                                fillMode: Image.PreserveAspectFit
                                sourceSize.width: 240
                                sourceSize.height: 240
                                source: editor.logoSource
                            }
                            RoundedCorners {
                                anchors.fill: parent
                                visible: editor.hasLogo
                                color: Theme.surfaceContainerLow
                                topRadius: Style.radiusControl
                                bottomRadius: Style.radiusControl
                            }
                            Icon {
                                objectName: "logoPlaceholder"
                                anchors.centerIn: parent
                                visible: !editor.hasLogo && !editor.logoBusy
                                glyph: Icons.restaurant
                                size: 60
                                color: Theme.onSurfaceVariant
                            }
                            BusyIndicator {
                                anchors.centerIn: parent
                                running: editor.logoBusy
                                visible: running
                            }
                        }
                        RowLayout {
                            Layout.alignment: Qt.AlignHCenter
                            spacing: Style.spaceS
                            Button {
                                objectName: "chooseLogo"
                                flat: true
                                text: qsTrId("choosePhoto")
                                enabled: !editor.logoBusy
                                onClicked: picker.open()
                            }
                            Button {
                                objectName: "removeLogo"
                                flat: true
                                visible: editor.hasLogo
                                text: qsTrId("removePhoto")
                                onClicked: editor.removeLogo()
                            }
                        }
                    }
                }
            }

            ColumnLayout {
                Layout.fillWidth: true
                spacing: Style.spaceS
                SectionHeading {
                    Layout.fillWidth: true
                    text: qsTrId("brandColors")
                }
                AppCard {
                    Layout.fillWidth: true
                    ColumnLayout {
                        width: parent.width
                        spacing: Style.spaceM
                        ColorRow {
                            objectName: "primaryColor"
                            Layout.fillWidth: true
                            label: qsTrId("primaryColor")
                            color: editor.primaryColor
                            onPick: screen.pickColor("primary")
                        }
                        ColorRow {
                            objectName: "secondaryColor"
                            Layout.fillWidth: true
                            label: qsTrId("secondaryColor")
                            color: editor.secondaryColor
                            onPick: screen.pickColor("secondary")
                        }
                    }
                }
            }

            ColumnLayout {
                Layout.fillWidth: true
                spacing: Style.spaceS
                SectionHeading {
                    Layout.fillWidth: true
                    text: qsTrId("receiptDesign")
                }
                AppCard {
                    Layout.fillWidth: true
                    ColumnLayout {
                        width: parent.width
                        spacing: Style.spaceM
                        FormField {
                            objectName: "headerField"
                            Layout.fillWidth: true
                            label: qsTrId("headerMessage")
                            hint: qsTrId("thankYouMessage")
                            text: editor.header
                            onEdited: text => editor.header = text
                        }
                        FormField {
                            objectName: "footerField"
                            Layout.fillWidth: true
                            label: qsTrId("footerMessage")
                            hint: qsTrId("closingMessage")
                            text: editor.footer
                            onEdited: text => editor.footer = text
                        }
                    }
                }
            }

            ColumnLayout {
                Layout.fillWidth: true
                spacing: Style.spaceS
                SectionHeading {
                    Layout.fillWidth: true
                    text: qsTrId("preview")
                }
                ReceiptPreview {
                    objectName: "receipt"
                    Layout.fillWidth: true
                    logoSource: editor.logoSource
                    hasLogo: editor.hasLogo
                    primaryColor: editor.primaryColor
                    secondaryColor: editor.secondaryColor
                    header: editor.header
                    footer: editor.footer
                }
            }
        }
    }
}
