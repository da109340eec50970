// The Socket.IO client layer against an in-process server: both transports, handshake
// headers and query, events both ways, held events, pings and the pong timeout.

#include "fake_servers.h"

#include "socketio/socket_io_client.h"

#include <QNetworkAccessManager>
#include <QTest>
#include <QPointer>
#include <QThread>

#include <atomic>
#include <memory>

using namespace tablebee;
using namespace tablebee::hive;
using namespace tablebee::hive::testing;

namespace {

struct Client {
    QNetworkAccessManager nam;
    SocketIoClient socket;
    std::vector<std::pair<QString, Json>> seen; // local and server events, in order

    Client(const FakeSioServer &server, bool websocket = true)
        : socket(options(server, websocket), HiveNetwork{&nam, [] { return new QWebSocket(); }, QSslConfiguration::defaultConfiguration()})
    {
        for (const char *name : {"connect", "disconnect", "connect_error", "error", "message", "other"})
            socket.on(QString::fromLatin1(name), [this, name](const Json &arg) { seen.emplace_back(QString::fromLatin1(name), arg); });
    }
    static SocketIoOptions options(const FakeSioServer &server, bool websocket)
    {
        SocketIoOptions o;
        o.url = QUrl(server.url());
        o.path = QStringLiteral("/hive/socket.io");
        o.query = {{QStringLiteral("Hive_SDK_type"), QStringLiteral("desktop")}, {QStringLiteral("a b"), QStringLiteral("x&y")}};
        o.extraHeaders = {{"Hive_SDK_type", "desktop"}, {"Hive_SDK_version", "0.1.0"}, {"Hive_API_version", "9.0.0"}};
        o.websocket = websocket;
        return o;
    }
    [[nodiscard]] int count(const char *name) const
    {
        return int(std::count_if(seen.begin(), seen.end(), [name](const auto &e) { return e.first == QLatin1String(name); }));
    }
    [[nodiscard]] Json last(const char *name) const
    {
        for (auto it = seen.rbegin(); it != seen.rend(); ++it)
            if (it->first == QLatin1String(name))
                return it->second;
        return Json("<none>");
    }
    bool waitFor(const char *name, int n = 1) { return QTest::qWaitFor([&] { return count(name) >= n; }, 5000); }
};

} // namespace

