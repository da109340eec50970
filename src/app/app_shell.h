#pragma once

#include "app_state.h"
#include "device_services.h"
#include "qml_singleton.h"
#include "role_selection.h"
#include "sync/connection_state.h"
#include "theme_colors.h"

#include <QObject>
#include <QTranslator>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

class QQmlEngine;

namespace tablebee {

/// The messaging port of the role selection over the device's real services.
class ServicesMessagingPort final : public MessagingPort {
    Q_OBJECT
public:
    explicit ServicesMessagingPort(DeviceServices &services, QObject *parent = nullptr);
    [[nodiscard]] const ConnectionState &connection() const override;
    QCoro::Task<bool> connect() override;
    /// Joins nothing and stays off the network (walking the screens offline).
    void setOffline(bool offline) { m_offline = offline; }

private:
    DeviceServices &m_services;
    bool m_offline = false;
};

/// The root application as QML sees it (singleton `App`): whether start-up has finished,
/// the language and theme in force and how to change them, and the state behind each new
/// role selection screen.
///
/// Threads: the UI thread. Ownership: made by main, outlives the engine.
class AppShell : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool ready READ ready NOTIFY readyChanged)
    /// The catalogue in force ("en", "zh_Hant", …).
    Q_PROPERTY(QString language READ language NOTIFY languageChanged)
    /// The stored choice: a catalogue code, or "" for the system's language.
    Q_PROPERTY(QString languageChoice READ languageChoice NOTIFY languageChanged)
    Q_PROPERTY(bool rightToLeft READ rightToLeft NOTIFY languageChanged)
    /// "system", "light" or "dark".
    Q_PROPERTY(QString themeMode READ themeMode NOTIFY themeModeChanged)

public:
    AppShell(DeviceServices &services, AppState &state, ThemeColors &theme, QObject *parent = nullptr);
    ~AppShell() override;

    /// The engine to retranslate when the language changes (not owned).
    void setEngine(QQmlEngine *engine) { m_engine = engine; }
    /// Ends the splash: the root window shows.
    void setReady();

    [[nodiscard]] bool ready() const { return m_ready; }
    [[nodiscard]] QString language() const { return m_language; }
    [[nodiscard]] QString languageChoice() const;
    [[nodiscard]] bool rightToLeft() const;
    [[nodiscard]] QString themeMode() const;

    /// The state of a new role selection screen, owned by (and gone with) `screen`.
    Q_INVOKABLE tablebee::RoleSelection *newRoleSelection(QObject *screen);
    /// Stores the language code ("" follows the system) and switches to its catalogue at
    /// once: translations, layout direction, every binding of the engine.
    Q_INVOKABLE bool setLanguage(const QString &code);
    /// Stores and applies "system", "light" or "dark".
    Q_INVOKABLE bool setThemeMode(const QString &mode);
    /// Language picker entries after the system default: {code, name}.
    Q_INVOKABLE static QVariantList languageChoices();

    /// Applies the stored language (or the system's) without storing anything.
    void applyStoredLanguage();
    /// Uses `catalogue` for this run only (the screenshot tour), without storing it.
    void applyLanguage(const QString &catalogue);
    /// Forces a brightness for this run only (the screenshot tour).
    void forceDark(std::optional<bool> dark);
    /// Keeps every screen off the network for this run.
    void stayOffline() { m_port.setOffline(true); }

Q_SIGNALS:
    void readyChanged();
    void languageChanged();
    void themeModeChanged();

private:
    void applyTheme();

    DeviceServices &m_services;
    AppState &m_state;
    ThemeColors &m_theme;
    ServicesMessagingPort m_port;
    QQmlEngine *m_engine = nullptr;
    bool m_ready = false;
    QString m_language;
    std::optional<bool> m_forcedDark;
    std::unique_ptr<QTranslator> m_translator;
    std::unique_ptr<QTranslator> m_qtTranslator;
};

struct AppShellForeign : QmlSingleton<AppShell> {
    Q_GADGET
    QML_FOREIGN(tablebee::AppShell)
    QML_SINGLETON
    QML_NAMED_ELEMENT(App)
};

} // namespace tablebee
