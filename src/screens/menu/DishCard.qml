import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tablebee.Common
import Tablebee.Menu

// One dish in the menu grid: the photo on the upper three fifths, the name and the price
// below, badges at the upper end corner, and the round add button at the lower end corner
// unless the dish is sold out (a sold-out card is drawn at half opacity). Tapping elsewhere
// opens the dish.
AbstractButton {
    id: card

    property int dishId: -1
    property string name
    property string priceText
    property string effectivePriceText
    property bool hasActivePromotion: false
    property bool isHot: false
    property bool noStock: false
    property bool hasPhoto: false
    property int photoVersion: 0
    signal addClicked()

    readonly property real photoHeight: Math.round(height * 3 / 5)

    padding: 0
    hoverEnabled: true
    opacity: noStock ? 0.5 : 1
    Accessible.name: name

    background: CardBackground {
        hovered: card.hovered
        pressed: card.down
    }

    DishPhoto {
        id: photo
        width: card.width
        height: card.photoHeight
        dishId: card.dishId
        hasPhoto: card.hasPhoto
        photoVersion: card.photoVersion
        iconSize: Math.min(Style.iconEmpty * 0.75, height / 2)

        RoundedCorners {
            anchors.fill: parent
            color: Theme.background
            topRadius: Style.radiusCard
        }
    }

    ColumnLayout {
        anchors.top: photo.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: Style.spaceS
        anchors.leftMargin: Style.spaceM
        anchors.rightMargin: Style.spaceM
        spacing: Style.spaceXs

        Label {
            objectName: "name"
            Layout.fillWidth: true
            text: card.name
            font.pixelSize: Style.typeBody
            font.bold: true
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
            color: Theme.onSurface
        }
        Item {
            Layout.fillHeight: true
        }
        // The price keeps clear of the add button at its end; on a narrow card the struck
        // regular price gives way first.
        RowLayout {
            Layout.fillWidth: true
            Layout.rightMargin: card.noStock ? 0 : addButton.width - Style.spaceS
            spacing: Style.spaceXs
            Label {
                objectName: "regularPrice"
                visible: card.hasActivePromotion
                Layout.alignment: Qt.AlignBaseline
                Layout.fillWidth: true
                Layout.maximumWidth: implicitWidth
                text: card.priceText
                font.pixelSize: Style.typeLabelSmall
                font.strikeout: true
                elide: Text.ElideRight
                color: Theme.onSurfaceVariant
            }
            Label {
                objectName: "effectivePrice"
                Layout.alignment: Qt.AlignBaseline
                text: card.effectivePriceText
                font.pixelSize: Style.typeBodyLarge
                font.bold: true
                color: card.hasActivePromotion ? Theme.error : Theme.primary
            }
            Item {
                Layout.fillWidth: true
            }
        }
    }

    Column {
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: Style.spaceS
        spacing: Style.spaceXs

        DishBadge {
            objectName: "hotBadge"
            anchors.right: parent.right
            visible: card.isHot
            color: MenuStyle.hotColor
            glyph: Icons.localFireDepartment
            text: qsTrId("hot")
        }
        DishBadge {
            objectName: "promoBadge"
            anchors.right: parent.right
            visible: card.hasActivePromotion
            color: MenuStyle.promoColor
            text: qsTrId("promo")
        }
        DishBadge {
            objectName: "soldOutBadge"
            anchors.right: parent.right
            visible: card.noStock
            color: MenuStyle.soldOutColor
            text: qsTrId("soldOut").toLocaleUpperCase(Qt.locale())
        }
    }

    AddButton {
        id: addButton
        objectName: "addButton"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: Style.spaceXs / 2
        visible: !card.noStock
        diameter: 36
        toolTip: qsTrId("addToCartWithPrice").arg(ScreenRules.isolated(card.effectivePriceText))
        onClicked: card.addClicked()
    }
}
