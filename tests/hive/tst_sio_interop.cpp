// The signalling client against a stock Socket.IO v2 server under Node (tests/sio-server):
// both transports, pings, join, relay to the room, addressed delivery, a large message, "bye".

#include "signaling_fixture.h"

#include "services/signaling_client.h"
#include "socketio/socket_io_client.h"

#include <QNetworkAccessManager>
#include <QProcess>
#include <QStandardPaths>

using namespace tablebee;
using namespace tablebee::hive;
using namespace tablebee::hive::testing;
using namespace std::chrono_literals;

namespace {

struct Peer {
    QNetworkAccessManager nam;
    SignalingClient client{QStringLiteral("desktop"),
                           HiveNetwork{&nam, [] { return new QWebSocket(); }, QSslConfiguration::defaultConfiguration()},
                           SignalingLimits{10000ms, 10000ms}};
    std::vector<std::pair<QString, Json>> heard;
    Peer()
    {
        for (const char *n : {"chatMessage", "offer", "bye", "disconnect"})
            client.on(QString::fromLatin1(n), [this, n](const Json &d) { heard.emplace_back(QString::fromLatin1(n), d); });
    }
    [[nodiscard]] std::vector<Json> of(const char *name) const
    {
        std::vector<Json> out;
        for (const auto &[n, d] : heard)
            if (n == QLatin1String(name))
                out.push_back(d);
        return out;
    }
};

} // namespace

class TestSioInterop : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void relay_data()
    {
        QTest::addColumn<QString>("serverTransports");
        QTest::addColumn<QString>("expectedTransport");
        QTest::newRow("websocket") << "websocket+polling" << "websocket";
        QTest::newRow("polling") << "polling" << "polling";
    }
    void relay()
    {
        QFETCH(QString, serverTransports);
        QFETCH(QString, expectedTransport);
        const QString node = QStandardPaths::findExecutable(QStringLiteral("node"));
        if (node.isEmpty())
            QSKIP("node is not installed (scripts/setup.sh installs it)");
        const QString dir = QStringLiteral(TABLEBEE_SIO_SERVER_DIR);
        QVERIFY2(QFile::exists(dir + QStringLiteral("/node_modules/socket.io")), "run scripts/setup.sh (npm ci)");

        QProcess relay;
        relay.setWorkingDirectory(dir);
        relay.start(node, {QStringLiteral("relay.js"), serverTransports, QStringLiteral("200")});
        QVERIFY(relay.waitForStarted());
        QVERIFY(QTest::qWaitFor([&] { return relay.canReadLine(); }, 15000));
        const Json ready = Json::parse(relay.readLine().toStdString());
        const QUrl url(QStringLiteral("http://127.0.0.1:%1").arg(ready["port"].get<int>()));

        Peer a, b;
        for (Peer *p : {&a, &b}) {
            const auto c = run(p->client.connect(url, {{QStringLiteral("Hive_SDK_type"), QStringLiteral("desktop")}},
                                                 QStringLiteral("/hive/socket.io")));
            QVERIFY2(c.ok(), qPrintable(c.error()));
            QCOMPARE(p->client.socket()->transport(), expectedTransport);
            const auto j = run(p->client.joinRoom(Json{{"type", "joinRoom"}, {"rid", "room-1"}}));
            QVERIFY2(j.ok(), qPrintable(j.error()));
            QCOMPARE(j->value("sdkType", ""), "desktop"); // the extra header reached the server
        }
        const QString idA = *a.client.ownPeerId(), idB = *b.client.ownPeerId();
        QVERIFY(idA != idB);

        // Unaddressed: to the others, with the sender's id.
        QVERIFY(a.client.sendServerMessage(QStringLiteral("hello")));
        QVERIFY(QTest::qWaitFor([&] { return !b.of("chatMessage").empty(); }, 5000));
        QCOMPARE(b.of("chatMessage")[0].value("data", ""), "hello");
        QCOMPARE(QString::fromStdString(b.of("chatMessage")[0].value("mid", "")), idA);
        // A message above the server's default buffer size (1 MB) passes; 1.5 MB, so that on a
        // loaded test run the polling request does not outlast the relay's 5 s ping timeout.
        const QString big(3 * 512 * 1024, QLatin1Char('x'));
        QVERIFY(b.client.sendServerMessage(big));
        QVERIFY(QTest::qWaitFor([&] { return !a.of("chatMessage").empty(); }, 20000));
        QCOMPARE(a.of("chatMessage")[0].value("data", "").size(), size_t(big.size()));
        // Addressed: only to that peer.
        QVERIFY(b.client.sendOffer(idA, QStringLiteral("v=0")));
        QVERIFY(QTest::qWaitFor([&] { return !a.of("offer").empty(); }, 5000));
        QCOMPARE(QString::fromStdString(a.of("offer")[0].value("mid", "")), idB);
        QVERIFY(b.of("offer").empty());

        // Several ping intervals pass with pongs answered.
        QTest::qWait(800);
        QVERIFY(a.client.isConnected() && b.client.isConnected());

        // Leaving: the other hears "bye" for the leaver.
        run(a.client.disconnect());
        QVERIFY(QTest::qWaitFor([&] { return !b.of("bye").empty(); }, 5000));
        QCOMPARE(QString::fromStdString(b.of("bye")[0].value("mid", "")), idA);

        run(b.client.disconnect());
        relay.kill();
        relay.waitForFinished();
    }
};

QTEST_GUILESS_MAIN(TestSioInterop)
#include "tst_sio_interop.moc"
