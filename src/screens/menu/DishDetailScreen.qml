pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tablebee.Common
import Tablebee.Menu

// One dish in full: the photo in a header that collapses to a bar as the sheet below scrolls
// up (pulling further down zooms the photo), the name with its badges, the category, the
// price with the promotion's details, the unit, and a bar that adds the dish to the cart
// unless it is sold out. Adding leaves the screen open.
Page {
    id: screen

    // The row id of the dish shown.
    property int dishId: -1
    // The header's height when expanded, and the bar it stays as when collapsed.
    readonly property real expandedHeight: Math.round(height * (height > 600 ? 0.65 : 0.5))
    readonly property real collapsedHeight: 56
    readonly property real sheetRadius: Style.radiusDialog
    readonly property alias dish: lookup.dish
    readonly property alias found: lookup.found

    function addToCart() {
        AppState.currentOrder.addDish(lookup.dish)
        // Above the add bar, which stays free for the next tap.
        AppToast.snackBar(screen, qsTrId("addedToCart").arg(lookup.dish.name), Style.snackBarShort,
                          screen.footer.visible ? screen.footer.height : 0)
    }

    background: Rectangle {
        color: Theme.surface
    }

    DishLookup {
        id: lookup
        source: AppState.dishes.model
        dishId: screen.dishId
    }

    // The photo behind the sheet: as tall as the part of the header still shown, and taller
    // while the page is pulled down (the crop then zooms in).
    DishPhoto {
        id: photo
        objectName: "headerPhoto"
        width: parent.width
        height: Math.max(screen.collapsedHeight, screen.expandedHeight - flick.contentY)
        decodeSize: Qt.size(screen.width, screen.expandedHeight)
        dishId: screen.dishId
        hasPhoto: lookup.found && lookup.dish.hasPhoto
        photoVersion: lookup.found ? lookup.dish.photoVersion : 0
        iconSize: Math.min(120, screen.expandedHeight / 2)
        visible: lookup.found
    }

    Flickable {
        id: flick
        objectName: "detailFlickable"
        anchors.fill: parent
        visible: lookup.found
        contentWidth: width
        // Always tall enough to collapse the header fully.
        contentHeight: Math.max(sheet.y + sheet.height, height + screen.expandedHeight - screen.collapsedHeight)
        boundsBehavior: Flickable.DragOverBounds
        ScrollBar.vertical: ScrollBar {}

        Rectangle {
            id: sheet
            y: screen.expandedHeight - screen.sheetRadius
            width: flick.width
            height: Math.max(content.implicitHeight + 2 * Style.spaceXl,
                             flick.height - screen.collapsedHeight + screen.sheetRadius)
            radius: screen.sheetRadius
            color: Theme.surface

            // Only the upper corners are round.
            Rectangle {
                anchors.bottom: parent.bottom
                width: parent.width
                height: parent.height / 2
                color: Theme.surface
            }

            ColumnLayout {
                id: content
                x: Style.spaceXl
                y: Style.spaceXl
                width: Math.min(parent.width - 2 * Style.spaceXl, Style.contentMaxWidth * 1.5)
                spacing: Style.spaceL

                RowLayout {
                    Layout.fillWidth: true
                    spacing: Style.spaceL
                    Label {
                        objectName: "name"
                        Layout.fillWidth: true
                        Layout.alignment: Qt.AlignTop
                        text: lookup.dish.name
                        font.pixelSize: Style.typeHeadline
                        font.bold: true
                        wrapMode: Text.Wrap
                        color: Theme.onSurface
                    }
                    ColumnLayout {
                        Layout.alignment: Qt.AlignTop | Qt.AlignRight
                        spacing: Style.spaceS
                        DishBadge {
                            objectName: "hotSaleBadge"
                            Layout.alignment: Qt.AlignRight
                            visible: lookup.dish.isHot
                            color: MenuStyle.hotColor
                            glyph: Icons.localFireDepartment
                            text: qsTrId("hotSale")
                            fontSize: Style.typeLabel
                        }
                        DishBadge {
                            objectName: "promotionBadge"
                            Layout.alignment: Qt.AlignRight
                            visible: lookup.dish.hasActivePromotion
                            color: MenuStyle.promoColor
                            text: qsTrId("promotion")
                            fontSize: Style.typeLabel
                        }
                        DishBadge {
                            objectName: "soldOutBadge"
                            Layout.alignment: Qt.AlignRight
                            visible: lookup.dish.noStock
                            color: MenuStyle.soldOutColor
                            text: qsTrId("soldOut")
                            fontSize: Style.typeLabel
                        }
                    }
                }

                Rectangle {
                    objectName: "categoryChip"
                    implicitWidth: chipLabel.implicitWidth + 2 * Style.spaceM
                    implicitHeight: Math.max(32, chipLabel.implicitHeight + Style.spaceS)
                    Layout.maximumWidth: content.width
                    radius: Style.spaceS
                    color: Theme.secondaryContainer
                    Label {
                        id: chipLabel
                        anchors.centerIn: parent
                        width: Math.min(implicitWidth, parent.width - 2 * Style.spaceM)
                        text: lookup.categoryName
                        font.pixelSize: Style.typeBody
                        font.weight: Font.Medium
                        elide: Text.ElideRight
                        color: Theme.onSecondaryContainer
                    }
                }

                Rectangle {
                    Layout.fillWidth: true
                    implicitHeight: 1
                    color: Theme.outlineVariant
                }

                SectionTitle {
                    Layout.fillWidth: true
                    glyph: Icons.payments
                    text: qsTrId("price")
                }
                RowLayout {
                    Layout.fillWidth: true
                    spacing: Style.spaceM
                    Label {
                        objectName: "effectivePrice"
                        Layout.alignment: Qt.AlignBaseline
                        text: lookup.dish.effectivePriceText
                        font.pixelSize: Style.typeDisplay
                        font.bold: true
                        color: lookup.dish.hasActivePromotion ? Theme.error : Theme.primary
                    }
                    Label {
                        objectName: "regularPrice"
                        Layout.alignment: Qt.AlignBaseline
                        visible: lookup.dish.hasActivePromotion
                        text: lookup.dish.priceText
                        font.pixelSize: Style.typeTitle
                        font.strikeout: true
                        color: Theme.onSurfaceVariant
                    }
                    Item {
                        Layout.fillWidth: true
                    }
                }
                Rectangle {
                    objectName: "promoInfo"
                    Layout.fillWidth: true
                    visible: lookup.dish.hasActivePromotion && lookup.dish.promoInfo !== ""
                    implicitHeight: promoRow.implicitHeight + 2 * Style.spaceM
                    radius: Style.spaceS
                    color: Qt.rgba(MenuStyle.promoColor.r, MenuStyle.promoColor.g, MenuStyle.promoColor.b, 0.08)
                    border.color: MenuStyle.promoColor
                    border.width: 1
                    RowLayout {
                        id: promoRow
                        anchors.fill: parent
                        anchors.margins: Style.spaceM
                        spacing: Style.spaceS
                        Icon {
                            Layout.alignment: Qt.AlignTop
                            glyph: Icons.info
                            size: Style.iconSmall + 2
                            color: MenuStyle.promoColor
                        }
                        Label {
                            Layout.fillWidth: true
                            text: lookup.dish.promoInfo
                            font.pixelSize: Style.typeBody
                            wrapMode: Text.Wrap
                            color: Theme.onSurface
                        }
                    }
                }
                RowLayout {
                    objectName: "promoPeriod"
                    Layout.fillWidth: true
                    visible: lookup.dish.hasActivePromotion && lookup.dish.promoPeriod !== ""
                    spacing: Style.spaceXs
                    Icon {
                        glyph: Icons.calendarToday
                        size: Style.iconSmall - 2
                        color: Theme.onSurfaceVariant
                    }
                    Label {
                        Layout.fillWidth: true
                        text: lookup.dish.promoPeriod
                        font.pixelSize: Style.typeLabelSmall
                        wrapMode: Text.Wrap
                        color: Theme.onSurfaceVariant
                    }
                }

                SectionTitle {
                    Layout.fillWidth: true
                    Layout.topMargin: Style.spaceS
                    glyph: Icons.shoppingBag
                    text: qsTrId("unit")
                }
                Label {
                    objectName: "unit"
                    Layout.fillWidth: true
                    text: lookup.dish.unit
                    font.pixelSize: Style.typeBodyLarge
                    wrapMode: Text.Wrap
                    color: Theme.onSurface
                }
            }
        }
    }

    // The bar the header collapses into: it fades in with the dish's name as the photo
    // leaves.
    Rectangle {
        objectName: "collapsedBar"
        width: parent.width
        height: screen.collapsedHeight
        visible: lookup.found
        color: Theme.surfaceContainer
        opacity: Math.max(0, Math.min(1, (flick.contentY - (screen.expandedHeight - 2 * screen.collapsedHeight)) / screen.collapsedHeight))
        Label {
            anchors.verticalCenter: parent.verticalCenter
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.leftMargin: Style.touchTarget + Style.spaceL
            anchors.rightMargin: Style.spaceL
            text: lookup.dish.name
            font.pixelSize: Style.typeTitle
            font.bold: true
            elide: Text.ElideRight
            color: Theme.onSurface
        }
    }

    // The way back, readable over any photo.
    Rectangle {
        anchors.left: parent.left
        anchors.leftMargin: Style.spaceXs
        y: (screen.collapsedHeight - height) / 2
        width: Style.touchTarget
        height: Style.touchTarget
        radius: width / 2
        color: Qt.rgba(Theme.surface.r, Theme.surface.g, Theme.surface.b, 0.8)
        IconButton {
            objectName: "back"
            anchors.centerIn: parent
            glyph: Icons.arrowBack
            mirrorInRightToLeft: true
            tint: Theme.onSurface
            toolTip: qsTrId("goBack")
            onClicked: Navigation.back()
        }
    }

    ListStates {
        anchors.fill: parent
        phase: AppState.dishes.loading ? "loading" : lookup.found ? "ready" : "empty"
        emptyGlyph: AppState.dishes.hasError ? Icons.error : Icons.restaurantMenu
        emptyText: AppState.dishes.hasError ? AppState.dishes.error : qsTrId("noDishes")
    }

    footer: Pane {
        objectName: "addBar"
        visible: lookup.found && !lookup.dish.noStock
        padding: Style.spaceL
        background: Rectangle {
            color: Theme.surfaceContainer
            Rectangle {
                width: parent.width
                height: 1
                color: Theme.outlineVariant
            }
        }
        Button {
            id: addButton
            objectName: "addToCart"
            width: parent.width
            implicitHeight: Math.max(Style.touchTarget + Style.spaceS, implicitContentHeight + topPadding + bottomPadding)
            onClicked: screen.addToCart()
            text: qsTrId("addToCartWithPrice").arg(ScreenRules.isolated(lookup.dish.effectivePriceText))
            Accessible.name: text
            contentItem: RowLayout {
                spacing: Style.spaceS
                Item {
                    Layout.fillWidth: true
                }
                Icon {
                    glyph: Icons.addShoppingCart
                    color: Theme.onPrimary
                }
                Label {
                    Layout.maximumWidth: addButton.availableWidth - Style.icon - Style.spaceS
                    text: addButton.text
                    font.pixelSize: Style.typeBodyLarge
                    font.weight: Font.Medium
                    elide: Text.ElideRight
                    color: Theme.onPrimary
                }
                Item {
                    Layout.fillWidth: true
                }
            }
            background: Rectangle {
                radius: Style.radiusControl
                color: addButton.down ? Qt.darker(Theme.primary, 1.15) : addButton.hovered ? Qt.lighter(Theme.primary, 1.08) : Theme.primary
            }
        }
    }
}
