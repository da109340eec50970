// Peer links between device processes: a real hive-server and two tablebee-device processes
// with the GStreamer engine, inside a network namespace of their own (in_netns.sh), so that
// the links gather the namespace's only address and nothing leaves it.

#include "../e2e/device_process.h"
#include "../server/hive_server_process.h"
#include "link_address.h"

#include <QElapsedTimer>
#include <QJsonArray>

using e2e::DeviceProcess;

namespace {

QJsonObject cmd(const char *name) { return {{QStringLiteral("cmd"), QString::fromLatin1(name)}}; }

/// Points `device` at the server and at a STUN server by number (none answers here: the
/// links connect through their host candidates).
void configure(DeviceProcess &device, quint16 port)
{
    device.configure(port);
    QFile file(QDir(device.dataDir()).filePath(QStringLiteral("settings.json")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QJsonObject settings = QJsonDocument::fromJson(file.readAll()).object();
    file.close();
    settings.insert(QStringLiteral("stunUrl"), QStringLiteral("stun:198.51.100.1:3478"));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(QJsonDocument(settings).toJson());
}

} // namespace

class TestPeerLinksE2e : public QObject {
    Q_OBJECT

    hive_test::ServerProcess m_server;

private Q_SLOTS:
    void initTestCase()
    {
        WEBRTC_TEST_SKIP_WITHOUT_ADDRESS();
        QVERIFY(m_server.start());
    }

    void linkOpensAndEndsWithTheDeparture_data()
    {
        QTest::addColumn<bool>("killed");
        // Quitting leaves the room and closes the link's channel first; a killed device is
        // reported gone by the server alone.
        QTest::newRow("device quits") << false;
        QTest::newRow("device is killed") << true;
    }
    void linkOpensAndEndsWithTheDeparture()
    {
        QFETCH(bool, killed);
        DeviceProcess waiter(QStringLiteral("waiter"));
        DeviceProcess kitchen(QStringLiteral("kitchen"));
        configure(waiter, m_server.port());
        configure(kitchen, m_server.port());
        QVERIFY(waiter.start(QStringLiteral("waiter")));
        QVERIFY(waiter.waitFor({{QStringLiteral("connected"), true}}));

        QElapsedTimer clock;
        clock.start();
        QVERIFY(kitchen.start(QStringLiteral("cook")));
        const QJsonObject linked{{QStringLiteral("connected"), true}, {QStringLiteral("peers"), 1}, {QStringLiteral("openLinks"), 1}};
        QVERIFY2(kitchen.waitFor(linked, 30000), qPrintable(kitchen.log().right(3000)));
        QVERIFY2(waiter.waitFor(linked, 30000), qPrintable(waiter.log().right(3000)));
        qInfo() << "from the second device's start to the link open on both sides:" << clock.elapsed() << "ms";

        // One link each, connected, with the offerer's channel open.
        for (DeviceProcess *device : {&waiter, &kitchen}) {
            const QJsonObject status = device->send(cmd("status"));
            QCOMPARE(status[QStringLiteral("peers")].toInt(), 1);
            const QJsonArray links = status[QStringLiteral("links")].toArray();
            QCOMPARE(links.size(), 1);
            const QString ice = links.first()[QStringLiteral("ice")].toString();
            QVERIFY2(ice == QLatin1String("connected") || ice == QLatin1String("completed"), qPrintable(ice));
            QCOMPARE(links.first()[QStringLiteral("openChannels")].toInt(), 1);
        }

        clock.restart();
        if (killed)
            waiter.kill();
        else
            QVERIFY(waiter.quit());
        // The server's "bye" makes the kitchen close its link: no link is left, not merely a
        // closed channel.
        QVERIFY(kitchen.waitFor({{QStringLiteral("openLinks"), 0}}, 10000));
        QTRY_VERIFY_WITH_TIMEOUT(kitchen.send(cmd("status"))[QStringLiteral("links")].toArray().isEmpty(), 10000);
        qInfo() << "the other device closed its link" << clock.elapsed() << "ms after the departure";
        QVERIFY2(clock.elapsed() < 5000, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(kitchen.send(cmd("status"))[QStringLiteral("peers")].toInt(), 0);
        QVERIFY(kitchen.quit());
    }
};

QTEST_GUILESS_MAIN(TestPeerLinksE2e)
#include "tst_peer_links_e2e.moc"
