pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Tablebee.Common
import Tablebee.Settings

// The language picker: the system default, then every language the application speaks, each
// under its own name with its name in the language in force beside it; a check marks the
// stored choice. A tap stores and applies the language and closes the picker once stored.
Dialog {
    id: dialog

    required property SettingsHub hub
    property string failure

    title: qsTrId("changeLanguage")
    parent: Overlay.overlay
    x: Math.round((parent ? parent.width - width : 0) / 2)
    y: Math.round((parent ? parent.height - height : 0) / 2)
    width: Math.min(parent ? parent.width - 2 * Style.spaceXl : 400, 480)
    height: Math.min(parent ? parent.height - 2 * Style.spaceXl : 600, 720)
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    padding: 0
    topPadding: Style.spaceS
    onAboutToShow: dialog.failure = ""

    background: Rectangle {
        radius: Style.radiusDialog
        color: Theme.surfaceContainerHigh
    }
    header: Label {
        text: dialog.title
        padding: Style.spaceXl
        bottomPadding: 0
        wrapMode: Text.Wrap
        font.pixelSize: Style.typeDialogTitle
        color: Theme.onSurface
    }
    ColumnLayout {
        anchors.fill: parent
        spacing: 0
        Label {
            objectName: "failure"
            Layout.fillWidth: true
            Layout.margins: Style.spaceL
            visible: dialog.failure.length > 0
            text: dialog.failure
            wrapMode: Text.Wrap
            color: Theme.error
        }
        ListView {
            id: list
            objectName: "languageList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            model: dialog.hub.languageChoices
            ScrollBar.vertical: ScrollBar {}
            delegate: ItemDelegate {
                id: line
                required property var modelData
                required property int index
                objectName: "language_" + (modelData.code.length > 0 ? modelData.code : "system")
                width: ListView.view.width
                implicitHeight: Math.max(Style.touchTarget, implicitContentHeight + 2 * Style.spaceM)
                Accessible.name: modelData.name
                onClicked: {
                    if (dialog.hub.chooseLanguage(line.modelData.code))
                        dialog.accept()
                    else
                        dialog.failure = qsTrId("settingNotSaved")
                }
                contentItem: RowLayout {
                    spacing: Style.spaceM
                    Label {
                        Layout.fillWidth: true
                        text: line.modelData.name
                        elide: Text.ElideRight
                        font.pixelSize: Style.typeBodyLarge
                        font.weight: line.modelData.checked ? Font.Medium : Font.Normal
                        color: Theme.onSurface
                    }
                    Label {
                        visible: text.length > 0
                        text: line.modelData.localName
                        font.pixelSize: Style.typeBody
                        color: Theme.onSurfaceVariant
                    }
                    Icon {
                        objectName: "check"
                        visible: line.modelData.checked
                        glyph: Icons.checkCircle
                        color: Theme.success
                    }
                }
            }
        }
    }
    footer: Pane {
        padding: Style.spaceL
        topPadding: Style.spaceS
        background: null
        Button {
            objectName: "cancel"
            anchors.right: parent.right
            flat: true
            text: qsTrId("cancel")
            Material.foreground: Theme.primary
            onClicked: dialog.reject()
        }
    }
}
