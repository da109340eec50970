// The full data sync, end to end, between two devices in one process. Device B asks for the
// data; device A reads its answer (every dish with its photo, every bill) on its database
// thread, writes and enciphers it on the thread pool and hands it to its room client; B
// deciphers and merges it on the thread pool and applies it on its own database thread.
//
//   bench_sync [--dishes N] [--photo-kib N] [--bills N] [--lines N] [--staff N]
//              [--max-cipher-mib N] [--heartbeat-ms N] [--cipher-budget-ms N]
//              [--without-steps] [--without-cipher] [--time-limit-s N]
//
// Printed: the time of each half, the answer's size, the process's peak and resident memory
// after each half, the gaps of a heartbeat timer on the UI thread during the whole path with
// the main-thread events that held it, each step timed alone on the same data, and the
// cipher's rates from bench_cipher, run as a child process so that one run shows both.
//
// --max-cipher-mib sets the receiving device's limit on cipher texts; the default is the
// service's own, so a run without it shows what the application would do with this data.
//
// Each phase's peak memory is its own: the peak figure (VmHWM) is set back to the current RSS
// when the phase starts. The exit status is 0 when B ends up holding A's dishes, photos and
// bills and the cipher figures were taken.
//
// Both devices share this process's memory and thread pool: the memory figures are those of
// the pair. The room client is a stand-in that hands each cipher text to the other device's
// onServerMessageReceived. Turning the handed-over QString into the JSON text a client
// delivers runs on the thread pool and is printed apart as "transport": a real client reads
// that text from the network, not from the sender's memory.
//
// Nothing leaves the process. Every wait has a time limit, and a watchdog thread aborts the
// program when the overall limit (300 s unless told) passes.

#include "cipher/crypto_js_aes.h"
#include "database/database_service.h"
#include "database/schema.h"
#include "sync/sync_service.h"
#include "sync/sync_messages.h"
#include "sync/sync_store.h"
#include "util/allocator.h"
#include "util/json.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QMetaEnum>
#include <QProcess>
#include <QPromise>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

#include <QCoro/QCoroFuture>
#include <QCoro/QCoroProcess>
#include <QCoro/QCoroTask>
#include <QCoro/QCoroTimer>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <iterator>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include <time.h>

// Every awaited future and task is held in a named local before co_await: GCC 12 destroys a
// lambda with captures twice when it is a temporary inside a co_await expression.

using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;
using namespace tablebee;

namespace {

// ---------------------------------------------------------------------------------------------
// Options

struct Options {
    int dishes = 200;
    int photoKiB = 150;
    int bills = 20'000;
    int linesPerBill = 5;
    int staff = 5;
    qsizetype maxCipherBytes = SyncServiceOptions{}.maxCipherTextBytes;
    int heartbeatMs = 1;
    int cipherBudgetMs = 1000;
    bool steps = true;
    bool cipher = true;
    int timeLimitS = 300;
};

int intOption(const QStringList &arguments, const QString &name, int fallback, int least)
{
    const qsizetype at = arguments.indexOf(name);
    if (at < 0 || at + 1 >= arguments.size())
        return fallback;
    bool ok = false;
    const int value = arguments[at + 1].toInt(&ok);
    return ok ? std::max(least, value) : fallback;
}

Options parseOptions(const QStringList &arguments)
{
    Options o;
    o.dishes = intOption(arguments, u"--dishes"_s, o.dishes, 1);
    o.photoKiB = intOption(arguments, u"--photo-kib"_s, o.photoKiB, 0);
    o.bills = intOption(arguments, u"--bills"_s, o.bills, 0);
    o.linesPerBill = intOption(arguments, u"--lines"_s, o.linesPerBill, 1);
    o.staff = intOption(arguments, u"--staff"_s, o.staff, 0);
    if (arguments.contains(u"--max-cipher-mib"_s))
        o.maxCipherBytes = qsizetype(intOption(arguments, u"--max-cipher-mib"_s, 64, 1)) << 20;
    o.heartbeatMs = intOption(arguments, u"--heartbeat-ms"_s, o.heartbeatMs, 1);
    o.cipherBudgetMs = intOption(arguments, u"--cipher-budget-ms"_s, o.cipherBudgetMs, 1);
    o.steps = !arguments.contains(u"--without-steps"_s);
    o.cipher = !arguments.contains(u"--without-cipher"_s);
    o.timeLimitS = intOption(arguments, u"--time-limit-s"_s, o.timeLimitS, 10);
    return o;
}

// ---------------------------------------------------------------------------------------------
// Clocks, memory, load

// One clock for every timestamp of the run, so that marks, events and heartbeat gaps line up.
QElapsedTimer &runClock()
{
    static QElapsedTimer clock;
    return clock;
}

qint64 sinceStartNs() { return runClock().nsecsElapsed(); }

qint64 threadCpuNs()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return qint64(ts.tv_sec) * 1'000'000'000 + ts.tv_nsec;
}

double toMs(qint64 ns) { return double(ns) / 1e6; }

/// Wall and CPU time of the calling thread since construction.
class Stopwatch {
public:
    Stopwatch() : m_cpu(threadCpuNs()) { m_wall.start(); }
    [[nodiscard]] double wallMs() const { return toMs(m_wall.nsecsElapsed()); }
    [[nodiscard]] double cpuMs() const { return toMs(threadCpuNs() - m_cpu); }

private:
    QElapsedTimer m_wall;
    qint64 m_cpu;
};

struct Memory {
    qint64 peakKiB = -1; // VmHWM
    qint64 rssKiB = -1;  // VmRSS
};

