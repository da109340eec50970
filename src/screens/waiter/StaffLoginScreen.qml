pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tablebee.Common
import Tablebee.Waiter

// The waiter station's first screen: the waiter picks their staff card and, when that staff
// member has a password, types it. A login opens the waiter's home in place of this screen.
Page {
    id: screen

    // A card chosen at start, the text typed and whether to log in at once (the screenshot
    // tour shows a wrong password this way).
    property string initialStaffCode
    property string initialPassword
    property bool loginAtStart: false
    property bool passwordVisible: false
    readonly property bool staffReady: !staffList.loading

    function login() {
        logic.login(password.text)
    }

    ListStatus {
        id: staffList
        source: AppState.staff
    }
    StaffLogin {
        id: logic
        appState: AppState
        onLoggedIn: Navigation.open("waiter", "home")
        onWrongPassword: AppToast.snackBarError(screen, qsTrId("enterCorrectPassword"))
    }

    function start() {
        if (screen.initialStaffCode.length > 0)
            logic.select(screen.initialStaffCode)
        password.text = screen.initialPassword
        if (screen.loginAtStart)
            screen.login()
    }
    // Once the staff are listed and the screen is on the window (a message needs its overlay).
    Timer {
        interval: 0
        running: screen.staffReady
        onTriggered: screen.start()
    }

    // The station's name on the bar: the question itself, too long for it in several
    // languages, heads the page.
    header: StationToolBar {
        title: qsTrId("roleWaiter")
        onChangeRole: Navigation.openHome()
    }

    ListStates {
        anchors.fill: parent
        phase: staffList.phase === "empty" ? "ready" : staffList.phase
        errorMessage: staffList.error
        canRetry: false
    }

    // No staff yet: they are added in the settings station.
    ColumnLayout {
        objectName: "emptyState"
        anchors.centerIn: parent
        width: Math.min(parent.width - 2 * Style.spaceXl, Style.contentMaxWidth)
        visible: staffList.phase === "empty"
        spacing: Style.spaceL

        Icon {
            Layout.alignment: Qt.AlignHCenter
            glyph: Icons.people
            size: Style.iconHero
            color: Theme.onSurfaceVariant
            opacity: 0.6
        }
        Label {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: qsTrId("pleaseAddStaffFirst")
            font.pixelSize: Style.typeTitle
            color: Theme.onSurfaceVariant
        }
        PrimaryButton {
            objectName: "goBack"
            Layout.alignment: Qt.AlignHCenter
            text: qsTrId("goBack")
            icon.source: ""
            onClicked: Navigation.openHome()
        }
    }

    Flickable {
        id: flick
        anchors.fill: parent
        visible: staffList.phase === "ready"
        contentWidth: width
        contentHeight: content.implicitHeight + 2 * Style.spaceXl
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ScrollBar.vertical: ScrollBar {}

        ColumnLayout {
            id: content
            width: Math.min(flick.width - 2 * Style.spaceL, Style.contentMaxWidth + 2 * Style.spaceXxl)
            x: (flick.width - width) / 2
            y: Style.spaceXl
            spacing: Style.spaceXl

            Label {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: qsTrId("chooseStaffCode")
                font.pixelSize: Style.typeTitleLarge
                font.bold: true
                color: Theme.onSurface
            }

            // The grid does not scroll on its own: the page does.
            GridLayout {
                id: grid
                readonly property int columnCount: ScreenRules.columnsFor(screen.width, [600], [2, 3])
                // From the column's set width, not the grid's own: that follows its cells.
                readonly property real cardWidth: (content.width - (columnCount - 1) * columnSpacing) / columnCount
                objectName: "staffGrid"
                Layout.fillWidth: true
                columns: columnCount
                columnSpacing: Style.spaceL
                rowSpacing: Style.spaceL

                Repeater {
                    model: AppState.staff.model
                    delegate: StaffCard {
                        required staffName
                        required staffCode
                        objectName: "staffCard_" + staffCode
                        Layout.preferredWidth: grid.cardWidth
                        Layout.preferredHeight: grid.cardWidth / 1.5
                        selected: staffCode === logic.selectedCode
                        onClicked: logic.select(staffCode)
                    }
                }
            }

            // Only once a card is chosen: its password, or that none is needed, and the button.
            IconTextField {
                id: password
                objectName: "password"
                Layout.fillWidth: true
                visible: logic.hasSelection && logic.selectedNeedsPassword
                glyph: Icons.lock
                label: qsTrId("passwordLabel")
                maximumLength: ScreenRules.passwordLength
                echoMode: screen.passwordVisible ? TextInput.Normal : TextInput.Password
                passwordCharacter: "•"
                inputMethodHints: Qt.ImhSensitiveData | Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase
                onAccepted: screen.login()
                trailing: IconButton {
                    objectName: "showPassword"
                    glyph: screen.passwordVisible ? Icons.visibility : Icons.visibilityOff
                    toolTip: screen.passwordVisible ? qsTrId("hidePassword") : qsTrId("showPassword")
                    onClicked: screen.passwordVisible = !screen.passwordVisible
                }
            }

            Rectangle {
                objectName: "noPassword"
                Layout.fillWidth: true
                visible: logic.hasSelection && !logic.selectedNeedsPassword
                implicitHeight: infoRow.implicitHeight + 2 * Style.spaceL
                radius: Style.radiusControl
                color: Theme.secondaryContainer

                RowLayout {
                    id: infoRow
                    anchors.fill: parent
                    anchors.margins: Style.spaceL
                    spacing: Style.spaceM
                    Icon {
                        glyph: Icons.info
                        color: Theme.onSecondaryContainer
                    }
                    Label {
                        objectName: "noPasswordText"
                        Layout.fillWidth: true
                        horizontalAlignment: Text.AlignLeft
                        wrapMode: Text.Wrap
                        text: qsTrId("noPasswordRequiredFor").arg(logic.selectedName)
                        font.pixelSize: Style.typeBody
                        color: Theme.onSecondaryContainer
                    }
                }
            }

            PrimaryButton {
                objectName: "login"
                Layout.fillWidth: true
                visible: logic.hasSelection
                enabled: !logic.busy
                text: qsTrId("ok")
                onClicked: screen.login()
            }
        }
    }
}
