// hive-server refuses bad input of every kind and keeps serving two well-behaved peers
// in the meantime. Limits are tight here so that size, room and rate limits are reached
// with little traffic. Then what the tight limits cannot show: large messages on a server
// that takes them, the frames a standard client receives them in, and Engine.IO timing.

#include "hive_server_process.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QStandardPaths>
#include <QHostAddress>
#include <QTcpSocket>

#include <algorithm>
#include <array>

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

// Joins a room of its own with a witness, sends a message of a type only the server sends
// and then an ordinary one: the witness gets the ordinary one and nothing before it.
Action serverOnlyType(const QString &type)
{
    return [type](BadPeerContext &c) {
        const QString room = u"Kv382_witness-"_qs + type;
        WsPeer witness;
        QVERIFY(witness.open(c.bad.socket.requestUrl().port()));
        const QString witnessId = witness.join(freshJoin(c, room));
        QVERIFY(!witnessId.isEmpty());
        QVERIFY(!c.bad.join(freshJoin(c, room)).isEmpty());
        // Each as the reproductions had it: leave, drop that peer, take this id.
        c.bad.sendMessage({{u"type"_qs, type}, {u"action"_qs, u"close"_qs}, {u"publisherId"_qs, witnessId},
                           {u"sid"_qs, u"chosen"_qs}, {u"lock"_qs, true}});
        c.bad.sendMessage({{u"type"_qs, u"public"_qs}, {u"data"_qs, u"after"_qs}});
        QVERIFY(witness.waitMessage([](const QJsonObject &m) { return m[u"data"_qs] == u"after"_qs; }));
        for (const QJsonValue &message : witness.events(u"message"_qs)) {
            const QString seen = message.toObject()[u"type"_qs].toString();
            QVERIFY2(seen == u"inRoom"_qs || seen == u"public"_qs, qPrintable(seen));
        }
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
    void anonymousLargeMessageDoesNotHoldOthers();
    void relayedMessageFrames();
    void engineIoTiming_data();
    void engineIoTiming();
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
    m_a.keepAlive();
    m_b.keepAlive();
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
        << afterJoining(sendText(u"42[\"message\",\""_qs + QString(70000, u'x') + u"\"]"_qs)) << Outcome::Error << 413;
    // Before joining only a join request's worth is read: more closes the connection unread.
    QTest::newRow("message before joining over the join limit")
        << sendText(u"42[\"message\",\""_qs + QString(20000, u'x') + u"\"]"_qs) << Outcome::Closed << 0;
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
               for (int i = 0; i < 25; ++i)
                   c.bad.sendMessage({{u"type"_qs, u"public"_qs}, {u"data"_qs, u"flood"_qs}});
           })
        << Outcome::Error << 429;
    // Two and a half times the rate for up to 3 s: a message gets through at each refill,
    // and that must not let the flood go on for ever.
    QTest::newRow("flood that keeps on")
        << afterJoining([](BadPeerContext &c) {
               for (int i = 0; i < 150 && !c.bad.closed; ++i) {
                   c.bad.sendMessage({{u"type"_qs, u"public"_qs}, {u"data"_qs, u"flood"_qs}});
                   QTest::qWait(20);
               }
           })
        << Outcome::Closed << 0;

    for (const char *type : {"inRoom", "bye", "redirect", "approach", "answerAck", "storedMessages", "roomLockEvent",
                             "updateUserEvent", "recordingEvent"})
        QTest::newRow(qPrintable(u"server-only type "_qs + QLatin1String(type)))
            << serverOnlyType(QString::fromLatin1(type)) << Outcome::Error << 403;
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

