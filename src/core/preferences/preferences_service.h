#pragma once

#include "key_value_store.h"

#include <QString>

#include <optional>

namespace tablebee {

enum class ThemeMode { system, light, dark };

/// Per-device settings kept in the preferences store: restaurant name, language, theme.
/// None of them is synchronised between devices. The store is small and answers at once,
/// so the operations return directly.
class PreferencesService {
public:
    explicit PreferencesService(KeyValueStore &store) : m_store(store) {}

    [[nodiscard]] std::optional<QString> getRestaurantName();
    [[nodiscard]] bool setRestaurantName(const QString &name);
    [[nodiscard]] std::optional<QString> getLanguage();
    [[nodiscard]] bool setLanguage(const QString &code);
    [[nodiscard]] bool clearLanguage();
    /// The stored text, "system" when absent.
    [[nodiscard]] QString getThemeMode();
    [[nodiscard]] bool setThemeMode(const QString &mode);
    /// "light" and "dark" map to their modes; anything else is system.
    [[nodiscard]] ThemeMode getThemeModeEnum();
    [[nodiscard]] bool setThemeModeEnum(ThemeMode mode);

    KeyValueStore &store() { return m_store; }

private:
    KeyValueStore &m_store;
};

} // namespace tablebee
