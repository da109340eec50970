// The kitchen board with a full day's open orders: how long it takes to show, how smoothly it
// takes a burst of arriving orders, and what it costs in memory.
//
//   bench_kitchen [--orders N] [--burst N] [--every-ms N] [--width N] [--height N] [--runs N]
//
// A real database in a temporary folder holds N open bills (300 unless told) of two to five
// lines, some with notes. The board is the app's KitchenHomeScreen over the app's state (the
// state router hands it orders as the sync service would), in a window of the given size
// (1280 by 800 unless told: three columns of cards), rendered like the screenshot tour.
//
// Printed:
// - "cold": the first board of the run, which reads the bills from the database: time to its
//   first frame, to the end of the reading, and to the first frame that shows the orders;
// - "warm": a board opened again over the orders already read (the cook coming back from the
//   role selection), time to its first frame; the best and the worst of --runs;
// - "burst": --burst orders arriving one every --every-ms with the board scrolled to its
//   latest orders (where they land): the longest gap between two frames while they arrive and
//   their highlight fades, the longest time from an arrival to the frame that shows it, and
//   how long the UI thread spent in the arrivals themselves;
// - resident memory before the board, with it shown, and after the burst.
//
// Not a test: it prints figures. The exit status is 0 when every order reached the board.

#include "app_state.h"
#include "connection_status.h"
#include "icon_preload.h"
#include "database/database_service.h"
#include "kitchen_board.h"
#include "preferences/key_value_store.h"
#include "preferences/preferences_service.h"
#include "screen_plugins.h"
#include "state_router.h"
#include "sync/sync_events.h"
#include "theme_colors.h"
#include "util/clock.h"

#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>

#include <QCoro/QCoroSignal>
#include <QCoro/QCoroTask>
#include <QCoro/QCoroTimer>

#include <algorithm>
#include <cstdio>
#include <memory>

using namespace tablebee;
using namespace std::chrono_literals;

