/*
 * Drives the sync service's message handling from both ends with Qt Test. Outgoing messages are
 * checked for their envelope shape, for queueing while offline or refused, and for a size limit.
 * Incoming envelopes are enciphered with the shared pass phrase and fed to a test Device, after
 * which its database and the signals it emitted are inspected. Most cases seed records first, then
 * receive messages and call settle with the running total of messages received before reading the
 * store back. EventLog turns each change signal into a string so that a case can compare the exact
 * sequence.
 */
#include "sync_fixture.h"

#include "memory_store.h"

#include "preferences/order_number_generator.h"
#include "records/record_rules.h"
#include "sync/catch_up_messages.h"
#include "sync/sync_store.h"
#include "util/clock.h"
#include "util/password_hash.h"

using namespace tablebee;
using namespace tablebee::testing;

namespace {

// Records the change signals a device emitted, in order; orders with their table as stored.
struct EventLog {
    // Each entry is the signal's kind. Order signals append the order number and table as carried
    // by the emitted Bill, so a new N-2 at table 4 is logged as "orderMade:N-2/4".
    QStringList emitted;
    // Connects one lambda per signal, so calling listen twice on the same events object would log
    // every signal twice.
    void listen(SyncEvents &events)
    {
        // Factory for order handlers. The kind is captured as a pointer to a string literal, which
        // stays valid for the whole program.
        const auto order = [this](const char *kind) {
            return [this, kind](const Bill &b) { emitted << QStringLiteral("%1:%2/%3").arg(kind, b.orderNumber, b.tableNumber); };
        };
        // Handlers for signals that carry no data; only the bare kind is logged.
        const auto plain = [this](const char *kind) { return [this, kind] { emitted << QString::fromLatin1(kind); }; };
        QObject::connect(&events, &SyncEvents::orderMade, order("orderMade"));
        QObject::connect(&events, &SyncEvents::orderChanged, order("orderChanged"));
        // Checkout and payment signals carry just the order number, which follows the colon.
        QObject::connect(&events, &SyncEvents::checkout, [this](const QString &n) { emitted << QStringLiteral("checkout:") + n; });
        QObject::connect(&events, &SyncEvents::billPaid, [this](const QString &n) { emitted << QStringLiteral("billPaid:") + n; });
        QObject::connect(&events, &SyncEvents::billsChanged, plain("bills"));
        QObject::connect(&events, &SyncEvents::dishesChanged, plain("dishes"));
        QObject::connect(&events, &SyncEvents::categoriesChanged, plain("categories"));
        QObject::connect(&events, &SyncEvents::staffChanged, plain("staff"));
        QObject::connect(&events, &SyncEvents::brandingChanged, plain("branding"));
    }
};

// Returns the order numbers in the order getAllBills gives them. Cases compare whole lists, so
// that order is part of what they check: in these cases the most recently added bill comes first.
QStringList billNumbers(Device &d)
{
    QStringList out;
    for (const auto &b : d.wait(d.db.getAllBills()).value())
        out << b.orderNumber;
    return out;
}

} // namespace

