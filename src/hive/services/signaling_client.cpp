/*
 * Wraps one Socket.IO connection to the room's signalling server. connect() opens a fresh
 * SocketIoClient and waits for its connect event, a connect_error or a timeout. joinRoom() then
 * sends a joinRoom message and waits for an inRoom reply; that reply records the own peer id and
 * room id, which envelope() stamps on outgoing messages. Incoming "message" events go through
 * handleMessage, which parses them, refuses server-only types relayed by peers, logs them and
 * passes them through notify() to listeners kept per event name in m_listeners. Direct socket
 * subscriptions belong to one socket only and are cleared in releaseSocket().
 */
#include "signaling_client.h"

#include "hive_logging.h"
#include "models/room_configuration.h"
#include "protocol/socket_io.h"
#include "socketio/socket_io_client.h"
#include "util/clock.h"
#include "util/json.h"

#include <QTimer>

#include <algorithm>

#include <QCoro/QCoroFuture>

namespace tablebee::hive {

namespace {

// Renders a member for logs: missing and null both print "null", strings print unquoted, and any
// other value prints as compact JSON, so the number 5 gives "5".
QString text(const Json &message, const char *key)
{
    auto it = message.find(key);
    if (it == message.end() || it->is_null())
        return QStringLiteral("null");
    if (it->is_string())
        return fromStd(it->get<std::string>());
    return fromStd(it->dump());
}

// Only the key names are joined, so a logged message shows its shape without its values.
QString keysOf(const Json &message)
{
    QStringList keys;
    for (auto it = message.begin(); it != message.end(); ++it)
        keys << fromStd(it.key());
    return keys.join(QStringLiteral(", "));
}

Json nullable(const std::optional<QString> &value)
{
    // An empty optional becomes JSON null, which is how "mid" and "rid" go out before a join.
    return value ? Json(toStd(*value)) : Json();
}

QString errorText(const Json &data)
{
    if (data.is_string())
        return fromStd(data.get<std::string>());
    // Non-string data is dumped with invalid UTF-8 replaced instead of throwing, so an error
    // report cannot itself raise an exception.
    return fromStd(data.dump(-1, ' ', false, Json::error_handler_t::replace));
}

} // namespace

// Accepts an event argument in three forms: an array whose first element is used, a JSON text, or
// an object; an empty array is examined itself and, like text that is not a JSON object and any
// other value, gives nullopt.
std::optional<Json> parseSignalingMessage(const Json &arg)
{
    const Json &value = arg.is_array() && !arg.empty() ? arg.front() : arg;
    if (value.is_string()) {
        Json decoded = parseOutsideJson(value.get_ref<const std::string &>());
        // is_discarded() marks a text that did not parse; valid JSON that is not an object is
        // refused too.
        if (decoded.is_discarded() || !decoded.is_object())
            return std::nullopt;
        return decoded;
    }
    if (value.is_object())
        return value;
    return std::nullopt;
}

SignalingClient::SignalingClient(QString sdkTypeName, HiveNetwork network, Limits limits)
    : m_sdkTypeName(std::move(sdkTypeName)), m_network(std::move(network)), m_limits(limits)
{
}

// Pending waits are completed with an error, so coroutines still awaiting connect() or joinRoom()
// resume instead of staying suspended.
SignalingClient::~SignalingClient()
{
    if (m_connectWait)
        m_connectWait->complete(fail(QStringLiteral("Signalling client destroyed")));
    for (auto &w : m_joinWaits)
        w->complete(fail(QStringLiteral("Signalling client destroyed")));
    if (m_socket)
        delete m_socket; // handlers are not run: nothing is listening any more
}

// With a live socket the listener is also subscribed directly to that socket's event of the same
// name, with exceptions logged and swallowed; without a socket it is reached only through
// notify().
SignalingClient::ListenerId SignalingClient::on(const QString &name, Listener listener)
{
    const ListenerId id = m_nextId++;
    Entry entry{id, listener, 0};
    if (m_socket)
        entry.socketSubscription = m_socket->on(name, [this, name, listener](const Json &data) {
            try {
                listener(data);
            } catch (const std::exception &e) {
                qCWarning(lcHive).noquote() << "❌ Error in callback for event" << name + QLatin1Char(':') << e.what();
            }
        });
    m_listeners[name].push_back(std::move(entry));
    return id;
}

// Every name's list is searched; an unknown id does nothing, and since ids come from an
// incrementing counter at most one entry matches.
void SignalingClient::off(ListenerId id)
{
    for (auto &[name, entries] : m_listeners) {
        auto it = std::find_if(entries.begin(), entries.end(), [id](const Entry &e) { return e.id == id; });
        if (it == entries.end())
            continue;
        // A subscription of 0 means none, as left by releaseSocket() or by on() called without a
        // socket.
        if (it->socketSubscription && m_socket)
            m_socket->off(it->socketSubscription);
        entries.erase(it);
        return;
    }
}

void SignalingClient::notify(const QString &name, const Json &data)
{
    auto found = m_listeners.find(name);
    if (found == m_listeners.end())
        return;
    // Listeners may remove listeners (the join does): walk the ids present now.
    std::vector<ListenerId> ids;
    for (const auto &e : found->second)
        ids.push_back(e.id);
    for (ListenerId id : ids) {
        // The list is looked up again on each round, because the previous listener may have
        // changed it.
        auto &entries = m_listeners[name];
        auto it = std::find_if(entries.begin(), entries.end(), [id](const Entry &e) { return e.id == id; });
        if (it == entries.end())
            continue;
        // A copy, so the callable stays alive even if it removes its own entry while running.
        Listener listener = it->listener;
        try {
            listener(data);
        } catch (const std::exception &e) {
            qCWarning(lcHive).noquote() << "❌ Error in callback for event" << name + QLatin1Char(':') << e.what();
        }
    }
}

// A missing socket makes this a no-op, so it can be called before any connect() and more than
// once.
void SignalingClient::releaseSocket()
{
    if (!m_socket)
        return;
    // Entries subscribed to this socket lose that subscription with it.
    for (auto &[name, entries] : m_listeners)
        for (auto &e : entries)
            e.socketSubscription = 0;
    SocketIoClient *socket = m_socket;
    m_socket = nullptr;
    socket->close();
    // deleteLater leaves the deletion to the event loop, so a call still running inside the socket
    // is not cut short.
    socket->deleteLater();
}

// An earlier connection, and its room, is left and its socket released before the new one is made,
// so m_socket only ever holds the newest socket.
QCoro::Task<Result<Done>> SignalingClient::connect(QUrl url, QList<QPair<QString, QString>> query, QString path)
{
    if (m_connected) {
        auto leaving = disconnect();
        co_await leaving;
    }
    releaseSocket();

    SocketIoOptions options;
    options.url = url;
    // An empty path keeps the default path of SocketIoOptions.
    if (!path.isEmpty())
        options.path = path;
    options.query = query;
    options.extraHeaders = {
        {"Hive_SDK_type", m_sdkTypeName.toUtf8()},
        {"Hive_SDK_version", room::kSdkVersion},
        {"Hive_API_version", room::kApiVersion},
    };
    // The header lines are built only for the log below.
    QStringList headerText;
    for (const auto &[name, value] : options.extraHeaders)
        headerText << QString::fromUtf8(name + ": " + value);
    qCInfo(lcHive).noquote() << "🔌 Connecting to signalling server" << url.toString() << "path" << options.path
                             << "headers" << headerText.join(QStringLiteral(", "));

    m_socket = new SocketIoClient(options, m_network, &m_context); // released sockets die with us at the latest
    SocketIoClient *socket = m_socket;
    // The connect and connect_error handlers and the timer all complete this one wait; take()
    // below falls back to "cancelled" if it ends without a value.
    auto wait = Completion<Result<Done>>::create();
    m_connectWait = wait;

    // m_connected is set before notify() so connect listeners already see the client as connected.
    socket->on(QStringLiteral("connect"), [this, wait](const Json &) {
        m_connected = true;
        qCInfo(lcHive) << "✅ Signalling connected";
        notify(QStringLiteral("connect"), Json());
        wait->complete(Done{});
    });
    // This handler leaves the waits alone; joinRoom() subscribes its own disconnect handler to end
    // a pending join.
    socket->on(QStringLiteral("disconnect"), [this](const Json &reason) {
        m_connected = false;
        qCInfo(lcHive).noquote() << "🔌 Signalling disconnected:" << errorText(reason);
        notify(QStringLiteral("disconnect"), Json());
    });
    socket->on(QStringLiteral("connect_error"), [this, wait](const Json &data) {
        qCWarning(lcHive).noquote() << "❌ Signalling connection error:" << errorText(data);
        // Connection errors reach listeners under the name "error", the same name the forwarded
        // server "error" event uses below.
        notify(QStringLiteral("error"), data);
        wait->complete(fail(errorText(data)));
    });
    socket->on(QStringLiteral("message"), [this](const Json &arg) { handleMessage(arg); });
    // A relayed message is JSON text inside the event's JSON. In a large packet (a full sync's
    // answer) the socket's worker parses it too, so that the event loop is not held up twice.
    socket->setArgumentDecoder([](const QString &event, Json &argument) {
        // Only string arguments of "message" are replaced; text that does not parse stays a
        // string, so handleMessage can log it as unparsable.
        if (event != QLatin1String("message") || !argument.is_string())
            return;
        if (auto decoded = parseSignalingMessage(argument))
            argument = std::move(*decoded);
    });
    // These events reach listeners by the same name, with the data unchanged.
    for (const char *name : {"peerJoined", "peerLeft", "privateMessage", "roomLock", "updateUserData",
                             "recordingStarted", "recordingStopped", "error", "warning", "info"}) {
        const QString event = QString::fromLatin1(name);
        socket->on(event, [this, event](const Json &data) { notify(event, data); });
    }

    // Parented to m_context, so the timeout callback is not run once this client is gone.
    QTimer::singleShot(m_limits.connect, &m_context,
                       [wait] { wait->complete(fail(QStringLiteral("Connection timeout"))); });
    socket->open();

    auto done = wait->future();
    co_await done;
    Result<Done> result = wait->take(fail(QStringLiteral("cancelled")));
    // Cleared only if no newer connect() has replaced it during the wait.
    if (m_connectWait == wait)
        m_connectWait.reset();
    // The failed socket is torn down only if it is still the current one; a later connect() may
    // have replaced it while this call waited.
    if (!result && m_socket == socket) {
        qCWarning(lcHive).noquote() << "❌ Signalling connection failed:" << result.error();
        auto leaving = disconnect();
        co_await leaving;
    }
    co_return result;
}

// The reply is matched by type "inRoom", whether it comes as a raw "message" event or as an
// "inRoom" notification, and it is taken only once and only if it carries no peer's "mid".
QCoro::Task<Result<Json>> SignalingClient::joinRoom(Json request)
{
    request["type"] = "joinRoom";
    qCInfo(lcHive).noquote() << "🚪 Joining room; request keys:" << keysOf(request);

    auto wait = Completion<Result<Json>>::create();
    m_joinWaits.push_back(wait);
    auto check = [this, wait](const Json &arg) {
        const auto message = parseSignalingMessage(arg);
        if (!message || text(*message, "type") != QLatin1String("inRoom") || wait->isDone() || relayedFromPeer(*message))
            return;
        const Json &m = *message;
        // Both key spellings are accepted: "sid" and "rid" when present, otherwise "peerId" and
        // "roomId".
        const char *idKey = m.contains("sid") ? "sid" : "peerId";
        const char *roomKey = m.contains("rid") ? "rid" : "roomId";
        // A missing or non-string id keeps the earlier value.
        if (m.contains(idKey) && m[idKey].is_string())
            m_ownPeerId = fromStd(m[idKey].get<std::string>());
        if (m.contains(roomKey) && m[roomKey].is_string())
            m_roomId = fromStd(m[roomKey].get<std::string>());
        qCInfo(lcHive).noquote() << "✅ Received inRoom - Peer ID:" << text(m, idKey) << ", Room ID:" << text(m, roomKey);
        wait->complete(m);
    };
    const ListenerId onMessage = on(QStringLiteral("message"), check);
    const ListenerId onInRoom = on(QStringLiteral("inRoom"), check);
    // A dropped connection or a refusal ends the wait at once rather than at the limit.
    quint64 onDrop = 0;
    quint64 onError = 0;
    if (m_socket) {
        // These are subscribed on the socket itself rather than through on(), and their ids are
        // kept so they can be removed after the wait.
        onDrop = m_socket->on(QStringLiteral("disconnect"), [wait](const Json &) {
            wait->complete(fail(QStringLiteral("Disconnected before inRoom")));
        });
        onError = m_socket->on(QStringLiteral("error"), [wait](const Json &data) {
            wait->complete(fail(QStringLiteral("Join refused: ") + errorText(data)));
        });
    }
    // Remembered so that the cleanup below unsubscribes only from this same socket; a socket
    // released in the meantime is left alone.
    SocketIoClient *socket = m_socket;
    QTimer::singleShot(m_limits.join, &m_context,
                       [wait] { wait->complete(fail(QStringLiteral("Timed out waiting for inRoom"))); });

    // send() fails only when there is no socket, and then the wait ends at once instead of running
    // into the timeout.
    if (!send(request))
        wait->complete(fail(QStringLiteral("Not connected to the signalling server")));

    auto done = wait->future();
    co_await done;
    Result<Json> result = wait->take(fail(QStringLiteral("cancelled")));
    // Removed so that joinPending() and the destructor no longer see this wait.
    std::erase(m_joinWaits, wait);
    off(onMessage);
    off(onInRoom);
    if (socket && m_socket == socket) {
        m_socket->off(onDrop);
        m_socket->off(onError);
    }
    if (!result)
        qCWarning(lcHive).noquote() << "❌ Join failed:" << result.error();
    co_return result;
}

// Unlike send(), which only needs a socket, this drops the event silently while the socket is not
// connected.
void SignalingClient::emitEvent(const QString &event, const Json &data)
{
    if (m_socket && m_connected)
        m_socket->emitEvent(event, data);
}

// Messages travel as JSON text inside a "message" event, the form that parseSignalingMessage
// reads; invalid UTF-8 is replaced rather than thrown on. The result is true whenever a socket
// exists, connected or not.
bool SignalingClient::send(Json message)
{
    if (!m_socket)
        return false;
    m_socket->emitEvent(QStringLiteral("message"), Json(message.dump(-1, ' ', false, Json::error_handler_t::replace)));
    return true;
}

// The data string is spliced into the dumped text rather than set as a JSON member:
// `{"type":"public","mid":null,"rid":null}` loses its closing brace, and `,"data":"…"}` is
// appended with the data escaped; for an empty object only `{` remains, so no comma is added.
bool SignalingClient::sendWithData(Json message, const QString &data)
{
    if (!m_socket)
        return false;
    // The members written as send() would: the others, then "data" last.
    std::string text = message.dump(-1, ' ', false, Json::error_handler_t::replace);
    const QByteArray utf8 = data.toUtf8();
    // reserve() is only a size hint; escaped characters may still make the text grow past it.
    text.reserve(text.size() + utf8.size() + 16);
    text.pop_back(); // the object's closing brace
    text += text.size() > 1 ? ",\"data\":\"" : "\"data\":\"";
    protocol::sio::appendJsonEscaped(text, std::string_view(utf8.constData(), std::size_t(utf8.size())));
    text += "\"}";
    m_socket->emitTextEvent(QStringLiteral("message"), text);
    return true;
}

// Before a join, or after leaving, "mid" and "rid" are sent as null.
Json SignalingClient::envelope(const char *type) const
{
    Json m = Json::object();
    m["type"] = type;
    m["mid"] = nullable(m_ownPeerId);
    m["rid"] = nullable(m_roomId);
    return m;
}

bool SignalingClient::sendServerMessage(const QString &text)
{
    return sendWithData(envelope("public"), text);
}

bool SignalingClient::sendPrivateMessage(const QString &target, const QString &text)
{
    Json m = envelope("private");
    m["target"] = toStd(target);
    return sendWithData(std::move(m), text);
}

bool SignalingClient::sendOffer(const QString &target, const QString &sdp)
{
    Json m = envelope("offer");
    m["target"] = toStd(target);
    m["sdp"] = toStd(sdp);
    // The current time in milliseconds goes out as the offer's weight.
    m["weight"] = clock::nowMs();
    return send(std::move(m));
}

bool SignalingClient::sendAnswer(const QString &target, const QString &sdp)
{
    Json m = envelope("answer");
    m["target"] = toStd(target);
    m["sdp"] = toStd(sdp);
    return send(std::move(m));
}

bool SignalingClient::sendCandidate(const QString &target, const QString &candidate, const QString &sdpMid,
                                    int sdpMLineIndex)
{
    Json m = envelope("candidate");
    m["target"] = toStd(target);
    m["candidate"] = toStd(candidate);
    m["id"] = toStd(sdpMid);
    // The m-line index travels as a number under "label", and sdpMid under "id".
    m["label"] = sdpMLineIndex;
    return send(std::move(m));
}

// The leave event is sent only when a room id is known, and reaches the server only while
// connected; the room id is cleared either way.
QCoro::Task<void> SignalingClient::leaveRoom()
{
    if (m_roomId) {
        qCInfo(lcHive).noquote() << "🚪 Leaving room" << *m_roomId;
        emitEvent(QStringLiteral("leaveRoom"), Json{{"roomId", toStd(*m_roomId)}});
        m_roomId.reset();
    }
    co_return;
}

QCoro::Task<void> SignalingClient::disconnect()
{
    // Leaving comes before releasing the socket, so the leaveRoom event still has a socket to go
    // out on.
    auto leaving = leaveRoom();
    co_await leaving;
    releaseSocket();
    m_connected = false;
    m_ownPeerId.reset();
    m_roomId.reset();
}

// Waits stay in m_joinWaits until their joinRoom() resumes; ones already completed do not count as
// pending.
bool SignalingClient::joinPending() const
{
    return std::any_of(m_joinWaits.begin(), m_joinWaits.end(), [](const auto &wait) { return !wait->isDone(); });
}

bool isServerOnlyType(const QString &type)
{
    // "answerAck" and the room-state events name a peer in "mid" in the server's own form,
    // so the relay's stamp cannot tell them apart; the server refuses them from peers.
    static const QStringList types = {QStringLiteral("inRoom"), QStringLiteral("redirect"), QStringLiteral("approach"),
                                      QStringLiteral("storedMessages")};
    // Exact, case-sensitive matches only.
    return types.contains(type);
}

bool relayedFromPeer(const Json &message)
{
    // The server stamps every message it relays with the sender's "mid"; its own messages
    // carry none ("bye", which names the peer that left in "mid", is read by that alone).
    return message.is_object() && message.contains("mid");
}

void SignalingClient::handleMessage(const Json &arg)
{
    // An object (a large message the socket's worker has parsed) is read where it is; only a
    // text is parsed here.
    const Json &value = arg.is_array() && !arg.empty() ? arg.front() : arg;
    std::optional<Json> parsed;
    const Json *message = value.is_object() ? &value : nullptr;
    // parseSignalingMessage is given arg, not value, because it takes the first array element
    // itself.
    if (!message && (parsed = parseSignalingMessage(arg)))
        message = &*parsed;
    if (!message) {
        if (value.is_string()) {
            qCWarning(lcHive).noquote() << "❌ [HIVE] Failed to parse message";
            // The raw text may carry an application payload: only its size is logged.
            qCWarning(lcHive).noquote() << "   Raw data:" << value.get_ref<const std::string &>().size() << "bytes";
        } else {
            qCWarning(lcHive).noquote() << "❌ [HIVE] Unknown message type:" << value.type_name();
        }
        return;
    }
    const Json &m = *message;
    // A message without "type" gets a null string, which the unhandled branch prints as "null".
    const QString type = m.contains("type") ? text(m, "type") : QString();
    qCDebug(lcHive).noquote() << "📨 [HIVE] type:" << type << "mid:" << text(m, "mid") << "rid:" << text(m, "rid")
                              << (m.contains("target") ? QStringLiteral("target: ") + text(m, "target") : QString());

    static const QStringList room = {QStringLiteral("enter"), QStringLiteral("welcome"), QStringLiteral("approach"),
                                     QStringLiteral("bye"), QStringLiteral("redirect")};
    static const QStringList link = {QStringLiteral("offer"), QStringLiteral("answer"), QStringLiteral("answerAck"),
                                     QStringLiteral("candidate"), QStringLiteral("restart")};
    static const QStringList chat = {QStringLiteral("message"), QStringLiteral("public"), QStringLiteral("private")};
    static const QStringList media = {QStringLiteral("mediaInfoEvent"), QStringLiteral("muteAudioEvent"),
                                      QStringLiteral("muteVideoEvent"), QStringLiteral("stream")};
    static const QStringList state = {QStringLiteral("updateUserEvent"), QStringLiteral("roomLockEvent"),
                                      QStringLiteral("recordingEvent")};

    // Checked before any dispatch, so a relayed "inRoom" reaches neither the own ids nor any
    // listener.
    if (isServerOnlyType(type) && relayedFromPeer(m)) {
        // A peer's message in the server's name (to make us leave, drop a peer or take
        // another id): the server never relays these, and we never act on one.
        qCWarning(lcHive).noquote() << "❌ [HIVE] refused a relayed" << type << "from" << text(m, "mid");
        return;
    }
    if (type == QLatin1String("inRoom")) {
        if (!joinPending()) {
            // Only the answer to our own join tells us who we are.
            qCWarning(lcHive).noquote() << "❌ [HIVE] refused an inRoom outside a join";
            return;
        }
        // Only the "sid" and "rid" spellings are read here, while the join's own listener also
        // accepts "peerId" and "roomId".
        if (m.contains("sid") && m["sid"].is_string())
            m_ownPeerId = fromStd(m["sid"].get<std::string>());
        if (m.contains("rid") && m["rid"].is_string())
            m_roomId = fromStd(m["rid"].get<std::string>());
        qCInfo(lcHive).noquote() << "║ inRoom sid:" << text(m, "sid") << "rid:" << text(m, "rid")
                                 << "Weight:" << text(m, "tieBreaker");
        // This notification reaches the "inRoom" listener that joinRoom() registered, which
        // completes its wait.
        notify(type, m);
    } else if (room.contains(type)) {
        qCInfo(lcHive).noquote() << "║" << type << "from" << text(m, "mid") << "Weight:" << text(m, "weight")
                                 << "Agent:" << text(m, "agent");
        notify(type, m);
    } else if (link.contains(type)) {
        const auto sdp = m.find("sdp");
        qCDebug(lcHive).noquote() << "║" << type << "from" << text(m, "mid") << "SDP length:"
                                  << (sdp != m.end() && sdp->is_string() ? qsizetype(sdp->get_ref<const std::string &>().size()) : 0);
        notify(type, m);
    } else if (chat.contains(type)) {
        const auto data = m.find("data");
        qCDebug(lcHive).noquote() << "║ chat message" << type << "from" << text(m, "mid") << "size:"
                                  << (data != m.end() && data->is_string() ? qsizetype(data->get_ref<const std::string &>().size()) : 0);
        // All three chat types are delivered under the single name "chatMessage"; listeners tell
        // them apart by the message's "type".
        notify(QStringLiteral("chatMessage"), m);
    } else if (type == QLatin1String("storedMessages")) {
        const auto data = m.find("data");
        qCInfo(lcHive).noquote() << "║ storedMessages:" << (data != m.end() && data->is_array() ? qsizetype(data->size()) : 0);
        notify(type, m);
    } else if (media.contains(type)) {
        const auto muted = m.find("muted");
        qCDebug(lcHive).noquote() << "║" << type << "Publisher ID:" << text(m, "publisherId")
                                  << (muted != m.end() && muted->is_boolean()
                                          ? (muted->get<bool>() ? QStringLiteral("MUTED") : QStringLiteral("UNMUTED"))
                                          : QString());
        notify(type, m);
    } else if (state.contains(type)) {
        const auto lock = m.find("lock");
        qCDebug(lcHive).noquote() << "║" << type << "from" << text(m, "mid")
                                  << (lock != m.end() && lock->is_boolean()
                                          ? (lock->get<bool>() ? QStringLiteral("LOCKED") : QStringLiteral("UNLOCKED"))
                                          : QString());
        notify(type, m);
    } else if (type == QLatin1String("ping")) {
        qCDebug(lcHive).noquote() << "║ ping from" << text(m, "mid");
        notify(type, m);
    } else {
        // The full message may carry an application payload: its keys are logged instead.
        qCWarning(lcHive).noquote() << "❓ [HIVE] UNHANDLED MESSAGE TYPE:" << (type.isNull() ? QStringLiteral("null") : type)
                                    << "keys:" << keysOf(m);
        // Unknown types, including messages without any type, go to listeners as "unknownMessage".
        notify(QStringLiteral("unknownMessage"), m);
    }
}

} // namespace tablebee::hive
