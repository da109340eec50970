#pragma once

#include "app_state.h"
#include "list_models.h"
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

// The state holders, their list models and the records they hold, as QML's tools know them
// through AppState's properties (not made from QML).
struct NotifierForeign {
    Q_GADGET
    QML_FOREIGN(tablebee::Notifier)
    QML_ANONYMOUS
};
struct DishesNotifierForeign {
    Q_GADGET
    QML_FOREIGN(tablebee::DishesNotifier)
    QML_ANONYMOUS
};
struct CategoriesNotifierForeign {
    Q_GADGET
    QML_FOREIGN(tablebee::CategoriesNotifier)
    QML_ANONYMOUS
};
struct StaffNotifierForeign {
    Q_GADGET
    QML_FOREIGN(tablebee::StaffNotifier)
    QML_ANONYMOUS
};
struct BillsNotifierForeign {
    Q_GADGET
    QML_FOREIGN(tablebee::BillsNotifier)
    QML_ANONYMOUS
};
struct KitchenOrdersNotifierForeign {
    Q_GADGET
    QML_FOREIGN(tablebee::KitchenOrdersNotifier)
    QML_ANONYMOUS
};
struct CurrentOrderNotifierForeign {
    Q_GADGET
    QML_FOREIGN(tablebee::CurrentOrderNotifier)
    QML_ANONYMOUS
};
struct BrandingSettingsNotifierForeign {
    Q_GADGET
    QML_FOREIGN(tablebee::BrandingSettingsNotifier)
    QML_ANONYMOUS
};
struct RecordListModelBaseForeign {
    Q_GADGET
    QML_FOREIGN(tablebee::RecordListModelBase)
    QML_ANONYMOUS
};
struct DishListModelForeign {
    Q_GADGET
    QML_FOREIGN(tablebee::DishListModel)
    QML_ANONYMOUS
};
struct CategoryListModelForeign {
    Q_GADGET
    QML_FOREIGN(tablebee::CategoryListModel)
    QML_ANONYMOUS
};
struct StaffListModelForeign {
    Q_GADGET
    QML_FOREIGN(tablebee::StaffListModel)
    QML_ANONYMOUS
};
struct BillListModelForeign {
    Q_GADGET
    QML_FOREIGN(tablebee::BillListModel)
    QML_ANONYMOUS
};
struct KitchenOrderListModelForeign {
    Q_GADGET
    QML_FOREIGN(tablebee::KitchenOrderListModel)
    QML_ANONYMOUS
};
struct CartModelForeign {
    Q_GADGET
    QML_FOREIGN(tablebee::CartModel)
    QML_ANONYMOUS
};
struct DishForeign {
    Q_GADGET
    QML_FOREIGN(tablebee::Dish)
    QML_ANONYMOUS
};

/// The stations and the password-guarded actions as QML enumerations (`Roles.Cook`,
/// `Roles.ManageDishes`).
namespace RolesForeign {
Q_NAMESPACE
QML_FOREIGN_NAMESPACE(tablebee::roles)
QML_NAMED_ELEMENT(Roles)
} // namespace RolesForeign

} // namespace tablebee
