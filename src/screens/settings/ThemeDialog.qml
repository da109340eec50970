pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Tablebee.Common
import Tablebee.Settings

// The theme picker: follow the system, light or dark; a check marks the mode in force. A tap
// stores the mode and closes the picker once stored.
Dialog {
    id: dialog

    required property SettingsHub hub
    property string failure

    title: qsTrId("changeTheme")
    parent: Overlay.overlay
    x: Math.round((parent ? parent.width - width : 0) / 2)
    y: Math.round((parent ? parent.height - height : 0) / 3)
    width: Math.min(parent ? parent.width - 2 * Style.spaceXl : 400, 420)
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
        width: parent ? parent.width : implicitWidth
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
        Repeater {
            model: [
                { mode: "system", glyph: SettingsIcons.phone, textId: "themeFollowSystem" },
                { mode: "light", glyph: SettingsIcons.sun, textId: "themeLight" },
                { mode: "dark", glyph: SettingsIcons.moon, textId: "themeDark" }
            ]
            delegate: ItemDelegate {
                id: line
                required property var modelData
                objectName: "theme_" + modelData.mode
                Layout.fillWidth: true
                implicitHeight: Math.max(Style.touchTarget, implicitContentHeight + 2 * Style.spaceM)
                onClicked: {
                    if (dialog.hub.chooseTheme(line.modelData.mode))
                        dialog.accept()
                    else
                        dialog.failure = qsTrId("settingNotSaved")
                }
                contentItem: RowLayout {
                    spacing: Style.spaceL
                    Icon {
                        glyph: line.modelData.glyph
                        color: Theme.onSurfaceVariant
                    }
                    Label {
                        Layout.fillWidth: true
                        text: qsTrId(line.modelData.textId)
                        wrapMode: Text.Wrap
                        font.pixelSize: Style.typeBodyLarge
                        color: Theme.onSurface
                    }
                    Icon {
                        objectName: "check"
                        visible: dialog.hub.themeMode === line.modelData.mode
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
