// A full sync in parts between tablebee-device processes over a real hive-server: two devices
// holding different restaurants answer a fresh device, a fourth device looks on, and a device
// killed in the middle of its sync asks again. Every case ends comparing the devices' data.

#include "device_process.h"

#include "../server/hive_server_process.h"

#include <QElapsedTimer>
#include <QJsonArray>

using e2e::DeviceProcess;

namespace {

QJsonObject cmd(const char *name, QJsonObject args = {})
{
    args.insert(QStringLiteral("cmd"), QString::fromLatin1(name));
    return args;
}

// A device's dishes (photos by digest) or bills, ids left out, in one order.
QStringList recordsOf(DeviceProcess &d, const char *what)
{
    QStringList out;
    for (const auto &r : d.list(what)) {
        QJsonObject o = r.toObject();
        o.remove(QStringLiteral("id"));
        out << QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact));
    }
    out.sort();
    return out;
}

QStringList numbersOf(DeviceProcess &d)
{
    QStringList out;
    for (const auto &r : d.list("bills"))
        out << r.toObject().value(QStringLiteral("orderNumber")).toString();
    out.sort();
    return out;
}

int handled(DeviceProcess &d, const char *title)
{
    return d.send(cmd("status"))[QStringLiteral("handled")].toObject().value(QString::fromLatin1(title)).toInt();
}

} // namespace

class TestFullSyncE2e : public QObject {
    Q_OBJECT

    hive_test::ServerProcess server;
    DeviceProcess a{QStringLiteral("a")};
    DeviceProcess b{QStringLiteral("b")};
    DeviceProcess bystander{QStringLiteral("bystander")};
    DeviceProcess fresh{QStringLiteral("fresh")};

    // `d` holds what a and b hold together within `timeoutMs` (dishes first, their photos
    // fetched after them).
    void holdsEverything(DeviceProcess &d, int timeoutMs = 120000)
    {
        // The dishes of a and b (photos by digest) and the numbers of their bills, once each: a
        // and b catch each other's bills up meanwhile, and may hold one in different states
        // for a moment.
        const auto together = [this] {
            QStringList dishes = recordsOf(a, "dishes") + recordsOf(b, "dishes");
            QStringList bills = numbersOf(a) + numbersOf(b);
            for (QStringList *l : {&dishes, &bills}) {
                l->sort();
                l->removeDuplicates();
            }
            return std::make_pair(dishes, bills);
        };
        QElapsedTimer t;
        t.start();
        QStringList dishes, bills;
        std::pair<QStringList, QStringList> want;
        do {
            dishes = recordsOf(d, "dishes");
            bills = numbersOf(d);
            if (dishes.size() == 2 * 40 && bills.size() == 2 * 1500) {
                want = together();
                if (dishes == want.first && bills == want.second)
                    break;
            }
            QTest::qWait(500);
        } while (t.elapsed() < timeoutMs);
        want = together();
        if (dishes != want.first || bills != want.second)
            qWarning().noquote() << d.log().right(12000);
        QCOMPARE(dishes.size(), want.first.size());
        QCOMPARE(dishes, want.first);
        QCOMPARE(bills.size(), want.second.size());
        QCOMPARE(bills, want.second);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(server.start());
        for (DeviceProcess *d : {&a, &b, &bystander, &fresh})
            d->configure(server.port());
        QVERIFY(a.start(QStringLiteral("casher")));
        QVERIFY(b.start(QStringLiteral("admin")));
        QVERIFY(bystander.start(QStringLiteral("cook")));
        // Different restaurants, so that each answer brings what the other lacks: dishes with
        // photos of 40 KB (several dish parts) and bills (two bill parts each).
        QVERIFY(a.send(cmd("seed", {{QStringLiteral("dishes"), 40}, {QStringLiteral("bills"), 1500},
                                    {QStringLiteral("photoBytes"), 40000}, {QStringLiteral("prefix"), QStringLiteral("A")}}),
                       120000)[QStringLiteral("ok")].toBool());
        QVERIFY(b.send(cmd("seed", {{QStringLiteral("dishes"), 40}, {QStringLiteral("bills"), 1500},
                                    {QStringLiteral("photoBytes"), 40000}, {QStringLiteral("prefix"), QStringLiteral("B")}}),
                       120000)[QStringLiteral("ok")].toBool());
        for (DeviceProcess *d : {&a, &b, &bystander})
            QVERIFY2(d->waitFor({{QStringLiteral("connected"), true}, {QStringLiteral("peers"), 2}}, 60000), qPrintable(d->log().right(2000)));
    }

