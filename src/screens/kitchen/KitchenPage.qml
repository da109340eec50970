import QtQuick
import Tablebee.Common
import Tablebee.Kitchen

// The kitchen station's home in the app: the board, whose change-role action goes back to the
// role selection.
KitchenHomeScreen {
    onChangeRole: Navigation.openHome()
}
