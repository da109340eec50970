// hive-server end to end: the HTTP surface, a standard Socket.IO v2 client on both
// transports, and a message of full-sync size.

#include "hive_server_process.h"

#include <QFileInfo>
#include <QStandardPaths>

using namespace hive_test;

namespace {
const QString kSioClientDir = QStringLiteral(TABLEBEE_SIO_CLIENT_DIR);
} // namespace

class TestHiveServer : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void ipLookups();
    void roomApiOverHttp();
    void sioClientInterop_data();
    void sioClientInterop();
    void largeMessageIsRelayed();
    void burstsArriveWholeAndInOrder();
    void logsCarryNoSecretsOrPayloads();
    void cleanupTestCase();

private:
    ServerProcess m_server;
    QNetworkAccessManager m_net;
};

void TestHiveServer::initTestCase()
{
    QVERIFY2(m_server.start(), qPrintable(m_server.log()));
}

void TestHiveServer::ipLookups()
{
    const HttpResult plain = httpRequest(m_net, m_server.base() + u"/ip"_qs);
    QCOMPARE(plain.status, 200);
    QCOMPARE(plain.body, "127.0.0.1");
    const HttpResult json = httpRequest(m_net, m_server.base() + u"/ip?format=json"_qs);
    QCOMPARE(json.status, 200);
    QCOMPARE(QJsonDocument::fromJson(json.body).object(), (QJsonObject{{u"ip"_qs, u"127.0.0.1"_qs}}));
    QCOMPARE(httpRequest(m_net, m_server.base() + u"/nothing"_qs).status, 404);
}

void TestHiveServer::roomApiOverHttp()
{
    const QJsonObject config = roomConfig(m_net, m_server.base(), u"Kv382_198.51.100.4"_qs);
    QCOMPARE(config[u"success"_qs], true);
    QCOMPARE(config[u"ipSigserver"_qs], u"127.0.0.1"_qs);
    QCOMPARE(config[u"ipSigserverPath"_qs], u"/hive/socket.io"_qs);
    // The same room for every device of the restaurant, a fresh client id for each.
    const QJsonObject again = roomConfig(m_net, m_server.base(), u"Kv382_198.51.100.4"_qs);
    QCOMPARE(again[u"room_key"_qs], config[u"room_key"_qs]);
    QVERIFY(again[u"cid"_qs] != config[u"cid"_qs]);
    QVERIFY(roomConfig(m_net, m_server.base(), u"Kv382_198.51.100.5"_qs)[u"room_key"_qs] != config[u"room_key"_qs]);

    const QString start = startTimeText(QDateTime::currentDateTimeUtc());
    const HttpResult wrong = httpRequest(
        m_net, m_server.base() + u"/api/%1/room/%2/24?cred=AAAAAAAAAAAAAAAAAAAAAAAAAAA%3D&room_size=small"_qs.arg(kAppKey, start));
    QCOMPARE(wrong.status, 401);
    QCOMPARE(QJsonDocument::fromJson(wrong.body).object()[u"success"_qs], false);
}

void TestHiveServer::sioClientInterop_data()
{
    QTest::addColumn<QString>("mode");
    QTest::newRow("polling with upgrade") << u"polling"_qs;
    QTest::newRow("websocket only") << u"websocket"_qs;
}

void TestHiveServer::sioClientInterop()
{
    QFETCH(QString, mode);
    // Missing peers fail rather than skip: CI installs them with scripts/setup.sh.
    const QString node = QStandardPaths::findExecutable(u"node"_qs);
    QVERIFY2(!node.isEmpty(), "node is not installed (scripts/setup.sh)");
    QVERIFY2(QFileInfo::exists(kSioClientDir + u"/node_modules/socket.io-client/package.json"_qs),
             "socket.io-client is not installed: run npm ci in tests/sio-client (scripts/setup.sh does)");
    QProcess peer;
    peer.setWorkingDirectory(kSioClientDir);
    peer.start(node, {u"sio_peer.js"_qs, m_server.base(), kAppKey, kSecret, mode});
    QVERIFY(peer.waitForFinished(60000));
    const QByteArray out = peer.readAllStandardOutput();
    QVERIFY2(peer.exitStatus() == QProcess::NormalExit && peer.exitCode() == 0,
             (out + peer.readAllStandardError()).constData());
    const QJsonObject report = QJsonDocument::fromJson(out).object();
    QCOMPARE(report[u"ok"_qs], true);
    QCOMPARE(report[u"checks"_qs].toArray().size(), 9);
    if (mode == u"polling"_qs)
        QVERIFY(m_server.log().contains(u"upgraded to websocket"_qs));
}