// While a session that joined no room sends a large message, two others keep timing their
// own round trips. The bound is far above what a free event loop gives (a few milliseconds)
// and far below the seconds that decoding such a message before refusing it held every
// session. (A joined sender's large message is timed by the relay benchmark: recipients in
// this process would hold its event loop while they take the message in.)
void TestHiveServerBadInput::anonymousLargeMessageDoesNotHoldOthers()
{
    ServerProcess server;
    QVERIFY2(server.start({{u"maxMessageBytes"_qs, 32 << 20}}), qPrintable(server.log()));
    const QString room = u"Kv382_latency"_qs;
    WsPeer a, b, sender;
    for (WsPeer *peer : {&a, &b, &sender})
        QVERIFY(peer->open(server.port()));
    QVERIFY(!a.join(joinRequest(roomConfig(m_net, server.base(), room))).isEmpty());
    QVERIFY(!b.join(joinRequest(roomConfig(m_net, server.base(), room))).isEmpty());

    sender.socket.sendTextMessage(u"42[\"message\",\"{\\\"type\\\":\\\"public\\\",\\\"data\\\":\\\""_qs
                                  + QString(16 << 20, u'B') + u"\\\"}\"]"_qs);
    qint64 longest = 0;
    int trips = 0;
    QElapsedTimer total;
    total.start();
    while ((!sender.closed || trips < 5) && total.elapsed() < 30000) {
        const QString data = u"rt-%1"_qs.arg(trips);
        QElapsedTimer trip;
        trip.start();
        a.sendMessage({{u"type"_qs, u"public"_qs}, {u"data"_qs, data}});
        QVERIFY(QTest::qWaitFor([&] { return !b.frames.isEmpty() && b.frames.last().contains(data); }, 20000));
        longest = std::max(longest, trip.elapsed());
        ++trips;
    }
    qInfo("%d round trips while the large message was refused; the longest %lld ms", trips, longest);
    QVERIFY2(sender.closed, "the anonymous sender was not closed");
    QVERIFY2(longest < 1500, qPrintable(u"a round trip took %1 ms"_qs.arg(longest)));
    QVERIFY(server.log().contains(u"over the size limit"_qs));
    QCOMPARE(server.stop(), 0);
    goodPeersStillTalk();
}

// A standard Socket.IO v2 client counts the websocket frames of a message and refuses more
// than 16,384 of them: a message must reach it in one frame, not in 4 KiB pieces.
void TestHiveServerBadInput::relayedMessageFrames()
{
    const QString node = QStandardPaths::findExecutable(u"node"_qs);
    QVERIFY2(!node.isEmpty(), "node is not installed (scripts/setup.sh)");
    const QString dir = QStringLiteral(TABLEBEE_SIO_CLIENT_DIR);
    QVERIFY2(QFileInfo::exists(dir + u"/node_modules/socket.io-client/package.json"_qs),
             "socket.io-client is not installed: run npm ci in tests/sio-client (scripts/setup.sh does)");
    ServerProcess server;
    QVERIFY2(server.start(), qPrintable(server.log()));
    QProcess peer;
    peer.setWorkingDirectory(dir);
    peer.start(node, {u"sio_peer.js"_qs, server.base(), kAppKey, kSecret, u"frames"_qs, QString::number(2 << 20)});
    // Waited for with the event loop running: the good peers keep their heartbeat meanwhile
    // (a blocking wait would let the server time them out).
    QVERIFY(QTest::qWaitFor([&] { return peer.state() == QProcess::NotRunning; }, 90000));
    const QByteArray out = peer.readAllStandardOutput();
    QVERIFY2(peer.exitStatus() == QProcess::NormalExit && peer.exitCode() == 0, (out + peer.readAllStandardError()).constData());
    const QJsonObject report = QJsonDocument::fromJson(out).object();
    QCOMPARE(report[u"size"_qs].toInt(), 2 << 20);
    QCOMPARE(report[u"frames"_qs].toInt(), 1);
    QCOMPARE(server.stop(), 0);
    goodPeersStillTalk();
}

using TimingCase = std::function<void(ServerProcess &, QNetworkAccessManager &)>;
Q_DECLARE_METATYPE(TimingCase)

