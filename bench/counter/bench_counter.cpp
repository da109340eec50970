// The counter over a long history of bills: how long it takes to show, how smoothly it takes a
// burst of arriving orders, and what it costs in memory.
//
//   bench_counter [--bills N] [--pending-every N] [--burst N] [--every-ms N] [--width N] [--height N] [--runs N]
//
// A real database in a temporary folder holds N bills (10,000 unless told) over the last 60
// days, of one to six lines; one in --pending-every (20) is still to be paid, the others paid.
// The screen is the app's CounterHomeScreen over the app's state (the state router hands it
// orders as the sync service would) and the device's BillPayment, in a window of the given
// size (1280 by 800 unless told), rendered like the screenshot tour.
//
// Printed:
// - "cold": the first counter of the run, which reads the bills from the database: time to
//   its first frame, to the first frame that shows open bills, to the end of the reading, and
//   to the first frame after it; the longest gap between two frames meanwhile;
// - "warm": a counter opened again over the bills already read (the cashier coming back from
//   the role selection), time to its first frame, pending tab and paid tab (all days); the
//   best, the median and the worst of --runs;
// - "burst": --burst orders arriving one every --every-ms on the pending tab (each lands on
//   top of it): the longest gap between two frames while they arrive, the longest time from an
//   arrival to the frame that shows it, and the UI thread's longest arrival handling;
// - resident memory before the counter, with it shown, and after the burst.
//
// Not a test: it prints figures. The exit status is 0 when every order reached the list.

#include "app_state.h"
#include "bill_payment.h"
#include "connection_status.h"
#include "counter_desk.h"
#include "database/database_service.h"
#include "preferences/key_value_store.h"
#include "preferences/preferences_service.h"
#include "screen_plugins.h"
#include "state_foreign.h"
#include "state_router.h"
#include "sync/sync_events.h"
#include "sync/sync_store.h"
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

/// Bill `i` of `count`, spread over the last 60 days (the newest last).
Bill makeBill(int i, int count, int pendingEvery)
{
    static const char *const dishes[] = {"Tomato Soup", "Grilled Salmon", "Beef Burger", "French Fries",
                                         "Margherita Pizza", "Caesar Salad", "Green Tea", "Chocolate Cake"};
    const QDateTime now = clock::now();
    const qint64 span = qint64(60) * 24 * 3600 * 1000;
    const qint64 createdAt = now.toMSecsSinceEpoch() - span + span * i / std::max(1, count);
    const QDate day = QDateTime::fromMSecsSinceEpoch(createdAt).date();
    const QString date = day.toString(QStringLiteral("yyyyMMdd"));
    Bill b;
    b.orderNumber = date + QStringLiteral("-BEN-%1").arg(i % 1000, 3, 10, QLatin1Char('0'))
                  + QStringLiteral("%1").arg(i / 1000);
    b.staffCode = QStringLiteral("W0%1").arg(1 + i % 5);
    b.tableNumber = QString::number(1 + i % 24);
    b.createdAt = createdAt;
    const int lines = 1 + i % 6;
    for (int l = 0; l < lines; ++l) {
        Dish d;
        d.name = QString::fromLatin1(dishes[(i + l) % 8]);
        d.category = QStringLiteral("Main");
        d.price = 5.0 + l;
        d.unit = QStringLiteral("plate");
        b.orderedDishes.append(OrderedDish{d, 1 + l % 3, std::nullopt, createdAt});
    }
    b.billPrice = Bill::totalOf(b.orderedDishes);
    b.dateStr = date;
    b.alreadyPaid = pendingEvery <= 0 || i % pendingEvery != 0;
    b.isCooked = b.alreadyPaid;
    return b;
}

struct Options {
    int bills = 10'000;
    int pendingEvery = 20;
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
    BillPayment payment{state};
    ThemeColors theme;
    ConnectionState connection;
    std::unique_ptr<ConnectionStatus> status;
    QQmlEngine engine;
    QQuickWindow window;
    std::unique_ptr<QQmlComponent> component;
    QElapsedTimer clock;
    QList<qint64> frames; // when each frame was swapped, ms since `clock` started

