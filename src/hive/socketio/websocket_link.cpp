/*
 * Runs one websocket on a thread of its own. WebSocketLink stays on the caller's thread and
 * forwards open, send and close to a worker moved onto m_thread through queued calls, while the
 * worker's signals come back queued to the link. The worker makes its socket on the first open and
 * counts the bytes written, so it can report each write that leaves ahead of the last ping.
 * Destroying the link queues end() on the worker, which aborts the socket, deletes itself and
 * quits the thread that the destructor waits for.
 */
#include "websocket_link.h"

#include "util/background_thread.h"

#include <QWebSocket>

namespace tablebee::hive {

WebSocketLink::WebSocketLink(std::function<QWebSocket *()> makeSocket, QSslConfiguration ssl, QObject *parent)
    : QObject(parent)
{
    m_thread.setObjectName(QStringLiteral("websocket"));
    m_worker = new WebSocketLinkWorker(std::move(makeSocket), std::move(ssl));
    m_worker->moveToThread(&m_thread);
    // Queued: the worker's signals cross threads and arrive in the order they were sent.
    connect(m_worker, &WebSocketLinkWorker::textMessageReceived, this, &WebSocketLink::textMessageReceived);
    connect(m_worker, &WebSocketLinkWorker::wroteAheadOfPing, this, &WebSocketLink::wroteAheadOfPing);
    connect(m_worker, &WebSocketLinkWorker::disconnected, this, &WebSocketLink::disconnected);
    connect(m_worker, &WebSocketLinkWorker::errorOccurred, this, &WebSocketLink::errorOccurred);
    m_thread.start();
    // Queued, so runAsBackgroundThread runs on the new thread rather than on the constructing one.
    QMetaObject::invokeMethod(m_worker, [] { runAsBackgroundThread(); }, Qt::QueuedConnection);
}

WebSocketLink::~WebSocketLink()
{
    // The worker goes on its own thread, which it then ends; what it reported meanwhile goes
    // with this object.
    m_worker->disconnect(this);
    QMetaObject::invokeMethod(m_worker, &WebSocketLinkWorker::end, Qt::QueuedConnection);
    // Blocks until end() has quit the thread; end must therefore be queued before this wait.
    m_thread.wait();
}

void WebSocketLink::open(const QNetworkRequest &request)
{
    // The request is captured by value, since the call runs later on the worker thread.
    QMetaObject::invokeMethod(m_worker, [w = m_worker, request] { w->open(request); }, Qt::QueuedConnection);
}

void WebSocketLink::send(const QString &text, bool ping)
{
    QMetaObject::invokeMethod(m_worker, [w = m_worker, text, ping] { w->send(text, ping); }, Qt::QueuedConnection);
}

void WebSocketLink::close()
{
    QMetaObject::invokeMethod(m_worker, &WebSocketLinkWorker::close, Qt::QueuedConnection);
}

WebSocketLinkWorker::WebSocketLinkWorker(std::function<QWebSocket *()> makeSocket, QSslConfiguration ssl)
    : m_makeSocket(std::move(makeSocket)), m_ssl(std::move(ssl))
{
}

void WebSocketLinkWorker::makeSocket()
{
    m_socket = m_makeSocket();
    m_socket->setParent(this);
    m_socket->setSslConfiguration(m_ssl);
    connect(m_socket, &QWebSocket::textMessageReceived, this, &WebSocketLinkWorker::textMessageReceived);
    connect(m_socket, &QWebSocket::bytesWritten, this, [this](qint64 bytes) {
        // Tested before adding the bytes: with the ping marked at 6000, a write reported while
        // m_written is 3000 signals, and one reported at 6000 does not.
        const bool beforePing = m_written < m_pingLeavesAt;
        m_written += bytes;
        if (beforePing)
            Q_EMIT wroteAheadOfPing();
    });
    connect(m_socket, &QWebSocket::disconnected, this, [this] { Q_EMIT disconnected(m_socket->errorString()); });
    connect(m_socket, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), this,
            [this](QAbstractSocket::SocketError) { Q_EMIT errorOccurred(m_socket->errorString()); });
}

void WebSocketLinkWorker::open(const QNetworkRequest &request)
{
    if (!m_socket)
        makeSocket();
    // Each connection counts its bytes from zero, so an old ping mark cannot apply to it.
    m_written = 0;
    m_pingLeavesAt = 0;
    m_socket->open(request);
}

void WebSocketLinkWorker::send(const QString &text, bool ping)
{
    if (!m_socket)
        return;
    m_socket->sendTextMessage(text);
    if (ping)
        m_pingLeavesAt = m_written + m_socket->bytesToWrite();
}

void WebSocketLinkWorker::close()
{
    if (m_socket)
        m_socket->close();
}

void WebSocketLinkWorker::end()
{
    // Read before delete this, as no member may be used afterwards.
    QThread *thread = this->thread();
    if (m_socket) {
        m_socket->disconnect(this);
        // What was sent last (leaving the namespace, the closing handshake) goes if it can.
        m_socket->flush();
        m_socket->abort();
    }
    delete this; // and the socket with it
    thread->quit();
}

} // namespace tablebee::hive