Memory readMemory()
{
    Memory m;
    std::FILE *status = std::fopen("/proc/self/status", "r");
    if (!status)
        return m;
    char line[256];
    while (std::fgets(line, sizeof line, status)) {
        long long kib = 0;
        if (std::sscanf(line, "VmHWM: %lld kB", &kib) == 1)
            m.peakKiB = kib;
        else if (std::sscanf(line, "VmRSS: %lld kB", &kib) == 1)
            m.rssKiB = kib;
    }
    std::fclose(status);
    return m;
}

// Writing 5 to clear_refs sets VmHWM back to the current RSS (Linux 4.0 and later), so each
// phase reports its own peak rather than the largest of the run so far.
bool resetPeak()
{
    std::FILE *refs = std::fopen("/proc/self/clear_refs", "w");
    if (!refs)
        return false;
    const bool written = std::fputs("5", refs) >= 0;
    return std::fclose(refs) == 0 && written;
}

QString mib(qint64 kib) { return kib < 0 ? u"?"_s : u"%1 MiB"_s.arg(double(kib) / 1024.0, 0, 'f', 0); }

QString loadAverage()
{
    std::FILE *f = std::fopen("/proc/loadavg", "r");
    if (!f)
        return u"?"_s;
    double one = 0, five = 0, fifteen = 0;
    const int read = std::fscanf(f, "%lf %lf %lf", &one, &five, &fifteen);
    std::fclose(f);
    return read == 3 ? u"%1 %2 %3"_s.arg(one, 0, 'f', 2).arg(five, 0, 'f', 2).arg(fifteen, 0, 'f', 2) : u"?"_s;
}

// ---------------------------------------------------------------------------------------------
// What happened on the UI thread

struct Mark {
    qint64 atNs;
    QString what;
};

// Marks are set by the devices' callbacks and signals, all on the UI thread.
std::vector<Mark> &marks()
{
    static std::vector<Mark> list;
    return list;
}

void mark(QString what) { marks().push_back({sinceStartNs(), std::move(what)}); }

/// Times every event the UI thread's loop delivers at the outermost level, and keeps those
/// that held the loop for long, with their receiver's class: the stall is whatever ran inside.
class TimedApplication final : public QCoreApplication {
public:
    struct Event {
        qint64 startNs;
        qint64 wallNs;
        qint64 cpuNs;
        const char *receiverClass; // static meta-object data, valid for the whole run
        QEvent::Type type;
    };
    static constexpr qint64 kKeptNs = 20'000'000;

    TimedApplication(int &argc, char **argv) : QCoreApplication(argc, argv), m_mainThread(QThread::currentThread())
    {
        m_events.reserve(10'000);
    }

    bool notify(QObject *receiver, QEvent *event) override
    {
        if (!receiver || !event || QThread::currentThread() != m_mainThread || m_depth > 0)
            return QCoreApplication::notify(receiver, event);
        const char *receiverClass = receiver->metaObject()->className();
        const QEvent::Type type = event->type();
        const qint64 start = sinceStartNs();
        const qint64 cpu = threadCpuNs();
        ++m_depth;
        const bool handled = QCoreApplication::notify(receiver, event);
        --m_depth;
        const qint64 wall = sinceStartNs() - start;
        if (wall >= kKeptNs && m_events.size() < m_events.capacity())
            m_events.push_back({start, wall, threadCpuNs() - cpu, receiverClass, type});
        return handled;
    }

    [[nodiscard]] const std::vector<Event> &longEvents() const { return m_events; }

private:
    QThread *m_mainThread;
    int m_depth = 0;
    std::vector<Event> m_events;
};

/// A timer on the UI thread: the gap between two ticks is how long the loop could not run it.
class Heartbeat : public QObject {
public:
    struct Gap {
        qint64 endNs;
        qint64 lengthNs;
    };

    explicit Heartbeat(std::chrono::milliseconds interval)
    {
        m_gaps.reserve(400'000);
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(interval);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            const qint64 now = sinceStartNs();
            if (m_recording && m_gaps.size() < m_gaps.capacity())
                m_gaps.push_back({now, now - m_last});
            m_last = now;
        });
        m_timer.start();
    }

    void begin()
    {
        m_gaps.clear();
        m_last = sinceStartNs();
        m_recording = true;
    }
    void end() { m_recording = false; }
    [[nodiscard]] const std::vector<Gap> &gaps() const { return m_gaps; }

private:
    QTimer m_timer;
    bool m_recording = false;
    qint64 m_last = 0;
    std::vector<Gap> m_gaps;
};

struct GapStats {
    size_t ticks = 0;
    double maxMs = 0, p50Ms = 0, p99Ms = 0, p999Ms = 0;
    std::vector<Heartbeat::Gap> over; // gaps above the threshold, in time order
};

GapStats gapStats(const std::vector<Heartbeat::Gap> &gaps, double thresholdMs)
{
    GapStats s;
    s.ticks = gaps.size();
    if (gaps.empty())
        return s;
    std::vector<qint64> lengths;
    lengths.reserve(gaps.size());
    for (const auto &g : gaps) {
        lengths.push_back(g.lengthNs);
        if (toMs(g.lengthNs) > thresholdMs)
            s.over.push_back(g);
    }
    std::sort(lengths.begin(), lengths.end());
    auto at = [&](double q) { return toMs(lengths[std::min(lengths.size() - 1, size_t(q * double(lengths.size())))]); };
    s.maxMs = toMs(lengths.back());
    s.p50Ms = at(0.50);
    s.p99Ms = at(0.99);
    s.p999Ms = at(0.999);
    return s;
}

QString eventName(QEvent::Type type)
{
    const char *key = QMetaEnum::fromType<QEvent::Type>().valueToKey(type);
    return key ? QString::fromLatin1(key) : QString::number(int(type));
}

