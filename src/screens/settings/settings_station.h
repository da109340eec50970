#pragma once

#include "admin_gate.h"
#include "app_state.h"
#include "qml_singleton.h"
#include "restaurant_key.h"
#include "sync_port.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace tablebee {

/// What the settings station's screens share for the whole run (QML singleton `Settings`):
/// the administrator password with its slow-down, the restaurant key, the sync port and the
/// language switch of the application.
///
/// Threads: the UI thread. Ownership: made by the composition root (or a test), outlives the
/// engine; the references outlive it.
class SettingsStation : public QObject {
    Q_OBJECT
    Q_PROPERTY(tablebee::AdminGate *gate READ gate CONSTANT)
    Q_PROPERTY(tablebee::RestaurantKey *restaurantKey READ restaurantKey CONSTANT)

public:
    /// `switchLanguage` stores a language code ("" follows the system) and applies it at once;
    /// it answers whether the choice was stored.
    SettingsStation(AppState &state, AdminGate &gate, RestaurantKey &key, SyncPort &sync,
                    std::function<bool(const QString &)> switchLanguage, QObject *parent = nullptr);

    [[nodiscard]] AppState &state() { return m_state; }
    [[nodiscard]] AdminGate *gate() { return &m_gate; }
    [[nodiscard]] RestaurantKey *restaurantKey() { return &m_key; }
    [[nodiscard]] SyncPort &sync() { return m_sync; }
    [[nodiscard]] bool switchLanguage(const QString &code) { return m_switchLanguage && m_switchLanguage(code); }

private:
    AppState &m_state;
    AdminGate &m_gate;
    RestaurantKey &m_key;
    SyncPort &m_sync;
    std::function<bool(const QString &)> m_switchLanguage;
};

struct SettingsStationForeign : QmlSingleton<SettingsStation> {
    Q_GADGET
    QML_FOREIGN(tablebee::SettingsStation)
    QML_SINGLETON
    QML_NAMED_ELEMENT(Settings)
};

/// The station's shared objects as QML's tools know them (made in C++ only).
struct AdminGateForeign {
    Q_GADGET
    QML_FOREIGN(tablebee::AdminGate)
    QML_ANONYMOUS
};
struct RestaurantKeyForeign {
    Q_GADGET
    QML_FOREIGN(tablebee::RestaurantKey)
    QML_NAMED_ELEMENT(RestaurantKey)
    QML_UNCREATABLE("the station's one key is Settings.restaurantKey")
};

} // namespace tablebee
