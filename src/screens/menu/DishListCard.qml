import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tablebee.Common
import Tablebee.Menu

// One dish in a category's list: the photo in a rounded square, the name (with "Hot Sale"),
// the price, the unit and "No stock" when sold out, and a "+" button unless sold out.
// Tapping elsewhere opens the dish.
AbstractButton {
    id: card

    property int dishId: -1
    property string name
    property string unit
    property string priceText
    property string effectivePriceText
    property bool hasActivePromotion: false
    property bool isHot: false
    property bool noStock: false
    property bool hasPhoto: false
    property int photoVersion: 0
    signal addClicked()

    padding: Style.spaceM
    hoverEnabled: true
    Accessible.name: name

    background: CardBackground {
        hovered: card.hovered
        pressed: card.down
    }

    contentItem: RowLayout {
        spacing: Style.spaceM

        DishPhoto {
            Layout.preferredWidth: 80
            Layout.preferredHeight: 80
            Layout.alignment: Qt.AlignTop
            dishId: card.dishId
            hasPhoto: card.hasPhoto
            photoVersion: card.photoVersion
            iconSize: 40

            RoundedCorners {
                anchors.fill: parent
                color: card.down ? Theme.surfaceContainerHigh : card.hovered ? Theme.surfaceContainer : Theme.surfaceContainerLow
                topRadius: Style.spaceS
                bottomRadius: Style.spaceS
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignVCenter
            spacing: Style.spaceXs

            Flow {
                Layout.fillWidth: true
                spacing: Style.spaceS
                Label {
                    objectName: "name"
                    width: Math.min(implicitWidth, parent.width)
                    text: card.name
                    font.pixelSize: Style.typeBodyLarge
                    font.bold: true
                    wrapMode: Text.Wrap
                    color: Theme.onSurface
                }
                DishBadge {
                    objectName: "hotSaleBadge"
                    visible: card.isHot
                    color: MenuStyle.hotColor
                    glyph: Icons.localFireDepartment
                    text: qsTrId("hotSale")
                }
            }
            PriceDisplay {
                Layout.fillWidth: true
                priceText: card.priceText
                effectivePriceText: card.effectivePriceText
                hasActivePromotion: card.hasActivePromotion
            }
            Label {
                objectName: "unit"
                Layout.fillWidth: true
                text: qsTrId("unit") + ": " + card.unit
                font.pixelSize: Style.typeBody
                wrapMode: Text.Wrap
                color: Theme.onSurfaceVariant
            }
            DishBadge {
                objectName: "noStockBadge"
                visible: card.noStock
                color: MenuStyle.soldOutColor
                text: qsTrId("noStock")
            }
        }

        AddButton {
            objectName: "addButton"
            Layout.alignment: Qt.AlignVCenter
            visible: !card.noStock
            diameter: 40
            toolTip: qsTrId("addToCartWithPrice").arg(ScreenRules.isolated(card.effectivePriceText))
            onClicked: card.addClicked()
        }
    }
}
