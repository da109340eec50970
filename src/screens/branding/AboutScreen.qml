pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Tablebee.Common
import Tablebee.Manage
import Tablebee.Branding

// The program: its icon and name, the restaurant and the operating system, what it can do,
// rating it and sending feedback (through the desktop's handlers), and the copyright.
Page {
    id: screen

    // The screenshot tour: the dialog shown when no mail program takes the feedback.
    property bool showMailFallbackAtStart: false
    readonly property BrandingGlyphs glyphs: BrandingGlyphs {}

    background: Rectangle {
        color: Theme.background
    }

    header: ManageHeaderBar {
        title: qsTrId("about")
        onBack: Navigation.back()
    }

    function rate() {
        if (!About.rate())
            AppToast.snackBarError(screen, qsTrId("couldNotOpenAppStore"))
    }

    function sendFeedback() {
        if (!About.sendFeedback())
            mailFallback.open()
    }

    Component.onCompleted: {
        if (screen.showMailFallbackAtStart)
            mailFallback.open()
    }

    // Shown when no mail program takes the feedback: where to write instead.
    Dialog {
        id: mailFallback
        objectName: "mailFallback"
        parent: Overlay.overlay
        x: Math.round((parent ? parent.width - width : 0) / 2)
        y: Math.round((parent ? parent.height - height : 0) / 2)
        width: Math.min(parent ? parent.width - 2 * Style.spaceXl : 400, 480)
        modal: true
        focus: true
        closePolicy: Popup.CloseOnEscape
        padding: Style.spaceXl
        title: qsTrId("emailNotAvailable")

        background: Rectangle {
            radius: Style.radiusDialog
            color: Theme.surfaceContainerHigh
        }
        header: Label {
            text: mailFallback.title
            padding: Style.spaceXl
            bottomPadding: 0
            wrapMode: Text.Wrap
            font.pixelSize: Style.typeDialogTitle
            color: Theme.onSurface
        }
        contentItem: Label {
            objectName: "message"
            text: qsTrId("pleaseSendFeedbackTo").arg(About.supportEmail)
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            font.pixelSize: Style.typeBody
            color: Theme.onSurfaceVariant
        }
        footer: Pane {
            padding: Style.spaceXl
            topPadding: Style.spaceS
            background: null
            RowLayout {
                anchors.fill: parent
                Item {
                    Layout.fillWidth: true
                }
                Button {
                    objectName: "ok"
                    flat: true
                    text: qsTrId("ok")
                    Layout.minimumHeight: Style.touchTarget
                    Material.foreground: Theme.primary
                    onClicked: mailFallback.close()
                }
            }
        }
    }

    Flickable {
        id: flick
        objectName: "content"
        anchors.fill: parent
        contentWidth: width
        contentHeight: content.implicitHeight + 2 * Style.spaceL
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ScrollBar.vertical: ScrollBar {}

        ColumnLayout {
            id: content
            x: Math.max(Style.spaceL, (flick.width - width) / 2)
            y: Style.spaceL
            width: Math.min(flick.width - 2 * Style.spaceL, Style.contentMaxWidth)
            spacing: Style.spaceL

            Rectangle {
                objectName: "appIcon"
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: Style.spaceL
                implicitWidth: 100
                implicitHeight: 100
                radius: 20
                color: Theme.primary
                Icon {
                    anchors.centerIn: parent
                    glyph: Icons.restaurant
                    size: 60
                    color: Theme.onPrimary
                }
            }
            Label {
                Layout.alignment: Qt.AlignHCenter
                text: "Tablebee"
                font.pixelSize: Style.typeHeadline
                font.bold: true
                color: Theme.onSurface
            }

            AppCard {
                objectName: "information"
                Layout.fillWidth: true
                Layout.topMargin: Style.spaceL
                ColumnLayout {
                    width: parent.width
                    spacing: Style.spaceM
                    SectionHeading {
                        Layout.fillWidth: true
                        text: qsTrId("appInformation")
                    }
                    MenuSeparator {
                        Layout.fillWidth: true
                        padding: 0
                    }
                    AboutRow {
                        objectName: "restaurantName"
                        Layout.fillWidth: true
                        glyph: screen.glyphs.store
                        label: qsTrId("restaurantName")
                        value: About.restaurantName
                    }
                    AboutRow {
                        objectName: "platform"
                        Layout.fillWidth: true
                        glyph: Icons.devices
                        label: qsTrId("platform")
                        value: About.platform
                    }
                }
            }

            AppCard {
                objectName: "features"
                Layout.fillWidth: true
                ColumnLayout {
                    width: parent.width
                    spacing: Style.spaceM
                    SectionHeading {
                        Layout.fillWidth: true
                        text: qsTrId("features")
                    }
                    MenuSeparator {
                        Layout.fillWidth: true
                        padding: 0
                    }
                    Repeater {
                        model: [
                            { glyph: Icons.shoppingCart, text: qsTrId("waiterModule") },
                            { glyph: Icons.restaurant, text: qsTrId("kitchenModule") },
                            { glyph: Icons.payments, text: qsTrId("casherModule") },
                            { glyph: screen.glyphs.chat, text: qsTrId("realtimeMessaging") },
                            { glyph: screen.glyphs.language, text: qsTrId("twentyTwoLanguages") },
                            { glyph: screen.glyphs.palette, text: qsTrId("lightDarkTheme") },
                            { glyph: Icons.devices, text: qsTrId("fivePlatforms") }
                        ]
                        delegate: RowLayout {
                            id: feature
                            required property var modelData
                            Layout.fillWidth: true
                            spacing: Style.spaceM
                            Icon {
                                glyph: feature.modelData.glyph
                                size: 20
                                color: Theme.primary
                            }
                            Label {
                                Layout.fillWidth: true
                                horizontalAlignment: Text.AlignLeft
                                text: feature.modelData.text
                                wrapMode: Text.Wrap
                                maximumLineCount: 2
                                elide: Text.ElideRight
                                font.pixelSize: Style.typeBody
                                color: Theme.onSurface
                            }
                        }
                    }
                }
            }

            AppCard {
                objectName: "actions"
                Layout.fillWidth: true
                padding: 0
                ColumnLayout {
                    width: parent.width
                    spacing: 0
                    AboutAction {
                        objectName: "rate"
                        Layout.fillWidth: true
                        glyph: screen.glyphs.star
                        glyphColor: "#FFC107"
                        title: qsTrId("rateThisApp")
                        subtitle: qsTrId("rateAppSubtitle")
                        onClicked: screen.rate()
                    }
                    MenuSeparator {
                        Layout.fillWidth: true
                        padding: 0
                    }
                    AboutAction {
                        objectName: "feedback"
                        Layout.fillWidth: true
                        glyph: screen.glyphs.feedback
                        glyphColor: "#2196F3"
                        title: qsTrId("sendFeedback")
                        subtitle: qsTrId("sendFeedbackSubtitle")
                        onClicked: screen.sendFeedback()
                    }
                }
            }

            Label {
                objectName: "copyright"
                Layout.fillWidth: true
                Layout.topMargin: Style.spaceL
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: qsTrId("copyright")
                font.pixelSize: Style.typeLabelSmall
                color: Theme.onSurfaceVariant
            }
        }
    }
}
