#pragma once

#include "sync/full_sync.h"
#include "sync/sync_service.h"

#include <QObject>

#include <QCoro/QCoroTask>

#include <chrono>
#include <optional>

namespace tablebee {

/// How the settings' sync tile's request ended.
struct SyncAsk {
    enum class Kind {
        noDevices, ///< not in the room, or nobody else is
        noAnswer,  ///< asked, and no device answered within the wait
        merged,    ///< answers came and were merged
        failed,    ///< answers came but merging them failed
    };
    Kind kind = Kind::noDevices;
    FullSyncReport report;
};

/// What the settings need from the sync side: the app adapts the sync service, tests a fake.
class SyncPort : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    /// Asks every other device of the room for its data and waits until their answers are
    /// merged (or none came in time).
    virtual QCoro::Task<SyncAsk> requestSync() = 0;

Q_SIGNALS:
    /// The running request came further: parts and records received of those announced.
    void progress(const tablebee::FullSyncProgress &progress);
};

/// The sync tile's port over the device's sync service.
class ServiceSyncPort final : public SyncPort {
    Q_OBJECT
public:
    explicit ServiceSyncPort(SyncService &sync, QObject *parent = nullptr);
    QCoro::Task<SyncAsk> requestSync() override;
    /// How long to wait for the end of a request beyond the collection time (merging a large
    /// data set takes a while), counted again from each sign of progress.
    void setApplyAllowance(std::chrono::milliseconds allowance) { m_allowance = allowance; }

private:
    SyncService &m_sync;
    std::chrono::milliseconds m_allowance{30000};
};

} // namespace tablebee
