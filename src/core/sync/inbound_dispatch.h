#pragma once

#include "catch_up.h"
#include "delivery.h"
#include "database/database_service.h"
#include "full_sync.h"
#include "hive_protocols.h"
#include "sync_events.h"
#include "sync_messages.h"
#include "sync_options.h"

#include <QObject>

#include <functional>
#include <map>
#include <memory>

namespace tablebee {

/// The receiving side of sync: what the room client hands over is deciphered and decoded on
/// the thread pool, several at once, and handed to its handler in the order it arrived. Each
/// handler applies the change to the local database and emits the matching signal of
/// `SyncEvents`, whatever station the device works as.
///
/// Every handler catches its own failures, logs one line, keeps what it already wrote and
/// emits messageHandled at its end; each handler's first database step is queued when it
/// starts, so the database sees the messages in their order of arrival too.
///
/// Threads: the UI thread. Every reference outlives the dispatch.
class InboundDispatch : public QObject, public HiveMessagesDelegate {
    Q_OBJECT
public:
    InboundDispatch(DatabaseService &db, FullSync &fullSync, CatchUp &catchUp, Delivery &delivery, SyncEvents &events,
                    const SyncServiceOptions &options, QObject *parent = nullptr);

    // HiveMessagesDelegate
    void onServerMessageReceived(Json payload, const QString &peerId) override;
    void onP2PMessageReceived(Json payload, const QString &peerId) override;

Q_SIGNALS:
    /// A received message was handled to its end (whatever it changed); for diagnostics and tests.
    void messageHandled(const QString &title);
    /// A received message was dropped before any handler ran; `reason` says why.
    void messageDropped(const QString &reason);
    /// A received change could not be written here: what it carried is missing until caught up.
    void storeFailed();
    /// A received bill was stored (or found stored); `bill` as it now stands here. `clash`:
    /// another bill of that number was stored here (see MergedBill).
    void billStored(const tablebee::Bill &bill, bool clash);

private:
    void receive(Json payload, const QString &peerId);
    void dispatch(sync::Message message, const QString &peerId);

    QCoro::Task<void> handleOrderMade(sync::Message m);
    QCoro::Task<void> handleOrderChanged(sync::Message m);
    QCoro::Task<void> handleCheckout(sync::Message m);
    QCoro::Task<void> handleBillAlreadyPaid(sync::Message m);
    QCoro::Task<void> handleDish(sync::Message m);
    QCoro::Task<void> handleDishDeleted(sync::Message m);
    QCoro::Task<void> handleCategory(sync::Message m);
    QCoro::Task<void> handleStaff(sync::Message m);
    QCoro::Task<void> handleBranding(sync::Message m);

    DatabaseService &m_db;
    FullSync &m_fullSync;
    CatchUp &m_catchUp;
    Delivery &m_delivery;
    SyncEvents &m_events;
    const SyncServiceOptions &m_options;

    // Received messages being deciphered, handed on in order of arrival.
    struct Decoded {
        std::shared_ptr<Result<sync::Message>> result;
        std::function<void(const QString &)> drop;
        QString peerId;
    };
    quint64 m_nextArrival = 0;
    quint64 m_nextDispatch = 0;
    std::map<quint64, Decoded> m_decoded;
};

} // namespace tablebee
