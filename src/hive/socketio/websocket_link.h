#pragma once

#include <QNetworkRequest>
#include <QObject>
#include <QSslConfiguration>
#include <QString>
#include <QThread>

#include <functional>

class QWebSocket;

namespace tablebee::hive {

class WebSocketLinkWorker;

/// A websocket on a thread of its own. Reading a frame of megabytes (a part of a full sync),
/// copying it out of the socket and decoding its text take tens of milliseconds, and so does
/// encoding one to send: on the thread of the screens they would hold every screen meanwhile.
///
/// Made and used on its owner's thread; the socket lives on the link's thread, reached by
/// queued calls, and what it reports comes back as this object's signals, in order. Deleting
/// the link aborts the socket and ends its thread (waiting for it, which takes as long as the
/// frame the socket is handling). Delete it with deleteLater from within its own signals.
class WebSocketLink : public QObject {
    Q_OBJECT
public:
    /// `makeSocket` runs on the link's thread; the link owns what it makes.
    WebSocketLink(std::function<QWebSocket *()> makeSocket, QSslConfiguration ssl, QObject *parent = nullptr);
    ~WebSocketLink() override;

    void open(const QNetworkRequest &request);
    /// Sends one text message. A ping marks its place in the write queue (see wroteAheadOfPing).
    void send(const QString &text, bool ping = false);
    /// Closes with the closing handshake; the link reports disconnected.
    void close();

Q_SIGNALS:
    void textMessageReceived(const QString &text);
    /// Bytes queued before the last ping were written: the ping is on its way.
    void wroteAheadOfPing();
    /// The connection ended, or could not be opened; `why` is the socket's error text.
    void disconnected(const QString &why);
    void errorOccurred(const QString &why);

private:
    QThread m_thread;
    WebSocketLinkWorker *m_worker = nullptr; // lives on m_thread; deleted there
};

/// The socket's side of a WebSocketLink; used by it alone. Its signals reach its owner only
/// through the link's own, on the owner's thread: a link its owner has disconnected reports
/// nothing more, not even what its thread had sent on its way.
class WebSocketLinkWorker : public QObject {
    Q_OBJECT
public:
    WebSocketLinkWorker(std::function<QWebSocket *()> makeSocket, QSslConfiguration ssl);

    void open(const QNetworkRequest &request);
    void send(const QString &text, bool ping);
    void close();
    /// Aborts the socket and deletes it and this worker; ends the thread.
    void end();

Q_SIGNALS:
    void textMessageReceived(const QString &text);
    void wroteAheadOfPing();
    void disconnected(const QString &why);
    void errorOccurred(const QString &why);

private:
    void makeSocket();

    std::function<QWebSocket *()> m_makeSocket;
    QSslConfiguration m_ssl;
    QWebSocket *m_socket = nullptr;
    qint64 m_written = 0;       // bytes written since the socket opened
    qint64 m_pingLeavesAt = 0; // m_written once the last ping has been written
};

} // namespace tablebee::hive
