// One restaurant end to end: a real hive-server on loopback and tablebee-device processes as
// the waiter, the kitchen and the counter. The functions run in order and share the
// restaurant: an order's way through the stations, an outage of the server, a fresh device
// catching up by a full sync, a restart with messages still queued, a device with another
// pass phrase in the same room, and the kitchen and two counters at work on one order.

#include "device_process.h"

#include "../server/hive_server_process.h"

#include <QJsonArray>

using e2e::DeviceProcess;

namespace {

QJsonObject cmd(const char *name, QJsonObject args = {})
{
    args.insert(QStringLiteral("cmd"), QString::fromLatin1(name));
    return args;
}

QJsonObject order(const QString &number, QJsonObject fields)
{
    fields.insert(QStringLiteral("number"), number);
    return {{QStringLiteral("order"), fields}};
}

int count(const QJsonArray &events, const QString &name, const QString &detail)
{
    int n = 0;
    for (const auto &e : events)
        n += e[QStringLiteral("event")].toString() == name && e[QStringLiteral("detail")].toString() == detail;
    return n;
}

/// Bills keyed by order number, without the time a line was added (set by each device).
QMap<QString, QJsonObject> billsByNumber(const QJsonArray &bills)
{
    QMap<QString, QJsonObject> out;
    for (const auto &b : bills)
        out.insert(b[QStringLiteral("orderNumber")].toString(), b.toObject());
    return out;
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

} // namespace

class TestRestaurant : public QObject {
    Q_OBJECT

    hive_test::ServerProcess server;
    quint16 port = 0;
    DeviceProcess waiter{QStringLiteral("waiter")};
    DeviceProcess kitchen{QStringLiteral("kitchen")};
    DeviceProcess counter{QStringLiteral("counter")};
    QStringList orders;

    QString placeOrder(const QString &table, int teas)
    {
        const QJsonObject a = waiter.send(cmd("order", {{QStringLiteral("table"), table},
                                                        {QStringLiteral("items"),
                                                         QJsonArray{QJsonObject{{QStringLiteral("dish"), QStringLiteral("Tea")},
                                                                                {QStringLiteral("count"), teas}},
                                                                    QJsonObject{{QStringLiteral("dish"), QStringLiteral("Soup")}}}}}));
        return a.value(QStringLiteral("orderNumber")).toString();
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(server.start());
        port = server.port();
        const QList<std::pair<DeviceProcess *, QString>> stations{
            {&waiter, QStringLiteral("waiter")}, {&kitchen, QStringLiteral("cook")}, {&counter, QStringLiteral("casher")}};
        for (auto [device, role] : stations) {
            device->configure(port);
            QVERIFY(device->start(role));
        }
        for (auto [device, role] : stations)
            QVERIFY2(device->waitFor({{QStringLiteral("connected"), true}, {QStringLiteral("peers"), 2}}), qPrintable(device->log().right(2000)));

        // The menu and the staff, made at the waiter's device and spread to the others.
        QVERIFY(waiter.send(cmd("addCategory", {{QStringLiteral("name"), QStringLiteral("Drinks")}}))[QStringLiteral("ok")].toBool());
        QVERIFY(waiter.send(cmd("addDish", {{QStringLiteral("name"), QStringLiteral("Tea")},
                                            {QStringLiteral("category"), QStringLiteral("Drinks")},
                                            {QStringLiteral("price"), 2.5}}))[QStringLiteral("ok")].toBool());
        QVERIFY(waiter.send(cmd("addDish", {{QStringLiteral("name"), QStringLiteral("Soup")},
                                            {QStringLiteral("category"), QStringLiteral("Drinks")},
                                            {QStringLiteral("price"), 6.0},
                                            {QStringLiteral("photoBytes"), 150000}}))[QStringLiteral("ok")].toBool());
        QVERIFY(waiter.send(cmd("addStaff", {{QStringLiteral("name"), QStringLiteral("Ana")},
                                             {QStringLiteral("code"), QStringLiteral("W01")},
                                             {QStringLiteral("password"), QStringLiteral("1234")}}))[QStringLiteral("ok")].toBool());
        // A new database starts with the default categories; the new one comes on top.
        const auto categories = waiter.list("categories").size();
        QVERIFY(normalised(waiter.list("categories")).contains(QStringLiteral("Drinks")));
        for (DeviceProcess *d : {&kitchen, &counter})
            QVERIFY(d->waitFor({{QStringLiteral("dishes"), 2}, {QStringLiteral("categories"), categories}, {QStringLiteral("staff"), 1}}));
    }

