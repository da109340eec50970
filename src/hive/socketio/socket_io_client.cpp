#include "socket_io_client.h"

#include "hive_logging.h"
#include "util/background_thread.h"
#include "util/when_finished.h"
#include "websocket_link.h"

#include <QDateTime>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrlQuery>
#include <QtConcurrent/QtConcurrentRun>

#include <memory>

namespace tablebee::hive {

using namespace wire;

namespace {
// How long the goodbye of a closed long-polling session may take before it is given up.
constexpr int kGoodbyeTimeoutMs = 5000;
} // namespace

SocketIoClient::SocketIoClient(SocketIoOptions options, HiveNetwork network, QObject *parent)
    : QObject(parent), m_options(std::move(options)), m_network(std::move(network))
{
    m_pingTimer.setSingleShot(true);
    m_pongTimer.setSingleShot(true);
    connect(&m_pingTimer, &QTimer::timeout, this, [this] {
        // Over a websocket the ping leaves after what this device queued before it (a sync
        // answer's parts take seconds on a slow uplink): the pong's time runs again with every
        // write on its way there (see openWebSocket).
        sendPacket(encodeEio(EioType::Ping), true);
        m_pongTimer.start();
    });
    connect(&m_pongTimer, &QTimer::timeout, this, [this] { onTransportLost(QStringLiteral("ping timeout")); });
}

SocketIoClient::~SocketIoClient()
{
    m_handlers.clear();
    if (m_ws) {
        m_ws->disconnect(this);
        delete m_ws; // aborts the socket
    }
    if (m_pollReply)
        m_pollReply->abort();
    if (m_postReply)
        m_postReply->abort();
}

QString SocketIoClient::transport() const
{
    if (!m_engineOpen)
        return {};
    return m_transport == Transport::WebSocket ? QStringLiteral("websocket") : QStringLiteral("polling");
}

quint64 SocketIoClient::on(const QString &event, Handler handler)
{
    const quint64 id = m_nextId++;
    m_handlers.push_back({id, event, std::move(handler)});
    return id;
}

void SocketIoClient::off(quint64 id)
{
    std::erase_if(m_handlers, [id](const Registered &r) { return r.id == id; });
}

void SocketIoClient::fire(const QString &event, const Json &arg)
{
    // Handlers may register or remove handlers while this runs: walk a snapshot and skip
    // entries removed meanwhile.
    std::vector<quint64> ids;
    for (const auto &r : m_handlers)
        if (r.event == event)
            ids.push_back(r.id);
    QPointer<SocketIoClient> self(this);
    for (quint64 id : ids) {
        if (!self)
            return;
        auto it = std::find_if(m_handlers.begin(), m_handlers.end(), [id](const Registered &r) { return r.id == id; });
        if (it == m_handlers.end())
            continue;
        Handler handler = it->handler; // a copy: the handler may remove itself
        handler(arg);
    }
}

QUrl SocketIoClient::endpoint(const QString &transport, bool websocketScheme) const
{
    QUrl url = m_options.url;
    if (websocketScheme)
        url.setScheme(url.scheme() == QLatin1String("https") ? QStringLiteral("wss") : QStringLiteral("ws"));
    QString path = m_options.path.isEmpty() ? QStringLiteral("/socket.io") : m_options.path;
    if (!path.startsWith(QLatin1Char('/')))
        path.prepend(QLatin1Char('/'));
    if (!path.endsWith(QLatin1Char('/')))
        path.append(QLatin1Char('/'));
    url.setPath(path);
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("EIO"), QStringLiteral("3"));
    query.addQueryItem(QStringLiteral("transport"), transport);
    if (transport == QLatin1String("polling")) {
        query.addQueryItem(QStringLiteral("b64"), QStringLiteral("1"));
        query.addQueryItem(QStringLiteral("t"), QString::number(QDateTime::currentMSecsSinceEpoch(), 36));
    }
    if (!m_sid.isEmpty())
        query.addQueryItem(QStringLiteral("sid"), m_sid);
    for (const auto &[key, value] : m_options.query)
        query.addQueryItem(QString::fromUtf8(QUrl::toPercentEncoding(key)), QString::fromUtf8(QUrl::toPercentEncoding(value)));
    url.setQuery(query);
    return url;
}

QNetworkRequest SocketIoClient::request(const QUrl &url) const
{
    QNetworkRequest req(url);
    for (const auto &[name, value] : m_options.extraHeaders)
        req.setRawHeader(name, value);
    req.setSslConfiguration(m_network.ssl);
    return req;
}

void SocketIoClient::open()
{
    m_closed = false;
    if (m_options.websocket && m_network.makeWebSocket)
        openWebSocket();
    else if (m_options.polling && m_network.nam)
        openPolling();
    else
        fire(QStringLiteral("connect_error"), Json("no transport available"));
}

