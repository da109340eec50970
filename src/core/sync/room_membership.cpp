/*
 * Keeps this device in its room. initialize() makes the room client from the factory and registers
 * this object as its lifecycle and peer delegate. connectToRoom() and the reconnect timer both go
 * through join(), and the client's callbacks update the shared connection state and the peer list.
 * A running join publishes its outcome through a shared promise, so a second caller waits for the
 * same result. Losing the link starts a single-shot timer whose delay comes from the backoff, and
 * a completed join resets it.
 */
#include "room_membership.h"

#include "util/logging.h"

#include <QPointer>
#include <QPromise>

#include <QCoro/QCoroFuture>

namespace tablebee {

// Holds a failure until join() writes the client's result, which it does before finishing the
// promise.
struct RoomMembership::JoinOutcome {
    QPromise<void> promise;
    Result<Done> result = fail(QStringLiteral("join did not finish"));
};

RoomMembership::RoomMembership(ConnectionState &connection, const SyncServiceOptions &options, QObject *parent)
    : QObject(parent)
    , m_connection(connection)
    , m_backoff(options.reconnectDelay, options.reconnectMaxDelay, true)
{
    m_reconnectTimer.setSingleShot(true);
    // Each timeout makes one reconnection attempt; the next is scheduled only after that attempt
    // fails or the link is lost again.
    connect(&m_reconnectTimer, &QTimer::timeout, this, [this] { reconnect(); });
}

RoomMembership::~RoomMembership()
{
    // The client is owned and destroyed with the members after this body, so its delegates are
    // cleared first and it keeps no pointer into this object.
    if (m_roomClient) {
        m_roomClient->setLifecycleDelegate(nullptr);
        m_roomClient->setRemotePeerDelegate(nullptr);
        m_roomClient->setMessagesDelegate(nullptr);
    }
}

void RoomMembership::setMessagesDelegate(HiveMessagesDelegate *messages)
{
    // Kept so that a client made later by initialize() gets the same delegate.
    m_messages = messages;
    if (m_roomClient)
        m_roomClient->setMessagesDelegate(messages);
}

QCoro::Task<Result<Done>> RoomMembership::initialize()
{
    if (m_roomClient)
        co_return Result<Done>(Done{});
    if (!m_factory) {
        qCWarning(lcSync) << "cannot initialise the messaging service: no room client";
        co_return Result<Done>(fail(QStringLiteral("Hive connection not initialized")));
    }
    // The client is made at most once; a second call returns early above.
    m_roomClient = m_factory();
    if (!m_roomClient) {
        qCWarning(lcSync) << "cannot initialise the messaging service: the room client was not made";
        co_return Result<Done>(fail(QStringLiteral("Hive connection not initialized")));
    }
    m_roomClient->setLifecycleDelegate(this);
    m_roomClient->setRemotePeerDelegate(this);
    m_roomClient->setMessagesDelegate(m_messages);
    Q_EMIT clientMade(m_roomClient.get());
    qCInfo(lcSync) << "messaging service initialised";
    co_return Result<Done>(Done{});
}

QCoro::Task<Result<Done>> RoomMembership::connectToRoom(QString roomName, std::optional<UserRole> role)
{
    // The membership may be destroyed while this coroutine is suspended; after each await nothing
    // is touched unless this pointer is still set.
    QPointer<RoomMembership> alive(this);
    if (m_joining) {
        // One join at a time: this caller shares the running one's outcome.
        // A future rather than the joinFinished signal: a signal wait resumes through a
        // queued call, and an emission that comes twice before it runs would reach a
        // finished wait.
        qCInfo(lcSync).noquote() << "a join is running; waiting for it";
        // The copy of the shared pointer keeps the outcome alive even after join() resets the
        // member.
        auto outcome = m_joinOutcome;
        auto finished = outcome->promise.future();
        co_await finished;
        co_return outcome->result;
    }
    if (m_reconnectTimer.isActive()) {
        // The pending attempt is made now, as this join.
        m_reconnectTimer.stop();
        // Cleared so that the phase computed by the join counts this as a join, not as a pending
        // reconnection.
        m_reconnecting = false;
    }
    auto initialising = initialize();
    Result<Done> ready = co_await initialising;
    if (!alive)
        co_return ready;
    if (!ready) {
        qCWarning(lcSync).noquote() << "cannot join" << roomName << "-" << ready.error();
        co_return ready;
    }
    if (role)
        setCurrentRole(role);
    auto joining = join(std::move(roomName));
    Result<Done> joined = co_await joining;
    co_return joined;
}

void RoomMembership::setCurrentRole(std::optional<UserRole> role)
{
    if (role == m_role)
        return;
    m_role = role;
    qCInfo(lcSync).noquote() << "this device works as" << (role ? userRoleName(*role) : QStringLiteral("no station"));
    Q_EMIT roleChanged();
}

QCoro::Task<Result<Done>> RoomMembership::join(QString roomName)
{
    QPointer<RoomMembership> alive(this);
    // The role as it stands when the join starts; one set meanwhile reaches the room in the
    // catch-up summary that follows the join.
    const std::optional<UserRole> role = m_role;
    // The name is stored even when there is no client, because reconnection later joins this
    // stored name.
    m_connection.setRoomName(roomName);
    if (!m_roomClient) {
        Result<Done> missing = fail(QStringLiteral("Hive connection not initialized"));
        co_return missing;
    }
    QMap<QString, QString> userData;
    if (role)
        userData.insert(QStringLiteral("role"), userRoleName(*role));
    // While set, a second connectToRoom() waits on the outcome instead of joining again, and
    // reconnect() gives up its attempt.
    m_joining = true;
    if (!m_connection.joined())
        m_connection.setPhase(ConnectionState::Phase::connecting);
    auto outcome = std::make_shared<JoinOutcome>();
    // Started before the outcome is published, so any caller that takes its future waits until
    // finish().
    outcome->promise.start();
    m_joinOutcome = outcome;
    qCInfo(lcSync).noquote() << "joining room" << roomName << "as" << (role ? userRoleName(*role) : QStringLiteral("no role"));
    auto joining = m_roomClient->connectToRoom(roomName, userData);
    Result<Done> joined = co_await joining;
    // Callers sharing this join hold the outcome, so it is given even when the service went.
    outcome->result = joined;
    outcome->promise.finish();
    if (!alive)
        co_return joined;
    m_joining = false;
    // Resets only this join's outcome, leaving any newer one in place.
    if (m_joinOutcome == outcome)
        m_joinOutcome.reset();
    if (!joined)
        qCWarning(lcSync).noquote() << "❌ could not join" << roomName << "-" << joined.error();
    // When the client reported no success, the phase is worked out again with m_joining now false:
    // connecting if a reconnection is scheduled, offline otherwise.
    if (!m_connection.joined())
        setConnected(false);
    Q_EMIT joinFinished(joined.ok(), joined.ok() ? QString() : joined.error());
    co_return joined;
}

QCoro::Task<void> RoomMembership::shutdown()
{
    // Set first so that the disconnect reports arriving during disconnect() neither mark the link
    // as lost nor schedule a reconnection.
    m_shuttingDown = true;
    m_reconnectTimer.stop();
    m_reconnecting = false;
    m_connection.setLinkLost(false);
    if (!m_connection.joined())
        setConnected(false);
    if (m_roomClient) {
        auto leaving = m_roomClient->disconnect();
        co_await leaving;
    }
}

void RoomMembership::setConnected(bool connected)
{
    using Phase = ConnectionState::Phase;
    // Not joined means connecting while a join runs or a reconnection is pending; only with
    // neither does the phase become offline.
    if (connected)
        m_connection.setPhase(Phase::joined);
    else
        m_connection.setPhase(m_joining || m_reconnecting ? Phase::connecting : Phase::offline);
}

void RoomMembership::setConnectedPeers(QStringList peers)
{
    m_peers = std::move(peers);
    // Replaces the list without emitting peerArrived for any entry.
    m_connection.setPeerCount(int(m_peers.size()));
}

void RoomMembership::addPeer(const QString &peerId)
{
    // The client may report one peer both as already in the room and as joined; the check keeps
    // peerArrived to one emission per arrival.
    if (m_peers.contains(peerId))
        return;
    m_peers.append(peerId);
    qCInfo(lcSync).noquote() << "device" << peerId << "is in the room;" << m_peers.size() << "connected";
    m_connection.setPeerCount(int(m_peers.size()));
    Q_EMIT peerArrived(peerId);
}

void RoomMembership::removePeer(const QString &peerId)
{
    // An unknown peer changes nothing and logs nothing.
    if (m_peers.removeAll(peerId) == 0)
        return;
    qCInfo(lcSync).noquote() << "device" << peerId << "left;" << m_peers.size() << "connected";
    m_connection.setPeerCount(int(m_peers.size()));
}

void RoomMembership::onConnectedToRoom()
{
    m_reconnecting = false;
    // After a completed join the next loss starts again from the first, shortest delay.
    m_backoff.reset();
    m_reconnectTimer.stop();
    m_connection.setLinkLost(false);
    setConnected(true);
    qCInfo(lcSync).noquote() << "✅ in room" << m_connection.roomName();
    Q_EMIT joined();
}

void RoomMembership::onDisconnectedFromRoom(const std::optional<QString> &reason)
{
    qCInfo(lcSync).noquote() << "disconnected from the room:" << reason.value_or(QStringLiteral("no reason given"));
    // Only a device that had been in its room, and is not shutting down, counts the drop as a lost
    // link.
    if (m_connection.joined() && !m_shuttingDown) {
        qCWarning(lcSync).noquote() << "the link to room" << m_connection.roomName() << "was lost; reconnecting";
        m_connection.setLinkLost(true);
    }
    setConnected(false);
    setConnectedPeers({});
    // Does nothing after shutdown, without a room name, or while an attempt is already scheduled
    // or running.
    scheduleReconnect();
}

void RoomMembership::onConnectionFailed(const QString &error)
{
    qCWarning(lcSync).noquote() << "connection failed:" << error;
    // Unlike a disconnect, a failed connection leaves the peer list as it is.
    if (m_connection.joined() && !m_shuttingDown)
        m_connection.setLinkLost(true);
    setConnected(false);
    scheduleReconnect();
}

void RoomMembership::onReceiveWarning(const HiveError &warning)
{
    qCInfo(lcSync).noquote() << "server warning:" << warning.toString();
}

void RoomMembership::onReceiveError(const HiveError &error)
{
    qCWarning(lcSync).noquote() << "server error:" << error.toString();
}

void RoomMembership::onRoomLockStatusChange(bool locked, const std::optional<QString> &byPeerId)
{
    qCInfo(lcSync).noquote() << "room" << (locked ? "locked" : "unlocked") << "by" << byPeerId.value_or(QStringLiteral("?"));
}

void RoomMembership::onReceiveRemotePeerInRoom(const QString &peerId, const Json &)
{
    addPeer(peerId);
}

void RoomMembership::onRemotePeerJoined(const QString &peerId, const Json &, bool)
{
    addPeer(peerId);
}

void RoomMembership::onRemotePeerLeftRoom(const QString &peerId)
{
    removePeer(peerId);
}

void RoomMembership::onRemotePeerDisconnected(const QString &peerId)
{
    removePeer(peerId);
}

void RoomMembership::onRemotePeerConnectionError(const QString &peerId, const HiveError &error)
{
    qCInfo(lcSync).noquote() << "peer link to" << peerId << "failed:" << error.toString();
}

void RoomMembership::onRemotePeerUserDataReceived(const QString &peerId, const Json &)
{
    qCDebug(lcSync).noquote() << "user data from" << peerId;
}

void RoomMembership::scheduleReconnect()
{
    // m_reconnecting stays set from here until a join completes or the attempt fails, so reports
    // arriving during the attempt schedule nothing.
    if (m_shuttingDown || m_connection.roomName().isEmpty() || m_reconnecting)
        return;
    m_reconnecting = true;
    // 3 s, 6 s, 12 s … up to a minute, each ± a fifth.
    const auto delay = m_backoff.next();
    qCInfo(lcSync).noquote() << "reconnection attempt" << m_backoff.attempts() << "in" << qint64(delay.count()) << "ms";
    m_reconnectTimer.start(delay);
    // m_reconnecting is set before this, so the phase becomes connecting.
    if (!m_connection.joined())
        setConnected(false);
}

QCoro::Task<void> RoomMembership::reconnect()
{
    QPointer<RoomMembership> alive(this);
    if (m_connection.joined() || m_shuttingDown) {
        m_reconnecting = false;
        co_return;
    }
    if (m_joining) {
        // Someone else's join is under way; its outcome decides.
        m_reconnecting = false;
        co_return;
    }
    auto joining = join(m_connection.roomName());
    Result<Done> joined = co_await joining;
    if (!alive)
        co_return;
    if (!joined) {
        // The client's failure report came while this attempt was marked as running;
        // the next attempt is scheduled here.
        m_reconnecting = false;
        scheduleReconnect();
        // With m_reconnecting cleared just before, scheduleReconnect() returns early only on
        // shutdown or without a room name; the phase then falls to offline.
        if (!m_reconnecting)
            setConnected(false);
    }
}

} // namespace tablebee
