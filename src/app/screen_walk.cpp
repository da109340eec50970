/*
 * Walks every screen of the app for the self-test and the screenshot tour, counting failures as it
 * goes. countWarnings has to be called before anything logs: it installs a process-wide message
 * handler that counts warnings from outside the app's own logging categories into a file-level
 * counter. run compiles every QML file, seeds the tour's restaurant if one was given, loads the
 * splash and then the root window, and visits each tour stop, saving a PNG when a directory is
 * set. Without a directory it also checks language, theme and seed-colour switching. The result is
 * the failure count plus the warning count.
 */
#include "screen_walk.h"

#include "app_localizations.h"
#include "app_shell.h"
#include "app_state.h"
#include "kitchen_tour.h"
#include "navigation.h"
#include "theme_colors.h"
#include "tour_restaurant.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickWindow>

#include <QCoro/QCoroTimer>

#include <cstdio>

using namespace std::chrono_literals;

namespace tablebee {

namespace {

const QUrl kSplash(QStringLiteral("qrc:/qt/qml/Tablebee/App/SplashWindow.qml"));
const QUrl kMain(QStringLiteral("qrc:/qt/qml/Tablebee/App/Main.qml"));

/// QML's complaints while the walk runs; any of them fails it.
int g_qmlWarnings = 0;
// Kept so that every message still reaches the handler that was in place before.
QtMessageHandler g_previousHandler = nullptr;

void countingHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // A null category is treated as an empty one, which does not start with "tablebee." and so
    // counts.
    const QLatin1String category(context.category ? context.category : "");
    // A QML binding warning counts, but a warning logged under "tablebee.app" does not, and
    // neither do debug or info messages.
    if (type != QtDebugMsg && type != QtInfoMsg && !category.startsWith(QLatin1String("tablebee.")))
        ++g_qmlWarnings;
    g_previousHandler(type, context, message);
}

/// The window a file loaded: the splash is loaded first, the root window second. Only the
/// window itself is used (to grab its picture), nothing inside it.
QQuickWindow *windowFrom(QQmlApplicationEngine &engine, const QUrl &url)
{
    const QList<QObject *> roots = engine.rootObjects();
    // Relies on the load order: the splash is root object 0 and the main window root object 1.
    // Before that window has loaded, the result is nullptr.
    const qsizetype index = url == kSplash ? 0 : 1;
    return index < roots.size() ? qobject_cast<QQuickWindow *>(roots.at(index)) : nullptr;
}

} // namespace

ScreenWalk::ScreenWalk(AppShell &shell, AppState &state, ThemeColors &theme, Navigation &navigation,
                       QQmlApplicationEngine &engine)
    : m_shell(shell), m_state(state), m_theme(theme), m_navigation(navigation), m_engine(engine)
{
}

void ScreenWalk::countWarnings()
{
    // Replaces the handler for the whole process.
    g_previousHandler = qInstallMessageHandler(countingHandler);
}

