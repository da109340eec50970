// A rogue in the room: a real hive-server, a waiter and a kitchen as tablebee-device
// processes, and a hostile peer made with the standard Socket.IO v2 client and crypto-js
// (tests/sio-client/rogue_peer.js). After each thing the rogue does, the two devices are
// still connected, still exchange an order within a bound, and nothing they had stored
// changed.

#include "device_process.h"

#include "../server/hive_server_process.h"

#include <QJsonArray>
#include <QStandardPaths>

using e2e::DeviceProcess;

namespace {

const QString kSioClientDir = QStringLiteral(TABLEBEE_SIO_CLIENT_DIR);

QJsonObject cmd(const char *name, QJsonObject args = {})
{
    args.insert(QStringLiteral("cmd"), QString::fromLatin1(name));
    return args;
}

/// Items of a listing in one order, whatever order each device stored them in.
QStringList normalised(const QJsonArray &items)
{
    QStringList out;
    for (const auto &i : items)
        out << QString::fromUtf8(i.isObject() ? QJsonDocument(i.toObject()).toJson(QJsonDocument::Compact) : i.toString().toUtf8());
    out.sort();
    return out;
}

/// What a device holds, bills by number alone (a line's time is each device's own).
struct Holdings {
    QStringList dishes, categories, staff, bills;
    bool operator==(const Holdings &) const = default;
};

Holdings holdings(DeviceProcess &d)
{
    QStringList bills;
    for (const auto &b : d.list("bills"))
        bills << b[QStringLiteral("orderNumber")].toString();
    bills.sort();
    return {normalised(d.list("dishes")), normalised(d.list("categories")), normalised(d.list("staff")), bills};
}

qint64 handled(const QJsonObject &status, const char *title)
{
    return status[QStringLiteral("handled")].toObject()[QString::fromLatin1(title)].toInteger();
}

} // namespace

class TestRoguePeer : public QObject {
    Q_OBJECT

