/*
 * Holds references to the settings objects shared for the whole run, plus the language-switch
 * callback, and exposes them to the settings screens.
 */
#include "settings_station.h"

namespace tablebee {

SettingsStation::SettingsStation(AppState &state, AdminGate &gate, RestaurantKey &key, SyncPort &sync,
                                 std::function<bool(const QString &)> switchLanguage, QObject *parent)
    : QObject(parent)
    , m_state(state)
    , m_gate(gate)
    , m_key(key)
    , m_sync(sync)
    , m_switchLanguage(std::move(switchLanguage))
{
}

} // namespace tablebee