namespace {

QString pollingSession(QNetworkAccessManager &net, const QString &path)
{
    const HttpResult open = httpRequest(net, path);
    static const QRegularExpression sid(u"\"sid\":\"([^\"]+)\""_qs);
    return sid.match(QString::fromUtf8(open.body)).captured(1);
}

/// A client's websocket frame, masked as clients must.
QByteArray maskedFrame(const QByteArray &payload)
{
    QByteArray f;
    f.append(char(0x81));
    if (payload.size() < 126) {
        f.append(char(0x80 | payload.size()));
    } else if (payload.size() <= 0xffff) {
        f.append(char(0x80 | 126));
        f.append(char(payload.size() >> 8)).append(char(payload.size() & 0xff));
    } else {
        f.append(char(0x80 | 127));
        for (int i = 7; i >= 0; --i)
            f.append(char((quint64(payload.size()) >> (8 * i)) & 0xff));
    }
    const char mask[4] = {0x21, 0x43, 0x65, 0x07};
    f.append(mask, 4);
    const qsizetype start = f.size();
    f.append(payload);
    for (qsizetype i = 0; i < payload.size(); ++i)
        f[start + i] = char(payload[i] ^ mask[i % 4]);
    return f;
}

/// The Engine.IO packet of a "message" event carrying `message`.
QByteArray messageText(const QJsonObject &message)
{
    return WsPeer::messageFrame(message).toUtf8();
}

/// Opens a websocket by hand, so that the test writes its frames as it likes, and joins `room`.
bool rawJoin(QTcpSocket &raw, ServerProcess &server, QNetworkAccessManager &net, const QString &room)
{
    raw.connectToHost(QHostAddress::LocalHost, server.port());
    if (!raw.waitForConnected(5000))
        return false;
    raw.write("GET /hive/socket.io/?EIO=3&transport=websocket HTTP/1.1\r\nHost: 127.0.0.1\r\n"
              "Upgrade: websocket\r\nConnection: Upgrade\r\nSec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n"
              "Sec-WebSocket-Version: 13\r\n\r\n");
    if (!QTest::qWaitFor([&] { return raw.bytesAvailable() > 0 && raw.peek(4096).contains("\r\n\r\n"); }, 5000))
        return false;
    raw.write(maskedFrame(messageText(joinRequest(roomConfig(net, server.base(), room)))));
    // Joined once its "inRoom" is in.
    return QTest::qWaitFor([&] { return raw.peek(1 << 16).contains("inRoom"); }, 5000);
}

} // namespace

