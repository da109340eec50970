// SignalingClient against an in-process Socket.IO server: connect and its limit, the join and
// its bound, dispatch by type, listener isolation, the messages it builds, leaving.

#include "signaling_fixture.h"

#include "services/signaling_client.h"
#include "socketio/socket_io_client.h"
#include "util/clock.h"

#include <QElapsedTimer>
#include <QNetworkAccessManager>

using namespace tablebee;
using namespace tablebee::hive;
using namespace tablebee::hive::testing;

namespace {

using namespace std::chrono_literals;

// Each test builds its own server, client and event log, so no state carries between test
// functions. The two 300 ms limits keep the timeout cases in this file short.
struct Fixture {
    RoomServer server;
    QNetworkAccessManager nam;
    SignalingClient client{QStringLiteral("desktop"),
                           HiveNetwork{&nam, [] { return new QWebSocket(); }, QSslConfiguration::defaultConfiguration()},
                           SignalingLimits{300ms, 300ms}};
    // Every notification the client raised for a name passed to listen(), in arrival order, with
    // its payload.
    std::vector<std::pair<QString, Json>> heard;

    void listen(const QString &name)
    {
        // The name is captured by value, so each listener records the name it was registered
        // under.
        client.on(name, [this, name](const Json &d) { heard.emplace_back(name, d); });
    }
    Result<Done> connect()
    {
        // Connects with one extra header and the "/hive/socket.io" path.
        return run(client.connect(server.url(), {{QStringLiteral("Hive_SDK_type"), QStringLiteral("desktop")}},
                                  QStringLiteral("/hive/socket.io")));
    }
    [[nodiscard]] int count(const QString &name) const
    {
        return int(std::count_if(heard.begin(), heard.end(), [&](const auto &h) { return h.first == name; }));
    }
};

} // namespace