// ---------------------------------------------------------------------------------------------
// The two devices

/// What one hand-over turned into on its way to the other device.
struct Delivery {
    std::shared_ptr<const Json> payload; // the JSON text the peer's client receives
    double transportMs = 0;
};

/// Stand-in for one device's room client: every text handed over is delivered to the one
/// other device of the room, as the relay would, on the UI thread.
class Link final : public QObject, public HiveClient {
public:
    void setPeer(SyncService *peer) { m_peer = peer; }

    // Hooks for the measurement, all called on the UI thread.
    std::function<void(const QString &text)> onHandedOver;
    std::function<void(const Delivery &)> onDelivering;
    std::function<void(double receiveMs)> onDelivered;

    bool sendServerMessage(const QString &text) override
    {
        if (onHandedOver)
            onHandedOver(text);
        // The pool holds the last reference to the handed-over text once the sender's
        // coroutine has ended, so the sender's copy is released there, not on the UI thread.
        QtConcurrent::run([text] {
            QElapsedTimer timer;
            timer.start();
            auto payload = std::make_shared<const Json>(text.toStdString());
            return Delivery{std::move(payload), toMs(timer.nsecsElapsed())};
        }).then(this, [this](const Delivery &delivery) { deliver(delivery); });
        return true;
    }

    /// Every text delivered so far; kept until taken, so that releasing them is not counted
    /// as the receiver's work.
    std::vector<std::shared_ptr<const Json>> takePayloads() { return std::exchange(m_payloads, {}); }

private:
    void deliver(const Delivery &delivery)
    {
        m_payloads.push_back(delivery.payload);
        if (onDelivering)
            onDelivering(delivery);
        QElapsedTimer call;
        call.start();
        if (m_peer)
            m_peer->inbound().onServerMessageReceived(*delivery.payload, u"peer"_s);
        if (onDelivered)
            onDelivered(toMs(call.nsecsElapsed()));
    }

    SyncService *m_peer = nullptr;
    std::vector<std::shared_ptr<const Json>> m_payloads;
};

SyncServiceOptions serviceOptions(qsizetype maxCipherBytes)
{
    SyncServiceOptions o;
    o.maxCipherTextBytes = maxCipherBytes;
    return o;
}

/// A device: its database in a temporary folder, its messaging service and its room client.
struct Device {
    explicit Device(qsizetype maxCipherBytes)
        : db(DatabaseOptions{dir.filePath(u"ordersystem.db"_s), u"804927"_s, 1000}),
          sync(db, serviceOptions(maxCipherBytes))
    {
        sync.setClient(&link);
        sync.setConnected(true);
        sync.setConnectedPeers({u"peer"_s});
    }

    QTemporaryDir dir;
    DatabaseService db;
    SyncService sync;
    Link link;
};

// ---------------------------------------------------------------------------------------------
// The data set

const QStringList kExtraCategories{u"Noodles"_s, u"Rice"_s, u"Specials"_s};

QString dishName(int i) { return u"Dish %1"_s.arg(i, 3, 10, QLatin1Char('0')); }

QByteArray randomPhoto(qsizetype bytes, quint32 seed)
{
    QRandomGenerator generator(seed);
    std::vector<quint32> words(size_t(bytes + 3) / 4);
    generator.fillRange(words.data(), qsizetype(words.size()));
    return QByteArray(reinterpret_cast<const char *>(words.data()), bytes);
}

Dish menuDish(int i, const QStringList &categories)
{
    Dish d;
    d.name = dishName(i);
    d.category = categories.at(i % categories.size());
    d.price = 4.5 + i % 40;
    d.unit = u"plate"_s;
    if (i % 9 == 0) {
        d.promoInfo = u"Lunch offer"_s;
        d.promoPeriod = u"11:00-14:00"_s;
        d.promoPrice = d.price - 1.0;
    }
    d.isHot = i % 5 == 0;
    return d;
}

Bill makeBill(int n, const Options &o, const QStringList &categories)
{
    Bill b;
    b.orderNumber = u"202411%1-B3C-%2"_s.arg(10 + n / 1000 % 20).arg(n, 6, 10, QLatin1Char('0'));
    b.staffCode = u"W%1"_s.arg(n % std::max(1, o.staff) + 1, 2, 10, QLatin1Char('0'));
    b.tableNumber = QString::number(n % 30 + 1);
    for (int i = 0; i < o.linesPerBill; ++i) {
        const int dish = (n * 7 + i * 13) % o.dishes;
        b.orderedDishes.append(OrderedDish{menuDish(dish, categories), 1 + i % 3,
                                           i == 0 ? std::optional<QString>(u"no salt"_s) : std::nullopt,
                                           1732356000000 + n * 10 + i});
    }
    b.billPrice = Bill::totalOf(b.orderedDishes);
    if (n % 4 == 0)
        b.generalNote = u"window seat"_s;
    b.dateStr = u"202411%1"_s.arg(10 + n / 1000 % 20);
    b.createdAt = 1732356000000 + n * 10;
    b.isCooked = n % 10 != 0;
    b.alreadyPaid = n % 10 > 1;
    return b;
}

