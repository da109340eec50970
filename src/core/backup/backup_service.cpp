/*
 * BackupService exports the live database as a zip archive, moves an archive to a chosen
 * destination, and restores the database from an archive. Export copies the database in steps on
 * the database thread into a temporary file, then packs it with libzip on the thread pool. Restore
 * unpacks the first entry with a database suffix into the database's folder, checks it with
 * SQLite, and has the database worker swap it in while keeping the previous file. Progress is
 * emitted as a fraction: export gives half to copying and half to packing, restore gives 0 to 0.9
 * to unpacking, and -1 is sent where no share is measured.
 */
#include "backup_service.h"

#include "database/schema.h"
#include "database/sqlite_connection.h"
#include "util/clock.h"
#include "util/logging.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryFile>
#include <QtConcurrent/QtConcurrentRun>

#include <QCoro/QCoroFuture>

#include <zip.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <memory>

namespace tablebee {

namespace {

// This is the entry name used when packing; restore accepts any entry isDatabaseEntry matches, not
// only this one.
const char *const kEntryName = "ordersystem.db";

/// Tables every version of the database has had.
const char *const kRequiredTables[] = {"t_allStaff", "t_dish", "t_dish_category", "t_bill"};

// zip_discard frees the archive without writing anything, which suits read-only use and every
// early return in unpack.
struct ZipCloser {
    void operator()(zip_t *archive) const { zip_discard(archive); }
};
using ZipArchive = std::unique_ptr<zip_t, ZipCloser>;

// Turns a libzip error code, as zip_open reports it, into its message through a temporary
// zip_error_t that is released before returning.
QString zipMessage(int code)
{
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    const QString text = QString::fromUtf8(zip_error_strerror(&error));
    zip_error_fini(&error);
    return text;
}

/// Packs `file` as the archive's one entry; `progress` hears 0…1.
BackupOutcome writeArchive(const QString &file, const QString &archivePath, const std::function<void(double)> &progress)
{
    const auto failed = [](QString why) { return BackupOutcome{BackupResult::WriteFailed, {}, std::move(why)}; };
    int code = 0;
    // ZIP_TRUNCATE makes an archive already at archivePath start empty instead of gaining an
    // entry.
    zip_t *archive = zip_open(QFile::encodeName(archivePath).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!archive)
        return failed(QStringLiteral("cannot create %1: %2").arg(archivePath, zipMessage(code)));
    // Every failure after the open discards the archive and removes any partial file. zip_strerror
    // is read first, because zip_discard frees the archive.
    const auto abandon = [&](const QString &what) {
        const QString why = QStringLiteral("%1: %2").arg(what, QString::fromUtf8(zip_strerror(archive)));
        zip_discard(archive);
        QFile::remove(archivePath);
        return failed(why);
    };
    // Start 0 and length -1 take the whole file; libzip reads it only when the archive is closed.
    zip_source_t *source = zip_source_file(archive, QFile::encodeName(file).constData(), 0, -1);
    if (!source)
        return abandon(QStringLiteral("cannot read the copy of the database"));
    const zip_int64_t index = zip_file_add(archive, kEntryName, source, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
    // A source that zip_file_add rejected still belongs to the caller and is freed here; once
    // added, the archive owns it.
    if (index < 0) {
        zip_source_free(source);
        return abandon(QStringLiteral("cannot add the database"));
    }
    // The fastest deflate: most of the bytes are photos, which do not shrink anyway.
    if (zip_set_file_compression(archive, zip_uint64_t(index), ZIP_CM_DEFLATE, 1) != 0)
        return abandon(QStringLiteral("cannot choose the compression"));
    // The entry carries the copy's modification time; a failure to set it does not stop the
    // backup.
    const QDateTime modified = QFileInfo(file).lastModified();
    (void)zip_file_set_mtime(archive, zip_uint64_t(index), time_t(modified.toSecsSinceEpoch()), 0);
    // A captureless lambda converts to the C callback. The std::function travels through the state
    // pointer and stays valid until zip_close returns, because it is the caller's argument. libzip
    // calls back about every 0.01 of progress.
    auto callback = [](zip_t *, double done, void *state) { (*static_cast<const std::function<void(double)> *>(state))(done); };
    zip_register_progress_callback_with_state(archive, 0.01, callback, nullptr,
                                              const_cast<std::function<void(double)> *>(&progress));
    // The entry is compressed and written while the archive closes.
    if (zip_close(archive) != 0)
        return abandon(QStringLiteral("cannot write %1").arg(archivePath));
    return {BackupResult::Done, archivePath, {}};
}

/// Checks that `path` is a database this program can open as its own.
BackupOutcome checkDatabase(const QString &path)
{
    const auto invalid = [](QString why) { return BackupOutcome{BackupResult::NotValidDatabase, {}, std::move(why)}; };
    SqliteConnection db;
    if (auto s = db.open(path); !s)
        return invalid(s.error());
    // For a sound file, integrity_check's first row is "ok"; otherwise it describes the damage,
    // which goes into the message.
    const auto check = db.scalar(QStringLiteral("PRAGMA integrity_check"));
    if (!check)
        return invalid(check.error());
    if (check->toString() != QLatin1String("ok"))
        return invalid(QStringLiteral("damaged: %1").arg(check->toString()));
    const auto version = db.scalar(QStringLiteral("PRAGMA user_version"));
    if (!version)
        return invalid(version.error());
    // A newer schema is reported as TooNew, not as invalid, and before the tables are looked at.
    if (version->toInt() > schema::kVersion)
        return {BackupResult::TooNew, {}, QStringLiteral("version %1, this program knows up to %2").arg(version->toInt()).arg(schema::kVersion)};
    for (const char *table : kRequiredTables) {
        // Each required table must appear exactly once among the tables in sqlite_master.
        const auto found = db.scalar(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = ?"),
                                     {QString::fromLatin1(table)});
        if (!found)
            return invalid(found.error());
        if (found->toInt() != 1)
            return invalid(QStringLiteral("the table %1 is missing").arg(QLatin1String(table)));
    }
    // A user_version of 0 passes the table checks but is still refused.
    if (version->toInt() < 1)
        return invalid(QStringLiteral("no version"));
    // unpack goes on when this default outcome's ok() is true.
    return {};
}

/// Unpacks the archive's database entry into a new file in `folder`, then checks it; `path`
/// is that file (the caller removes it unless it takes it).
BackupOutcome unpack(const QString &archivePath, const QString &folder, qint64 limit,
                     const std::function<void(double)> &progress)
{
    int code = 0;
    ZipArchive archive(zip_open(QFile::encodeName(archivePath).constData(), ZIP_RDONLY, &code));
    if (!archive) {
        // Failing to open, read or find the file counts as a missing file; any other open error
        // means the bytes are not a usable zip.
        if (code == ZIP_ER_OPEN || code == ZIP_ER_READ || code == ZIP_ER_NOENT)
            return {BackupResult::FileMissing, {}, zipMessage(code)};
        return {BackupResult::NotZip, {}, zipMessage(code)};
    }
    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    zip_int64_t chosen = -1;
    QString name;
    // The first entry whose name ends in a database suffix is chosen; later ones are ignored.
    for (zip_int64_t i = 0; i < count && chosen < 0; ++i) {
        const char *raw = zip_get_name(archive.get(), zip_uint64_t(i), ZIP_FL_ENC_GUESS);
        if (raw && BackupService::isDatabaseEntry(QString::fromUtf8(raw))) {
            chosen = i;
            name = QString::fromUtf8(raw);
        }
    }
    if (chosen < 0)
        return {BackupResult::NoDatabaseEntry, {}, QStringLiteral("%1 entries, none a database").arg(count)};
    zip_stat_t stat;
    zip_stat_init(&stat);
    // Without a known size the limit cannot be checked up front, so the entry is refused.
    if (zip_stat_index(archive.get(), zip_uint64_t(chosen), 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE))
        return {BackupResult::NotZip, {}, QString::fromUtf8(zip_strerror(archive.get()))};
    const auto tooLarge = [&](qint64 size) {
        return BackupOutcome{BackupResult::EntryTooLarge, {},
                             QStringLiteral("%1 holds %2 bytes, more than %3").arg(name).arg(size).arg(limit)};
    };
    // The second test catches sizes beyond qint64's range, which the cast in the first test could
    // turn negative and so let through.
    if (qint64(stat.size) > limit || stat.size > zip_uint64_t(std::numeric_limits<qint64>::max()))
        return tooLarge(qint64(stat.size));

    // The file is written in the live database's folder so the later swap can rename it into
    // place. Auto-removal drops it on every early return below.
    QTemporaryFile out(QDir(folder).filePath(QStringLiteral(".restore-XXXXXX.db")));
    out.setAutoRemove(true);
    if (!out.open())
        return {BackupResult::ReplaceFailed, {}, QStringLiteral("cannot write in %1: %2").arg(folder, out.errorString())};
    zip_file_t *entry = zip_fopen_index(archive.get(), zip_uint64_t(chosen), 0);
    if (!entry)
        return {BackupResult::NotZip, {}, QString::fromUtf8(zip_strerror(archive.get()))};
    std::unique_ptr<zip_file_t, int (*)(zip_file_t *)> entryCloser(entry, zip_fclose);
    // One 1 MiB buffer is reused for every read.
    QByteArray buffer(1 << 20, Qt::Uninitialized);
    qint64 written = 0;
    // Kept at least 1, so an empty entry does not divide by zero.
    const double expected = std::max<double>(1, double(stat.size));
    for (;;) {
        const zip_int64_t got = zip_fread(entry, buffer.data(), zip_uint64_t(buffer.size()));
        if (got < 0)
            return {BackupResult::NotZip, {}, QString::fromUtf8(zip_file_strerror(entry))};
        if (got == 0)
            break;
        written += got;
        // The size in the directory is a claim; the bytes are counted as they come.
        if (written > limit)
            return tooLarge(written);
        if (out.write(buffer.constData(), got) != got)
            return {BackupResult::ReplaceFailed, {}, out.errorString()};
        // Capped at 1, because the bytes read may exceed the size the directory claimed, up to the
        // limit.
        progress(std::min(1.0, double(written) / expected));
    }
    if (!out.flush())
        return {BackupResult::ReplaceFailed, {}, out.errorString()};
    out.close();
    // -1 while the unpacked file is checked, a step with no share to report.
    progress(-1);
    BackupOutcome checked = checkDatabase(out.fileName());
    if (!checked.ok())
        return checked;
    // Auto-removal is turned off only after the check passes; from here the caller owns the file.
    out.setAutoRemove(false);
    return {BackupResult::Done, out.fileName(), {}};
}

} // namespace

BackupService::BackupService(DatabaseService &db, BackupOptions options, QObject *parent)
    : QObject(parent), m_db(db), m_options(std::move(options))
{
    // An empty temporary folder falls back to the system's temporary path.
    if (m_options.temporaryFolder.isEmpty())
        m_options.temporaryFolder = QDir::tempPath();
}

// For example, 1234 gives tablebee_backup_1234.zip.
QString BackupService::archiveName(qint64 msSinceEpoch)
{
    return QStringLiteral("tablebee_backup_%1.zip").arg(msSinceEpoch);
}

bool BackupService::isDatabaseEntry(const QString &name)
{
    // Matching is case-sensitive: "backup.DB" is not taken as a database entry.
    for (const char *suffix : {".db", ".sqlite", ".sqlite3"})
        if (name.endsWith(QLatin1String(suffix), Qt::CaseSensitive))
            return true;
    return false;
}

void BackupService::removeLater(const QString &path)
{
    // The removal runs on the thread pool and is not awaited; an empty path is ignored.
    if (!path.isEmpty())
        (void)QtConcurrent::run([path] { QFile::remove(path); });
}

// Also called from thread-pool threads while packing and unpacking, so receivers may get the
// signal from another thread.
void BackupService::report(double fraction)
{
    Q_EMIT progress(fraction);
}

QCoro::Task<BackupOutcome> BackupService::exportDatabase()
{
    report(0);
    const QString live = m_db.path();
    if (!QFileInfo::exists(live)) {
        qCWarning(lcDatabase).noquote() << "Backup: the database file" << live << "does not exist";
        co_return BackupOutcome{BackupResult::DatabaseMissing, {}, QStringLiteral("Database file not found")};
    }
    // The temporary file only reserves a unique name; it is closed at once, and the worker writes
    // the copy to that path.
    QTemporaryFile copyFile(QDir(m_options.temporaryFolder).filePath(QStringLiteral("tablebee-copy-XXXXXX.db")));
    if (!copyFile.open())
        co_return BackupOutcome{BackupResult::WriteFailed, {}, copyFile.errorString()};
    copyFile.close();
    const QString copyPath = copyFile.fileName();
    // The copy is as large as the database: it goes on the thread pool, whatever the outcome.
    copyFile.setAutoRemove(false);
    // This runs on every co_return below, success included, because the result is the archive, not
    // the copy.
    const auto dropCopy = qScopeGuard([copyPath] { removeLater(copyPath); });

    // The copy in steps: between two steps the database thread serves everyone else.
    auto begun = m_db.run([copyPath](DatabaseWorker &worker) { return worker.beginCopy(copyPath); });
    // beginCopy must succeed before stepCopy is called in the loop.
    const Status started = co_await begun;
    if (!started) {
        qCWarning(lcDatabase).noquote() << "Backup: cannot copy the database:" << started.error();
        co_return BackupOutcome{BackupResult::WriteFailed, {}, started.error()};
    }
    // Each round trip copies this many pages; a larger step means fewer trips but longer turns on
    // the database thread.
    const int pages = m_options.pagesPerStep;
    // Pages written meanwhile grow the total; the share shown never goes back.
    double copiedShare = 0;
    for (;;) {
        auto stepped = m_db.run([pages](DatabaseWorker &worker) { return worker.stepCopy(pages); });
        const Result<DatabaseWorker::CopyProgress> step = co_await stepped;
        if (!step) {
            qCWarning(lcDatabase).noquote() << "Backup: copying the database failed:" << step.error();
            co_return BackupOutcome{BackupResult::WriteFailed, {}, step.error()};
        }
        // For example, 50 of 100 pages reports 0.25. If writes then raise the total so that 55 of
        // 120 (0.458) is below 0.5, nothing is reported. A total of 0 is skipped so there is no
        // division by zero.
        if (step->total > 0 && double(step->copied) / step->total > copiedShare) {
            copiedShare = double(step->copied) / step->total;
            report(0.5 * copiedShare);
        }
        if (step->done)
            break;
    }

    // The archive is named after the current time in milliseconds and stays in the temporary
    // folder until saveArchive moves it.
    const QString archivePath = QDir(m_options.temporaryFolder).filePath(archiveName(clock::nowMs()));
    // this is captured only for report, which the pool thread calls while writeArchive runs.
    auto packed = QtConcurrent::run([this, copyPath, archivePath] {
        return writeArchive(copyPath, archivePath, [this](double done) { report(0.5 + 0.5 * done); });
    });
    BackupOutcome outcome = co_await packed;
    if (!outcome.ok())
        qCWarning(lcDatabase).noquote() << "Backup:" << outcome.detail;
    else
        report(1);
    co_return outcome;
}

QCoro::Task<BackupOutcome> BackupService::saveArchive(QString archive, QString destination)
{
    // The move reports no share, only -1.
    report(-1);
    auto moved = QtConcurrent::run([archive, destination] {
        // Saving an archive onto itself would otherwise remove it in the next step.
        if (QFileInfo(archive).canonicalFilePath() == QFileInfo(destination).canonicalFilePath())
            return BackupOutcome{BackupResult::Done, destination, {}};
        // An existing destination is removed first, because QFile::rename and QFile::copy do not
        // overwrite.
        if (QFileInfo::exists(destination) && !QFile::remove(destination))
            return BackupOutcome{BackupResult::WriteFailed, {}, QStringLiteral("cannot replace %1").arg(destination)};
        // A rename where both are on one file system, else a copy and the original removed.
        if (!QFile::rename(archive, destination)) {
            if (!QFile::copy(archive, destination)) {
                // A partial copy is removed so no broken archive is left at the destination; the
                // original archive stays.
                QFile::remove(destination);
                return BackupOutcome{BackupResult::WriteFailed, {}, QStringLiteral("cannot write %1").arg(destination)};
            }
            QFile::remove(archive);
        }
        return BackupOutcome{BackupResult::Done, destination, {}};
    });
    BackupOutcome outcome = co_await moved;
    if (!outcome.ok())
        qCWarning(lcDatabase).noquote() << "Backup:" << outcome.detail;
    co_return outcome;
}

QCoro::Task<BackupOutcome> BackupService::restoreDatabase(QString archivePath)
{
    report(0);
    if (!QFileInfo(archivePath).isFile()) {
        qCWarning(lcDatabase).noquote() << "Restore: the backup file" << archivePath << "does not exist";
        co_return BackupOutcome{BackupResult::FileMissing, {}, QStringLiteral("Backup file not found")};
    }
    // An absolute path, so the folder and the kept name do not depend on the working directory.
    const QString live = QFileInfo(m_db.path()).absoluteFilePath();
    const QString folder = QFileInfo(live).absolutePath();
    // The folder is made if needed, because unpack writes the candidate into it.
    if (!QDir().mkpath(folder))
        co_return BackupOutcome{BackupResult::ReplaceFailed, {}, QStringLiteral("cannot create %1").arg(folder)};
    const qint64 limit = m_options.entryLimit;
    // Unpack shares are scaled to 0–0.9, and its -1 is passed on unchanged.
    auto unpacked = QtConcurrent::run([this, archivePath, folder, limit] {
        return unpack(archivePath, folder, limit, [this](double done) { report(done < 0 ? -1 : 0.9 * done); });
    });
    const BackupOutcome candidate = co_await unpacked;
    if (!candidate.ok()) {
        qCWarning(lcDatabase).noquote() << "Restore: refused" << archivePath << "-" << candidate.detail;
        co_return candidate;
    }

    // The kept name is the live path plus ".before-restore-" and the local time to the
    // millisecond, so an earlier kept file is not overwritten.
    const QString kept = live + QStringLiteral(".before-restore-")
        + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz"));
    // The worker replaces the live file with the candidate and keeps the previous one under the
    // kept path.
    auto replaced = m_db.run([replacement = candidate.path, kept](DatabaseWorker &worker) {
        return worker.replaceFile(replacement, kept);
    });
    const Status swapped = co_await replaced;
    QFile::remove(candidate.path); // gone already when it was renamed into place
    if (!swapped) {
        qCWarning(lcDatabase).noquote() << "Restore: the current database stays:" << swapped.error();
        co_return BackupOutcome{BackupResult::ReplaceFailed, {}, swapped.error()};
    }
    qCInfo(lcDatabase).noquote() << "Restored the database from" << archivePath << "- the previous one is kept as" << kept;
    report(1);
    // The kept path is the result, so the caller can tell where the previous database went.
    co_return BackupOutcome{BackupResult::Done, kept, {}};
}

} // namespace tablebee
