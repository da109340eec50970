// Backup and restore of a large restaurant: --bills bills (50,000) and --photos dishes with a
// photo of about --photo-kb KB (500 × 100 KB of incompressible bytes, as JPEG photos are).
// Prints the wall time of the export (copy and archive), of saving it elsewhere and of the
// restore (unpack, check, swap), the archive's size, and the UI thread's longest pause during
// each: a 1 ms timer on the main thread records the longest gap between its ticks, which is
// what a window would feel. A plain program printing figures (run.sh builds it in release).

#include "backup/backup_service.h"
#include "database/database_service.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTimer>

#include <QCoro/QCoroTask>

#include <cstdio>

using namespace tablebee;

namespace {

/// The main thread's longest gap between ticks of a 1 ms timer while it runs.
class PauseMeter {
public:
    // Ticks are delivered only when the main thread's event loop runs, so work that blocks the
    // loop shows up as one long gap between two ticks.
    PauseMeter()
    {
        // A precise timer keeps ticks close to 1 ms, so a long gap reflects a blocked loop rather
        // than the timer firing late.
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(1);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            // restart() returns the milliseconds since the previous tick (or since start()) and
            // resets the clock, so each value is exactly one gap.
            m_longest = std::max(m_longest, m_clock.restart());
        });
    }
    void start()
    {
        m_longest = 0;
        m_clock.start();
        m_timer.start();
    }
    qint64 stop()
    {
        m_timer.stop();
        // The time since the last tick counts too: if the work blocked until its end and no tick
        // ever fired, m_longest is still 0 and only elapsed() holds the pause.
        return std::max(m_longest, m_clock.elapsed());
    }

private:
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_longest = 0;
};

