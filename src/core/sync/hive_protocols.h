#pragma once

// What the messaging service needs from the Hive room client, and how the client reports
// messages back. The client library implements HiveClient and calls the delegate; tests use
// a fake client.

#include "util/json.h"

#include <QString>

namespace tablebee {

/// The sending side of the Hive client.
class HiveClient {
public:
    virtual ~HiveClient() = default;
    /// Hands `text` unchanged to the signalling client, which relays it to every other device
    /// of the room. False when it could not be handed over.
    [[nodiscard]] virtual bool sendServerMessage(const QString &text) = 0;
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

} // namespace tablebee