    void orderTravelsThroughTheStations()
    {
        const QString number = placeOrder(QStringLiteral("4"), 2);
        QVERIFY(!number.isEmpty());
        orders << number;
        // The kitchen is told (its board gets the order) and stores the bill; so does the counter.
        QVERIFY(kitchen.waitFor({{QStringLiteral("event"), QJsonObject{{QStringLiteral("name"), QStringLiteral("orderMade")}}}}));
        QCOMPARE(count(kitchen.send(cmd("events"))[QStringLiteral("events")].toArray(), QStringLiteral("orderMade"), number), 1);
        QCOMPARE(kitchen.list("kitchen").size(), 1);
        QVERIFY(counter.waitFor(order(number, {{QStringLiteral("lines"), 2}})));

        QVERIFY(kitchen.send(cmd("ready", {{QStringLiteral("order"), number}}))[QStringLiteral("ok")].toBool());
        for (DeviceProcess *d : {&waiter, &counter})
            QVERIFY(d->waitFor(order(number, {{QStringLiteral("cooked"), true}})));
        QVERIFY(counter.send(cmd("pay", {{QStringLiteral("order"), number}}))[QStringLiteral("ok")].toBool());
        for (DeviceProcess *d : {&waiter, &kitchen})
            QVERIFY(d->waitFor(order(number, {{QStringLiteral("paid"), true}, {QStringLiteral("cooked"), true}})));

        const auto atWaiter = billsByNumber(waiter.list("bills"));
        QCOMPARE(atWaiter.size(), 1);
        QCOMPARE(billsByNumber(kitchen.list("bills")), atWaiter);
        QCOMPARE(billsByNumber(counter.list("bills")), atWaiter);
    }

    void ordersDuringAnOutageArriveOnce()
    {
        QCOMPARE(server.stop(), 0);
        QVERIFY(waiter.waitFor({{QStringLiteral("connected"), false}}, 30000));
        // Two orders while the server is away: kept in the waiter's queue.
        orders << placeOrder(QStringLiteral("7"), 1) << placeOrder(QStringLiteral("8"), 3);
        QVERIFY(!orders.at(1).isEmpty() && !orders.at(2).isEmpty());
        QCOMPARE(waiter.send(cmd("status"))[QStringLiteral("queue")].toInt(), 2);
        QTest::qWait(20000);
        QVERIFY(waiter.send(cmd("status"))[QStringLiteral("reconnecting")].toBool());

        QVERIFY(server.start({}, {}, port));
        // Reconnection attempts come 3 s, 6 s, 12 s, 24 s … apart (± a fifth).
        for (DeviceProcess *d : {&waiter, &kitchen, &counter})
            QVERIFY(d->waitFor({{QStringLiteral("connected"), true}, {QStringLiteral("peers"), 2}}, 90000));
        QVERIFY(kitchen.waitFor({{QStringLiteral("bills"), 3}}));
        QVERIFY(counter.waitFor({{QStringLiteral("bills"), 3}}));
        QVERIFY(waiter.waitFor({{QStringLiteral("queue"), 0}}));
        QTest::qWait(1000);
        QCOMPARE(kitchen.list("bills").size(), 3);
        // On the kitchen board once each.
        QStringList board;
        for (const auto &o : kitchen.list("kitchen"))
            board << o[QStringLiteral("orderNumber")].toString();
        QCOMPARE(board.count(orders.at(1)), 1);
        QCOMPARE(board.count(orders.at(2)), 1);
    }