// A deterministic bill from n. For example, n = 7 gives order number "20241108-A7-000007", table
// "7", staff "W02" and paid (7 % 3 != 0). Its three lines have counts 1, 2, 3 and prices 4.5, 5.5,
// 6.5.
Bill bill(int n)
{
    Bill b;
    b.orderNumber = QStringLiteral("2024%1-A%2-%3").arg(1101 + n % 28).arg(n % 10).arg(n, 6, 10, QLatin1Char('0'));
    b.staffCode = QStringLiteral("W0%1").arg(n % 5);
    b.tableNumber = QString::number(n % 30);
    for (int i = 0; i < 3; ++i) {
        OrderedDish line;
        line.dish.name = QStringLiteral("Dish %1").arg((n + i) % 500);
        line.dish.category = QStringLiteral("Main");
        line.dish.price = 4.5 + i;
        line.dish.unit = QStringLiteral("plate");
        line.count = 1 + i;
        line.addedAt = 1732356000000 + n;
        b.orderedDishes.append(line);
    }
    // The total is derived from the lines so that it stays consistent with them.
    b.billPrice = Bill::totalOf(b.orderedDishes);
    b.dateStr = QStringLiteral("2024%1").arg(1101 + n % 28);
    b.createdAt = 1732356000000 + n;
    b.alreadyPaid = n % 3 != 0;
    return b;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addOption({QStringLiteral("bills"), QStringLiteral("Bills stored (50000)."), QStringLiteral("n"), QStringLiteral("50000")});
    parser.addOption({QStringLiteral("photos"), QStringLiteral("Dishes with a photo (500)."), QStringLiteral("n"), QStringLiteral("500")});
    parser.addOption({QStringLiteral("photo-kb"), QStringLiteral("Size of each photo in KB (100)."), QStringLiteral("kb"), QStringLiteral("100")});
    parser.process(app);
    const int bills = parser.value(QStringLiteral("bills")).toInt();
    const int photos = parser.value(QStringLiteral("photos")).toInt();
    const int photoKb = parser.value(QStringLiteral("photo-kb")).toInt();

    // The folder holds the database, the service's tmp folder and the saved archive, and is
    // removed when main returns.
    QTemporaryDir dir;
    DatabaseService db(DatabaseOptions{dir.filePath(QStringLiteral("data/ordersystem.db")), QStringLiteral("804927"), 1000});
    QElapsedTimer seeding;
    seeding.start();
    // All rows go into one transaction on the database thread. The first failing step returns
    // false before COMMIT, and result() blocks until the lambda has finished.
    const bool seeded = db.run([bills, photos, photoKb](DatabaseWorker &w) {
                              if (!w.ensureOpen() || !w.connection().exec("BEGIN"))
                                  return false;
                              for (int i = 0; i < bills; ++i)
                                  if (!w.addBill(bill(i)))
                                      return false;
                              auto *random = QRandomGenerator::global();
                              for (int i = 0; i < photos; ++i) {
                                  Dish d;
                                  d.name = QStringLiteral("Dish %1").arg(i);
                                  d.category = QStringLiteral("Main");
                                  d.price = 5;
                                  d.unit = QStringLiteral("plate");
                                  QByteArray bytes(photoKb * 1024, Qt::Uninitialized);
                                  // fillRange writes size/4 words. photoKb × 1024 is always a
                                  // multiple of 4, so every byte is random and the photos stay
                                  // incompressible in the archive.
                                  random->fillRange(reinterpret_cast<quint32 *>(bytes.data()), bytes.size() / 4);
                                  d.photo = bytes;
                                  if (!w.addDish(d))
                                      return false;
                              }
                              return w.connection().exec("COMMIT").ok();
                          })
                          .result();
    if (!seeded) {
        std::fprintf(stderr, "seeding failed\n");
        return 1;
    }
    // 1 << 20 converts bytes to MiB, which is the unit the archive line also uses.
    std::printf("database: %d bills, %d photos of %d KB, %.1f MB (seeded in %lld ms)\n", bills, photos, photoKb,
                double(QFileInfo(db.path()).size()) / (1 << 20), seeding.elapsed());

    BackupService service(db, BackupOptions{dir.filePath(QStringLiteral("tmp")), qint64(1) << 30, 512});
    // The tmp folder given to BackupOptions is created before the first export.
    QDir().mkpath(dir.filePath(QStringLiteral("tmp")));
    PauseMeter meter;
    QElapsedTimer wall;

    // Both clocks start before the task is made, so any synchronous work inside the call is timed
    // too. QCoro::waitFor spins an event loop until the task ends, which lets the meter's timer
    // tick meanwhile.
    const auto measure = [&](const char *what, auto makeTask) {
        meter.start();
        wall.start();
        auto task = makeTask();
        const BackupOutcome outcome = QCoro::waitFor(task);
        const qint64 ms = wall.elapsed();
        const qint64 pause = meter.stop();
        std::printf("%-8s %s: wall %6lld ms, longest UI-thread pause %3lld ms%s%s\n", what, outcome.ok() ? "ok    " : "FAILED",
                    ms, pause, outcome.ok() ? "" : " - ", qPrintable(outcome.detail));
        return outcome;
    };

    const BackupOutcome exported = measure("export", [&] { return service.exportDatabase(); });
    // The run stops at the first failing step with status 1, since each later step needs the one
    // before it.
    if (!exported.ok())
        return 1;
    std::printf("archive: %.1f MB\n", double(QFileInfo(exported.path).size()) / (1 << 20));
    const QString saved = dir.filePath(QStringLiteral("saved.zip"));
    if (!measure("save", [&] { return service.saveArchive(exported.path, saved); }).ok())
        return 1;
    if (!measure("restore", [&] { return service.restoreDatabase(saved); }).ok())
        return 1;
    // Reading the bills back through the same service shows that the swapped-in database opens.
    // The program prints -1 when that read fails and exits 0 only if every seeded bill is there.
    const auto count = db.getAllBills().result();
    std::printf("restored: %lld bills readable\n", count ? qlonglong(count->size()) : -1LL);
    return count && count->size() == bills ? 0 : 1;
}
