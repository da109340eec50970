// Two devices that missed each other's messages compare what they hold and end with the same
// bills, sending only what one of them lacks.

#include "sync_fixture.h"

#include "sync/catch_up_messages.h"
#include "sync/sync_store.h"

#include <QTimer>

using namespace tablebee;
using namespace tablebee::testing;

namespace {

Bill numbered(int n, const QString &day = QStringLiteral("20241123"))
{
    Bill b = makeBill(QStringLiteral("%1-W-%2").arg(day).arg(n, 3, 10, QLatin1Char('0')));
    b.dateStr = day;
    return b;
}

OrderedDish pie(qint64 at) { return OrderedDish{makeDish(QStringLiteral("Pie"), QStringLiteral("Dessert"), 5.0), 1, {}, at}; }

// Every bill of a device as text that two devices holding the same bills share.
QStringList billsOf(Device &d)
{
    QStringList out;
    for (const auto &b : d.wait(d.db.getAllBills()).value()) {
        const auto m = sync::markOf(b);
        out << QStringLiteral("%1 lines=%2/%3 cooked=%4 paid=%5 total=%6")
                   .arg(m.orderNumber)
                   .arg(m.lines)
                   .arg(m.linesDigest)
                   .arg(m.cookedLines)
                   .arg(m.paid)
                   .arg(b.billPrice);
    }
    out.sort();
    return out;
}

// Hands what each device sent to the other, as the room would, until neither sends more.
// Counts the messages and their cipher text by title.
struct Room {
    Room(Device &first, Device &second) : a(first), b(second) {}
    Device &a;
    Device &b;
    QMap<QString, int> messages;
    qsizetype bytes = 0;

    void deliver(Device &from, Device &to, const QString &fromId)
    {
        QStringList texts = from.client.sent;
        for (const auto &[peer, text] : from.client.sentTo)
            texts << text;
        from.client.sent.clear();
        from.client.sentTo.clear();
        for (const auto &t : texts) {
            bytes += t.size();
            const Json env = Json::parse(CryptoJSAES::decryptString(t, kPassPhrase).value().toStdString());
            ++messages[QString::fromStdString(env["title"].get<std::string>())];
            to.receive(t, fromId);
        }
    }
    bool settle()
    {
        // Quiet for a good second and a half: reading 20,000 bills for a summary takes a while.
        for (int quiet = 0; quiet < 75;) {
            const bool any = !a.client.sent.isEmpty() || !a.client.sentTo.isEmpty() || !b.client.sent.isEmpty()
                || !b.client.sentTo.isEmpty();
            deliver(a, b, QStringLiteral("A"));
            deliver(b, a, QStringLiteral("B"));
            quiet = any ? 0 : quiet + 1;
            QTest::qWait(20);
        }
        return true;
    }
};

void inRoom(Device &d, const QString &other)
{
    d.sync.setConnected(true);
    d.sync.setConnectedPeers({other});
}

} // namespace

