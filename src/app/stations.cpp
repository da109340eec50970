#include "stations.h"

#include "tour_restaurant.h"

namespace tablebee {

namespace {

QString app(const char *file)
{
    return QStringLiteral("qrc:/qt/qml/Tablebee/App/") + QLatin1String(file);
}

QString waiter(const char *file)
{
    return QStringLiteral("qrc:/qt/qml/Tablebee/Waiter/") + QLatin1String(file);
}

QString menu(const char *file)
{
    return QStringLiteral("qrc:/qt/qml/Tablebee/Menu/") + QLatin1String(file);
}

QString manage(const char *file)
{
    return QStringLiteral("qrc:/qt/qml/Tablebee/Manage/") + QLatin1String(file);
}

/// The waiter station: the staff login first, then the home with its tabs. The tour shows each
/// tab, one category's dishes and a dish's detail (on promotion, sold out), a chosen staff card with and without a password (and a wrong one typed), and the
/// choice among a table's open bills.
StationEntry waiterStation()
{
    const QString login = waiter("StaffLoginScreen.qml");
    const QString home = waiter("WaiterHomeScreen.qml");
    const auto tab = [](int index) { return QVariantMap{{QStringLiteral("initialTab"), index}}; };
    return {QStringLiteral("waiter"),
            QStringLiteral("roleWaiter"),
            {{QStringLiteral("login"), login, {}},
             {QStringLiteral("home"), home, {}},
             {QStringLiteral("dishList"), menu("DishListScreen.qml"), {{QStringLiteral("category"), QStringLiteral("Main")}}},
             {QStringLiteral("dishDetail"), menu("DishDetailScreen.qml"), {{QStringLiteral("dishId"), tour::kDishOnPromotion}}}},
            {
                {QStringLiteral("home-category"), home, tab(1)},
                {QStringLiteral("dishDetail-soldOut"), menu("DishDetailScreen.qml"), {{QStringLiteral("dishId"), tour::kSoldOutDish}}},
                {QStringLiteral("home-cart"), home, tab(2)},
                {QStringLiteral("home-history"), home, tab(3)},
                {QStringLiteral("cart-existingOrder"),
                 home,
                 {{QStringLiteral("initialTab"), 2}, {QStringLiteral("sendForTable"), tour::kTableWithOpenBills}}},
                {QStringLiteral("login-noPassword"), login, {{QStringLiteral("initialStaffCode"), tour::kStaffWithoutPassword}}},
                {QStringLiteral("login-wrongPassword"),
                 login,
                 {{QStringLiteral("initialStaffCode"), tour::kStaffWithPassword},
                  {QStringLiteral("initialPassword"), tour::kWrongPassword},
                  {QStringLiteral("loginAtStart"), true}}},
            }};
}

/// A station whose screens are still to come: the placeholder page with its tool bar.
StationEntry placeholder(const char *role, const char *titleId)
{
    const QVariantMap properties{{QStringLiteral("role"), QString::fromLatin1(role)},
                                 {QStringLiteral("titleId"), QString::fromLatin1(titleId)}};
    return {QString::fromLatin1(role), QString::fromLatin1(titleId), {{QStringLiteral("home"), app("StationPage.qml"), properties}},
            {}};
}

/// The settings station: for now its placeholder home, and the dish, category and staff
/// management pages it opens. The tour shows every category open, the editor of a dish on
/// promotion, an empty new dish checked, the delete questions and the add dialogs.
StationEntry settingsStation()
{
    StationEntry station = placeholder("admin", "roleSettings");
    const QString dishes = manage("DishManagementScreen.qml");
    const QString editor = manage("DishEditorScreen.qml");
    const QString categories = manage("CategoryManagementScreen.qml");
    const QString staff = manage("StaffManagementScreen.qml");
    const QString dishId = QStringLiteral("dishId");
    station.pages += {
        {QStringLiteral("dishManagement"), dishes, {}},
        {QStringLiteral("dishEditor"), editor, {{dishId, -1}}},
        {QStringLiteral("categoryManagement"), categories, {}},
        {QStringLiteral("staffManagement"), staff, {}},
    };
    station.tourExtras += {
        {QStringLiteral("dishManagement-open"), dishes, {{QStringLiteral("expandAll"), true}}},
        {QStringLiteral("dishEditor-promotion"), editor, {{dishId, tour::kDishOnPromotion}}},
        {QStringLiteral("dishEditor-checked"), editor, {{dishId, -1}, {QStringLiteral("checkAtStart"), true}}},
        {QStringLiteral("dishEditor-delete"), editor, {{dishId, tour::kSoldOutDish}, {QStringLiteral("confirmDeleteAtStart"), true}}},
        {QStringLiteral("categoryManagement-add"), categories, {{QStringLiteral("openAddAtStart"), true}}},
        {QStringLiteral("categoryManagement-delete"), categories, {{QStringLiteral("confirmDeleteAtStart"), QStringLiteral("Pizza")}}},
        {QStringLiteral("staffManagement-add"), staff, {{QStringLiteral("openAddAtStart"), true}}},
        {QStringLiteral("staffManagement-delete"), staff,
         {{QStringLiteral("confirmDeleteAtStart"), QStringLiteral("W04")}}},
    };
    return station;
}

/// The kitchen: the board of orders, the same scrolled to the latest ones, and its tab of
/// finished orders.
StationEntry kitchen()
{
    const QString board = QStringLiteral("qrc:/qt/qml/Tablebee/Kitchen/KitchenPage.qml");
    return {QStringLiteral("cook"),
            QStringLiteral("roleKitchen"),
            {{QStringLiteral("board"), board, {}}},
            {{QStringLiteral("latest"), board, {{QStringLiteral("startAtLatest"), true}}},
             {QStringLiteral("readyTab"), board, {{QStringLiteral("initialTab"), 1}}}}};
}

/// The shared pieces together, each dialog or message open over them once.
PageEntry pieces(const char *name, const char *open = "")
{
    return {QString::fromLatin1(name), app("PiecesPage.qml"), {{QStringLiteral("open"), QString::fromLatin1(open)}}};
}

} // namespace

NavigationRegistry appNavigation()
{
    return {
        {QStringLiteral("roleSelection"), app("RoleSelectionPage.qml"), {}},
        {
            waiterStation(),
            kitchen(),
            placeholder("casher", "roleCounter"),
            settingsStation(),
        },
        {
            pieces("overview"),
            pieces("states", "states"),
            pieces("confirmDialog", "confirm"),
            pieces("inputDialog", "input"),
            pieces("passwordGate", "password"),
            pieces("toast", "toast"),
            pieces("errorToast", "errorToast"),
            pieces("snackBar", "snackBar"),
        },
    };
}

} // namespace tablebee