    explicit Bench(Options o) : options(o)
    {
        ThemeForeign::provide(&theme);
        ConnectionStateForeign::provide(&connection);
        status = std::make_unique<ConnectionStatus>(connection);
        ConnectionStatusForeign::provide(status.get());
        AppStateForeign::provide(&state);
        BillPaymentForeign::provide(&payment);
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        component = std::make_unique<QQmlComponent>(&engine);
        component->setData("import Tablebee.Counter\nCounterHomeScreen {}\n", QUrl());
        window.resize(options.width, options.height);
        window.setColor(Qt::white);
        clock.start();
        QObject::connect(&window, &QQuickWindow::frameSwapped, &window, [this] { frames.append(clock.elapsed()); });
    }

    bool seed()
    {
        QList<Bill> bills;
        bills.reserve(options.bills);
        for (int i = 0; i < options.bills; ++i)
            bills.append(makeBill(i, options.bills, options.pendingEvery));
        // One transaction, as a merged full sync writes them.
        return db.run([bills](DatabaseWorker &w) { return sync::storeReceivedBills(w, bills).ok(); }).result();
    }

    /// A new counter screen in the window, on `tab`; null when the QML did not load.
    QQuickItem *open(int tab)
    {
        QObject *made = component->createWithInitialProperties(
            {{QStringLiteral("initialTab"), tab}, {QStringLiteral("initialDayFilter"), 1}});
        auto *screen = qobject_cast<QQuickItem *>(made);
        if (!screen) {
            std::fprintf(stderr, "%s\n", qPrintable(component->errorString()));
            return nullptr;
        }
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

    /// Opens the counter --runs times on `tab`; the first frames, sorted. The last screen stays.
    QCoro::Task<QList<qint64>> openWarm(int tab, QQuickItem *&screen)
    {
        QList<qint64> firstFrames;
        for (int r = 0; r < options.runs; ++r) {
            auto settle = QCoro::sleepFor(100ms);
            co_await settle;
            QElapsedTimer shown;
            shown.start();
            screen = open(tab);
            auto frame = nextFrame();
            co_await frame;
            firstFrames.append(shown.elapsed());
            if (r + 1 < options.runs) {
                delete screen;
                screen = nullptr;
            }
        }
        std::sort(firstFrames.begin(), firstFrames.end());
        co_return firstFrames;
    }

    QCoro::Task<int> run()
    {
        QElapsedTimer seeding;
        seeding.start();
        if (!seed()) {
            std::fprintf(stderr, "could not store the bills\n");
            co_return 1;
        }
        std::printf("seed: %d bills stored in %lld ms\n", options.bills, static_cast<long long>(seeding.elapsed()));
        window.show();
        {
            auto first = nextFrame();
            co_await first;
        }
        const double rssBefore = residentMegabytes();

        // Cold: the counter's first use reads every bill.
        QElapsedTimer shown;
        shown.start();
        QQuickItem *screen = open(0);
        if (!screen)
            co_return 1;
        const qsizetype coldFrames = frames.size();
        auto firstFrame = nextFrame();
        co_await firstFrame;
        const qint64 coldFirst = shown.elapsed();
        // The first frame with open bills in the list (the first answer holds a screen of them).
        CounterDesk *desk = screen->findChild<CounterDesk *>();
        while (desk && desk->pending()->rowCount() == 0 && shown.elapsed() < 20'000) {
            auto wait = QCoro::sleepFor(1ms);
            co_await wait;
        }
        const int firstRows = desk ? desk->pending()->rowCount() : 0;
        {
            auto frame = nextFrame();
            co_await frame;
        }
        const qint64 coldBills = shown.elapsed();
        while (state.bills().isLoading() && shown.elapsed() < 20'000) {
            auto wait = QCoro::sleepFor(1ms);
            co_await wait;
        }
        const qint64 coldRead = shown.elapsed();
        auto filled = nextFrame();
        co_await filled;
        const qint64 coldFull = shown.elapsed();
        qint64 coldGap = 0;
        for (qsizetype f = coldFrames + 1; f < frames.size(); ++f)
            coldGap = std::max(coldGap, frames.at(f) - frames.at(f - 1));
        std::printf("cold: first frame %lld ms, first open bills (%d) shown %lld ms, %d bills read from the database "
                    "by %lld ms and shown %lld ms; longest gap between frames %lld ms\n",
                    static_cast<long long>(coldFirst), firstRows, static_cast<long long>(coldBills),
                    int(state.bills().items().size()), static_cast<long long>(coldRead),
                    static_cast<long long>(coldFull), static_cast<long long>(coldGap));
        delete screen;

        const auto report = [this](const char *what, const QList<qint64> &firstFrames) {
            std::printf("warm: %s, first frame over %d bills: best %lld ms, median %lld ms, worst %lld ms (%d runs)\n",
                        what, options.bills, static_cast<long long>(firstFrames.constFirst()),
                        static_cast<long long>(firstFrames.at(firstFrames.size() / 2)),
                        static_cast<long long>(firstFrames.constLast()), options.runs);
        };
        {
            auto opening = openWarm(1, screen);
            const QList<qint64> paidFrames = co_await opening;
            report("paid tab, all days", paidFrames);
            delete screen;
        }
        auto opening = openWarm(0, screen);
        const QList<qint64> pendingFrames = co_await opening;
        report("pending tab", pendingFrames);
        const double rssShown = residentMegabytes();

        {
            auto settle = QCoro::sleepFor(500ms);
            co_await settle;
        }
        const QString date = clock::now().toString(QStringLiteral("yyyyMMdd"));
        QList<qint64> arrivals;
        qint64 busyMs = 0;
        const qsizetype framesBefore = frames.size();
        const int pendingBefore = int(state.bills().items().size());
        for (int i = 0; i < options.burst; ++i) {
            Bill bill = makeBill(options.bills - 1, options.bills, 1);
            bill.orderNumber = date + QStringLiteral("-NEW-%1").arg(i + 1, 3, 10, QLatin1Char('0'));
            bill.createdAt = clock::nowMs();
            bill.dateStr = date;
            QElapsedTimer handling;
            handling.start();
            arrivals.append(clock.elapsed());
            Q_EMIT events.orderMade(bill);
            busyMs = std::max<qint64>(busyMs, handling.elapsed());
            auto pause = QCoro::sleepFor(std::chrono::milliseconds(options.everyMs));
            co_await pause;
        }
        {
            auto settle = QCoro::sleepFor(500ms);
            co_await settle;
        }
        qint64 longestGap = 0, longestLatency = 0;
        for (qsizetype f = framesBefore + 1; f < frames.size(); ++f) {
            if (frames.at(f - 1) <= arrivals.constLast())
                longestGap = std::max(longestGap, frames.at(f) - frames.at(f - 1));
        }
        for (qint64 at : arrivals) {
            const auto next = std::find_if(frames.cbegin() + framesBefore, frames.cend(), [at](qint64 f) { return f >= at; });
            if (next != frames.cend())
                longestLatency = std::max(longestLatency, *next - at);
        }
        const int arrived = int(state.bills().items().size()) - pendingBefore;
        std::printf("burst: %d orders every %d ms: %lld frames, longest gap between frames %lld ms, longest arrival to "
                    "frame %lld ms, longest arrival handling %lld ms; %d arrived\n",
                    options.burst, options.everyMs, static_cast<long long>(frames.size() - framesBefore),
                    static_cast<long long>(longestGap), static_cast<long long>(longestLatency),
                    static_cast<long long>(busyMs), arrived);
        std::printf("memory: resident %.1f MB before the counter, %.1f MB with it shown, %.1f MB after the burst\n",
                    rssBefore, rssShown, residentMegabytes());
        delete screen;
        co_return arrived == options.burst ? 0 : 1;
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
        {QStringLiteral("bills"), QStringLiteral("Bills in the database."), QStringLiteral("n"), QStringLiteral("10000")},
        {QStringLiteral("pending-every"), QStringLiteral("One bill in n is still to be paid."), QStringLiteral("n"),
         QStringLiteral("20")},
        {QStringLiteral("burst"), QStringLiteral("Orders arriving in the burst."), QStringLiteral("n"), QStringLiteral("50")},
        {QStringLiteral("every-ms"), QStringLiteral("Time between arrivals."), QStringLiteral("ms"), QStringLiteral("20")},
        {QStringLiteral("width"), QStringLiteral("Window width."), QStringLiteral("px"), QStringLiteral("1280")},
        {QStringLiteral("height"), QStringLiteral("Window height."), QStringLiteral("px"), QStringLiteral("800")},
        {QStringLiteral("runs"), QStringLiteral("Warm openings of the counter."), QStringLiteral("n"), QStringLiteral("5")},
    };
    parser.addOptions(numbers);
    parser.process(app);
    Options options;
    options.bills = parser.value(QStringLiteral("bills")).toInt();
    options.pendingEvery = parser.value(QStringLiteral("pending-every")).toInt();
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
