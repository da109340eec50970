// Two room clients against a real hive-server process on loopback, over plain HTTP and over
// TLS with a privately certified server trusted through the CA-file setting: both join one
// room, see each other arrive, exchange application messages, and see each other leave.

#include "signaling_fixture.h"

#include "../server/hive_server_process.h"

#include "connection/hive_connection.h"

#include <QNetworkAccessManager>
#include <QProcess>
#include <QTemporaryDir>

using namespace tablebee;
using namespace tablebee::hive;
using namespace tablebee::hive::testing;

namespace {

// Records every delegate call as one text line, so the test can wait on events or messages while
// the two devices run against one server.
struct Device final : HiveLifecycleDelegate, HiveRemotePeerDelegate, HiveMessagesDelegate {
    QStringList events;
    QStringList messages; // "text from peer"
    std::unique_ptr<HiveConnection> conn;

    Device(quint16 port, bool tls, const QString &caFile)
    {
        HiveConnectionConfig c;
        c.appKey = hive_test::kAppKey;
        c.appSecret = hive_test::kSecret;
        // The room API and signalling share one host and port; the scheme follows tls.
        c.apiBaseUrl = (tls ? QStringLiteral("https://127.0.0.1:%1/api/") : QStringLiteral("http://127.0.0.1:%1/api/")).arg(port);
        c.defaultSignalingHost = QStringLiteral("127.0.0.1");
        c.sdkTypeName = QStringLiteral("desktop");
        c.signalingScheme = tls ? QStringLiteral("https") : QStringLiteral("http");
        c.signalingPort = port;
        // caFile is empty for plain HTTP, and for TLS it is the server's own certificate.
        c.caFile = caFile;
        conn = std::make_unique<HiveConnection>(c);
        conn->setLifecycleDelegate(this);
        conn->setRemotePeerDelegate(this);
        conn->setMessagesDelegate(this);
    }
    ~Device() override
    {
        // Delegates are cleared before the connection member is destroyed, so nothing the
        // connection does during destruction calls back into this Device.
        conn->setLifecycleDelegate(nullptr);
        conn->setRemotePeerDelegate(nullptr);
        conn->setMessagesDelegate(nullptr);
    }

    // Empty until the join has set our peer id.
    [[nodiscard]] QString id() const { return conn->ownPeerId().value_or(QString()); }

    void onConnectedToRoom() override { events << QStringLiteral("connected"); }
    void onDisconnectedFromRoom(const std::optional<QString> &) override { events << QStringLiteral("disconnected"); }
    void onConnectionFailed(const QString &e) override { events << QStringLiteral("failed ") + e; }
    void onReceiveWarning(const HiveError &e) override { events << QStringLiteral("warning ") + e.toString(); }
    void onReceiveError(const HiveError &e) override { events << QStringLiteral("error ") + e.toString(); }
    void onRoomLockStatusChange(bool, const std::optional<QString> &) override {}
    void onReceiveRemotePeerInRoom(const QString &p, const Json &) override { events << QStringLiteral("peer ") + p; }
    // Both kinds of arrival are recorded as "peer", so the test need not know which of them a side
    // receives.
    void onRemotePeerJoined(const QString &p, const Json &, bool) override { events << QStringLiteral("peer ") + p; }
    void onRemotePeerLeftRoom(const QString &p) override { events << QStringLiteral("left ") + p; }
    void onRemotePeerDisconnected(const QString &p) override { events << QStringLiteral("left ") + p; }
    void onRemotePeerConnectionError(const QString &, const HiveError &) override {}
    void onRemotePeerUserDataReceived(const QString &, const Json &) override {}
    void onServerMessageReceived(Json payload, const QString &peer) override
    {
        if (payload.is_null())
            return; // the older-form listener's call for a current-form message
        // A string payload is recorded as its text; any other payload is recorded as its JSON
        // dump.
        messages << QString::fromStdString(payload.is_string() ? payload.get<std::string>() : payload.dump())
                        + QStringLiteral(" from ") + peer;
    }
    void onP2PMessageReceived(Json, const QString &) override {}
};

} // namespace

