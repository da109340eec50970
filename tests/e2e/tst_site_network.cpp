// A back-office server on a restaurant's own network, no internet: run inside a network
// namespace of its own (in_netns.sh), where the test gives the server an address on each of
// two private networks. The two devices that reach it on the first network meet in one room,
// exchange an order and make their peer link; a device of a second "restaurant", reaching the
// same server on the other network, is in a room of its own and hears nothing of them.

#include "device_process.h"

#include "../server/hive_server_process.h"

#include <QJsonArray>
#include <QNetworkInterface>

using e2e::DeviceProcess;

namespace {

const QString kSiteA = QStringLiteral("10.20.0.1");
const QString kSiteB = QStringLiteral("10.30.0.1");

QJsonObject cmd(const char *name, QJsonObject args = {})
{
    args.insert(QStringLiteral("cmd"), QString::fromLatin1(name));
    return args;
}

bool hasAddress(const QString &address)
{
    const auto all = QNetworkInterface::allAddresses();
    return std::any_of(all.begin(), all.end(), [&](const QHostAddress &a) { return a.toString() == address; });
}

} // namespace

class TestSiteNetwork : public QObject {
    Q_OBJECT

    hive_test::ServerProcess server;
    DeviceProcess waiter{QStringLiteral("waiter")};
    DeviceProcess kitchen{QStringLiteral("kitchen")};
    DeviceProcess stranger{QStringLiteral("other restaurant")};

private Q_SLOTS:
    void initTestCase()
    {
        if (qEnvironmentVariable("TABLEBEE_IN_NETNS") != QLatin1String("1"))
            QSKIP("needs a network namespace of its own: run through tests/webrtc/in_netns.sh");
        for (const QString &address : {kSiteA, kSiteB}) {
            QProcess ip;
            ip.start(QStringLiteral("ip"), {QStringLiteral("addr"), QStringLiteral("add"), address + QStringLiteral("/24"),
                                            QStringLiteral("dev"), QStringLiteral("tb0")});
            QVERIFY(ip.waitForFinished(5000));
            QVERIFY2(ip.exitCode() == 0 || hasAddress(address), ip.readAllStandardError().constData());
        }
        QVERIFY(server.start({}, {}, 0, QStringLiteral("0.0.0.0")));
        waiter.configure(server.port(), QStringLiteral("Wexo"), 0, kSiteA);
        kitchen.configure(server.port(), QStringLiteral("Wexo"), 0, kSiteA);
        stranger.configure(server.port(), QStringLiteral("Wexo"), 0, kSiteB);
        QVERIFY(waiter.start(QStringLiteral("waiter")));
        QVERIFY(kitchen.start(QStringLiteral("cook")));
        QVERIFY(stranger.start(QStringLiteral("waiter")));
    }

    void devicesOfOneNetworkMeet()
    {
        for (DeviceProcess *d : {&waiter, &kitchen})
            QVERIFY2(d->waitFor({{QStringLiteral("connected"), true}, {QStringLiteral("peers"), 1}}), qPrintable(d->log().right(2000)));
        QVERIFY(stranger.waitFor({{QStringLiteral("connected"), true}}));

        const QString room = waiter.send(cmd("status"))[QStringLiteral("room")].toString();
        QVERIFY2(room.endsWith(kSiteA), qPrintable(room));
        QCOMPARE(kitchen.send(cmd("status"))[QStringLiteral("room")].toString(), room);
        const QJsonObject other = stranger.send(cmd("status"));
        QVERIFY2(other[QStringLiteral("room")].toString().endsWith(kSiteB), qPrintable(other[QStringLiteral("room")].toString()));
        QCOMPARE(other[QStringLiteral("peers")].toInt(), 0);

        // An order goes from the waiter to the kitchen, and the two make their peer link.
        QVERIFY(waiter.send(cmd("addCategory", {{QStringLiteral("name"), QStringLiteral("Drinks")}}))[QStringLiteral("ok")].toBool());
        QVERIFY(waiter.send(cmd("addDish", {{QStringLiteral("name"), QStringLiteral("Tea")},
                                            {QStringLiteral("category"), QStringLiteral("Drinks")},
                                            {QStringLiteral("price"), 2.5}}))[QStringLiteral("ok")].toBool());
        QVERIFY(kitchen.waitFor({{QStringLiteral("dishes"), 1}}));
        const QString number = waiter.send(cmd("order", {{QStringLiteral("table"), QStringLiteral("3")},
                                                         {QStringLiteral("items"),
                                                          QJsonArray{QJsonObject{{QStringLiteral("dish"), QStringLiteral("Tea")}}}}}))
                                   [QStringLiteral("orderNumber")]
                                       .toString();
        QVERIFY(!number.isEmpty());
        QVERIFY(kitchen.waitFor({{QStringLiteral("order"), QJsonObject{{QStringLiteral("number"), number}}}}));
        for (DeviceProcess *d : {&waiter, &kitchen})
            QVERIFY2(d->waitFor({{QStringLiteral("openLinks"), 1}}, 30000), qPrintable(d->log().right(2000)));

        // The other restaurant heard nothing.
        QCOMPARE(stranger.list("bills").size(), 0);
        QCOMPARE(stranger.list("dishes").size(), 0);
        QCOMPARE(stranger.send(cmd("status"))[QStringLiteral("peers")].toInt(), 0);
    }

    void cleanupTestCase()
    {
        for (DeviceProcess *d : {&waiter, &kitchen, &stranger})
            if (d->running())
                QVERIFY(d->quit());
    }
};

QTEST_GUILESS_MAIN(TestSiteNetwork)
#include "tst_site_network.moc"
