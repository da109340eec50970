#include "hive_connection.h"

#include "hive_logging.h"
#include "models/room_configuration.h"
#include "util/clock.h"

#include <QNetworkAccessManager>
#include <QSslCertificate>
#include <QWebSocket>

namespace tablebee::hive {

namespace {

std::optional<QString> optionalText(const Json &m, const char *key)
{
    auto it = m.find(key);
    if (it == m.end() || it->is_null())
        return std::nullopt;
    return fromStd(it->get<std::string>()); // another type throws: the listener logs it
}

Json member(const Json &m, const char *key)
{
    auto it = m.find(key);
    return it == m.end() ? Json() : *it;
}

} // namespace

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
    ssl.setPeerVerifyMode(QSslSocket::VerifyPeer);
    return ssl;
}

HiveConnection::HiveConnection(HiveConnectionConfig config, HiveNetwork network, Limits limits)
    : m_config(std::move(config)), m_network(std::move(network)), m_limits(limits)
{
    if (!m_network.nam) {
        m_ownNam = std::make_unique<QNetworkAccessManager>();
        m_network.nam = m_ownNam.get();
    }
    if (!m_network.makeWebSocket)
        m_network.makeWebSocket = [] { return new QWebSocket(); };
    m_network.ssl = withCaFile(m_network.ssl, m_config.caFile);

    // Peer links, media and file transfers are created here, after the signalling client,
    // once the client makes peer links.
    m_signaling = std::make_unique<SignalingClient>(m_config.sdkTypeName, m_network, m_limits.signaling);
    registerHandlers();
}

HiveConnection::~HiveConnection() = default;

