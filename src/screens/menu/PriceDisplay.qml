import QtQuick
import QtQuick.Controls
import Tablebee.Common
import Tablebee.Menu

// A dish's price in a list: with an active promotion the effective price in red bold, the
// regular price struck through and a small "Promotion" label; without, the price in bold.
Flow {
    id: display

    property string priceText
    property string effectivePriceText
    property bool hasActivePromotion: false

    spacing: Style.spaceS

    Label {
        id: effective
        objectName: "effectivePrice"
        text: display.effectivePriceText
        font.pixelSize: Style.typeBodyLarge
        font.bold: true
        color: display.hasActivePromotion ? Theme.error : Theme.onSurface
    }
    Label {
        objectName: "regularPrice"
        visible: display.hasActivePromotion
        height: effective.height
        verticalAlignment: Text.AlignVCenter
        text: display.priceText
        font.pixelSize: Style.typeBody
        font.strikeout: true
        color: Theme.onSurfaceVariant
    }
    DishBadge {
        objectName: "promotionBadge"
        visible: display.hasActivePromotion
        color: MenuStyle.hotColor
        text: qsTrId("promotion")
    }
}