class TestCatchUp : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void devicesEndWithTheSameBills()
    {
        Device a(UserRole::waiter), b(UserRole::cook);
        // Yesterday both hold the same; today A took orders B missed, B cooked and was paid
        // for some that A holds open, and both added a dish to order 5 while apart.
        for (int n = 1; n <= 20; ++n) {
            QVERIFY(a.wait(a.db.addBill(numbered(n, QStringLiteral("20241122")))));
            QVERIFY(b.wait(b.db.addBill(numbered(n, QStringLiteral("20241122")))));
        }
        for (int n = 1; n <= 60; ++n)
            QVERIFY(a.wait(a.db.addBill(numbered(n))));
        for (int n = 1; n <= 10; ++n) {
            Bill held = numbered(n);
            held.alreadyPaid = n % 2 == 0;
            if (n == 5)
                held.orderedDishes.append(pie(6000));
            QVERIFY(b.wait(b.db.addBill(held)));
            QVERIFY(b.wait(b.db.markBillAsCooked(held.orderNumber)));
        }
        QVERIFY(b.wait(b.db.addBill(numbered(99))));
        QVERIFY(a.wait(a.db.addDishesToBill(numbered(5).orderNumber, {pie(5000)})));

        inRoom(a, QStringLiteral("B"));
        inRoom(b, QStringLiteral("A"));
        Room room(a, b);
        QSignalSpy made(&b.sync.events(), &SyncEvents::orderMade);
        a.sync.catchUp().sendSummary();
        QVERIFY(room.settle());

        const QStringList onA = billsOf(a);
        QCOMPARE(onA.size(), 20 + 60 + 1);
        QCOMPARE(billsOf(b), onA);
        const Bill five = *a.wait(a.db.getBillByOrderNumber(numbered(5).orderNumber)).value();
        QCOMPARE(five.orderedDishes.size(), 3);
        QVERIFY(!five.isCooked); // cooked on B before A's line reached it: open again
        QCOMPARE(five.cookedLineCount(), 2);
        QCOMPARE(made.size(), 50); // the kitchen hears of each order it lacked
        // Once all agree, summaries each way (B's own after it caught up among them) change
        // nothing and send nothing more.
        const QMap<QString, int> before = room.messages;
        a.sync.catchUp().sendSummary();
        b.sync.catchUp().sendSummary();
        QVERIFY(room.settle());
        QVERIFY(room.messages.value(QStringLiteral("catchUpSummary")) >= before.value(QStringLiteral("catchUpSummary")) + 2);
        QCOMPARE(room.messages.value(QStringLiteral("catchUpIndex")), before.value(QStringLiteral("catchUpIndex")));
        QCOMPARE(room.messages.value(QStringLiteral("catchUpBills")), before.value(QStringLiteral("catchUpBills")));
    }

    // While this device's full sync brings every bill, the catch-up neither asks for them nor
    // compares (thousands of marks would be read and sent beside the sync, on both sides);
    // once the sync has ended it compares, and what this device holds reaches the others.
    void catchUpFollowsOwnFullSync()
    {
        Device a(UserRole::waiter), b(UserRole::cook, std::chrono::milliseconds(1000));
        for (int n = 1; n <= 30; ++n)
            QVERIFY(a.wait(a.db.addBill(numbered(n))));
        QVERIFY(b.wait(b.db.addBill(numbered(99))));
        inRoom(a, QStringLiteral("B"));
        b.sync.setConnected(true);
        // A second device that never answers keeps the request open until its time is up.
        b.sync.setConnectedPeers({QStringLiteral("A"), QStringLiteral("C")});
        Room room(a, b);
        b.sync.requestSync();
        b.sync.catchUp().sendSummary();
        a.sync.catchUp().sendSummary();
        QVERIFY(QTest::qWaitFor([&] {
            room.deliver(a, b, QStringLiteral("A"));
            room.deliver(b, a, QStringLiteral("B"));
            return billsOf(b).size() == 31; // the 30 by the full sync
        }, 20000));
        QVERIFY(b.sync.fullSync().bringingData());
        QCOMPARE(room.messages.value(QStringLiteral("catchUpIndex")), 0);
        QCOMPARE(room.messages.value(QStringLiteral("catchUpWant")), 0);
        QCOMPARE(billsOf(a).size(), 30);

        QVERIFY(QTest::qWaitFor([&] {
            room.deliver(a, b, QStringLiteral("A"));
            room.deliver(b, a, QStringLiteral("B"));
            return !b.sync.fullSync().bringingData();
        }, 30000));
        QVERIFY(room.settle());
        QCOMPARE(billsOf(a), billsOf(b)); // B's own bill offered once its sync ended
        QCOMPARE(billsOf(a).size(), 31);
    }

    // A device that asks for a full sync in parts gets every bill that way: the bills being
    // sent to it for its catch-up stop.
    void billsForACatchUpStopAtAFullSync()
    {
        Device a(UserRole::waiter), b(UserRole::cook);
        for (int n = 1; n <= 400; ++n)
            QVERIFY(a.wait(a.db.addBill(numbered(n))));
        inRoom(a, QStringLiteral("B"));
        inRoom(b, QStringLiteral("A"));
        Room room(a, b);
        // B's request comes as soon as the first bills leave A, however busy the machine.
        bool asked = false;
        a.client.onSentTo = [&](const QString &, const QString &text) {
            const Json env = Json::parse(CryptoJSAES::decryptString(text, kPassPhrase).value().toStdString());
            if (asked || env["title"] != "catchUpBills")
                return;
            asked = true;
            QTimer::singleShot(0, &a.sync, [&a] { Q_EMIT a.sync.fullSync().answeringInParts(QStringLiteral("B")); });
        };
        b.sync.catchUp().sendSummary();
        // Delivered a message at a time until the first bills arrive.
        QVERIFY(QTest::qWaitFor([&] {
            room.deliver(a, b, QStringLiteral("A"));
            room.deliver(b, a, QStringLiteral("B"));
            return room.messages.value(QStringLiteral("catchUpBills")) > 0;
        }, 20000));
        QVERIFY(room.settle());
        QVERIFY2(room.messages.value(QStringLiteral("catchUpBills")) < 10,
                 qPrintable(QString::number(room.messages.value(QStringLiteral("catchUpBills")))));
        QVERIFY(billsOf(b).size() < 400);
    }

    // Bills the other device lacks are not offered to it unasked for a while after a full sync
    // in parts answered from here (the answer brings them); what it asks for is still sent,
    // once.
    void noBillsOfferedToADeviceAnsweredInParts()
    {
        Device a(UserRole::waiter), b(UserRole::cook);
        for (int n = 1; n <= 100; ++n)
            QVERIFY(a.wait(a.db.addBill(numbered(n))));
        inRoom(a, QStringLiteral("B"));
        inRoom(b, QStringLiteral("A"));
        Room room(a, b);
        Q_EMIT a.sync.fullSync().answeringInParts(QStringLiteral("B"));
        a.sync.catchUp().sendSummary(); // B answers with its index: A would push, B asks
        QVERIFY(room.settle());
        QCOMPARE(billsOf(b), billsOf(a));
        // 100 bills at 40 a message, asked for by B: sent once, not pushed beside.
        QCOMPARE(room.messages.value(QStringLiteral("catchUpBills")), 3);
    }

    // A device away for a while in a restaurant of 20,000 bills: what travels is the summary,
    // the index of the day that changed and the bills it missed, not the restaurant.
    void trafficStaysSmallInALargeRestaurant()
    {
        Device a(UserRole::waiter), b(UserRole::cook);
        auto seed = [](Device &d, int days, int perDay) {
            return d.wait(d.db.run([=](DatabaseWorker &w) {
                if (!w.ensureOpen())
                    return false;
                Transaction tx(w.connection());
                if (!tx.begin())
                    return false;
                for (int day = 0; day < days; ++day)
                    for (int n = 0; n < perDay; ++n) {
                        Bill bill = numbered(n, QStringLiteral("2024%1").arg(1000 + day));
                        bill.alreadyPaid = bill.isCooked = true;
                        if (!w.addBill(bill))
                            return false;
                    }
                return tx.commit().ok();
            }));
        };
        QVERIFY(seed(a, 100, 200));
        QVERIFY(seed(b, 100, 200));
        for (int n = 0; n < 30; ++n) // the minute the kitchen was away, today
            QVERIFY(a.wait(a.db.addBill(numbered(n))));
        inRoom(a, QStringLiteral("B"));
        inRoom(b, QStringLiteral("A"));
        Room room(a, b);
        b.sync.catchUp().sendSummary();
        // A quiet spell can come while a device still reads its 20,000 bills (slow under the
        // sanitizers): the room settles again until the missed bills are in, within a bound.
        QElapsedTimer waited;
        waited.start();
        do
            QVERIFY(room.settle());
        while (b.wait(b.db.getAllBills())->size() < 20000 + 30 && waited.elapsed() < 120000);
        QCOMPARE(b.wait(b.db.getAllBills())->size(), 20000 + 30);
        QCOMPARE(billsOf(b), billsOf(a));
        qsizetype restaurant = 0;
        for (const auto &bill : a.wait(a.db.getAllBills()).value())
            restaurant += qsizetype(bill.toJson().dump().size());
        qInfo() << "catch-up after 30 missed orders among 20,000 bills:" << room.bytes << "bytes of cipher text in"
                << room.messages << "; the bills alone are" << restaurant << "bytes of JSON";
        QVERIFY(room.bytes * 50 < restaurant);
    }

    // The kitchen acknowledges what it stored; the waiter then knows the kitchen has it, and
    // a line added later is waited for again.
    void kitchenAcknowledges()
    {
        Device waiter(UserRole::waiter), kitchen(UserRole::cook);
        inRoom(waiter, QStringLiteral("B")); // the room below names the second device "B"
        inRoom(kitchen, QStringLiteral("A"));
        Room room(waiter, kitchen);
        Bill order = numbered(1);
        QVERIFY(waiter.wait(waiter.db.addBill(order)));
        waiter.sync.sendMessage(QString(), QString::fromLatin1(sync::title::orderMade), sync::orderInfo("orderMade", order));
        const auto state = [&] { return waiter.sync.delivery().stateOf(order.orderNumber); };
        QCOMPARE(state(), Delivery::State::Sent);
        QTRY_COMPARE((room.settle(), state()), Delivery::State::InKitchen);
        order.orderedDishes.append(pie(9000));
        waiter.sync.sendMessage(QString(), QString::fromLatin1(sync::title::orderChanged), sync::orderInfo("orderChanged", order));
        QCOMPARE(state(), Delivery::State::Sent);
        QTRY_COMPARE((room.settle(), state()), Delivery::State::InKitchen);
        QCOMPARE(room.messages.value(QStringLiteral("orderAck")), 2);
        // The kitchen announced itself in its summary, which follows its station being set.
        QTRY_VERIFY((room.settle(), waiter.sync.delivery().kitchenInRoom()));
    }

    // A device that could not store what it received asks again on its own, and once it can
    // write, ends with the bills.
    void failedWriteIsCaughtUpLater()
    {
        Device a(UserRole::waiter), b(UserRole::cook);
        for (int n = 1; n <= 5; ++n)
            QVERIFY(a.wait(a.db.addBill(numbered(n))));
        inRoom(a, QStringLiteral("B"));
        inRoom(b, QStringLiteral("A"));
        Room room(a, b);
        // B's bills table refuses writes for now.
        const auto lock = [&b](bool on) {
            return b.wait(b.db.run([on](DatabaseWorker &w) {
                if (!w.ensureOpen())
                    return false;
                return w.connection()
                    .exec(on ? "CREATE TRIGGER t_refuse BEFORE INSERT ON t_bill BEGIN SELECT RAISE(ABORT, 'disk full'); END"
                             : "DROP TRIGGER t_refuse")
                    .ok();
            }));
        };
        QVERIFY(lock(true));
        QSignalSpy failed(&b.sync.catchUp(), &CatchUp::storeFailed);
        b.sync.catchUp().sendSummary();
        QVERIFY(room.settle());
        QVERIFY(failed.size() >= 1);
        QVERIFY(billsOf(b).isEmpty());
        QVERIFY(lock(false));
        // The failure scheduled a summary of B's own; no one presses anything.
        QTRY_COMPARE_WITH_TIMEOUT((room.settle(), billsOf(b)), billsOf(a), 10000);
    }
};

QTEST_GUILESS_MAIN(TestCatchUp)
#include "tst_catch_up.moc"