void TestHiveServer::largeMessageIsRelayed()
{
    const QJsonObject config = roomConfig(m_net, m_server.base(), u"Kv382_203.0.113.9"_qs);
    WsPeer a, b;
    QVERIFY(a.open(m_server.port()));
    QVERIFY(b.open(m_server.port()));
    a.socket.setMaxAllowedIncomingMessageSize(64 << 20);
    b.socket.setMaxAllowedIncomingMessageSize(64 << 20);
    const QString aId = a.join(joinRequest(config));
    QVERIFY(!aId.isEmpty());
    QVERIFY(!b.join(joinRequest(roomConfig(m_net, m_server.base(), u"Kv382_203.0.113.9"_qs))).isEmpty());

    // A full-sync answer with photos: Base64 text of several megabytes.
    const QString data(12 << 20, u'Q');
    a.sendMessage({{u"type"_qs, u"public"_qs}, {u"mid"_qs, QJsonValue()}, {u"rid"_qs, QJsonValue()}, {u"data"_qs, data}});
    const auto got = b.waitMessage([](const QJsonObject &m) { return m[u"type"_qs] == u"public"_qs; }, 60000);
    QVERIFY(got);
    QCOMPARE((*got)[u"mid"_qs].toString(), aId);
    QCOMPARE((*got)[u"data"_qs].toString().size(), data.size());
}

void TestHiveServer::burstsArriveWholeAndInOrder()
{
    // Two peers send at once faster than a third is written to: its packets queue up, leave
    // in batches and make the senders' readers give way. Every message must still arrive, in
    // each sender's order.
    const QString room = u"Kv382_192.0.2.77"_qs;
    WsPeer a, b, c;
    for (WsPeer *peer : {&a, &b, &c}) {
        QVERIFY(peer->open(m_server.port()));
        QVERIFY(!peer->join(joinRequest(roomConfig(m_net, m_server.base(), room))).isEmpty());
    }
    constexpr int kEach = 150; // within the default burst allowance
    const QString filler(200, u'f');
    for (int n = 0; n < kEach; ++n) {
        a.sendMessage({{u"type"_qs, u"burst"_qs}, {u"n"_qs, n}, {u"filler"_qs, filler}});
        b.sendMessage({{u"type"_qs, u"burst"_qs}, {u"n"_qs, n}, {u"filler"_qs, filler}});
    }
    const auto bursts = [&] {
        QList<QJsonObject> found;
        for (const QJsonValue &value : c.events(u"message"_qs)) {
            if (value.toObject()[u"type"_qs] == u"burst"_qs)
                found.append(value.toObject());
        }
        return found;
    };
    QVERIFY(QTest::qWaitFor([&] { return bursts().size() >= 2 * kEach; }, 15000));
    QHash<QString, int> next;
    for (const QJsonObject &message : bursts()) {
        const QString sender = message[u"mid"_qs].toString();
        QCOMPARE(message[u"n"_qs].toInt(), next.value(sender));
        next[sender] = message[u"n"_qs].toInt() + 1;
    }
    QCOMPARE(next.size(), 2);
    QCOMPARE(bursts().size(), 2 * kEach);
}

void TestHiveServer::logsCarryNoSecretsOrPayloads()
{
    const QString log = m_server.log();
    QVERIFY(log.contains(u"joined room"_qs));
    QVERIFY(!log.contains(kSecret));
    QVERIFY(!log.contains(u"hello"_qs));     // the interop peer's payload
    QVERIFY(!log.contains(u"QQQQQQQQ"_qs));  // the large payload
    QVERIFY(!log.contains(u"roomCred"_qs));
}

void TestHiveServer::cleanupTestCase()
{
    QCOMPARE(m_server.stop(), 0);
    QVERIFY2(!m_server.log().contains(u"Sanitizer"_qs), qPrintable(m_server.log()));
}

QTEST_GUILESS_MAIN(TestHiveServer)
#include "test_hive_server.moc"
