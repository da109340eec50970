/*
 * FakeHttpServer reads requests from each accepted socket. It hands a websocket upgrade to an
 * attached QWebSocketServer, and passes any other request to the replaceable `handle` function.
 * FakeSioServer installs itself as that handler and answers Engine.IO handshakes, polls and POSTs.
 * Every client packet, from either transport, goes through onPacket() into `received`. Server
 * packets go straight to the websocket `client` when one exists. Otherwise they wait in m_outbox
 * until a GET poll is pending, and the two meet in flushPoll().
 */
#pragma once

// In-process servers on 127.0.0.1 for the room client's tests: a small HTTP/1.1 server
// (room API and long polling) that can hand websocket upgrades to a QWebSocketServer, and a
// Socket.IO server built on it that speaks Engine.IO revision 3 over both transports.

#include "socketio/wire_codec.h"

#include <QHostAddress>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>
#include <QWebSocket>
#include <QWebSocketServer>

#include <functional>
#include <memory>
#include <vector>

namespace tablebee::hive::testing {

// Compact dump, so test expectations must match the JSON text exactly.
inline QString dumped(const Json &j) { return QString::fromStdString(j.dump()); }

struct HttpRequest {
    QByteArray method;
    QByteArray target; // as sent: path and query, still escaped
    QList<QPair<QByteArray, QByteArray>> headers; // in the order received
    QByteArray body;

    // Returns the first header whose name matches without regard to case; a missing header and an
    // empty one both give an empty array.
    [[nodiscard]] QByteArray header(const QByteArray &name) const
    {
        for (const auto &[n, v] : headers)
            if (n.compare(name, Qt::CaseInsensitive) == 0)
                return v;
        return {};
    }
    [[nodiscard]] QUrlQuery query() const { return QUrlQuery(QUrl::fromEncoded("http://x" + target)); }
    [[nodiscard]] QString path() const { return QUrl::fromEncoded("http://x" + target).path(); }
};

struct HttpResponse {
    int status = 200;
    QByteArray body;
    QByteArray contentType = "application/json";
};

/// Answers each request through `handle`. A handler may keep the request open (long polling
/// or a silent server) by returning std::nullopt and answering later with respond().
class FakeHttpServer : public QObject {
public:
    using Handler = std::function<std::optional<HttpResponse>(const HttpRequest &, QTcpSocket *)>;

    FakeHttpServer()
    {
        // Drains every pending connection and tracks each socket, so dropAll() can reach it later.
        QObject::connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *s = m_server.nextPendingConnection()) {
                m_sockets.push_back(s);
                QObject::connect(s, &QTcpSocket::readyRead, this, [this, s] { readFrom(s); });
            }
        });
        // Port 0 lets the system choose a free port; port() and baseUrl() report the one chosen.
        m_server.listen(QHostAddress::LocalHost, 0);
    }

    [[nodiscard]] quint16 port() const { return m_server.serverPort(); }
    [[nodiscard]] QString baseUrl() const { return QStringLiteral("http://127.0.0.1:%1").arg(port()); }

    Handler handle = [](const HttpRequest &, QTcpSocket *) { return HttpResponse{404, "{}"}; };
    /// Websocket upgrades go here when set; otherwise they get "400".
    QWebSocketServer *websockets = nullptr;
    // Every parsed request in arrival order, upgrades included, even those refused with 400.
    std::vector<HttpRequest> requests;

    static void respond(QTcpSocket *s, const HttpResponse &r)
    {
        // Null or unconnected sockets are skipped silently, so a late answer to a dropped long
        // poll does nothing.
        if (!s || s->state() != QAbstractSocket::ConnectedState)
            return;
        // The reason phrase is always "X"; {200,"ok","text/html"} gives "HTTP/1.1 200 X",
        // Content-Type text/html, Content-Length 2, keep-alive, a blank line, then "ok".
        QByteArray out = "HTTP/1.1 " + QByteArray::number(r.status) + " X\r\nContent-Type: " + r.contentType
            + "\r\nContent-Length: " + QByteArray::number(r.body.size()) + "\r\nConnection: keep-alive\r\n\r\n" + r.body;
        s->write(out);
    }

    /// Closes every connection this server accepted.
    void dropAll()
    {
        // QPointer entries become null once their socket is destroyed, and these are skipped.
        for (auto &s : m_sockets)
            if (s)
                s->abort();
    }