QCoro::Task<int> ScreenWalk::run(QString directory)
{
    // A fixed 300 ms pause lets each screen render before it is grabbed.
    const auto settle = [] { return QCoro::sleepFor(300ms); };
    int failures = 0;
    const auto save = [&](QQuickWindow *window, const QString &name) {
        // The self-test passes no directory and takes no pictures.
        if (directory.isEmpty())
            return;
        if (!window) {
            std::fprintf(stderr, "no window for %s\n", qPrintable(name));
            ++failures;
            return;
        }
        const QString path = QDir(directory).filePath(name + QStringLiteral(".png"));
        const QImage image = window->grabWindow();
        // Both a null grab and a failed write count as failures.
        if (image.isNull() || !image.save(path)) {
            std::fprintf(stderr, "could not write %s\n", qPrintable(path));
            ++failures;
        } else {
            std::printf("%s\n", qPrintable(path));
        }
    };

    // Every QML file of our modules compiles, also those no screen shows yet.
    QDirIterator files(QStringLiteral(":/qt/qml/Tablebee"), {QStringLiteral("*.qml")}, QDir::Files,
                       QDirIterator::Subdirectories);
    int compiled = 0;
    // Each QML file is only compiled, not instantiated, so files that no screen shows are checked
    // too; every compile error adds one failure.
    while (files.hasNext()) {
        ++compiled;
        // The iterator yields ":/..." paths; the "qrc" prefix turns them into "qrc:/..." URLs.
        QQmlComponent component(&m_engine, QUrl(QStringLiteral("qrc") + files.next()));
        if (component.isError()) {
            std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
            ++failures;
        }
    }
    std::printf("%d QML files compiled\n", compiled);

    // Set only when seedFreshRestaurant was called, which happens when no data directory was
    // given.
    if (m_freshRestaurant) {
        auto seeding = tour::seedRestaurant(*m_freshRestaurant, m_state);
        if (!co_await seeding) {
            std::fprintf(stderr, "the tour's restaurant could not be written\n");
            ++failures;
        }
    }

    m_engine.load(kSplash);
    {
        auto wait = settle();
        co_await wait;
    }
    save(windowFrom(m_engine, kSplash), QStringLiteral("00-splash"));
    m_engine.load(kMain);
    // The size is applied only when a valid one was given.
    if (QQuickWindow *window = windowFrom(m_engine, kMain); window && m_windowSize.isValid())
        window->resize(m_windowSize);
    m_shell.setReady();
    int index = 1;
    bool kitchenSeeded = false;
    for (const TourStop &stop : m_navigation.tour()) {
        // The kitchen's board shows orders of each age rather than an empty list.
        if (!kitchenSeeded && stop.name.startsWith(QLatin1String("cook-"))) {
            kitchenSeeded = true;
            auto seeding = seedKitchenTour(m_state);
            co_await seeding;
        }
        m_navigation.show(stop.page);
        auto wait = settle();
        co_await wait;
        // The index is padded to two digits, so the third stop's picture is named "03-" followed
        // by the stop's name.
        save(windowFrom(m_engine, kMain), QStringLiteral("%1-%2").arg(index++, 2, 10, QLatin1Char('0')).arg(stop.name));
    }
    // Every role opens its station; an unknown one opens nothing.
    for (const QString &role : m_navigation.roles()) {
        // A role fails when openStation refuses it or when it has no page URL.
        if (!m_navigation.openStation(role, false) || m_navigation.pageUrl(role).isEmpty()) {
            std::fprintf(stderr, "no station opens for %s\n", qPrintable(role));
            ++failures;
        }
    }
    // Returns to the home screen before the language checks begin.
    m_navigation.openHome(false);

    // Switching language applies at once, window title included.
    if (QQuickWindow *window = windowFrom(m_engine, kMain); window && directory.isEmpty()) {
        const QString before = window->title();
        QElapsedTimer switching;
        switching.start();
        m_shell.applyLanguage(QStringLiteral("ja"));
        const qint64 ms = switching.elapsed();
        // The title has to change and also equal the "appName" text of the new catalogue; an
        // unchanged title means the engine did not retranslate.
        if (window->title() == before || window->title() != qtTrId("appName")) {
            std::fprintf(stderr, "the window title did not follow the language: %s\n", qPrintable(window->title()));
            ++failures;
        } else {
            std::printf("language switched in %lld ms\n", static_cast<long long>(ms));
        }
        // A language picked in the settings is stored, and Arabic lays out right to left.
        if (!m_shell.setLanguage(QStringLiteral("ar")) || m_state.locale().language() != QStringLiteral("ar")
            || QGuiApplication::layoutDirection() != Qt::RightToLeft || !m_shell.rightToLeft()
            || window->title() != qtTrId("appName")) {
            std::fprintf(stderr, "choosing Arabic did not store it or turn the layout right to left\n");
            ++failures;
        }
        // A language without a catalogue is refused and changes nothing; the system default
        // forgets the stored one.
        if (m_shell.setLanguage(QStringLiteral("nl")) || m_shell.language() != QStringLiteral("ar")) {
            std::fprintf(stderr, "a language without a catalogue was taken\n");
            ++failures;
        }
        // An empty code clears the stored language, so the optional must be empty and the language
        // in force must equal the system's resolution.
        if (!m_shell.setLanguage(QString()) || m_state.locale().language()
            || m_shell.language() != AppLocalizations::resolveSystem(QLocale::system().uiLanguages())) {
            std::fprintf(stderr, "the system default did not replace the stored language\n");
            ++failures;
        }
        // Dark and then light are set; each has to flip ThemeColors at once through the theme-mode
        // signal.
        if (!m_shell.setThemeMode(QStringLiteral("dark")) || !m_theme.dark()
            || m_state.themeMode().mode() != ThemeMode::dark || !m_shell.setThemeMode(QStringLiteral("light"))
            || m_theme.dark()) {
            std::fprintf(stderr, "the theme did not follow the chosen mode\n");
            ++failures;
        }
        // The brand colour recolours the scheme at run time; an invalid one restores the default.
        const QColor primary = m_theme.primary();
        m_theme.setSeed(QColor(0xD3, 0x2F, 0x2F));
        if (m_theme.primary() == primary) {
            std::fprintf(stderr, "a new seed colour did not change the scheme\n");
            ++failures;
        }
        // An invalid QColor has to bring back the primary colour recorded before the new seed was
        // applied.
        m_theme.setSeed(QColor());
        if (m_theme.primary() != primary) {
            std::fprintf(stderr, "an invalid seed colour did not restore the default scheme\n");
            ++failures;
        }
        {
            auto wait = settle();
            co_await wait;
        }
    }
    // Exactly two root objects are expected: the splash and the main window.
    if (m_engine.rootObjects().size() != 2) {
        std::fprintf(stderr, "a window did not load\n");
        ++failures;
    }
    if (g_qmlWarnings > 0)
        std::fprintf(stderr, "%d QML warning(s)\n", g_qmlWarnings);
    // Every QML warning counts as a failure, so a single warning makes the result nonzero.
    co_return failures + g_qmlWarnings;
}

} // namespace tablebee
