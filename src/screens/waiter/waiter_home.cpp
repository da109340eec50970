/*
 * Presents the restaurant and staff names from AppState and forwards their change signals. It also
 * ends a waiter's session and finds menu screen files among the application's resources.
 */
#include "waiter_home.h"

#include <QFile>

namespace tablebee {

WaiterHome::WaiterHome(QObject *parent) : QObject(parent) {}

void WaiterHome::setAppState(AppState *state)
{
    if (state == m_state)
        return;
    if (m_state) {
        // Both sources are disconnected, the state object and its restaurant-name notifier, so
        // signals from a replaced state stop arriving.
        m_state->disconnect(this);
        m_state->restaurantName().disconnect(this);
    }
    m_state = state;
    if (m_state) {
        connect(m_state, &AppState::currentStaffChanged, this, &WaiterHome::staffNameChanged);
        connect(&m_state->restaurantName(), &Notifier::changed, this, &WaiterHome::restaurantNameChanged);
    }
    Q_EMIT appStateChanged();
    // Both names are re-announced, since each is read from the new state.
    Q_EMIT restaurantNameChanged();
    Q_EMIT staffNameChanged();
}

QString WaiterHome::restaurantName() const
{
    return m_state ? m_state->restaurantName().name() : QString();
}

QString WaiterHome::staffName() const
{
    if (!m_state || !m_state->currentStaff())
        return {};
    return m_state->currentStaff()->staffName;
}

void WaiterHome::leave()
{
    if (!m_state)
        return;
    m_state->setCurrentStaff(std::nullopt);
    // The staff member is cleared before the cart is emptied. Either step alone would leave the
    // next waiter with the previous one's login or order.
    m_state->currentOrder().clear();
}

QString WaiterHome::menuScreen(const QString &file)
{
    const QString path = QStringLiteral(":/qt/qml/Tablebee/Menu/") + file;
    // For example "AllDishesScreen.qml" is looked up as
    // ":/qt/qml/Tablebee/Menu/AllDishesScreen.qml", and if it exists the result is that path
    // prefixed with "qrc".
    return QFile::exists(path) ? QStringLiteral("qrc") + path : QString();
}

} // namespace tablebee
