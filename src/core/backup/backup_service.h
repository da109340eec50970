#pragma once

#include "database/database_service.h"

#include <QObject>
#include <QString>

#include <QCoro/QCoroTask>

namespace tablebee {

struct BackupOptions {
    /// Where archives are written before they are saved elsewhere; the system's temporary
    /// folder when empty.
    QString temporaryFolder;
    /// The largest database entry a restore unpacks.
    qint64 entryLimit = qint64(1) << 30;
    /// Database pages copied per step of an export; other database work runs between steps.
    int pagesPerStep = 512;
};

/// How a backup or restore ended.
enum class BackupResult {
    Done,
    /// Export: there is no database file yet.
    DatabaseMissing,
    /// Export: the copy of the database or the archive could not be written.
    WriteFailed,
    /// Restore: the chosen file does not exist (or cannot be read).
    FileMissing,
    /// Restore: the chosen file is not a zip archive.
    NotZip,
    /// Restore: no entry ends with .db, .sqlite or .sqlite3.
    NoDatabaseEntry,
    /// Restore: the database entry is larger than the limit.
    EntryTooLarge,
    /// Restore: the entry is not an intact database with this program's tables.
    NotValidDatabase,
    /// Restore: the entry's database was written by a newer version of the program.
    TooNew,
    /// Restore: the checked database could not be put in place (the current one stays).
    ReplaceFailed,
};

struct BackupOutcome {
    BackupResult result = BackupResult::Done;
    /// Export: the archive written. Restore: the copy of the replaced database.
    QString path;
    /// What went wrong, for the log and as the detail of a message.
    QString detail;
    [[nodiscard]] bool ok() const { return result == BackupResult::Done; }
};

/// Backups of this device's database as zip archives, and restoring from them.
///
/// An export copies the database through SQLite's online backup on the database thread, in
/// steps, into a temporary file, and packs it as the archive's one entry "ordersystem.db".
/// A restore unpacks the archive's first entry named *.db, *.sqlite or *.sqlite3 to a
/// temporary file beside the database, checks it (an intact SQLite file with this program's
/// tables at a version it can open), and only then has the database thread swap it in; the
/// replaced file is kept beside it under a dated name. Any failure leaves the current
/// database in place and open.
///
/// Threads: lives on the UI thread; file work runs on the thread pool, database work on the
/// database thread, and only `progress` and the results come back. It must outlive the
/// operations it runs.
class BackupService : public QObject {
    Q_OBJECT
public:
    /// `db` outlives this object.
    explicit BackupService(DatabaseService &db, BackupOptions options = {}, QObject *parent = nullptr);

    /// The archive's file name for a time in milliseconds since the epoch.
    [[nodiscard]] static QString archiveName(qint64 msSinceEpoch);
    /// Whether an archive entry of that name holds a database to restore.
    [[nodiscard]] static bool isDatabaseEntry(const QString &name);

    /// Removes the file at `path` on the thread pool: unlinking a file of tens of megabytes
    /// (a copy of the database, an archive) can take longer than a frame.
    static void removeLater(const QString &path);

    /// Writes the backup archive into the temporary folder; `path` is the archive.
    QCoro::Task<BackupOutcome> exportDatabase();
    /// Moves an archive written by exportDatabase to `destination` (replacing a file there).
    QCoro::Task<BackupOutcome> saveArchive(QString archive, QString destination);
    /// Replaces the database by the one in the archive at `archivePath`.
    QCoro::Task<BackupOutcome> restoreDatabase(QString archivePath);

    [[nodiscard]] const BackupOptions &options() const { return m_options; }
    void setEntryLimit(qint64 bytes) { m_options.entryLimit = bytes; }

Q_SIGNALS:
    /// The share done of the operation under way, from 0 to 1; -1 while the remaining work
    /// cannot be measured.
    void progress(double fraction);

private:
    void report(double fraction);

    DatabaseService &m_db;
    BackupOptions m_options;
};

} // namespace tablebee
