/*
 * Presents the backup service of a BackupStation to the interface. startBackup exports the
 * database to a temporary archive kept in m_archive; saveTo copies that archive to a chosen place,
 * discard drops it, and restoreFrom replaces the database with one read from a file. Each run
 * coroutine sets an activity, awaits the service, and uses a QPointer to check whether this object
 * still exists. It then clears the activity and emits a result signal. Progress from the service
 * reaches progress only while busy() holds.
 */
#include "backup_restore.h"

#include "util/clock.h"

#include <QFile>
#include <QLocale>

namespace tablebee {

BackupRestore::BackupRestore(QObject *parent) : QObject(parent) {}

// The archive is handed to removeLater rather than deleted here.
BackupRestore::~BackupRestore()
{
    // An archive nobody chose a place for does not stay in the temporary folder.
    if (!m_archive.isEmpty())
        BackupService::removeLater(m_archive);
}

void BackupRestore::setStation(BackupStation *station)
{
    if (m_station == station)
        return;
    // Disconnects from the old service first, so that its progress no longer reaches this object.
    if (m_station)
        disconnect(&m_station->service(), nullptr, this, nullptr);
    m_station = station;
    if (m_station)
        connect(&m_station->service(), &BackupService::progress, this, [this](double fraction) {
            if (busy())
                setProgress(fraction);
        });
    Q_EMIT stationChanged();
}

QString BackupRestore::suggestedName() const
{
    // Before an export this is a fresh name from the clock; afterwards it is the archive's file
    // name, the part after the last '/'.
    return m_archive.isEmpty() ? BackupService::archiveName(clock::nowMs()) : m_archive.section(u'/', -1);
}

// Done gives an empty text; every other result maps to a translated message.
QString BackupRestore::describe(const BackupOutcome &outcome, qint64 entryLimit)
{
    switch (outcome.result) {
    case BackupResult::Done:
        return {};
    case BackupResult::DatabaseMissing:
        return qtTrId("backupDatabaseMissing");
    case BackupResult::WriteFailed:
        return qtTrId("backupWriteFailed");
    case BackupResult::FileMissing:
        return qtTrId("backupFileNotFound");
    case BackupResult::NotZip:
        return qtTrId("backupNotZip");
    case BackupResult::NoDatabaseEntry:
        return qtTrId("backupNoDatabase");
    case BackupResult::EntryTooLarge:
        // The message shows the entry limit as a localized size.
        return qtTrId("backupTooLarge").arg(QLocale().formattedDataSize(entryLimit));
    case BackupResult::NotValidDatabase:
        return qtTrId("backupNotValid");
    case BackupResult::TooNew:
        return qtTrId("backupTooNew");
    case BackupResult::ReplaceFailed:
        return qtTrId("backupNotPutInPlace");
    }
    return {};
}

void BackupRestore::startBackup()
{
    if (!m_station || busy())
        return;
    runBackup();
}

void BackupRestore::saveTo(const QUrl &destination)
{
    if (!m_station || busy() || m_archive.isEmpty())
        return;
    // A URL that is not a local file is passed on as its full string.
    runSave(destination.isLocalFile() ? destination.toLocalFile() : destination.toString());
}

void BackupRestore::discard()
{
    if (busy())
        return;
    if (!m_archive.isEmpty())
        BackupService::removeLater(m_archive);
    setArchive({});
    Q_EMIT backupCancelled();
}

void BackupRestore::restoreFrom(const QUrl &file)
{
    if (!m_station || busy())
        return;
    runRestore(file.isLocalFile() ? file.toLocalFile() : file.toString());
}

QCoro::Task<void> BackupRestore::runBackup()
{
    QPointer<BackupRestore> alive(this);
    // An earlier unsaved archive is removed before a new export starts.
    if (!m_archive.isEmpty())
        BackupService::removeLater(m_archive);
    setArchive({});
    setActivity(QStringLiteral("backup"));
    BackupService &service = m_station->service();
    auto exporting = service.exportDatabase();
    const BackupOutcome outcome = co_await exporting;
    // If this object was destroyed during the export, nobody can save the new archive, so it is
    // removed.
    if (!alive) {
        if (outcome.ok())
            BackupService::removeLater(outcome.path);
        co_return;
    }
    setActivity({});
    // A missing database is reported as a cancellation, not as a failure.
    if (outcome.result == BackupResult::DatabaseMissing) {
        Q_EMIT backupCancelled();
    } else if (!outcome.ok()) {
        Q_EMIT backupFailed(describe(outcome, service.options().entryLimit));
    } else {
        setArchive(outcome.path);
        Q_EMIT archiveReady();
    }
}

QCoro::Task<void> BackupRestore::runSave(QString destination)
{
    QPointer<BackupRestore> alive(this);
    setActivity(QStringLiteral("saving"));
    BackupService &service = m_station->service();
    // Keeps the path in a local copy, because m_archive can change while the save is awaited.
    const QString archive = m_archive;
    auto saving = service.saveArchive(archive, destination);
    const BackupOutcome outcome = co_await saving;
    if (!alive)
        co_return;
    setActivity({});
    if (outcome.ok()) {
        setArchive({});
        Q_EMIT backupSaved(outcome.path);
    } else {
        // After a failed save, the temporary archive is removed and the user has to export again.
        BackupService::removeLater(archive);
        setArchive({});
        Q_EMIT backupFailed(describe(outcome, service.options().entryLimit));
    }
}

QCoro::Task<void> BackupRestore::runRestore(QString file)
{
    QPointer<BackupRestore> alive(this);
    // The station is guarded separately, so its state is updated after a restore even when this
    // object is gone.
    QPointer<BackupStation> station(m_station);
    setActivity(QStringLiteral("restore"));
    BackupService &service = m_station->service();
    // The limit is read before awaiting, so describe() can use it after the service call.
    const qint64 limit = service.options().entryLimit;
    auto restoring = service.restoreDatabase(std::move(file));
    const BackupOutcome outcome = co_await restoring;
    if (outcome.ok() && station) {
        // Every list in use reads the restored file; nobody is logged in to it yet.
        station->state().syncCompleted(true);
        station->state().setCurrentStaff(std::nullopt);
    }
    if (!alive)
        co_return;
    setActivity({});
    if (outcome.ok())
        Q_EMIT restored();
    else
        Q_EMIT restoreFailed(describe(outcome, limit));
}

void BackupRestore::setActivity(const QString &activity)
{
    if (m_activity == activity)
        return;
    m_activity = activity;
    // Progress is -1 while idle or saving, and starts at 0 for a backup or restore.
    setProgress(activity.isEmpty() || activity == QLatin1String("saving") ? -1 : 0);
    Q_EMIT activityChanged();
}

void BackupRestore::setProgress(double progress)
{
    // Adds 2 to both values because qFuzzyCompare is unreliable at zero. For example, -1 and 0 are
    // compared as 1 and 2.
    if (qFuzzyCompare(m_progress + 2, progress + 2))
        return;
    m_progress = progress;
    Q_EMIT progressChanged();
}

void BackupRestore::setArchive(const QString &archive)
{
    if (m_archive == archive)
        return;
    m_archive = archive;
    Q_EMIT pendingArchiveChanged();
}

} // namespace tablebee
