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

#include <functional>
#include <map>
#include <vector>

class QNetworkReply;
class QWebSocket;

namespace tablebee::hive {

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

    [[nodiscard]] bool isConnected() const { return m_connected; }
    /// "websocket", "polling", or empty before the open packet.
    [[nodiscard]] QString transport() const;
    [[nodiscard]] QString engineId() const { return m_sid; }

private:
    enum class Transport { None, WebSocket, Polling };

    void openWebSocket();
    void openPolling();
    void onWebSocketDown();
    QUrl endpoint(const QString &transport, bool websocketScheme) const;
    QNetworkRequest request(const QUrl &url) const;

    void poll();
    void flushPolling();
    [[nodiscard]] QNetworkRequest postRequest() const;
    void postGoodbyeAfter(QNetworkReply *underWay);
    void sendPacket(const QString &packet);

    void onEnginePacket(const QString &packet);
    void onSocketPacket(const QString &data);
    void onTransportLost(const QString &reason);
    void finish(const QString &reason);
    void fire(const QString &event, const Json &arg);

    SocketIoOptions m_options;
    HiveNetwork m_network;
    Transport m_transport = Transport::None;
    QPointer<QWebSocket> m_ws;
    bool m_engineOpen = false;
    bool m_connected = false;
    bool m_closed = false;
    QString m_sid;

    QPointer<QNetworkReply> m_pollReply;
    QPointer<QNetworkReply> m_postReply;
    std::vector<QString> m_outbox; // engine packets waiting for the next POST

    std::vector<QString> m_heldEvents; // socket packets given before "connect"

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
