// Devices that miss messages end with the same bills: a waiter, a kitchen and a counter as
// tablebee-device processes over a real hive-server, the waiter's signalling through a proxy
// that can stall without closing. Every case ends comparing all three devices' bills.

#include "device_process.h"
#include "stalling_proxy.h"

#include "../server/hive_server_process.h"

#include <QElapsedTimer>
#include <QJsonArray>

#include <sqlite3.h>

using e2e::DeviceProcess;

namespace {

QJsonObject cmd(const char *name, QJsonObject args = {})
{
    args.insert(QStringLiteral("cmd"), QString::fromLatin1(name));
    return args;
}

QJsonArray items(std::initializer_list<const char *> dishes)
{
    QJsonArray out;
    for (const char *d : dishes)
        out.append(QJsonObject{{QStringLiteral("dish"), QString::fromLatin1(d)}});
    return out;
}

// A device's bills in a form two devices holding the same bills share: lines in one order.
QStringList billsOf(DeviceProcess &d)
{
    QStringList out;
    for (const auto &b : d.list("bills")) {
        QJsonObject bill = b.toObject();
        QStringList lines;
        for (const auto &l : bill.value(QStringLiteral("orderedDishes")).toArray())
            lines << QString::fromUtf8(QJsonDocument(l.toObject()).toJson(QJsonDocument::Compact));
        lines.sort();
        bill.remove(QStringLiteral("orderedDishes"));
        out << QString::fromUtf8(QJsonDocument(bill).toJson(QJsonDocument::Compact)) + lines.join(u';');
    }
    out.sort();
    return out;
}

// Another connection to a device's database that holds its write lock: the device can read,
// and every write it tries fails once its wait for the lock runs out. Works whoever runs the
// test (file permissions do not stop a privileged user).
class WriteLock {
public:
    explicit WriteLock(const QString &path)
    {
        if (sqlite3_open_v2(path.toUtf8().constData(), &m_db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
            sqlite3_busy_timeout(m_db, 20000); // a write of the device under way finishes first
            m_held = sqlite3_exec(m_db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
        }
    }
    ~WriteLock() { release(); }
    [[nodiscard]] bool held() const { return m_held; }
    void release()
    {
        if (m_held)
            sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
        m_held = false;
        if (m_db)
            sqlite3_close(m_db);
        m_db = nullptr;
    }

private:
    sqlite3 *m_db = nullptr;
    bool m_held = false;
};

QJsonObject orderOf(DeviceProcess &d, const QString &number)
{
    for (const auto &b : d.list("bills"))
        if (b[QStringLiteral("orderNumber")].toString() == number)
            return b.toObject();
    return {};
}

} // namespace

class TestCatchUpE2e : public QObject {
    Q_OBJECT

    hive_test::ServerProcess server;
    std::unique_ptr<e2e::StallingProxy> proxy;
    DeviceProcess waiter{QStringLiteral("waiter")};
    DeviceProcess kitchen{QStringLiteral("kitchen")};
    DeviceProcess counter{QStringLiteral("counter")};

    QList<DeviceProcess *> all() { return {&waiter, &kitchen, &counter}; }

    QString placeOrder(const QString &table)
    {
        return waiter.send(cmd("order", {{QStringLiteral("table"), table}, {QStringLiteral("items"), items({"Tea", "Soup"})}}))
            .value(QStringLiteral("orderNumber"))
            .toString();
    }

    // Every device holds the same bills within `timeoutMs`; `count` of them when given.
    void sameBillsEverywhere(int timeoutMs = 60000, int count = -1)
    {
        QElapsedTimer t;
        t.start();
        QStringList first, second, third;
        do {
            first = billsOf(waiter);
            second = billsOf(kitchen);
            third = billsOf(counter);
            if (first == second && second == third && (count < 0 || first.size() == count))
                return;
            QTest::qWait(500);
        } while (t.elapsed() < timeoutMs);
        QCOMPARE(second.size(), first.size());
        QCOMPARE(third.size(), first.size());
        QCOMPARE(second, first);
        QCOMPARE(third, first);
        QCOMPARE(first.size(), count);
    }