// Fills a device in one transaction, on its database thread. The empty text on success.
QString fill(DatabaseWorker &w, const Options &o)
{
    if (auto s = w.ensureOpen(); !s)
        return s.error();
    if (auto s = w.connection().exec("BEGIN"); !s)
        return s.error();
    for (const QString &name : kExtraCategories)
        if (!w.addCategory(name))
            return u"cannot add category %1"_s.arg(name);
    const auto categories = w.getAllCategories();
    if (!categories || categories->isEmpty())
        return u"no categories"_s;
    for (int i = 0; i < o.staff; ++i) {
        Staff s;
        s.staffName = u"Waiter %1"_s.arg(i + 1);
        s.staffCode = u"W%1"_s.arg(i + 1, 2, 10, QLatin1Char('0'));
        s.password = u"pw%1"_s.arg(1000 + i);
        if (!w.addStaff(s))
            return u"cannot add staff %1"_s.arg(s.staffCode);
    }
    const qsizetype photoBytes = qsizetype(o.photoKiB) * 1024;
    for (int i = 0; i < o.dishes; ++i) {
        Dish d = menuDish(i, *categories);
        if (photoBytes > 0)
            d.photo = randomPhoto(photoBytes, quint32(i + 1));
        if (!w.addDish(d))
            return u"cannot add dish %1"_s.arg(d.name);
    }
    for (int n = 0; n < o.bills; ++n)
        if (!w.addBill(makeBill(n, o, *categories)))
            return u"cannot add bill %1"_s.arg(n);
    if (auto s = w.connection().exec("COMMIT"); !s)
        return s.error();
    return {};
}

/// What a device holds, with digests that tell whether two devices hold the same dishes
/// (photos included) and the same bills.
struct Holdings {
    int dishes = 0, dishesWithPhoto = 0, bills = 0, lines = 0, staff = 0, categories = 0;
    qint64 photoBytes = 0;
    QByteArray dishDigest, billDigest;
    QString error;
};

Holdings holdingsOf(DatabaseWorker &w)
{
    Holdings h;
    auto dishes = w.getAllDishes();
    auto bills = w.getAllBills();
    auto staff = w.getAllStaff();
    auto categories = w.getAllCategories();
    if (!dishes || !bills || !staff || !categories) {
        h.error = dishes.error() + bills.error() + staff.error() + categories.error();
        return h;
    }
    QList<Dish> menu = *dishes;
    std::sort(menu.begin(), menu.end(), [](const Dish &a, const Dish &b) { return a.name < b.name; });
    QCryptographicHash dishHash(QCryptographicHash::Sha1);
    for (const Dish &d : menu) {
        dishHash.addData(d.name.toUtf8());
        dishHash.addData(d.category.toUtf8());
        dishHash.addData(QByteArray::number(d.price));
        if (d.photo) {
            ++h.dishesWithPhoto;
            h.photoBytes += d.photo->size();
            dishHash.addData(*d.photo);
        }
    }
    QList<Bill> all = *bills;
    std::sort(all.begin(), all.end(), [](const Bill &a, const Bill &b) { return a.orderNumber < b.orderNumber; });
    QCryptographicHash billHash(QCryptographicHash::Sha1);
    for (const Bill &b : all) {
        h.lines += int(b.orderedDishes.size());
        billHash.addData(b.orderNumber.toUtf8());
        billHash.addData(QByteArray::number(b.billPrice, 'g', 17));
        billHash.addData(QByteArray::number(b.orderedDishes.size()));
        billHash.addData(QByteArray::number(int(b.isCooked) * 2 + int(b.alreadyPaid)));
    }
    h.dishes = int(menu.size());
    h.bills = int(all.size());
    h.staff = int(staff->size());
    h.categories = int(categories->size());
    h.dishDigest = dishHash.result();
    h.billDigest = billHash.result();
    return h;
}

// ---------------------------------------------------------------------------------------------
// Waiting with a limit

/// Settled once, by whatever comes first: the awaited event or the time limit.
class Once : public QObject {
public:
    explicit Once(std::chrono::milliseconds limit)
    {
        m_promise.start();
        QTimer::singleShot(limit, this, [this] {
            m_timedOut = !m_settled;
            settle();
        });
    }
    void settle()
    {
        if (m_settled)
            return;
        m_settled = true;
        m_promise.finish();
    }
    [[nodiscard]] QFuture<void> future() { return m_promise.future(); }
    [[nodiscard]] bool timedOut() const { return m_timedOut; }

private:
    QPromise<void> m_promise;
    bool m_settled = false;
    bool m_timedOut = false;
};

// ---------------------------------------------------------------------------------------------
// The end-to-end run

struct SyncRecord {
    qint64 requestedNs = -1;        // B calls requestSync()
    qint64 requestDeliveredNs = -1; // the request reaches A's receive()
    double requestReceiveMs = -1;
    qint64 answerStartedNs = -1;    // A raises syncRequested
    qint64 answerHandedNs = -1;     // A hands the answer's cipher text to its client
    qsizetype answerChars = 0;
    double transportMs = -1;
    qint64 answerDeliveredNs = -1;  // the answer reaches B's receive()
    double answerReceiveMs = -1;
    qint64 completedNs = -1;        // B raises syncCompleted(true)
    std::vector<std::pair<qint64, bool>> completions;
    QString dropped;
    Memory afterAnswer, afterApply;
};

void printRow(const char *what, const QString &value) { std::printf("  %-46s %s\n", what, qPrintable(value)); }

QString msText(double ms) { return ms < 0 ? u"-"_s : u"%1 ms"_s.arg(ms, 0, 'f', 1); }

