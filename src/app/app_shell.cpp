/*
 * Implements the application shell that QML reaches as its `App` singleton, and the messaging port
 * that role selection screens use. AppShell reads the theme mode and the stored language from
 * AppState. Its constructor subscribes to theme-mode changes, so ThemeColors' brightness is
 * recomputed and QML is notified on each change. A language choice takes the path setLanguage →
 * the state's locale store → applyStoredLanguage → resolve → applyLanguage, which swaps the
 * installed translators, default locale and layout direction, then retranslates the engine and the
 * state before emitting languageChanged. applyLanguage and forceDark are also called directly for
 * a run that should store nothing.
 */
#include "app_shell.h"

#include "app_localizations.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLoggingCategory>
#include <QPalette>
#include <QPointer>
#include <QQmlEngine>

#include <algorithm>

Q_LOGGING_CATEGORY(lcShell, "tablebee.app")

namespace tablebee {

ServicesMessagingPort::ServicesMessagingPort(DeviceServices &services, QObject *parent)
    : MessagingPort(parent), m_services(services)
{
}

const ConnectionState &ServicesMessagingPort::connection() const
{
    return m_services.sync.connection();
}

QCoro::Task<bool> ServicesMessagingPort::connect()
{
    // When offline, the port reports a failed join without calling the messaging service, so the
    // screens stay off the network.
    if (m_offline)
        co_return false;
    // The join itself belongs to the messaging service; its boolean result is passed through
    // unchanged.
    auto joining = m_services.messaging.connect();
    const bool joined = co_await joining;
    co_return joined;
}

AppShell::AppShell(DeviceServices &services, AppState &state, ThemeColors &theme, QObject *parent)
    : QObject(parent), m_services(services), m_state(state), m_theme(theme), m_port(services)
{
    // The lambda is bound to this shell as its context, so Qt drops the connection when the shell
    // is destroyed.
    connect(&m_state.themeMode(), &Notifier::changed, this, [this] {
        applyTheme();
        Q_EMIT themeModeChanged();
    });
    // Sets the first brightness at construction, before any change signal has fired.
    applyTheme();
}

AppShell::~AppShell()
{
    // Both translators are unregistered from the application before the unique_ptr members delete
    // them.
    if (m_translator)
        QCoreApplication::removeTranslator(m_translator.get());
    if (m_qtTranslator)
        QCoreApplication::removeTranslator(m_qtTranslator.get());
}

void AppShell::setReady()
{
    // Only the first call emits readyChanged; later calls change nothing.
    if (m_ready)
        return;
    m_ready = true;
    Q_EMIT readyChanged();
}

bool AppShell::rightToLeft() const
{
    // Follows the catalogue in force, so "ar" gives true and "en" gives false.
    return AppLocalizations::qlocale(m_language).textDirection() == Qt::RightToLeft;
}

QString AppShell::themeMode() const
{
    switch (m_state.themeMode().mode()) {
    case ThemeMode::light:
        return QStringLiteral("light");
    case ThemeMode::dark:
        return QStringLiteral("dark");
    case ThemeMode::system:
        break;
    }
    // Reached for ThemeMode::system, and also for any value the switch does not list, so the
    // function always returns a string.
    return QStringLiteral("system");
}

RoleSelection *AppShell::newRoleSelection(QObject *screen)
{
    // The screen is the QObject parent and deletes the selection with itself; CppOwnership keeps
    // QML's garbage collector from deleting it through the returned pointer.
    auto *selection = new RoleSelection(m_state, m_port, screen);
    QQmlEngine::setObjectOwnership(selection, QQmlEngine::CppOwnership);
    return selection;
}

QString AppShell::languageChoice() const
{
    // An empty string stands for no stored choice, meaning the system's languages decide.
    return m_state.locale().language().value_or(QString());
}

bool AppShell::setLanguage(const QString &code)
{
    // An empty code leaves this as nullopt, which clears the stored choice.
    std::optional<QString> stored;
    if (!code.isEmpty()) {
        // A catalogue's own name ("zh_Hant") or a language code.
        const auto &all = AppLocalizations::supportedLocales();
        // "zh_Hant" passes through this name match; "nl" fails both checks, so it is refused and
        // nothing is stored.
        const bool catalogue = std::any_of(all.cbegin(), all.cend(), [&](const auto &s) { return s.name() == code; });
        if (!catalogue && !AppLocalizations::isSupported(code)) {
            qCWarning(lcShell) << "No catalogue for the language" << code;
            return false;
        }
        stored = code;
    }
    // If storing fails, the language in force stays as it was.
    if (!m_state.locale().setLocale(stored))
        return false;
    // Goes through resolve rather than using the code directly, so a stored language code still
    // maps to a catalogue name.
    applyStoredLanguage();
    return true;
}

bool AppShell::setThemeMode(const QString &mode)
{
    // The match is exact and case-sensitive; any other string returns false before the state is
    // touched.
    ThemeMode m = ThemeMode::system;
    if (mode == QLatin1String("light"))
        m = ThemeMode::light;
    else if (mode == QLatin1String("dark"))
        m = ThemeMode::dark;
    else if (mode != QLatin1String("system"))
        return false;
    // Only stores the mode; applying it happens through the changed signal connected in the
    // constructor.
    return m_state.themeMode().setThemeMode(m);
}

QVariantList AppShell::languageChoices()
{
    // The picker's order and names, the same in every language.
    static const char *const choices[][2] = {
        {"en", "English"},
        {"zh", "简体中文"},
        {"ja", "日本語"},
        {"ko", "한국어"},
        {"th", "ไทย (Thai)"},
        {"vi", "Tiếng Việt (Vietnamese)"},
        {"es", "Español (Spanish)"},
        {"pt", "Português (Portuguese)"},
        {"de", "Deutsch (German)"},
        {"fr", "Français (French)"},
        {"cs", "Čeština (Czech)"},
        {"id", "Bahasa Indonesia (Indonesian)"},
        {"ru", "Русский (Russian)"},
        {"hi", "हिन्दी (Hindi)"},
        {"ta", "தமிழ் (Tamil)"},
        {"ms", "Bahasa Melayu (Malay)"},
        {"uk", "Українська (Ukrainian)"},
        {"it", "Italiano (Italian)"},
        {"pl", "Polski (Polish)"},
        {"sk", "Slovenčina (Slovak)"},
        {"ar", "العربية (Arabic)"},
    };
    // A new list is built from the static table on each call: codes are read as Latin-1, names as
    // UTF-8.
    QVariantList list;
    for (const auto &c : choices)
        list.append(QVariantMap{{QStringLiteral("code"), QString::fromLatin1(c[0])},
                                {QStringLiteral("name"), QString::fromUtf8(c[1])}});
    return list;
}

void AppShell::applyStoredLanguage()
{
    // The stored choice wins; otherwise the system's UI languages are tried in their preference
    // order.
    applyLanguage(AppLocalizations::resolve(m_state.locale().language(), QLocale::system().uiLanguages()));
}

void AppShell::applyLanguage(const QString &catalogue)
{
    auto translator = std::make_unique<QTranslator>();
    // A missing catalogue returns before anything is removed, so the previous translators, locale
    // and m_language all stay in force.
    if (!translator->load(QStringLiteral(":/i18n/tablebee_%1.qm").arg(catalogue))) {
        qCWarning(lcShell) << "No compiled catalogue for" << catalogue;
        return;
    }
    const QLocale locale = AppLocalizations::qlocale(catalogue);
    // The toolkit's own texts (dialog buttons, text menus) in the same language.
    auto qtTranslator = std::make_unique<QTranslator>();
    // Qt's own translation is optional: if it is not found, the switch goes ahead with the
    // application's catalogue alone.
    if (!qtTranslator->load(locale, QStringLiteral("qt"), QStringLiteral("_"),
                            QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        qtTranslator.reset();

    // The new pair is loaded completely before the old one is removed, so a failed load above
    // never leaves the app without translations.
    if (m_translator)
        QCoreApplication::removeTranslator(m_translator.get());
    if (m_qtTranslator)
        QCoreApplication::removeTranslator(m_qtTranslator.get());
    m_translator = std::move(translator);
    m_qtTranslator = std::move(qtTranslator);
    QCoreApplication::installTranslator(m_translator.get());
    if (m_qtTranslator)
        QCoreApplication::installTranslator(m_qtTranslator.get());

    // The default locale and layout direction follow the catalogue; "ar" turns the layout right to
    // left.
    QLocale::setDefault(locale);
    QGuiApplication::setLayoutDirection(locale.textDirection());
    m_language = catalogue;
    // Before setEngine is called, m_engine is null and only the translators and the state's texts
    // change.
    if (m_engine) {
        m_engine->setUiLanguage(catalogue);
        m_engine->retranslate();
    }
    m_state.retranslate();
    qCInfo(lcShell) << "Language" << catalogue;
    Q_EMIT languageChanged();
}

void AppShell::forceDark(std::optional<bool> dark)
{
    m_forcedDark = dark;
    applyTheme();
}

void AppShell::applyTheme()
{
    bool dark = false;
    // A brightness forced for the tour overrides the stored mode.
    if (m_forcedDark) {
        dark = *m_forcedDark;
    } else {
        switch (m_state.themeMode().mode()) {
        case ThemeMode::light:
            break;
        case ThemeMode::dark:
            dark = true;
            break;
        case ThemeMode::system:
            // The platform's window colour tells a dark desktop from a light one.
            dark = QGuiApplication::palette().color(QPalette::Window).lightness() < 128;
            break;
        }
    }
    m_theme.setDark(dark);
}

} // namespace tablebee
