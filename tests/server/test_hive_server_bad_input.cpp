// hive-server refuses bad input of every kind and keeps serving two well-behaved peers
// in the meantime. Limits are tight here so that size, room and rate limits are reached
// with little traffic.

#include "hive_server_process.h"

using namespace hive_test;

namespace {

enum class Outcome { Error, Closed };

struct BadPeerContext {
    WsPeer &bad;
    QNetworkAccessManager &net;
    QString base;
    QString goodPeerId; ///< a peer of the good room, which the bad peer is never in
};

using Action = std::function<void(BadPeerContext &)>;

QJsonObject freshJoin(BadPeerContext &c, const QString &room) { return joinRequest(roomConfig(c.net, c.base, room)); }

Action sendText(const QString &frame)
{
    return [frame](BadPeerContext &c) { c.bad.socket.sendTextMessage(frame); };
}

Action sendMessage(const QJsonObject &message)
{
    return [message](BadPeerContext &c) { c.bad.sendMessage(message); };
}

// Joins a room of its own first, then sends what `then` gives.
Action afterJoining(std::function<void(BadPeerContext &)> then)
{
    return [then](BadPeerContext &c) {
        QVERIFY(!c.bad.join(freshJoin(c, u"Kv382_bad-room"_qs)).isEmpty());
        then(c);
    };
}

Action joinWith(std::function<void(QJsonObject &)> change)
{
    return [change](BadPeerContext &c) {
        QJsonObject join = freshJoin(c, u"Kv382_bad-room"_qs);
        change(join);
        c.bad.sendMessage(join);
    };
}

} // namespace

Q_DECLARE_METATYPE(Action)
Q_DECLARE_METATYPE(Outcome)

class TestHiveServerBadInput : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void websocketInput_data();
    void websocketInput();
    void pollingInput();
    void cleanupTestCase();

private:
    void goodPeersStillTalk();

    ServerProcess m_server;
    QNetworkAccessManager m_net;
    WsPeer m_a;
    WsPeer m_b;
    QString m_aId;
    int m_goodMessages = 0;
};

void TestHiveServerBadInput::initTestCase()
{
    QVERIFY2(m_server.start({{u"maxMessageBytes"_qs, 65536},
                             {u"maxPeersPerRoom"_qs, 2},
                             {u"messagesPerSecond"_qs, 20},
                             {u"messageBurst"_qs, 10}}),
             qPrintable(m_server.log()));
    const QString room = u"Kv382_good-room"_qs;
    QVERIFY(m_a.open(m_server.port()));
    QVERIFY(m_b.open(m_server.port()));
    m_aId = m_a.join(joinRequest(roomConfig(m_net, m_server.base(), room)));
    QVERIFY(!m_aId.isEmpty());
    QVERIFY(!m_b.join(joinRequest(roomConfig(m_net, m_server.base(), room))).isEmpty());
    goodPeersStillTalk();
}

void TestHiveServerBadInput::goodPeersStillTalk()
{
    const QString data = u"good-%1"_qs.arg(++m_goodMessages);
    m_a.sendMessage({{u"type"_qs, u"public"_qs}, {u"data"_qs, data}});
    const auto got = m_b.waitMessage([&](const QJsonObject &m) { return m[u"data"_qs] == data; });
    QVERIFY2(got, "the good peers no longer hear each other");
    QCOMPARE((*got)[u"mid"_qs].toString(), m_aId);
    QVERIFY(!m_a.closed && !m_b.closed);
    QVERIFY(m_server.running());
}