    // A device killed while the parts come asks again after its restart and ends with the
    // data of both answering devices.
    void killedMidSyncAsksAgain()
    {
        QVERIFY(fresh.start(QStringLiteral("waiter")));
        QVERIFY(fresh.waitFor({{QStringLiteral("connected"), true}, {QStringLiteral("peers"), 3}}, 60000));
        QVERIFY(fresh.send(cmd("sync"))[QStringLiteral("requested")].toBool());
        QVERIFY(fresh.waitFor({{QStringLiteral("handled"), QJsonObject{{QStringLiteral("title"), QStringLiteral("syncAnswerPart")},
                                                                    {QStringLiteral("count"), 2}}}},
                              60000));
        fresh.kill();
        QVERIFY(fresh.start(QStringLiteral("waiter")));
        QVERIFY2(fresh.waitFor({{QStringLiteral("connected"), true}, {QStringLiteral("peers"), 3}}, 60000),
                 qPrintable(fresh.log().right(4000)));
        QVERIFY(fresh.send(cmd("sync"))[QStringLiteral("requested")].toBool());
        holdsEverything(fresh);
    }

    // The answers went to the requester alone: the device looking on handled none of them,
    // and (a catch-up aside, which is bills only) holds none of the others' dishes.
    void bystanderReceivesNoAnswer()
    {
        QCOMPARE(handled(bystander, "syncAnswerPart"), 0);
        QCOMPARE(handled(bystander, "syncDish_DishType_Staff"), 0);
        QVERIFY(bystander.list("dishes").isEmpty());
        QVERIFY(handled(a, "requestSync") >= 2);
    }

    // A fresh device's sync from two devices, in parts, with nothing in between.
    void freshDeviceSyncsFromTwo()
    {
        DeviceProcess second{QStringLiteral("second")};
        second.configure(server.port());
        QVERIFY(second.start(QStringLiteral("waiter")));
        QVERIFY(second.waitFor({{QStringLiteral("connected"), true}, {QStringLiteral("peers"), 4}}, 60000));
        QVERIFY(second.send(cmd("sync"))[QStringLiteral("requested")].toBool());
        QVERIFY(second.waitFor({{QStringLiteral("event"), QJsonObject{{QStringLiteral("name"), QStringLiteral("syncCompleted")}}}},
                               120000));
        holdsEverything(second);
        // Every device in the room answers: a, b, the bystander and the first fresh device (the
        // data may be complete before the last answer is, its records being here already).
        // Every answer came in parts: the status counts them all.
        QJsonObject progress;
        (void)QTest::qWaitFor([&] {
            progress = second.send(cmd("status"))[QStringLiteral("syncProgress")].toObject();
            return progress[QStringLiteral("answered")].toInt() == 4;
        }, 120000);
        QCOMPARE(progress[QStringLiteral("answered")].toInt(), 4);
        QCOMPARE(progress[QStringLiteral("parts")].toInt(), progress[QStringLiteral("partsAnnounced")].toInt());
        QCOMPARE(progress[QStringLiteral("records")].toInt(), progress[QStringLiteral("recordsAnnounced")].toInt());
        holdsEverything(fresh);
        QVERIFY(second.quit());
    }

    void cleanupTestCase()
    {
        for (DeviceProcess *d : {&a, &b, &bystander, &fresh})
            d->quit();
    }
};

QTEST_GUILESS_MAIN(TestFullSyncE2e)
#include "tst_full_sync_e2e.moc"