void SocketIoClient::openWebSocket()
{
    m_transport = Transport::WebSocket;
    m_ws = new WebSocketLink(m_network.makeWebSocket, m_network.ssl);
    connect(m_ws, &WebSocketLink::textMessageReceived, this, &SocketIoClient::onEnginePacket);
    connect(m_ws, &WebSocketLink::wroteAheadOfPing, this, [this] {
        // A link that carries our data is alive; a dead one writes nothing and times out.
        if (m_pongTimer.isActive())
            m_pongTimer.start();
    });
    // A failed handshake may report an error, a disconnect, or both: the first one counts.
    connect(m_ws, &WebSocketLink::disconnected, this, &SocketIoClient::onWebSocketDown);
    connect(m_ws, &WebSocketLink::errorOccurred, this, [this](const QString &why) {
        if (!m_engineOpen)
            onWebSocketDown(why);
    });
    const QUrl url = endpoint(QStringLiteral("websocket"), true);
    qCDebug(lcHive).noquote() << "opening websocket" << url.toString(QUrl::RemoveQuery);
    m_ws->open(request(url));
}

void SocketIoClient::onWebSocketDown(const QString &why)
{
    if (m_closed || !m_ws)
        return;
    if (m_engineOpen) {
        onTransportLost(QStringLiteral("transport close"));
        return;
    }
    m_ws->disconnect(this);
    m_ws->deleteLater(); // aborts the socket
    m_ws = nullptr;
    if (m_options.polling && m_network.nam) {
        qCInfo(lcHive).noquote() << "websocket could not be opened (" << why << "); trying long polling";
        openPolling();
    } else {
        fire(QStringLiteral("connect_error"), Json(toStd(QStringLiteral("websocket error: ") + why)));
    }
}

void SocketIoClient::openPolling()
{
    m_transport = Transport::Polling;
    poll();
}

void SocketIoClient::poll()
{
    if (m_closed || m_pollReply)
        return;
    QNetworkReply *reply = m_network.nam->get(request(endpoint(QStringLiteral("polling"), false)));
    m_pollReply = reply;
    connect(reply, &QNetworkReply::finished, this, [this, reply] {
        reply->deleteLater();
        if (m_pollReply == reply)
            m_pollReply = nullptr;
        if (m_closed)
            return;
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (reply->error() != QNetworkReply::NoError || status != 200) {
            const QString why = QStringLiteral("xhr poll error: %1").arg(reply->errorString());
            if (!m_engineOpen)
                fire(QStringLiteral("connect_error"), Json(toStd(why)));
            else
                onTransportLost(QStringLiteral("transport error"));
            return;
        }
        const auto packets = decodePayload(QString::fromUtf8(reply->readAll()));
        if (!packets) {
            if (!m_engineOpen)
                fire(QStringLiteral("connect_error"), Json("malformed polling payload"));
            else
                onTransportLost(QStringLiteral("parse error"));
            return;
        }
        QPointer<SocketIoClient> self(this);
        for (const auto &p : *packets) {
            onEnginePacket(p);
            if (!self || m_closed)
                return;
        }
        if (m_engineOpen)
            poll();
        else
            fire(QStringLiteral("connect_error"), Json("no open packet"));
    });
}

QNetworkRequest SocketIoClient::postRequest() const
{
    QNetworkRequest req = request(endpoint(QStringLiteral("polling"), false));
    req.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("text/plain;charset=UTF-8"));
    return req;
}

void SocketIoClient::flushPolling()
{
    if (m_closed || m_postReply || m_outbox.empty() || !m_engineOpen)
        return;
    const QByteArray body = encodePayload(m_outbox).toUtf8();
    m_outbox.clear();
    QNetworkReply *reply = m_network.nam->post(postRequest(), body);
    m_postReply = reply;
    connect(reply, &QNetworkReply::finished, this, [this, reply] {
        reply->deleteLater();
        if (m_postReply == reply)
            m_postReply = nullptr;
        if (m_closed)
            return;
        if (reply->error() != QNetworkReply::NoError) {
            onTransportLost(QStringLiteral("transport error"));
            return;
        }
        flushPolling();
    });
}

void SocketIoClient::sendPacket(const QString &packet, bool ping)
{
    if (m_transport == Transport::WebSocket) {
        if (m_ws && m_engineOpen)
            m_ws->send(packet, ping);
    } else if (m_transport == Transport::Polling) {
        m_outbox.push_back(packet);
        flushPolling();
    }
}

