#pragma once

#include "connection_state.h"
#include "database/database_service.h"
#include "outbound_queue.h"
#include "records/user_role.h"
#include "sync_events.h"
#include "sync_messages.h"
#include "sync_options.h"

#include <QHash>
#include <QObject>
#include <QTimer>

#include <QCoro/QCoroTask>

#include <functional>

namespace tablebee {

/// Brings devices that missed messages (away, cut off without noticing, or unable to store
/// one) back to the same bills as the others, without a full sync.
///
/// On every join, whenever a device arrives, after a received change could not be stored and
/// every `catchUpInterval` while in the room, the device tells the room in a small message
/// what it holds per day ("catchUpSummary"). A device whose days differ answers the sender
/// alone with its bills' states for those days ("catchUpIndex"); the sender then hands over
/// the bills the other lacks or holds in an older state and asks for those it lacks itself
/// ("catchUpWant"), in bounded batches ("catchUpBills"), merged on arrival (mergeBills). A
/// device's own changes thus stay with it, and keep being offered, until the others hold them.
///
/// Threads: the UI thread; database steps on the database thread.
class CatchUp : public QObject {
    Q_OBJECT
public:
    CatchUp(DatabaseService &db, OutboundQueue &outbound, const ConnectionState &connection, SyncEvents &events,
            const SyncServiceOptions &options, QObject *parent = nullptr);

    /// What this device works as, announced in its summaries.
    void setRole(std::function<std::optional<UserRole>()> role) { m_role = std::move(role); }
    /// While `bringing` says so (this device's full sync is bringing every bill), bills are
    /// neither asked for nor compared: they would come twice. The comparison follows the end
    /// of the full sync (see SyncService).
    void setBillsComing(std::function<bool()> bringing) { m_billsComing = std::move(bringing); }
    /// Whether this device is sending a device an answer in parts: its summary then gets no
    /// index (the answer brings what the index would show).
    void setAnswering(std::function<bool(const QString &peerId)> answering) { m_answering = std::move(answering); }
    /// Bills being sent to `peerId` for its catch-up stop: it asked for every bill another
    /// way (a full sync in parts, answered from here). For a while no bills are offered to it
    /// unasked either: they travel in the answer.
    void stopSendingTo(const QString &peerId);
    /// A summary shortly (coalesced with any other pending one).
    void soon();
    /// Sends this device's summary to the room now; nothing while not in the room or alone.
    QCoro::Task<void> sendSummary();
    /// Handles a received catch-up message from `peerId`; false for another title.
    bool handle(const sync::Message &message, const QString &peerId);

Q_SIGNALS:
    /// Bills received through catch-up were stored: `added` new, `changed` merged into older copies.
    void billsCaughtUp(int added, int changed);
    /// A received bill was stored; `bill` as it now stands here. `clash`: another bill of that
    /// number was stored here (see MergedBill).
    void billStored(const tablebee::Bill &bill, bool clash);
    /// A device's summary shows it holds these days' bills exactly as this device does.
    void peerHoldsDays(const QString &peerId, const QStringList &days);
    /// A device said in its summary what it works as ("" for nothing).
    void peerRole(const QString &peerId, const QString &role);
    /// Received bills could not be stored.
    void storeFailed();
    /// A catch-up message was handled to its end, or dropped with a logged reason.
    void handled(const QString &title);

private:
    QCoro::Task<void> onSummary(Json userInfo, QString peerId);
    QCoro::Task<void> onIndex(Json userInfo, QString peerId);
    QCoro::Task<void> onWant(Json userInfo, QString peerId);
    QCoro::Task<void> onBills(Json userInfo, QString peerId);
    QCoro::Task<void> sendBills(QStringList orderNumbers, QString peerId);
    [[nodiscard]] bool inRoomWithOthers() const { return m_connection.joined() && m_connection.peerCount() > 0; }
    [[nodiscard]] bool fullSyncBringing() const;
    [[nodiscard]] bool answeredInPartsLately(const QString &peerId) const;

    DatabaseService &m_db;
    OutboundQueue &m_outbound;
    const ConnectionState &m_connection;
    SyncEvents &m_events;
    const SyncServiceOptions &m_options;
    QTimer m_period;
    QTimer m_soon;
    bool m_summarising = false;
    int m_failedWrites = 0; // in a row: the next summary after a failed write waits longer
    QHash<QString, qint64> m_asked;
    std::function<std::optional<UserRole>()> m_role; // order number → when it was last asked for
    std::function<bool()> m_billsComing;
    std::function<bool(const QString &)> m_answering;
    QHash<QString, int> m_sendGeneration; // by peer: sends begun under another are given up
    QHash<QString, qint64> m_answeredInParts; // by peer: when a full sync in parts was answered
};

} // namespace tablebee
