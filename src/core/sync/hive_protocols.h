#pragma once

// What the messaging service needs from the Hive room client, and how the client reports
// back. The client library implements HiveClient / HiveRoomClient and calls the delegates;
// tests use fake clients. Delegates are not owned; a call is skipped while its delegate is
// unset.

#include "sync/hive_error.h"
#include "util/json.h"
#include "util/result.h"

#include <QMap>
#include <QString>

#include <QCoro/QCoroTask>

#include <optional>

namespace tablebee {

/// The sending side of the Hive client.
class HiveClient {
public:
    virtual ~HiveClient() = default;
    /// Hands `text` unchanged to the signalling client, which relays it to every other device
    /// of the room. False when it could not be handed over.
    [[nodiscard]] virtual bool sendServerMessage(const QString &text) = 0;
    /// Hands `text` over for the server to relay to `peerId` alone. False when it could not be
    /// handed over (or the client cannot address one device).
    [[nodiscard]] virtual bool sendServerMessageTo(const QString &peerId, const QString &text)
    {
        Q_UNUSED(peerId);
        Q_UNUSED(text);
        return false;
    }
};

/// Announces local changes to the other devices: what the state holders need from the
/// messaging service (tests give them a fake).
class MessageSender {
public:
    virtual ~MessageSender() = default;
    /// Builds the envelope {"title", "body", "userInfo"}, enciphers it and hands it to the room
    /// client, or queues it; completes when handed over or queued and never fails.
    virtual QCoro::Task<void> sendMessage(QString body, QString title, Json userInfo) = 0;
};

/// Messages the client received, relayed by the server or over a peer link. The payload is
/// any JSON value; application messages are texts. `peerId` names the sender ("" if none).
/// The payload is taken by value so that a client can move a large message in rather than
/// have it copied on the UI thread.
class HiveMessagesDelegate {
public:
    virtual ~HiveMessagesDelegate() = default;
    virtual void onServerMessageReceived(Json payload, const QString &peerId) = 0;
    virtual void onP2PMessageReceived(Json payload, const QString &peerId) = 0;
};

/// The room's lifecycle as the client sees it.
class HiveLifecycleDelegate {
public:
    virtual ~HiveLifecycleDelegate() = default;
    virtual void onConnectedToRoom() = 0;
    virtual void onDisconnectedFromRoom(const std::optional<QString> &reason) = 0;
    virtual void onConnectionFailed(const QString &error) = 0;
    virtual void onReceiveWarning(const HiveError &warning) = 0;
    virtual void onReceiveError(const HiveError &error) = 0;
    virtual void onRoomLockStatusChange(bool locked, const std::optional<QString> &byPeerId) = 0;
};

/// The other devices of the room.
class HiveRemotePeerDelegate {
public:
    virtual ~HiveRemotePeerDelegate() = default;
    virtual void onReceiveRemotePeerInRoom(const QString &peerId, const Json &userInfo) = 0;
    virtual void onRemotePeerJoined(const QString &peerId, const Json &userInfo, bool hasDataChannel) = 0;
    virtual void onRemotePeerLeftRoom(const QString &peerId) = 0;
    virtual void onRemotePeerDisconnected(const QString &peerId) = 0;
    virtual void onRemotePeerConnectionError(const QString &peerId, const HiveError &error) = 0;
    virtual void onRemotePeerUserDataReceived(const QString &peerId, const Json &userData) = 0;
};

/// The whole room client as the messaging service drives it: joining and leaving a room,
/// and the three delegates it reports to.
class HiveRoomClient : public HiveClient {
public:
    virtual void setLifecycleDelegate(HiveLifecycleDelegate *delegate) = 0;
    virtual void setRemotePeerDelegate(HiveRemotePeerDelegate *delegate) = 0;
    virtual void setMessagesDelegate(HiveMessagesDelegate *delegate) = 0;
    /// Joins `roomName`; `userData` travels in the announcements to the other devices. On
    /// failure the lifecycle delegate hears onConnectionFailed with the error text first.
    [[nodiscard]] virtual QCoro::Task<Result<Done>> connectToRoom(QString roomName, QMap<QString, QString> userData) = 0;
    /// Leaves the room and closes the signalling connection.
    [[nodiscard]] virtual QCoro::Task<void> disconnect() = 0;
};

} // namespace tablebee