namespace {

/// What a worker made of one engine packet.
struct Decoded {
    std::optional<EioPacket> engine;
    std::optional<SioPacket> socket; // for a message packet; its text is then dropped
};

// Handed over as a shared pointer: a future's result reaches its continuation as a copy, and
// the argument may be tens of megabytes.
std::shared_ptr<Decoded> decodeOnWorker(const QString &packet, const SocketIoClient::ArgumentDecoder &decoder)
{
    auto shared = std::make_shared<Decoded>();
    Decoded &d = *shared;
    d.engine = decodeEio(packet);
    if (!d.engine || d.engine->type != EioType::Message)
        return shared;
    d.socket = decodeSio(d.engine->data);
    d.engine->data.clear();
    if (decoder && d.socket && d.socket->type == SioType::Event && d.socket->data.is_array()
        && d.socket->data.size() == 2 && d.socket->data.front().is_string()) {
        decoder(fromStd(d.socket->data.front().get<std::string>()), d.socket->data.at(1));
    }
    return shared;
}

} // namespace

void SocketIoClient::onEnginePacket(const QString &packet)
{
    // Whatever arrives shows the server alive: a pong queued behind a run of large messages
    // to this device has its time again.
    if (m_pongTimer.isActive())
        m_pongTimer.start();
    // The heartbeat goes ahead of what waits to be decoded: behind a run of large messages it
    // would arrive too late, and the connection, with the messages still on their way, would
    // be taken for dead.
    const bool heartbeat = packet.size() <= 8 && !packet.isEmpty()
        && (packet.front() == QLatin1Char(char(EioType::Ping)) || packet.front() == QLatin1Char(char(EioType::Pong)));
    if (heartbeat || (m_inbound.empty() && !m_decoding && packet.size() < kWorkerDecodeChars)) {
        handleEnginePacket(packet);
        return;
    }
    m_inbound.push_back(packet);
    pumpInbound();
}

void SocketIoClient::pumpInbound()
{
    QPointer<SocketIoClient> self(this);
    while (!m_decoding && !m_inbound.empty() && !m_closed) {
        QString packet = std::move(m_inbound.front());
        m_inbound.pop_front();
        if (packet.size() < kWorkerDecodeChars) {
            handleEnginePacket(packet);
            if (!self)
                return;
            continue;
        }
        m_decoding = true;
        auto decoding = QtConcurrent::run([packet = std::move(packet), decoder = m_argumentDecoder] {
            runAsBackgroundThread();
            return decodeOnWorker(packet, decoder);
        });
        whenFinished(this, decoding, [this, generation = m_generation](const QFuture<std::shared_ptr<Decoded>> &done) {
            m_decoding = false;
            const std::shared_ptr<Decoded> decoded = done.resultCount() > 0 ? done.result() : std::make_shared<Decoded>();
            Decoded &d = *decoded;
            QPointer<SocketIoClient> alive(this);
            // A packet of a transport that has since gone is dropped; the next one's packets
            // may be waiting behind it.
            if (generation == m_generation && !m_closed) {
                if (!d.engine)
                    qCWarning(lcHive) << "malformed engine packet dropped";
                else if (d.engine->type == EioType::Message)
                    handleSocketPacket(std::move(d.socket));
                else
                    handleEnginePacket(*d.engine);
            }
            if (alive)
                pumpInbound();
        });
    }
}

void SocketIoClient::handleEnginePacket(const QString &packet)
{
    const auto p = decodeEio(packet);
    if (!p) {
        qCWarning(lcHive) << "malformed engine packet dropped";
        return;
    }
    handleEnginePacket(*p);
}

void SocketIoClient::handleEnginePacket(const EioPacket &packet)
{
    switch (packet.type) {
    case EioType::Open: {
        if (m_engineOpen)
            return;
        const auto info = decodeOpen(packet.data);
        if (!info) {
            qCWarning(lcHive) << "malformed open packet";
            fire(QStringLiteral("connect_error"), Json("malformed open packet"));
            close();
            return;
        }
        m_sid = info->sid;
        m_engineOpen = true;
        m_pingTimer.setInterval(std::min(info->pingIntervalMs, m_options.maxPingIntervalMs));
        m_pongTimer.setInterval(std::min(info->pingTimeoutMs, m_options.maxPingTimeoutMs));
        m_pingTimer.start();
        qCDebug(lcHive).noquote() << "engine open over" << transport() << "ping" << info->pingIntervalMs
                                  << "timeout" << info->pingTimeoutMs;
        flushPolling();
        return;
    }
    case EioType::Pong:
        m_pongTimer.stop();
        m_pingTimer.start();
        return;
    case EioType::Ping: // a server that pings first gets its pong
        sendPacket(encodeEio(EioType::Pong, packet.data));
        return;
    case EioType::Close:
        onTransportLost(QStringLiteral("transport close"));
        return;
    case EioType::Message:
        onSocketPacket(packet.data);
        return;
    case EioType::Upgrade:
    case EioType::Noop:
        return;
    }
}

