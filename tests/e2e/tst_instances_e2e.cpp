// Two hive-server instances sharing rooms through a redis-server of the test's own, as behind
// a load balancer: the waiter on one, the kitchen on the other. They meet in one room,
// exchange orders both ways and make their peer link; the kitchen's instance is killed and
// the waiter hears it gone, then the instance comes back and the kitchen with it. Run inside
// a network namespace of its own (in_netns.sh), so that the peer link has an address to use.

#include "device_process.h"

#include "../server/hive_server_process.h"
#include "../server/redis_process.h"

#include <QElapsedTimer>
#include <QJsonArray>

using e2e::DeviceProcess;

namespace {

constexpr int kHeartbeatSeconds = 1;
constexpr int kExpirySeconds = 3;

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

} // namespace

class TestInstancesE2e : public QObject {
    Q_OBJECT

    hive_test::RedisProcess redis;
    hive_test::ServerProcess first;
    hive_test::ServerProcess second;
    DeviceProcess waiter{QStringLiteral("waiter")};
    DeviceProcess kitchen{QStringLiteral("kitchen")};

    bool startInstance(hive_test::ServerProcess &server, const QString &id, quint16 port = 0)
    {
        const QJsonObject redisSection{{QStringLiteral("port"), int(redis.port())},
                                       {QStringLiteral("instanceId"), id},
                                       {QStringLiteral("heartbeatSeconds"), kHeartbeatSeconds},
                                       {QStringLiteral("expirySeconds"), kExpirySeconds}};
        return server.start({}, {}, port, QStringLiteral("127.0.0.1"),
                            {{QStringLiteral("tokenSecret"), QStringLiteral("shared by the instances")},
                             {QStringLiteral("redis"), redisSection}});
    }

    QString placeOrder(const QString &table)
    {
        return waiter
            .send(cmd("order", {{QStringLiteral("table"), table},
                                {QStringLiteral("items"), QJsonArray{QJsonObject{{QStringLiteral("dish"), QStringLiteral("Tea")}}}}}))
                [QStringLiteral("orderNumber")]
            .toString();
    }

private Q_SLOTS:
    void initTestCase()
    {
        if (qEnvironmentVariable("TABLEBEE_IN_NETNS") != QLatin1String("1"))
            QSKIP("needs a network namespace of its own: run through tests/webrtc/in_netns.sh");
        if (hive_test::RedisProcess::executable().isEmpty())
            QSKIP("redis-server is not installed (scripts/setup.sh installs it): instances sharing rooms are not tested");
        QVERIFY(redis.start());
        QVERIFY(startInstance(first, QStringLiteral("first")));
        QVERIFY(startInstance(second, QStringLiteral("second")));
        QVERIFY(QTest::qWaitFor([&] { return first.log().contains(QStringLiteral("redis: connected"))
                                             && second.log().contains(QStringLiteral("redis: connected")); }, 10000));
        waiter.configure(first.port());
        kitchen.configure(second.port());
        QVERIFY(waiter.start(QStringLiteral("waiter")));
        QVERIFY(kitchen.start(QStringLiteral("cook")));
    }

    void devicesOnTwoInstancesWorkTogether()
    {
        for (DeviceProcess *d : {&waiter, &kitchen})
            QVERIFY2(d->waitFor({{QStringLiteral("connected"), true}, {QStringLiteral("peers"), 1}}, 30000),
                     qPrintable(d->log().right(2000)));
        const QString room = waiter.send(cmd("status"))[QStringLiteral("room")].toString();
        QVERIFY(!room.isEmpty());
        QCOMPARE(kitchen.send(cmd("status"))[QStringLiteral("room")].toString(), room);

        // The menu and an order from the waiter's instance to the kitchen's ...
        QVERIFY(waiter.send(cmd("addCategory", {{QStringLiteral("name"), QStringLiteral("Drinks")}}))[QStringLiteral("ok")].toBool());
        QVERIFY(waiter.send(cmd("addDish", {{QStringLiteral("name"), QStringLiteral("Tea")},
                                            {QStringLiteral("category"), QStringLiteral("Drinks")},
                                            {QStringLiteral("price"), 2.5}}))[QStringLiteral("ok")].toBool());
        QVERIFY(kitchen.waitFor({{QStringLiteral("dishes"), 1}}));
        const QString number = placeOrder(QStringLiteral("3"));
        QVERIFY(!number.isEmpty());
        QVERIFY(kitchen.waitFor(order(number, {{QStringLiteral("lines"), 1}})));
        // ... and back: the kitchen marks it ready.
        QVERIFY(kitchen.send(cmd("ready", {{QStringLiteral("order"), number}}))[QStringLiteral("ok")].toBool());
        QVERIFY(waiter.waitFor(order(number, {{QStringLiteral("cooked"), true}})));

        // The handshake for the peer link went through both instances.
        for (DeviceProcess *d : {&waiter, &kitchen})
            QVERIFY2(d->waitFor({{QStringLiteral("openLinks"), 1}}, 30000), qPrintable(d->log().right(2000)));
    }

    void killedInstanceIsNoticedAndComesBack()
    {
        const quint16 port = second.port();
        second.kill();
        QElapsedTimer clock;
        clock.start();
        // The kitchen's liveness lapses in Redis and the first instance tells the waiter its
        // peer is gone (the waiter may know it sooner from the peer link closing).
        QVERIFY(QTest::qWaitFor([&] { return first.log().contains(QStringLiteral("redis: instance second is gone; 1 of its peers")); },
                                (kExpirySeconds + kHeartbeatSeconds) * 1000 + 5000));
        qInfo("the first instance announced the kitchen gone after %lld ms", clock.elapsed());
        QVERIFY2(waiter.waitFor({{QStringLiteral("peers"), 0}}, 5000), qPrintable(waiter.log().right(2000)));

        // Started again on its port: the kitchen reconnects to it and the orders flow again.
        QVERIFY(startInstance(second, QStringLiteral("second"), port));
        for (DeviceProcess *d : {&waiter, &kitchen})
            QVERIFY2(d->waitFor({{QStringLiteral("connected"), true}, {QStringLiteral("peers"), 1}}, 60000),
                     qPrintable(d->log().right(2000)));
        const QString number = placeOrder(QStringLiteral("5"));
        QVERIFY(!number.isEmpty());
        QVERIFY(kitchen.waitFor(order(number, {{QStringLiteral("lines"), 1}}), 30000));
    }

    void cleanupTestCase()
    {
        for (DeviceProcess *d : {&waiter, &kitchen})
            if (d->running())
                QVERIFY(d->quit());
        for (hive_test::ServerProcess *s : {&first, &second})
            if (s->running())
                QCOMPARE(s->stop(), 0);
    }
};

QTEST_GUILESS_MAIN(TestInstancesE2e)
#include "tst_instances_e2e.moc"
