#include "sync_fixture.h"

#include "sync/sync_store.h"
#include "util/password_hash.h"

using namespace tablebee;
using namespace tablebee::testing;
using namespace std::chrono_literals;

namespace {

Json parse(const char *text) { return Json::parse(text); }

// Counts syncCompleted results.
struct Completion {
    QList<bool> results;
    void install(SyncService &sync)
    {
        QObject::connect(&sync.events(), &SyncEvents::syncCompleted, [this](bool ok) { results.append(ok); });
    }
};

// Collects the reports of this device's own requests.
struct Reports {
    QList<FullSyncReport> ended;
    void install(SyncService &sync)
    {
        QObject::connect(&sync.fullSync(), &FullSync::requestEnded, [this](const FullSyncReport &r) { ended.append(r); });
    }
};

Json answerWith(std::initializer_list<std::pair<const char *, Json>> members)
{
    Json j = Json::object();
    for (const auto &[k, v] : members)
        j[k] = v;
    return j;
}

} // namespace

class TestFullSync : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void mergeRules()
    {
        const std::vector<Json> answers{
            parse(R"({"dishes":[{"name":"Soup","price":1},{"name":"Tea","price":2},{"price":9},"junk"],
                      "categories":["Main","Soup",5],"staff":[{"name":"A","code":"W1"}],
                      "bills":[{"orderNumber":"N-1","tableNumber":"1"}],
                      "adminPassword":{"password":"first","lastModified":100},
                      "brandingSettings":{"receiptHeader":"old","lastModified":5}})"),
            parse(R"({"dishes":[{"name":"Soup","price":3}],"categories":["Soup","Dessert"],
                      "staff":[{"name":"B","code":"W1"}],"bills":[{"orderNumber":"N-1","tableNumber":"2"}],
                      "adminPassword":{"password":"tie","lastModified":100},
                      "brandingSettings":{"receiptHeader":"new","lastModified":6}})"),
            parse(R"({"adminPassword":{"password":"no time"},"brandingSettings":null})"),
        };
        const auto merged = sync::mergeAnswers(answers);
        QVERIFY2(merged.ok(), qPrintable(merged.error()));
        QCOMPARE(merged->dishes.size(), size_t(2));
        QCOMPARE(merged->dishes[0]["price"].get<int>(), 3); // later replaces, first order kept
        QCOMPARE(merged->dishes[1]["name"].get<std::string>(), std::string("Tea"));
        QCOMPARE(merged->categories, QStringList({"Main", "Soup", "Dessert"}));
        QCOMPARE(merged->staff.size(), size_t(1));
        QCOMPARE(merged->staff[0]["name"].get<std::string>(), std::string("B"));
        QCOMPARE(merged->bills[0]["tableNumber"].get<std::string>(), std::string("2"));
        QCOMPARE((*merged->adminPassword)["password"].get<std::string>(), std::string("first")); // ties keep the earlier
        QCOMPARE((*merged->branding)["receiptHeader"].get<std::string>(), std::string("new"));

        // A later answer without a dish's photo does not wipe out an earlier one's.
        const auto photos = sync::mergeAnswers({parse(R"({"dishes":[{"name":"Soup","price":1,"photoDataString":"UEhPVE8="}]})"),
                                                parse(R"({"dishes":[{"name":"Soup","price":2,"photoDataString":""}]})")});
        QCOMPARE(photos->dishes[0]["price"].get<int>(), 2);
        QCOMPARE(photos->dishes[0]["photoDataString"].get<std::string>(), std::string("UEhPVE8="));

        // Entries at 0 never win; a member of the wrong type fails the whole merge.
        QVERIFY(!sync::mergeAnswers({parse(R"({"adminPassword":{"password":"x","lastModified":0}})")})->adminPassword);
        QVERIFY(!sync::mergeAnswers({parse(R"({"dishes":{"name":"Soup"}})")}).ok());
        QVERIFY(!sync::mergeAnswers({parse(R"({"adminPassword":{"password":"x","lastModified":"1"}})")}).ok());
    }

    void applyRules()
    {
        Device d;
        Dish soup = makeDish(QStringLiteral("Soup"), QStringLiteral("Soup"), 3.0);
        soup.photo = QByteArray("local photo");
        QVERIFY(d.wait(d.db.addDish(soup)));
        QVERIFY(d.wait(d.db.addStaff(Staff{{}, QStringLiteral("Ana"), QStringLiteral("W01"), QStringLiteral("1111")})));
        QVERIFY(d.wait(d.db.addBill(makeBill(QStringLiteral("N-1")))));
        const auto localAdmin = *d.wait(d.db.getAdminPassword());
        const qint64 soupId = *d.wait(d.db.getAllDishes())->first().id;

        // Paid and given another dish elsewhere while this device was away.
        Bill remoteKnown = makeBill(QStringLiteral("N-1"), QStringLiteral("77"));
        remoteKnown.orderedDishes.append(OrderedDish{makeDish(QStringLiteral("Pie"), QStringLiteral("Dessert"), 5.0), 1, {}, 2000});
        remoteKnown.alreadyPaid = true;
        Dish pie = makeDish(QStringLiteral("Pie"), QStringLiteral("Dessert"), 5.0);
        Json pieMap = sync::dishToSyncMap(pie);
        pieMap["photoDataString"] = "%%% not base64";
        Json soupMap = sync::dishToSyncMap(makeDish(QStringLiteral("Soup"), QStringLiteral("Main"), 4.0));
        soupMap["noMore"] = true;
        Json equalTime = Json::object();
        equalTime["password"] = "equal";
        equalTime["lastModified"] = localAdmin.lastModifiedMs();

        sync::MergedSync merged;
        merged.dishes = {soupMap, pieMap, parse(R"({"name":"No price","category":"X","unit":"u"})")};
        merged.categories = {QStringLiteral("Main"), QStringLiteral("Specials")};
        merged.staff = {sync::staffToSyncMap(Staff{{}, QStringLiteral("Impostor"), QStringLiteral("W01"), QStringLiteral("x")}),
                        parse(R"({"name":"Bo","code":"W02"})")};
        merged.bills = {remoteKnown.toJson(), makeBill(QStringLiteral("N-2")).toJson(), parse(R"({"orderNumber":"N-3"})")};
        merged.adminPassword = equalTime;

        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("skipped a received dish")));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("photo of \"?Pie\"? is not Base64")));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("skipped a received bill")));
        const auto applied = d.wait(d.db.run([merged](DatabaseWorker &w) { return sync::applyMerged(w, merged); }));
        QVERIFY2(applied.ok(), qPrintable(applied.error()));

        const auto dishes = d.wait(d.db.getAllDishes()).value();
        QCOMPARE(dishes.size(), 2);
        const Dish &newSoup = dishes[1].name == QLatin1String("Soup") ? dishes[1] : dishes[0];
        const Dish &newPie = dishes[1].name == QLatin1String("Pie") ? dishes[1] : dishes[0];
        QCOMPARE(*newSoup.id, soupId);
        QCOMPARE(newSoup.category, QStringLiteral("Main"));
        QCOMPARE(newSoup.price, 4.0);
        QVERIFY(newSoup.noStock);
        // An answer without the photo (from a device that never had it) keeps the local one:
        // answers reach every device, and a bystander must not lose its photos.
        QCOMPARE(newSoup.photo.value_or(QByteArray()), QByteArray("local photo"));
        QVERIFY(!newPie.photo);
        QVERIFY(d.wait(d.db.getAllCategories())->contains(QStringLiteral("Specials")));
        const auto staff = d.wait(d.db.getAllStaff()).value();
        QCOMPARE(staff.size(), 2);
        QCOMPARE(staff[0].staffName, QStringLiteral("Ana"));
        QVERIFY(PasswordHash::verify(QStringLiteral("1111"), staff[0].password));
        QCOMPARE(staff[1].password, QString());
        const Bill n1 = *d.wait(d.db.getBillByOrderNumber(QStringLiteral("N-1"))).value();
        QCOMPARE(n1.tableNumber, QStringLiteral("4"));
        QCOMPARE(n1.orderedDishes.size(), 2);
        QCOMPARE(n1.billPrice, 4.0 + 5.0);
        QVERIFY(n1.alreadyPaid);
        QVERIFY(d.wait(d.db.getBillByOrderNumber(QStringLiteral("N-2"))).value().has_value());
        QCOMPARE(d.wait(d.db.getAdminPassword())->password, localAdmin.password); // equal time: not applied

        // A newer password arrives as a hash from its device, or in the clear from an old one.
        sync::MergedSync newer;
        Json entry = Json::object();
        entry["password"] = "4321";
        entry["lastModified"] = localAdmin.lastModifiedMs() + 1;
        newer.adminPassword = entry;
        QVERIFY(d.wait(d.db.run([newer](DatabaseWorker &w) { return sync::applyMerged(w, newer); })).ok());
        QVERIFY(d.wait(d.db.verifyAdminPassword(QStringLiteral("4321"))));
        QVERIFY(PasswordHash::isHashForm(d.wait(d.db.getAdminPassword())->password));
    }

    void answerCarriesTheWholeDataSet()
    {
        Device d;
        Dish soup = makeDish(QStringLiteral("Soup"), QStringLiteral("Soup"), 3.0);
        soup.photo = QByteArray("\x89PNG", 4);
        QVERIFY(d.wait(d.db.addDish(soup)));
        QVERIFY(d.wait(d.db.addStaff(Staff{{}, QStringLiteral("Ana"), QStringLiteral("W01"), QStringLiteral("1111")})));
        QVERIFY(d.wait(d.db.addBill(makeBill(QStringLiteral("N-1")))));
        d.sync.setConnected(true);
        bool requested = false;
        QObject::connect(&d.sync.events(), &SyncEvents::syncRequested, [&] { requested = true; });

        Json request = Json::object();
        request["role"] = "admin";
        d.receive(sync::title::requestSync, {}, request);
        QTRY_COMPARE(d.client.sent.size(), 1);
        QVERIFY(requested);
        const Json env = d.sentEnvelope(0);
        QCOMPARE(env["title"].get<std::string>(), std::string(sync::title::syncAnswer));
        const Json &info = env["userInfo"];
        QStringList keys;
        for (auto it = info.begin(); it != info.end(); ++it)
            keys << QString::fromStdString(it.key());
        QCOMPARE(keys, QStringList({"dishes", "categories", "staff", "bills", "adminPassword", "brandingSettings"}));
        QCOMPARE(info["dishes"][0].dump(), sync::dishToSyncMap(soup).dump());
        QCOMPARE(info["dishes"][0]["photoDataString"].get<std::string>(), std::string("iVBORw=="));
        QCOMPARE(info["categories"].size(), size_t(9));
        QVERIFY(PasswordHash::isHashForm(QString::fromStdString(info["staff"][0]["password"].get<std::string>())));
        QCOMPARE(info["bills"][0]["orderNumber"].get<std::string>(), std::string("N-1"));
        QVERIFY(PasswordHash::isHashForm(QString::fromStdString(info["adminPassword"]["password"].get<std::string>())));
        QVERIFY(info["adminPassword"]["lastModified"].is_number_integer());
        QVERIFY(info["brandingSettings"].contains("logoDataBase64"));
    }

    void requestCollectsAnswers()
    {
        Device d(UserRole::admin, 300ms);
        Completion done;
        done.install(d.sync);
        Reports reports;
        reports.install(d.sync);
        bool offline = true;
        [&]() -> QCoro::Task<void> { offline = co_await d.sync.requestSync(); }();
        QVERIFY(!offline); // not connected: no request
        QVERIFY(!d.sync.isWaitingForSync());

        d.sync.setConnected(true);
        d.sync.setConnectedPeers({QStringLiteral("p1"), QStringLiteral("p2")});
        d.sync.requestSync();
        QTRY_COMPARE(d.client.sent.size(), 1);
        QCOMPARE(d.sentEnvelope(0).dump(), std::string(R"({"title":"requestSync","body":"","userInfo":{"role":"admin"}})"));
        QVERIFY(d.sync.isWaitingForSync());

        // Two peers: processed as soon as the second answer is in, well before the timer.
        d.receive(sync::title::syncAnswer, {}, answerWith({{"categories", parse(R"(["From p1"])")}}));
        QVERIFY(d.settle(1));
        QVERIFY(done.results.isEmpty());
        d.receive(sync::title::syncAnswer, {}, answerWith({{"categories", parse(R"(["From p2"])")}}));
        QTRY_COMPARE_WITH_TIMEOUT(done.results, QList<bool>{true}, 250);
        QVERIFY(d.wait(d.db.getAllCategories())->contains(QStringLiteral("From p2")));
        QCOMPARE(reports.ended.size(), 1);
        QCOMPARE(reports.ended[0].asked, 2);
        QCOMPARE(reports.ended[0].answered, 2);
        QVERIFY(reports.ended[0].merged);
        QCOMPARE(reports.ended[0].counts.categoriesAdded, 2);

        // One answer of two: processed when the collection time runs out.
        d.sync.requestSync();
        d.receive(sync::title::syncAnswer, {}, answerWith({{"categories", parse(R"(["Late"])")}}));
        QTest::qWait(100);
        QCOMPARE(done.results.size(), 1);
        QTRY_COMPARE(done.results, (QList<bool>{true, true}));
        QVERIFY(d.wait(d.db.getAllCategories())->contains(QStringLiteral("Late")));
        QTRY_COMPARE(reports.ended.size(), 2);
        QCOMPARE(reports.ended[1].answered, 1);
        QCOMPARE(reports.ended[1].counts.categoriesAdded, 1);

        // No answer at all: the collection ends with nothing merged, and the report says so.
        d.sync.requestSync();
        QTRY_COMPARE(done.results, (QList<bool>{true, true, false}));
        QCOMPARE(reports.ended.size(), 3);
        QCOMPARE(reports.ended[2].asked, 2);
        QCOMPARE(reports.ended[2].answered, 0);

        // An answer that only repeats what is here changes nothing, and is reported so.
        d.sync.requestSync();
        d.receive(sync::title::syncAnswer, {}, answerWith({{"categories", parse(R"(["Late"])")}}));
        QTRY_COMPARE(reports.ended.size(), 4);
        QCOMPARE(reports.ended[3].answered, 1);
        QVERIFY(reports.ended[3].merged);
        QVERIFY(reports.ended[3].counts.nothing());
    }

    // A large restaurant's answer comes long after the collection time (seconds to build,
    // send and read): it is still merged. One after no request of this device is not.
    void lateAnswerToOwnRequestIsMerged()
    {
        Device d(UserRole::admin, 50ms);
        d.sync.setConnected(true);
        d.sync.setConnectedPeers({QStringLiteral("p1")});
        d.receive(sync::title::syncAnswer, {}, answerWith({{"categories", parse(R"(["Unasked"])")}}));
        QVERIFY(d.settle(1));
        d.sync.requestSync();
        QTRY_VERIFY(!d.sync.isWaitingForSync());
        QTest::qWait(500); // ten collection times
        d.receive(sync::title::syncAnswer, {}, answerWith({{"categories", parse(R"(["Slow"])")}}));
        QTRY_VERIFY(d.wait(d.db.getAllCategories())->contains(QStringLiteral("Slow")));
        QVERIFY(!d.wait(d.db.getAllCategories())->contains(QStringLiteral("Unasked")));
    }

    void requestWithoutPeersFails()
    {
        Device d;
        d.sync.setConnected(true);
        bool result = true;
        [&]() -> QCoro::Task<void> { result = co_await d.sync.requestSync(); }();
        QVERIFY(!result);
        QVERIFY(d.client.sent.isEmpty());
    }

    // An answer to no request of this device is dropped unread. Answers to its own request that
    // overlap are applied one buffer at a time, so nothing is added twice; a malformed answer
    // changes nothing.
    void answersOnlyToOwnRequestWithoutDuplicates()
    {
        Device d;
        Completion done;
        done.install(d.sync);
        const Json unasked = answerWith({{"categories", parse(R"(["Unasked"])")}});
        d.receive(sync::title::syncAnswer, {}, unasked);
        QTest::qWait(100);
        QVERIFY(done.results.isEmpty());
        QVERIFY(!d.wait(d.db.getAllCategories())->contains(QStringLiteral("Unasked")));

        d.sync.setConnected(true);
        d.sync.setConnectedPeers({QStringLiteral("other")});
        d.sync.requestSync();
        QTRY_COMPARE(d.client.sent.size(), 1);
        const Json answer = answerWith({{"dishes", Json::array({sync::dishToSyncMap(makeDish(QStringLiteral("Pie"), QStringLiteral("Dessert"), 5))})},
                                        {"categories", parse(R"(["Specials"])")},
                                        {"staff", Json::array({sync::staffToSyncMap(Staff{{}, QStringLiteral("Bo"), QStringLiteral("W02"), {}})})},
                                        {"bills", Json::array({makeBill(QStringLiteral("N-9")).toJson()})}});
        for (int i = 0; i < 4; ++i)
            d.receive(sync::title::syncAnswer, {}, answer);
        d.receive(sync::title::syncAnswer, {}, parse(R"({"bills":{"orderNumber":"N-10"}})"));
        QTRY_VERIFY(done.results.size() >= 2 && done.results.contains(false));
        QTRY_COMPARE(done.results.count(true) + done.results.count(false), done.results.size());
        QTest::qWait(200);
        QCOMPARE(d.wait(d.db.getAllDishes())->size(), 1);
        QCOMPARE(d.wait(d.db.getAllCategories())->count(QStringLiteral("Specials")), 1);
        QCOMPARE(d.wait(d.db.getAllStaff())->size(), 1);
        QCOMPARE(d.wait(d.db.getAllBills())->size(), 1);
    }

    void twoDevicesEndToEnd()
    {
        Device a(UserRole::admin), b(UserRole::cook);
        for (Device *x : {&a, &b}) {
            x->sync.setConnected(true);
            x->sync.setConnectedPeers({QStringLiteral("other")});
        }
        QVERIFY(b.wait(b.db.addDish(makeDish(QStringLiteral("Pho"), QStringLiteral("Soup"), 9))));
        QVERIFY(b.wait(b.db.addBill(makeBill(QStringLiteral("B-1")))));
        QVERIFY(a.wait(a.db.addBill(makeBill(QStringLiteral("A-1")))));
        Completion doneA, doneB;
        doneA.install(a.sync);
        doneB.install(b.sync);
        Reports reports;
        reports.install(a.sync);

        a.sync.requestSync();
        QTRY_COMPARE(a.client.sent.size(), 1);
        b.receive(a.client.sent[0]);
        QTRY_COMPARE(b.client.sent.size(), 1);
        a.receive(b.client.sent[0]);
        QTRY_COMPARE(doneA.results, QList<bool>{true});
        QCOMPARE(a.wait(a.db.getAllDishes())->first().name, QStringLiteral("Pho"));
        QCOMPARE(a.wait(a.db.getAllBills())->size(), 2);
        QVERIFY(doneB.results.isEmpty());
        QCOMPARE(reports.ended.size(), 1);
        QCOMPARE(reports.ended[0].answered, 1);
        QCOMPARE(reports.ended[0].counts.dishesAdded, 1);
        QCOMPARE(reports.ended[0].counts.billsAdded, 1);
        QCOMPARE(reports.ended[0].counts.dishesChanged, 0);
    }

    // The restaurant key decides who understands whom: a device with another key drops the
    // request unread and answers nothing; given the same key it answers, and the answer is
    // understood. The key takes effect for the very next message, sent and received.
    void restaurantKeyDecidesWhoUnderstands()
    {
        Device a(UserRole::admin), b(UserRole::cook);
        for (Device *x : {&a, &b}) {
            x->sync.setConnected(true);
            x->sync.setConnectedPeers({QStringLiteral("other")});
        }
        QVERIFY(b.wait(b.db.addCategory(QStringLiteral("From b"))));
        a.sync.setPassPhrase(QStringLiteral("KEY7-AB2C"));

        a.sync.requestSync();
        QTRY_COMPARE(a.client.sent.size(), 1);
        b.receive(a.client.sent[0]);
        QVERIFY(b.settle(1));
        QCOMPARE(b.dropped.size(), 1);
        QCOMPARE(b.handled.size(), 0);
        QTest::qWait(50);
        QVERIFY(b.client.sent.isEmpty());

        b.sync.setPassPhrase(QStringLiteral("KEY7-AB2C"));
        b.receive(a.client.sent[0]);
        QVERIFY(b.settle(2));
        QCOMPARE(b.handled.size(), 1);
        QTRY_COMPARE(b.client.sent.size(), 1);
        // The answer went out under the new key: the old one cannot read it.
        QVERIFY(!CryptoJSAES::decryptString(b.client.sent[0], kPassPhrase));
        a.receive(b.client.sent[0]);
        QTRY_VERIFY(a.wait(a.db.getAllCategories())->contains(QStringLiteral("From b")));
    }
};

QTEST_GUILESS_MAIN(TestFullSync)
#include "tst_full_sync.moc"
