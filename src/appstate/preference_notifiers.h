#pragma once

#include "notifier.h"

#include "preferences/preferences_service.h"

#include <optional>

namespace tablebee {

// The per-device preferences as state: read once at creation, stored before the state
// changes. A value the store refuses leaves the state as it was. Nothing is announced: these
// settings belong to the device.

class RestaurantNameNotifier : public Notifier {
    Q_OBJECT
public:
    /// The stored name when present and not empty, else "My Restaurant".
    explicit RestaurantNameNotifier(PreferencesService &prefs, QObject *parent = nullptr);

    [[nodiscard]] const QString &name() const { return m_name; }
    /// The store's answer.
    bool setRestaurantName(const QString &name);

private:
    PreferencesService &m_prefs;
    QString m_name = QStringLiteral("My Restaurant");
};

class LocaleNotifier : public Notifier {
    Q_OBJECT
public:
    /// The stored language code, or none (the system's language).
    explicit LocaleNotifier(PreferencesService &prefs, QObject *parent = nullptr);

    [[nodiscard]] const std::optional<QString> &language() const { return m_language; }
    /// Stores the code, or removes the stored one for none; the store's answer.
    bool setLocale(const std::optional<QString> &language);

private:
    PreferencesService &m_prefs;
    std::optional<QString> m_language;
};

class ThemeModeNotifier : public Notifier {
    Q_OBJECT
public:
    explicit ThemeModeNotifier(PreferencesService &prefs, QObject *parent = nullptr);

    [[nodiscard]] ThemeMode mode() const { return m_mode; }
    /// The store's answer.
    bool setThemeMode(ThemeMode mode);

private:
    PreferencesService &m_prefs;
    ThemeMode m_mode = ThemeMode::system;
};

} // namespace tablebee
