// Two hive-server instances sharing rooms through a redis-server of the test's own: rooms,
// limits and departures over both, an instance killed, Redis stopped and started again.

#include "hive_server_process.h"
#include "redis_process.h"

#include <QElapsedTimer>
#include <QFileInfo>

#include <algorithm>
#include <memory>
#include <numeric>

using namespace hive_test;

namespace {

const QString kSioClientDir = QStringLiteral(TABLEBEE_SIO_CLIENT_DIR);
constexpr int kHeartbeatSeconds = 1;
constexpr int kExpirySeconds = 3;

bool isType(const QJsonObject &m, const char *type) { return m[u"type"_qs].toString() == QLatin1String(type); }

QList<QJsonObject> messagesOf(const WsPeer &peer, const char *type)
{
    QList<QJsonObject> found;
    for (const QJsonValue &value : peer.events(u"message"_qs)) {
        if (isType(value.toObject(), type))
            found.append(value.toObject());
    }
    return found;
}

/// A websocket peer with the id it joined as (empty when it was refused).
struct Peer : WsPeer {
    QString id;
};

} // namespace

class TestHiveServerRedis : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void roomSpansInstances();
    void sioClientPeersOnBothInstances();
    void limitHoldsAcrossInstances();
    void redisStopsAndComesBack();
    void killedInstanceIsAnnounced();
    void cleanupTestCase();

private:
    bool startInstance(ServerProcess &server, const QString &id)
    {
        const QJsonObject redis{{u"port"_qs, int(m_redis.port())},
                                {u"instanceId"_qs, id},
                                {u"heartbeatSeconds"_qs, kHeartbeatSeconds},
                                {u"expirySeconds"_qs, kExpirySeconds}};
        return server.start(QJsonObject{{u"maxPeersPerRoom"_qs, 3}}, {}, 0, u"127.0.0.1"_qs,
                            {{u"tokenSecret"_qs, u"shared by the instances"_qs}, {u"redis"_qs, redis}});
    }
    /// A peer on `server` in `room`, with the room configuration `configFrom` gave out.
    std::unique_ptr<Peer> peerIn(ServerProcess &server, const QString &room, ServerProcess *configFrom = nullptr)
    {
        auto peer = std::make_unique<Peer>();
        if (!peer->open(server.port()))
            return nullptr;
        peer->keepAlive();
        const QJsonObject config = roomConfig(m_net, (configFrom ? *configFrom : server).base(), room);
        if (config.isEmpty())
            return nullptr;
        peer->id = peer->join(joinRequest(config));
        return peer;
    }
    static void say(WsPeer &peer, const QJsonValue &data, const QString &target = {})
    {
        QJsonObject message{{u"type"_qs, u"public"_qs}, {u"data"_qs, data}};
        if (!target.isEmpty())
            message.insert(u"target"_qs, target);
        peer.sendMessage(message);
    }
    static bool heard(const WsPeer &peer, const QJsonValue &data, int timeoutMs = 5000)
    {
        return QTest::qWaitFor(
            [&] {
                const auto all = messagesOf(peer, "public");
                return std::any_of(all.begin(), all.end(), [&](const QJsonObject &m) { return m[u"data"_qs] == data; });
            },
            timeoutMs);
    }

    QNetworkAccessManager m_net;
    RedisProcess m_redis;
    ServerProcess m_a;
    ServerProcess m_b;
};

void TestHiveServerRedis::initTestCase()
{
    if (RedisProcess::executable().isEmpty())
        QSKIP("redis-server is not installed (scripts/setup.sh installs it): instances sharing rooms are not tested");
    QVERIFY(m_redis.start());
    QVERIFY(startInstance(m_a, u"a"_qs));
    QVERIFY(startInstance(m_b, u"b"_qs));
    QVERIFY(QTest::qWaitFor([&] { return m_a.log().contains(u"redis: connected"_qs) && m_b.log().contains(u"redis: connected"_qs); }, 10000));
}