void HiveConnection::registerHandlers()
{
    // Listeners of one name run in registration order, so the order of the groups decides
    // which handler sees an event first: core, connection, media, room, message, legacy, error.
    // The peer-link handlers (peerJoined, approach, offer, answer, answerAck, candidate) take
    // their places in these groups when the client makes peer links.
    auto &s = *m_signaling;
    // core
    s.on(QStringLiteral("inRoom"), [this](const Json &d) { handleInRoom(d); });
    s.on(QStringLiteral("enter"), [this](const Json &d) { handleEnter(d); });
    s.on(QStringLiteral("welcome"), [this](const Json &d) { handleWelcome(d); });
    s.on(QStringLiteral("peerLeft"), [this](const Json &d) { handlePeerLeft(d); });
    s.on(QStringLiteral("bye"), [this](const Json &d) { handlePeerLeft(d); });
    // connection
    s.on(QStringLiteral("redirect"), [this](const Json &d) { handleRedirect(d); });
    // media: logged by the signalling client only
    // room
    s.on(QStringLiteral("updateUserEvent"), [this](const Json &d) {
        if (!d.is_object() || !d.contains("mid") || !m_remotePeers)
            return;
        m_remotePeers->onRemotePeerUserDataReceived(fromStd(d["mid"].get<std::string>()), member(d, "userData"));
    });
    s.on(QStringLiteral("roomLockEvent"), [this](const Json &d) {
        if (!d.is_object())
            return;
        const bool locked = d.contains("lock") ? d["lock"].get<bool>() : false;
        if (locked == m_roomLocked)
            return;
        m_roomLocked = locked;
        if (m_lifecycle)
            m_lifecycle->onRoomLockStatusChange(locked, optionalText(d, "mid"));
    });
    // message
    s.on(QStringLiteral("chatMessage"), [this](const Json &d) { handleChatMessage(d); });
    s.on(QStringLiteral("chatMessage"), [this](const Json &d) { handleLegacyChatMessage(d); });
    s.on(QStringLiteral("ping"), [this](const Json &d) { handlePing(d); });
    // legacy
    s.on(QStringLiteral("roomLock"), [this](const Json &d) {
        if (!d.is_object())
            return;
        const bool locked = member(d, "lock").get<bool>();
        m_roomLocked = locked;
        if (m_lifecycle)
            m_lifecycle->onRoomLockStatusChange(locked, optionalText(d, "peerId"));
    });
    s.on(QStringLiteral("updateUserData"), [this](const Json &d) {
        if (!d.is_object())
            return;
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
    s.on(QStringLiteral("disconnect"), [this](const Json &) {
        if (m_lifecycle)
            m_lifecycle->onDisconnectedFromRoom(QStringLiteral("Disconnected"));
    });
}

QCoro::Task<Result<Done>> HiveConnection::connectToRoom(QString roomName, QMap<QString, QString> userData)
{
    m_userData = std::move(userData);
    auto failed = [this](const QString &error) -> Result<Done> {
        qCWarning(lcHive).noquote() << "❌ Joining the room failed:" << error;
        if (m_lifecycle)
            m_lifecycle->onConnectionFailed(error);
        return fail(error);
    };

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
    QUrl url;
    url.setScheme(m_config.signalingScheme);
    url.setHost(location->host);
    url.setPort(m_config.signalingPort);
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

QCoro::Task<void> HiveConnection::disconnect()
{
    // Peer links and media are closed here first once the client makes them.
    auto leaving = m_signaling->disconnect();
    co_await leaving;
    m_ownPeerId.reset();
    m_roomId.reset();
}

bool HiveConnection::sendServerMessage(const QString &text)
{
    return m_signaling->sendServerMessage(text);
}

QString HiveConnection::calculateCredentials(const QString &roomName, const QDateTime &instant) const
{
    return room::calculateCredentials(roomName, instant, m_config.appSecret);
}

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

Json HiveConnection::announcement(const char *type, const std::optional<QString> &target, bool targetAfterRoom,
                                  bool dataChannel) const
{
    Json m = Json::object();
    m["type"] = type;
    m["mid"] = m_ownPeerId ? Json(toStd(*m_ownPeerId)) : Json();
    m["rid"] = m_roomId ? Json(toStd(*m_roomId)) : Json();
    if (target && targetAfterRoom)
        m["target"] = toStd(*target);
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
    m_signaling->emitEvent(QStringLiteral("message"), Json(welcomeMessage(*mid).dump()));
}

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
        createPeerLinkAndOffer(*mid);
    }
    // Equal weights: both stay announced without a link.
}

void HiveConnection::createPeerLinkAndOffer(const QString &peerId)
{
    // Application messages travel through the server; the peer link itself is made by the
    // WebRTC engine once one is attached.
    qCDebug(lcHive).noquote() << "peer link to" << peerId << "not made: no WebRTC engine attached";
}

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
    m_signaling->emitEvent(QStringLiteral("message"), Json(enterMessage(std::nullopt).dump()));
}

void HiveConnection::handlePeerLeft(const Json &d)
{
    if (!d.is_object())
        return;
    std::optional<QString> peer = d.contains("mid") ? optionalText(d, "mid") : optionalText(d, "peerId");
    if (!peer)
        return;
    if (auto publisher = optionalText(d, "publisherId"))
        peer = publisher;
    qCInfo(lcHive).noquote() << "║ Peer left:" << *peer;
    if (m_remotePeers)
        m_remotePeers->onRemotePeerLeftRoom(*peer);
}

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
    if (target && target != m_ownPeerId)
        return;
    const auto from = optionalText(d, "mid");
    // Answering a ping that answers ours would echo for ever; we never ping, but a peer
    // that pings and answers pings like us could start it.
    if (from && from == m_ownPeerId)
        return;
    Json answer = Json::object();
    answer["type"] = "ping";
    answer["mid"] = m_ownPeerId ? Json(toStd(*m_ownPeerId)) : Json();
    answer["target"] = from ? Json(toStd(*from)) : Json();
    answer["rid"] = m_roomId ? Json(toStd(*m_roomId)) : Json();
    m_signaling->emitEvent(QStringLiteral("message"), Json(answer.dump()));
}

void HiveConnection::handleChatMessage(const Json &d)
{
    if (!d.is_object())
        return;
    const QString sender = optionalText(d, "mid").value_or(QString());
    const bool addressed = d.contains("target") && !d["target"].is_null();
    if (!m_messages)
        return;
    Json payload = member(d, "data");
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

} // namespace tablebee::hive
