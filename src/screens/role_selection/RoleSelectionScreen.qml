pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tablebee.RoleSelection
import QtQuick.Shapes
import Tablebee.Common

// The home screen: which station this device works as. Choosing a card asks the shell to
// replace this screen by the station's.
Page {
    id: screen

    required property RoleSelection logic
    signal roleChosen(string role)

    background: Shape {
        ShapePath {
            strokeWidth: -1
            fillGradient: LinearGradient {
                x1: 0
                y1: 0
                x2: screen.width
                y2: screen.height
                GradientStop {
                    position: 0
                    color: Theme.primaryContainer
                    Behavior on color { ColorAnimation { duration: Style.durationTheme } }
                }
                GradientStop {
                    position: 1
                    color: Theme.secondaryContainer
                    Behavior on color { ColorAnimation { duration: Style.durationTheme } }
                }
            }
            startX: 0
            startY: 0
            PathLine { x: screen.width; y: 0 }
            PathLine { x: screen.width; y: screen.height }
            PathLine { x: 0; y: screen.height }
            PathLine { x: 0; y: 0 }
        }
    }

    Flickable {
        anchors.fill: parent
        contentWidth: width
        contentHeight: column.implicitHeight + 2 * Style.spaceXxl
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        ColumnLayout {
            id: column
            width: Math.min(parent.width - 2 * Style.spaceXl, Style.contentMaxWidth)
            x: (parent.width - width) / 2
            y: Style.spaceXxl
            spacing: Style.spaceL + Style.spaceXs

            AppHeader {
                Layout.fillWidth: true
            }

            StatusIndicator {
                Layout.alignment: Qt.AlignHCenter
            }

            Label {
                Layout.fillWidth: true
                Layout.topMargin: Style.spaceS
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: qsTrId("selectYourRole")
                font.pixelSize: Style.typeTitleLarge
                font.weight: Font.Medium
                color: Theme.onSurface
            }

            Repeater {
                model: screen.logic.cards
                delegate: RoleCard {
                    required property var modelData
                    objectName: "roleCard_" + modelData.role
                    Layout.fillWidth: true
                    glyph: Icons[modelData.icon]
                    tint: modelData.color
                    title: qsTrId(modelData.titleId)
                    subtitle: qsTrId(modelData.subtitleId)
                    onClicked: {
                        if (screen.logic.navigateToRole(modelData.role))
                            screen.roleChosen(modelData.role)
                    }
                }
            }
        }
    }

    // The connection step runs once per screen, from the event loop once the screen is made,
    // so that the screen is up before any join starts.
    Timer {
        interval: 0
        running: true
        onTriggered: screen.logic.start()
    }
}
