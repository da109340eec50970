#pragma once

#include "app_state.h"
#include "qml_singleton.h"

#include <QtQml/qqmlregistration.h>

namespace tablebee {

/// The application's state as QML's `AppState`: the notifiers with their list models, the
/// current staff and role, and errorOccurred, the one signal every failed write reaches.
struct AppStateForeign : QmlSingleton<AppState> {
    Q_GADGET
    QML_FOREIGN(tablebee::AppState)
    QML_SINGLETON
    QML_NAMED_ELEMENT(AppState)
};

/// The stations and the password-guarded actions as QML enumerations (`Roles.Cook`,
/// `Roles.ManageDishes`).
namespace RolesForeign {
Q_NAMESPACE
QML_FOREIGN_NAMESPACE(tablebee::roles)
QML_NAMED_ELEMENT(Roles)
} // namespace RolesForeign

} // namespace tablebee
