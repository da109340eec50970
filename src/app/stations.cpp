#include "stations.h"

namespace tablebee {

namespace {

QString app(const char *file)
{
    return QStringLiteral("qrc:/qt/qml/Tablebee/App/") + QLatin1String(file);
}

/// A station whose screens are still to come: the placeholder page with its tool bar.
StationEntry placeholder(const char *role, const char *titleId)
{
    const QVariantMap properties{{QStringLiteral("role"), QString::fromLatin1(role)},
                                 {QStringLiteral("titleId"), QString::fromLatin1(titleId)}};
    return {QString::fromLatin1(role), QString::fromLatin1(titleId), {{QStringLiteral("home"), app("StationPage.qml"), properties}},
            {}};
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
            placeholder("waiter", "roleWaiter"),
            kitchen(),
            placeholder("casher", "roleCounter"),
            placeholder("admin", "roleSettings"),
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
