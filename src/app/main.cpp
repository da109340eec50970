// The composition root of the Tablebee app: builds the device (its services, the application
// state and the route between them) once, hands it to QML through its singletons, and runs
// start-up in order.

#include "app_localizations.h"
#include "app_shell.h"
#include "app_state.h"
#include "device_composition.h"
#include "theme_colors.h"

#include <QCommandLineParser>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QtQml/QQmlExtensionPlugin>

#include <QCoro/QCoroTask>
#include <QCoro/QCoroTimer>

#include <cstdio>
#include <utility>

Q_IMPORT_QML_PLUGIN(Tablebee_CommonPlugin)
Q_IMPORT_QML_PLUGIN(Tablebee_RoleSelectionPlugin)

Q_LOGGING_CATEGORY(lcMain, "tablebee.main")

using namespace tablebee;
using namespace std::chrono_literals;

namespace {

const QUrl kSplash(QStringLiteral("qrc:/qt/qml/Tablebee/App/SplashWindow.qml"));
const QUrl kMain(QStringLiteral("qrc:/qt/qml/Tablebee/App/Main.qml"));

/// Every screen that exists, by the name the root window knows it by.
const QStringList kScreens{
    QStringLiteral("roleSelection"), QStringLiteral("station:waiter"), QStringLiteral("station:cook"),
    QStringLiteral("station:casher"), QStringLiteral("station:admin"),
    // Over the last screen: a toast, then a snack bar.
    QStringLiteral("toast"), QStringLiteral("snackBar"),
};

/// QML's complaints while the self-test runs; any of them fails it.
int g_qmlWarnings = 0;
QtMessageHandler g_previousHandler = nullptr;

void countingHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    const QLatin1String category(context.category ? context.category : "");
    if (type != QtDebugMsg && type != QtInfoMsg && !category.startsWith(QLatin1String("tablebee.")))
        ++g_qmlWarnings;
    g_previousHandler(type, context, message);
}

/// The window a file loaded: the splash is loaded first, the root window second. Only the
/// window itself is used (to grab its picture), nothing inside it.
QQuickWindow *windowFrom(QQmlApplicationEngine &engine, const QUrl &url)
{
    const QList<QObject *> roots = engine.rootObjects();
    const qsizetype index = url == kSplash ? 0 : 1;
    return index < roots.size() ? qobject_cast<QQuickWindow *>(roots.at(index)) : nullptr;
}

// The public address is looked up by the messaging service when the role selection connects.
QCoro::Task<void> startUp(DeviceServices &services, AppShell &shell, QQmlApplicationEngine &engine)
{
    auto initialising = services.messaging.initialize();
    const Result<Done> initialised = co_await initialising;
    if (!initialised) {
        qCCritical(lcMain).noquote() << "❌ Failed to initialize the sync service: " + initialised.error();
        QCoreApplication::exit(1);
        co_return;
    }
    engine.load(kMain);
    shell.setReady();
}

