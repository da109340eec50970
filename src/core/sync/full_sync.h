#pragma once

#include "database/database_service.h"
#include "hive_protocols.h"
#include "room_membership.h"
#include "sync_events.h"
#include "sync_options.h"
#include "sync_store.h"

#include <QDeadlineTimer>
#include <QObject>
#include <QTimer>

#include <QCoro/QCoroTask>

#include <vector>

namespace tablebee {

/// How this device's own request ended: how many devices it asked, how many answered within
/// the collection time, whether their data was merged without failure and what it changed.
struct FullSyncReport {
    int asked = 0;
    int answered = 0;
    bool merged = false;
    sync::MergeCounts counts;
};

/// The full data sync: asking every device of the room for its data, answering such a request
/// with this device's whole data set, collecting the answers and merging them into the local
/// database. Nothing is ever deleted by it.
///
/// A request collects answers until as many arrived as there were other devices, or until the
/// collection time is over; answers that come later, up to the late-answers time, are
/// merged as they arrive. Answers to no request of this device (another device's request, or
/// none) are dropped. One buffer is applied at a time.
///
/// Threads: the UI thread; the merge runs on the thread pool, applying on the database thread.
/// Every reference outlives the full sync.
class FullSync : public QObject {
    Q_OBJECT
public:
    FullSync(DatabaseService &db, MessageSender &sender, const RoomMembership &membership, const ConnectionState &connection,
             SyncEvents &events, const SyncServiceOptions &options, QObject *parent = nullptr);

    /// Asks every device of the room for its data; false when not in the room or alone.
    QCoro::Task<bool> request();
    [[nodiscard]] bool isWaiting() const { return m_waiting; }
    /// How long a request collects answers.
    [[nodiscard]] std::chrono::milliseconds collectionTime() const { return m_options.syncCollectionTime; }

    /// Another device asked ("requestSync"): this device's data goes to the whole room.
    QCoro::Task<void> answer();
    /// An answer arrived ("syncDish_DishType_Staff" with an object as userInfo).
    void collect(Json answer);

Q_SIGNALS:
    /// This device's request ended: its answers (none, when none came in time) are applied.
    /// A request made again while collecting ends only once, for the later one.
    void requestEnded(const tablebee::FullSyncReport &report);

private:
    QCoro::Task<void> processBuffer();

    DatabaseService &m_db;
    MessageSender &m_sender;
    const RoomMembership &m_membership;
    const ConnectionState &m_connection;
    SyncEvents &m_events;
    const SyncServiceOptions &m_options;
    bool m_waiting = false;
    bool m_processing = false;
    std::vector<Json> m_buffer;
    qsizetype m_expectedAnswers = 0;
    QTimer m_timer;
    QDeadlineTimer m_answersAccepted{0};
    // The report of the request whose collection ended, until its answers are applied.
    std::optional<FullSyncReport> m_report;
};

} // namespace tablebee