class TestSocketIo : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void transports_data()
    {
        QTest::addColumn<bool>("websocketServer");
        QTest::addColumn<QString>("transport");
        QTest::newRow("websocket") << true << "websocket";
        QTest::newRow("polling fallback") << false << "polling";
    }
    // One session per transport: handshake, events both ways, pings, closing.
    void transports()
    {
        QFETCH(bool, websocketServer);
        QFETCH(QString, transport);
        FakeSioServer server(websocketServer ? FakeSioServer::Mode::WebSocket : FakeSioServer::Mode::PollingOnly);
        server.pingIntervalMs = 50;
        Client c(server);
        c.socket.emitEvent(QStringLiteral("message"), Json("held-1")); // before "connect": held
        c.socket.open();
        QVERIFY(c.waitFor("connect"));
        QCOMPARE(c.socket.transport(), transport);
        QCOMPARE(c.socket.engineId(), QStringLiteral("fake-sid"));

        // The handshake request: path, query and the extra headers in their order.
        const HttpRequest &hs = server.http.requests.back();
        QCOMPARE(hs.path(), QStringLiteral("/hive/socket.io/"));
        QCOMPARE(hs.query().queryItemValue(QStringLiteral("EIO")), QStringLiteral("3"));
        QCOMPARE(hs.query().queryItemValue(QStringLiteral("Hive_SDK_type")), QStringLiteral("desktop"));
        QCOMPARE(hs.query().queryItemValue(QStringLiteral("a b"), QUrl::FullyDecoded), QStringLiteral("x&y"));
        QStringList headers;
        for (const auto &[name, value] : hs.headers)
            if (name.startsWith("Hive_"))
                headers << QString::fromLatin1(name);
        QCOMPARE(headers, (QStringList{"Hive_SDK_type", "Hive_SDK_version", "Hive_API_version"}));

        // Client to server: the held event first, then a text and an object argument.
        c.socket.emitEvent(QStringLiteral("message"), Json("{\"type\":\"public\"}"));
        c.socket.emitEvent(QStringLiteral("leaveRoom"), Json{{"roomId", "r1"}});
        QVERIFY(QTest::qWaitFor([&] { return server.events().size() >= 3; }, 5000));
        const auto events = server.events();
        QCOMPARE(events[0].dump(), std::string("[\"message\",\"held-1\"]"));
        QCOMPARE(events[1].dump(), std::string("[\"message\",\"{\\\"type\\\":\\\"public\\\"}\"]"));
        QCOMPARE(events[2].dump(), std::string("[\"leaveRoom\",{\"roomId\":\"r1\"}]"));

        // Server to client: one argument, several, none; unknown names reach nobody.
        server.sendEvent(QStringLiteral("message"), Json{{"type", "x"}});
        server.sendPacket(QStringLiteral("42[\"other\",\"a\",\"b\"]"));
        server.sendPacket(QStringLiteral("42[\"other\"]"));
        server.sendPacket(QStringLiteral("42[\"nobody\",1]"));
        QVERIFY(c.waitFor("other", 2));
        QCOMPARE(c.last("message").dump(), std::string("{\"type\":\"x\"}"));
        QCOMPARE(c.seen[c.seen.size() - 2].second.dump(), std::string("[\"a\",\"b\"]"));
        QVERIFY(c.last("other").is_null());

        // Pings every interval, answered.
        QVERIFY(QTest::qWaitFor([&] { return server.pings() >= 2; }, 5000));
        QCOMPARE(c.count("disconnect"), 0);

        c.socket.close();
        QCOMPARE(c.count("disconnect"), 1);
        QCOMPARE(dumped(c.last("disconnect")), dumped(Json("io client disconnect")));
        QVERIFY(!c.socket.isConnected());
        // Events after the close are held, not sent.
        const auto before = server.events().size();
        c.socket.emitEvent(QStringLiteral("message"), Json("late"));
        QTest::qWait(100);
        QCOMPARE(server.events().size(), before);
    }

    // Over long polling, closing while a POST is under way: the leave and close packets follow
    // that request, even though the client is deleted at once, as its owner does.
    void goodbyeFollowsPostUnderWay()
    {
        FakeSioServer server(FakeSioServer::Mode::PollingOnly);
        QNetworkAccessManager nam;
        auto *socket = new SocketIoClient(Client::options(server, false),
                                          HiveNetwork{&nam, [] { return new QWebSocket(); }, QSslConfiguration::defaultConfiguration()});
        bool connected = false;
        socket->on(QStringLiteral("connect"), [&connected](const Json &) { connected = true; });
        socket->open();
        QVERIFY(QTest::qWaitFor([&] { return connected; }, 5000));

        server.holdPosts = true;
        socket->emitEvent(QStringLiteral("message"), Json("last words"));
        QVERIFY(QTest::qWaitFor([&] { return server.heldPosts() == 1; }, 5000));
        socket->close();
        delete socket;
        QTest::qWait(50);
        QVERIFY(!server.received.contains(QStringLiteral("1"))); // still behind the held request

        server.holdPosts = false;
        server.releasePosts();
        QVERIFY(QTest::qWaitFor([&] { return server.received.contains(QStringLiteral("1")); }, 5000));
        QCOMPARE(server.received.mid(server.received.size() - 2), (QStringList{QStringLiteral("41"), QStringLiteral("1")}));
    }

    void largePacketsKeepTheirOrder_data()
    {
        QTest::addColumn<bool>("websocketServer");
        QTest::newRow("websocket") << true;
        QTest::newRow("polling") << false;
    }
    // Large packets are decoded on a worker: what comes before and after them still reaches
    // the handlers in arrival order, and the argument decoder's work is what they see.
    void largePacketsKeepTheirOrder()
    {
        QFETCH(bool, websocketServer);
        FakeSioServer server(websocketServer ? FakeSioServer::Mode::WebSocket : FakeSioServer::Mode::PollingOnly);
        Client c(server);
        std::atomic<int> decoded{0};
        c.socket.setArgumentDecoder([&decoded](const QString &event, Json &argument) {
            if (event == QLatin1String("message") && argument.is_string()) {
                argument = Json{{"length", argument.get_ref<const std::string &>().size()}};
                ++decoded;
            }
        });
        c.socket.open();
        QVERIFY(c.waitFor("connect"));
        const std::string big(size_t(SocketIoClient::kWorkerDecodeChars) + 10, 'x');
        server.sendEvent(QStringLiteral("other"), Json("small-1"));
        server.sendEvent(QStringLiteral("message"), Json(big));
        server.sendEvent(QStringLiteral("other"), Json("small-2"));
        server.sendEvent(QStringLiteral("message"), Json(big + "yy"));
        server.sendEvent(QStringLiteral("message"), Json("small-3")); // small: not decoded on a worker
        QVERIFY(c.waitFor("message", 3));
        QStringList order;
        for (const auto &[name, arg] : c.seen)
            if (name != QLatin1String("connect"))
                order << name + QLatin1Char(' ') + QString::fromStdString(arg.dump());
        const QString length = QString::number(big.size());
        QCOMPARE(order, (QStringList{"other \"small-1\"", "message {\"length\":" + length + "}", "other \"small-2\"",
                                     "message {\"length\":" + QString::number(big.size() + 2) + "}", "message \"small-3\""}));
        QCOMPARE(decoded.load(), 2);
        c.socket.close();
    }

    // While large messages are decoded (here: slowly) the heartbeat still gets through, so the
    // connection lives and every message arrives; a client deleted in the middle of a decode
    // is simply gone when the decode ends.
    void heartbeatAheadOfSlowDecoding()
    {
        FakeSioServer server;
        // Each decode takes longer than the ping timeout: a pong queued behind one would come
        // too late.
        server.pingIntervalMs = 100;
        server.pingTimeoutMs = 800;
        auto c = std::make_unique<Client>(server);
        std::atomic<int> started{0}, decoded{0};
        c->socket.setArgumentDecoder([&started, &decoded](const QString &event, Json &argument) {
            if (event == QLatin1String("message") && argument.is_string()) {
                ++started;
                QThread::msleep(1500);
                ++decoded;
            }
        });
        c->socket.open();
        QVERIFY(c->waitFor("connect"));
        const std::string big(size_t(SocketIoClient::kWorkerDecodeChars) + 10, 'x');
        for (int i = 0; i < 3; ++i)
            server.sendEvent(QStringLiteral("message"), Json(big));
        QVERIFY(QTest::qWaitFor([&] { return c->count("message") == 3; }, 20000));
        QCOMPARE(c->count("disconnect"), 0);

        server.sendEvent(QStringLiteral("message"), Json(big));
        QVERIFY(QTest::qWaitFor([&] { return started.load() == 4; }, 5000));
        c.reset(); // the fourth is still being decoded
        QTRY_COMPARE_WITH_TIMEOUT(decoded.load(), 4, 10000);
        QTest::qWait(50); // its continuation finds no client
    }

    // The websocket is made and read on a thread of its own (a frame of megabytes takes tens
    // of milliseconds to copy and decode), and a client deleted while one arrives ends its
    // thread and goes; the server sees the connection end.
    void websocketOnAThreadOfItsOwn()
    {
        FakeSioServer server;
        QNetworkAccessManager nam;
        std::atomic<QThread *> madeOn{nullptr};
        auto socket = std::make_unique<SocketIoClient>(
            Client::options(server, true), HiveNetwork{&nam, [&madeOn] {
                                                           madeOn = QThread::currentThread();
                                                           return new QWebSocket();
                                                       },
                                                       QSslConfiguration::defaultConfiguration()});
        bool connected = false;
        std::vector<std::size_t> lengths;
        socket->on(QStringLiteral("connect"), [&](const Json &) { connected = true; });
        socket->on(QStringLiteral("message"), [&](const Json &arg) { lengths.push_back(arg.is_string() ? arg.get_ref<const std::string &>().size() : 0); });
        socket->open();
        QVERIFY(QTest::qWaitFor([&] { return connected; }, 5000));
        QVERIFY(madeOn.load() != nullptr);
        QVERIFY(madeOn.load() != QThread::currentThread());

        // Messages still arrive whole and in order.
        const std::string big(4'000'000, 'x');
        server.sendEvent(QStringLiteral("message"), Json(big));
        server.sendEvent(QStringLiteral("message"), Json("after"));
        QVERIFY(QTest::qWaitFor([&] { return lengths.size() == 2; }, 10000));
        QCOMPARE(lengths, (std::vector<std::size_t>{big.size(), 5}));

        QPointer<QWebSocket> serverSide = server.client;
        server.sendEvent(QStringLiteral("message"), Json(std::string(20'000'000, 'y')));
        QTest::qWait(20);
        socket.reset();
        QVERIFY(QTest::qWaitFor([&] { return !serverSide || serverSide->state() == QAbstractSocket::UnconnectedState; }, 5000));
    }

    void heldUntilNamespaceConnect()
    {
        FakeSioServer server;
        server.connectNamespace = false;
        Client c(server);
        c.socket.open();
        QVERIFY(QTest::qWaitFor([&] { return !c.socket.transport().isEmpty(); }, 5000));
        c.socket.emitEvent(QStringLiteral("message"), Json("one"));
        c.socket.emitEvent(QStringLiteral("message"), Json("two"));
        QTest::qWait(100);
        QCOMPARE(server.events().size(), size_t(0));
        server.sendPacket(QStringLiteral("40"));
        QVERIFY(QTest::qWaitFor([&] { return server.events().size() == 2; }, 5000));
        QCOMPARE(dumped(server.events()[0][1]), dumped(Json("one")));
        QCOMPARE(dumped(server.events()[1][1]), dumped(Json("two")));
    }

    void pongTimeout()
    {
        FakeSioServer server;
        server.pingIntervalMs = 50;
        server.pingTimeoutMs = 100;
        server.answerPings = false;
        Client c(server);
        c.socket.open();
        QVERIFY(c.waitFor("connect"));
        QVERIFY(c.waitFor("disconnect"));
        QCOMPARE(dumped(c.last("disconnect")), dumped(Json("ping timeout")));
    }

    // A server that keeps sending shows itself alive even when its pong is late (queued behind
    // large messages to this device); one that goes quiet is taken for dead.
    void arrivalsKeepTheConnection()
    {
        FakeSioServer server;
        server.pingIntervalMs = 50;
        server.pingTimeoutMs = 150;
        server.answerPings = false;
        Client c(server);
        c.socket.open();
        QVERIFY(c.waitFor("connect"));
        for (int i = 0; i < 20; ++i) {
            server.sendEvent(QStringLiteral("message"), Json(i));
            QTest::qWait(50);
        }
        QCOMPARE(c.count("message"), 20);
        QCOMPARE(c.count("disconnect"), 0);
        QVERIFY(c.waitFor("disconnect"));
        QCOMPARE(dumped(c.last("disconnect")), dumped(Json("ping timeout")));
    }

    void serverEndsSession_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("reason");
        QTest::newRow("namespace disconnect") << "41" << "io server disconnect";
        QTest::newRow("engine close") << "1" << "transport close";
        QTest::newRow("connection dropped") << "" << "transport close";
    }
    void serverEndsSession()
    {
        QFETCH(QString, how);
        QFETCH(QString, reason);
        FakeSioServer server;
        Client c(server);
        c.socket.open();
        QVERIFY(c.waitFor("connect"));
        // Garbage first: dropped, the session goes on.
        server.sendPacket(QStringLiteral("x"));
        server.sendPacket(QStringLiteral("42not json"));
        server.sendPacket(QStringLiteral("4"));
        QTest::qWait(50);
        QVERIFY(c.socket.isConnected());
        if (how.isEmpty())
            server.drop();
        else
            server.sendPacket(how);
        QVERIFY(c.waitFor("disconnect"));
        QCOMPARE(dumped(c.last("disconnect")), dumped(Json(reason.toStdString())));
        QCOMPARE(c.count("disconnect"), 1);
    }

    void connectErrors()
    {
        // Nothing listens: the websocket fails, then polling fails.
        quint16 port = 0;
        {
            FakeSioServer gone;
            port = gone.http.port();
        }
        FakeSioServer placeholder;
        SocketIoOptions o = Client::options(placeholder, true);
        o.url = QUrl(QStringLiteral("http://127.0.0.1:%1").arg(port));
        QNetworkAccessManager nam;
        SocketIoClient socket(o, HiveNetwork{&nam, [] { return new QWebSocket(); }, QSslConfiguration::defaultConfiguration()});
        int errors = 0;
        socket.on(QStringLiteral("connect_error"), [&](const Json &) { ++errors; });
        socket.open();
        QVERIFY(QTest::qWaitFor([&] { return errors > 0; }, 5000));
        QTest::qWait(100);
        QCOMPARE(errors, 1);

        // A server whose namespace refuses us.
        FakeSioServer refusing;
        refusing.connectNamespace = false;
        Client c(refusing);
        c.socket.open();
        QVERIFY(QTest::qWaitFor([&] { return !c.socket.transport().isEmpty(); }, 5000));
        refusing.sendPacket(QStringLiteral("44\"Not authorized\""));
        QVERIFY(c.waitFor("connect_error"));
        QCOMPARE(dumped(c.last("connect_error")), dumped(Json("Not authorized")));
        QCOMPARE(c.count("connect"), 0);
    }
};

QTEST_GUILESS_MAIN(TestSocketIo)
#include "tst_socket_io.moc"
