import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tablebee.Common

// The green button of an open bill's card that asks to take its payment.
Button {
    id: payButton

    implicitHeight: Style.touchTarget
    focusPolicy: Qt.NoFocus

    contentItem: RowLayout {
        spacing: Style.spaceS
        Item { Layout.fillWidth: true }
        Icon {
            glyph: Icons.payments
            color: Theme.onSuccess
        }
        Label {
            Layout.maximumWidth: payButton.availableWidth - Style.icon - Style.spaceS
            text: qsTrId("processPayment")
            elide: Text.ElideRight
            font.pixelSize: Style.typeBody
            font.weight: Font.Medium
            font.capitalization: Font.AllUppercase
            color: Theme.onSuccess
        }
        Item { Layout.fillWidth: true }
    }
    background: Rectangle {
        radius: Style.radiusControl
        color: payButton.down ? Qt.darker(Theme.success, 1.15) : payButton.hovered ? Qt.lighter(Theme.success, 1.08) : Theme.success
        opacity: payButton.enabled ? 1 : 0.5
    }
}