    void freshDeviceCatchesUpByFullSync()
    {
        DeviceProcess fresh(QStringLiteral("fresh"));
        fresh.configure(port);
        QVERIFY(fresh.start(QStringLiteral("admin")));
        QVERIFY(fresh.waitFor({{QStringLiteral("connected"), true}, {QStringLiteral("peers"), 3}}));
        QVERIFY(fresh.send(cmd("sync"))[QStringLiteral("requested")].toBool());
        // Three devices answer with overlapping data; everything is there once.
        QVERIFY(fresh.waitFor({{QStringLiteral("event"), QJsonObject{{QStringLiteral("name"), QStringLiteral("syncCompleted")}}}}, 30000));
        QCOMPARE(normalised(fresh.list("dishes")), normalised(waiter.list("dishes"))); // photos compared by digest
        QCOMPARE(normalised(fresh.list("categories")), normalised(waiter.list("categories")));
        QCOMPARE(normalised(fresh.list("staff")), normalised(waiter.list("staff"))); // password hashes compared by digest
        QCOMPARE(billsByNumber(fresh.list("bills")), billsByNumber(waiter.list("bills")));
        QCOMPARE(fresh.list("bills").size(), 3);
        for (const auto &d : fresh.list("dishes"))
            if (d[QStringLiteral("name")].toString() == QLatin1String("Soup"))
                QCOMPARE(d[QStringLiteral("photoSha256")].toString().size(), 64); // the photo came along
        QVERIFY(fresh.quit());
    }

    void queuedMessagesSurviveARestart()
    {
        // The waiter restarts pointed at a server that is not there: its order is queued.
        QVERIFY(waiter.quit());
        waiter.configure(1); // nothing listens on port 1
        QVERIFY(waiter.start(QStringLiteral("waiter")));
        const QString number = placeOrder(QStringLiteral("9"), 1);
        QVERIFY(!number.isEmpty());
        QCOMPARE(waiter.send(cmd("status"))[QStringLiteral("queue")].toInt(), 1);
        QVERIFY(waiter.quit());

        // Started again against the real server: the queue from the last run goes out.
        waiter.configure(port);
        QVERIFY(waiter.start(QStringLiteral("waiter")));
        QVERIFY(waiter.waitFor({{QStringLiteral("connected"), true}, {QStringLiteral("queue"), 0}}));
        QVERIFY(kitchen.waitFor(order(number, {{QStringLiteral("lines"), 2}})));
        QVERIFY(kitchen.waitFor({{QStringLiteral("event"), QJsonObject{{QStringLiteral("name"), QStringLiteral("orderMade")},
                                                                       {QStringLiteral("count"), 4}}}}));
        QCOMPARE(kitchen.list("bills").size(), 4);
        orders << number;
    }

    void anotherPassPhraseIsNotUnderstood()
    {
        DeviceProcess stranger(QStringLiteral("stranger"));
        stranger.configure(port, QStringLiteral("not the restaurant's"));
        QVERIFY(stranger.start(QStringLiteral("waiter")));
        QVERIFY(stranger.waitFor({{QStringLiteral("connected"), true}, {QStringLiteral("peers"), 3}}));
        QVERIFY(stranger.send(cmd("addCategory", {{QStringLiteral("name"), QStringLiteral("Spam")}}))[QStringLiteral("ok")].toBool());
        QVERIFY(waiter.send(cmd("addCategory", {{QStringLiteral("name"), QStringLiteral("Desserts")}}))[QStringLiteral("ok")].toBool());
        const auto categories = waiter.list("categories").size();
        QVERIFY(kitchen.waitFor({{QStringLiteral("categories"), categories}}));
        QTest::qWait(1000);
        const QStringList atKitchen = normalised(kitchen.list("categories"));
        QCOMPARE(atKitchen, normalised(waiter.list("categories")));
        QVERIFY(atKitchen.contains(QStringLiteral("Desserts")) && !atKitchen.contains(QStringLiteral("Spam")));
        const QStringList atStranger = normalised(stranger.list("categories"));
        QVERIFY(atStranger.contains(QStringLiteral("Spam")) && !atStranger.contains(QStringLiteral("Desserts")));
        QVERIFY(stranger.quit());
    }

