import QtQuick
import Tablebee.App
import Tablebee.Common
import Tablebee.RoleSelection

// The home page: the role selection screen with its state from the shell; a chosen role opens
// its station.
RoleSelectionScreen {
    id: screen

    logic: App.newRoleSelection(screen)
    onRoleChosen: role => Navigation.openStation(role)
}
