// HiveConnection end to end on loopback: room API, signalling, the join, "inRoom" and the
// "enter" announcement, relayed messages to the delegates, server errors, leaving, and the
// failures of each step reported through onConnectionFailed.

#include "connection_fixture.h"

#include "util/clock.h"

#include <QTimeZone>

using namespace tablebee;
using namespace tablebee::hive;
using namespace tablebee::hive::testing;
using namespace std::chrono_literals;

class TestHiveConnection : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The fixed clock feeds both the signed room request and the weight fallback tested in
    // weightFromClock.
    void init() { clock::setForTesting([] { return qint64(1709622489000); }); } // 2024-03-05T07:08:09Z
    void cleanup() { clock::setForTesting({}); }

    void joinExchangeLeave()
    {
        Fixture f;
        const auto joined = f.join();
        QVERIFY2(joined.ok(), qPrintable(joined.error()));
        // "inRoom" was handled before the join completed.
        QCOMPARE(f.recorder.calls, QStringList{"connected"});
        QCOMPARE(f.conn->ownPeerId().value_or(QString()), QStringLiteral("peer-A"));
        QCOMPARE(f.conn->roomId().value_or(QString()), QStringLiteral("room-1"));
        // The weight comes from the inRoom message's tieBreaker.
        QCOMPARE(f.conn->weight(), 5.5);

        // The signed request used the injected clock, in UTC.
        QVERIFY(f.api.requests.at(0).target.contains("/Kv382_1.2.3.4/2024-03-05T07:08:09.0Z/24?cred=Vyz3VjxSso6RAOY3rgppHto4eSU%3D&"));
        QCOMPARE(f.conn->calculateCredentials(QStringLiteral("Kv382_1.2.3.4"),
                                              QDateTime(QDate(2024, 3, 5), QTime(7, 8, 9), QTimeZone::utc())),
                 QStringLiteral("Vyz3VjxSso6RAOY3rgppHto4eSU="));
        // The signalling handshake carried the version values as query.
        const auto handshake = f.room.sio.http.requests.back().query();
        QCOMPARE(handshake.queryItemValue(QStringLiteral("Hive_API_version")), QStringLiteral("9.0.0"));
        QCOMPARE(dumped(f.room.joins.at(0)),
                 QStringLiteral("{\"type\":\"joinRoom\",\"key\":\"4c6f7265-6d20-4970-7375-6d2064616e63\",\"rid\":\"rk\",\"uid\":\"dn\","
                                "\"roomCred\":\"rc\",\"userCred\":\"uc\",\"start\":\"s\",\"len\":24,\"timeStamp\":\"ts\",\"cid\":\"c1\","
                                "\"apiOwner\":\"ao\",\"autoIntroduce\":true,\"isPrivileged\":0}"));

        // The "enter" announcement to the room.
        QVERIFY(QTest::qWaitFor([&] { return f.room.sent("enter").size() == 1; }, 5000));
        QCOMPARE(dumped(f.room.sent("enter").at(0)),
                 QStringLiteral("{\"type\":\"enter\",\"mid\":\"peer-A\",\"rid\":\"room-1\",\"weight\":5.5,\"SMProtocolVersion\":\"0.1.0\","
                                "\"receiveOnly\":false,\"enableDataChannel\":false,\"enableIceTrickle\":true,\"enableIceRestart\":false,"
                                "\"agent\":\"desktop\",\"version\":\"0.1.0\",\"sessionType\":\"stream\",\"publisherId\":\"peer-A\","
                                "\"userInfo\":{\"settings\":{\"audio\":false,\"video\":false,\"bandwidth\":{\"audio\":50,\"video\":256,\"data\":0}},"
                                "\"mediaStatus\":{\"audioMuted\":true,\"videoMuted\":true},\"userData\":{\"role\":\"waiter\"}}}"));

        // Relayed messages: the current-form handler first, then the older-form listener.
        QCOMPARE(f.deliver(Json{{"type", "public"}, {"mid", "B"}, {"rid", "room-1"}, {"data", "c1"}}, 2),
                 (QStringList{"server \"c1\" B", "server null B"}));
        QCOMPARE(f.deliver(Json{{"type", "public"}, {"mid", "B"}, {"target", "peer-A"}, {"data", "c2"}}, 2),
                 (QStringList{"p2p \"c2\" B", "server null B"}));
        QCOMPARE(f.deliver(Json{{"type", "private"}, {"mid", "B"}, {"data", "c3"}}, 2),
                 (QStringList{"p2p \"c3\" B", "server null B"}));
        QCOMPARE(f.deliver(Json{{"type", "message"}, {"peerId", "C"}, {"message", "old"}}, 2),
                 (QStringList{"server null ", "server \"old\" C"}));

        // Sending: a "public" message with our ids.
        QVERIFY(f.conn->sendServerMessage(QStringLiteral("cipher")));
        QVERIFY(QTest::qWaitFor([&] { return f.room.sent("public").size() == 1; }, 5000));
        QCOMPARE(dumped(f.room.sent("public").at(0)),
                 QStringLiteral("{\"type\":\"public\",\"mid\":\"peer-A\",\"rid\":\"room-1\",\"data\":\"cipher\"}"));

        // Server errors and warnings; a peer leaving; a ping answered.
        f.room.sio.sendEvent(QStringLiteral("error"), Json{{"code", 7}, {"message", "too fast"}});
        f.room.sio.sendEvent(QStringLiteral("warning"), Json::object());
        // The first error has code 7. A warning with no fields becomes code -1, "Unknown warning".
        // This error text is not an object, so only three calls are expected, the third being the
        // bye for B.
        f.room.sio.sendEvent(QStringLiteral("error"), Json("transport text")); // not a map: logged only
        QCOMPARE(f.deliver(Json{{"type", "bye"}, {"mid", "B"}, {"publisherId", "P"}}, 3),
                 (QStringList{"error HiveError(7): too fast - {\"code\":7,\"message\":\"too fast\"}",
                              "warning HiveError(-1): Unknown warning - {}", "left B"}));
        // The ping is answered with our id as mid and the sender as target.
        f.room.sio.sendMessage(Json{{"type", "ping"}, {"mid", "B"}, {"target", "peer-A"}});
        QVERIFY(QTest::qWaitFor([&] { return f.room.sent("ping").size() == 1; }, 5000));
        QCOMPARE(dumped(f.room.sent("ping").at(0)),
                 QStringLiteral("{\"type\":\"ping\",\"mid\":\"peer-A\",\"target\":\"B\",\"rid\":\"room-1\"}"));

        // Leaving.
        f.recorder.calls.clear();
        // Leaving gives one "Disconnected" call, clears both ids, and sends "leaveRoom"; events()
        // entries hold the event name at index 0.
        run(f.conn->disconnect());
        QCOMPARE(f.recorder.calls, QStringList{"disconnected Disconnected"});
        QVERIFY(!f.conn->ownPeerId() && !f.conn->roomId());
        QVERIFY(!f.conn->sendServerMessage(QStringLiteral("after leaving")));
        QVERIFY(QTest::qWaitFor([&] { return f.room.sio.events().back()[0] == "leaveRoom"; }, 5000));
    }

    void weightFromClock()
    {
        Fixture f;
        // Without a tieBreaker, the weight falls back to the clock's value in milliseconds.
        f.room.inRoom.erase("tieBreaker");
        QVERIFY(f.join().ok());
        QCOMPARE(f.conn->weight(), 1709622489000.0);
    }

    // Announcements of other peers: "enter" is welcomed; a "welcome" is answered by the
    // lighter side and taken up by the heavier one (own weight 5.5).
    void announcements_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<int>("welcomesSent");
        // A peer's "enter" is reported as in the room and joined, and is answered with one
        // welcome.
        QTest::newRow("enter") << R"({"type":"enter","mid":"B","weight":1,"userInfo":{"userData":{"role":"kitchen"}},"enableDataChannel":true})"
                               << QStringList{"inRoom B", "joined B"} << 1;
        // Our own "enter" echoed back is ignored.
        QTest::newRow("own enter") << R"({"type":"enter","mid":"peer-A"})" << QStringList{} << 0;
        // With weight 7 against our 5.5 we are the lighter side: we report the peer in the room
        // and answer with a welcome. With weight 5 we are heavier and report the peer as joined
        // without answering. A missing weight is treated like a lighter sender. An equal weight
        // leads to neither a joined call nor a welcome.
        QTest::newRow("welcome from heavier") << R"({"type":"welcome","mid":"B","target":"peer-A","weight":7})"
                                              << QStringList{"inRoom B"} << 1;
        QTest::newRow("welcome from lighter") << R"({"type":"welcome","mid":"B","target":"peer-A","weight":5})"
                                              << QStringList{"inRoom B", "joined B"} << 0;
        QTest::newRow("welcome without weight") << R"({"type":"welcome","mid":"B"})" << QStringList{"inRoom B", "joined B"} << 0;
        QTest::newRow("welcome of equal weight") << R"({"type":"welcome","mid":"B","weight":5.5})" << QStringList{"inRoom B"} << 0;
        // A welcome addressed to another peer is ignored.
        QTest::newRow("welcome for another") << R"({"type":"welcome","mid":"B","target":"C","weight":7})" << QStringList{} << 0;
    }

    void announcements()
    {
        QFETCH(QString, message);
        QFETCH(QStringList, calls);
        QFETCH(int, welcomesSent);
        Fixture f;
        QVERIFY(f.join().ok());
        f.recorder.calls.clear();
        QCOMPARE(f.deliver(Json::parse(message.toStdString()), int(calls.size())), calls);
        // The short wait lets any welcome reach the fake server, so a zero count is not just one
        // read too early.
        QTest::qWait(50);
        const auto welcomes = f.room.sent("welcome");
        QCOMPARE(int(welcomes.size()), welcomesSent);
        if (welcomesSent == 1)
            QVERIFY(dumped(welcomes.at(0)).startsWith(
                     QStringLiteral("{\"type\":\"welcome\",\"mid\":\"peer-A\",\"rid\":\"room-1\",\"target\":\"B\",\"weight\":5.5,")));
    }

    void redirect()
    {
        Fixture f;
        QVERIFY(f.join().ok());
        f.recorder.calls.clear();
        // A redirect with action "warning" becomes warning code 0 carrying the info text, and the
        // connection stays joined.
        QCOMPARE(f.deliver(Json{{"type", "redirect"}, {"action", "warning"}, {"info", "slow down"}}, 1),
                 QStringList{"warning HiveError(0): slow down"});
        QVERIFY(f.conn->ownPeerId());
        // A redirect with action "close" reports its info text, then a plain disconnect, and drops
        // the signalling socket.
        QCOMPARE(f.deliver(Json{{"type", "redirect"}, {"action", "close"}, {"info", "moved"}}, 2),
                 (QStringList{"disconnected moved", "disconnected Disconnected"}));
        QVERIFY(!f.conn->ownPeerId());
        QVERIFY(!f.conn->signalingClient().hasSocket());
    }

    // What only the server says, arriving through its relay (every relayed message carries the
    // sender's "mid"), or outside the join it answers: nothing of it is acted on.
    void serverOnlyFromPeers_data()
    {
        QTest::addColumn<QString>("message");
        QTest::newRow("redirect from a peer") << R"({"type":"redirect","action":"close","mid":"B","rid":"room-1"})";
        QTest::newRow("inRoom from a peer") << R"({"type":"inRoom","sid":"chosen","rid":"room-9","mid":"B"})";
        QTest::newRow("inRoom outside a join") << R"({"type":"inRoom","sid":"chosen","rid":"room-9"})";
        QTest::newRow("approach from a peer") << R"({"type":"approach","target":"C","mid":"B"})";
        // Each message either carries a sender "mid" or arrives with no join pending; none may
        // change the ids, the socket, or the announcement count.
        QTest::newRow("bye naming ourselves") << R"({"type":"bye","mid":"peer-A"})";
    }

    void serverOnlyFromPeers()
    {
        QFETCH(QString, message);
        Fixture f;
        QVERIFY(f.join().ok());
        // Waiting for the first "enter" keeps the single-announcement check below from racing it.
        QVERIFY(QTest::qWaitFor([&] { return f.room.sent("enter").size() == 1; }, 5000));
        f.recorder.calls.clear();
        QCOMPARE(f.handled(Json::parse(message.toStdString())), QStringList());
        QCOMPARE(f.conn->ownPeerId().value_or(QString()), QStringLiteral("peer-A"));
        QCOMPARE(f.conn->roomId().value_or(QString()), QStringLiteral("room-1"));
        QCOMPARE(f.conn->signalingClient().ownPeerId().value_or(QString()), QStringLiteral("peer-A"));
        QVERIFY(f.conn->signalingClient().hasSocket());
        QCOMPARE(f.room.sent("enter").size(), 1); // no second announcement
    }

    void failures_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("error");
        // A 503 answer with an empty body makes the API step fail, which appears as "null" in the
        // error text.
        QTest::newRow("room API refuses") << "api" << "Failed to get room configuration from API: null";
        QTest::newRow("room API says no") << "success false" << "Failed to get room configuration from API: {\"success\":false}";
        QTest::newRow("host not text") << "host type" << "type error: room configuration \"ipSigserver\" is number, not text";
        // The signalling handshake is never answered, so the connection times out.
        QTest::newRow("signalling silent") << "silent" << "Connection timeout";
        QTest::newRow("join unanswered") << "no inRoom" << "Timed out waiting for inRoom";
        QTest::newRow("dropped mid-join") << "drop" << "Disconnected before inRoom";
    }
    void failures()
    {
        QFETCH(QString, fault);
        QFETCH(QString, error);
        Fixture f;
        if (fault == QLatin1String("api"))
            f.api.handle = [](const HttpRequest &, QTcpSocket *) { return std::optional<HttpResponse>(HttpResponse{503, ""}); };
        else if (fault == QLatin1String("success false"))
            f.roomConfig = Json{{"success", false}};
        else if (fault == QLatin1String("host type"))
            f.roomConfig["ipSigserver"] = 5;
        else if (fault == QLatin1String("silent"))
            f.room.sio.answerHandshake = false;
        else if (fault == QLatin1String("no inRoom"))
            f.room.answerJoin = false;
        else if (fault == QLatin1String("drop"))
            f.room.sio.onEvent = [&](const QString &, const Json &) { f.room.sio.drop(); };
        const auto r = f.join();
        QCOMPARE(r.error(), error);
        QVERIFY(f.recorder.calls.contains(QStringLiteral("failed ") + error));
        // The failure goes to onConnectionFailed with the same text as the result, and it is the
        // last call.
        QCOMPARE(f.recorder.calls.last(), QStringLiteral("failed ") + error);
    }
};

QTEST_GUILESS_MAIN(TestHiveConnection)
#include "tst_hive_connection.moc"
