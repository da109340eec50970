/*
 * Gives the role selection screen its fixed role cards, runs a once-only step that joins the
 * messaging room unless a backend is already connected, and stores the picked role in the shared
 * app state. QML calls start after the first frame, waits for connectionStepFinished, then passes
 * a card's role string to navigateToRole.
 */
#include "role_selection.h"

#include "records/user_role.h"

#include <QColor>
#include <QLoggingCategory>
#include <QPointer>

Q_LOGGING_CATEGORY(lcRoles, "tablebee.roles")

namespace tablebee {

RoleSelection::RoleSelection(AppState &state, MessagingPort &messaging, QObject *parent)
    : QObject(parent), m_state(state), m_messaging(messaging)
{
}

QVariantList RoleSelection::cards()
{
    // Builds one card with the keys QML reads; the role string is what navigateToRole later
    // receives.
    const auto card = [](const char *role, const char *title, const char *subtitle, const char *icon, QRgb color) {
        return QVariantMap{{QStringLiteral("role"), QString::fromLatin1(role)},
                           {QStringLiteral("titleId"), QString::fromLatin1(title)},
                           {QStringLiteral("subtitleId"), QString::fromLatin1(subtitle)},
                           {QStringLiteral("icon"), QString::fromLatin1(icon)},
                           {QStringLiteral("color"), QColor::fromRgb(color)}};
    };
    // The list order is the order the cards are shown in.
    return {
        card("waiter", "roleWaiter", "roleWaiterSubtitle", "roomService", 0xFF2196F3),
        card("cook", "roleKitchen", "prepareAndCookOrders", "soupKitchen", 0xFFFF9800),
        card("casher", "roleCounter", "processPaymentsCheckout", "pointOfSale", 0xFF4CAF50),
        card("admin", "roleSettings", "manageAppAndData", "settings", 0xFF9C27B0),
    };
}

void RoleSelection::start()
{
    // A second call on the same object does nothing.
    if (m_started)
        return;
    m_started = true;
    // Nothing waits for the step; it keeps itself alive until it finishes.
    (void)connectToMessagingService();
}

QCoro::Task<void> RoleSelection::connectToMessagingService()
{
    // The coroutine resumes after the await, and by then the screen may have destroyed this
    // object.
    QPointer<RoleSelection> self(this);
    const MessagingBackend current = m_messaging.connection().backend();
    // Any backend other than none counts as connected, so no second join is started.
    if (current != MessagingBackend::none) {
        qCInfo(lcRoles).noquote() << "ℹ️ Already connected via" << messagingBackendName(current) + QStringLiteral(", skipping");
        Q_EMIT connectionStepFinished();
        co_return;
    }
    MessagingPort &messaging = m_messaging;
    auto joining = messaging.connect();
    const bool connected = co_await joining;
    // The object is gone, so nothing is logged and no signal is sent.
    if (!self)
        co_return;
    if (connected)
        qCInfo(lcRoles).noquote() << "✅ CONNECTED VIA" << messagingBackendName(m_messaging.connection().backend()).toUpper();
    else
        qCInfo(lcRoles) << "Not connected to the messaging room; working locally";
    // This is sent on success and on failure alike, so the screen can move on in both cases.
    Q_EMIT connectionStepFinished();
}

bool RoleSelection::navigateToRole(const QString &role)
{
    const std::optional<UserRole> chosen = userRoleFromName(role);
    // An unknown name leaves the current role as it was and returns false.
    if (!chosen) {
        qCWarning(lcRoles) << "No station for the role" << role;
        return false;
    }
    m_state.setCurrentRole(chosen);
    return true;
}

} // namespace tablebee