void SocketIoClient::onSocketPacket(const QString &data)
{
    handleSocketPacket(decodeSio(data));
}

void SocketIoClient::handleSocketPacket(std::optional<SioPacket> p)
{
    if (!p) {
        qCWarning(lcHive) << "malformed socket packet dropped";
        return;
    }
    if (p->nsp != QLatin1String("/"))
        return;
    switch (p->type) {
    case SioType::Connect: {
        if (m_connected)
            return;
        m_connected = true;
        for (const auto &held : m_heldEvents)
            sendPacket(encodeEio(EioType::Message, held));
        m_heldEvents.clear();
        fire(QStringLiteral("connect"), Json());
        return;
    }
    case SioType::Disconnect:
        onTransportLost(QStringLiteral("io server disconnect"));
        return;
    case SioType::Event: {
        if (!p->data.is_array() || p->data.empty() || !p->data.front().is_string())
            return;
        const QString name = fromStd(p->data.front().get<std::string>());
        Json arg;
        if (p->data.size() == 2)
            arg = std::move(p->data.at(1)); // moved, not copied: a full sync's answer is large
        else if (p->data.size() > 2)
            arg = Json(p->data.begin() + 1, p->data.end());
        fire(name, arg);
        return;
    }
    case SioType::Error:
        fire(m_connected ? QStringLiteral("error") : QStringLiteral("connect_error"), p->data);
        return;
    case SioType::Ack:
    case SioType::BinaryEvent:
    case SioType::BinaryAck:
        return;
    }
}

void SocketIoClient::emitEvent(const QString &event, const Json &arg)
{
    sendEventPacket(encodeEvent(event, arg));
}

void SocketIoClient::emitTextEvent(const QString &event, std::string_view text)
{
    sendEventPacket(encodeTextEvent(event, text));
}

void SocketIoClient::sendEventPacket(const QString &packet)
{
    if (m_connected && !m_closed)
        sendPacket(encodeEio(EioType::Message, packet));
    else
        m_heldEvents.push_back(packet);
}

void SocketIoClient::onTransportLost(const QString &reason)
{
    if (m_closed)
        return;
    qCInfo(lcHive).noquote() << "signalling transport lost:" << reason;
    finish(reason);
}

void SocketIoClient::close()
{
    if (m_closed)
        return;
    if (m_engineOpen) {
        // Leave the namespace, then the engine; the polling transport posts both at once.
        if (m_connected)
            sendPacket(encodeEio(EioType::Message, QStringLiteral("1")));
        sendPacket(encodeEio(EioType::Close));
        if (m_transport == Transport::Polling && !m_outbox.empty())
            postGoodbyeAfter(m_postReply);
    }
    finish(QStringLiteral("io client disconnect"));
}

void SocketIoClient::postGoodbyeAfter(QNetworkReply *underWay)
{
    // One request at a time: the leave and close packets follow the request under way. They
    // must go even when this client is deleted first, as its owner does right after closing,
    // or the server would notice the departure only when its ping timeout runs out. So the
    // sending belongs to the network manager, not to this object.
    QNetworkAccessManager *nam = m_network.nam;
    QNetworkRequest req = postRequest();
    req.setTransferTimeout(kGoodbyeTimeoutMs);
    const QByteArray body = encodePayload(m_outbox).toUtf8();
    m_outbox.clear();
    auto send = [nam, req, body] {
        QNetworkReply *reply = nam->post(req, body);
        QObject::connect(reply, &QNetworkReply::finished, reply, &QObject::deleteLater);
    };
    if (!underWay || underWay->isFinished()) {
        send();
        return;
    }
    QObject::connect(underWay, &QNetworkReply::finished, nam, send);
    QObject::connect(underWay, &QNetworkReply::finished, underWay, &QObject::deleteLater);
    m_postReply = nullptr; // it carries messages already given: not aborted with this object
}

void SocketIoClient::finish(const QString &reason)
{
    const bool wasConnected = m_connected;
    m_closed = true;
    // What the old transport delivered and nobody has handled yet goes with it.
    m_inbound.clear();
    ++m_generation;
    m_connected = false;
    m_engineOpen = false;
    m_pingTimer.stop();
    m_pongTimer.stop();
    if (m_pollReply)
        m_pollReply->abort();
    if (m_ws) {
        m_ws->disconnect(this);
        m_ws->close();
        m_ws->deleteLater();
        m_ws = nullptr;
    }
    if (wasConnected)
        fire(QStringLiteral("disconnect"), Json(toStd(reason)));
}

} // namespace tablebee::hive