// Engine.IO v3 as its reference server times it, with a heartbeat of 100 + 400 ms.
void TestHiveServerBadInput::engineIoTiming_data()
{
    QTest::addColumn<TimingCase>("check");

    // Each session's own timer closes it: sockets opened 300 ms apart close each near its own
    // deadline, which a once-a-second sweep could not do for all three.
    QTest::newRow("silent websockets close at their own deadline") << TimingCase([](ServerProcess &server, QNetworkAccessManager &) {
        std::array<WsPeer, 3> peers;
        std::array<qint64, 3> closedAfter{-1, -1, -1};
        QElapsedTimer clock;
        clock.start();
        std::array<qint64, 3> openedAt{};
        for (std::size_t i = 0; i < peers.size(); ++i) {
            if (i > 0)
                QTest::qWait(300);
            openedAt[i] = clock.elapsed();
            QObject::connect(&peers[i].socket, &QWebSocket::disconnected, &peers[i].socket,
                             [&, i] { closedAfter[i] = clock.elapsed() - openedAt[i]; });
            QVERIFY(peers[i].open(server.port()));
        }
        QVERIFY(QTest::qWaitFor([&] { return std::ranges::all_of(closedAfter, [](qint64 t) { return t >= 0; }); }, 5000));
        for (const qint64 after : closedAfter)
            QVERIFY2(after >= 450 && after < 800, qPrintable(u"closed after %1 ms"_qs.arg(after)));
    });

    // A large message on a slow uplink takes longer than the heartbeat's deadline, the
    // sender's ping queued behind it: bytes still arriving keep the session.
    QTest::newRow("a message arriving slowly keeps its sender") << TimingCase([](ServerProcess &server, QNetworkAccessManager &net) {
        const QString room = u"Kv382_slow-uplink"_qs;
        WsPeer receiver;
        QVERIFY(receiver.open(server.port()));
        QVERIFY(!receiver.join(joinRequest(roomConfig(net, server.base(), room))).isEmpty());
        receiver.keepAlive(100);
        // One frame goes out a piece at a time: 60 KB over 1.5 s.
        QTcpSocket raw;
        QVERIFY(rawJoin(raw, server, net, room));
        const QByteArray bytes = maskedFrame(messageText({{u"type"_qs, u"public"_qs}, {u"data"_qs, QString(60000, u's')}}));
        const qsizetype slice = bytes.size() / 15 + 1;
        for (qsizetype at = 0; at < bytes.size(); at += slice) {
            raw.write(bytes.mid(at, slice));
            QVERIFY(raw.waitForBytesWritten(1000) || raw.bytesToWrite() == 0);
            QTest::qWait(100);
        }
        const auto got = receiver.waitMessage([](const QJsonObject &m) { return m[u"data"_qs].toString().size() == 60000; }, 5000);
        QVERIFY2(got.has_value(), qPrintable(server.log().right(2000)));
    });

    // The reader takes nothing else while a large message is decoded, its sender's pings
    // wait behind it: a sender is not silent meanwhile, however long that takes. (Decoding
    // these megabytes takes well over the deadline under the sanitizers.)
    QTest::newRow("a sender is not silent while its large message is decoded")
        << TimingCase([](ServerProcess &server, QNetworkAccessManager &net) {
               const QString room = u"Kv382_slow-decoding"_qs;
               const QByteArray bytes =
                   maskedFrame(messageText({{u"type"_qs, u"public"_qs}, {u"data"_qs, QString(12 << 20, u'd')}}));
               WsPeer receiver;
               receiver.socket.setMaxAllowedIncomingMessageSize(64 << 20);
               QVERIFY(receiver.open(server.port()));
               QVERIFY(!receiver.join(joinRequest(roomConfig(net, server.base(), room))).isEmpty());
               receiver.keepAlive(100);
               QTcpSocket raw;
               QVERIFY(rawJoin(raw, server, net, room));
               raw.write(bytes);
               const auto got = receiver.waitMessage(
                   [](const QJsonObject &m) { return m[u"data"_qs].toString().size() == 12 << 20; }, 60000);
               QVERIFY2(got.has_value(), qPrintable(server.log().right(2000)));
           });

    QTest::newRow("a poll after the deadline finds no session") << TimingCase([](ServerProcess &server, QNetworkAccessManager &net) {
        const QString path = server.base() + u"/hive/socket.io/?EIO=3&transport=polling"_qs;
        const QString sid = pollingSession(net, path);
        QVERIFY(!sid.isEmpty());
        QTest::qWait(700);
        QCOMPARE(httpRequest(net, path + u"&sid="_qs + sid).status, 400);
    });

    QTest::newRow("the client's close ends the pending poll with a noop")
        << TimingCase([](ServerProcess &server, QNetworkAccessManager &net) {
               const QString path = server.base() + u"/hive/socket.io/?EIO=3&transport=polling"_qs;
               const QString sid = pollingSession(net, path);
               QVERIFY(!sid.isEmpty());
               QNetworkReply *pending = net.get(QNetworkRequest(QUrl(path + u"&sid="_qs + sid)));
               QTest::qWait(50);
               QCOMPARE(httpRequest(net, path + u"&sid="_qs + sid, "POST", "1:1").status, 200);
               QVERIFY(QTest::qWaitFor([&] { return pending->isFinished(); }, 5000));
               QCOMPARE(pending->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200);
               QCOMPARE(pending->readAll(), "1:6");
               pending->deleteLater();
               QCOMPARE(httpRequest(net, path + u"&sid="_qs + sid).status, 400);
           });
}

void TestHiveServerBadInput::engineIoTiming()
{
    QFETCH(TimingCase, check);
    ServerProcess server;
    QVERIFY2(server.start({{u"pingIntervalMs"_qs, 100}, {u"pingTimeoutMs"_qs, 400}}), qPrintable(server.log()));
    check(server, m_net);
    if (QTest::currentTestFailed())
        qInfo("%s", qPrintable(server.log()));
    QCOMPARE(server.stop(), 0);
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