    hive_test::ServerProcess server;
    DeviceProcess waiter{QStringLiteral("waiter")};
    DeviceProcess kitchen{QStringLiteral("kitchen")};
    QString room;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("node")).isEmpty(), "node is not installed (scripts/setup.sh)");
        QVERIFY2(QFileInfo::exists(kSioClientDir + QStringLiteral("/node_modules/socket.io-client/package.json"))
                     && QFileInfo::exists(kSioClientDir + QStringLiteral("/../interop/node_modules/crypto-js/package.json")),
                 "the npm peers are not installed (scripts/setup.sh runs npm ci)");
        QVERIFY(server.start());
        for (auto [device, role] : {std::pair{&waiter, "waiter"}, std::pair{&kitchen, "cook"}}) {
            device->configure(server.port());
            QVERIFY(device->start(QString::fromLatin1(role)));
        }
        for (DeviceProcess *d : {&waiter, &kitchen})
            QVERIFY2(d->waitFor({{QStringLiteral("connected"), true}, {QStringLiteral("peers"), 1}}), qPrintable(d->log().right(2000)));
        QVERIFY(waiter.send(cmd("addCategory", {{QStringLiteral("name"), QStringLiteral("Drinks")}}))[QStringLiteral("ok")].toBool());
        QVERIFY(waiter.send(cmd("addDish", {{QStringLiteral("name"), QStringLiteral("Tea")},
                                            {QStringLiteral("category"), QStringLiteral("Drinks")},
                                            {QStringLiteral("price"), 2.5}}))[QStringLiteral("ok")].toBool());
        QVERIFY(waiter.send(cmd("addStaff", {{QStringLiteral("name"), QStringLiteral("Ana")},
                                             {QStringLiteral("code"), QStringLiteral("W01")}}))[QStringLiteral("ok")].toBool());
        QVERIFY(kitchen.waitFor({{QStringLiteral("dishes"), 1}, {QStringLiteral("staff"), 1}}));
        room = waiter.send(cmd("status"))[QStringLiteral("room")].toString();
        QVERIFY(!room.isEmpty());
        QCOMPARE(kitchen.send(cmd("status"))[QStringLiteral("room")].toString(), room);
    }

    void rogueChangesNothing_data()
    {
        QTest::addColumn<QString>("rogueCase");
        for (const char *c : {"redirect", "bye", "inRoom", "anonymous", "flood", "deepAnswer", "unasked", "largeBurst"})
            QTest::newRow(c) << QString::fromLatin1(c);
    }

    void rogueChangesNothing()
    {
        QFETCH(QString, rogueCase);
        const Holdings waiterBefore = holdings(waiter);
        QCOMPARE(holdings(kitchen), waiterBefore);
        const QJsonObject kitchenStatus = kitchen.send(cmd("status"));
        const QJsonObject waiterStatus = waiter.send(cmd("status"));

        QProcess rogue;
        rogue.setWorkingDirectory(kSioClientDir);
        rogue.start(QStandardPaths::findExecutable(QStringLiteral("node")),
                    {QStringLiteral("rogue_peer.js"), server.base(), hive_test::kAppKey, hive_test::kSecret, room,
                     QStringLiteral("Wexo"), rogueCase});
        QVERIFY(rogue.waitForFinished(180000));
        const QByteArray out = rogue.readAllStandardOutput();
        QVERIFY2(rogue.exitStatus() == QProcess::NormalExit && rogue.exitCode() == 0, (out + rogue.readAllStandardError()).constData());
        const QJsonObject report = QJsonDocument::fromJson(out).object();
        QVERIFY2(report[QStringLiteral("ok")].toBool(), out.constData());
        // An anonymous connection is closed at its first large frame. (Whether a flood ends
        // with a close depends on how fast the server reads; the server's own tests time it.)
        if (rogueCase == QLatin1String("anonymous"))
            QVERIFY2(report[QStringLiteral("closedByServer")].toBool(), out.constData());
        if (rogueCase == QLatin1String("largeBurst")) // all ten went out on a connection kept open
            QVERIFY2(!report[QStringLiteral("closedByServer")].toBool(), qPrintable(QString::fromUtf8(out) + server.log().right(4000)));
        if (rogueCase == QLatin1String("bye"))
            QVERIFY2(report[QStringLiteral("devices")].toInt() >= 1, out.constData()); // it did name someone

        // Still in one room, never having lost the connection.
        for (auto [device, before] : {std::pair{&waiter, waiterStatus}, std::pair{&kitchen, kitchenStatus}}) {
            QVERIFY2(device->waitFor({{QStringLiteral("connected"), true}, {QStringLiteral("peers"), 1}}), qPrintable(device->log().right(3000)));
            const QJsonObject now = device->send(cmd("status"));
            QCOMPARE(now[QStringLiteral("room")].toString(), room);
            QCOMPARE(now[QStringLiteral("reconnectAttempts")].toInt(), before[QStringLiteral("reconnectAttempts")].toInt());
        }
        if (rogueCase == QLatin1String("largeBurst")) {
            // Every one of the large messages was read; none went with a dropped connection.
            // (Slow with sanitizers: seconds per message at the server and at each device.)
            for (auto [device, before] : {std::pair{&waiter, waiterStatus}, std::pair{&kitchen, kitchenStatus}}) {
                const qint64 expected = handled(before, "billAlreadyPaid") + 10;
                qint64 seen = 0;
                (void)QTest::qWaitFor([&, device = device] { return (seen = handled(device->send(cmd("status")), "billAlreadyPaid")) >= expected; },
                                180000);
                if (seen != expected) // the failure's own text is cut short
                    qWarning().noquote() << device->log().right(3000) << "\nserver:\n" << server.log().right(3000);
                QVERIFY2(seen == expected, qPrintable(QStringLiteral("%1 of %2 handled").arg(seen).arg(expected)));
            }
        }

        // An order still goes from the waiter to the kitchen within a bound.
        const QJsonObject placed = waiter.send(cmd("order", {{QStringLiteral("table"), QStringLiteral("5")},
                                                             {QStringLiteral("items"),
                                                              QJsonArray{QJsonObject{{QStringLiteral("dish"), QStringLiteral("Tea")}}}}}));
        const QString number = placed[QStringLiteral("orderNumber")].toString();
        QVERIFY(!number.isEmpty());
        QVERIFY2(kitchen.waitFor({{QStringLiteral("order"), QJsonObject{{QStringLiteral("number"), number}}}}, 10000),
                 qPrintable(kitchen.log().right(3000)));

        // Nothing else changed, at either device.
        Holdings expected = waiterBefore;
        expected.bills << number;
        expected.bills.sort();
        QCOMPARE(holdings(waiter), expected);
        QCOMPARE(holdings(kitchen), expected);
    }

    void cleanupTestCase()
    {
        QVERIFY(waiter.quit());
        QVERIFY(kitchen.quit());
    }
};

QTEST_GUILESS_MAIN(TestRoguePeer)
#include "tst_rogue_peer.moc"