void TestHiveServerRedis::roomSpansInstances()
{
    const QString room = u"Kv382_198.51.100.10"_qs;
    // The one on B joins with the tokens A gave out: the instances share the token secret.
    auto p1 = peerIn(m_a, room);
    auto p2 = peerIn(m_b, room, &m_a);
    auto p3 = peerIn(m_b, room);
    QVERIFY(p1 && p2 && p3);
    QVERIFY(!p1->id.isEmpty() && !p2->id.isEmpty() && !p3->id.isEmpty());
    const auto rid = [](const WsPeer &p) { return messagesOf(p, "inRoom").value(0)[u"rid"_qs].toString(); };
    QCOMPARE(rid(*p2), rid(*p1));
    QCOMPARE(rid(*p3), rid(*p1));

    // From B: its local member and the one on A hear it, with the sender's id.
    say(*p3, u"from p3"_qs);
    QVERIFY(heard(*p1, u"from p3"_qs));
    QVERIFY(heard(*p2, u"from p3"_qs));
    QCOMPARE(messagesOf(*p1, "public").first()[u"mid"_qs].toString(), p3->id);

    // A burst from A reaches both members on B once each, in the order sent, and not its sender.
    constexpr int kBurst = 200;
    for (int i = 0; i < kBurst; ++i)
        say(*p1, i);
    for (WsPeer *peer : {p2.get(), p3.get()}) {
        const int before = peer == p2.get() ? 1 : 0; // p2 heard p3's message first
        QVERIFY(QTest::qWaitFor([&] { return messagesOf(*peer, "public").size() >= before + kBurst; }, 10000));
        QTest::qWait(200);
        QList<int> got;
        for (const QJsonObject &m : messagesOf(*peer, "public").mid(before))
            got.append(m[u"data"_qs].toInt(-1));
        QList<int> expected(kBurst);
        std::iota(expected.begin(), expected.end(), 0);
        QCOMPARE(got, expected);
    }
    QCOMPARE(messagesOf(*p1, "public").size(), 1);

    // Addressed across instances: only the target hears it; an unknown target is refused.
    say(*p1, u"for p2"_qs, p2->id);
    QVERIFY(heard(*p2, u"for p2"_qs));
    say(*p2, u"for p1"_qs, p1->id);
    QVERIFY(heard(*p1, u"for p1"_qs));
    say(*p1, u"for nobody"_qs, u"nobody"_qs);
    QCOMPARE(p1->waitErrorCode(), 404);
    QTest::qWait(300);
    QVERIFY(!heard(*p3, u"for p2"_qs, 0));
    QVERIFY(!heard(*p3, u"for p1"_qs, 0));

    // A departure on B is announced on A, and on B.
    p3->socket.close();
    const auto bye = p1->waitMessage([&](const QJsonObject &m) { return isType(m, "bye") && m[u"mid"_qs] == p3->id; });
    QVERIFY(bye);
    QCOMPARE((*bye)[u"rid"_qs].toString(), rid(*p1));
    QVERIFY(p2->waitMessage([&](const QJsonObject &m) { return isType(m, "bye") && m[u"mid"_qs] == p3->id; }));
}

void TestHiveServerRedis::sioClientPeersOnBothInstances()
{
    // The standard client's checks with its peers taking the instances in turn (A, B, A):
    // relay, addressed delivery and "bye" all cross between them.
    const QString node = QStandardPaths::findExecutable(u"node"_qs);
    QVERIFY2(!node.isEmpty(), "node is not installed (scripts/setup.sh)");
    QVERIFY2(QFileInfo::exists(kSioClientDir + u"/node_modules/socket.io-client/package.json"_qs),
             "socket.io-client is not installed: run npm ci in tests/sio-client (scripts/setup.sh does)");
    QProcess peer;
    peer.setWorkingDirectory(kSioClientDir);
    peer.start(node, {u"sio_peer.js"_qs, m_a.base() + u","_qs + m_b.base(), kAppKey, kSecret, u"websocket"_qs});
    QVERIFY(peer.waitForFinished(60000));
    const QByteArray out = peer.readAllStandardOutput();
    QVERIFY2(peer.exitStatus() == QProcess::NormalExit && peer.exitCode() == 0, (out + peer.readAllStandardError()).constData());
    const QJsonObject report = QJsonDocument::fromJson(out).object();
    QCOMPARE(report[u"ok"_qs], true);
    QCOMPARE(report[u"checks"_qs].toArray().size(), 9);
}

void TestHiveServerRedis::limitHoldsAcrossInstances()
{
    // Three places in every room (the instances' maxPeersPerRoom).
    const QString room = u"Kv382_198.51.100.20"_qs;
    auto first = peerIn(m_a, room);
    auto second = peerIn(m_b, room);
    auto third = peerIn(m_a, room);
    QVERIFY(first && second && third);
    QVERIFY(!third->id.isEmpty());
    for (ServerProcess *server : {&m_a, &m_b}) {
        auto fourth = peerIn(*server, room);
        QVERIFY(fourth);
        QVERIFY(fourth->id.isEmpty());
        QCOMPARE(fourth->waitErrorCode(), 409);
    }
    // A place freed on A is taken on B.
    second->sendMessage({{u"type"_qs, u"leaveRoom"_qs}});
    QVERIFY(first->waitMessage([](const QJsonObject &m) { return isType(m, "bye"); }));
    auto again = peerIn(m_b, room);
    QVERIFY(again && !again->id.isEmpty());
}

