import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Tablebee.App
import Tablebee.Common

// A station until its own screens arrive: which station it is and the way back to the role
// selection. The settings station already offers the language and the theme.
Page {
    id: page

    required property string role
    signal changeRole()

    readonly property var titles: ({ waiter: "roleWaiter", cook: "roleKitchen", casher: "roleCounter", admin: "roleSettings" })

    header: ToolBar {
        Material.foreground: Theme.onPrimary
        background: Rectangle {
            color: Theme.primary
            Behavior on color { ColorAnimation { duration: 200 } }
        }
        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 16
            anchors.rightMargin: 4
            Label {
                Layout.fillWidth: true
                text: qsTrId(page.titles[page.role])
                font.pixelSize: 20
                font.weight: Font.Medium
                elide: Text.ElideRight
                color: Theme.onPrimary
            }
            ToolButton {
                objectName: "changeRole"
                // A curved arrow turning towards the end of the line, whichever way it reads.
                text: App.rightToLeft ? "\u21A9" : "\u21AA"
                font.pixelSize: 22
                ToolTip.visible: hovered
                ToolTip.text: qsTrId("changeRole")
                onClicked: page.changeRole()
            }
        }
    }

    ColumnLayout {
        width: Math.min(parent.width - 48, 600)
        x: (parent.width - width) / 2
        y: 32
        spacing: 20

        Label {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: qsTrId(page.titles[page.role])
            font.pixelSize: 30
            font.bold: true
            color: Theme.onSurface
        }

        PrimaryButton {
            Layout.alignment: Qt.AlignHCenter
            text: qsTrId("changeRole")
            onClicked: page.changeRole()
        }

        Label {
            visible: page.role === "admin"
            text: qsTrId("changeLanguage")
            color: Theme.onSurfaceVariant
        }
        ComboBox {
            id: languages
            visible: page.role === "admin"
            Layout.fillWidth: true
            textRole: "name"
            valueRole: "code"
            model: [{ code: "", name: qsTrId("systemDefault") }, ...App.languageChoices()]
            // The stored choice, so that "System default" stays selected when it was picked.
            Component.onCompleted: currentIndex = Math.max(0, indexOfValue(App.languageChoice))
            onActivated: App.setLanguage(currentValue)
        }

        Label {
            visible: page.role === "admin"
            text: qsTrId("changeTheme")
            color: Theme.onSurfaceVariant
        }
        RowLayout {
            visible: page.role === "admin"
            Layout.fillWidth: true
            Repeater {
                model: [["system", "themeFollowSystem"], ["light", "themeLight"], ["dark", "themeDark"]]
                delegate: RadioButton {
                    required property var modelData
                    text: qsTrId(modelData[1])
                    checked: App.themeMode === modelData[0]
                    onClicked: App.setThemeMode(modelData[0])
                }
            }
        }
    }
}
