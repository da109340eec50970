import QtQuick
import Tablebee.Common
import Tablebee.Counter

// The counter station's home in the app: a tapped bill opens its detail on top, and the
// change-role action goes back to the role selection.
CounterHomeScreen {
    onChangeRole: Navigation.openHome()
    onBillChosen: orderNumber => Navigation.push("casher", "billDetail", { orderNumber: orderNumber })
}