namespace {

class NoSender final : public MessageSender {
public:
    QCoro::Task<void> sendMessage(QString, QString, Json) override { co_return; }
};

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

Bill makeOrder(int i, qint64 now, const QString &date)
{
    static const char *const dishes[] = {"Tomato Soup", "Grilled Salmon", "Beef Burger", "French Fries",
                                         "Margherita Pizza", "Caesar Salad", "Green Tea", "Chocolate Cake"};
    Bill b;
    b.orderNumber = date + QStringLiteral("-BEN-%1").arg(i, 4, 10, QLatin1Char('0'));
    b.staffCode = QStringLiteral("W01");
    b.tableNumber = QString::number(1 + i % 40);
    // Made over the last 40 minutes, oldest first: every age colour is on the board.
    b.createdAt = now - qint64(40 * 60'000) + i * 1000;
    const int lines = 2 + i % 4;
    for (int l = 0; l < lines; ++l) {
        Dish d;
        d.name = QString::fromLatin1(dishes[(i + l) % 8]);
        d.category = QStringLiteral("Main");
        d.price = 5.0 + l;
        d.unit = QStringLiteral("plate");
        std::optional<QString> note;
        if ((i + l) % 5 == 0)
            note = QStringLiteral("No onions, extra sauce on the side");
        // Every seventh order had a line added three minutes later.
        const qint64 addedAt = b.createdAt + (l == lines - 1 && i % 7 == 0 ? 180'000 : 0);
        b.orderedDishes.append(OrderedDish{d, 1 + l % 3, note, addedAt});
    }
    if (i % 9 == 0)
        b.generalNote = QStringLiteral("Allergy: nuts. Serve the starters together.");
    b.billPrice = Bill::totalOf(b.orderedDishes);
    b.dateStr = date;
    return b;
}

struct Options {
    int orders = 300;
    int burst = 50;
    int everyMs = 20;
    int width = 1280;
    int height = 800;
    int runs = 5;
};

struct Bench {
    Options options;
    QTemporaryDir dir;
    DatabaseService db{DatabaseOptions{dir.filePath(QStringLiteral("ordersystem.db")), QStringLiteral("804927"), 1000}};
    SettingsKeyValueStore store{dir.filePath(QStringLiteral("preferences.ini"))};
    PreferencesService prefs{store};
    NoSender sender;
    AppState state{db, sender, prefs};
    SyncEvents events;
    StateRouter router{events, state};
    ThemeColors theme;
    ConnectionState connection;
    std::unique_ptr<ConnectionStatus> status;
    QQmlEngine engine;
    QQuickWindow window;
    std::unique_ptr<QQmlComponent> component;
    QElapsedTimer clock;
    QList<qint64> frames; // when each frame was swapped, ms since `clock` started
    int failures = 0;

    explicit Bench(Options o) : options(o)
    {
        ThemeForeign::provide(&theme);
        ConnectionStateForeign::provide(&connection);
        status = std::make_unique<ConnectionStatus>(connection);
        ConnectionStatusForeign::provide(status.get());
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        preloadIcons(engine); // as the app does at its start
        component = std::make_unique<QQmlComponent>(&engine);
        component->setData("import Tablebee.Kitchen\nKitchenHomeScreen {}\n", QUrl());
        window.resize(options.width, options.height);
        window.setColor(Qt::white);
        clock.start();
        QObject::connect(&window, &QQuickWindow::frameSwapped, &window, [this] { frames.append(clock.elapsed()); });
    }

    bool seed()
    {
        const qint64 now = clock::nowMs();
        const QString date = clock::now().toString(QStringLiteral("yyyyMMdd"));
        for (int i = 0; i < options.orders; ++i) {
            if (!db.addBill(makeOrder(i, now, date)).result())
                return false;
        }
        return true;
    }

    /// A new board screen in the window; null when the QML did not load.
    QQuickItem *open()
    {
        auto *board = new KitchenBoard(state, store);
        QObject *made = component->createWithInitialProperties({{QStringLiteral("board"), QVariant::fromValue(board)}});
        auto *screen = qobject_cast<QQuickItem *>(made);
        if (!screen) {
            std::fprintf(stderr, "%s\n", qPrintable(component->errorString()));
            delete board;
            return nullptr;
        }
        board->setParent(screen);
        screen->setParentItem(window.contentItem());
        screen->setSize(QSizeF(options.width, options.height));
        return screen;
    }

    /// Waits for the next frame; false after `limitMs`.
    QCoro::Task<bool> nextFrame(int limitMs = 5000)
    {
        const qsizetype before = frames.size();
        QElapsedTimer waited;
        waited.start();
        while (frames.size() == before && waited.elapsed() < limitMs) {
            auto swapped = qCoro(&window, &QQuickWindow::frameSwapped, std::chrono::milliseconds(limitMs));
            co_await swapped;
        }
        co_return frames.size() > before;
    }

    QCoro::Task<int> run()
    {
        if (!seed()) {
            std::fprintf(stderr, "could not store the orders\n");
            co_return 1;
        }
        window.show();
        {
            auto first = nextFrame();
            co_await first;
        }
        const double rssBefore = residentMegabytes();

        // Cold: the board's first use reads the bills.
        QElapsedTimer shown;
        shown.start();
        QQuickItem *screen = open();
        if (!screen)
            co_return 1;
        auto firstFrame = nextFrame();
        co_await firstFrame;
        const qint64 coldFirst = shown.elapsed();
        while (state.kitchenOrders().orders().size() < options.orders && shown.elapsed() < 10'000) {
            auto wait = QCoro::sleepFor(1ms);
            co_await wait;
        }
        const qint64 coldRead = shown.elapsed();
        auto filled = nextFrame();
        co_await filled;
        const qint64 coldFull = shown.elapsed();
        std::printf("cold: first frame %lld ms, %d orders read from the database by %lld ms and shown %lld ms\n",
                    static_cast<long long>(coldFirst), int(state.kitchenOrders().orders().size()),
                    static_cast<long long>(coldRead), static_cast<long long>(coldFull));
        delete screen;

        // Warm: the board again over the orders already read.
        QList<qint64> firstFrames;
        qint64 madeMax = 0;
        for (int r = 0; r < options.runs; ++r) {
            auto settle = QCoro::sleepFor(100ms);
            co_await settle;
            shown.restart();
            screen = open();
            madeMax = std::max(madeMax, shown.elapsed());
            auto frame = nextFrame();
            co_await frame;
            firstFrames.append(shown.elapsed());
            if (r + 1 < options.runs)
                delete screen;
        }
        std::sort(firstFrames.begin(), firstFrames.end());
        const double rssShown = residentMegabytes();
        std::printf("warm: first frame with %d orders: best %lld ms, median %lld ms, worst %lld ms (%d runs; the "
                    "screen made in at most %lld ms of it)\n",
                    options.orders, static_cast<long long>(firstFrames.constFirst()),
                    static_cast<long long>(firstFrames.at(firstFrames.size() / 2)),
                    static_cast<long long>(firstFrames.constLast()), options.runs, static_cast<long long>(madeMax));

        // The burst, where the new cards land: the end of the cooking list.
        QQuickItem *cooking = screen->findChild<QQuickItem *>(QStringLiteral("cookingBoard"));
        if (cooking)
            QMetaObject::invokeMethod(cooking, "showLatest");
        {
            auto settle = QCoro::sleepFor(500ms);
            co_await settle;
        }
        const qint64 now = clock::nowMs();
        const QString date = clock::now().toString(QStringLiteral("yyyyMMdd"));
        QList<qint64> arrivals;
        qint64 busyMs = 0;
        const qsizetype framesBefore = frames.size();
        for (int i = 0; i < options.burst; ++i) {
            Bill bill = makeOrder(options.orders + i, now, date);
            bill.createdAt = now;
            QElapsedTimer handling;
            handling.start();
            arrivals.append(clock.elapsed());
            Q_EMIT events.orderMade(bill);
            busyMs = std::max<qint64>(busyMs, handling.elapsed());
            auto pause = QCoro::sleepFor(std::chrono::milliseconds(options.everyMs));
            co_await pause;
        }
        // The last highlight fades.
        {
            auto fade = QCoro::sleepFor(std::chrono::milliseconds(KitchenBoard::kFreshMs + 500));
            co_await fade;
        }
        qint64 longestGap = 0, longestLatency = 0;
        for (qsizetype f = framesBefore + 1; f < frames.size(); ++f) {
            if (frames.at(f - 1) <= arrivals.constLast() + KitchenBoard::kFreshMs + 300)
                longestGap = std::max(longestGap, frames.at(f) - frames.at(f - 1));
        }
        for (qint64 at : arrivals) {
            const auto next = std::find_if(frames.cbegin() + framesBefore, frames.cend(), [at](qint64 f) { return f >= at; });
            if (next != frames.cend())
                longestLatency = std::max(longestLatency, *next - at);
        }
        const int onBoard = int(state.kitchenOrders().orders().size());
        std::printf("burst: %d orders every %d ms: %lld frames, longest gap between frames %lld ms, longest arrival to "
                    "frame %lld ms, longest arrival handling %lld ms; %d orders on the board\n",
                    options.burst, options.everyMs, static_cast<long long>(frames.size() - framesBefore),
                    static_cast<long long>(longestGap), static_cast<long long>(longestLatency),
                    static_cast<long long>(busyMs), onBoard);
        std::printf("memory: resident %.1f MB before the board, %.1f MB with it shown, %.1f MB after the burst\n",
                    rssBefore, rssShown, residentMegabytes());
        delete screen;
        co_return onBoard == options.orders + options.burst ? 0 : 1;
    }
};

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Rendered as the screenshot tour renders: in software, the same on every machine.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QGuiApplication app(argc, argv);
    QQuickStyle::setStyle(QStringLiteral("Material"));

    QCommandLineParser parser;
    parser.addHelpOption();
    const QList<QCommandLineOption> numbers{
        {QStringLiteral("orders"), QStringLiteral("Open orders in the database."), QStringLiteral("n"), QStringLiteral("300")},
        {QStringLiteral("burst"), QStringLiteral("Orders arriving in the burst."), QStringLiteral("n"), QStringLiteral("50")},
        {QStringLiteral("every-ms"), QStringLiteral("Time between arrivals."), QStringLiteral("ms"), QStringLiteral("20")},
        {QStringLiteral("width"), QStringLiteral("Window width."), QStringLiteral("px"), QStringLiteral("1280")},
        {QStringLiteral("height"), QStringLiteral("Window height."), QStringLiteral("px"), QStringLiteral("800")},
        {QStringLiteral("runs"), QStringLiteral("Warm openings of the board."), QStringLiteral("n"), QStringLiteral("5")},
    };
    parser.addOptions(numbers);
    parser.process(app);
    Options options;
    options.orders = parser.value(QStringLiteral("orders")).toInt();
    options.burst = parser.value(QStringLiteral("burst")).toInt();
    options.everyMs = parser.value(QStringLiteral("every-ms")).toInt();
    options.width = parser.value(QStringLiteral("width")).toInt();
    options.height = parser.value(QStringLiteral("height")).toInt();
    options.runs = std::max(1, parser.value(QStringLiteral("runs")).toInt());

    Bench bench(options);
    int status = 1;
    (void)[](Bench &b, int &out) -> QCoro::Task<void> {
        auto running = b.run();
        out = co_await running;
        QCoreApplication::quit();
    }(bench, status);
    app.exec();
    return status;
}
