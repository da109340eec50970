#pragma once

#include "connection/hive_network.h"
#include "util/completion.h"
#include "util/json.h"
#include "util/result.h"

#include <QList>
#include <QObject>
#include <QPair>
#include <QUrl>

#include <QCoro/QCoroTask>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

namespace tablebee::hive {

class SocketIoClient;

using tablebee::Done;

struct SignalingLimits {
    std::chrono::milliseconds connect{30000};
    /// Our bound on the wait for "inRoom"; the join would otherwise wait for ever.
    std::chrono::milliseconds join{30000};
};

/// The room client's transport to the signalling server: one Socket.IO connection, the join
/// request and its "inRoom" answer, and the signalling messages in both directions. Incoming
/// messages are parsed, classified by "type" and handed to the listeners registered with
/// on(); it knows nothing of peers or of the application.
///
/// Threads: the UI thread only. Listeners run synchronously inside the socket event, in
/// registration order; one that throws is logged and the others still run. A listener must
/// not destroy the client.
class SignalingClient {
public:
    using Listener = std::function<void(const Json &)>;
    using ListenerId = quint64;

    using Limits = SignalingLimits;

    explicit SignalingClient(QString sdkTypeName, HiveNetwork network, Limits limits = {});
    ~SignalingClient();
    SignalingClient(const SignalingClient &) = delete;
    SignalingClient &operator=(const SignalingClient &) = delete;

    /// Adds a listener for `name`; also subscribes it to the socket's own event of that name
    /// when a socket exists now.
    ListenerId on(const QString &name, Listener listener);
    void off(ListenerId id);

    /// Opens a new connection (closing a connected one first). Fails with "Connection
    /// timeout" when it is not up within the limit, or with the connection error; the socket
    /// is released on failure.
    [[nodiscard]] QCoro::Task<Result<Done>> connect(QUrl url, QList<QPair<QString, QString>> query, QString path);

    /// Sends the join request and completes with the "inRoom" answer. Fails when the answer
    /// does not come within the limit, when the connection drops, or when the server answers
    /// with an "error" event.
    [[nodiscard]] QCoro::Task<Result<Json>> joinRoom(Json request);

    /// Sends an event only while connected; `data` is JSON text (a string) or an object.
    void emitEvent(const QString &event, const Json &data);

    // Each builds one message and hands it to the socket whenever one exists, connected or
    // not (the socket holds it until "connect"). False when there is no socket.
    bool sendServerMessage(const QString &text);
    /// A message for one peer of the room ("private" with "target").
    bool sendPrivateMessage(const QString &target, const QString &text);
    bool sendOffer(const QString &target, const QString &sdp);
    bool sendAnswer(const QString &target, const QString &sdp);
    bool sendCandidate(const QString &target, const QString &candidate, const QString &sdpMid, int sdpMLineIndex);

    /// Emits "leaveRoom" {"roomId"} when a room is known (only while connected) and forgets it.
    [[nodiscard]] QCoro::Task<void> leaveRoom();
    /// leaveRoom, then closes and releases the socket ("disconnect" listeners run when it was
    /// connected) and clears the state. Listeners stay registered.
    [[nodiscard]] QCoro::Task<void> disconnect();

    [[nodiscard]] bool isConnected() const { return m_connected; }
    [[nodiscard]] bool hasSocket() const { return m_socket != nullptr; }
    [[nodiscard]] const std::optional<QString> &roomId() const { return m_roomId; }
    [[nodiscard]] const std::optional<QString> &ownPeerId() const { return m_ownPeerId; }
    [[nodiscard]] qsizetype listenerCount(const QString &name) const
    {
        auto it = m_listeners.find(name);
        return it == m_listeners.end() ? 0 : qsizetype(it->second.size());
    }
    /// The open socket, for diagnostics and tests; null when there is none.
    [[nodiscard]] const SocketIoClient *socket() const { return m_socket; }

private:
    void notify(const QString &name, const Json &data);
    /// A joinRoom is waiting for its "inRoom".
    [[nodiscard]] bool joinPending() const;
    void handleMessage(const Json &arg);
    void releaseSocket();
    bool send(Json message);
    /// send() of `message` with a "data" text member after its others: the text (a cipher of
    /// megabytes) is copied into the packet, not written a character at a time.
    bool sendWithData(Json message, const QString &data);
    Json envelope(const char *type) const;

    QString m_sdkTypeName;
    HiveNetwork m_network;
    Limits m_limits;
    QObject m_context; // timers and socket callbacks die with the client

    SocketIoClient *m_socket = nullptr;
    bool m_connected = false;
    std::optional<QString> m_roomId;
    std::optional<QString> m_ownPeerId;

    struct Entry {
        ListenerId id;
        Listener listener;
        quint64 socketSubscription = 0; // the direct socket subscription, when there was a socket
    };
    std::map<QString, std::vector<Entry>> m_listeners;
    ListenerId m_nextId = 1;

    std::shared_ptr<Completion<Result<Done>>> m_connectWait;
    std::vector<std::shared_ptr<Completion<Result<Json>>>> m_joinWaits;
};

/// Types that only the signalling server sends ("bye" aside: it names the departed peer in
/// "mid", which the server sets, so a relayed one can only name its own sender).
[[nodiscard]] bool isServerOnlyType(const QString &type);
/// Whether a message came through the server's relay from a peer rather than from the
/// server itself: the relay sets the sender's "mid" on everything it passes on.
[[nodiscard]] bool relayedFromPeer(const Json &message);

/// Reads an incoming signalling message: a list's first element; JSON text decoded to an
/// object; an object copied. None for anything else.
[[nodiscard]] std::optional<Json> parseSignalingMessage(const Json &arg);

} // namespace tablebee::hive
