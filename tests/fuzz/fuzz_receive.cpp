// libFuzzer target: whatever a peer sends must be dropped or handled, never crash the receiver,
// and be reported exactly once. Each input runs the whole receive path — size check,
// deciphering, decoding, dispatch, handlers, the full-sync merge and apply — against a real
// database that starts every input from the same seeded file.
//
// How an input is read:
//   "!" bytes    the bytes travel as the cipher text, unchanged
//   "#" JSON     the JSON value is the payload as the client hands it over (text, number, ...)
//   otherwise    the whole input is the plain text of a message, sealed with the pass phrase
//
// The last byte also picks the station role, so the same input always takes the same path.

#include "raw_seal.h"

#include "database/database_service.h"
#include "sync/sync_service.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <QThreadPool>

#include <cstdio>
#include <cstdlib>

using namespace tablebee;

namespace {

const QString kPassPhrase = QStringLiteral("Wexo");

class AcceptingClient final : public HiveClient {
public:
    bool sendServerMessage(const QString &) override { return true; }
};

// Shared memory when there is some: a database on disk spends its time waiting for flushes.
QString folderPattern()
{
    const QString base = QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm") : QDir::tempPath();
    return base + QStringLiteral("/tablebee-fuzz-XXXXXX");
}

// Made once for the whole run; libFuzzer ends the process with exit(), and a handler taken
// down then stops the database thread and removes the folder before the statics go.
struct World {
    QTemporaryDir dir{folderPattern()};
    QString file = dir.filePath(QStringLiteral("ordersystem.db"));
    QString pristine = dir.filePath(QStringLiteral("pristine.db"));
    // Few password iterations: the file is created once, but a received staff member is hashed.
    DatabaseService db{DatabaseOptions{file, QStringLiteral("804927"), 1}};
};

World *world = nullptr;

template <typename T> T await(QFuture<T> future)
{
    return future.result();
}

[[noreturn]] void giveUp(const char *what)
{
    std::fprintf(stderr, "fuzz_receive: %s\n", what);
    std::abort();
}

// The rows a stray write would hit, as in a restaurant's database: a bill, a dish, a staff
// member and a category, next to the defaults of a new file.
void seed(DatabaseService &db)
{
    Dish tea;
    tea.name = QStringLiteral("Tea");
    tea.category = QStringLiteral("Beverage");
    tea.price = 2.0;
    tea.unit = QStringLiteral("cup");
    Bill bill;
    bill.orderNumber = QStringLiteral("1001");
    bill.staffCode = QStringLiteral("1234");
    bill.tableNumber = QStringLiteral("4");
    bill.orderedDishes = {OrderedDish{tea, 2, std::nullopt, 1000}};
    bill.billPrice = Bill::totalOf(bill.orderedDishes);
    bill.dateStr = QStringLiteral("20241123");
    bill.createdAt = 1000;
    Staff anna;
    anna.staffName = QStringLiteral("Anna");
    anna.staffCode = QStringLiteral("1234");
    anna.password = QStringLiteral("pw");
    if (!await(db.addDish(tea)) || !await(db.addBill(bill)) || !await(db.addStaff(anna)) ||
        !await(db.addCategory(QStringLiteral("7"))))
        giveUp("cannot seed the database");
}

// Lets the work a message started run out: the thread pool, the database thread and the
// continuations they post back to this thread. The longest chain (a full-sync answer: merge,
// resume, apply, resume) needs fewer rounds than this.
// (QThreadPool::waitForDone would also end the pool's threads, and starting them again costs
// more than a message.)
void drain()
{
    for (int round = 0; round < 5; ++round) {
        const QDeadlineTimer deadline(10000);
        while (QThreadPool::globalInstance()->activeThreadCount() > 0 && !deadline.hasExpired())
            QThread::usleep(100);
        await(world->db.run([](DatabaseWorker &) { return true; }));
        QCoreApplication::processEvents();
    }
}

// "@open@" in a plain text stands for the open full-sync request's id, so that answer parts
// reach the merge and not only the check of their request.
Json payloadOf(QByteArray input, const QString &requestId)
{
    if (input.startsWith('!'))
        return Json(input.mid(1).toStdString());
    if (input.startsWith('#')) {
        Json value = Json::parse(input.mid(1).toStdString(), nullptr, false);
        return value.is_discarded() ? Json(input.size()) : value;
    }
    input.replace("@open@", requestId.toUtf8());
    return Json(testing::seal(input, kPassPhrase.toUtf8()).toStdString());
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    static int argc = 1;
    static char name[] = "fuzz_receive";
    static char *argv[] = {name, nullptr};
    new QCoreApplication(argc, argv);
    // The log lines are still formatted, so their code runs, but not written: a run makes
    // millions of them.
    if (qEnvironmentVariableIsEmpty("TABLEBEE_FUZZ_VERBOSE"))
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});

    world = new World;
    std::atexit([] {
        delete world;
        world = nullptr;
    });
    if (!world->dir.isValid())
        giveUp("no temporary folder");
    seed(world->db);
    if (!await(world->db.run([](DatabaseWorker &w) {
            w.close();
            return QFile::copy(world->file, world->pristine);
        })))
        giveUp("cannot keep a copy of the seeded database");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input(reinterpret_cast<const char *>(data), qsizetype(size));

    // Every input starts from the seeded file; the next database step opens it again.
    if (!await(world->db.run([](DatabaseWorker &w) {
            w.close();
            QFile::remove(world->file);
            return QFile::copy(world->pristine, world->file);
        })))
        giveUp("cannot restore the seeded database");

    AcceptingClient client;
    int reports = 0;
    {
        SyncService hive(world->db, SyncServiceOptions{kPassPhrase, 1 << 20, std::chrono::milliseconds(5000)});
        hive.setClient(&client);
        hive.setConnected(true);
        hive.setConnectedPeers({QStringLiteral("peer-1"), QStringLiteral("peer-fuzz")});
        static const std::optional<UserRole> roles[] = {std::nullopt, UserRole::waiter, UserRole::cook,
                                                        UserRole::casher, UserRole::admin};
        hive.setCurrentRole(size ? roles[data[size - 1] % 5] : std::nullopt);
        QObject::connect(&hive.events(), &SyncEvents::orderMade, [](const Bill &b) { (void)b.toJson(); });
        QObject::connect(&hive.events(), &SyncEvents::orderChanged, [](const Bill &b) { (void)b.toJson(); });
        QObject::connect(&hive, &SyncService::messageHandled, [&reports] { ++reports; });
        QObject::connect(&hive, &SyncService::messageDropped, [&reports] { ++reports; });

        // The sender's id is a temporary, as the client's own may be: AddressSanitizer reports
        // any use of it after the call.
        // A request of this device's is open: parts from peer-fuzz that name it are merged.
        hive.requestSync();
        hive.inbound().onServerMessageReceived(payloadOf(input, hive.fullSync().requestId()),
                                               QStringLiteral("peer-fuzz"));
        // Generous for a loaded machine, and still inside libFuzzer's own 30 s limit.
        const QDeadlineTimer deadline(25000);
        while (reports == 0 && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
        if (reports == 0)
            giveUp("a message was neither handled nor dropped within 25 s");
        drain();
        if (reports != 1)
            giveUp("a message was reported more than once");
    }
    drain();
    return 0;
}
