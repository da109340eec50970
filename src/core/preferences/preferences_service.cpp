/*
 * Maps restaurant name, language and theme mode onto fixed keys of the injected KeyValueStore, one
 * store call per getter or setter. The theme is also offered as the ThemeMode enum, translated to
 * and from the stored text.
 */
#include "preferences_service.h"

namespace tablebee {

namespace {
const QString kRestaurantName = QStringLiteral("restaurant_name");
const QString kLanguage = QStringLiteral("language");
const QString kThemeMode = QStringLiteral("theme_mode");
} // namespace

std::optional<QString> PreferencesService::getRestaurantName() { return m_store.getString(kRestaurantName); }
bool PreferencesService::setRestaurantName(const QString &name) { return m_store.setString(kRestaurantName, name); }
std::optional<QString> PreferencesService::getLanguage() { return m_store.getString(kLanguage); }
bool PreferencesService::setLanguage(const QString &code) { return m_store.setString(kLanguage, code); }
bool PreferencesService::clearLanguage() { return m_store.remove(kLanguage); }

QString PreferencesService::getThemeMode()
{
    return m_store.getString(kThemeMode).value_or(QStringLiteral("system"));
}

bool PreferencesService::setThemeMode(const QString &mode) { return m_store.setString(kThemeMode, mode); }

ThemeMode PreferencesService::getThemeModeEnum()
{
    const QString mode = getThemeMode();
    // The comparison is exact: "Dark", an unknown word or the default "system" from getThemeMode
    // all fall through to system.
    if (mode == QLatin1String("light"))
        return ThemeMode::light;
    if (mode == QLatin1String("dark"))
        return ThemeMode::dark;
    return ThemeMode::system;
}

bool PreferencesService::setThemeModeEnum(ThemeMode mode)
{
    switch (mode) {
    case ThemeMode::dark:
        return setThemeMode(QStringLiteral("dark"));
    case ThemeMode::light:
        return setThemeMode(QStringLiteral("light"));
    // system leaves the switch so that the final line also covers any value outside the three
    // named cases.
    case ThemeMode::system:
        break;
    }
    return setThemeMode(QStringLiteral("system"));
}

} // namespace tablebee
