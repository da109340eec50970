#pragma once

#include "backup_station.h"

#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <QCoro/QCoroTask>

namespace tablebee {

/// The state behind one backup page: a backup written, then saved where the user chooses, and
/// a restore from a chosen archive, each with its progress; the outcome as a signal with the
/// text to show.
///
/// Threads: the UI thread; the work runs in the station's service. `station` outlives this
/// object; QML sets it once. An operation that ends after the page has gone tells nobody.
class BackupRestore : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tablebee::BackupStation *station READ station WRITE setStation NOTIFY stationChanged REQUIRED)
    /// "", "backup" (writing the archive), "saving" (moving it to its place) or "restore".
    Q_PROPERTY(QString activity READ activity NOTIFY activityChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY activityChanged)
    /// The share done, 0 to 1; -1 while it cannot be told.
    Q_PROPERTY(double progress READ progress NOTIFY progressChanged)
    /// The archive written and waiting for a place to be saved to; "" when none.
    Q_PROPERTY(QString pendingArchive READ pendingArchive NOTIFY pendingArchiveChanged)
    /// The file name the save dialog suggests.
    Q_PROPERTY(QString suggestedName READ suggestedName NOTIFY pendingArchiveChanged)

public:
    explicit BackupRestore(QObject *parent = nullptr);
    ~BackupRestore() override;

    [[nodiscard]] BackupStation *station() const { return m_station; }
    void setStation(BackupStation *station);
    [[nodiscard]] QString activity() const { return m_activity; }
    [[nodiscard]] bool busy() const { return !m_activity.isEmpty(); }
    [[nodiscard]] double progress() const { return m_progress; }
    [[nodiscard]] QString pendingArchive() const { return m_archive; }
    [[nodiscard]] QString suggestedName() const;

    /// Writes the archive; then archiveReady (choose a place: saveTo or discard), backupCancelled
    /// or backupFailed.
    Q_INVOKABLE void startBackup();
    /// Saves the archive waiting at `destination`: backupSaved or backupFailed.
    Q_INVOKABLE void saveTo(const QUrl &destination);
    /// No place was chosen: the archive waiting is removed; backupCancelled.
    Q_INVOKABLE void discard();
    /// Restores from the archive at `file`: restored, or restoreFailed with the reason.
    Q_INVOKABLE void restoreFrom(const QUrl &file);

    /// The text shown for a failed backup or restore.
    [[nodiscard]] static QString describe(const BackupOutcome &outcome, qint64 entryLimit);

Q_SIGNALS:
    void stationChanged();
    void activityChanged();
    void progressChanged();
    void pendingArchiveChanged();
    void archiveReady();
    void backupSaved(const QString &path);
    void backupCancelled();
    void backupFailed(const QString &message);
    void restored();
    void restoreFailed(const QString &message);

private:
    QCoro::Task<void> runBackup();
    QCoro::Task<void> runSave(QString destination);
    QCoro::Task<void> runRestore(QString file);
    void setActivity(const QString &activity);
    void setProgress(double progress);
    void setArchive(const QString &archive);

    QPointer<BackupStation> m_station;
    QString m_activity;
    double m_progress = 0;
    QString m_archive;
};

} // namespace tablebee
