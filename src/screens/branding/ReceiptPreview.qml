import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tablebee.Common
import Tablebee.Menu

// A sample receipt drawn from the branding as edited: logo, header, a fixed order, total and
// footer. Printed on paper, it stays white with dark ink (#212121) and grey rules in either
// theme.
Rectangle {
    id: receipt

    property string logoSource
    property bool hasLogo
    property color primaryColor
    property color secondaryColor
    property string header
    property string footer

    implicitHeight: column.implicitHeight + 2 * Style.spaceXl
    radius: Style.radiusControl
    color: "white"
    border.width: 1
    border.color: "#e0e0e0"

    component Line: Label {
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        font.pixelSize: Style.typeBody
        color: "#212121"
    }
    component Rule: Rectangle {
        Layout.fillWidth: true
        Layout.topMargin: Style.spaceXs
        Layout.bottomMargin: Style.spaceXs
        implicitHeight: 1
        color: "#e0e0e0"
    }

    ColumnLayout {
        id: column
        x: Style.spaceXl
        y: Style.spaceXl
        width: receipt.width - 2 * Style.spaceXl
        spacing: Style.spaceXs

        Item {
            objectName: "receiptLogo"
            Layout.alignment: Qt.AlignHCenter
            implicitWidth: 80
            implicitHeight: 80
            Image {
                objectName: "receiptLogoImage"
                anchors.fill: parent
                visible: receipt.hasLogo
                asynchronous: true
                cache: false
                fillMode: Image.PreserveAspectCrop
                sourceSize.width: 160
                sourceSize.height: 160
                source: receipt.logoSource
            }
            RoundedCorners {
                anchors.fill: parent
                visible: receipt.hasLogo
                color: "white"
                topRadius: Style.radiusControl - 4
                bottomRadius: Style.radiusControl - 4
            }
            Icon {
                objectName: "receiptLogoIcon"
                anchors.centerIn: parent
                visible: !receipt.hasLogo
                glyph: Icons.restaurant
                size: 60
                color: receipt.primaryColor
            }
        }
        Line {
            objectName: "receiptHeader"
            Layout.topMargin: Style.spaceS
            text: receipt.header
            font.pixelSize: Style.typeBodyLarge
            font.bold: true
            color: receipt.primaryColor
        }
        Rule {}
        Line { text: qsTrId("receiptPreviewOrderNumber") }
        Line { text: qsTrId("receiptPreviewTableNumber") }
        Rule {}
        Line { text: "1x " + qsTrId("receiptPreviewBeefSteak") + " - $20.00" }
        Line { text: "2x " + qsTrId("receiptPreviewSoda") + " - $6.00" }
        Rule {}
        Line {
            text: qsTrId("receiptPreviewTotal")
            font.pixelSize: Style.typeTitle
            font.bold: true
        }
        Rule {}
        Line {
            objectName: "receiptFooter"
            text: receipt.footer
            color: receipt.secondaryColor
        }
    }
}