class TestHiveServerEndToEnd : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void twoDevicesExchangeMessages_data()
    {
        QTest::addColumn<bool>("tls");
        QTest::newRow("http") << false;
        QTest::newRow("https with CA file") << true;
    }

    void twoDevicesExchangeMessages()
    {
        QFETCH(bool, tls);
        // The directory and the certificate files in it are removed when the test ends.
        QTemporaryDir certDir;
        QJsonObject tlsConfig;
        QString caFile;
        if (tls) {
            const QString crt = certDir.filePath(QStringLiteral("server.crt"));
            const QString key = certDir.filePath(QStringLiteral("server.key"));
            QProcess openssl;
            openssl.start(QStringLiteral("openssl"),
                          {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("rsa:2048"),
                           QStringLiteral("-nodes"), QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-subj"),
                           QStringLiteral("/CN=127.0.0.1"), QStringLiteral("-addext"),
                           QStringLiteral("subjectAltName=IP:127.0.0.1"), QStringLiteral("-addext"),
                           QStringLiteral("basicConstraints=critical,CA:TRUE"), QStringLiteral("-keyout"), key,
                           QStringLiteral("-out"), crt});
            // The TLS row needs an openssl executable on the PATH.
            QVERIFY(openssl.waitForFinished(60000));
            QCOMPARE(openssl.exitCode(), 0);
            tlsConfig = {{QStringLiteral("certificateFile"), crt}, {QStringLiteral("privateKeyFile"), key}};
            caFile = crt;
        }

        hive_test::ServerProcess server;
        QVERIFY(server.start({}, tlsConfig));

        const QString room = QStringLiteral("Kv382_127.0.0.1");
        const QMap<QString, QString> waiterData{{QStringLiteral("role"), QStringLiteral("waiter")}};
        const QMap<QString, QString> kitchenData{{QStringLiteral("role"), QStringLiteral("kitchen")}};
        Device waiter(server.port(), tls, caFile);
        Device kitchen(server.port(), tls, caFile);
        // The waiter joins fully before the kitchen starts, so the kitchen's "enter" reaches a
        // waiter already in the room.
        const auto joinedWaiter = run(waiter.conn->connectToRoom(room, waiterData));
        QVERIFY2(joinedWaiter.ok(), qPrintable(joinedWaiter.error()));
        const auto joinedKitchen = run(kitchen.conn->connectToRoom(room, kitchenData));
        QVERIFY2(joinedKitchen.ok(), qPrintable(joinedKitchen.error()));
        // Both ids are set and differ, since each arrival and sender check below depends on them.
        QVERIFY(!waiter.id().isEmpty() && !kitchen.id().isEmpty() && waiter.id() != kitchen.id());

        // Each sees the other arrive: the waiter through the newcomer's "enter", the kitchen
        // through the waiter's "welcome".
        QVERIFY(QTest::qWaitFor([&] { return waiter.events.contains(QStringLiteral("peer ") + kitchen.id()); }, 10000));
        QVERIFY(QTest::qWaitFor([&] { return kitchen.events.contains(QStringLiteral("peer ") + waiter.id()); }, 10000));

        // Application messages both ways, with the server-set sender.
        QVERIFY(waiter.conn->sendServerMessage(QStringLiteral("order 1")));
        QVERIFY(kitchen.conn->sendServerMessage(QStringLiteral("ready 1")));
        QVERIFY(QTest::qWaitFor([&] { return !kitchen.messages.isEmpty() && !waiter.messages.isEmpty(); }, 10000));
        QCOMPARE(kitchen.messages, QStringList{QStringLiteral("order 1 from ") + waiter.id()});
        QCOMPARE(waiter.messages, QStringList{QStringLiteral("ready 1 from ") + kitchen.id()});

        // A device leaving is announced to the other.
        const QString kitchenId = kitchen.id();
        run(kitchen.conn->disconnect());
        QVERIFY(QTest::qWaitFor([&] { return waiter.events.contains(QStringLiteral("left ") + kitchenId); }, 10000));
        // No step on the waiter's side reported a failure, and the whole event list is printed if
        // one did.
        QVERIFY2(!waiter.events.join(u'\n').contains(QStringLiteral("failed")), qPrintable(waiter.events.join(u'\n')));
        run(waiter.conn->disconnect());
        // The server process must exit with code 0.
        QCOMPARE(server.stop(), 0);
    }
};

QTEST_GUILESS_MAIN(TestHiveServerEndToEnd)
#include "tst_hive_server_e2e.moc"