private:
    // Peeks rather than reads, so a head or body that is still incomplete stays buffered until the
    // next readyRead; the loop then serves pipelined requests one by one.
    void readFrom(QTcpSocket *s)
    {
        for (;;) {
            const QByteArray peek = s->peek(s->bytesAvailable());
            const qsizetype end = peek.indexOf("\r\n\r\n");
            if (end < 0)
                return;
            HttpRequest req;
            // Splitting on '\n' and trimming each line also drops the '\r' of each CRLF.
            const QList<QByteArray> lines = peek.left(end).split('\n');
            const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
            req.method = first.value(0);
            req.target = first.value(1);
            qsizetype length = 0;
            bool upgrade = false;
            for (qsizetype i = 1; i < lines.size(); ++i) {
                const QByteArray line = lines[i].trimmed();
                const qsizetype colon = line.indexOf(':');
                if (colon < 0)
                    continue;
                const QByteArray name = line.left(colon).trimmed(), value = line.mid(colon + 1).trimmed();
                req.headers.append({name, value});
                if (name.compare("Content-Length", Qt::CaseInsensitive) == 0)
                    length = value.toLongLong();
                if (name.compare("Upgrade", Qt::CaseInsensitive) == 0 && value.toLower() == "websocket")
                    upgrade = true;
            }
            // On a websocket handoff the head is left unread, so QWebSocketServer receives the
            // full handshake from the socket.
            if (upgrade) {
                requests.push_back(req);
                if (!websockets) {
                    // Consumes only the head; any body bytes stay in the socket, which is closed
                    // anyway.
                    s->read(end + 4);
                    respond(s, {400, "no websocket here", "text/plain"});
                    s->disconnectFromHost();
                    return;
                }
                // Once handed off, the socket must no longer trigger readFrom(), and dropAll()
                // must no longer abort it; the websocket server owns it from here.
                QObject::disconnect(s, nullptr, this, nullptr);
                std::erase(m_sockets, s);
                websockets->handleConnection(s);
                return;
            }
            // Waits until the full Content-Length body has arrived; without the header the length
            // is 0.
            if (peek.size() < end + 4 + length)
                return;
            s->read(end + 4);
            req.body = s->read(length);
            requests.push_back(req);
            // A std::nullopt from the handler leaves the socket unanswered but open, for respond()
            // later.
            if (auto r = handle(req, s))
                respond(s, *r);
        }
    }

    QTcpServer m_server;
    std::vector<QPointer<QTcpSocket>> m_sockets;
};

/// A Socket.IO server for one client at a time. Answers the handshake with the open packet
/// and "40" unless told otherwise, answers pings, records every packet the client sent.
class FakeSioServer : public QObject {
public:
    enum class Mode { WebSocket, PollingOnly };

    explicit FakeSioServer(Mode mode = Mode::WebSocket) : m_ws(QStringLiteral("fake"), QWebSocketServer::NonSecureMode)
    {
        // In PollingOnly mode http.websockets stays null, so upgrade attempts get "400" and the
        // client must stay on long polling.
        if (mode == Mode::WebSocket)
            http.websockets = &m_ws;
        QObject::connect(&m_ws, &QWebSocketServer::newConnection, this, [this] {
            // Each new websocket replaces `client`, because one client at a time is served;
            // parenting to this server ties its lifetime to the server.
            while (QWebSocket *c = m_ws.nextPendingConnection()) {
                c->setParent(this);
                client = c;
                QObject::connect(c, &QWebSocket::textMessageReceived, this, [this](const QString &t) { onPacket(t); });
                // The open packet always goes before "40", and neither is sent when
                // answerHandshake is off.
                if (answerHandshake)
                    c->sendTextMessage(wire::encodeEio(wire::EioType::Open, openData()));
                if (answerHandshake && connectNamespace)
                    c->sendTextMessage(QStringLiteral("40"));
            }
        });
        http.handle = [this](const HttpRequest &req, QTcpSocket *s) { return onHttp(req, s); };
    }

    FakeHttpServer http;
    // Becomes null when the socket is destroyed, after which sendPacket() falls back to the
    // polling outbox.
    QPointer<QWebSocket> client;
    bool answerHandshake = true;
    bool connectNamespace = true;
    bool answerPings = true;
    /// While set, long-polling POSTs are received but answered only by releasePosts().
    bool holdPosts = false;
    // Both values are sent to the client in the open packet and are used by nothing else here.
    int pingIntervalMs = 25000;
    int pingTimeoutMs = 20000;
    /// Engine packets the client sent, in order (pings and pongs included).
    QStringList received;
    /// Called for each Socket.IO event the client sent: name and argument.
    std::function<void(const QString &, const Json &)> onEvent;

    [[nodiscard]] QString url() const { return http.baseUrl(); }
    // Counts only packets that are exactly "2", so a ping carrying data would not count.
    [[nodiscard]] int pings() const { return int(received.count(QStringLiteral("2"))); }

    /// Events the client sent, as [name, arg] arrays.
    [[nodiscard]] std::vector<Json> events() const
    {
        std::vector<Json> out;
        // "42" is an engine message ('4') that holds a Socket.IO event ('2'); what follows is the
        // JSON array [name, arg].
        for (const auto &p : received)
            if (p.startsWith(QLatin1String("42")))
                out.push_back(Json::parse(p.mid(2).toStdString()));
        return out;
    }
    /// The JSON-text arguments of the client's "message" events, decoded.
    [[nodiscard]] std::vector<Json> messages() const
    {
        std::vector<Json> out;
        // The message argument is itself JSON text, so it is parsed a second time; arguments that
        // are not strings are skipped.
        for (const auto &e : events())
            if (e[0] == "message" && e[1].is_string())
                out.push_back(Json::parse(e[1].get<std::string>()));
        return out;
    }