void TestHiveServerBadInput::websocketInput_data()
{
    QTest::addColumn<Action>("action");
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<int>("code");

    const QJsonObject publicMessage{{u"type"_qs, u"public"_qs}, {u"data"_qs, u"bad"_qs}};

    // Engine.IO framing: the connection is closed.
    QTest::newRow("unknown Engine.IO type") << sendText(u"9x"_qs) << Outcome::Closed << 0;
    QTest::newRow("empty frame") << sendText(QString()) << Outcome::Closed << 0;
    QTest::newRow("open packet from a client") << sendText(u"0{}"_qs) << Outcome::Closed << 0;
    // Past the message limit plus the room left for framing, the websocket itself refuses it.
    QTest::newRow("frame over the frame limit")
        << sendText(u"42[\"message\",\""_qs + QString(200000, u'x') + u"\"]"_qs) << Outcome::Closed << 0;

    // Socket.IO packets and events: refused with an error event, the connection stays.
    QTest::newRow("binary frame") << Action([](BadPeerContext &c) { c.bad.socket.sendBinaryMessage("\x04\x01\x02"); })
                                  << Outcome::Error << 415;
    QTest::newRow("message over the message limit")
        << sendText(u"42[\"message\",\""_qs + QString(70000, u'x') + u"\"]"_qs) << Outcome::Error << 413;
    QTest::newRow("Socket.IO garbage") << sendText(u"4zzz"_qs) << Outcome::Error << 400;
    QTest::newRow("event not an array") << sendText(u"42{\"a\":1}"_qs) << Outcome::Error << 400;
    QTest::newRow("event without name") << sendText(u"42[]"_qs) << Outcome::Error << 400;
    QTest::newRow("unknown event") << sendText(u"42[\"steal\",{}]"_qs) << Outcome::Error << 400;
    QTest::newRow("message without argument") << sendText(u"42[\"message\"]"_qs) << Outcome::Error << 400;
    QTest::newRow("message text not JSON") << sendText(u"42[\"message\",\"{oops\"]"_qs) << Outcome::Error << 400;
    QTest::newRow("message not an object") << sendText(u"42[\"message\",\"[1,2]\"]"_qs) << Outcome::Error << 400;
    QTest::newRow("type not a text") << sendText(u"42[\"message\",\"{\\\"type\\\":5}\"]"_qs) << Outcome::Error << 400;
    QTest::newRow("nesting too deep")
        << sendText(u"42[\"message\","_qs + QString(5000, u'[') + QString(5000, u']') + u"]"_qs) << Outcome::Error << 400;

    // The room contract.
    QTest::newRow("message before joining") << sendMessage(publicMessage) << Outcome::Error << 403;
    QTest::newRow("addressed message before joining")
        << Action([](BadPeerContext &c) {
               c.bad.sendMessage({{u"type"_qs, u"offer"_qs}, {u"target"_qs, c.goodPeerId}, {u"sdp"_qs, u"x"_qs}});
           })
        << Outcome::Error << 403;
    QTest::newRow("join key not a text") << joinWith([](QJsonObject &j) { j[u"key"_qs] = 5; }) << Outcome::Error << 400;
    QTest::newRow("join without userCred") << joinWith([](QJsonObject &j) { j.remove(u"userCred"_qs); }) << Outcome::Error
                                           << 400;
    QTest::newRow("unknown application key")
        << joinWith([](QJsonObject &j) { j[u"key"_qs] = u"00000000-0000-4000-8000-000000000000"_qs; }) << Outcome::Error
        << 401;
    QTest::newRow("wrong room credential")
        << joinWith([](QJsonObject &j) { j[u"roomCred"_qs] = u"forged"_qs; }) << Outcome::Error << 401;
    QTest::newRow("credentials of another room")
        << joinWith([](QJsonObject &j) { j[u"rid"_qs] = u"somebody-elses-room"_qs; }) << Outcome::Error << 401;
    QTest::newRow("credentials beyond their start")
        << joinWith([](QJsonObject &j) {
               // Same tokens, a start a day earlier: the tokens no longer match, so no one can
               // stretch a grant by editing its times.
               j[u"start"_qs] = startTimeText(QDateTime::currentDateTimeUtc().addDays(-1));
           })
        << Outcome::Error << 401;
    QTest::newRow("join twice")
        << afterJoining([](BadPeerContext &c) { c.bad.sendMessage(freshJoin(c, u"Kv382_bad-room"_qs)); }) << Outcome::Error
        << 409;
    QTest::newRow("room full")
        << Action([](BadPeerContext &c) { c.bad.sendMessage(freshJoin(c, u"Kv382_good-room"_qs)); }) << Outcome::Error << 409;
    QTest::newRow("target in another room")
        << afterJoining([](BadPeerContext &c) {
               c.bad.sendMessage({{u"type"_qs, u"private"_qs}, {u"target"_qs, c.goodPeerId}, {u"data"_qs, u"bad"_qs}});
           })
        << Outcome::Error << 404;
    QTest::newRow("target not a text")
        << afterJoining([](BadPeerContext &c) {
               c.bad.sendMessage({{u"type"_qs, u"private"_qs}, {u"target"_qs, 7}, {u"data"_qs, u"bad"_qs}});
           })
        << Outcome::Error << 400;
    QTest::newRow("flood over the rate")
        << afterJoining([](BadPeerContext &c) {
               for (int i = 0; i < 100; ++i)
                   c.bad.sendMessage({{u"type"_qs, u"public"_qs}, {u"data"_qs, u"flood"_qs}});
           })
        << Outcome::Error << 429;
}