    bool restart(DeviceProcess &d, const char *role, bool hard)
    {
        if (hard)
            d.kill();
        else
            d.quit();
        return d.start(QString::fromLatin1(role));
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(server.start());
        proxy = std::make_unique<e2e::StallingProxy>(server.port());
        QVERIFY(proxy->listen());
        waiter.configure(server.port(), QStringLiteral("Wexo"), proxy->port());
        kitchen.configure(server.port());
        counter.configure(server.port());
        QVERIFY(waiter.start(QStringLiteral("waiter")));
        QVERIFY(kitchen.start(QStringLiteral("cook")));
        QVERIFY(counter.start(QStringLiteral("casher")));
        for (DeviceProcess *d : all())
            QVERIFY2(d->waitFor({{QStringLiteral("connected"), true}, {QStringLiteral("peers"), 2}}), qPrintable(d->log().right(2000)));
        QVERIFY(waiter.send(cmd("addCategory", {{QStringLiteral("name"), QStringLiteral("Drinks")}}))[QStringLiteral("ok")].toBool());
        for (const auto &[name, price] : {std::pair{"Tea", 2.5}, std::pair{"Soup", 6.0}})
            QVERIFY(waiter.send(cmd("addDish", {{QStringLiteral("name"), QString::fromLatin1(name)},
                                                {QStringLiteral("category"), QStringLiteral("Drinks")},
                                                {QStringLiteral("price"), price}}))[QStringLiteral("ok")].toBool());
        for (DeviceProcess *d : {&kitchen, &counter})
            QVERIFY(d->waitFor({{QStringLiteral("dishes"), 2}}));
    }

    // Two devices add dishes to one open bill at the same moment, ten times: no line is lost
    // and all devices hold the same bill.
    void simultaneousAdditionsMerge()
    {
        const QString number = placeOrder(QStringLiteral("1"));
        QVERIFY(counter.waitFor({{QStringLiteral("order"), QJsonObject{{QStringLiteral("number"), number}}}}));
        for (int round = 0; round < 10; ++round) {
            waiter.post(cmd("addToOrder", {{QStringLiteral("order"), number}, {QStringLiteral("items"), items({"Tea"})}}));
            counter.post(cmd("addToOrder", {{QStringLiteral("order"), number}, {QStringLiteral("items"), items({"Soup"})}}));
            QVERIFY(waiter.answer()[QStringLiteral("ok")].toBool());
            QVERIFY(counter.answer()[QStringLiteral("ok")].toBool());
        }
        sameBillsEverywhere(60000);
        QCOMPARE(orderOf(kitchen, number)[QStringLiteral("orderedDishes")].toArray().size(), 2 + 2 * 10);
    }

    // A dish added while the kitchen marks the order ready is cooked: whichever came first,
    // the kitchen has seen every line of a cooked bill, and a reopened one is on its board
    // with the line marked new.
    void additionCrossingReady()
    {
        const QString number = placeOrder(QStringLiteral("2"));
        QVERIFY(kitchen.waitFor({{QStringLiteral("order"), QJsonObject{{QStringLiteral("number"), number}}}}));
        kitchen.post(cmd("ready", {{QStringLiteral("order"), number}}));
        waiter.post(cmd("addToOrder", {{QStringLiteral("order"), number}, {QStringLiteral("items"), items({"Tea"})}}));
        QVERIFY(kitchen.answer()[QStringLiteral("ok")].toBool());
        waiter.answer(); // refused when the bill was cooked here first: then nothing was added
        sameBillsEverywhere(60000);
        const QJsonObject bill = orderOf(kitchen, number);
        const int lines = bill[QStringLiteral("orderedDishes")].toArray().size();
        if (bill[QStringLiteral("isCooked")].toBool()) {
            QCOMPARE(bill[QStringLiteral("cookedLines")].toInt(), lines);
        } else {
            QCOMPARE(lines, 3);
            bool onBoard = false;
            for (const auto &o : kitchen.list("kitchen"))
                onBoard |= o[QStringLiteral("orderNumber")].toString() == number && !o[QStringLiteral("isFinished")].toBool()
                    && o[QStringLiteral("newLines")].toInt() == 1;
            QVERIFY(onBoard);
        }
    }

    // Paid first, not cooked yet: the kitchen still has it to make after a restart.
    void paidBeforeCookedStaysOnTheBoard()
    {
        const QString number = placeOrder(QStringLiteral("3"));
        QVERIFY(counter.waitFor({{QStringLiteral("order"), QJsonObject{{QStringLiteral("number"), number}}}}));
        QVERIFY(counter.send(cmd("pay", {{QStringLiteral("order"), number}}))[QStringLiteral("ok")].toBool());
        QVERIFY(kitchen.waitFor({{QStringLiteral("order"), QJsonObject{{QStringLiteral("number"), number}, {QStringLiteral("paid"), true}}}}));
        QVERIFY(restart(kitchen, "cook", false));
        QVERIFY(kitchen.waitFor({{QStringLiteral("connected"), true}, {QStringLiteral("peers"), 2}}));
        // The board loads from the database after the start.
        const auto onBoard = [&] {
            for (const auto &o : kitchen.list("kitchen"))
                if (o[QStringLiteral("orderNumber")].toString() == number && !o[QStringLiteral("isFinished")].toBool())
                    return true;
            return false;
        };
        QTRY_VERIFY_WITH_TIMEOUT(onBoard(), 10000);
        sameBillsEverywhere(30000);
    }

