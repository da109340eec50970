// The backup service over real databases in a temporary folder: an export taken while bills
// keep being written restores to an intact database, the archive entry that a restore takes,
// and every refused archive leaving the current database as it was and open.

#include "backup/backup_service.h"
#include "database/database_service.h"
#include "database/schema.h"

#include <QCryptographicHash>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <QCoro/QCoroTask>

#include <zip.h>

using namespace tablebee;

// Lets BackupResult be used as a column type in the _data tables below.
Q_DECLARE_METATYPE(BackupResult)

namespace {

// A small iteration count passed to every DatabaseService here, so opening a database stays quick.
constexpr int kFastIterations = 1000;

// Blocks on a future: for void it only waits, otherwise result() waits and returns the value.
template<typename T>
T wait(QFuture<T> future)
{
    if constexpr (std::is_void_v<T>)
        future.waitForFinished();
    else
        return future.result();
}

// A one-line bill. n becomes five zero-padded digits at the end of the order number (n = 42 gives
// 00042), so each n gives a distinct number. The table is n % 20, and both times are offset by n
// milliseconds.
Bill bill(int n)
{
    Bill b;
    b.orderNumber = QStringLiteral("20241123-AAA-%1").arg(n, 5, 10, QLatin1Char('0'));
    b.staffCode = QStringLiteral("W01");
    b.tableNumber = QString::number(n % 20);
    OrderedDish line;
    line.dish.name = QStringLiteral("Soup");
    line.dish.category = QStringLiteral("Main");
    line.dish.price = 4.5;
    line.dish.unit = QStringLiteral("plate");
    line.count = 2;
    line.addedAt = 1732356000000 + n;
    b.orderedDishes = {line};
    b.billPrice = Bill::totalOf(b.orderedDishes);
    b.dateStr = QStringLiteral("20241123");
    b.createdAt = 1732356000000 + n;
    return b;
}

// SHA-256 of the file's bytes, or an empty array when the file can't be opened; callers treat
// empty as a failure.
QByteArray hashOf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(&file);
    return hash.result();
}

/// A database of this program with one dish named `marker`, as the bytes of its file.
QByteArray databaseBytes(const QString &marker)
{
    // The temporary folder and the database inside it are removed on return; only the bytes read
    // from the file are kept.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("made.db"));
    {
        // The inner scope destroys the service after close() has finished, and only then is the
        // file read.
        DatabaseService db(DatabaseOptions{path, QStringLiteral("804927"), kFastIterations});
        Dish d;
        d.name = marker;
        d.category = QStringLiteral("Main");
        d.price = 3;
        d.unit = QStringLiteral("plate");
        // An empty result tells the caller that the database could not be made.
        if (!wait(db.addDish(d)))
            return {};
        wait(db.close());
    }
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

/// Writes a zip archive with these entries in this order.
bool writeZip(const QString &path, const QList<QPair<QString, QByteArray>> &entries)
{
    int code = 0;
    // ZIP_TRUNCATE replaces any archive already at the path, so tests can reuse one file name.
    zip_t *archive = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!archive)
        return false;
    // libzip reads the buffers when the archive closes.
    QList<QByteArray> kept;
    for (const auto &[name, bytes] : entries) {
        kept.append(bytes);
        // Each buffer points into kept, which lives until zip_close has run. A freep of 0 leaves
        // the bytes owned by the list.
        zip_source_t *source = zip_source_buffer(archive, kept.last().constData(), zip_uint64_t(kept.last().size()), 0);
        if (!source || zip_file_add(archive, name.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8) < 0) {
            // Drops the unfinished archive without writing it.
            zip_discard(archive);
            return false;
        }
    }
    // The entries are written here; a nonzero return means the archive can't be relied on.
    return zip_close(archive) == 0;
}

} // namespace

class TestBackup : public QObject {
    Q_OBJECT

private:
    // Recreated for each test by init. The backup service refers to the database, and the database
    // lives in the folder, so cleanup releases them in reverse order.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<DatabaseService> m_db;
    std::unique_ptr<BackupService> m_backup;