void TestHiveServerBadInput::websocketInput()
{
    QFETCH(Action, action);
    QFETCH(Outcome, outcome);
    QFETCH(int, code);

    WsPeer bad;
    QVERIFY(bad.open(m_server.port()));
    BadPeerContext context{bad, m_net, m_server.base(), m_aId};
    action(context);
    if (QTest::currentTestFailed())
        return;
    if (outcome == Outcome::Closed) {
        QVERIFY2(QTest::qWaitFor([&] { return bad.closed; }, 10000), "the server kept the connection");
    } else {
        QCOMPARE(bad.waitErrorCode(), std::optional<int>(code));
        const QJsonObject error = bad.events(u"error"_qs).first().toObject();
        QVERIFY(error[u"message"_qs].isString());
    }
    goodPeersStillTalk();
}

void TestHiveServerBadInput::pollingInput()
{
    const QString path = m_server.base() + u"/hive/socket.io/?EIO=3&transport=polling"_qs;
    auto handshake = [&] {
        const HttpResult open = httpRequest(m_net, path);
        const QRegularExpression sid(u"\"sid\":\"([^\"]+)\""_qs);
        return sid.match(QString::fromUtf8(open.body)).captured(1);
    };

    // Wrong protocol revision and transport.
    QCOMPARE(httpRequest(m_net, m_server.base() + u"/hive/socket.io/?EIO=4&transport=polling"_qs).status, 400);
    QCOMPARE(httpRequest(m_net, m_server.base() + u"/hive/socket.io/?EIO=3&transport=carrier-pigeon"_qs).status, 400);
    QCOMPARE(httpRequest(m_net, path + u"&sid=unknown"_qs).status, 400);

    // A payload whose length runs past its end closes the session.
    QString sid = handshake();
    QVERIFY(!sid.isEmpty());
    QCOMPARE(httpRequest(m_net, path + u"&sid="_qs + sid, "POST", "9:42[\"a\"]").status, 400);
    QCOMPARE(httpRequest(m_net, path + u"&sid="_qs + sid).status, 400);

    // A body over the size limit is refused; the session hears why.
    sid = handshake();
    const QByteArray huge = "200010:4" + QByteArray(200009, 'x');
    QCOMPARE(httpRequest(m_net, path + u"&sid="_qs + sid, "POST", huge).status, 413);
    const HttpResult told = httpRequest(m_net, path + u"&sid="_qs + sid);
    QCOMPARE(told.status, 200);
    QVERIFY2(told.body.contains("\"code\":413"), told.body.constData());

    // Two polls at once: the second is refused and the session closed, which ends the first.
    sid = handshake();
    QNetworkRequest first{QUrl(path + u"&sid="_qs + sid)};
    QNetworkReply *pending = m_net.get(first);
    QTest::qWait(200);
    QCOMPARE(httpRequest(m_net, path + u"&sid="_qs + sid).status, 400);
    QVERIFY(QTest::qWaitFor([&] { return pending->isFinished(); }, 5000));
    QCOMPARE(pending->readAll(), "1:1");
    pending->deleteLater();

    goodPeersStillTalk();
}

void TestHiveServerBadInput::cleanupTestCase()
{
    // Nothing a bad peer sent reached the good room.
    for (const WsPeer *peer : {&m_a, &m_b}) {
        for (const QJsonValue &message : peer->events(u"message"_qs)) {
            const QString type = message.toObject()[u"type"_qs].toString();
            const QString data = message.toObject()[u"data"_qs].toString();
            QVERIFY2(type == u"inRoom"_qs || data.startsWith(u"good-"_qs), qPrintable(type + u" "_qs + data));
        }
    }
    const QString log = m_server.log();
    QVERIFY(log.contains(u"refused"_qs));
    QVERIFY(!log.contains(kSecret));
    QVERIFY(!log.contains(u"flood"_qs));
    QCOMPARE(m_server.stop(), 0);
    QVERIFY2(!m_server.log().contains(u"Sanitizer"_qs), qPrintable(m_server.log()));
}

QTEST_GUILESS_MAIN(TestHiveServerBadInput)
#include "test_hive_server_bad_input.moc"
