#include <QElapsedTimer>
// hive-server end to end: the HTTP surface, a standard Socket.IO v2 client on both
// transports, and a message of full-sync size.

#include "hive_server_process.h"

#include <QFileInfo>
#include <QStandardPaths>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace hive_test;

namespace {
const QString kSioClientDir = QStringLiteral(TABLEBEE_SIO_CLIENT_DIR);

/// A websocket client on a plain blocking socket: it reads only when told to, so the server's
/// writes to it back up, and it takes every byte the server sends as frames, strictly.
class RawWs {
public:
    struct Frame {
        int opcode = -1; ///< -1: the connection ended or broke the framing
        QByteArray payload;
    };

    ~RawWs()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }

    bool open(quint16 port, int receiveBuffer)
    {
        m_fd = ::socket(AF_INET, SOCK_STREAM, 0);
        // Small and fixed: the server's writes back up after a few megabytes.
        ::setsockopt(m_fd, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (::connect(m_fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0)
            return false;
        sendRaw("GET /hive/socket.io/?EIO=3&transport=websocket HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\n"
                "Connection: Upgrade\r\nSec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n");
        while (!m_in.contains("\r\n\r\n")) {
            if (!fill(5000))
                return false;
        }
        const qsizetype end = m_in.indexOf("\r\n\r\n") + 4;
        const bool upgraded = m_in.startsWith("HTTP/1.1 101");
        m_in.remove(0, end);
        return upgraded;
    }

    /// A masked frame as a client sends it.
    void send(int opcode, const QByteArray &payload)
    {
        QByteArray frame;
        frame.append(char(0x80 | opcode));
        if (payload.size() < 126) {
            frame.append(char(0x80 | payload.size()));
        } else {
            frame.append(char(0x80 | 126));
            frame.append(char(payload.size() >> 8)).append(char(payload.size() & 0xff));
        }
        const char mask[4] = {0x12, 0x34, 0x56, 0x78};
        frame.append(mask, 4);
        for (qsizetype i = 0; i < payload.size(); ++i)
            frame.append(char(payload[i] ^ mask[i % 4]));
        sendRaw(frame);
    }
    void sendText(const QString &text) { send(0x1, text.toUtf8()); }
    void close()
    {
        ::close(m_fd);
        m_fd = -1;
    }

    /// The next frame; anything but a whole, unmasked, final frame of a known kind breaks it.
    Frame read(int timeoutMs = 10000)
    {
        while (true) {
            if (m_in.size() >= 2) {
                const auto b0 = quint8(m_in[0]), b1 = quint8(m_in[1]);
                const int opcode = b0 & 0x0f;
                const bool known = opcode == 0x1 || opcode == 0x8 || opcode == 0x9 || opcode == 0xa;
                if ((b0 & 0xf0) != 0x80 || (b1 & 0x80) || !known)
                    return {};
                qsizetype header = 2;
                quint64 length = b1 & 0x7f;
                if (length == 126 && m_in.size() >= 4) {
                    header = 4;
                    length = (quint64(quint8(m_in[2])) << 8) | quint8(m_in[3]);
                } else if (length == 127 && m_in.size() >= 10) {
                    header = 10;
                    length = 0;
                    for (int i = 0; i < 8; ++i)
                        length = (length << 8) | quint8(m_in[2 + i]);
                }
                if ((b1 & 0x7f) < 126 || header > 2) {
                    if (quint64(m_in.size()) >= header + length) {
                        Frame frame{opcode, m_in.mid(header, qsizetype(length))};
                        m_in.remove(0, header + qsizetype(length));
                        return frame;
                    }
                }
            }
            if (!fill(timeoutMs))
                return {};
        }
    }

    /// The next text frame, answering nothing, skipping nothing else: control frames break it.
    QString readText(int timeoutMs = 10000)
    {
        const Frame frame = read(timeoutMs);
        return frame.opcode == 0x1 ? QString::fromUtf8(frame.payload) : QString();
    }

    /// A "message" event's message, or an empty object for any other text.
    static QJsonObject messageOf(const QByteArray &payload)
    {
        if (!payload.startsWith("42"))
            return {};
        const QJsonArray event = QJsonDocument::fromJson(payload.mid(2)).array();
        if (event.at(0).toString() != u"message"_qs)
            return {};
        return QJsonDocument::fromJson(event.at(1).toString().toUtf8()).object();
    }

private:
    void sendRaw(const QByteArray &bytes)
    {
        qsizetype sent = 0;
        while (sent < bytes.size()) {
            const ssize_t n = ::send(m_fd, bytes.constData() + sent, size_t(bytes.size() - sent), MSG_NOSIGNAL);
            if (n <= 0)
                return;
            sent += n;
        }
    }
    bool fill(int timeoutMs)
    {
        pollfd descriptor{m_fd, POLLIN, 0};
        if (::poll(&descriptor, 1, timeoutMs) <= 0)
            return false;
        char chunk[65536];
        const ssize_t n = ::recv(m_fd, chunk, sizeof chunk, 0);
        if (n <= 0)
            return false;
        m_in.append(chunk, n);
        return true;
    }

    int m_fd = -1;
    QByteArray m_in;
};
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
    void framesStayWholeBesidePingsAndClose();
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
    // A full-sync answer with photos: Base64 text of several megabytes. Its frame is made
    // before the peers connect: on a loaded machine under the sanitizers making it takes
    // seconds in which this process could answer no heartbeat.
    const QString data(12 << 20, u'Q');
    const QString frame = WsPeer::messageFrame(
        {{u"type"_qs, u"public"_qs}, {u"mid"_qs, QJsonValue()}, {u"rid"_qs, QJsonValue()}, {u"data"_qs, data}});
    const QJsonObject config = roomConfig(m_net, m_server.base(), u"Kv382_203.0.113.9"_qs);
    WsPeer a, b;
    QVERIFY(a.open(m_server.port()));
    QVERIFY(b.open(m_server.port()));
    a.socket.setMaxAllowedIncomingMessageSize(64 << 20);
    b.socket.setMaxAllowedIncomingMessageSize(64 << 20);
    a.keepAlive();
    b.keepAlive();
    const QString aId = a.join(joinRequest(config));
    QVERIFY(!aId.isEmpty());
    QVERIFY(!b.join(joinRequest(roomConfig(m_net, m_server.base(), u"Kv382_203.0.113.9"_qs))).isEmpty());

    QElapsedTimer tt; tt.start();
    a.socket.sendTextMessage(frame);
    qWarning("sent %lld", tt.elapsed());
    QTest::qWaitFor([&]{ return a.socket.bytesToWrite() == 0; }, 60000);
    qWarning("written %lld", tt.elapsed());
    QTest::qWaitFor([&]{ return !b.frames.isEmpty() && b.frames.last().size() > 1000000; }, 60000);
    qWarning("frame in %lld", tt.elapsed());
    const auto got = b.waitMessage([](const QJsonObject &m) { return m[u"type"_qs] == u"public"_qs; }, 60000);
    qWarning("got %lld", tt.elapsed());
    if (!got) qWarning("%s", qPrintable(m_server.log().right(3000)));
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

void TestHiveServer::framesStayWholeBesidePingsAndClose()
{
    // The receiver reads nothing while several megabytes are relayed to it, so the server is
    // in the middle of writing several frames at once when the receiver's ping comes: the
    // pong must go between whole frames, and every frame arrive whole and in order.
    const QString room = u"Kv382_192.0.2.78"_qs;
    RawWs c;
    const QJsonObject config = roomConfig(m_net, m_server.base(), room);
    QVERIFY(c.open(m_server.port(), 64 * 1024));
    QVERIFY(c.readText().startsWith(u"0{"_qs));
    QCOMPARE(c.readText(), u"40"_qs);
    c.sendText(u"42"_qs + QString::fromUtf8(QJsonDocument(QJsonArray{u"message"_qs, QString::fromUtf8(QJsonDocument(joinRequest(config)).toJson(QJsonDocument::Compact))})
                                                .toJson(QJsonDocument::Compact)));
    bool inRoom = false;
    for (int i = 0; i < 10 && !inRoom; ++i)
        inRoom = RawWs::messageOf(c.readText().toUtf8())[u"type"_qs] == u"inRoom"_qs;
    QVERIFY(inRoom);

    WsPeer a;
    QVERIFY(a.open(m_server.port()));
    QVERIFY(!a.join(joinRequest(roomConfig(m_net, m_server.base(), room))).isEmpty());
    constexpr int kLarge = 8;
    const QString data(1 << 20, u'd');
    for (int n = 0; n < kLarge; ++n)
        a.sendMessage({{u"type"_qs, u"bulk"_qs}, {u"n"_qs, n}, {u"data"_qs, data}});
    QVERIFY(QTest::qWaitFor([&] { return a.socket.bytesToWrite() == 0; }, 20000));
    QTest::qWait(1000); // relayed meanwhile, as far as c's socket takes
    c.send(0x9, "gate");  // websocket ping: the server answers it from inside its read
    c.sendText(u"2"_qs);   // Engine.IO ping: answered through the session's queue
    QTest::qWait(300);
    for (int n = 0; n < kLarge; ++n)
        a.sendMessage({{u"type"_qs, u"small"_qs}, {u"n"_qs, n}});
    QVERIFY(QTest::qWaitFor([&] { return a.socket.bytesToWrite() == 0; }, 5000));

    int bulk = 0, small = 0, pongs = 0, eioPongs = 0;
    while (bulk < kLarge || small < kLarge || pongs < 1 || eioPongs < 1) {
        const RawWs::Frame frame = c.read();
        QVERIFY2(frame.opcode == 0x1 || frame.opcode == 0xa,
                 qPrintable(u"frame %1 after %2 bulk, %3 small, %4 pongs: %5"_qs.arg(frame.opcode).arg(bulk).arg(small).arg(pongs).arg(QString::fromUtf8(frame.payload.left(80)))));
        if (frame.opcode == 0xa) {
            QCOMPARE(frame.payload, QByteArray("gate"));
            ++pongs;
            continue;
        }
        if (frame.payload == "3") {
            ++eioPongs;
            continue;
        }
        const QJsonObject message = RawWs::messageOf(frame.payload);
        if (message[u"type"_qs] == u"bulk"_qs) {
            QCOMPARE(message[u"n"_qs].toInt(), bulk++);
            QCOMPARE(message[u"data"_qs].toString().size(), data.size());
        } else if (message[u"type"_qs] == u"small"_qs) {
            QCOMPARE(bulk, kLarge);
            QCOMPARE(message[u"n"_qs].toInt(), small++);
        }
    }
    QCOMPARE(pongs, 1);

    // The closing handshake: our close is answered with a close frame, then the server's end
    // of the connection; ours closed, the session is gone.
    c.send(0x8, QByteArray("\x03\xe8", 2));
    RawWs::Frame frame = c.read();
    while (frame.opcode == 0x1)
        frame = c.read();
    QCOMPARE(frame.opcode, 0x8);
    QCOMPARE(c.read(5000).opcode, -1);
    c.close();
    QVERIFY(a.waitMessage([](const QJsonObject &m) { return m[u"type"_qs] == u"bye"_qs; }));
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
