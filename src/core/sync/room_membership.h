#pragma once

#include "connection_state.h"
#include "hive_protocols.h"
#include "records/user_role.h"
#include "sync_options.h"
#include "util/backoff.h"

#include <QObject>
#include <QStringList>
#include <QTimer>

#include <QCoro/QCoroTask>

#include <functional>
#include <memory>
#include <optional>

namespace tablebee {

/// Makes the room client when the service is initialised.
using HiveRoomClientFactory = std::function<std::unique_ptr<HiveRoomClient>()>;

/// This device's place in its restaurant's room: owns the room client (made by initialize()),
/// hears its lifecycle and peer reports, joins one room at a time, keeps the list of the other
/// devices, and after a loss reconnects with a growing delay for as long as it takes.
///
/// Writes the phase, peer count and room name of `connection`, the device's one connection
/// state: joined while in the room, connecting while a join runs or a reconnection is
/// scheduled, offline otherwise.
///
/// Threads: the UI thread. `connection` outlives the membership.
class RoomMembership : public QObject, public HiveLifecycleDelegate, public HiveRemotePeerDelegate {
    Q_OBJECT
public:
    RoomMembership(ConnectionState &connection, const SyncServiceOptions &options, QObject *parent = nullptr);
    ~RoomMembership() override;

    /// Who hears the messages the room client receives (none: nobody); not owned.
    void setMessagesDelegate(HiveMessagesDelegate *messages);

    /// Where the room client comes from; set before initialize().
    void setRoomClientFactory(HiveRoomClientFactory factory) { m_factory = std::move(factory); }
    /// Makes the room client and hands it the delegates; idempotent.
    QCoro::Task<Result<Done>> initialize();
    [[nodiscard]] bool isInitialized() const { return m_roomClient != nullptr; }
    /// Joins `roomName`; completes when the room is joined. A `role` given becomes the
    /// station's role; none (the connection step, which knows no station) keeps the station's
    /// role as it is. Every join announces the station's role. While a join is running, a
    /// second call waits for it and gets its result; a pending reconnection attempt is started
    /// at once as this join.
    QCoro::Task<Result<Done>> connectToRoom(QString roomName, std::optional<UserRole> role);
    /// Leaves the room for good (program end): no reconnection follows.
    QCoro::Task<void> shutdown();

    /// Marks the device as in its room or not without a room client (tests and benches that
    /// drive the service directly).
    void setConnected(bool connected);
    [[nodiscard]] bool isJoining() const { return m_joining; }
    [[nodiscard]] bool isReconnecting() const { return m_reconnecting; }
    [[nodiscard]] int reconnectAttempts() const { return m_backoff.attempts(); }
    /// The delay before the next attempt when one is scheduled.
    [[nodiscard]] std::chrono::milliseconds pendingReconnectDelay() const { return m_backoff.last(); }
    [[nodiscard]] const QStringList &connectedPeers() const { return m_peers; }
    void setConnectedPeers(QStringList peers);
    /// The station this device works as: announced when joining, in catch-up summaries and in
    /// full-sync requests. Only the station (setCurrentRole) or a join given a role changes it;
    /// joins and reconnections without one keep it.
    [[nodiscard]] std::optional<UserRole> currentRole() const { return m_role; }
    void setCurrentRole(std::optional<UserRole> role);

    // HiveLifecycleDelegate
    void onConnectedToRoom() override;
    void onDisconnectedFromRoom(const std::optional<QString> &reason) override;
    void onConnectionFailed(const QString &error) override;
    void onReceiveWarning(const HiveError &warning) override;
    void onReceiveError(const HiveError &error) override;
    void onRoomLockStatusChange(bool locked, const std::optional<QString> &byPeerId) override;

    // HiveRemotePeerDelegate
    void onReceiveRemotePeerInRoom(const QString &peerId, const Json &userInfo) override;
    void onRemotePeerJoined(const QString &peerId, const Json &userInfo, bool hasDataChannel) override;
    void onRemotePeerLeftRoom(const QString &peerId) override;
    void onRemotePeerDisconnected(const QString &peerId) override;
    void onRemotePeerConnectionError(const QString &peerId, const HiveError &error) override;
    void onRemotePeerUserDataReceived(const QString &peerId, const Json &userData) override;

Q_SIGNALS:
    /// The room client was made: messages go to it from now on.
    void clientMade(tablebee::HiveClient *client);
    /// The device is in its room (again).
    void joined();
    /// Another device is in the room now.
    void peerArrived(const QString &peerId);
    /// A join ended (also one that a second caller waits for).
    void joinFinished(bool ok, const QString &error);
    /// The station's role changed; the room has not heard of it yet.
    void roleChanged();

private:
    void addPeer(const QString &peerId);
    void removePeer(const QString &peerId);
    void lost();
    void scheduleReconnect();
    QCoro::Task<void> reconnect();
    QCoro::Task<Result<Done>> join(QString roomName);

    ConnectionState &m_connection;
    HiveMessagesDelegate *m_messages = nullptr;
    HiveRoomClientFactory m_factory;
    std::unique_ptr<HiveRoomClient> m_roomClient;
    bool m_joining = false;
    /// The running join's outcome, shared with callers that arrive while it runs.
    struct JoinOutcome;
    std::shared_ptr<JoinOutcome> m_joinOutcome;
    bool m_reconnecting = false;
    bool m_shuttingDown = false;
    Backoff m_backoff;
    QTimer m_reconnectTimer;
    QStringList m_peers;
    std::optional<UserRole> m_role;
};

} // namespace tablebee
