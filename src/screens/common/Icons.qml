pragma Singleton
import QtQuick

// The one icon set: Material Icons (the icon font of Debian's fonts-material-design-icons-iconfont,
// Apache-2.0, copied into the module at build time). Each icon is a code point of that font; draw
// it with `Icon`, which tints it with a theme colour.
QtObject {
    id: icons

    readonly property string family: icons.loader.name
    readonly property FontLoader loader: FontLoader {
        source: Qt.resolvedUrl("fonts/MaterialIcons-Regular.ttf")
    }

    readonly property string add: "\ue145"
    readonly property string addShoppingCart: "\ue854"
    readonly property string arrowBack: "\ue5c4"
    readonly property string arrowForward: "\ue5c8"
    readonly property string brokenImage: "\ue3ad"
    readonly property string cake: "\ue7e9"
    readonly property string calendarToday: "\ue935"
    readonly property string category: "\ue574"
    readonly property string check: "\ue5ca"
    readonly property string checkCircle: "\ue86c"
    readonly property string chevronRight: "\ue5cc"
    readonly property string clear: "\ue14c"
    readonly property string close: "\ue5cd"
    readonly property string cloudDone: "\ue2bf"
    readonly property string cloudOff: "\ue2c1"
    readonly property string deleteItem: "\ue872"
    readonly property string devices: "\ue1b1"
    readonly property string eco: "\uea35"
    readonly property string edit: "\ue3c9"
    readonly property string error: "\ue000"
    readonly property string gridView: "\ue9b0"
    readonly property string history: "\ue889"
    readonly property string image: "\ue3f4"
    readonly property string inbox: "\ue156"
    readonly property string info: "\ue88e"
    readonly property string localBar: "\ue540"
    readonly property string localCafe: "\ue541"
    readonly property string localFireDepartment: "\uef55"
    readonly property string localOffer: "\ue54e"
    readonly property string lock: "\ue897"
    readonly property string logout: "\ue9ba"
    readonly property string lunchDining: "\uea61"
    readonly property string menu: "\ue5d2"
    readonly property string noPhotography: "\uf1a8"
    readonly property string payments: "\uef63"
    readonly property string person: "\ue7fd"
    readonly property string phishing: "\uead7"
    readonly property string pointOfSale: "\uf17e"
    readonly property string receiptLong: "\uef6e"
    readonly property string refresh: "\ue5d5"
    readonly property string remove: "\ue15b"
    readonly property string restaurant: "\ue56c"
    readonly property string restaurantMenu: "\ue561"
    readonly property string roomService: "\ueb49"
    readonly property string search: "\ue8b6"
    readonly property string setMeal: "\uf1ea"
    readonly property string settings: "\ue8b8"
    readonly property string shoppingBag: "\uf1cc"
    readonly property string shoppingCart: "\ue8cc"
    readonly property string soupKitchen: "\ue7d3"
    readonly property string sync: "\ue627"
    readonly property string wifiOff: "\ue648"
}
