#pragma once

#include "connection/hive_network.h"
#include "socketio/wire_codec.h"
#include "util/json.h"

#include <QList>
#include <QNetworkRequest>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QTimer>
#include <QUrl>

#include <deque>
#include <functional>
#include <map>
#include <string_view>
#include <vector>

class QNetworkReply;

namespace tablebee::hive {

class WebSocketLink;

struct SocketIoOptions {
    /// "http" or "https" URL of the server: scheme, host and port only.
    QUrl url;
    /// Path of the Engine.IO endpoint.
    QString path = QStringLiteral("/socket.io");
    /// Extra query items, after "EIO" and "transport", in this order.
    QList<QPair<QString, QString>> query;
    /// Extra HTTP headers of every handshake and polling request, in this order.
    QList<QPair<QByteArray, QByteArray>> extraHeaders;
    bool websocket = true;
    /// Long polling, used when the websocket cannot be opened (or alone when websocket is off).
    bool polling = true;
    /// The heartbeat this client keeps whatever a server asks for: it pings at least this often
    /// and takes a pong later than this as a dead connection, so that a connection cut without
    /// a close (a stalled router) is noticed within the sum.
    int maxPingIntervalMs = 5000;
    int maxPingTimeoutMs = 10000;
};

/// One Socket.IO connection to the default namespace over Engine.IO revision 3: a websocket
/// first, long polling when the websocket cannot be opened. Pings the server and closes when
/// a pong is late. Never reconnects by itself.
///
/// Events reach the handlers registered with on(): the server's events with their argument
/// (the single argument, a list when there were several, null when none), and the local ones
/// "connect" (null), "disconnect" (the reason text), "connect_error" (what failed) and "error".
/// Handlers may close the client, register or remove handlers, but must not delete it
/// synchronously (use deleteLater).
class SocketIoClient : public QObject {
    Q_OBJECT
public:
    using Handler = std::function<void(const Json &)>;

    SocketIoClient(SocketIoOptions options, HiveNetwork network, QObject *parent = nullptr);
    ~SocketIoClient() override;

    /// Starts connecting; events report the outcome.
    void open();
    /// Leaves the namespace and closes the transport; reports "disconnect" when connected.
    void close();

    quint64 on(const QString &event, Handler handler);
    void off(quint64 id);

    /// Sends the event with one argument once connected; events given before are held and
    /// sent, in order, on "connect". After a drop they are held for good.
    void emitEvent(const QString &event, const Json &arg);
    /// emitEvent with a text argument, `text` valid UTF-8.
    void emitTextEvent(const QString &event, std::string_view text);

    [[nodiscard]] bool isConnected() const { return m_connected; }
    /// "websocket", "polling", or empty before the open packet.
    [[nodiscard]] QString transport() const;
    [[nodiscard]] QString engineId() const { return m_sid; }

    /// Runs on a worker thread over the argument of each server event that arrives in a large
    /// packet, before the event reaches the handlers (which then see what it made of it). It
    /// must be safe to call from any thread and depend on nothing but its arguments.
    using ArgumentDecoder = std::function<void(const QString &event, Json &argument)>;
    void setArgumentDecoder(ArgumentDecoder decoder) { m_argumentDecoder = std::move(decoder); }

    /// Packets from this many UTF-16 code units on are decoded on a worker thread, so that a
    /// large message does not hold the event loop up; packets keep their order.
    static constexpr qsizetype kWorkerDecodeChars = 256 * 1024;

private:
    enum class Transport { None, WebSocket, Polling };

    /// Sends a Socket.IO packet now, or holds it until "connect".
    void sendEventPacket(const QString &packet);

    void openWebSocket();
    void openPolling();
    void onWebSocketDown(const QString &why);
    QUrl endpoint(const QString &transport, bool websocketScheme) const;
    QNetworkRequest request(const QUrl &url) const;

    void poll();
    void flushPolling();
    [[nodiscard]] QNetworkRequest postRequest() const;
    void postGoodbyeAfter(QNetworkReply *underWay);
    /// `ping`: a ping, whose place in the websocket's write queue the link marks.
    void sendPacket(const QString &packet, bool ping = false);

    void onEnginePacket(const QString &packet);
    /// Large packets, and every packet behind one, wait here while a worker decodes.
    void pumpInbound();
    void handleEnginePacket(const QString &packet);
    void handleEnginePacket(const wire::EioPacket &packet);
    void onSocketPacket(const QString &data);
    void handleSocketPacket(std::optional<wire::SioPacket> packet);
    void onTransportLost(const QString &reason);
    void finish(const QString &reason);
    void fire(const QString &event, const Json &arg);

    SocketIoOptions m_options;
    HiveNetwork m_network;
    Transport m_transport = Transport::None;
    WebSocketLink *m_ws = nullptr; // owned; on a thread of its own
    bool m_engineOpen = false;
    bool m_connected = false;
    bool m_closed = false;
    QString m_sid;

    QPointer<QNetworkReply> m_pollReply;
    QPointer<QNetworkReply> m_postReply;
    std::vector<QString> m_outbox; // engine packets waiting for the next POST

    std::vector<QString> m_heldEvents; // socket packets given before "connect"

    std::deque<QString> m_inbound;
    bool m_decoding = false;
    quint64 m_generation = 0; // counts transports; a decode for an earlier one is dropped
    ArgumentDecoder m_argumentDecoder;

    QTimer m_pingTimer;
    QTimer m_pongTimer;

    struct Registered {
        quint64 id;
        QString event;
        Handler handler;
    };
    std::vector<Registered> m_handlers;
    quint64 m_nextId = 1;
};

} // namespace tablebee::hive