    // The kitchen is killed in the middle of a burst of 200 orders and started again: it
    // catches up with what it missed on its own, and acknowledges every order.
    void kitchenKilledDuringABurst()
    {
        const int before = billsOf(waiter).size();
        for (int i = 0; i < 200; ++i) {
            if (i == 60)
                kitchen.kill();
            QVERIFY(!placeOrder(QStringLiteral("B%1").arg(i)).isEmpty());
        }
        QElapsedTimer t;
        t.start();
        QVERIFY(kitchen.start(QStringLiteral("cook")));
        QVERIFY(kitchen.waitFor({{QStringLiteral("bills"), before + 200}}, 60000));
        qInfo().noquote() << "the kitchen caught up with 140 missed orders" << t.elapsed() << "ms after it was started again";
        sameBillsEverywhere(30000, before + 200);
        // Every order the waiter sent is known to be in the kitchen.
        QElapsedTimer acks;
        acks.start();
        int unacknowledged = -1;
        do {
            unacknowledged = 0;
            for (const auto &b : waiter.send(cmd("bills", {{QStringLiteral("delivery"), true}}))[QStringLiteral("items")].toArray())
                unacknowledged += b[QStringLiteral("kitchen")].toString() != QLatin1String("inKitchen");
            if (unacknowledged == 0)
                break;
            QTest::qWait(500);
        } while (acks.elapsed() < 30000);
        QCOMPARE(unacknowledged, 0);
    }

    // The counter cannot write its database for a while (another connection holds the write
    // lock): the orders it hears meanwhile are not stored, nor are the bills the catch-up
    // then brings; once it can write again, the catch-up, which asks again after a failed
    // write, brings them.
    void receiverCannotWriteForAWhile()
    {
        const int before = billsOf(waiter).size();
        auto lock = std::make_unique<WriteLock>(QDir(counter.dataDir()).filePath(QStringLiteral("ordersystem.db")));
        QVERIFY(lock->held());
        QStringList taken;
        for (int i = 0; i < 3; ++i)
            taken << placeOrder(QStringLiteral("W%1").arg(i));
        // Each write waits five seconds for the lock, then fails: the orders, then what the
        // catch-up brings.
        QTRY_VERIFY_WITH_TIMEOUT(counter.log().contains(QStringLiteral("cannot add bill ") + taken.first()), 20000);
        QTRY_VERIFY_WITH_TIMEOUT(counter.log().contains(QStringLiteral("catch-up: received bills not stored")), 60000);
        const qsizetype logged = counter.log().size();
        lock.reset(); // writable again
        QElapsedTimer t;
        t.start();
        QVERIFY(counter.waitFor({{QStringLiteral("bills"), before + 3}}, 60000));
        qInfo().noquote() << "the counter caught up" << t.elapsed() << "ms after it could write again";
        QVERIFY(counter.log().mid(logged).contains(QRegularExpression(QStringLiteral("catch-up from \\S+ : [1-9]\\d* new bill"))));
        sameBillsEverywhere(30000, before + 3);
    }

    // The waiter's connection stops carrying anything without closing: it notices within
    // 15 s, and the orders it took meanwhile reach the others once it is back.
    void silentCutLosesNothing()
    {
        const int before = billsOf(waiter).size();
        proxy->stall();
        QStringList taken;
        for (int i = 0; i < 5; ++i)
            taken << placeOrder(QStringLiteral("C%1").arg(i));
        QElapsedTimer t;
        t.start();
        QVERIFY(waiter.waitFor({{QStringLiteral("connected"), false}}, 20000));
        qInfo().noquote() << "the waiter noticed the silent cut after" << t.elapsed() << "ms";
        proxy->resume();
        QVERIFY(kitchen.waitFor({{QStringLiteral("bills"), before + 5}}, 90000));
        sameBillsEverywhere(30000, before + 5);
    }
};

QTEST_GUILESS_MAIN(TestCatchUpE2e)
#include "tst_catch_up_e2e.moc"
