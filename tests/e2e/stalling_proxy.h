#pragma once

// A TCP proxy on loopback that can stop forwarding without closing anything: what a stalled
// router or a dead access point looks like to both ends of a connection. It runs on a thread
// of its own, so that it forwards while the test waits for a device's answer.

#include <QHostAddress>
#include <QPointer>
#include <QSemaphore>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

#include <atomic>

namespace e2e {

class StallingProxy {
public:
    explicit StallingProxy(quint16 target) : m_target(target) {}
    ~StallingProxy()
    {
        m_thread.quit();
        m_thread.wait();
    }

    /// Starts listening on a free loopback port; false when it cannot.
    bool listen()
    {
        QSemaphore ready;
        m_thread.start();
        auto *server = new QTcpServer;
        server->moveToThread(&m_thread);
        QObject::connect(&m_thread, &QThread::finished, server, &QObject::deleteLater);
        QMetaObject::invokeMethod(server, [this, server, &ready] {
            if (server->listen(QHostAddress::LocalHost, 0))
                m_port = server->serverPort();
            QObject::connect(server, &QTcpServer::newConnection, server, [this, server] {
                while (QTcpSocket *in = server->nextPendingConnection())
                    pair(server, in);
            });
            ready.release();
        });
        ready.acquire();
        return m_port != 0;
    }
    [[nodiscard]] quint16 port() const { return m_port; }

    /// From now on nothing is forwarded on the connections open now; they stay open. New
    /// connections swallow everything too until `resume()`.
    void stall()
    {
        m_stalled = true;
        ++m_generation;
    }
    void resume() { m_stalled = false; }

private:
    void pair(QTcpServer *server, QTcpSocket *in)
    {
        auto *out = new QTcpSocket(server);
        in->setParent(server);
        const int generation = m_generation;
        const bool refused = m_stalled;
        out->connectToHost(QHostAddress::LocalHost, m_target);
        auto forward = [this, generation, refused](QTcpSocket *from, QPointer<QTcpSocket> to) {
            const QByteArray data = from->readAll();
            if (refused || generation != m_generation || !to)
                return;
            to->write(data);
        };
        QPointer<QTcpSocket> inP(in), outP(out);
        QObject::connect(in, &QTcpSocket::readyRead, in, [=] { forward(in, outP); });
        QObject::connect(out, &QTcpSocket::readyRead, out, [=] { forward(out, inP); });
        // A stalled connection never tells either end that the other went.
        QObject::connect(in, &QTcpSocket::disconnected, in, [=, this] {
            if (outP && generation == m_generation)
                outP->disconnectFromHost();
        });
        QObject::connect(out, &QTcpSocket::disconnected, out, [=, this] {
            if (inP && generation == m_generation)
                inP->disconnectFromHost();
        });
    }

    quint16 m_target;
    quint16 m_port = 0;
    QThread m_thread;
    std::atomic<bool> m_stalled = false;
    std::atomic<int> m_generation = 0;
};

} // namespace e2e
