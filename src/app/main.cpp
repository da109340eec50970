// The composition root of the Tablebee app: builds the device (its services, the application
// state and the route between them) once, hands it to QML through its singletons, and runs
// start-up in order.

#include "about_info.h"
#include "app_localizations.h"
#include "app_shell.h"
#include "app_state.h"
#include "backup_station.h"
#include "connection_status.h"
#include "counter_desk.h"
#include "device_composition.h"
#include "dish_photo_provider.h"
#include "icon_preload.h"
#include "kitchen_board.h"
#include "manage_station.h"
#include "navigation.h"
#include "reports_station.h"
#include "screen_plugins.h"
#include "screen_walk.h"
#include "settings_station.h"
#include "stations.h"
#include "state_foreign.h"
#include "theme_colors.h"
#include "waiter_foreign.h"
#include "util/allocator.h"

#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QApplication>
#include <QLoggingCategory>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTemporaryDir>

#include <QCoro/QCoroTask>

#include <cstdio>
#include <utility>

Q_LOGGING_CATEGORY(lcMain, "tablebee.main")

using namespace tablebee;

namespace {

const QUrl kSplash(QStringLiteral("qrc:/qt/qml/Tablebee/App/SplashWindow.qml"));
const QUrl kMain(QStringLiteral("qrc:/qt/qml/Tablebee/App/Main.qml"));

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
    tuneAllocator();
    QElapsedTimer sinceStart;
    sinceStart.start();
    // Walking the screens renders offscreen unless a platform is named.
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg(argv[i]);
        if ((arg == "--self-test" || arg.startsWith("--screenshot-tour")) && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // Qt Widgets' application: the reports' charts are drawn through a graphics scene.
    QApplication app(argc, argv);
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
    parser.addOption({QStringLiteral("window-size"), QStringLiteral("Window size of the tour, WIDTHxHEIGHT (1366x768)."),
                      QStringLiteral("size")});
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
        ScreenWalk::countWarnings();
    }

    DeviceComposition device(arguments);
    DeviceServices &services = device.services;
    AppState &state = device.state;
    if (!services.settingsProblem.isEmpty())
        qCWarning(lcMain).noquote() << "Settings:" << services.settingsProblem;
    ThemeColors theme;
    // The device's one connection state, written by the room membership and the messaging service.
    ConnectionState &connection = services.sync.connection();
    ConnectionStatus connectionStatus(connection);
    Navigation navigation(appNavigation());
    AppShell shell(services, state, theme);
    KitchenStation kitchen(state, *services.preferencesStore);
    // The settings station: the administrator password (its slow-down lasts the run), the
    // restaurant key (the settings file's pass phrase, put in force at once) and the sync tile.
    AdminGate adminGate(services.database, services.settings.initialAdminPassword);
    RestaurantKey restaurantKey(services.paths.settingsPath, services.settings,
                                [&sync = services.sync](const QString &key) { sync.setPassPhrase(key); });
    ServiceSyncPort syncPort(services.sync);
    SettingsStation settings(state, adminGate, restaurantKey, syncPort,
                             [&shell](const QString &code) { return shell.setLanguage(code); });
    ManageStation manage(state, services.database);
    AboutInfo about(state.restaurantName(), services.settings.supportEmail, services.settings.ratingUrl);
    BackupService backupService(services.database);
    BackupStation backup(backupService, state);
    ReportsStation reports(services.database, &services.sync.events());
    // A payment taken on this device changes the figures as well.
    QObject::connect(&device.payment, &BillPayment::finished, &reports, &ReportsStation::noteBillsChanged);
    ThemeForeign::provide(&theme);
    AppShellForeign::provide(&shell);
    AppStateForeign::provide(&state);
    ConnectionStateForeign::provide(&connection);
    ConnectionStatusForeign::provide(&connectionStatus);
    NavigationForeign::provide(&navigation);
    OrderPlacementForeign::provide(&device.placement);
    KitchenStationForeign::provide(&kitchen);
    BillPaymentForeign::provide(&device.payment);
    SettingsStationForeign::provide(&settings);
    ManageStationForeign::provide(&manage);
    AboutInfoForeign::provide(&about);
    BackupStationForeign::provide(&backup);
    ReportsStationForeign::provide(&reports);

    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    preloadIcons(engine);
    // Dish photos, read from the database and decoded off the UI thread; the engine owns it.
    auto *photos = new DishPhotoProvider([&database = services.database](qint64 dishId) {
                                return database.getDishPhoto(dishId).then(
                                    [dishId](const Result<std::optional<QByteArray>> &photo) {
                                        if (!photo) {
                                            qCWarning(lcMain).noquote()
                                                << "Could not read the photo of dish" << dishId << photo.error();
                                            return std::optional<QByteArray>();
                                        }
                                        return *photo;
                                    });
                            });
    engine.addImageProvider(QLatin1String(DishPhotoProvider::kProviderId), photos);
    // A photo changed in the dish editor is decoded anew (the engine outlives every editor).
    manage.setPhotoRelease([photos](qint64 dishId) { photos->release(dishId); });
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
        ScreenWalk walk(shell, state, theme, navigation, engine);
        if (!parser.isSet(QStringLiteral("data-dir")))
            walk.seedFreshRestaurant(services.database);
        if (parser.isSet(QStringLiteral("window-size"))) {
            const QStringList size = parser.value(QStringLiteral("window-size")).split(u'x');
            walk.setWindowSize(QSize(size.value(0).toInt(), size.value(1).toInt()));
        }
        (void)[](ScreenWalk &w, QString dir) -> QCoro::Task<void> {
            auto running = w.run(std::move(dir));
            const int failures = co_await running;
            QCoreApplication::exit(failures > 0 ? 1 : 0);
        }(walk, tourDir);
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
