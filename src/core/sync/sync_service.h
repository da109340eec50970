#pragma once

#include "catch_up.h"
#include "connection_state.h"
#include "database/database_service.h"
#include "device_id_guard.h"
#include "full_sync.h"
#include "hive_protocols.h"
#include "inbound_dispatch.h"
#include "outbound_queue.h"
#include "preferences/key_value_store.h"
#include "records/user_role.h"
#include "room_membership.h"
#include "sync_events.h"
#include "sync_options.h"

#include <QObject>

#include <QCoro/QCoroTask>

#include <optional>
#include <vector>

namespace tablebee {

/// Keeps the devices of a restaurant in step: announces local changes to the other devices of
/// the room, applies theirs to the local database, and runs the full data sync.
///
/// It is made of four parts, each in its own file, that it builds and wires once:
/// - `RoomMembership` — the room client, joining, the peers, reconnection; writes `connection()`;
/// - `OutboundQueue` — sending, the stored offline queue, resending to arriving devices;
/// - `InboundDispatch` — ordered deciphering and decoding, the handlers, the database effects;
/// - `FullSync` — the request, the answer, collecting and merging answers;
/// - `CatchUp` — summaries of the bills held, and the exchange of what one device lacks;
/// - `Delivery` — the kitchen's acknowledgements: whether it has each order;
/// - `DeviceIdGuard` — a new device id when another device's bills carry this one's.
///
/// What it applied from other devices is told through `events()` (one signal per kind of
/// change, whatever station the device works as); the service owns that object and the
/// device's one `ConnectionState`. Its own signals are diagnostics.
///
/// Threads: lives on the UI thread. Deciphering, JSON decoding and merging run on the thread
/// pool, database steps on the database thread; results come back to the UI thread.
class SyncService : public QObject, public MessageSender {
    Q_OBJECT
public:
    SyncService(DatabaseService &db, SyncServiceOptions options, QObject *parent = nullptr);
    ~SyncService() override;

    /// The changes applied from other devices.
    [[nodiscard]] SyncEvents &events() { return m_events; }
    /// How this device is connected to its room; written by the membership (and, while it
    /// looks for the public address, by the messaging service).
    [[nodiscard]] ConnectionState &connection() { return m_connection; }
    [[nodiscard]] const ConnectionState &connection() const { return m_connection; }

    [[nodiscard]] RoomMembership &membership() { return m_membership; }
    [[nodiscard]] OutboundQueue &outbound() { return m_outbound; }
    [[nodiscard]] InboundDispatch &inbound() { return m_inbound; }
    [[nodiscard]] FullSync &fullSync() { return m_fullSync; }
    [[nodiscard]] CatchUp &catchUp() { return m_catchUp; }
    [[nodiscard]] Delivery &delivery() { return m_delivery; }
    [[nodiscard]] DeviceIdGuard &deviceIdGuard() { return m_deviceIdGuard; }

    /// Where the room client comes from; set before initialize().
    void setRoomClientFactory(HiveRoomClientFactory factory) { m_membership.setRoomClientFactory(std::move(factory)); }
    /// The device's order numbers, kept its own (DeviceIdGuard): checked against the stored
    /// bills once the event loop runs, then against every bill received. Not owned.
    void setOrderNumbers(OrderNumberGenerator *numbers);
    /// Where the offline queue is kept ("hive_message_queue"); its stored entries are loaded
    /// at once. Not owned.
    void setQueueStore(KeyValueStore *store) { m_outbound.setStore(store); }
    /// The client messages are handed to when there is no room client (tests and benches);
    /// initialize() sets it to the room client.
    void setClient(HiveClient *client) { m_outbound.setClient(client); }

    /// Makes the room client and hands it the parts as its delegates; idempotent.
    QCoro::Task<Result<Done>> initialize() { return m_membership.initialize(); }
    [[nodiscard]] bool isInitialized() const { return m_membership.isInitialized(); }
    /// Joins `roomName`, a `role` given becoming the station's (see RoomMembership::connectToRoom).
    QCoro::Task<Result<Done>> connectToRoom(QString roomName, std::optional<UserRole> role)
    {
        return m_membership.connectToRoom(std::move(roomName), role);
    }
    /// Leaves the room for good (program end): no reconnection follows.
    QCoro::Task<void> shutdown() { return m_membership.shutdown(); }

    [[nodiscard]] bool isConnected() const { return m_connection.joined(); }
    /// In the room or not without a room client (tests and benches).
    void setConnected(bool connected) { m_membership.setConnected(connected); }
    [[nodiscard]] bool isJoining() const { return m_membership.isJoining(); }
    [[nodiscard]] bool isReconnecting() const { return m_membership.isReconnecting(); }
    [[nodiscard]] int reconnectAttempts() const { return m_membership.reconnectAttempts(); }
    [[nodiscard]] const QString &roomName() const { return m_connection.roomName(); }
    [[nodiscard]] const QStringList &connectedPeers() const { return m_membership.connectedPeers(); }
    void setConnectedPeers(QStringList peers) { m_membership.setConnectedPeers(std::move(peers)); }
    [[nodiscard]] int peerCount() const { return m_connection.peerCount(); }
    /// The station announced when joining, in catch-up summaries and in a full-sync request;
    /// a join without a role keeps it.
    [[nodiscard]] std::optional<UserRole> currentRole() const { return m_membership.currentRole(); }
    void setCurrentRole(std::optional<UserRole> role) { m_membership.setCurrentRole(role); }

    /// Sends or queues (see OutboundQueue::sendMessage); never fails towards the caller.
    QCoro::Task<void> sendMessage(QString body, QString title, Json userInfo) override;
    /// The restaurant's shared key: every message sent and deciphered from now on uses it
    /// (queued messages are enciphered when they go out, so they take it too).
    void setPassPhrase(const QString &passPhrase) { m_options.passPhrase = passPhrase; }

    /// Messages kept while they could not be sent, oldest first.
    [[nodiscard]] const std::vector<Json> &messageQueue() const { return m_outbound.messages(); }

    /// Asks every device of the room for its data; false when not connected or alone.
    QCoro::Task<bool> requestSync() { return m_fullSync.request(); }
    [[nodiscard]] bool isWaitingForSync() const { return m_fullSync.isWaiting(); }

Q_SIGNALS:
    void queueLengthChanged(int length);
    /// A join ended (also one that a second caller waits for).
    void joinFinished(bool ok, const QString &error);
    /// A received message was handled to its end (whatever it changed); for diagnostics and tests.
    void messageHandled(const QString &title);
    /// A received message was dropped before any handler ran; `reason` says why.
    void messageDropped(const QString &reason);
    /// A message was handed to the client (`sent`) or queued.
    void messageSent(const QString &title, bool sent);
    /// A message of this device's was too large for the server and was dropped before sending
    /// (see OutboundQueue::messageRefused); the station tells its user.
    void messageRefused(const QString &title, qint64 bytes);

private:
    // Built in this order; each part refers only to those above it (the membership hears of
    // the inbound dispatch, its messages delegate, once all are built).
    SyncServiceOptions m_options;
    SyncEvents m_events;
    ConnectionState m_connection;
    OutboundQueue m_outbound;
    RoomMembership m_membership;
    FullSync m_fullSync;
    Delivery m_delivery;
    CatchUp m_catchUp;
    InboundDispatch m_inbound;
    DeviceIdGuard m_deviceIdGuard;
};

} // namespace tablebee