    // The live file sits in its own data subfolder, so refusal tests can list that folder and
    // expect this file alone.
    QString livePath() const { return m_dir->filePath(QStringLiteral("data/ordersystem.db")); }
    // Calls value() on the result. The restore tests compare this list with the single marker dish
    // of the restored database.
    QStringList dishNames()
    {
        QStringList names;
        for (const Dish &d : wait(m_db->getAllDishes()).value())
            names << d.name;
        return names;
    }
    /// The current database is still there and open: it takes a write.
    void verifyStillWorking(int bills)
    {
        QCOMPARE(wait(m_db->getAllBills())->size(), bills);
        // The bill number is above those the tests use, and it is offset by the count so repeated
        // calls get different numbers.
        QVERIFY(wait(m_db->addBill(bill(90000 + bills))));
    }

private Q_SLOTS:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        m_db = std::make_unique<DatabaseService>(DatabaseOptions{livePath(), QStringLiteral("804927"), kFastIterations});
        BackupOptions options;
        options.temporaryFolder = m_dir->filePath(QStringLiteral("tmp"));
        QVERIFY(QDir().mkpath(options.temporaryFolder));
        m_backup = std::make_unique<BackupService>(*m_db, options);
    }
    void cleanup()
    {
        m_backup.reset();
        m_db.reset();
        m_dir.reset();
    }

    void exportWhileWritingRestoresConsistently()
    {
        // 3000 seed bills inside one transaction on the database thread, committed once at the
        // end; any failed insert leaves the transaction open and returns false.
        QVERIFY(wait(m_db->run([](DatabaseWorker &w) {
            if (!w.ensureOpen() || !w.connection().exec("BEGIN"))
                return false;
            for (int i = 0; i < 3000; ++i)
                if (!w.addBill(bill(i)))
                    return false;
            return w.connection().exec("COMMIT").ok();
        })));
        // Rebuilt after the seed is written, with the same temporary folder and new values for the
        // other two options.
        m_backup = std::make_unique<BackupService>(
            *m_db, BackupOptions{m_backup->options().temporaryFolder, qint64(1) << 30, 4});

        // Bills keep arriving while the copy is stepped: each write starts when the one before
        // it is done, as a busy station's would.
        int written = 0;
        bool writing = true;
        // writeNext chains itself through the continuation. Each finished write counts itself if
        // it succeeded and starts the next one, until writing is cleared.
        std::function<void()> writeNext = [&] {
            if (!writing)
                return;
            // The continuation runs on this test object's thread, which QCoro::waitFor keeps
            // spinning while the export runs.
            m_db->addBill(bill(10000 + written)).then(this, [&](bool ok) {
                written += ok ? 1 : 0;
                writeNext();
            });
        };
        QList<double> progress;
        connect(m_backup.get(), &BackupService::progress, this, [&](double f) { progress << f; });
        writeNext();
        auto task = m_backup->exportDatabase();
        // The export and the chained writes both make progress only while waitFor spins this
        // thread's event loop.
        const BackupOutcome exported = QCoro::waitFor(task);
        writing = false;
        // The last write in flight ends before the counters go.
        QTRY_VERIFY(wait(m_db->getAllBills())->size() == 3000 + written);
        QVERIFY2(exported.ok(), qPrintable(exported.detail));
        QVERIFY(written > 0);
        QVERIFY(exported.path.endsWith(u".zip"));
        QVERIFY(QFileInfo(exported.path).fileName().startsWith(u"tablebee_backup_"));
        // More than two reports, never going back, and the last one exactly 1.0.
        QVERIFY(progress.size() > 2);
        QCOMPARE(progress.last(), 1.0);
        QVERIFY(std::is_sorted(progress.begin(), progress.end()));

        // One deflated entry, "ordersystem.db".
        int code = 0;
        zip_t *archive = zip_open(QFile::encodeName(exported.path).constData(), ZIP_RDONLY, &code);
        QVERIFY(archive);
        QCOMPARE(zip_get_num_entries(archive, 0), 1);
        QCOMPARE(QString::fromUtf8(zip_get_name(archive, 0, 0)), QStringLiteral("ordersystem.db"));
        zip_stat_t stat;
        QCOMPARE(zip_stat_index(archive, 0, 0, &stat), 0);
        QCOMPARE(stat.comp_method, zip_uint16_t(ZIP_CM_DEFLATE));
        zip_discard(archive);

        // Restored elsewhere: intact, every bill readable, the seed and some of the later ones.
        QTemporaryDir other;
        // A second database in its own folder, opened before the restore so that the restore
        // replaces a database that is already open.
        DatabaseService otherDb(DatabaseOptions{other.filePath(QStringLiteral("ordersystem.db")), QStringLiteral("804927"),
                                                kFastIterations});
        QVERIFY(wait(otherDb.open()));
        BackupService otherBackup(otherDb);
        auto restore = otherBackup.restoreDatabase(exported.path);
        const BackupOutcome restored = QCoro::waitFor(restore);
        QVERIFY2(restored.ok(), qPrintable(restored.detail));
        // integrity_check returns the single text "ok" for an intact file.
        const auto check = wait(otherDb.run([](DatabaseWorker &w) { return w.connection().scalar(QStringLiteral("PRAGMA integrity_check")); }));
        QCOMPARE(check->toString(), QStringLiteral("ok"));
        const auto bills = wait(otherDb.getAllBills());
        QVERIFY(bills.ok());
        QVERIFY(bills->size() >= 3000);
        // The count lies between 3000 and 3000 + written, because any concurrent write may have
        // landed before or after the copy was taken.
        QVERIFY(bills->size() <= 3000 + written);
    }

    void restoreBringsBackTheBackupAndKeepsTheReplacedFile()
    {
        QVERIFY(wait(m_db->addBill(bill(1))));
        QVERIFY(wait(m_db->addBill(bill(2))));
        auto task = m_backup->exportDatabase();
        const BackupOutcome exported = QCoro::waitFor(task);
        QVERIFY(exported.ok());
        // Written after the export, so it is absent from the restored database and present only in
        // the replaced file.
        QVERIFY(wait(m_db->addBill(bill(3))));

        auto restore = m_backup->restoreDatabase(exported.path);
        const BackupOutcome restored = QCoro::waitFor(restore);
        QVERIFY2(restored.ok(), qPrintable(restored.detail));
        QCOMPARE(wait(m_db->getAllBills())->size(), 2);
        // The replaced database stays beside it, with the bill written after the backup.
        QVERIFY(restored.path.startsWith(livePath() + QStringLiteral(".before-restore-")));
        // Opening the replaced file as a database shows that it still holds all three bills.
        DatabaseService kept(DatabaseOptions{restored.path, QStringLiteral("804927"), kFastIterations});
        QCOMPARE(wait(kept.getAllBills())->size(), 3);
        // No unpacked file is left behind.
        QCOMPARE(QDir(QFileInfo(livePath()).absolutePath()).entryList({QStringLiteral(".restore-*")}, QDir::Hidden | QDir::Files),
                 QStringList());
    }

    void takesTheFirstDatabaseEntry_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("restored"); // the entry whose database is restored; "" for none
        QTest::newRow("ordersystem.db") << QStringList{QStringLiteral("ordersystem.db")} << QStringLiteral("ordersystem.db");
        QTest::newRow(".sqlite3 only") << QStringList{QStringLiteral("shop.sqlite3")} << QStringLiteral("shop.sqlite3");
        QTest::newRow(".sqlite in a folder") << QStringList{QStringLiteral("readme.txt"), QStringLiteral("x/shop.sqlite")}
                                             << QStringLiteral("x/shop.sqlite");
        // Both names end in .db: the first entry in archive order wins, not the first by name.
        QTest::newRow("first of several") << QStringList{QStringLiteral("b.db"), QStringLiteral("a.db")} << QStringLiteral("b.db");
        // The suffix match is case sensitive and must be at the very end of the name, as the next
        // row shows.
        QTest::newRow("upper-case .DB") << QStringList{QStringLiteral("ORDERSYSTEM.DB")} << QString();
        QTest::newRow(".db in the middle") << QStringList{QStringLiteral("ordersystem.db.bak")} << QString();
    }
    void takesTheFirstDatabaseEntry()
    {
        QFETCH(QStringList, names);
        QFETCH(QString, restored);
        QList<QPair<QString, QByteArray>> entries;
        for (const QString &name : names)
            entries.append({name, name.endsWith(u".txt") ? QByteArray("hello") : databaseBytes(name)});
        const QString archive = m_dir->filePath(QStringLiteral("in.zip"));
        QVERIFY(writeZip(archive, entries));
        // A bill in the live database, so a refused restore can be seen to leave it in place.
        QVERIFY(wait(m_db->addBill(bill(1))));

        // A refused restore must log a warning starting with "Restore: refused"; QTest fails the
        // test if an ignored message never arrives.
        if (restored.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Restore: refused")));
        auto task = m_backup->restoreDatabase(archive);
        const BackupOutcome outcome = QCoro::waitFor(task);
        if (restored.isEmpty()) {
            QCOMPARE(outcome.result, BackupResult::NoDatabaseEntry);
            // Still only the bill added above, and the database still takes a write.
            verifyStillWorking(1);
        } else {
            QVERIFY2(outcome.ok(), qPrintable(outcome.detail));
            QCOMPARE(dishNames(), QStringList{restored});
        }
    }

    void refusedArchivesLeaveTheDatabase_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<BackupResult>("expected");
        QTest::newRow("missing file") << "missing" << BackupResult::FileMissing;
        QTest::newRow("not a zip") << "text" << BackupResult::NotZip;
        QTest::newRow("truncated zip") << "truncatedZip" << BackupResult::NotZip;
        QTest::newRow("damaged database") << "damaged" << BackupResult::NotValidDatabase;
        QTest::newRow("text named .db") << "textEntry" << BackupResult::NotValidDatabase;
        QTest::newRow("another program's database") << "foreign" << BackupResult::NotValidDatabase;
        QTest::newRow("newer version") << "newer" << BackupResult::TooNew;
        QTest::newRow("over the limit") << "large" << BackupResult::EntryTooLarge;
    }
    void refusedArchivesLeaveTheDatabase()
    {
        QFETCH(QString, kind);
        QFETCH(BackupResult, expected);
        // Three bills written before the archive is built; verifyStillWorking(3) expects them
        // afterwards.
        for (int i = 0; i < 3; ++i)
            QVERIFY(wait(m_db->addBill(bill(i))));
        const QString archive = m_dir->filePath(QStringLiteral("in.zip"));
        // A valid database of this program whose only dish is "Other"; most archive kinds start
        // from it.
        const QByteArray good = databaseBytes(QStringLiteral("Other"));
        // Copies good into a scratch file, opens it with a DatabaseService, applies change on the
        // database thread and returns the changed bytes. Any failure gives an empty array, which
        // the callers check.
        const auto withDatabase = [&](const std::function<bool(DatabaseWorker &)> &change) {
            QTemporaryDir dir;
            const QString path = dir.filePath(QStringLiteral("x.db"));
            {
                QFile f(path);
                if (!f.open(QIODevice::WriteOnly) || f.write(good) != good.size())
                    return QByteArray();
            }
            {
                DatabaseService db(DatabaseOptions{path, QStringLiteral("804927"), kFastIterations});
                // ensureOpen runs before change, so change works on the opened file.
                if (!wait(db.run([&change](DatabaseWorker &w) { return w.ensureOpen().ok() && change(w); })))
                    return QByteArray();
                wait(db.close());
            }
            QFile f(path);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        };

        // The kind "missing" matches no branch, so nothing is ever written at the archive path.
        if (kind == u"text") {
            QFile f(archive);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("these are not the bytes of an archive\n");
        } else if (kind == u"truncatedZip") {
            QVERIFY(writeZip(archive, {{QStringLiteral("ordersystem.db"), good}}));
            QFile f(archive);
            // Keeps only the first half of the bytes, which cuts off the archive's central
            // directory at the end of the file.
            QVERIFY(f.resize(f.size() / 2));
        } else if (kind == u"damaged") {
            // The header intact, pages past the first overwritten.
            QByteArray bytes = good;
            // More than two 4096-byte pages, so overwriting every seventh byte from offset 4096
            // onwards leaves the first page alone and changes at least one more.
            QVERIFY(bytes.size() > 8192);
            for (qsizetype i = 4096; i < bytes.size(); i += 7)
                bytes[i] = char(0xA5);
            QVERIFY(writeZip(archive, {{QStringLiteral("ordersystem.db"), bytes}}));
        } else if (kind == u"textEntry") {
            // 5000 bytes of 'x' under a database name: the name is accepted, the contents are not.
            QVERIFY(writeZip(archive, {{QStringLiteral("ordersystem.db"), QByteArray(5000, 'x')}}));
        } else if (kind == u"foreign") {
            const QByteArray foreign = withDatabase([](DatabaseWorker &w) {
                // Dropping one of this program's tables leaves a valid SQLite file that is not
                // this program's database.
                return w.connection().exec("DROP TABLE t_bill").ok();
            });
            QVERIFY(!foreign.isEmpty());
            QVERIFY(writeZip(archive, {{QStringLiteral("ordersystem.db"), foreign}}));
        } else if (kind == u"newer") {
            const QByteArray newer = withDatabase([](DatabaseWorker &w) {
                // A user_version above the version this build's schema writes.
                return w.connection().exec("PRAGMA user_version = 99").ok();
            });
            QVERIFY(!newer.isEmpty());
            QVERIFY(writeZip(archive, {{QStringLiteral("ordersystem.db"), newer}}));
        } else if (kind == u"large") {
            QVERIFY(writeZip(archive, {{QStringLiteral("ordersystem.db"), good}}));
            // One byte under the entry's size, so the entry is refused on size alone.
            m_backup->setEntryLimit(good.size() - 1);
        }

        // Closed first so the file's bytes are settled before hashing; verifyStillWorking later
        // shows the service opens it again.
        wait(m_db->close());
        const QByteArray before = hashOf(livePath());
        QVERIFY(!before.isEmpty());
        // Every refusal logs a warning beginning with "Restore: ", and the warning must arrive.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Restore: ")));
        auto task = m_backup->restoreDatabase(archive);
        const BackupOutcome outcome = QCoro::waitFor(task);
        QCOMPARE(outcome.result, expected);
        QVERIFY(!outcome.detail.isEmpty());
        // The live file is byte for byte the same: the refused restore wrote nothing to it.
        QCOMPARE(hashOf(livePath()), before);
        verifyStillWorking(3);
        // Hidden files are listed too: no unpacked copy and no kept original may be left beside
        // the live file.
        QCOMPARE(QDir(QFileInfo(livePath()).absolutePath()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("ordersystem.db")});
    }
};

QTEST_GUILESS_MAIN(TestBackup)
#include "tst_backup.moc"