    // The kitchen and the counters do what their buttons do: the waiter's order shows on the
    // board, Mark as Ready reaches the counter and the waiter (whose bill then takes no more
    // dishes), a payment reaches the waiter's history, and two counters paying one bill at
    // once leave it paid once, every device told of it once.
    void stationsAtWork()
    {
        DeviceProcess counter2(QStringLiteral("counter2"));
        counter2.configure(port);
        QVERIFY(counter2.start(QStringLiteral("casher")));
        QVERIFY(counter2.waitFor({{QStringLiteral("connected"), true}, {QStringLiteral("peers"), 3}}));
        const QList<DeviceProcess *> all{&waiter, &kitchen, &counter, &counter2};
        const QList<DeviceProcess *> counters{&counter, &counter2};

        const QString number = placeOrder(QStringLiteral("11"), 1);
        QVERIFY(!number.isEmpty());
        const auto onBoard = [&number](std::optional<bool> finished) {
            QJsonObject want{{QStringLiteral("number"), number}};
            if (finished)
                want.insert(QStringLiteral("finished"), *finished);
            return QJsonObject{{QStringLiteral("board"), want}};
        };
        QVERIFY(kitchen.waitFor(onBoard(false)));
        for (DeviceProcess *d : counters)
            QVERIFY(d->waitFor(order(number, {{QStringLiteral("lines"), 2}})));

        QVERIFY(kitchen.send(cmd("ready", {{QStringLiteral("order"), number}}))[QStringLiteral("ok")].toBool());
        QVERIFY(kitchen.waitFor(onBoard(true), 0));
        for (DeviceProcess *d : {&waiter, &counter, &counter2})
            QVERIFY(d->waitFor(order(number, {{QStringLiteral("cooked"), true}})));
        // A cooked bill takes no more dishes.
        waiter.post(cmd("addToOrder", {{QStringLiteral("order"), number},
                                       {QStringLiteral("items"), QJsonArray{QJsonObject{{QStringLiteral("dish"), QStringLiteral("Tea")}}}}}));
        const QJsonObject added = waiter.answer();
        QVERIFY(!added[QStringLiteral("ok")].toBool());
        QVERIFY(added[QStringLiteral("error")].toString().contains(QLatin1String("cannot take more dishes")));
        QVERIFY(waiter.waitFor(order(number, {{QStringLiteral("lines"), 2}, {QStringLiteral("cooked"), true}}), 0));

        // Both counters pay at once.
        const auto handledPayments = [](DeviceProcess &d) {
            return d.send(cmd("status"))[QStringLiteral("handled")][QStringLiteral("billAlreadyPaid")].toInt();
        };
        QMap<DeviceProcess *, int> handledBefore;
        for (DeviceProcess *d : all)
            handledBefore[d] = handledPayments(*d);
        for (DeviceProcess *d : counters)
            d->post(cmd("pay", {{QStringLiteral("order"), number}}));
        QMap<DeviceProcess *, bool> took;
        for (DeviceProcess *d : counters)
            took[d] = d->answer()[QStringLiteral("ok")].toBool();
        QVERIFY(took[&counter] || took[&counter2]);
        qInfo() << "payments taken by the two counters:" << took[&counter] << took[&counter2];

        // Each payment taken is announced: once every device has handled those of the others,
        // the bill is paid everywhere and each device turned it paid once (its own payment or
        // one it heard of).
        for (DeviceProcess *d : all) {
            int announced = 0;
            for (DeviceProcess *c : counters)
                announced += c != d && took[c] ? 1 : 0;
            QVERIFY(d->waitFor({{QStringLiteral("handled"), QJsonObject{{QStringLiteral("title"), QStringLiteral("billAlreadyPaid")},
                                                                        {QStringLiteral("count"), handledBefore[d] + announced}}}}));
            QVERIFY(d->waitFor(order(number, {{QStringLiteral("paid"), true}, {QStringLiteral("cooked"), true}}), 0));
            const QJsonArray events = d->send(cmd("events"))[QStringLiteral("events")].toArray();
            QCOMPARE(count(events, QStringLiteral("billPaid"), number) + count(events, QStringLiteral("paid"), number), 1);
        }
        const QJsonObject atWaiter = billsByNumber(waiter.list("bills")).value(number);
        QVERIFY(atWaiter[QStringLiteral("alreadyPaid")].toBool());
        for (DeviceProcess *d : {&kitchen, &counter, &counter2})
            QCOMPARE(billsByNumber(d->list("bills")).value(number), atWaiter);
        QVERIFY(counter2.quit());
    }

    void cleanupTestCase()
    {
        for (DeviceProcess *d : {&waiter, &kitchen, &counter})
            QVERIFY(!d->running() || d->quit());
        QCOMPARE(server.stop(), 0);
    }
};

QTEST_GUILESS_MAIN(TestRestaurant)
#include "tst_restaurant.moc"