    /// Sends an engine packet to the client over whichever transport it uses.
    void sendPacket(const QString &packet)
    {
        if (client) {
            client->sendTextMessage(packet);
            return;
        }
        // Without a pending GET the packet waits; the next poll picks up everything queued,
        // batched into one payload.
        m_outbox.push_back(packet);
        flushPoll();
    }
    // The leading "4" marks an engine message; encodeEvent supplies the Socket.IO event part.
    void sendEvent(const QString &name, const Json &arg) { sendPacket(QStringLiteral("4") + wire::encodeEvent(name, arg)); }
    /// A "message" event carrying `message` as JSON text.
    void sendMessage(const Json &message) { sendEvent(QStringLiteral("message"), Json(message.dump())); }

    [[nodiscard]] int heldPosts() const { return int(m_heldPosts.size()); }
    void releasePosts()
    {
        // Held POSTs whose sockets have since closed are skipped, and the list is cleared either
        // way.
        for (const auto &s : m_heldPosts)
            if (s)
                FakeHttpServer::respond(s, {200, "ok", "text/html"});
        m_heldPosts.clear();
    }

    /// Drops the connection without a close packet.
    void drop()
    {
        if (client)
            client->abort();
        http.dropAll();
    }

private:
    QString openData() const
    {
        // An empty "upgrades" list offers no upgrade from polling, so a polling client stays on
        // polling.
        return QString::fromStdString(Json{{"sid", "fake-sid"},
                                           {"upgrades", Json::array()},
                                           {"pingInterval", pingIntervalMs},
                                           {"pingTimeout", pingTimeoutMs}}
                                          .dump());
    }

    void onPacket(const QString &packet)
    {
        received << packet;
        // Pings get a "3" over the same transport unless answerPings is off, which lets a test
        // make the client time out.
        if (packet == QLatin1String("2") && answerPings)
            sendPacket(QStringLiteral("3"));
        if (packet.startsWith(QLatin1String("42")) && onEvent) {
            const Json e = Json::parse(packet.mid(2).toStdString());
            // An event without an argument is passed on with a null Json.
            onEvent(QString::fromStdString(e[0].get<std::string>()), e.size() > 1 ? e[1] : Json());
        }
    }

    std::optional<HttpResponse> onHttp(const HttpRequest &req, QTcpSocket *s)
    {
        const QUrlQuery q = req.query();
        // Non-polling requests get 400 here, which includes websocket attempts that were not
        // handed off as upgrades.
        if (q.queryItemValue(QStringLiteral("transport")) != QLatin1String("polling"))
            return HttpResponse{400, "bad transport", "text/plain"};
        // A request without a sid is a handshake; with answerHandshake off it stays open forever.
        if (!q.hasQueryItem(QStringLiteral("sid"))) {
            if (!answerHandshake)
                return std::nullopt; // never answers
            std::vector<QString> first = {wire::encodeEio(wire::EioType::Open, openData())};
            if (connectNamespace)
                first.push_back(QStringLiteral("40"));
            return HttpResponse{200, wire::encodePayload(first).toUtf8(), "text/plain; charset=UTF-8"};
        }
        if (req.method == "POST") {
            // Packets of a malformed payload are dropped, but the POST is still answered or held
            // as usual.
            const auto packets = wire::decodePayload(QString::fromUtf8(req.body));
            if (packets)
                for (const auto &p : *packets)
                    onPacket(p);
            if (holdPosts) {
                m_heldPosts.emplace_back(s);
                return std::nullopt;
            }
            return HttpResponse{200, "ok", "text/html"};
        }
        // Only one poll is remembered: a new GET replaces the previous one, which then never gets
        // an answer.
        m_pendingPoll = s;
        flushPoll();
        return std::nullopt;
    }

    void flushPoll()
    {
        // Sends nothing until both a poll is waiting and a packet is queued, whichever of the two
        // comes second.
        if (!m_pendingPoll || m_outbox.empty())
            return;
        FakeHttpServer::respond(m_pendingPoll, {200, wire::encodePayload(m_outbox).toUtf8(), "text/plain; charset=UTF-8"});
        m_outbox.clear();
        // Each poll carries one answer, so the client must send a new GET before more packets can
        // flow.
        m_pendingPoll = nullptr;
    }

    QWebSocketServer m_ws;
    QPointer<QTcpSocket> m_pendingPoll;
    std::vector<QPointer<QTcpSocket>> m_heldPosts;
    std::vector<QString> m_outbox;
};

} // namespace tablebee::hive::testing