class TestSignalingClient : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A fixed clock makes the "weight" of sent offers a known number (1700000000123) in the
    // expected JSON.
    void init() { clock::setForTesting([] { return qint64(1700000000123); }); }
    // Removes the fixed clock after each test function.
    void cleanup() { clock::setForTesting({}); }

    void connectJoinLeave()
    {
        Fixture f;
        f.listen(QStringLiteral("connect"));
        f.listen(QStringLiteral("inRoom"));
        f.listen(QStringLiteral("disconnect"));
        // Before any socket: nothing to hand messages to.
        QVERIFY(!f.client.sendServerMessage(QStringLiteral("x")));

        // connect resolves only after the handshake; the "connect" listeners have already run once
        // by then.
        const auto connected = f.connect();
        QVERIFY2(connected.ok(), qPrintable(connected.error()));
        QVERIFY(f.client.isConnected());
        QCOMPARE(f.count(QStringLiteral("connect")), 1);

        // Before "inRoom" the messages carry null ids.
        QVERIFY(f.client.sendServerMessage(QStringLiteral("cipher-1")));

        // joinRoom sends the given object as-is, as the exact text recorded by the server below
        // shows. It resolves with the "inRoom" message, from which the peer id and room id are
        // taken.
        const auto joined = run(f.client.joinRoom(Json{{"type", "joinRoom"}, {"key", "k"}, {"rid", "rk"}}));
        QVERIFY2(joined.ok(), qPrintable(joined.error()));
        QCOMPARE(joined->value("sid", ""), "peer-A");
        QCOMPARE(f.client.ownPeerId().value_or(QString()), QStringLiteral("peer-A"));
        QCOMPARE(f.client.roomId().value_or(QString()), QStringLiteral("room-1"));
        QCOMPARE(f.count(QStringLiteral("inRoom")), 1);
        QCOMPARE(dumped(f.server.joins.at(0)), QStringLiteral("{\"type\":\"joinRoom\",\"key\":\"k\",\"rid\":\"rk\"}"));
        // The join listeners are gone once it completed.
        QCOMPARE(f.client.listenerCount(QStringLiteral("inRoom")), 1);
        QCOMPARE(f.client.listenerCount(QStringLiteral("message")), 0);

        QVERIFY(f.client.sendServerMessage(QStringLiteral("cipher-2")));
        QVERIFY(f.client.sendOffer(QStringLiteral("peer-B"), QStringLiteral("v=0 offer")));
        QVERIFY(f.client.sendAnswer(QStringLiteral("peer-B"), QStringLiteral("v=0 answer")));
        QVERIFY(f.client.sendCandidate(QStringLiteral("peer-B"), QStringLiteral("candidate:1"), QStringLiteral("0"), 0));
        // Waits only for the candidate because it was sent last on the same socket. Once it
        // arrives, the earlier messages checked below have been received too.
        QVERIFY(QTest::qWaitFor([&] { return f.server.sent("candidate").size() == 1; }, 5000));
        const auto pub = f.server.sent("public");
        // Sent before the join, "cipher-1" carries null mid and rid; "cipher-2", sent after it,
        // carries the peer and room ids.
        QCOMPARE(dumped(pub.at(0)), QStringLiteral("{\"type\":\"public\",\"mid\":null,\"rid\":null,\"data\":\"cipher-1\"}"));
        QCOMPARE(dumped(pub.at(1)), QStringLiteral("{\"type\":\"public\",\"mid\":\"peer-A\",\"rid\":\"room-1\",\"data\":\"cipher-2\"}"));
        // Only the offer carries "weight", taken from the fixed clock. The answer has none, and
        // the candidate adds "id" and "label".
        QCOMPARE(dumped(f.server.sent("offer").at(0)),
                 QStringLiteral("{\"type\":\"offer\",\"mid\":\"peer-A\",\"rid\":\"room-1\",\"target\":\"peer-B\",\"sdp\":\"v=0 offer\",\"weight\":1700000000123}"));
        QCOMPARE(dumped(f.server.sent("answer").at(0)),
                 QStringLiteral("{\"type\":\"answer\",\"mid\":\"peer-A\",\"rid\":\"room-1\",\"target\":\"peer-B\",\"sdp\":\"v=0 answer\"}"));
        QCOMPARE(dumped(f.server.sent("candidate").at(0)),
                 QStringLiteral("{\"type\":\"candidate\",\"mid\":\"peer-A\",\"rid\":\"room-1\",\"target\":\"peer-B\",\"candidate\":\"candidate:1\",\"id\":\"0\",\"label\":0}"));

        // Leaving: "leaveRoom" with an object argument, then the close; listeners stay.
        run(f.client.disconnect());
        QCOMPARE(f.count(QStringLiteral("disconnect")), 1);
        // After disconnect the socket is released and both ids are cleared.
        QVERIFY(!f.client.hasSocket() && !f.client.isConnected());
        QVERIFY(!f.client.roomId() && !f.client.ownPeerId());
        // The server sees the leave asynchronously, so the test polls until "leaveRoom" is the
        // last event it logged.
        QVERIFY(QTest::qWaitFor([&] { return !f.server.sio.events().empty() && f.server.sio.events().back()[0] == "leaveRoom"; }, 5000));
        QCOMPARE(dumped(f.server.sio.events().back()), QStringLiteral("[\"leaveRoom\",{\"roomId\":\"room-1\"}]"));
        // Registered listeners survive disconnect and can be reused by a later connect.
        QCOMPARE(f.client.listenerCount(QStringLiteral("inRoom")), 1);
    }

    void connectFailures()
    {
        {
            // The server takes the connection and never answers the handshake.
            Fixture f;
            // The server accepts the connection but never answers the handshake, so only the
            // client's connect limit can end it.
            f.server.sio.answerHandshake = false;
            QElapsedTimer t;
            t.start();
            const auto r = f.connect();
            QCOMPARE(r.error(), QStringLiteral("Connection timeout"));
            // The 300 ms limit must end the connect well inside 3 s.
            QVERIFY(t.elapsed() < 3000);
            QVERIFY(!f.client.hasSocket());
        }
        {
            // Nothing listens: the error listeners hear it once and the connect fails with it.
            quint16 port = 0;
            {
                // The port of a destroyed server, so nothing is listening on it.
                FakeSioServer gone;
                port = gone.http.port();
            }
            QNetworkAccessManager nam;
            // A 5000 ms connect limit makes the transport failure, not the timer, end this
            // connect, so the error must be the "poll error".
            SignalingClient client(QStringLiteral("desktop"),
                                   HiveNetwork{&nam, [] { return new QWebSocket(); }, QSslConfiguration::defaultConfiguration()},
                                   SignalingLimits{5000ms, 300ms});
            int errors = 0;
            client.on(QStringLiteral("error"), [&](const Json &) { ++errors; });
            const auto r = run(client.connect(QUrl(QStringLiteral("http://127.0.0.1:%1").arg(port)), {}, {}));
            QVERIFY(!r.ok());
            QVERIFY2(r.error().contains(QStringLiteral("poll error")), qPrintable(r.error()));
            // The "error" listeners run exactly once, even though the connect also returns the
            // error.
            QCOMPARE(errors, 1);
            QVERIFY(!client.hasSocket());
        }
    }

    void joinFailures_data()
    {
        QTest::addColumn<QString>("serverDoes");
        QTest::addColumn<QString>("error");
        // Silence and unrelated messages both end in the join timeout. A drop and an "error" event
        // end the join early with their own message; the error payload is dumped into it.
        QTest::newRow("silence") << "nothing" << "Timed out waiting for inRoom";
        QTest::newRow("garbage") << "garbage" << "Timed out waiting for inRoom";
        QTest::newRow("drop") << "drop" << "Disconnected before inRoom";
        QTest::newRow("error event") << "error" << "Join refused: {\"code\":4001,\"message\":\"bad credentials\"}";
    }
    void joinFailures()
    {
        QFETCH(QString, serverDoes);
        QFETCH(QString, error);
        Fixture f;
        // Stops the fixture server from answering the join, so only onEvent below decides what the
        // client sees.
        f.server.answerJoin = false;
        f.server.sio.onEvent = [&](const QString &, const Json &) {
            if (serverDoes == QLatin1String("garbage")) {
                // Neither non-JSON text nor a message whose type is "inRoomish" may complete the
                // join.
                f.server.sio.sendEvent(QStringLiteral("message"), Json("{not json"));
                f.server.sio.sendEvent(QStringLiteral("message"), Json("{\"type\":\"inRoomish\",\"sid\":\"x\"}"));
            } else if (serverDoes == QLatin1String("drop")) {
                f.server.sio.drop();
            } else if (serverDoes == QLatin1String("error")) {
                f.server.sio.sendEvent(QStringLiteral("error"), Json{{"code", 4001}, {"message", "bad credentials"}});
            }
        };
        QVERIFY(f.connect().ok());
        const auto r = run(f.client.joinRoom(Json{{"type", "joinRoom"}}));
        QCOMPARE(r.error(), error);
        // Whichever way the join fails, its temporary listeners are removed. The fixture registers
        // none of its own here, so both counts must be zero.
        QCOMPARE(f.client.listenerCount(QStringLiteral("message")), 0);
        QCOMPARE(f.client.listenerCount(QStringLiteral("inRoom")), 0);
    }

    void dispatch_data()
    {
        QTest::addColumn<QByteArray>("event"); // the Socket.IO event packet the server sends
        QTest::addColumn<QString>("notification"); // empty: nothing raised
        // "42" is an Engine.IO message carrying a Socket.IO EVENT. The helper wraps the given JSON
        // text as the string argument of a "message" event.
        const auto msg = [](const char *json) {
            return QByteArray("42") + QByteArray::fromStdString(Json::array({"message", json}).dump());
        };
        // "public", "private" and "message" types are all raised as "chatMessage".
        QTest::newRow("public") << msg("{\"type\":\"public\",\"mid\":\"B\",\"data\":\"x\"}") << "chatMessage";
        QTest::newRow("private") << msg("{\"type\":\"private\",\"mid\":\"B\",\"data\":\"x\"}") << "chatMessage";
        QTest::newRow("message") << msg("{\"type\":\"message\",\"mid\":\"B\",\"data\":\"x\"}") << "chatMessage";
        QTest::newRow("storedMessages") << msg("{\"type\":\"storedMessages\",\"data\":[1,2]}") << "storedMessages";
        QTest::newRow("enter") << msg("{\"type\":\"enter\",\"mid\":\"B\"}") << "enter";
        QTest::newRow("bye") << msg("{\"type\":\"bye\",\"mid\":\"B\"}") << "bye";
        QTest::newRow("candidate") << msg("{\"type\":\"candidate\",\"mid\":\"B\"}") << "candidate";
        QTest::newRow("roomLockEvent") << msg("{\"type\":\"roomLockEvent\",\"lock\":true}") << "roomLockEvent";
        QTest::newRow("muteAudioEvent") << msg("{\"type\":\"muteAudioEvent\",\"muted\":true}") << "muteAudioEvent";
        QTest::newRow("ping") << msg("{\"type\":\"ping\",\"mid\":\"B\"}") << "ping";
        // A missing or unrecognised type is raised as "unknownMessage", not dropped.
        QTest::newRow("no type") << msg("{\"mid\":\"B\"}") << "unknownMessage";
        QTest::newRow("unknown type") << msg("{\"type\":\"dance\"}") << "unknownMessage";
        // The message argument may be an object, or a list whose first text element is the
        // message, as well as JSON text.
        QTest::newRow("object argument") << QByteArray("42[\"message\",{\"type\":\"public\",\"data\":\"x\"}]") << "chatMessage";
        QTest::newRow("list of text") << QByteArray("42[\"message\",[\"{\\\"type\\\":\\\"bye\\\",\\\"mid\\\":\\\"B\\\"}\"]]") << "bye";
        // Text that is not JSON, JSON that is not an object, and a bare number raise nothing. The
        // sentinel below shows that the connection continues after each.
        QTest::newRow("text not JSON") << QByteArray("42[\"message\",\"{oops\"]") << "";
        QTest::newRow("text not object") << QByteArray("42[\"message\",\"[1]\"]") << "";
        QTest::newRow("number") << QByteArray("42[\"message\",7]") << "";
        // Socket events other than "message" are raised under their own event name.
        QTest::newRow("socket peerLeft") << QByteArray("42[\"peerLeft\",{\"peerId\":\"B\"}]") << "peerLeft";
        QTest::newRow("socket warning") << QByteArray("42[\"warning\",{\"code\":1}]") << "warning";
    }
    void dispatch()
    {
        QFETCH(QByteArray, event);
        QFETCH(QString, notification);
        Fixture f;
        // "message" is listened for too. With at most one notification expected per row, a raw
        // "message" event must never reach listeners under that name.
        const QStringList names = {"chatMessage", "storedMessages", "enter", "bye", "candidate", "roomLockEvent",
                                   "muteAudioEvent", "ping", "unknownMessage", "peerLeft", "warning", "message"};
        for (const auto &n : names)
            f.listen(n);
        QVERIFY(f.connect().ok());
        f.server.sio.sendPacket(QString::fromUtf8(event));
        // Sent after the test packet on the same connection, the sentinel arrives after it. Once
        // the sentinel is heard, the test packet has been fully handled.
        f.server.sio.sendMessage(Json{{"type", "public"}, {"data", "sentinel"}}); // proves the connection goes on
        QVERIFY(QTest::qWaitFor([&] { return !f.heard.empty() && f.heard.back().second.value("data", "") == "sentinel"; }, 5000));
        // The sentinel's own chatMessage is removed, leaving only what the test packet raised.
        f.heard.pop_back();
        if (notification.isEmpty()) {
            QVERIFY(f.heard.empty());
        } else {
            QCOMPARE(f.heard.size(), size_t(1));
            QCOMPARE(f.heard.front().first, notification);
            QVERIFY(f.heard.front().second.is_object()); // the whole parsed message
        }
    }

    void listenerIsolation()
    {
        Fixture f;
        std::vector<QString> order;
        // The first error listener throws. The second must still run, and the exception must not
        // end the connection.
        f.client.on(QStringLiteral("error"), [&](const Json &d) {
            order.push_back(QStringLiteral("first"));
            (void)d.at("missing"); // throws
        });
        f.client.on(QStringLiteral("error"), [&](const Json &) { order.push_back(QStringLiteral("second")); });
        QVERIFY(f.connect().ok());
        f.server.sio.sendEvent(QStringLiteral("error"), Json{{"code", 1}});
        QVERIFY(QTest::qWaitFor([&] { return order.size() >= 2; }, 5000));
        // The extra 50 ms gives any repeated delivery time to show up before the order is checked.
        QTest::qWait(50);
        QCOMPARE(order, (std::vector<QString>{"first", "second"})); // each exactly once
        QVERIFY(f.client.isConnected());
    }

    void afterDrop()
    {
        Fixture f;
        f.listen(QStringLiteral("disconnect"));
        QVERIFY(f.connect().ok());
        f.server.sio.drop();
        QVERIFY(QTest::qWaitFor([&] { return f.count(QStringLiteral("disconnect")) == 1; }, 5000));
        QVERIFY(!f.client.isConnected());
        // After a server-side drop the client keeps its socket object, although it is no longer
        // connected. That differs from disconnect(), which releases it.
        QVERIFY(f.client.hasSocket()); // kept, dead
        const auto before = f.server.sio.received.size();
        f.client.emitEvent(QStringLiteral("message"), Json("dropped"));
        // Sending still reports true because a socket exists, unlike the false returned before any
        // socket. Nothing reaches the server, which the received count confirms.
        QVERIFY(f.client.sendServerMessage(QStringLiteral("held by the dead socket")));
        QTest::qWait(100);
        QCOMPARE(f.server.sio.received.size(), before);
    }
};

// Runs the slots under a QCoreApplication, so sockets and the event loop work without a GUI.
QTEST_GUILESS_MAIN(TestSignalingClient)
#include "tst_signaling_client.moc"