void printEvents(const TimedApplication &app, qint64 fromNs, qint64 toNs, qint64 originNs)
{
    std::vector<TimedApplication::Event> events;
    for (const auto &e : app.longEvents())
        if (e.startNs + e.wallNs >= fromNs && e.startNs <= toNs)
            events.push_back(e);
    std::sort(events.begin(), events.end(), [](const auto &a, const auto &b) { return a.wallNs > b.wallNs; });
    if (events.empty()) {
        std::printf("  none over %.0f ms\n", toMs(TimedApplication::kKeptNs));
        return;
    }
    for (size_t i = 0; i < events.size() && i < 12; ++i) {
        const auto &e = events[i];
        std::printf("  at +%8.1f ms  %7.1f ms wall, %7.1f ms CPU  %s to %s\n", toMs(e.startNs - originNs),
                    toMs(e.wallNs), toMs(e.cpuNs), qPrintable(eventName(e.type)), e.receiverClass);
        for (const Mark &m : marks())
            if (m.atNs >= e.startNs && m.atNs <= e.startNs + e.wallNs)
                std::printf("      %+8.1f ms into it: %s\n", toMs(m.atNs - e.startNs), qPrintable(m.what));
    }
}

void printHoldings(const char *who, const Holdings &h)
{
    if (!h.error.isEmpty()) {
        std::printf("  %s: cannot read: %s\n", who, qPrintable(h.error));
        return;
    }
    std::printf("  %s: %d dishes (%d with photos, %.1f MiB of photo bytes), %d bills (%d lines), %d staff, "
                "%d categories\n",
                who, h.dishes, h.dishesWithPhoto, double(h.photoBytes) / (1 << 20), h.bills, h.lines, h.staff,
                h.categories);
}

struct StepTime {
    const char *what;
    double wallMs;
    double cpuMs;
    QString note;
};

// Each step of both halves run alone, once, on the same data, so that the end-to-end times can
// be split; the notes say on which thread the service runs the step.
QCoro::Task<std::vector<StepTime>> measureSteps(Device &a, const Json &received, const Options &o)
{
    std::vector<StepTime> steps;
    const QString phrase = SyncServiceOptions{}.passPhrase;

    struct Built {
        std::shared_ptr<Json> answer;
        StepTime time;
    };
    auto building = a.db.run([](DatabaseWorker &w) {
        Stopwatch watch;
        auto answer = sync::buildAnswer(w);
        StepTime t{"A: read and build the answer", watch.wallMs(), watch.cpuMs(), u"database thread"_s};
        if (!answer)
            t.note = u"FAILED: "_s + answer.error();
        return Built{answer ? std::make_shared<Json>(std::move(answer).value()) : nullptr, t};
    });
    const Built built = co_await building;
    steps.push_back(built.time);
    if (!built.answer)
        co_return steps;

    auto send = [answer = built.answer, phrase] {
        std::vector<StepTime> s;
        Json envelope = sync::envelope(QString::fromLatin1(sync::title::syncAnswer), QString(), std::move(*answer));
        Stopwatch watch;
        const std::string text = envelope.dump(-1, ' ', false, Json::error_handler_t::replace);
        s.push_back({"A: write the envelope as JSON text", watch.wallMs(), watch.cpuMs(),
                     u"pool; %1 bytes"_s.arg(text.size())});
        watch = Stopwatch();
        const QString plain = QString::fromStdString(text);
        s.push_back({"A: JSON text to QString", watch.wallMs(), watch.cpuMs(), u"pool"_s});
        watch = Stopwatch();
        const auto cipher = CryptoJSAES::encryptString(plain, phrase);
        s.push_back({"A: encipher", watch.wallMs(), watch.cpuMs(),
                     cipher ? u"pool; %1 characters"_s.arg(cipher->size()) : u"FAILED"_s});
        watch = Stopwatch();
        envelope = nullptr;
        s.push_back({"A: free the envelope's JSON tree", watch.wallMs(), watch.cpuMs(),
                     u"sendMessage frees it where its coroutine ends"_s});
        return s;
    };
    auto pendingSend = QtConcurrent::run(std::move(send));
    const auto sending = co_await pendingSend;
    steps.insert(steps.end(), sending.begin(), sending.end());

    struct Received {
        std::vector<StepTime> times;
        std::shared_ptr<const sync::MergedSync> merged;
    };
    auto receive = [&received, phrase] {
        Received r;
        Stopwatch watch;
        const std::string copy = received.get_ref<const std::string &>();
        r.times.push_back({"B: copy the received text", watch.wallMs(), watch.cpuMs(),
                           u"receive() makes this copy on the calling thread"_s});
        watch = Stopwatch();
        const QString cipherText = QString::fromStdString(copy);
        r.times.push_back({"B: received text to QString", watch.wallMs(), watch.cpuMs(), u"pool"_s});
        watch = Stopwatch();
        const auto plain = CryptoJSAES::decryptString(cipherText, phrase);
        r.times.push_back({"B: decipher", watch.wallMs(), watch.cpuMs(),
                           plain ? u"pool; %1 bytes of UTF-8"_s.arg(plain->toUtf8().size()) : u"FAILED"_s});
        if (!plain)
            return r;
        // parseMessage turns the text into UTF-8 before parsing; that conversion alone, to
        // split the figure below.
        {
            watch = Stopwatch();
            const std::string utf8 = plain->toStdString();
            r.times.push_back({"B: plain text to UTF-8, alone", watch.wallMs(), watch.cpuMs(),
                               u"parseMessage does this first; counted again below"_s});
        }
        watch = Stopwatch();
        auto message = sync::parseMessage(*plain);
        r.times.push_back({"B: parse the message (parseMessage)", watch.wallMs(), watch.cpuMs(),
                           message ? u"pool"_s : u"FAILED"_s});
        if (!message)
            return r;
        std::vector<Json> answers;
        answers.push_back(std::move(message).value().userInfo);
        watch = Stopwatch();
        auto merged = sync::mergeAnswers(answers);
        r.times.push_back({"B: merge", watch.wallMs(), watch.cpuMs(), merged ? u"pool"_s : u"FAILED"_s});
        watch = Stopwatch();
        answers.clear();
        r.times.push_back({"B: free the received answer's JSON tree", watch.wallMs(), watch.cpuMs(), u"pool"_s});
        if (merged)
            r.merged = std::make_shared<const sync::MergedSync>(std::move(merged).value());
        return r;
    };
    auto pendingReceive = QtConcurrent::run(std::move(receive));
    Received receiving = co_await pendingReceive;
    pendingReceive = {}; // its result store holds a reference to the merged data set
    steps.insert(steps.end(), receiving.times.begin(), receiving.times.end());
    if (!receiving.merged)
        co_return steps;

    // The apply step needs an empty database, as B's was; a third device gives one.
    Device c(o.maxCipherBytes);
    auto apply = [merged = receiving.merged](DatabaseWorker &w) {
        Stopwatch watch;
        const Status s = sync::applyMerged(w, *merged);
        return StepTime{"B: apply to an empty database", watch.wallMs(), watch.cpuMs(),
                        s ? u"database thread"_s : u"FAILED: "_s + s.error()};
    };
    auto applying = c.db.run(std::move(apply));
    const StepTime applied = co_await applying;
    steps.push_back(applied);

    auto release = [merged = std::move(receiving.merged)]() mutable {
        const long holders = merged.use_count();
        Stopwatch watch;
        merged.reset();
        return StepTime{"B: free the merged data set", watch.wallMs(), watch.cpuMs(),
                        holders == 1 ? u"processSyncBuffer frees it on the database thread"_s
                                     : u"NOT FREED HERE: %1 holders"_s.arg(holders)};
    };
    auto releasing = QtConcurrent::run(std::move(release));
    const StepTime freed = co_await releasing;
    steps.push_back(freed);
    co_return steps;
}

