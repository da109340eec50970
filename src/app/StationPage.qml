import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tablebee.App
import Tablebee.Common

// A station until its own screens arrive: the station's tool bar and the way back to the role
// selection. The settings station already offers the language and the theme.
Page {
    id: page

    required property string role
    required property string titleId

    header: StationToolBar {
        title: qsTrId(page.titleId)
        onChangeRole: Navigation.openHome()
    }

    ColumnLayout {
        width: Math.min(parent.width - 2 * Style.spaceXl, Style.contentMaxWidth)
        x: (parent.width - width) / 2
        y: Style.spaceXxl
        spacing: Style.spaceL

        Label {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: qsTrId(page.titleId)
            font.pixelSize: Style.typeHeadline
            font.bold: true
            color: Theme.onSurface
        }

        PrimaryButton {
            Layout.alignment: Qt.AlignHCenter
            text: qsTrId("changeRole")
            onClicked: Navigation.openHome()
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
            Layout.minimumHeight: Style.touchTarget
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
        Flow {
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
