/*
 * Joins a room over a signalling socket and negotiates peer links with the other clients in it.
 * connectToRoom fetches the room configuration, derives the signalling location, connects and
 * joins; after that, server events reach the handlers registered in the constructor. On "inRoom"
 * the connection records its own id, the room id and a weight, then announces itself with "enter".
 * Peers answer with "welcome", and comparing weights decides which side offers the link. Offers,
 * answers and candidates pass through the peer manager, and local candidates for a peer are held
 * until its description has been sent. Coroutines hold a weak reference to m_alive and check it
 * after awaits, stopping once that token is gone.
 */
#include "hive_connection.h"

#include "hive_logging.h"
#include "models/room_configuration.h"
#include "services/file_transfer_service.h"
#include "services/media_service.h"
#include "util/clock.h"
#include "webrtc/data_channel_manager.h"
#include "webrtc/null_webrtc_engine.h"

#include <QNetworkAccessManager>
#include <QSslCertificate>
#include <QWebSocket>

namespace tablebee::hive {

namespace {

// A missing member and a null one both give nullopt, so a caller cannot tell them apart.
std::optional<QString> optionalText(const Json &m, const char *key)
{
    auto it = m.find(key);
    if (it == m.end() || it->is_null())
        return std::nullopt;
    return fromStd(it->get<std::string>()); // another type throws: the listener logs it
}

// A missing key gives a null Json, so chained lookups such as member(member(d, "pc_config"),
// "iceServers") need no checks between steps.
Json member(const Json &m, const char *key)
{
    auto it = m.find(key);
    return it == m.end() ? Json() : *it;
}

/// The sender of older-form messages: "mid", or "peerId" when "mid" is absent.
std::optional<QString> senderOf(const Json &m)
{
    // contains is tested rather than the value, so a "mid" that is present but null gives nullopt
    // and does not fall back to "peerId".
    return m.contains("mid") ? optionalText(m, "mid") : optionalText(m, "peerId");
}

/// A boolean member, `absent` when missing or null; another type throws.
bool flag(const Json &m, const char *key, bool absent)
{
    auto it = m.find(key);
    return it == m.end() || it->is_null() ? absent : it->get<bool>();
}

/// For log lines: a member as text, "null" when absent.
QString logged(const Json &m, const char *key)
{
    auto it = m.find(key);
    if (it == m.end() || it->is_null())
        return QStringLiteral("null");
    // Non-string members are serialised with dump: a number 42 logs as 42, while a string logs
    // without quotes.
    return it->is_string() ? fromStd(it->get<std::string>()) : fromStd(it->dump());
}

/// A ping from a peer we answered less than this long ago answers ours.
constexpr qint64 kPingEchoWindowMs = 2000;

// Awaits the task and logs only a failure, naming it by what; quiet lowers the log from warning to
// debug. Success logs nothing, and the error is not passed on.
QCoro::Task<void> logFailure(QCoro::Task<Result<Done>> task, QString what, bool quiet)
{
    const Result<Done> result = co_await task;
    if (result)
        co_return;
    if (quiet)
        qCDebug(lcHive).noquote() << "❌ Unhandled error in" << what + QLatin1Char(':') << result.error();
    else
        qCWarning(lcHive).noquote() << "❌ Unhandled error in" << what + QLatin1Char(':') << result.error();
}

} // namespace

// Appends the CA file's PEM certificates to those already in ssl rather than replacing them. An
// empty path skips reading, and a file that yields no certificate only logs a warning.
QSslConfiguration withCaFile(QSslConfiguration ssl, const QString &caFile)
{
    if (!caFile.isEmpty()) {
        const auto extra = QSslCertificate::fromPath(caFile, QSsl::Pem);
        if (extra.isEmpty()) {
            qCWarning(lcHive).noquote() << "no certificate could be read from the CA file" << caFile;
        } else {
            auto cas = ssl.caCertificates();
            cas.append(extra);
            ssl.setCaCertificates(cas);
        }
    }
    // Set in every case, so the result verifies peers even when the given ssl did not.
    ssl.setPeerVerifyMode(QSslSocket::VerifyPeer);
    return ssl;
}

// Fills in what network lacks before anything uses it: an owned access manager, a plain QWebSocket
// factory, and the CA file merged into its TLS settings. The handlers are registered last, once
// every service they call exists.
HiveConnection::HiveConnection(HiveConnectionConfig config, HiveNetwork network, Limits limits)
    : m_config(std::move(config)), m_network(std::move(network)), m_limits(limits)
{
    if (!m_network.nam) {
        // m_ownNam keeps the created manager alive, while m_network holds only the raw pointer to
        // it.
        m_ownNam = std::make_unique<QNetworkAccessManager>();
        m_network.nam = m_ownNam.get();
    }
    if (!m_network.makeWebSocket)
        m_network.makeWebSocket = [] { return new QWebSocket(); };
    m_network.ssl = withCaFile(m_network.ssl, m_config.caFile);

    m_engine = m_network.webrtc;
    // Computed before the null engine is substituted: a given NullWebRtcEngine counts as no
    // engine, just as nullptr does, and either makes detached failures log quietly.
    m_hasEngine = m_engine && !dynamic_cast<NullWebRtcEngine *>(m_engine.get());
    if (!m_engine)
        m_engine = std::make_shared<NullWebRtcEngine>();
    m_network.webrtc.reset(); // the signalling client has no use for it

    // Built from m_network after the CA file is merged, so the socket uses the same TLS trust as
    // the room request in connectToRoom.
    m_signaling = std::make_unique<SignalingClient>(m_config.sdkTypeName, m_network, m_limits.signaling);
    m_media = std::make_unique<MediaService>();
    // The application takes no part in file transfers: they are tracked, no hook is set.
    m_fileTransfers = std::make_unique<FileTransferService>();
    m_dataChannels = std::make_unique<DataChannelManager>();
    // The hooks route the peer manager's callbacks back here: remote streams to the media service,
    // local candidates through the holding logic in handleIceCandidate, and state changes to the
    // remote-peer listener.
    PeerConnectionManager::Hooks hooks;
    hooks.remoteStream = [this](const QString &peer, const MediaStream &stream) { handleRemoteStream(peer, stream); };
    hooks.localCandidate = [this](const QString &peer, const IceCandidate &c) { handleIceCandidate(peer, c); };
    hooks.stateChange = [this](const QString &peer, PeerConnectionState state) { handleConnectionStateChange(peer, state); };
    // The channel manager is passed by reference, so m_dataChannels must already exist at this
    // point.
    m_peerLinks = std::make_unique<PeerConnectionManager>(
        m_engine, MediaConstraints{m_config.offerToReceiveAudio, m_config.offerToReceiveVideo}, *m_dataChannels,
        std::move(hooks));
    registerHandlers();
}

HiveConnection::~HiveConnection() = default;

void HiveConnection::registerHandlers()
{
    // Listeners of one name run in registration order, so the order of the groups decides
    // which handler sees an event first: core, connection, media, room, message, legacy, error.
    auto &s = *m_signaling;
    // core
    s.on(QStringLiteral("inRoom"), [this](const Json &d) { handleInRoom(d); });
    s.on(QStringLiteral("enter"), [this](const Json &d) { handleEnter(d); });
    s.on(QStringLiteral("welcome"), [this](const Json &d) { handleWelcome(d); });
    s.on(QStringLiteral("peerJoined"), [this](const Json &d) { handlePeerJoined(d); });
    s.on(QStringLiteral("peerLeft"), [this](const Json &d) { handlePeerLeft(d); });
    // "bye" is handled exactly like "peerLeft".
    s.on(QStringLiteral("bye"), [this](const Json &d) { handlePeerLeft(d); });
    s.on(QStringLiteral("approach"), [this](const Json &d) { handleApproach(d); });
    // connection
    s.on(QStringLiteral("redirect"), [this](const Json &d) { handleRedirect(d); });
    s.on(QStringLiteral("offer"), [this](const Json &d) { handleOfferMessage(d); });
    s.on(QStringLiteral("answer"), [this](const Json &d) { handleAnswerMessage(d); });
    // Both forms listen on "answer", but the current handler needs a string "sdp" and the older
    // one an object, so any one message is applied by at most one of them.
    s.on(QStringLiteral("answer"), [this](const Json &d) { handleLegacyAnswer(d); });
    s.on(QStringLiteral("answerAck"), [this](const Json &d) { handleAnswerAck(d); });
    s.on(QStringLiteral("candidate"), [this](const Json &d) { handleCandidateMessage(d); });
    // As with answers, a string "candidate" is taken by the first handler and an object by the
    // second.
    s.on(QStringLiteral("candidate"), [this](const Json &d) { handleLegacyCandidate(d); });
    // media: logged only (no media is published or shown)
    s.on(QStringLiteral("mediaInfoEvent"), [](const Json &d) {
        qCDebug(lcHive).noquote() << "media info" << logged(d, "mediaId") << logged(d, "mediaType") << logged(d, "mediaState");
    });
    // name points at a string literal, so the captured pointer stays valid in the listener after
    // the loop ends.
    for (const char *name : {"muteAudioEvent", "muteVideoEvent"}) {
        s.on(QString::fromLatin1(name), [name](const Json &d) {
            // A missing, null or non-boolean "muted" logs as unmuted.
            const Json muted = d.is_object() ? member(d, "muted") : Json();
            qCDebug(lcHive).noquote() << name << logged(d, "mid")
                                      << (muted.is_boolean() && muted.get<bool>() ? "muted" : "unmuted");
        });
    }
    // room
    s.on(QStringLiteral("updateUserEvent"), [this](const Json &d) {
        // Events without "mid" are dropped; a "mid" that is present but not a string throws from
        // get.
        if (!d.is_object() || !d.contains("mid") || !m_remotePeers)
            return;
        m_remotePeers->onRemotePeerUserDataReceived(fromStd(d["mid"].get<std::string>()), member(d, "userData"));
    });
    s.on(QStringLiteral("roomLockEvent"), [this](const Json &d) {
        if (!d.is_object())
            return;
        // A missing "lock" counts as unlocked. Only a change from the stored state reaches the
        // lifecycle listener, so repeated events with the same state are silent.
        const bool locked = d.contains("lock") ? d["lock"].get<bool>() : false;
        if (locked == m_roomLocked)
            return;
        m_roomLocked = locked;
        if (m_lifecycle)
            m_lifecycle->onRoomLockStatusChange(locked, optionalText(d, "mid"));
    });
    s.on(QStringLiteral("recordingEvent"), [](const Json &d) {
        qCInfo(lcHive).noquote() << "recording" << logged(d, "recordingId") << logged(d, "state");
    });
    // message
    s.on(QStringLiteral("storedMessages"), [this](const Json &d) { handleStoredMessages(d); });
    s.on(QStringLiteral("chatMessage"), [this](const Json &d) { handleChatMessage(d); });
    s.on(QStringLiteral("chatMessage"), [this](const Json &d) { handleLegacyChatMessage(d); });
    s.on(QStringLiteral("ping"), [this](const Json &d) { handlePing(d); });
    // legacy
    s.on(QStringLiteral("roomLock"), [this](const Json &d) {
        if (!d.is_object())
            return;
        // Unlike roomLockEvent, the older form stores and reports every event, changed or not;
        // "lock" has to be a boolean, since get throws on the null that member gives for a missing
        // key.
        const bool locked = member(d, "lock").get<bool>();
        m_roomLocked = locked;
        if (m_lifecycle)
            m_lifecycle->onRoomLockStatusChange(locked, optionalText(d, "peerId"));
    });
    s.on(QStringLiteral("updateUserData"), [this](const Json &d) {
        if (!d.is_object())
            return;
        // "peerId" has to be a string here; the listener is told only when one is set.
        const QString peer = fromStd(member(d, "peerId").get<std::string>());
        if (m_remotePeers)
            m_remotePeers->onRemotePeerUserDataReceived(peer, member(d, "userData"));
    });
    // error
    s.on(QStringLiteral("error"), [this](const Json &d) {
        const HiveError e = HiveError::fromEventData(d, QStringLiteral("Unknown error"));
        if (m_lifecycle)
            m_lifecycle->onReceiveError(e);
    });
    s.on(QStringLiteral("warning"), [this](const Json &d) {
        const HiveError e = HiveError::fromEventData(d, QStringLiteral("Unknown warning"));
        if (m_lifecycle)
            m_lifecycle->onReceiveWarning(e);
    });
    // Only reports a fixed reason. Unlike a redirect, this does not tear down links or the socket.
    s.on(QStringLiteral("disconnect"), [this](const Json &) {
        if (m_lifecycle)
            m_lifecycle->onDisconnectedFromRoom(QStringLiteral("Disconnected"));
    });
}

// Runs four steps in order, each needing the last: fetch the room configuration, derive the
// signalling host and path, open the socket, send the join request. The first failure is logged,
// reported through onConnectionFailed and returned, and the later steps are skipped. The own id,
// room id and weight are set later, by handleInRoom.
QCoro::Task<Result<Done>> HiveConnection::connectToRoom(QString roomName, QMap<QString, QString> userData)
{
    // Stored before anything is awaited, so announcements built later by userInfo carry it.
    m_userData = std::move(userData);
    auto failed = [this](const QString &error) -> Result<Done> {
        qCWarning(lcHive).noquote() << "❌ Joining the room failed:" << error;
        if (m_lifecycle)
            m_lifecycle->onConnectionFailed(error);
        return fail(error);
    };

    // The fetch uses the connection's access manager, the merged TLS settings and the room-request
    // limits.
    auto fetching = room::fetchRoomConfiguration(*m_network.nam, m_config, roomName, clock::now(), m_network.ssl,
                                                 m_limits.roomRequest);
    const Result<Json> roomConfig = co_await fetching;
    if (!roomConfig) {
        Result<Done> failure = failed(roomConfig.error());
        co_return failure;
    }

    const auto location = room::signalingLocation(m_config, *roomConfig);
    if (!location) {
        Result<Done> failure = failed(location.error());
        co_return failure;
    }
    // Scheme and port come from the config and only the host from the room configuration; the path
    // is passed to connect separately.
    QUrl url;
    url.setScheme(m_config.signalingScheme);
    url.setHost(location->host);
    url.setPort(m_config.signalingPort);
    // The SDK type and version travel as query parameters on the signalling URL.
    const QList<QPair<QString, QString>> query = {
        {QStringLiteral("Hive_SDK_type"), m_config.sdkTypeName},
        {QStringLiteral("Hive_SDK_version"), QString::fromLatin1(room::kSdkVersion)},
        {QStringLiteral("Hive_API_version"), QString::fromLatin1(room::kApiVersion)},
    };
    auto connecting = m_signaling->connect(url, query, location->path);
    const Result<Done> connected = co_await connecting;
    if (!connected) {
        Result<Done> failure = failed(connected.error());
        co_return failure;
    }

    const auto request = room::joinRequest(m_config, *roomConfig);
    if (!request) {
        Result<Done> failure = failed(request.error());
        co_return failure;
    }
    auto joining = m_signaling->joinRoom(*request);
    const Result<Json> joined = co_await joining;
    if (!joined) {
        Result<Done> failure = failed(joined.error());
        co_return failure;
    }
    // Named results only: GCC 12 mishandles temporaries converted in a co_return.
    Result<Done> done = Done{};
    co_return done;
}

// Closes every peer link first, then the data channels, media and per-peer candidate state, then
// the signalling socket, and clears the ids last. The alive check after each await skips the
// remaining steps if the connection was destroyed while suspended, because those steps touch
// members.
QCoro::Task<void> HiveConnection::disconnect()
{
    std::weak_ptr<char> alive = m_alive;
    auto closing = m_peerLinks->closeAll();
    co_await closing;
    if (alive.expired())
        co_return;
    m_dataChannels->closeAll(); // a channel whose link is already gone
    m_media->disposeAll();
    m_heldCandidates.clear();
    m_descriptionSent.clear();
    auto leaving = m_signaling->disconnect();
    co_await leaving;
    if (alive.expired())
        co_return;
    m_ownPeerId.reset();
    m_roomId.reset();
}

bool HiveConnection::sendServerMessageTo(const QString &peerId, const QString &text)
{
    // Returns false when there is no signalling client or sendPrivateMessage reports failure.
    return m_signaling && m_signaling->sendPrivateMessage(peerId, text);
}

bool HiveConnection::sendServerMessage(const QString &text)
{
    return m_signaling->sendServerMessage(text);
}

QString HiveConnection::calculateCredentials(const QString &roomName, const QDateTime &instant) const
{
    return room::calculateCredentials(roomName, instant, m_config.appSecret);
}

// Builds the userInfo block of "enter" and "welcome": the user data as string pairs (an empty
// object before connectToRoom sets it), the configured audio and video flags, fixed bandwidth
// figures, and both media reported as muted.
Json HiveConnection::userInfo() const
{
    Json userData = Json::object();
    if (m_userData)
        for (auto it = m_userData->cbegin(); it != m_userData->cend(); ++it)
            userData[toStd(it.key())] = toStd(it.value());
    Json info = Json::object();
    info["settings"] = Json{{"audio", m_config.audio},
                            {"video", m_config.video},
                            {"bandwidth", Json{{"audio", 50}, {"video", 256}, {"data", 0}}}};
    info["mediaStatus"] = Json{{"audioMuted", true}, {"videoMuted", true}};
    info["userData"] = userData;
    return info;
}

// Builds the body of "enter" and "welcome". targetAfterRoom only decides whether "target" is set
// before or after the other members; its value is the same either way. Before "inRoom", "mid" and
// "rid" are null, and "publisherId" copies "mid" whatever it holds.
Json HiveConnection::announcement(const char *type, const std::optional<QString> &target, bool targetAfterRoom,
                                  bool dataChannel) const
{
    Json m = Json::object();
    m["type"] = type;
    m["mid"] = m_ownPeerId ? Json(toStd(*m_ownPeerId)) : Json();
    m["rid"] = m_roomId ? Json(toStd(*m_roomId)) : Json();
    if (target && targetAfterRoom)
        m["target"] = toStd(*target);
    // The weight from handleInRoom, which the receiving peer compares with its own in
    // handleWelcome.
    m["weight"] = m_weight;
    m["SMProtocolVersion"] = "0.1.0";
    m["receiveOnly"] = false;
    m["enableDataChannel"] = dataChannel;
    m["enableIceTrickle"] = true;
    m["enableIceRestart"] = false;
    m["agent"] = toStd(m_config.sdkTypeName);
    m["version"] = "0.1.0";
    m["sessionType"] = "stream";
    m["publisherId"] = m["mid"];
    m["userInfo"] = userInfo();
    if (target && !targetAfterRoom)
        m["target"] = toStd(*target);
    return m;
}

Json HiveConnection::enterMessage(const std::optional<QString> &target) const
{
    // Always without a data channel: the offering side opens it.
    return announcement("enter", target, false, false);
}

Json HiveConnection::welcomeMessage(const QString &target) const
{
    return announcement("welcome", target, true, m_config.enableDataChannel);
}

// Answers a new peer's "enter" with a "welcome" addressed to it and carrying our weight; our own
// echoed "enter" and one without "mid" are ignored. The peer is reported as in the room and as
// joined, but no link is started here: the link waits for the weight comparison on the peer's
// side.
void HiveConnection::handleEnter(const Json &d)
{
    if (!d.is_object())
        return;
    const auto mid = optionalText(d, "mid");
    if (!mid || mid == m_ownPeerId)
        return;
    const Json info = member(d, "userInfo");
    const Json channel = member(d, "enableDataChannel");
    const bool dataChannel = channel.is_boolean() && channel.get<bool>();
    qCInfo(lcHive).noquote() << "║ Peer entered:" << *mid << "agent" << optionalText(d, "agent").value_or(QStringLiteral("-"))
                             << "version" << optionalText(d, "version").value_or(QStringLiteral("-")) << "publisher"
                             << optionalText(d, "publisherId").value_or(QStringLiteral("-"));
    if (m_remotePeers) {
        m_remotePeers->onReceiveRemotePeerInRoom(*mid, info);
        m_remotePeers->onRemotePeerJoined(*mid, info, dataChannel);
    }
    // Announcements go out as a serialised JSON string inside a "message" event.
    m_signaling->emitEvent(QStringLiteral("message"), Json(welcomeMessage(*mid).dump()));
}

// Example: with our weight 5, a welcome with weight 9 makes us send our own welcome so that the
// heavier side offers; with weight 3 we report the peer as joined and offer the link ourselves. A
// missing or non-numeric weight counts as 0.
void HiveConnection::handleWelcome(const Json &d)
{
    if (!d.is_object())
        return;
    const Json weight = member(d, "weight");
    const double remoteWeight = weight.is_number() ? weight.get<double>() : 0.0;
    const Json info = member(d, "userInfo");
    const Json channel = member(d, "enableDataChannel");
    const bool dataChannel = channel.is_boolean() && channel.get<bool>();
    const auto target = optionalText(d, "target");
    // A welcome whose "target" names someone else is dropped; a null target also fails this test
    // unless our own id is still unset. A welcome with no "target" key is taken.
    if (d.contains("target") && target != m_ownPeerId) {
        qCDebug(lcHive).noquote() << "welcome for" << target.value_or(QStringLiteral("null")) << "ignored";
        return;
    }
    const auto mid = optionalText(d, "mid");
    if (!mid || mid == m_ownPeerId)
        return;
    if (m_remotePeers)
        m_remotePeers->onReceiveRemotePeerInRoom(*mid, info);
    if (m_weight < remoteWeight) {
        // The heavier side decides; tell it we are here.
        m_signaling->emitEvent(QStringLiteral("message"), Json(welcomeMessage(*mid).dump()));
    } else if (m_weight > remoteWeight) {
        if (m_remotePeers)
            m_remotePeers->onRemotePeerJoined(*mid, info, dataChannel);
        startDetached(createPeerConnectionAndOffer(*mid), QStringLiteral("offer to ") + *mid);
    }
    // Equal weights: both stay announced without a link.
}

// Records the ids the server assigned and the weight. Without a numeric tie-breaker the weight is
// the current time in milliseconds, so a later reading gives a larger weight. The offered ICE
// servers are only counted for the log.
void HiveConnection::handleInRoom(const Json &d)
{
    if (!d.is_object())
        return;
    m_ownPeerId = optionalText(d, "sid");
    m_roomId = optionalText(d, "rid");
    const Json tieBreaker = member(d, "tieBreaker");
    m_weight = tieBreaker.is_number() ? tieBreaker.get<double>() : double(clock::nowMs());
    const Json servers = member(member(d, "pc_config"), "iceServers");
    qCInfo(lcHive).noquote() << "║ In room" << m_roomId.value_or(QStringLiteral("null")) << "as"
                             << m_ownPeerId.value_or(QStringLiteral("null")) << "weight" << QString::number(m_weight, 'f', 0)
                             << "ICE servers offered:" << (servers.is_array() ? qsizetype(servers.size()) : 0);
    if (m_lifecycle)
        m_lifecycle->onConnectedToRoom();
    // The "enter" has no target, so it goes to the whole room, after the lifecycle listener has
    // heard of the connection.
    m_signaling->emitEvent(QStringLiteral("message"), Json(enterMessage(std::nullopt).dump()));
}

void HiveConnection::handlePeerLeft(const Json &d)
{
    if (!d.is_object())
        return;
    // The server's "mid" names the peer that left; "publisherId" and the like are whatever a
    // sender wrote, and never pick the link to close.
    const std::optional<QString> peer = d.contains("mid") ? optionalText(d, "mid") : optionalText(d, "peerId");
    // Our own id and a missing id are ignored. For any other peer the listener hears first, then
    // the link and its held state are closed.
    if (!peer || peer == m_ownPeerId)
        return;
    qCInfo(lcHive).noquote() << "║ Peer left:" << *peer;
    if (m_remotePeers)
        m_remotePeers->onRemotePeerLeftRoom(*peer);
    closePeerLink(*peer);
}

// A "warning" action only reports the info text as a warning with code 0. Any other action, or
// none, counts as a disconnection: the listener gets the info, which may be absent, and teardown
// starts.
void HiveConnection::handleRedirect(const Json &d)
{
    if (!d.is_object())
        return;
    const auto action = optionalText(d, "action");
    const auto info = optionalText(d, "info");
    if (action == QStringLiteral("warning")) {
        if (m_lifecycle)
            m_lifecycle->onReceiveWarning(HiveError{0, info.value_or(QStringLiteral("Warning from server")), std::nullopt});
        return;
    }
    if (m_lifecycle)
        m_lifecycle->onDisconnectedFromRoom(info);
    // Not awaited: the socket closes synchronously inside; nothing else waits here.
    auto leaving = disconnect();
    Q_UNUSED(leaving);
}

void HiveConnection::handlePing(const Json &d)
{
    if (!d.is_object())
        return;
    const auto target = optionalText(d, "target");
    // A ping targeted at another peer is dropped; an untargeted one is for everyone.
    if (target && target != m_ownPeerId)
        return;
    const auto from = optionalText(d, "mid");
    // An answer is itself a "ping" without a mark: answering one that answers ours would
    // echo for ever between two clients like this one. We never start a ping, so ours are
    // answers; the peer's ping right after one of them is taken as its echo.
    if (from && from == m_ownPeerId)
        return;
    // Example: we answer peer A at 1000 ms and store 1000. A's ping at 1500 ms falls inside the
    // 2000 ms window, so it is taken as the echo and the entry is removed; a ping from A at 1800
    // ms is then answered again. Senders without "mid" share the empty key.
    const QString key = from.value_or(QString());
    const qint64 now = clock::nowMs();
    if (auto answered = m_pingsAnswered.find(key); answered != m_pingsAnswered.end()) {
        const bool echo = now - answered->second < kPingEchoWindowMs;
        m_pingsAnswered.erase(answered);
        if (echo) {
            qCDebug(lcHive).noquote() << "ping from" << key << "answers ours: not answered";
            return;
        }
    }
    m_pingsAnswered[key] = now;
    qCDebug(lcHive).noquote() << "ping from" << key << "answered";
    Json answer = Json::object();
    answer["type"] = "ping";
    // The answer targets the pinger, with null in place of any id we lack.
    answer["mid"] = m_ownPeerId ? Json(toStd(*m_ownPeerId)) : Json();
    answer["target"] = from ? Json(toStd(*from)) : Json();
    answer["rid"] = m_roomId ? Json(toStd(*m_roomId)) : Json();
    m_signaling->emitEvent(QStringLiteral("message"), Json(answer.dump()));
}

void HiveConnection::handleChatMessage(const Json &d)
{
    if (!d.is_object())
        return;
    // The sender defaults to an empty string when "mid" is missing or null.
    const QString sender = optionalText(d, "mid").value_or(QString());
    const bool addressed = d.contains("target") && !d["target"].is_null();
    if (!m_messages)
        return;
    Json payload = member(d, "data");
    // Counts as private when its type is "private" or it names a non-null target; anything else
    // goes to the server-message handler.
    if (member(d, "type") == "private" || addressed)
        m_messages->onP2PMessageReceived(std::move(payload), sender);
    else
        m_messages->onServerMessageReceived(std::move(payload), sender);
}

void HiveConnection::handleLegacyChatMessage(const Json &d)
{
    // The older form: sender in "mid" or "peerId", payload in "message". With the current
    // form the payload is absent and the application ignores the null it receives.
    if (!d.is_object())
        return;
    const auto sender = d.contains("mid") ? optionalText(d, "mid") : optionalText(d, "peerId");
    if (!sender)
        return;
    if (m_messages)
        m_messages->onServerMessageReceived(member(d, "message"), *sender);
}

void HiveConnection::handleStoredMessages(const Json &d)
{
    // Only the number of stored messages is logged; none of them reaches the message listener.
    const Json data = d.is_object() ? member(d, "data") : Json();
    qCInfo(lcHive).noquote() << "stored messages:" << (data.is_array() ? qsizetype(data.size()) : 0) << "(not delivered)";
}

// ---- Peer links ----

bool HiveConnection::addressedElsewhere(const Json &d) const
{
    const auto target = optionalText(d, "target");
    return target && target != m_ownPeerId;
}

std::vector<IceServer> HiveConnection::iceServers() const
{
    // Only our own STUN server; the list offered in "inRoom" is not used.
    return {IceServer{QStringList{m_config.stunServerUrl}}};
}

void HiveConnection::startDetached(QCoro::Task<Result<Done>> task, QString what)
{
    // A Task that is not awaited runs on by itself; this one only logs the outcome. Without
    // an engine, "No peer connection" for what peers send is the expected outcome.
    auto running = logFailure(std::move(task), std::move(what), !m_hasEngine);
    Q_UNUSED(running);
}

// Only the first failed link of this connection logs a warning, and later ones log at debug level.
// It returns success so that logFailure in startDetached adds no second line.
Result<Done> HiveConnection::linkNotMade(const QString &peerId, const QString &error)
{
    if (!m_linkFailureLogged) {
        m_linkFailureLogged = true;
        qCWarning(lcHive).noquote() << "❌ Peer link to" << peerId << "not made:" << error;
    } else {
        qCDebug(lcHive).noquote() << "peer link to" << peerId << "not made:" << error;
    }
    return Done{}; // reported here; the caller's log stays quiet
}

// Order on the offering side: the link, then every local stream, then the data channel, then the
// offer, so the offer describes the streams and the channel. A stream that cannot be added is
// logged and skipped.
QCoro::Task<Result<Done>> HiveConnection::createPeerConnectionAndOffer(QString peerId)
{
    // A second announcement from the same peer, such as a repeated "welcome" or "peerJoined", ends
    // here without a new offer.
    if (m_peerLinks->hasPeerConnection(peerId)) {
        // One link per peer: a second announcement does not renegotiate it.
        qCDebug(lcHive).noquote() << "peer link to" << peerId << "exists: no new offer";
        Result<Done> done = Done{};
        co_return done;
    }
    const auto link = m_peerLinks->createPeerConnection(peerId, iceServers());
    if (!link) {
        Result<Done> reported = linkNotMade(peerId, link.error());
        co_return reported;
    }
    for (const HiveMedia &media : m_media->getAllLocalMedia()) {
        const Result<Done> added = m_peerLinks->addStream(peerId, media.stream);
        if (!added)
            qCWarning(lcHive).noquote() << "local media" << media.id << "not added to the link to" << peerId << ":" << added.error();
    }
    // Listeners for the peer's message and data streams are attached only when the channel was
    // made.
    const auto channel = m_dataChannels->createDataChannel(**link, peerId);
    if (channel)
        setupPeerDataChannelListeners(peerId);
    else
        qCWarning(lcHive).noquote() << "❌" << channel.error(); // the link goes on without it

    auto offering = sendLocalDescription(peerId, true);
    Result<Done> sent = co_await offering;
    co_return sent;
}

// Creates the offer or the answer, sends its SDP over signalling, then marks the peer so that its
// held candidates follow. Candidates have to come after the description, because the remote side
// can only add them once it has one.
QCoro::Task<Result<Done>> HiveConnection::sendLocalDescription(QString peerId, bool offer)
{
    std::weak_ptr<char> alive = m_alive;
    auto creating = offer ? m_peerLinks->createOffer(peerId) : m_peerLinks->createAnswer(peerId);
    const Result<SessionDescription> description = co_await creating;
    if (!description) {
        Result<Done> failed = fail(description.error());
        co_return failed;
    }
    // Checked after the await because the members used below are gone if the connection was
    // destroyed in the meantime.
    if (alive.expired()) {
        Result<Done> gone = fail(QStringLiteral("connection closed"));
        co_return gone;
    }
    if (offer)
        m_signaling->sendOffer(peerId, description->sdp);
    else
        m_signaling->sendAnswer(peerId, description->sdp);
    descriptionSent(peerId);
    Result<Done> done = Done{};
    co_return done;
}

void HiveConnection::setupPeerDataChannelListeners(const QString &peerId)
{
    // The streams belong to the channel manager, which this connection owns.
    auto messages = m_dataChannels->getMessageStream(peerId);
    // Objects with a non-null "type" go to the file-transfer service. Anything else, including
    // non-objects, reaches the application as a peer-to-peer message from this peer.
    messages->listen([this, peerId](const Json &value) {
        if (value.is_object()) {
            auto type = value.find("type");
            if (type != value.end() && !type->is_null()) {
                (void)m_fileTransfers->handleIncomingMessage(peerId, value); // logs its own failures
                return;
            }
        }
        if (m_messages)
            m_messages->onP2PMessageReceived(value, peerId);
    });
    auto data = m_dataChannels->getDataStream(peerId);
    // Binary data goes only to file transfers.
    data->listen([this](const QByteArray &bytes) { m_fileTransfers->handleIncomingData(bytes); });
}

void HiveConnection::handleOfferMessage(const Json &d)
{
    // Only current-form offers with a sender and a string sdp are taken; they run detached, so the
    // listener returns at once.
    if (!d.is_object() || addressedElsewhere(d))
        return;
    const auto mid = optionalText(d, "mid");
    const Json sdp = member(d, "sdp");
    if (!mid || !sdp.is_string())
        return;
    startDetached(handleOffer(*mid, fromStd(sdp.get<std::string>())), QStringLiteral("offer from ") + *mid);
}

// On the answering side: create the link, apply the remote offer, then create and send the answer.
// A failure to apply the offer is returned as it is, for startDetached to log.
QCoro::Task<Result<Done>> HiveConnection::handleOffer(QString peerId, QString sdp)
{
    const auto link = m_peerLinks->createPeerConnection(peerId, iceServers());
    if (!link) {
        Result<Done> reported = linkNotMade(peerId, link.error());
        co_return reported;
    }
    // No channel from this side: the offering side's channel arrives through the link.
    std::weak_ptr<char> alive = m_alive;
    auto setting = m_peerLinks->setRemoteDescription(peerId, SessionDescription{QStringLiteral("offer"), sdp});
    const Result<Done> set = co_await setting;
    if (!set)
        co_return set;
    if (alive.expired()) {
        Result<Done> gone = fail(QStringLiteral("connection closed"));
        co_return gone;
    }
    auto answering = sendLocalDescription(peerId, false);
    Result<Done> sent = co_await answering;
    co_return sent;
}

void HiveConnection::handleAnswerMessage(const Json &d)
{
    if (!d.is_object() || addressedElsewhere(d))
        return;
    const auto mid = optionalText(d, "mid");
    const Json sdp = member(d, "sdp");
    if (!mid || !sdp.is_string())
        return; // perhaps the older form: its own listener takes it
    // The current form always applies the description as type "answer".
    startDetached(m_peerLinks->setRemoteDescription(*mid, SessionDescription{QStringLiteral("answer"), fromStd(sdp.get<std::string>())}),
                  QStringLiteral("answer from ") + *mid);
}

void HiveConnection::handleLegacyAnswer(const Json &d)
{
    // The older form: "sdp" is an object with "sdp" and "type"; sender "mid" or "peerId".
    if (!d.is_object() || addressedElsewhere(d))
        return;
    const Json description = member(d, "sdp");
    if (!description.is_object())
        return;
    const auto peer = senderOf(d);
    const auto sdp = optionalText(description, "sdp");
    if (!peer || !sdp)
        return;
    // The type inside the description is used when present; "answer" applies only when it is
    // missing or null.
    const QString type = optionalText(description, "type").value_or(QStringLiteral("answer"));
    startDetached(m_peerLinks->setRemoteDescription(*peer, SessionDescription{type, *sdp}), QStringLiteral("answer from ") + *peer);
}

void HiveConnection::handleAnswerAck(const Json &d)
{
    if (!d.is_object())
        return;
    // Only an explicit "success": false is reported; a missing or null value counts as success.
    // The error goes to the remote-peer listener for the peer in "mid", or for an empty id.
    if (flag(d, "success", true))
        return;
    const QString peer = optionalText(d, "mid").value_or(QString());
    qCWarning(lcHive).noquote() << "answer to" << peer << "not accepted by the server";
    if (m_remotePeers)
        m_remotePeers->onRemotePeerConnectionError(peer, HiveError{0, QStringLiteral("Answer not accepted"), std::nullopt});
}

void HiveConnection::handleCandidateMessage(const Json &d)
{
    if (!d.is_object() || addressedElsewhere(d))
        return;
    const auto mid = optionalText(d, "mid");
    const Json line = member(d, "candidate");
    if (!mid || !line.is_string())
        return; // perhaps the older form
    // The current form spreads the candidate over the message: the line in "candidate", the media
    // id in "id" and the m-line index in "label".
    IceCandidate c;
    c.candidate = fromStd(line.get<std::string>());
    c.sdpMid = optionalText(d, "id").value_or(QString());
    const Json label = member(d, "label");
    // A missing or null label gives index 0; any other non-integer throws from get.
    c.sdpMLineIndex = label.is_null() ? 0 : label.get<int>();
    startDetached(m_peerLinks->addIceCandidate(*mid, c), QStringLiteral("candidate from ") + *mid);
}

void HiveConnection::handleLegacyCandidate(const Json &d)
{
    // The older form: "candidate" is an object with "candidate", "sdpMid" and "sdpMLineIndex".
    if (!d.is_object() || addressedElsewhere(d))
        return;
    const Json candidate = member(d, "candidate");
    if (!candidate.is_object())
        return;
    const auto peer = senderOf(d);
    const auto line = optionalText(candidate, "candidate");
    if (!peer || !line)
        return;
    IceCandidate c;
    c.candidate = *line;
    c.sdpMid = optionalText(candidate, "sdpMid").value_or(QString());
    const Json index = member(candidate, "sdpMLineIndex");
    // As in the current form, a missing or null index gives 0.
    c.sdpMLineIndex = index.is_null() ? 0 : index.get<int>();
    startDetached(m_peerLinks->addIceCandidate(*peer, c), QStringLiteral("candidate from ") + *peer);
}

// Candidates gathered before this peer's description is sent are held in order, and
// descriptionSent releases them. Example: c1 and c2, found while the offer is being created, are
// queued and sent right after the offer; c3, found later, goes out at once.
void HiveConnection::handleIceCandidate(const QString &peerId, const IceCandidate &candidate)
{
    if (!m_descriptionSent.contains(peerId)) {
        m_heldCandidates[peerId].push_back(candidate);
        return;
    }
    m_signaling->sendCandidate(peerId, candidate.candidate, candidate.sdpMid, candidate.sdpMLineIndex);
}

void HiveConnection::descriptionSent(const QString &peerId)
{
    m_descriptionSent.insert(peerId);
    // extract takes the held list out of the map in one step, so each held candidate is sent once.
    auto held = m_heldCandidates.extract(peerId);
    if (held.empty())
        return;
    for (const auto &c : held.mapped())
        m_signaling->sendCandidate(peerId, c.candidate, c.sdpMid, c.sdpMLineIndex);
}

void HiveConnection::handleConnectionStateChange(const QString &peerId, PeerConnectionState state)
{
    // The link stays as it is in every state; only a departure or leaving closes it.
    switch (state) {
    case PeerConnectionState::Connecting:
    case PeerConnectionState::Connected:
        break;
    case PeerConnectionState::Disconnected:
    case PeerConnectionState::Closed:
        if (m_remotePeers)
            m_remotePeers->onRemotePeerDisconnected(peerId);
        break;
    // A failure is reported with code -1; the link is neither closed nor retried here.
    case PeerConnectionState::Failed:
        if (m_remotePeers)
            m_remotePeers->onRemotePeerConnectionError(peerId, HiveError{-1, QStringLiteral("Peer connection failed"), std::nullopt});
        break;
    }
}

void HiveConnection::handleRemoteStream(const QString &peerId, const MediaStream &stream)
{
    // Audio tracks first, then video.
    for (const char *kind : {"audio", "video"})
        for (const auto &track : stream.tracks)
            if (track.kind == QLatin1String(kind))
                m_media->registerRemoteMedia(peerId + QLatin1Char('_') + track.id, peerId, stream, track);
}

// The per-peer state is cleared before the link closes, so a candidate gathered during the close
// is held rather than sent.
void HiveConnection::closePeerLink(const QString &peerId)
{
    m_heldCandidates.erase(peerId);
    m_descriptionSent.erase(peerId);
    m_media->removeRemoteMediaOf(peerId);
    auto closing = m_peerLinks->closePeerConnection(peerId); // runs on by itself
    Q_UNUSED(closing);
}

void HiveConnection::handlePeerJoined(const Json &d)
{
    // The older announcement: the link is offered whatever the weights.
    if (!d.is_object())
        return;
    const auto peer = senderOf(d);
    if (!peer || peer == m_ownPeerId)
        return;
    // A missing or null "hasDataChannel" means the peer has none.
    const bool dataChannel = flag(d, "hasDataChannel", false);
    if (m_remotePeers)
        m_remotePeers->onRemotePeerJoined(*peer, member(d, "userInfo"), dataChannel);
    startDetached(createPeerConnectionAndOffer(*peer), QStringLiteral("offer to ") + *peer);
}

// Answers an approach with an "enter" addressed to the peer in "target", or to the whole room when
// "target" is missing or null.
void HiveConnection::handleApproach(const Json &d)
{
    if (!d.is_object())
        return;
    m_signaling->emitEvent(QStringLiteral("message"), Json(enterMessage(optionalText(d, "target")).dump()));
}

} // namespace tablebee::hive
