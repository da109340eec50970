#include "stations.h"

#include "tour_restaurant.h"

#include "records/user_role.h"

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

QString billDetail()
{
    return QStringLiteral("qrc:/qt/qml/Tablebee/Bills/BillDetailScreen.qml");
}

QString settings(const char *file)
{
    return QStringLiteral("qrc:/qt/qml/Tablebee/Settings/") + QLatin1String(file);
}

QString manage(const char *file)
{
    return QStringLiteral("qrc:/qt/qml/Tablebee/Manage/") + QLatin1String(file);
}

QString branding(const char *file)
{
    return QStringLiteral("qrc:/qt/qml/Tablebee/Branding/") + QLatin1String(file);
}

QString backup()
{
    return QStringLiteral("qrc:/qt/qml/Tablebee/Backup/BackupScreen.qml");
}

/// The waiter station: the staff login first, then the home with its tabs. The tour shows each
/// tab, one category's dishes and a dish's detail (on promotion, sold out), a bill's detail (from the history), a chosen staff card with and without a password (and a wrong one typed), and the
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
             {QStringLiteral("dishDetail"), menu("DishDetailScreen.qml"), {{QStringLiteral("dishId"), tour::kDishOnPromotion}}},
             {QStringLiteral("billDetail"), billDetail(), {{QStringLiteral("orderNumber"), tour::billWithNote()}}}},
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

/// The settings station: the hub, the administrator password in front of each guarded entry,
/// the change of password, the restaurant key, and the dish, category and staff management it
/// opens. The tour shows each dialog of the hub, the sync card, the password screen with a wrong
/// password typed, every category open, the editor of a dish on promotion, an empty new dish
/// checked, the delete questions and the add dialogs.
StationEntry settingsStation()
{
    const QString hub = settings("SettingsScreen.qml");
    const QString password = settings("PasswordEntryScreen.qml");
    const QString dishes = manage("DishManagementScreen.qml");
    const QString editor = manage("DishEditorScreen.qml");
    const QString categories = manage("CategoryManagementScreen.qml");
    const QString staff = manage("StaffManagementScreen.qml");
    const QString reports = QStringLiteral("qrc:/qt/qml/Tablebee/Reports/AdvancedReportsScreen.qml");
    const QString dishId = QStringLiteral("dishId");
    const auto open = [](const char *dialog) { return QVariantMap{{QStringLiteral("openAtStart"), QString::fromLatin1(dialog)}}; };
    return {QStringLiteral("admin"),
            QStringLiteral("roleSettings"),
            {{QStringLiteral("home"), hub, {}},
             {QStringLiteral("password"), password, {}},
             {QStringLiteral("changePassword"), settings("ChangePasswordScreen.qml"), {}},
             {QStringLiteral("restaurantKey"), settings("RestaurantKeyScreen.qml"), {}},
             {QStringLiteral("dishManagement"), dishes, {}},
             {QStringLiteral("dishEditor"), editor, {{dishId, -1}}},
             {QStringLiteral("categoryManagement"), categories, {}},
             {QStringLiteral("staffManagement"), staff, {}},
             {QStringLiteral("branding"), branding("BrandingSettingsScreen.qml"), {}},
             {QStringLiteral("about"), branding("AboutScreen.qml"), {}},
             {QStringLiteral("backup"), backup(), {}},
             {QStringLiteral("reports"), reports, {}}},
            {
                {QStringLiteral("home-name"), hub, open("name")},
                {QStringLiteral("home-language"), hub, open("language")},
                {QStringLiteral("home-theme"), hub, open("theme")},
                {QStringLiteral("home-syncing"), hub, open("syncing")},
                {QStringLiteral("password-changePassword"),
                 password,
                 {{QStringLiteral("action"), int(PasswordAction::ChangePassword)}}},
                {QStringLiteral("password-wrong"),
                 password,
                 {{QStringLiteral("initialPassword"), QStringLiteral("1111")}, {QStringLiteral("submitAtStart"), true}}},
                {QStringLiteral("dishManagement-open"), dishes, {{QStringLiteral("expandAll"), true}}},
                {QStringLiteral("dishEditor-promotion"), editor, {{dishId, tour::kDishOnPromotion}}},
                {QStringLiteral("dishEditor-checked"), editor, {{dishId, -1}, {QStringLiteral("checkAtStart"), true}}},
                {QStringLiteral("dishEditor-delete"), editor, {{dishId, tour::kSoldOutDish}, {QStringLiteral("confirmDeleteAtStart"), true}}},
                {QStringLiteral("categoryManagement-add"), categories, {{QStringLiteral("openAddAtStart"), true}}},
                {QStringLiteral("categoryManagement-delete"), categories, {{QStringLiteral("confirmDeleteAtStart"), QStringLiteral("Pizza")}}},
                {QStringLiteral("staffManagement-add"), staff, {{QStringLiteral("openAddAtStart"), true}}},
                {QStringLiteral("staffManagement-delete"), staff, {{QStringLiteral("confirmDeleteAtStart"), QStringLiteral("W04")}}},
                {QStringLiteral("branding-colorPicker"), branding("BrandingSettingsScreen.qml"), {{QStringLiteral("pickColorAtStart"), QStringLiteral("secondary")}}},
                {QStringLiteral("branding-unsaved"), branding("BrandingSettingsScreen.qml"), {{QStringLiteral("headerAtStart"), QStringLiteral("Welcome to the Golden Spoon!")}}},
                {QStringLiteral("about-noMail"), branding("AboutScreen.qml"), {{QStringLiteral("showMailFallbackAtStart"), true}}},
                {QStringLiteral("backup-confirm"), backup(), open("confirm")},
                {QStringLiteral("backup-progress"), backup(), open("progress")},
                {QStringLiteral("backup-success"), backup(), open("success")},
                {QStringLiteral("reports-week"), reports, {{QStringLiteral("initialPeriod"), QStringLiteral("week")}}},
                {QStringLiteral("reports-dishes"), reports, {{QStringLiteral("initialTab"), 1}}},
                {QStringLiteral("reports-staff"), reports, {{QStringLiteral("initialTab"), 2}}},
            }};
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

/// The counter: the bills to be paid, the paid ones (today's, a picked day's), the payment's
/// confirmation and the date picker; a bill's detail on top.
StationEntry counter()
{
    const QString home = QStringLiteral("qrc:/qt/qml/Tablebee/Counter/CounterPage.qml");
    return {QStringLiteral("casher"),
            QStringLiteral("roleCounter"),
            {{QStringLiteral("home"), home, {}},
             {QStringLiteral("billDetail"), billDetail(), {{QStringLiteral("orderNumber"), tour::kPaidBillOfYesterday()}}}},
            {{QStringLiteral("paid"), home, {{QStringLiteral("initialTab"), 1}}},
             {QStringLiteral("paid-pickedDay"), home, {{QStringLiteral("initialTab"), 1}, {QStringLiteral("initialDaysAgo"), 1}}},
             {QStringLiteral("payment"), home, {{QStringLiteral("askPaymentFor"), tour::kOpenBillWithManyLines()}}},
             {QStringLiteral("datePicker"),
              home,
              {{QStringLiteral("initialTab"), 1}, {QStringLiteral("initialDaysAgo"), 2}, {QStringLiteral("openDatePicker"), true}}}}};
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
            counter(),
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