void TestHiveServerRedis::redisStopsAndComesBack()
{
    const QString room = u"Kv382_198.51.100.30"_qs;
    auto q1 = peerIn(m_a, room);
    auto q2 = peerIn(m_a, room);
    auto q3 = peerIn(m_b, room);
    QVERIFY(q1 && q2 && q3 && !q3->id.isEmpty());
    say(*q3, u"hello from B"_qs);
    QVERIFY(heard(*q1, u"hello from B"_qs));

    m_redis.stop();
    QVERIFY(QTest::qWaitFor([&] { return m_a.log().contains(u"redis: lost"_qs); }, 10000));
    // The members on A go on talking; what is for B is refused, with a reason.
    for (int i = 0; i < 20; ++i)
        say(*q1, u"local %1"_qs.arg(i));
    QVERIFY(heard(*q2, u"local 19"_qs));
    QCOMPARE(messagesOf(*q2, "public").size(), 21); // and the hello from B
    say(*q1, u"for q3"_qs, q3->id);
    QCOMPARE(q1->waitErrorCode(), 503);
    QVERIFY(m_a.log().contains(u"a message for peers on other instances is dropped"_qs));
    QVERIFY(m_a.running() && m_b.running());

    // Back on the same port, empty: both instances register their members again.
    QVERIFY(m_redis.start(m_redis.port()));
    const auto connected = [](const ServerProcess &s) { return s.log().count(u"redis: connected"_qs) >= 2; };
    QVERIFY(QTest::qWaitFor([&] { return connected(m_a) && connected(m_b); }, 15000));
    say(*q1, u"back"_qs);
    QVERIFY(heard(*q3, u"back"_qs));
    say(*q3, u"back too"_qs, q2->id);
    QVERIFY(heard(*q2, u"back too"_qs));
    // Past the check of the rooms against Redis: nobody was announced gone.
    QTest::qWait((kExpirySeconds + 2) * 1000);
    for (WsPeer *peer : {q1.get(), q2.get(), q3.get()})
        QVERIFY(messagesOf(*peer, "bye").isEmpty());
    QCOMPARE(m_redis.redisCli({u"HLEN"_qs, u"hive:members:"_qs + kAppKey + u"/"_qs
                                                 + messagesOf(*q1, "inRoom").value(0)[u"rid"_qs].toString()})
                 .trimmed(),
             QByteArray("3"));
}

void TestHiveServerRedis::killedInstanceIsAnnounced()
{
    const QString room = u"Kv382_198.51.100.40"_qs;
    auto k1 = peerIn(m_a, room);
    auto k2 = peerIn(m_b, room);
    QVERIFY(k1 && k2 && !k2->id.isEmpty());
    say(*k2, u"still here"_qs);
    QVERIFY(heard(*k1, u"still here"_qs));

    m_b.kill();
    QElapsedTimer clock;
    clock.start();
    // The bound: B's liveness key expires, and A looks at the next heartbeat.
    const int boundMs = (kExpirySeconds + kHeartbeatSeconds) * 1000 + 1500;
    QVERIFY(k1->waitMessage([&](const QJsonObject &m) { return isType(m, "bye") && m[u"mid"_qs] == k2->id; },
                            boundMs + 5000));
    QVERIFY2(clock.elapsed() <= boundMs, qPrintable(u"bye after %1 ms"_qs.arg(clock.elapsed())));
    // B's records are gone from Redis.
    QVERIFY(!m_redis.redisCli({u"SMEMBERS"_qs, u"hive:instances"_qs}).contains("b"));
    QVERIFY(m_redis.redisCli({u"EXISTS"_qs, u"hive:rooms:b"_qs}).trimmed() == "0");
    const QString members = u"hive:members:"_qs + kAppKey + u"/"_qs + messagesOf(*k1, "inRoom").value(0)[u"rid"_qs].toString();
    QCOMPARE(m_redis.redisCli({u"HKEYS"_qs, members}).trimmed(), k1->id.toUtf8());
}

void TestHiveServerRedis::cleanupTestCase()
{
    // Under the sanitizers a fault or a leak in the server makes its exit code non-zero.
    if (m_a.running())
        QCOMPARE(m_a.stop(), 0);
    if (m_b.running())
        QCOMPARE(m_b.stop(), 0);
}

QTEST_GUILESS_MAIN(TestHiveServerRedis)
#include "test_hive_server_redis.moc"