QCoro::Task<bool> runCipherBench(const Options &o, std::chrono::milliseconds limit)
{
    std::printf("\nCipher rates from the same run (%s --budget-ms %d):\n", TABLEBEE_BENCH_CIPHER, o.cipherBudgetMs);
    std::fflush(stdout);
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start(QStringLiteral(TABLEBEE_BENCH_CIPHER), {u"--budget-ms"_s, QString::number(o.cipherBudgetMs)});
    auto watched = qCoro(process);
    auto starting = watched.waitForStarted(10s);
    if (!co_await starting) {
        std::printf("  bench_cipher did not start: %s\n", qPrintable(process.errorString()));
        co_return false;
    }
    auto finishing = watched.waitForFinished(limit);
    if (!co_await finishing) {
        std::printf("  bench_cipher did not finish within %lld s; stopped\n",
                    static_cast<long long>(limit.count() / 1000));
        process.kill();
        auto stopping = watched.waitForFinished(5s);
        co_await stopping;
        co_return false;
    }
    co_return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

QCoro::Task<int> runBench(TimedApplication &app, Heartbeat &heartbeat, const Options &o)
{
    std::printf("Full data sync between two devices in one process\n");
    std::printf("  data on A: %d dishes with %d KiB photos, %d bills of %d lines, %d staff, %lld categories\n",
                o.dishes, o.photoKiB, o.bills, o.linesPerBill, o.staff,
                static_cast<long long>(std::size(schema::kDefaultCategories) + kExtraCategories.size()));
    std::printf("  receiver's cipher text limit %lld bytes; %d cores; load average %s at start\n",
                static_cast<long long>(o.maxCipherBytes), QThread::idealThreadCount(), qPrintable(loadAverage()));
    std::fflush(stdout);

    auto a = std::make_unique<Device>(o.maxCipherBytes);
    auto b = std::make_unique<Device>(o.maxCipherBytes);
    if (!a->dir.isValid() || !b->dir.isValid()) {
        std::printf("FAILED: no temporary folder\n");
        co_return 1;
    }
    a->link.setPeer(&b->sync);
    b->link.setPeer(&a->sync);

    QElapsedTimer filling;
    filling.start();
    auto filled = a->db.run([o](DatabaseWorker &w) { return fill(w, o); });
    const QString fillError = co_await filled;
    auto opening = b->db.open();
    const Status opened = co_await opening;
    if (!fillError.isEmpty() || !opened) {
        std::printf("FAILED: cannot prepare the devices: %s%s\n", qPrintable(fillError), qPrintable(opened.error()));
        co_return 1;
    }
    auto readingA = a->db.run(holdingsOf);
    const Holdings before = co_await readingA;
    const Memory afterFill = readMemory();
    std::printf("\nFilled A in %.1f s (one transaction); memory after filling: peak %s, RSS %s\n",
                toMs(filling.nsecsElapsed()) / 1000, qPrintable(mib(afterFill.peakKiB)),
                qPrintable(mib(afterFill.rssKiB)));
    printHoldings("A holds", before);

    // The heartbeat's own jitter on this machine at this moment, with nothing else to do.
    heartbeat.begin();
    auto idling = QCoro::sleepFor(1s);
    co_await idling;
    heartbeat.end();
    const GapStats idle = gapStats(heartbeat.gaps(), 50);

    SyncRecord rec;
    Once done(180s);
    b->link.onDelivering = [&](const Delivery &) {
        rec.requestDeliveredNs = sinceStartNs();
        mark(u"the request reaches A's receive()"_s);
    };
    b->link.onDelivered = [&](double ms) {
        rec.requestReceiveMs = ms;
        mark(u"A's receive() of the request returned"_s);
    };
    QObject::connect(&a->sync.events(), &SyncEvents::syncRequested, &a->link, [&] {
        rec.answerStartedNs = sinceStartNs();
        mark(u"A: syncRequested, answer being built"_s);
    });
    a->link.onHandedOver = [&](const QString &text) {
        if (rec.answerHandedNs < 0) {
            rec.answerHandedNs = sinceStartNs();
            rec.answerChars = text.size();
            rec.afterAnswer = readMemory();
        }
        mark(u"A hands %1 characters of cipher text to its client"_s.arg(text.size()));
    };
    a->link.onDelivering = [&](const Delivery &delivery) {
        rec.transportMs = delivery.transportMs;
        if (!resetPeak())
            mark(u"(cannot reset the peak memory figure)"_s);
        rec.answerDeliveredNs = sinceStartNs();
        mark(u"the answer reaches B's receive()"_s);
    };
    a->link.onDelivered = [&](double ms) {
        rec.answerReceiveMs = ms;
        mark(u"B's receive() of the answer returned"_s);
    };
    QObject::connect(&b->sync.events(), &SyncEvents::syncCompleted, &b->link, [&](bool ok) {
        rec.completions.emplace_back(sinceStartNs(), ok);
        mark(u"B: syncCompleted(%1)"_s.arg(ok ? u"true"_s : u"false"_s));
        if (ok && rec.completedNs < 0) {
            rec.completedNs = sinceStartNs();
            rec.afterApply = readMemory();
            done.settle();
        } else if (!ok && rec.answerDeliveredNs >= 0) {
            done.settle();
        }
    });
    for (auto [device, name] : {std::pair{a.get(), u"A"_s}, std::pair{b.get(), u"B"_s}}) {
        QObject::connect(&device->sync, &SyncService::messageHandled, &device->link,
                         [name](const QString &title) { mark(u"%1: handled %2"_s.arg(name, title)); });
        QObject::connect(&device->sync, &SyncService::messageSent, &device->link, [name](const QString &title, bool sent) {
            mark(u"%1: %2 %3"_s.arg(name, sent ? u"sent"_s : u"queued"_s, title));
        });
    }
    QObject::connect(&b->sync, &SyncService::messageDropped, &b->link, [&](const QString &reason) {
        rec.dropped = reason;
        mark(u"B dropped a message: "_s + reason);
        done.settle();
    });

    if (!resetPeak())
        std::printf("  (cannot reset the peak memory figure: peaks below are those of the whole run)\n");
    heartbeat.begin();
    rec.requestedNs = sinceStartNs();
    mark(u"B: requestSync()"_s);
    auto requesting = b->sync.requestSync();
    const bool requested = co_await requesting;
    if (!requested) {
        heartbeat.end();
        std::printf("FAILED: requestSync() gave false\n");
        co_return 1;
    }
    auto completion = done.future();
    co_await completion;
    // Work that follows the completion callback in the same step (releasing what was applied)
    // still holds the loop; the window stays open a little to see it.
    auto tail = QCoro::sleepFor(500ms);
    co_await tail;
    heartbeat.end();
    const qint64 windowEndNs = sinceStartNs();
    const GapStats busy = gapStats(heartbeat.gaps(), 50);
    auto payloads = a->link.takePayloads();
    (void)b->link.takePayloads();

    auto readingB = b->db.run(holdingsOf);
    const Holdings after = co_await readingB;
    const bool complete = rec.completedNs >= 0;
    const bool same = complete && after.error.isEmpty() && after.dishes == before.dishes
        && after.dishesWithPhoto == before.dishesWithPhoto && after.bills == before.bills
        && after.lines == before.lines && after.dishDigest == before.dishDigest
        && after.billDigest == before.billDigest;

    const qint64 t0 = rec.requestedNs;
    std::printf("\nTimeline (ms from B's requestSync()):\n");
    for (const Mark &m : marks())
        if (m.atNs >= t0 && m.atNs <= windowEndNs)
            std::printf("  %+9.1f  %s\n", toMs(m.atNs - t0), qPrintable(m.what));

    std::printf("\nResults\n");
    if (rec.answerHandedNs >= 0 && rec.requestDeliveredNs >= 0) {
        printRow("1. answer build + encipher on A",
                 u"%1   (request in A's receive() until the cipher text is handed to the client)"_s.arg(
                     msText(toMs(rec.answerHandedNs - rec.requestDeliveredNs))));
        if (rec.answerStartedNs >= 0)
            printRow("   of which deciphering the request",
                     msText(toMs(rec.answerStartedNs - rec.requestDeliveredNs)));
        printRow("   memory at the hand-over",
                 u"peak %1, RSS %2"_s.arg(mib(rec.afterAnswer.peakKiB), mib(rec.afterAnswer.rssKiB)));
    } else {
        printRow("1. answer build + encipher on A", u"NO ANSWER was handed to the client"_s);
    }
    printRow("   transport stand-in (pool, not counted)", msText(rec.transportMs));
    if (complete && rec.answerDeliveredNs >= 0) {
        printRow("2. decipher + merge + apply on B",
                 u"%1   (answer in B's receive() until syncCompleted(true))"_s.arg(
                     msText(toMs(rec.completedNs - rec.answerDeliveredNs))));
        printRow("   memory at completion",
                 u"peak %1, RSS %2"_s.arg(mib(rec.afterApply.peakKiB), mib(rec.afterApply.rssKiB)));
        printRow("whole path", msText(toMs(rec.completedNs - rec.requestedNs)));
    } else {
        printRow("2. decipher + merge + apply on B",
                 done.timedOut() ? u"NOT COMPLETED within the time limit"_s
                                 : u"NOT COMPLETED: "_s + (rec.dropped.isEmpty() ? u"sync failed"_s : rec.dropped));
    }
    for (const auto &[at, ok] : rec.completions)
        if (!ok)
            printRow("   syncCompleted(false) at", msText(toMs(at - t0)));
    printRow("answer size: cipher text", u"%1 characters (Base64)"_s.arg(rec.answerChars));
    printRow("receive() on the UI thread: request, answer",
             u"%1, %2"_s.arg(msText(rec.requestReceiveMs), msText(rec.answerReceiveMs)));
    std::printf("\n");
    printHoldings("B holds", after);
    std::printf("  %s\n", same ? "B's dishes (photos included) and bills are those of A: OK"
                               : "WRONG: B does not hold A's data");

    std::printf("\nUI thread during the whole path (%d ms heartbeat, %.1f s, %zu ticks):\n", o.heartbeatMs,
                toMs(windowEndNs - t0) / 1000, busy.ticks);
    std::printf("  longest gap %.1f ms; p50 %.2f ms, p99 %.2f ms, p99.9 %.2f ms; %zu gaps over 50 ms\n", busy.maxMs,
                busy.p50Ms, busy.p99Ms, busy.p999Ms, busy.over.size());
    std::printf("  idle before the run (1 s): longest gap %.1f ms, p99 %.2f ms\n", idle.maxMs, idle.p99Ms);
    // A gap that no long event overlaps is time the thread was not running at all: not
    // scheduled (other processes on the cores) or blocked outside event delivery.
    for (const auto &g : busy.over) {
        const qint64 from = g.endNs - g.lengthNs;
        qint64 inEvents = 0;
        for (const auto &e : app.longEvents())
            inEvents += std::max<qint64>(0, std::min(g.endNs, e.startNs + e.wallNs) - std::max(from, e.startNs));
        std::printf("  gap of %.1f ms from %+.1f ms to %+.1f ms: %.1f ms of it inside events listed below%s\n",
                    toMs(g.lengthNs), toMs(from - t0), toMs(g.endNs - t0), toMs(inEvents),
                    inEvents * 2 < g.lengthNs ? " (mostly the thread not running)" : "");
    }
    std::printf("Main-thread events over %.0f ms in that window, longest first, with the marks set inside them:\n",
                toMs(TimedApplication::kKeptNs));
    printEvents(app, t0, windowEndNs, t0);
    std::fflush(stdout);

    // B is no longer needed; the steps below use A's database and a fresh third device.
    a->link.setPeer(nullptr);
    b.reset();

    const Json *received = payloads.empty() ? nullptr : payloads.back().get();
    if (received && o.steps) {
        std::printf("\nSteps timed alone, once each, on the same data (wall / CPU of the thread that ran it):\n");
        std::fflush(stdout);
        auto measuring = measureSteps(*a, *received, o);
        const auto steps = co_await measuring;
        for (const StepTime &s : steps)
            std::printf("  %-42s %9.1f ms %9.1f ms   %s\n", s.what, s.wallMs, s.cpuMs, qPrintable(s.note));
    } else if (received) {
        const QString phrase = SyncServiceOptions{}.passPhrase;
        auto decipher = [received, phrase] {
            const auto plain = CryptoJSAES::decryptString(
                QString::fromStdString(received->get_ref<const std::string &>()), phrase);
            return plain ? plain->toUtf8().size() : qsizetype(-1);
        };
        auto deciphering = QtConcurrent::run(std::move(decipher));
        const qsizetype plainBytes = co_await deciphering;
        printRow("answer size: plain JSON (UTF-8)", u"%1 bytes"_s.arg(plainBytes));
    }
    payloads.clear();
    a.reset();

    bool cipherOk = true;
    if (o.cipher) {
        const auto left = std::chrono::milliseconds(qint64(o.timeLimitS) * 1000 - runClock().elapsed() - 10'000);
        cipherOk = left > 0ms;
        if (cipherOk) {
            auto cipherBench = runCipherBench(o, left);
            cipherOk = co_await cipherBench;
        }
        if (!cipherOk)
            std::printf("  the cipher figures could not be taken\n");
    }
    std::printf("\nload average at the end: %s\n", qPrintable(loadAverage()));
    co_return same && cipherOk ? 0 : 1;
}

/// Aborts the process when the run has not ended in time: a stuck wait must not hang a
/// benchmark run.
class Watchdog {
public:
    explicit Watchdog(std::chrono::seconds limit)
        : m_thread([this, limit] {
              std::unique_lock lock(m_mutex);
              if (!m_finished.wait_for(lock, limit, [this] { return m_done; })) {
                  std::fflush(stdout);
                  std::fprintf(stderr, "bench_sync: still running after %lld s; aborting\n",
                               static_cast<long long>(limit.count()));
                  std::abort();
              }
          })
    {
    }
    ~Watchdog()
    {
        {
            std::lock_guard lock(m_mutex);
            m_done = true;
        }
        m_finished.notify_one();
        m_thread.join();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_finished;
    bool m_done = false;
    std::thread m_thread;
};

QCoro::Task<> runAndQuit(TimedApplication &app, Heartbeat &heartbeat, const Options &o)
{
    auto running = runBench(app, heartbeat, o);
    const int code = co_await running;
    std::fflush(stdout);
    QCoreApplication::exit(code);
}

} // namespace

int main(int argc, char **argv)
{
    tuneAllocator();
    runClock().start();
    QLoggingCategory::setFilterRules(u"tablebee.*.info=false"_s);
    TimedApplication app(argc, argv);
    const Options options = parseOptions(app.arguments());
    Watchdog watchdog(std::chrono::seconds(options.timeLimitS));
    Heartbeat heartbeat(std::chrono::milliseconds(options.heartbeatMs));
    QTimer::singleShot(0, &app, [&] { runAndQuit(app, heartbeat, options); });
    return app.exec();
}
