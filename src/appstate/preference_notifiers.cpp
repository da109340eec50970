/*
 * Three notifiers hold per-device preferences read from the PreferencesService when they are made.
 * Each setter writes to the store first. The held state changes only when the store accepts the
 * value and it differs from the one held, so a refused write leaves everything as it was.
 */
#include "preference_notifiers.h"

namespace tablebee {

RestaurantNameNotifier::RestaurantNameNotifier(PreferencesService &prefs, QObject *parent)
    : Notifier(parent), m_prefs(prefs)
{
    if (const auto stored = m_prefs.getRestaurantName(); stored && !stored->isEmpty())
        m_name = *stored;
    setStatus({}); // read at once
}

bool RestaurantNameNotifier::setRestaurantName(const QString &name)
{
    if (!m_prefs.setRestaurantName(name))
        return false;
    // An equal name still answers true but raises no state change.
    if (name != m_name)
        replaceState(m_name, name);
    return true;
}

LocaleNotifier::LocaleNotifier(PreferencesService &prefs, QObject *parent)
    : Notifier(parent), m_prefs(prefs), m_language(m_prefs.getLanguage())
{
    setStatus({}); // read at once
}

bool LocaleNotifier::setLocale(const std::optional<QString> &language)
{
    // An absent language clears the stored code rather than storing an empty one; either way the
    // store's answer decides.
    const bool stored = language ? m_prefs.setLanguage(*language) : m_prefs.clearLanguage();
    if (!stored)
        return false;
    // Optionals compare by presence and then by value, so clearing an already absent language
    // changes nothing.
    if (language != m_language)
        replaceState(m_language, language);
    return true;
}

ThemeModeNotifier::ThemeModeNotifier(PreferencesService &prefs, QObject *parent)
    : Notifier(parent), m_prefs(prefs), m_mode(m_prefs.getThemeModeEnum())
{
    setStatus({}); // read at once
}

bool ThemeModeNotifier::setThemeMode(ThemeMode mode)
{
    if (!m_prefs.setThemeModeEnum(mode))
        return false;
    if (mode != m_mode)
        replaceState(m_mode, mode);
    return true;
}

} // namespace tablebee
