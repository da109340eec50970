#pragma once

// How the room client reports to the application. Messages arrive through
// HiveMessagesDelegate (declared with the messaging service that implements it); the room's
// lifecycle and the other peers through the two protocols here. Delegates are not owned; a
// call is skipped while its delegate is unset.

#include "models/hive_error.h"
#include "sync/hive_protocols.h"
#include "util/json.h"

#include <QString>

#include <optional>

namespace tablebee::hive {

using tablebee::HiveMessagesDelegate;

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

} // namespace tablebee::hive
