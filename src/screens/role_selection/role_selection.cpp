#include "role_selection.h"

#include "records/user_role.h"
#include "sync/room_name.h"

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
    const auto card = [](const char *role, const char *title, const char *subtitle, const char *icon, QRgb color) {
        return QVariantMap{{QStringLiteral("role"), QString::fromLatin1(role)},
                           {QStringLiteral("titleId"), QString::fromLatin1(title)},
                           {QStringLiteral("subtitleId"), QString::fromLatin1(subtitle)},
                           {QStringLiteral("icon"), QString::fromLatin1(icon)},
                           {QStringLiteral("color"), QColor::fromRgb(color)}};
    };
    return {
        card("waiter", "roleWaiter", "roleWaiterSubtitle", "roomService", 0xFF2196F3),
        card("cook", "roleKitchen", "prepareAndCookOrders", "soupKitchen", 0xFFFF9800),
        card("casher", "roleCounter", "processPaymentsCheckout", "pointOfSale", 0xFF4CAF50),
        card("admin", "roleSettings", "manageAppAndData", "settings", 0xFF9C27B0),
    };
}

void RoleSelection::start()
{
    if (m_started)
        return;
    m_started = true;
    // Nothing waits for the step; it keeps itself alive until it finishes.
    (void)connectToMessagingService();
}

QCoro::Task<void> RoleSelection::connectToMessagingService()
{
    QPointer<RoleSelection> self(this);
    const MessagingBackend recorded = m_state.messagingBackend();
    if (recorded != MessagingBackend::none) {
        qCInfo(lcRoles).noquote() << "ℹ️ Already connected via" << messagingBackendName(recorded) + QStringLiteral(", skipping");
        Q_EMIT connectionStepFinished();
        co_return;
    }
    const MessagingBackend current = m_messaging.currentBackend();
    if (current != MessagingBackend::none) {
        // Joined while no role selection was shown (or after the last one had gone).
        m_state.setMessagingBackend(current);
        m_state.setHiveConnected(current == MessagingBackend::hive);
        Q_EMIT connectionStepFinished();
        co_return;
    }
    const std::optional<QString> room = roomNameFor(m_state.wanIp());
    MessagingPort &messaging = m_messaging;
    auto joining = messaging.connect(room);
    const bool connected = co_await joining;
    if (!self)
        co_return;
    if (connected) {
        const MessagingBackend backend = m_messaging.currentBackend();
        m_state.setMessagingBackend(backend);
        m_state.setHiveConnected(backend == MessagingBackend::hive);
        setupRealtimeSyncCallbacks();
        qCInfo(lcRoles).noquote() << "✅ CONNECTED VIA" << messagingBackendName(backend).toUpper();
    } else {
        m_state.setMessagingBackend(MessagingBackend::none);
        m_state.setHiveConnected(false);
        qCInfo(lcRoles) << "Not connected to the messaging room; working locally";
    }
    Q_EMIT connectionStepFinished();
}

void RoleSelection::setupRealtimeSyncCallbacks()
{
    // Each acts only while this screen is shown: the stations install their own.
    QPointer<RoleSelection> self(this);
    AppState *state = &m_state;
    const auto whileShown = [self, state](void (AppState::*invalidate)()) {
        return [self, state, invalidate] {
            if (self)
                (state->*invalidate)();
        };
    };
    m_messaging.setRefreshCallbacks({whileShown(&AppState::invalidateDishes), whileShown(&AppState::invalidateCategories),
                                     whileShown(&AppState::invalidateStaff), whileShown(&AppState::invalidateBills)});
}

bool RoleSelection::navigateToRole(const QString &role)
{
    const std::optional<UserRole> chosen = userRoleFromName(role);
    if (!chosen) {
        qCWarning(lcRoles) << "No station for the role" << role;
        return false;
    }
    m_state.setCurrentRole(chosen);
    return true;
}

} // namespace tablebee
