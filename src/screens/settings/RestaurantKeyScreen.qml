import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tablebee.Common
import Tablebee.Settings

// The restaurant key that every device of the restaurant shares: shown, replaced by a new
// random one or by one typed from another device. It takes effect at once.
Page {
    id: screen

    readonly property RestaurantKey key: Settings.restaurantKey
    property string shownKey: key.current()
    property string error

    function apply(text) {
        const problem = screen.key.setKey(text)
        screen.error = problem
        if (problem.length === 0) {
            screen.shownKey = screen.key.current()
            typed.text = ""
            AppToast.success(screen, qsTrId("restaurantKeySaved"))
        }
    }

    header: SubPageBar {
        title: qsTrId("restaurantKey")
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
            width: Math.min(flick.width - 2 * Style.spaceXl, 500)
            x: (flick.width - width) / 2
            y: Style.spaceXl
            spacing: Style.spaceL

            Icon {
                Layout.alignment: Qt.AlignHCenter
                glyph: SettingsIcons.key
                size: Style.iconHero
                color: Theme.primary
            }
            Label {
                Layout.fillWidth: true
                wrapMode: Text.Wrap
                text: qsTrId("restaurantKeyExplanation")
                font.pixelSize: Style.typeBody
                color: Theme.onSurfaceVariant
            }
            NoticeCard {
                Layout.fillWidth: true
                visible: screen.key.builtIn
                text: qsTrId("builtInKeyNotice")
            }
            Label {
                text: qsTrId("currentKey")
                font.pixelSize: Style.typeTitle
                font.weight: Font.Medium
                color: Theme.onSurface
            }
            Rectangle {
                Layout.fillWidth: true
                implicitHeight: keyText.implicitHeight + 2 * Style.spaceL
                radius: Style.radiusControl
                color: Theme.surfaceContainerHigh
                Label {
                    id: keyText
                    objectName: "currentKey"
                    anchors.fill: parent
                    anchors.margins: Style.spaceL
                    text: screen.shownKey
                    wrapMode: Text.WrapAnywhere
                    font.family: "monospace"
                    font.pixelSize: Style.typeTitle
                    color: Theme.onSurface
                    // The key reads left to right in every language.
                    horizontalAlignment: Text.AlignHCenter
                    LayoutMirroring.enabled: false
                }
            }
            Label {
                Layout.topMargin: Style.spaceS
                text: qsTrId("generateKey")
                font.pixelSize: Style.typeTitle
                font.weight: Font.Medium
                color: Theme.onSurface
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: Style.spaceS
                Label {
                    id: generated
                    objectName: "generatedKey"
                    Layout.fillWidth: true
                    text: screen.key.generate()
                    font.family: "monospace"
                    font.pixelSize: Style.typeBodyLarge
                    color: Theme.onSurface
                    LayoutMirroring.enabled: false
                }
                IconButton {
                    objectName: "regenerate"
                    glyph: SettingsIcons.autorenew
                    toolTip: qsTrId("generateKey")
                    onClicked: generated.text = screen.key.generate()
                }
            }
            PrimaryButton {
                objectName: "useGenerated"
                Layout.fillWidth: true
                text: qsTrId("useThisKey")
                onClicked: screen.apply(generated.text)
            }
            Label {
                Layout.topMargin: Style.spaceS
                text: qsTrId("enterRestaurantKey")
                font.pixelSize: Style.typeTitle
                font.weight: Font.Medium
                color: Theme.onSurface
            }
            AppTextField {
                id: typed
                objectName: "typedKey"
                Layout.fillWidth: true
                label: qsTrId("restaurantKey")
                inputMethodHints: Qt.ImhSensitiveData | Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase
                onAccepted: screen.apply(typed.text)
            }
            Label {
                objectName: "keyError"
                Layout.fillWidth: true
                visible: screen.error.length > 0
                text: screen.error
                wrapMode: Text.Wrap
                color: Theme.error
            }
            Button {
                objectName: "useTyped"
                Layout.fillWidth: true
                Layout.minimumHeight: Style.touchTarget
                flat: true
                text: qsTrId("useTypedKey")
                onClicked: screen.apply(typed.text)
            }
        }
    }
}