/// Loads every window and shows every screen offscreen; with `directory`, writes one PNG per
/// screen there. Fails (1) on any warning while loading.
QCoro::Task<void> walkScreens(AppShell &shell, AppState &state, const ThemeColors &theme, QQmlApplicationEngine &engine,
                              QString directory)
{
    const auto settle = [] { return QCoro::sleepFor(300ms); };
    int failures = 0;
    const auto save = [&](QQuickWindow *window, const QString &name) {
        if (directory.isEmpty())
            return;
        if (!window) {
            std::fprintf(stderr, "no window for %s\n", qPrintable(name));
            ++failures;
            return;
        }
        const QString path = QDir(directory).filePath(name + QStringLiteral(".png"));
        const QImage image = window->grabWindow();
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
    while (files.hasNext()) {
        ++compiled;
        QQmlComponent component(&engine, QUrl(QStringLiteral("qrc") + files.next()));
        if (component.isError()) {
            std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
            ++failures;
        }
    }
    std::printf("%d QML files compiled\n", compiled);

    engine.load(kSplash);
    {
        auto wait = settle();
        co_await wait;
    }
    save(windowFrom(engine, kSplash), QStringLiteral("00-splash"));
    engine.load(kMain);
    shell.setReady();
    int index = 1;
    for (const QString &screen : kScreens) {
        shell.requestScreen(screen);
        auto wait = settle();
        co_await wait;
        save(windowFrom(engine, kMain),
             QStringLiteral("%1-%2").arg(index++, 2, 10, QLatin1Char('0')).arg(QString(screen).replace(u':', u'-')));
    }
    // Switching language applies at once, window title included.
    if (QQuickWindow *window = windowFrom(engine, kMain); window && directory.isEmpty()) {
        const QString before = window->title();
        QElapsedTimer switching;
        switching.start();
        shell.applyLanguage(QStringLiteral("ja"));
        const qint64 ms = switching.elapsed();
        if (window->title() == before || window->title() != qtTrId("appName")) {
            std::fprintf(stderr, "the window title did not follow the language: %s\n", qPrintable(window->title()));
            ++failures;
        } else {
            std::printf("language switched in %lld ms\n", static_cast<long long>(ms));
        }
        // A language picked in the settings is stored, and Arabic lays out right to left.
        if (!shell.setLanguage(QStringLiteral("ar")) || state.locale().language() != QStringLiteral("ar")
            || QGuiApplication::layoutDirection() != Qt::RightToLeft || !shell.rightToLeft()
            || window->title() != qtTrId("appName")) {
            std::fprintf(stderr, "choosing Arabic did not store it or turn the layout right to left\n");
            ++failures;
        }
        // A language without a catalogue is refused and changes nothing; the system default
        // forgets the stored one.
        if (shell.setLanguage(QStringLiteral("nl")) || shell.language() != QStringLiteral("ar")) {
            std::fprintf(stderr, "a language without a catalogue was taken\n");
            ++failures;
        }
        if (!shell.setLanguage(QString()) || state.locale().language()
            || shell.language() != AppLocalizations::resolveSystem(QLocale::system().uiLanguages())) {
            std::fprintf(stderr, "the system default did not replace the stored language\n");
            ++failures;
        }
        if (!shell.setThemeMode(QStringLiteral("dark")) || !theme.dark() || state.themeMode().mode() != ThemeMode::dark
            || !shell.setThemeMode(QStringLiteral("light")) || theme.dark()) {
            std::fprintf(stderr, "the theme did not follow the chosen mode\n");
            ++failures;
        }
    }
    if (engine.rootObjects().size() != 2) {
        std::fprintf(stderr, "a window did not load\n");
        ++failures;
    }
    if (g_qmlWarnings > 0)
        std::fprintf(stderr, "%d QML warning(s)\n", g_qmlWarnings);
    QCoreApplication::exit(failures > 0 || g_qmlWarnings > 0 ? 1 : 0);
}

/// Resident memory of this process in MB (Linux), 0 when unknown.
double residentMegabytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QElapsedTimer sinceStart;
    sinceStart.start();
    // Walking the screens renders offscreen unless a platform is named.
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg(argv[i]);
        if ((arg == "--self-test" || arg.startsWith("--screenshot-tour")) && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Tablebee"));
    QCoreApplication::setApplicationName(QStringLiteral("Tablebee"));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Tablebee"));
    QQuickStyle::setStyle(QStringLiteral("Material"));

    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addOption({QStringLiteral("data-dir"), QStringLiteral("Folder of this device's files."), QStringLiteral("path")});
    parser.addOption({QStringLiteral("self-test"), QStringLiteral("Load every screen offscreen; fail on any QML warning.")});
    parser.addOption({QStringLiteral("screenshot-tour"), QStringLiteral("Write one PNG per screen into a folder."),
                      QStringLiteral("dir")});
    parser.addOption({QStringLiteral("locale"), QStringLiteral("Language of the tour (en, ar, zh_Hant, …)."),
                      QStringLiteral("code")});
    parser.addOption({QStringLiteral("theme"), QStringLiteral("Brightness of the tour: light or dark."),
                      QStringLiteral("mode")});
    parser.addOption({QStringLiteral("exit-after-first-frame"),
                      QStringLiteral("Print the start-up time and memory at the role selection's first frame, then quit.")});
    parser.process(app);

    const bool selfTest = parser.isSet(QStringLiteral("self-test"));
    const QString tourDir = parser.value(QStringLiteral("screenshot-tour"));
    const bool walking = selfTest || !tourDir.isEmpty();

    QStringList arguments = app.arguments();
    // Walking the screens runs over a fresh restaurant of its own and never goes online.
    QTemporaryDir fixture;
    if (walking) {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        if (!parser.isSet(QStringLiteral("data-dir")))
            arguments << QStringLiteral("--data-dir") << fixture.path();
        g_previousHandler = qInstallMessageHandler(countingHandler);
    }

    DeviceComposition device(arguments);
    DeviceServices &services = device.services;
    AppState &state = device.state;
    if (!services.settingsProblem.isEmpty())
        qCWarning(lcMain).noquote() << "Settings:" << services.settingsProblem;
    ThemeColors theme;
    AppShell shell(services, state, theme);
    ThemeForeign::provide(&theme);
    AppShellForeign::provide(&shell);

    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    shell.setEngine(&engine);
    QObject::connect(&engine, &QQmlApplicationEngine::objectCreationFailed, &app, [] { QCoreApplication::exit(1); },
                     Qt::QueuedConnection);

    if (parser.isSet(QStringLiteral("locale"))) {
        const QString code = parser.value(QStringLiteral("locale"));
        const QStringList parts = code.split(u'_');
        const Result<QString> catalogue = AppLocalizations::lookup(parts.at(0), parts.value(1));
        if (!catalogue) {
            std::fprintf(stderr, "%s\n", qPrintable(catalogue.error()));
            return 2;
        }
        shell.applyLanguage(catalogue.value());
    } else {
        shell.applyStoredLanguage();
    }
    if (parser.isSet(QStringLiteral("theme")))
        shell.forceDark(parser.value(QStringLiteral("theme")) == QLatin1String("dark"));

    if (walking) {
        shell.stayOffline();
        if (!tourDir.isEmpty() && !QDir().mkpath(tourDir)) {
            std::fprintf(stderr, "cannot create %s\n", qPrintable(tourDir));
            return 2;
        }
        (void)walkScreens(shell, state, theme, engine, tourDir);
        return app.exec();
    }

    // The splash is hidden for good once the root window shows. Each window renders on its own
    // thread with its own graphics context; without this the hidden splash keeps its context,
    // pipelines and glyph caches resident for the whole run (about 12 MB with Mesa's software
    // OpenGL).
    QObject::connect(&engine, &QQmlApplicationEngine::objectCreated, &app, [](QObject *root, const QUrl &url) {
        if (auto *window = qobject_cast<QQuickWindow *>(root); window && url == kSplash) {
            window->setPersistentGraphics(false);
            window->setPersistentSceneGraph(false);
        }
    });
    // The start-up figures: time from process start to the root window's first frame.
    QObject::connect(&engine, &QQmlApplicationEngine::objectCreated, &app,
                     [&, exitAfter = parser.isSet(QStringLiteral("exit-after-first-frame"))](QObject *root, const QUrl &url) {
                         auto *window = qobject_cast<QQuickWindow *>(root);
                         if (url != kMain || !window)
                             return;
                         QObject::connect(window, &QQuickWindow::frameSwapped, &app, [&, exitAfter] {
                             static bool once = false;
                             if (std::exchange(once, true))
                                 return;
                             qCInfo(lcMain, "first frame of the role selection after %lld ms, resident %.1f MB",
                                    static_cast<long long>(sinceStart.elapsed()), residentMegabytes());
                             if (exitAfter)
                                 QCoreApplication::quit();
                         });
                     });

    engine.load(kSplash);
    (void)startUp(services, shell, engine);
    // The shell is taken down before the device it serves.
    return app.exec();
}
