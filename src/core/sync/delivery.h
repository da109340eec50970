#pragma once

#include "outbound_queue.h"
#include "records/bill.h"
#include "records/user_role.h"
#include "sync_events.h"
#include "sync_messages.h"
#include "sync_options.h"

#include <QHash>
#include <QObject>
#include <QTimer>

#include <QCoro/QCoroTask>

#include <functional>
#include <map>

namespace tablebee {

namespace sync::title {
inline constexpr char orderAck[] = "orderAck";
} // namespace sync::title

/// Whether the kitchen has each bill. A kitchen acknowledges every order and change it stored
/// ("orderAck", to the room: the order numbers with the number of lines it holds); every
/// device keeps, per bill it sent or heard of, whether the kitchen holds all of its lines.
/// A bill the kitchen has not acknowledged within `ackDeadline` while a kitchen is in the room
/// is late. What each device works as is learnt from its catch-up summaries.
///
/// Threads: the UI thread. Kept in memory: after a restart a bill is known again once it is
/// sent, heard of or acknowledged.
class Delivery : public QObject {
    Q_OBJECT
public:
    enum class State { Unknown, Sent, InKitchen, Late };

    Delivery(OutboundQueue &outbound, SyncEvents &events, const SyncServiceOptions &options,
             std::function<std::optional<UserRole>()> role, std::function<QStringList()> peers,
             QObject *parent = nullptr);

    /// This device announced the bill (made it, or added to it).
    void noteSent(const Bill &bill);
    /// A bill was stored here from another device: a kitchen acknowledges it (in batches).
    void noteStored(const Bill &bill);
    /// A peer holds these days' bills as this device does: a kitchen then has all of them.
    void notePeerHolds(const QString &peerId, const QStringList &days);
    /// A peer said what it works as.
    void notePeerRole(const QString &peerId, const QString &role);
    /// Handles a received "orderAck"; false for another title.
    bool handle(const sync::Message &message);

    [[nodiscard]] State stateOf(const QString &orderNumber) const;
    /// stateOf for a bill this device announced since it started; Unknown for any other.
    [[nodiscard]] State ownStateOf(const QString &orderNumber) const;
    [[nodiscard]] static QString stateName(State state);
    /// How many of the bills known here are in each state.
    [[nodiscard]] std::map<State, int> counts() const;
    [[nodiscard]] bool kitchenInRoom() const;

Q_SIGNALS:
    void handled(const QString &title);

private:
    void sendAcks();
    void scanLate();
    struct Entry {
        int lines = 0;        ///< lines the bill holds as last sent or heard of
        int ackedLines = 0;   ///< lines the kitchen said it holds
        qint64 since = 0;     ///< when lines went beyond what was acknowledged
        bool late = false;
        QString day;          ///< the bill's date (yyyyMMdd)
        bool own = false;     ///< this device announced it
    };
    /// The entry of a bill sent or heard of, brought up to its lines.
    Entry &track(const Bill &bill);
    OutboundQueue &m_outbound;
    SyncEvents &m_events;
    const SyncServiceOptions &m_options;
    std::function<std::optional<UserRole>()> m_role;
    std::function<QStringList()> m_peers;
    QHash<QString, Entry> m_bills;
    QHash<QString, QString> m_peerRoles;
    QHash<QString, int> m_pendingAcks;
    QTimer m_ackBatch;
    QTimer m_lateScan;
};

} // namespace tablebee