// Each private slot is one test. Qt Test first runs a slot ending in _data to fill the rows for
// the slot of the same name without that suffix.
class TestSyncHandlers : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The sent envelope is compared as a dumped string, so any change in key order or spacing
    // fails the case.
    void sendingEnvelopeAndQueue()
    {
        Device d;
        d.sync.setConnected(true);
        QSignalSpy sent(&d.sync, &SyncService::messageSent);
        // Title "checkout", body "N-1", and a userInfo with action and order number.
        d.sync.sendMessage(QStringLiteral("N-1"), QStringLiteral("checkout"), sync::orderNumberInfo("checkout", QStringLiteral("N-1")));
        // messageSent may come after sendMessage returns, so the spy spins the event loop until it
        // arrives.
        QVERIFY(sent.wait());
        QCOMPARE(d.client.sent.size(), 1);
        const Json env = d.sentEnvelope(0);
        QCOMPARE(env.dump(), std::string(R"({"title":"checkout","body":"N-1","userInfo":{"action":"checkout","orderNumber":"N-1"}})"));

        // Offline, and refused by the client: both queue, in order, nothing is lost.
        d.sync.setConnected(false);
        // Sent while disconnected, so it can only be queued.
        d.sync.sendMessage(QStringLiteral("a"), QStringLiteral("dishCategoryAdded"), sync::categoryInfo("dishCategoryAdded", QStringLiteral("a")));
        d.sync.setConnected(true);
        // The fake client now refuses what it is handed, so this message joins the queue behind
        // "a".
        d.client.accept = false;
        d.sync.sendMessage(QStringLiteral("b"), QStringLiteral("dishCategoryAdded"), sync::categoryInfo("dishCategoryAdded", QStringLiteral("b")));
        // QTRY_COMPARE polls because the refused send may end in the queue only after sendMessage
        // returns.
        QTRY_COMPARE(d.sync.messageQueue().size(), size_t(2));
        const Json &first = d.sync.messageQueue()[0];
        QStringList keys;
        for (auto it = first.begin(); it != first.end(); ++it)
            keys << QString::fromStdString(it.key());
        // A queued entry carries two keys more than a sent envelope, in this exact order.
        QCOMPARE(keys, QStringList({"title", "body", "userInfo", "targetPeerId", "timestamp"}));
        QCOMPARE(first["body"].get<std::string>(), std::string("a"));
        // sendMessage was given no target, so the queued targetPeerId is JSON null.
        QVERIFY(first["targetPeerId"].is_null());
        QCOMPARE(d.sync.messageQueue()[1]["body"].get<std::string>(), std::string("b"));
    }

    // A message whose cipher text would be over the server's limit is refused before it is
    // sent: not handed to the client, not queued, not kept for arriving devices, not counted
    // as sent; the one that fits goes as usual. The size is known without enciphering.
    void overLimitMessageIsRefused()
    {
        // cipherTextLength must give the real enciphered size without enciphering. The lengths
        // straddle the 16-byte AES block (15, 16, 17), plus empty and large inputs.
        for (const qsizetype plain : {0, 15, 16, 17, 1000, 65536})
            QCOMPARE(CryptoJSAES::cipherTextLength(plain),
                     CryptoJSAES::encryptString(QString(plain, u'p'), kPassPhrase)->size());

        QTemporaryDir dir;
        // The database lives in a temporary directory that is removed when dir goes out of scope.
        DatabaseService db{DatabaseOptions{dir.filePath(QStringLiteral("limit.db")), QStringLiteral("804927"), 1000}};
        SyncServiceOptions options{kPassPhrase};
        // A limit of 16 * 1024 = 16384 bytes.
        options.maxMessageBytes = 16 * 1024;
        SyncService sync(db, options);
        FakeHiveClient client;
        sync.setClient(&client);
        QSignalSpy sent(&sync, &SyncService::messageSent);
        QSignalSpy refused(&sync, &SyncService::messageRefused);
        // The body is bodyLength copies of 'b' and userInfo stays small, so the body length
        // decides whether the limit is passed.
        const auto send = [&sync](qsizetype bodyLength) {
            sync.sendMessage(QString(bodyLength, u'b'), QStringLiteral("checkout"),
                             sync::orderNumberInfo("checkout", QStringLiteral("N-1")));
        };

        sync.setConnected(true);
        // 12000 body characters take the enciphered message over 16384 bytes, while 8000 stay
        // under it.
        send(12000);
        QTRY_COMPARE(refused.size(), 1);
        QCOMPARE(client.sent.size(), 0);
        // The refused signal carries the title first and the size second.
        QCOMPARE(refused.first().at(0).toString(), QStringLiteral("checkout"));
        // The reported size is above 16384 - 4096 = 12288, more than the 12000-character body
        // alone.
        QVERIFY(refused.first().at(1).toLongLong() > options.maxMessageBytes - 4096);
        send(8000);
        QTRY_COMPARE(sent.size(), 1);
        QCOMPARE(client.sent.size(), 1);
        // The second argument of messageSent is true for the message the client took.
        QCOMPARE(sent.first().at(1).toBool(), true);

        // Offline the same: the large one is not queued (it could never leave), the small one is.
        sync.setConnected(false);
        send(12000);
        send(100);
        // QCOMPARE without QTRY: the offline refusal must already have been signalled when
        // sendMessage returned.
        QCOMPARE(refused.size(), 2);
        // Only the 100-character message is queued.
        QCOMPARE(sync.messageQueue().size(), size_t(1));
        // Still offline, so the client's count stays at the one message sent earlier.
        QCOMPARE(client.sent.size(), 1);
    }

    // The signal each title leads to; the station the device works as changes nothing.
    void eventsByTitle_data()
    {
        // Each row gives the receiving device's role, the envelope's title, body and userInfo, and
        // the exact list EventLog must hold afterwards. An empty list means nothing is told.
        QTest::addColumn<int>("role"); // -1: no role
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("body");
        QTest::addColumn<QString>("userInfo");
        QTest::addColumn<QStringList>("expected");
        // A bill numbered N-2, which is not stored. The rows expect it at table 4, the table
        // makeBill gives when none is named.
        const QString newBill = QString::fromStdString(sync::orderInfo("orderMade", makeBill(QStringLiteral("N-2"))).dump());
        // N-1 is stored for table 4: a repeat or a change merges into it, keeping what was set
        // when it was made.
        const QString oldBill =
            QString::fromStdString(sync::orderInfo("orderMade", makeBill(QStringLiteral("N-1"), QStringLiteral("99"))).dump());
        // The change names table 7, but the rows expect /4: the table stored for N-1 wins.
        const QString changed =
            QString::fromStdString(sync::orderInfo("orderChanged", makeBill(QStringLiteral("N-1"), QStringLiteral("7"))).dump());
        const int cook = int(UserRole::cook), waiter = int(UserRole::waiter), casher = int(UserRole::casher),
                  admin = int(UserRole::admin);
        QTest::newRow("orderMade new, cook") << cook << "orderMade" << "" << newBill << QStringList{"orderMade:N-2/4"};
        QTest::newRow("orderMade new, waiter") << waiter << "orderMade" << "" << newBill << QStringList{"orderMade:N-2/4"};
        QTest::newRow("orderMade known: as stored") << cook << "orderMade" << "" << oldBill << QStringList{"orderMade:N-1/4"};
        // orderNumber is a number rather than a string, so the bill cannot be read and no signal
        // follows.
        QTest::newRow("orderMade unreadable") << cook << "orderMade" << "" << R"({"bill":{"orderNumber":5}})" << QStringList{};
        QTest::newRow("orderChanged, cook") << cook << "orderChanged" << "" << changed << QStringList{"orderChanged:N-1/4"};
        QTest::newRow("orderChanged, no role") << -1 << "orderChanged" << "" << changed << QStringList{"orderChanged:N-1/4"};
        QTest::newRow("checkout, casher") << casher << "checkout" << "N-1" << R"({"orderNumber":"N-1"})" << QStringList{"checkout:N-1"};
        // With an empty body and no orderNumber, the checkout number is still found under the key
        // "billNmber".
        QTest::newRow("checkout billNmber, waiter") << waiter << "checkout" << "" << R"({"billNmber":"N-1"})" << QStringList{"checkout:N-1"};
        // A checkout of a bill not stored here is still signalled with its number.
        QTest::newRow("checkout unknown bill") << admin << "checkout" << "" << R"({"orderNumber":"N-9"})" << QStringList{"checkout:N-9"};
        // The body holds N-1, yet with no number in userInfo the checkout tells nothing. Contrast
        // this with billAlreadyPaid, which falls back to the body below.
        QTest::newRow("checkout without number") << casher << "checkout" << "N-1" << R"({"action":"checkout"})" << QStringList{};
        QTest::newRow("paid, waiter") << waiter << "billAlreadyPaid" << "N-1" << R"({"orderNumber":"N-1"})" << QStringList{"billPaid:N-1"};
        // The payment number is taken from the body when userInfo is empty.
        QTest::newRow("paid by body, cook") << cook << "billAlreadyPaid" << "N-1" << R"({})" << QStringList{"billPaid:N-1"};
        QTest::newRow("paid without number") << waiter << "billAlreadyPaid" << "" << R"({})" << QStringList{};
        // Soup is seeded under that name, and adding it again still signals a dishes change.
        QTest::newRow("dishAdded known name") << cook << "dishAdded" << "" << R"({"action":"dishAdded","dish":{"name":"Soup","category":"Soup","price":1,"unit":"bowl"}})" << QStringList{"dishes"};
        QTest::newRow("dish not an object") << cook << "dishAdded" << "" << R"({"action":"dishAdded","dish":[1]})" << QStringList{};
        // A deletion carrying only an id still signals dishes.
        QTest::newRow("dishDeleted by id only") << -1 << "dishDeleted" << "3" << R"({"action":"dishDeleted","dishId":3})" << QStringList{"dishes"};
        // An empty body is sent as JSON null for this title (see the envelope built below). The
        // categoryName in userInfo does not stand in for it, so nothing is told.
        QTest::newRow("category without body") << -1 << "dishCategoryAdded" << "" << R"({"action":"dishCategoryAdded","categoryName":"X"})" << QStringList{};
        // An unknown action under the staffAdded title still signals a staff change.
        QTest::newRow("staff unknown action") << -1 << "staffAdded" << "" << R"({"action":"staffRenamed"})" << QStringList{"staff"};
        // syncOrderNumber emits none of the logged signals.
        QTest::newRow("syncOrderNumber") << waiter << "syncOrderNumber" << "N-9" << R"({})" << QStringList{};
        QTest::newRow("unknown title") << waiter << "orderEaten" << "N-1" << R"({"orderNumber":"N-1"})" << QStringList{};
    }
    void eventsByTitle()
    {
        QFETCH(int, role);
        QFETCH(QString, title);
        QFETCH(QString, body);
        QFETCH(QString, userInfo);
        QFETCH(QStringList, expected);
        // A role of -1 builds the device without a role.
        Device d(role < 0 ? std::nullopt : std::optional<UserRole>(UserRole(role)));
        // N-1 and Soup are stored first, so that the rows naming them meet known records.
        QVERIFY(d.wait(d.db.addBill(makeBill(QStringLiteral("N-1")))));
        QVERIFY(d.wait(d.db.addDish(makeDish(QStringLiteral("Soup"), QStringLiteral("Soup"), 3.0))));
        EventLog log;
        log.listen(d.sync.events());
        // The envelope is built as text. Title and body are JSON-encoded through Json::dump so
        // they are quoted and escaped, while userInfo is inserted as it stands because it already
        // is JSON.
        const Json env = Json::parse(QStringLiteral(R"({"title":%1,"body":%2,"userInfo":%3})")
                                         .arg(QString::fromStdString(Json(title.toStdString()).dump()),
                                              body.isEmpty() && title == QLatin1String("dishCategoryAdded")
                                                  ? QStringLiteral("null")
                                                  : QString::fromStdString(Json(body.toStdString()).dump()),
                                              userInfo)
                                         .toStdString());
        // Enciphered with the shared pass phrase, the way a peer's message arrives.
        d.receive(CryptoJSAES::encryptString(QString::fromStdString(env.dump()), kPassPhrase).value());
        QVERIFY(d.settle());
        // Even the rows that tell nothing must reach a handler rather than be dropped.
        QCOMPARE(d.dropped.size(), 0);
        QCOMPARE(log.emitted, expected);
    }

    // A payment heard twice (two counters took it at once, or the message came again) pays
    // the bill once; one of a bill not stored here pays nothing.
    void paymentHeardTwicePaysOnce()
    {
        Device d(UserRole::waiter);
        QVERIFY(d.wait(d.db.addBill(makeBill(QStringLiteral("N-1")))));
        EventLog log;
        log.listen(d.sync.events());
        // N-1 is paid twice and then N-9, which is not stored. Each message is settled before the
        // next is sent.
        for (const char *number : {"N-1", "N-1", "N-9"}) {
            const QString env = QStringLiteral(R"({"title":"billAlreadyPaid","body":"%1","userInfo":{"action":"billAlreadyPaid","orderNumber":"%1"}})")
                                    .arg(QLatin1String(number));
            d.receive(CryptoJSAES::encryptString(env, kPassPhrase).value());
            QVERIFY(d.settle());
        }
        // Only the first N-1 payment is told; the repeat and the unknown bill add nothing.
        QCOMPARE(log.emitted, QStringList{QStringLiteral("billPaid:N-1")});
        const auto stored = d.wait(d.db.getBillByOrderNumber(QStringLiteral("N-1")));
        QVERIFY(stored && *stored && (*stored)->alreadyPaid);
        const auto missing = d.wait(d.db.getBillByOrderNumber(QStringLiteral("N-9")));
        // The read succeeds and finds no bill, so the payment of N-9 created no record.
        QVERIFY(missing && !*missing);
    }

    void orderMessagesStoreBills()
    {
        Device d(UserRole::cook);
        Bill stored = makeBill(QStringLiteral("N-1"));
        QVERIFY(d.wait(d.db.addBill(stored)));
        // Same number as the stored bill, but table 99.
        Bill incoming = makeBill(QStringLiteral("N-1"), QStringLiteral("99"));
        d.receive(sync::title::orderMade, {}, sync::orderInfo("orderMade", incoming));
        d.receive(sync::title::orderChanged, {}, sync::orderInfo("orderChanged", makeBill(QStringLiteral("N-7"))));
        // settle takes the running total of messages received: 2 here.
        QVERIFY(d.settle(2));
        // A known order number keeps the stored bill; an unknown one in a change is stored as new.
        QCOMPARE(d.wait(d.db.getBillByOrderNumber(QStringLiteral("N-1"))).value()->tableNumber, QStringLiteral("4"));
        // N-7 comes first as the more recently stored bill.
        QCOMPARE(billNumbers(d), QStringList({"N-7", "N-1"}));

        // Two changes of one bill, each with a line the other lacks: both lines stay.
        Bill other = incoming;
        // The OrderedDish's second field is the count, 1 here; a Pie line priced 5.0.
        incoming.orderedDishes.append(OrderedDish{makeDish(QStringLiteral("Pie"), QStringLiteral("Dessert"), 5.0), 1, {}, 3000});
        other.orderedDishes.append(OrderedDish{makeDish(QStringLiteral("Cake"), QStringLiteral("Dessert"), 4.0), 1, {}, 3000});
        d.receive(sync::title::orderChanged, {}, sync::orderInfo("orderChanged", incoming));
        // The checkout of N-7 is what leaves it cooked below.
        d.receive(sync::title::checkout, QStringLiteral("N-7"), sync::orderNumberInfo("checkout", QStringLiteral("N-7")));
        // A payment with the number only in the body and an empty userInfo.
        d.receive(sync::title::billAlreadyPaid, QStringLiteral("N-1"), Json::object());
        d.receive(sync::title::orderChanged, {}, sync::orderInfo("orderChanged", other));
        // 2 earlier messages plus these 4 make 6.
        QVERIFY(d.settle(6));
        const Bill n1 = *d.wait(d.db.getBillByOrderNumber(QStringLiteral("N-1"))).value();
        QCOMPARE(n1.tableNumber, QStringLiteral("4"));
        // makeBill's own line plus Pie and Cake. The total 4.0 + 4.0 + 5.0 = 13.0 is that line's
        // price, Cake's and Pie's, so the price follows the merged lines.
        QCOMPARE(n1.orderedDishes.size(), 3);
        QCOMPARE(n1.billPrice, 4.0 + 4.0 + 5.0);
        QVERIFY(n1.alreadyPaid);
        QVERIFY(d.wait(d.db.getBillByOrderNumber(QStringLiteral("N-7"))).value()->isCooked);
    }

    // A dish added while the kitchen marks the order ready: whichever message comes first,
    // the bill ends open again with the kitchen's count of the lines it saw.
    void lineAfterReadyReopens()
    {
        for (const bool checkoutFirst : {true, false}) {
            Device d(UserRole::waiter);
            const Bill stored = makeBill(QStringLiteral("N-1"));
            QVERIFY(d.wait(d.db.addBill(stored)));
            Bill added = stored;
            added.orderedDishes.append(OrderedDish{makeDish(QStringLiteral("Pie"), QStringLiteral("Dessert"), 5.0), 1, {}, 3000});
            Json checkout = sync::orderNumberInfo("checkout", QStringLiteral("N-1"));
            // The kitchen reports that it saw one line when it marked the order ready.
            checkout["cookedLines"] = 1;
            auto sendCheckout = [&] { d.receive(sync::title::checkout, QStringLiteral("N-1"), checkout); };
            auto sendChange = [&] { d.receive(sync::title::orderChanged, {}, sync::orderInfo("orderChanged", added)); };
            // The loop runs both orders: checkout then change, and change then checkout.
            checkoutFirst ? sendCheckout() : sendChange();
            checkoutFirst ? sendChange() : sendCheckout();
            QVERIFY(d.settle(2));
            const Bill here = *d.wait(d.db.getBillByOrderNumber(QStringLiteral("N-1"))).value();
            QCOMPARE(here.orderedDishes.size(), 2);
            // The kitchen's count of 1 is kept although the bill now has 2 lines.
            QCOMPARE(here.cookedLines, 1);
            QVERIFY(!here.isCooked);
            // The reopened bill is again among those being cooked.
            QCOMPARE(d.wait(d.db.getCookingBills())->size(), 1);
        }
    }

    // A large order and its tiny checkout right behind it: the checkout is deciphered first
    // but handled second, so the bill ends cooked.
    void handledInOrderOfArrival()
    {
        Device d(UserRole::casher);
        // The largest bill the rules take: every line with the longest note, some 4 MB in all.
        Bill big = makeBill(QStringLiteral("N-8"));
        const OrderedDish line = big.orderedDishes.first();
        big.orderedDishes.clear();
        // kMaxLines lines, each with a note of kNoteLength letters cycling a to z. The last field,
        // 1000 + i, differs on every line.
        for (int i = 0; i < rules::kMaxLines; ++i)
            big.orderedDishes.append(OrderedDish{line.dish, 1, QString(rules::kNoteLength, QChar(u'a' + i % 26)), 1000 + i});
        // The price is recomputed from the lines so that the total matches them.
        big.billPrice = Bill::totalOf(big.orderedDishes);
        d.receive(sync::title::orderMade, {}, sync::orderInfo("orderMade", big));
        d.receive(sync::title::checkout, QStringLiteral("N-8"), sync::orderNumberInfo("checkout", QStringLiteral("N-8")));
        // The second argument gives the large message a longer wait.
        QVERIFY(d.settle(2, 30000));
        QStringList order;
        // The first argument of each handled entry is the message's title.
        for (const auto &args : d.handled)
            order << args.at(0).toString();
        QCOMPARE(order, QStringList({"orderMade", "checkout"}));
        QVERIFY(d.wait(d.db.getBillByOrderNumber(QStringLiteral("N-8"))).value()->isCooked);
    }

    void dishMessages()
    {
        Device d;
        Dish soup = makeDish(QStringLiteral("Soup"), QStringLiteral("Soup"), 3.0);
        soup.photo = QByteArray("photo");
        QVERIFY(d.wait(d.db.addDish(soup)));
        QVERIFY(d.wait(d.db.addDish(makeDish(QStringLiteral("Pie"), QStringLiteral("Dessert"), 4.0))));
        // Soup is second in getAllDishes' result, after the more recently added Pie.
        const qint64 soupId = *d.wait(d.db.getAllDishes())->at(1).id;

        Dish cheaper = soup;
        cheaper.price = 2.5;
        // The incoming update carries no photo.
        cheaper.photo.reset();
        d.receive(sync::title::dishUpdated, {}, sync::dishInfo("dishUpdated", cheaper));
        Dish renamed = makeDish(QStringLiteral("Apple pie"), QStringLiteral("Dessert"), 4.5);
        // The third argument is the dish as it was, which lets the handler find Pie and rename it.
        d.receive(sync::title::dishUpdated, {},
                  sync::dishInfo("dishUpdated", renamed, makeDish(QStringLiteral("Pie"), QStringLiteral("Dessert"), 4.0)));
        // Tea is not stored here.
        d.receive(sync::title::dishUpdated, {}, sync::dishInfo("dishUpdated", makeDish(QStringLiteral("Tea"), QStringLiteral("Beverage"), 1.0)));
        // Three messages received so far.
        QVERIFY(d.settle(3));
        auto dishes = d.wait(d.db.getAllDishes()).value();
        QCOMPARE(dishes.size(), 3);
        QCOMPARE(dishes[0].name, QStringLiteral("Tea")); // unknown name: added, without photo
        QVERIFY(!dishes[0].photo);
        QCOMPARE(dishes[1].name, QStringLiteral("Apple pie")); // renamed in place, not duplicated
        QCOMPARE(dishes[1].price, 4.5);
        QCOMPARE(dishes[2].name, QStringLiteral("Soup"));
        QCOMPARE(dishes[2].price, 2.5);
        QCOMPARE(*dishes[2].id, soupId);
        QCOMPARE(dishes[2].photo, std::optional<QByteArray>(QByteArray("photo"))); // the local photo stays

        Dish withId = dishes[1];
        withId.id = soupId; // a foreign id that names another dish here must not delete it
        Json byIdOnly = sync::dishDeletedInfo(withId);
        // Without a name, only the id is left to find the dish by.
        byIdOnly.erase("dishName");
        // The warning must be logged; Qt Test fails the case if an expected message never appears.
        QTest::ignoreMessage(QtWarningMsg, "dishDeleted without dish name and category; nothing deleted");
        d.receive(sync::title::dishDeleted, QString::number(soupId), byIdOnly);
        // Deletes Apple pie by its name and category.
        d.receive(sync::title::dishDeleted, {}, sync::dishDeletedInfo(dishes[1]));
        // 3 earlier messages plus these 2 make 5.
        QVERIFY(d.settle(5));
        dishes = d.wait(d.db.getAllDishes()).value();
        // Tea and Soup remain.
        QCOMPARE(dishes.size(), 2);
        QCOMPARE(dishes[1].name, QStringLiteral("Soup"));
    }

    void categoryAndStaffMessages()
    {
        Device d;
        // The category is named by the body: Specials is stored, and the userInfo's "ignored" is
        // not.
        d.receive(sync::title::dishCategoryAdded, QStringLiteral("Specials"), sync::categoryInfo("dishCategoryAdded", QStringLiteral("ignored")));
        d.receive(sync::title::dishCategoryAdded, QStringLiteral("Main"), sync::categoryInfo("dishCategoryAdded", QStringLiteral("Main")));
        d.receive(sync::title::dishCategoryDeleted, QStringLiteral("Soup"), sync::categoryInfo("dishCategoryDeleted", QStringLiteral("Soup")));
        QVERIFY(d.settle(3));
        const auto categories = d.wait(d.db.getAllCategories()).value();
        QVERIFY(categories.contains(QStringLiteral("Specials")));
        QVERIFY(!categories.contains(QStringLiteral("Soup")));
        // Main is stored once.
        QCOMPARE(categories.count(QStringLiteral("Main")), 1);

        // Ana holds the code W01.
        QVERIFY(d.wait(d.db.addStaff(Staff{{}, QStringLiteral("Ana"), QStringLiteral("W01"), QStringLiteral("1111")})));
        // Same code as Ana under another name.
        d.receive(sync::title::staffAdded, {}, sync::staffAddedInfo(Staff{{}, QStringLiteral("Impostor"), QStringLiteral("W01"), QStringLiteral("x")}));
        d.receive(sync::title::staffAdded, {}, sync::staffAddedInfo(Staff{{}, QStringLiteral("Bo"), QStringLiteral("W02"), QStringLiteral("2222")}));
        // The staff member is deleted by the code in the body.
        d.receive(sync::title::staffDeleted, QStringLiteral("W01"), Json{{"action", "staffDeleted"}});
        QVERIFY(d.settle(6));
        const auto staff = d.wait(d.db.getAllStaff()).value();
        // Neither Ana nor the impostor is left, and Bo is.
        QCOMPARE(staff.size(), 1);
        QCOMPARE(staff[0].staffName, QStringLiteral("Bo"));
        // A clear password from a peer is hashed before it is stored.
        QVERIFY(PasswordHash::verify(QStringLiteral("2222"), staff[0].password));
    }

    // What the record rules refuse is dropped with a log line: nothing stored changes and no
    // change is told, whichever message brings it.
    void refusedRecordsChangeNothing_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("body");
        QTest::addColumn<QString>("userInfo");
        // Each helper builds a record that is sound by default, applies one change from the row,
        // and dumps the message.
        const auto bill = [](auto change) {
            Bill b = makeBill(QStringLiteral("N-2"));
            change(b);
            return QString::fromStdString(sync::orderInfo("orderMade", b).dump());
        };
        const auto dish = [](const char *action, auto change) {
            Dish d = makeDish(QStringLiteral("Tea"), QStringLiteral("Beverage"), 2.0);
            change(d);
            return QString::fromStdString(sync::dishInfo(action, d).dump());
        };
        const auto staff = [](const QString &name, const QString &code) {
            return QString::fromStdString(sync::staffAddedInfo(Staff{{}, name, code, {}}).dump());
        };
        // One character past the name limit.
        const QString tooLong(rules::kNameLength + 1, u'x');
        QTest::newRow("order of a negative price")
            << "orderMade" << "" << bill([](Bill &b) { b.orderedDishes[0].dish.price = -5; b.billPrice = -10; });
        QTest::newRow("order of a 1e308 price")
            << "orderMade" << "" << bill([](Bill &b) { b.orderedDishes[0].dish.price = 1e308; b.billPrice = 1e308; });
        QTest::newRow("order of a negative total") << "orderMade" << "" << bill([](Bill &b) { b.billPrice = -15; });
        // A line with a count of 0.
        QTest::newRow("order of a count of 0") << "orderMade" << "" << bill([](Bill &b) { b.orderedDishes[0].count = 0; });
        // N-1 is stored on the device, so this is a change to a known bill, refused for the count
        // alone.
        QTest::newRow("change of a count over the limit")
            << "orderChanged" << "" << bill([](Bill &b) { b.orderNumber = QStringLiteral("N-1"); b.orderedDishes[0].count = 5000; });
        QTest::newRow("order of a long table number")
            << "orderMade" << "" << bill([](Bill &b) { b.tableNumber = QString(rules::kTableLength + 1, u'7'); });
        QTest::newRow("dish of a negative price") << "dishAdded" << "" << dish("dishAdded", [](Dish &d) { d.price = -5; });
        QTest::newRow("dish of a huge promotion")
            << "dishAdded" << "" << dish("dishAdded", [](Dish &d) { d.promoPrice = 1e308; });
        // An empty category name.
        QTest::newRow("dish in category \"\"") << "dishAdded" << "" << dish("dishAdded", [](Dish &d) { d.category.clear(); });
        QTest::newRow("dish in no category here")
            << "dishAdded" << "" << dish("dishAdded", [](Dish &d) { d.category = QStringLiteral("Nowhere"); });
        // Soup is stored, so this is an update that moves it into a category not known here.
        QTest::newRow("dish moved to no category here")
            << "dishUpdated" << ""
            << dish("dishUpdated", [](Dish &d) { d.name = QStringLiteral("Soup"); d.category = QStringLiteral("Nowhere"); });
        // A name of a single space.
        QTest::newRow("dish of a blank name") << "dishAdded" << "" << dish("dishAdded", [](Dish &d) { d.name = QStringLiteral(" "); });
        QTest::newRow("dish of a long name") << "dishAdded" << "" << dish("dishAdded", [tooLong](Dish &d) { d.name = tooLong; });
        // An empty category name in both body and userInfo.
        QTest::newRow("category of an empty name")
            << "dishCategoryAdded" << "" << QString::fromStdString(sync::categoryInfo("dishCategoryAdded", {}).dump());
        QTest::newRow("category of a blank name")
            << "dishCategoryAdded" << "  " << QString::fromStdString(sync::categoryInfo("dishCategoryAdded", QStringLiteral("  ")).dump());
        QTest::newRow("category of a long name")
            << "dishCategoryAdded" << tooLong << QString::fromStdString(sync::categoryInfo("dishCategoryAdded", tooLong).dump());
        QTest::newRow("staff of an empty name") << "staffAdded" << "" << staff({}, QStringLiteral("W09"));
        QTest::newRow("staff of a blank code") << "staffAdded" << "" << staff(QStringLiteral("Bo"), QStringLiteral(" "));
        BrandingSettings branding;
        branding.receiptHeader = QString(rules::kReceiptTextLength + 1, u'h');
        // One minute (60000 ms) newer than the stored settings, so only the header's length can
        // make it refused.
        branding.lastModified = clock::nowMs() + 60000;
        QTest::newRow("receipt header too long")
            << "brandingSettingsChanged" << "" << QString::fromStdString(sync::brandingInfo(branding).dump());
    }
    void refusedRecordsChangeNothing()
    {
        QFETCH(QString, title);
        QFETCH(QString, body);
        QFETCH(QString, userInfo);
        Device d;
        QVERIFY(d.wait(d.db.addBill(makeBill(QStringLiteral("N-1")))));
        QVERIFY(d.wait(d.db.addDish(makeDish(QStringLiteral("Soup"), QStringLiteral("Soup"), 3.0))));
        QVERIFY(d.wait(d.db.addStaff(Staff{{}, QStringLiteral("Ana"), QStringLiteral("W01"), {}})));
        // Every stored record is turned into a string, so that a change to any field of any record
        // shows in the comparison.
        const auto snapshot = [&d] {
            QStringList all;
            for (const Bill &b : d.wait(d.db.getAllBills()).value())
                all << QString::fromStdString(b.toJson().dump());
            for (const Dish &dish : d.wait(d.db.getAllDishes()).value())
                all << QString::fromStdString(dish.toJson().dump());
            all << d.wait(d.db.getAllCategories()).value();
            for (const Staff &s : d.wait(d.db.getAllStaff()).value())
                all << s.toString();
            all << d.wait(d.db.getBrandingSettings())->toString();
            return all;
        };
        const QStringList before = snapshot();
        EventLog log;
        log.listen(d.sync.events());
        // The title is passed as a C string, the form the sync::title constants take elsewhere.
        d.receive(title.toLatin1().constData(), body, Json::parse(userInfo.toStdString()));
        QVERIFY(d.settle());
        // Refused records are turned away by the handler, not dropped before it.
        QCOMPARE(d.dropped.size(), 0);
        QCOMPARE(log.emitted, QStringList());
        QCOMPARE(snapshot(), before);
    }

    // A dish stays in the category it is stored with after that category is deleted: its
    // changes still arrive.
    void dishKeepsItsDeletedCategory()
    {
        Device d;
        QVERIFY(d.wait(d.db.addDish(makeDish(QStringLiteral("Soup"), QStringLiteral("Soup"), 3.0))));
        // The category is gone, but the Soup dish stays stored under it.
        QVERIFY(d.wait(d.db.deleteCategory(QStringLiteral("Soup"))));
        d.receive(sync::title::dishUpdated, {}, sync::dishInfo("dishUpdated", makeDish(QStringLiteral("Soup"), QStringLiteral("Soup"), 4.0)));
        // Another dish may join it there too: the local data knows the category from its dishes.
        d.receive(sync::title::dishAdded, {}, sync::dishInfo("dishAdded", makeDish(QStringLiteral("Broth"), QStringLiteral("Soup"), 2.0)));
        QVERIFY(d.settle(2));
        const auto dishes = d.wait(d.db.getAllDishes()).value();
        QCOMPARE(dishes.size(), 2);
        // The updated Soup is last, as the older of the two dishes, at its new price.
        QCOMPARE(dishes.last().price, 4.0);
    }

    // A full-sync answer's records are held to the same rules: the sound ones are stored, the
    // others skipped.
    void mergedAnswerSkipsRefusedRecords()
    {
        Device d;
        sync::MergedSync merged;
        Dish negative = makeDish(QStringLiteral("Minus"), QStringLiteral("Main"), -5.0);
        Dish nowhere = makeDish(QStringLiteral("Lost"), QStringLiteral("Nowhere"), 1.0);
        Dish brought = makeDish(QStringLiteral("Stew"), QStringLiteral("Stews"), 6.0);
        // Minus has a negative price and Lost names an unknown category. Stew is sound only
        // because Stews arrives in the same answer's categories.
        for (const Dish &dish : {negative, nowhere, brought})
            merged.dishes.push_back(sync::dishToSyncMap(dish));
        // The empty and the over-long names are skipped.
        merged.categories = {QStringLiteral("Stews"), QString(), QString(rules::kNameLength + 1, u'c')};
        // The staff member with an empty name is skipped, and Bo is stored.
        merged.staff = {sync::staffToSyncMap(Staff{{}, QString(), QStringLiteral("W07"), {}}),
                        sync::staffToSyncMap(Staff{{}, QStringLiteral("Bo"), QStringLiteral("W02"), {}})};
        Bill bad = makeBill(QStringLiteral("N-3"));
        bad.billPrice = -15;
        // N-3 carries a negative total.
        merged.bills = {bad.toJson(), makeBill(QStringLiteral("N-4")).toJson()};
        // applyMerged runs on the database worker. The answer is applied with an ok status even
        // though records were skipped.
        const Status applied = d.wait(d.db.run([&merged](DatabaseWorker &w) { return sync::applyMerged(w, merged); }));
        QVERIFY2(applied.ok(), qPrintable(applied.error()));
        const auto dishes = d.wait(d.db.getAllDishes()).value();
        QCOMPARE(dishes.size(), 1);
        QCOMPARE(dishes.first().name, QStringLiteral("Stew"));
        const auto categories = d.wait(d.db.getAllCategories()).value();
        QVERIFY(categories.contains(QStringLiteral("Stews")));
        QVERIFY(!categories.contains(QString()));
        QCOMPARE(d.wait(d.db.getAllStaff())->size(), 1);
        // Only N-4 is stored.
        QCOMPARE(billNumbers(d), QStringList{QStringLiteral("N-4")});
    }

    void brandingMessage()
    {
        Device d;
        EventLog log;
        log.listen(d.sync.events());
        const auto stored = *d.wait(d.db.getBrandingSettings());
        BrandingSettings newer;
        newer.receiptHeader = QStringLiteral("Welcome");
        newer.logoData = QByteArray("logo");
        // Ten milliseconds after the stored settings; older is ten before them.
        newer.lastModified = stored.lastModified + 10;
        BrandingSettings older = newer;
        older.receiptHeader = QStringLiteral("Old");
        older.lastModified = stored.lastModified - 10;
        d.receive(sync::title::brandingSettingsChanged, {}, sync::brandingInfo(older));
        // The older settings still count as a handled message, though they change nothing.
        QVERIFY(d.settle(1));
        d.receive(sync::title::brandingSettingsChanged, {}, sync::brandingInfo(newer));
        QVERIFY(d.settle(2));
        const auto now = *d.wait(d.db.getBrandingSettings());
        QCOMPARE(now.receiptHeader, QStringLiteral("Welcome"));
        QCOMPARE(now.logoData, std::optional<QByteArray>(QByteArray("logo")));
        // One branding signal, for the newer settings only.
        QCOMPARE(log.emitted, QStringList{"branding"});
    }

    // A queue flushed twice (a retry after a lost acknowledgement) changes nothing the second time.
    void repeatsChangeNothing()
    {
        Device d;
        const Bill bill = makeBill(QStringLiteral("N-5"));
        // The same six messages are received in two rounds.
        for (int round = 0; round < 2; ++round) {
            d.receive(sync::title::orderMade, {}, sync::orderInfo("orderMade", bill));
            d.receive(sync::title::dishAdded, {}, sync::dishInfo("dishAdded", makeDish(QStringLiteral("Tea"), QStringLiteral("Beverage"), 1.0)));
            d.receive(sync::title::dishCategoryAdded, QStringLiteral("Specials"), sync::categoryInfo("dishCategoryAdded", QStringLiteral("Specials")));
            d.receive(sync::title::staffAdded, {}, sync::staffAddedInfo(Staff{{}, QStringLiteral("Bo"), QStringLiteral("W02"), {}}));
            d.receive(sync::title::checkout, QStringLiteral("N-5"), sync::orderNumberInfo("checkout", QStringLiteral("N-5")));
            d.receive(sync::title::billAlreadyPaid, QStringLiteral("N-5"), sync::orderNumberInfo("billAlreadyPaid", QStringLiteral("N-5")));
            // Running totals: 6 after the first round, 12 after the second.
            QVERIFY(d.settle(6 * (round + 1)));
        }
        QCOMPARE(billNumbers(d), QStringList{"N-5"});
        QCOMPARE(d.wait(d.db.getAllDishes())->size(), 1);
        QCOMPARE(d.wait(d.db.getAllCategories())->count(QStringLiteral("Specials")), 1);
        QCOMPARE(d.wait(d.db.getAllStaff())->size(), 1);
        const Bill stored = *d.wait(d.db.getBillByOrderNumber(QStringLiteral("N-5"))).value();
        // The bill is still cooked and paid once both rounds are done.
        QVERIFY(stored.isCooked && stored.alreadyPaid);
    }

    // Two devices may draw the same id. A bill carrying this device's id that it did not
    // number — received in any way, or found stored at start — makes it take a new id; its
    // own bill coming back, changed elsewhere, does not.
    void billsOfThisIdFromElsewhere_data()
    {
        QTest::addColumn<QString>("way"); // orderMade, orderChanged, catchUpBills or stored
        QTest::addColumn<QString>("number"); // %1: this device's id
        QTest::addColumn<qint64>("createdAt");
        QTest::addColumn<bool>("renewed");
        // A number with another device's id.
        QTest::newRow("another device's id") << "orderMade" << "20241123-0F0-007" << qint64(1000) << false;
        QTest::newRow("own bill changed elsewhere") << "orderChanged" << "20241123-%1-001" << qint64(1000) << false;
        QTest::newRow("own bill caught up") << "catchUpBills" << "20241123-%1-002" << qint64(1000) << false;
        QTest::newRow("not numbered here") << "orderMade" << "20241123-%1-007" << qint64(1000) << true;
        QTest::newRow("not numbered here, caught up") << "catchUpBills" << "20241123-%1-003" << qint64(1000) << true;
        // Differs from "own bill changed elsewhere" only in createdAt, which is enough for it to
        // count as another bill.
        QTest::newRow("own number, another bill") << "orderChanged" << "20241123-%1-001" << qint64(2000) << true;
        // A number this device never generated, stored before the guard checks the store.
        QTest::newRow("found stored at start") << "stored" << "20241124-%1-001" << qint64(1000) << true;
    }
    void billsOfThisIdFromElsewhere()
    {
        QFETCH(QString, way);
        QFETCH(QString, number);
        QFETCH(qint64, createdAt);
        QFETCH(bool, renewed);
        // The clock is pinned so that the two numbers generated below take the form the rows name
        // with 001 and 002.
        clock::setForTesting([] { return QDateTime(QDate(2024, 11, 23), QTime(10, 0)).toMSecsSinceEpoch(); });
        MemoryStore store;
        OrderNumberGenerator numbers(store);
        Device d(UserRole::waiter);
        // This device numbered 001 and 002 and stored them; 0F0 is not its id.
        store.values[QStringLiteral("device_id")] = QStringLiteral("ABC");
        for (int i = 0; i < 2; ++i)
            QVERIFY(d.wait(d.db.addBill(makeBill(numbers.generateOrderNumber().value()))));
        // The clock is restored before the messages are handled.
        clock::setForTesting({});
        Bill bill = makeBill(QString(number).arg(QStringLiteral("ABC")));
        bill.createdAt = createdAt;
        bill.orderedDishes.append(OrderedDish{makeDish(QStringLiteral("Pie"), QStringLiteral("Dessert"), 5.0), 1, {}, 3000});
        if (way == QLatin1String("stored"))
            QVERIFY(d.wait(d.db.addBill(bill)));

        // The spies are made before setOrderNumbers, which starts the check that emits
        // storedChecked.
        QSignalSpy renewals(&d.sync.deviceIdGuard(), &DeviceIdGuard::deviceIdRenewed);
        QSignalSpy checked(&d.sync.deviceIdGuard(), &DeviceIdGuard::storedChecked);
        if (renewed)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("device id ABC is another device's too")));
        d.sync.setOrderNumbers(&numbers);
        // Waits for the check of stored bills before any message arrives, so that the "stored" row
        // is judged by that check alone.
        QVERIFY(checked.wait());
        if (way == QLatin1String("catchUpBills"))
            d.receive(sync::title::catchUpBills, {}, sync::billsInfos({bill}, 40).front());
        else if (way != QLatin1String("stored"))
            d.receive(way.toLatin1().constData(), {}, sync::orderInfo(way.toLatin1().constData(), bill));
        // The "stored" row receives no message, so there is nothing to settle.
        if (way != QLatin1String("stored"))
            QVERIFY(d.settle());
        QCOMPARE(renewals.size(), renewed ? 1 : 0);
        if (renewed) {
            const QString id = renewals.first().first().toString();
            // The new id is neither this device's old id nor the other device's.
            QVERIFY(id != QLatin1String("ABC") && id != QLatin1String("0F0"));
            QCOMPARE(numbers.currentDeviceId(), id);
        } else {
            QCOMPARE(numbers.currentDeviceId(), QStringLiteral("ABC"));
        }
        // The ids other devices use are never drawn.
        QCOMPARE(numbers.idsInUse().contains(QStringLiteral("0F0")), way == QLatin1String("orderMade") && !renewed);
    }
};

// Runs the tests under a QCoreApplication. The moc include follows because the Q_OBJECT class is
// defined in this .cpp file.
QTEST_GUILESS_MAIN(TestSyncHandlers)
#include "tst_sync_handlers.moc"
