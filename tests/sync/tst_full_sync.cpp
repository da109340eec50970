#include "sync_fixture.h"

#include "sync/full_sync_parts.h"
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


// The restaurant a device holds, as text to compare: dishes (photos included), categories,
// staff, bills and the administrator password.
std::string restaurantOf(Device &d)
{
    Json all = Json::object();
    const auto dishes = d.wait(d.db.getAllDishes());
    const auto categories = d.wait(d.db.getAllCategories());
    const auto staff = d.wait(d.db.getAllStaff());
    const auto bills = d.wait(d.db.getAllBills());
    for (const auto &dish : *dishes) {
        Json j = dish.toJson();
        j.erase("id");
        j["photo"] = dish.photo ? dish.photo->toBase64().toStdString() : std::string();
        all["dishes"].push_back(std::move(j));
    }
    for (const auto &c : *categories)
        all["categories"].push_back(c.toStdString());
    for (const auto &st : *staff)
        all["staff"].push_back(Json{st.staffName.toStdString(), st.staffCode.toStdString(), st.password.toStdString()});
    for (const auto &b : *bills)
        all["bills"].push_back(b.toJson());
    const auto admin = d.wait(d.db.getAdminPassword());
    all["admin"] = admin ? admin->lastModifiedMs() : 0;
    return all.dump(1);
}

// A device that answers: dishes with photos (two kinds of them), staff, bills, a newer
// administrator password; and a requester's local data that the answers meet.
void seedAnswerer(Device &d)
{
    for (int i = 0; i < 7; ++i) {
        Dish dish = makeDish(QStringLiteral("Dish %1").arg(i), i % 2 ? QStringLiteral("Soup") : QStringLiteral("Specials"), 3 + i);
        dish.photo = QByteArray(3000 + i, char('a' + i));
        QVERIFY(d.wait(d.db.addDish(dish)));
    }
    QVERIFY(d.wait(d.db.addCategory(QStringLiteral("Specials"))));
    QVERIFY(d.wait(d.db.addStaff(Staff{{}, QStringLiteral("Ana"), QStringLiteral("W01"), QStringLiteral("1111")})));
    for (int i = 0; i < 23; ++i) {
        Bill b = makeBill(QStringLiteral("S-%1").arg(i));
        b.orderedDishes.append(OrderedDish{makeDish(QStringLiteral("Dish 1"), QStringLiteral("Soup"), 4.0), 1, {}, 2000});
        b.billPrice = Bill::totalOf(b.orderedDishes);
        QVERIFY(d.wait(d.db.addBill(b)));
    }
    QVERIFY(d.wait(d.db.run([](DatabaseWorker &w) { return w.updateAdminPasswordFromSync(QStringLiteral("9999"), 4102444800000); })));
}

void seedRequester(Device &d)
{
    Dish local = makeDish(QStringLiteral("Dish 3"), QStringLiteral("Soup"), 99);
    local.photo = QByteArray("old photo");
    QVERIFY(d.wait(d.db.addDish(local)));
    QVERIFY(d.wait(d.db.addBill(makeBill(QStringLiteral("S-4"))))); // the same bill with fewer lines
    QVERIFY(d.wait(d.db.addBill(makeBill(QStringLiteral("R-1")))));
}

// `source` answers `requester` (as "source") in ten parts, photos in them.
void pairForParts(Device &source, Device &requester)
{
    seedAnswerer(source);
    source.sync.setConnected(true);
    source.sync.fullSync().setPartSize(10000, 5);
    requester.sync.setConnected(true);
    requester.sync.setConnectedPeers({QStringLiteral("source")});
    requester.sync.fullSync().setPhotosByFetch(false);
}

// Delivers what `from` sent to `peer` since `first`, as sent by `as`; the number delivered.
qsizetype relay(Device &from, qsizetype first, const QString &peer, Device &to, const QString &as)
{
    qsizetype n = 0;
    for (qsizetype i = first; i < from.client.sentTo.size(); ++i)
        if (from.client.sentTo[i].first == peer) {
            to.receive(from.client.sentTo[i].second, as);
            ++n;
        }
    return n;
}

// The n-th full-sync request `d` sent (it also sends catch-up summaries), once it is out.
QString sentRequest(const Device &d, int n = 0)
{
    QString found;
    (void)QTest::qWaitFor([&] {
        int seen = 0;
        for (qsizetype i = 0; i < d.client.sent.size(); ++i)
            if (d.sentEnvelope(i)["title"] == sync::title::requestSync && seen++ == n) {
                found = d.client.sent[i];
                return true;
            }
        return false;
    });
    return found;
}

// The part messages `from` sent, deciphered.
std::vector<Json> sentParts(const Device &from)
{
    std::vector<Json> out;
    for (const auto &[peer, text] : from.client.sentTo) {
        Json env = Json::parse(CryptoJSAES::decryptString(text, kPassPhrase).value().toStdString());
        if (env["title"] == sync::title::syncAnswerPart)
            out.push_back(env["userInfo"]);
    }
    return out;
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
        // To the requester alone (a request of the earlier form: the single-message answer).
        QTRY_COMPARE(d.client.sentTo.size(), 1);
        QVERIFY(requested);
        QVERIFY(d.client.sent.isEmpty());
        QCOMPARE(d.client.sentTo[0].first, QStringLiteral("peer-1"));
        const Json env = Json::parse(CryptoJSAES::decryptString(d.client.sentTo[0].second, kPassPhrase).value().toStdString());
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
        {
            const Json request = d.sentEnvelope(0);
            QCOMPARE(request["userInfo"]["role"].get<std::string>(), std::string("admin"));
            QVERIFY(request["userInfo"]["parts"] == Json(true));
            QVERIFY(!request["userInfo"]["requestId"].get<std::string>().empty());
        }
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

    // An answer in parts gives exactly what the same answer in one message gives, on a device
    // that holds some of it already; progress counts every part and record announced.
    void partsGiveWhatTheWholeAnswerGives()
    {
        Device source, whole(UserRole::admin), inParts(UserRole::admin);
        seedAnswerer(source);
        source.sync.setConnected(true);
        source.sync.fullSync().setPartSize(10000, 5); // two dishes, five bills per part
        for (Device *d : {&whole, &inParts}) {
            seedRequester(*d);
            d->sync.setConnected(true);
            d->sync.setConnectedPeers({QStringLiteral("source")});
            d->sync.fullSync().setPhotosByFetch(false); // photos in the parts, as the whole answer has them
        }
        Reports reports;
        reports.install(inParts.sync);
        QList<FullSyncProgress> progress;
        QObject::connect(&inParts.sync.fullSync(), &FullSync::progressChanged,
                         [&](const FullSyncProgress &p) { progress.append(p); });

        whole.sync.fullSync().setAskInParts(false);
        for (Device *d : {&whole, &inParts}) {
            const QString name = d == &whole ? QStringLiteral("whole") : QStringLiteral("parts");
            d->sync.requestSync();
            const qsizetype first = source.client.sentTo.size();
            source.receive(sentRequest(*d), name);
            // part 0, dishes two a part, bills five a part
            const qsizetype expected = d == &whole ? 1 : 1 + 4 + 5;
            QTRY_COMPARE(source.client.sentTo.size(), first + expected);
            QCOMPARE(relay(source, first, name, *d, QStringLiteral("source")), expected);
        }
        QTRY_COMPARE(reports.ended.size(), 1);
        QTRY_VERIFY(!whole.sync.isWaitingForSync());
        QTest::qWait(100);
        QCOMPARE(restaurantOf(inParts), restaurantOf(whole));
        QVERIFY(reports.ended[0].merged);
        QCOMPARE(reports.ended[0].answered, 1);
        QCOMPARE(reports.ended[0].counts.billsAdded, 22);
        QCOMPARE(reports.ended[0].counts.billsChanged, 1);
        QCOMPARE(progress.last().answered, 1);
        QCOMPARE(progress.last().parts, 10);
        QCOMPARE(progress.last().partsAnnounced, 10);
        QCOMPARE(progress.last().records, progress.last().recordsAnnounced);
        QCOMPARE(progress.last().records, 7 + 1 + 23 + qint64(source.wait(source.db.getAllCategories())->size()));
        // The dish whose photo the requester held in the same form travels without it.
        const Json photoOf3 = [&] {
            const std::vector<Json> parts = sentParts(source);
            for (const Json &part : parts)
                for (const Json &dish : part.value("dishes", Json::array()))
                    if (dish["name"] == "Dish 3")
                        return dish;
            return Json();
        }();
        QVERIFY(!photoOf3["photoDataString"].get<std::string>().empty()); // it held another photo
    }

    // A loaded device reads its data and builds its first part after the collection time: its
    // answer is still taken part by part, and told once, when its last part is in. A part of an
    // earlier request of this device is not.
    void partsAfterTheCollectionAreTaken()
    {
        Device source, requester(UserRole::admin, 50ms);
        pairForParts(source, requester);
        Reports reports;
        reports.install(requester.sync);
        Completion completion;
        completion.install(requester.sync);
        QStringList reasons;
        QObject::connect(&requester.sync.fullSync(), &FullSync::partDropped, [&](const QString &r) { reasons << r; });

        requester.sync.requestSync();
        source.receive(sentRequest(requester), QStringLiteral("r"));
        QTRY_COMPARE(source.client.sentTo.size(), 10);
        QTRY_COMPARE(reports.ended.size(), 1); // nothing came within the collection
        QCOMPARE(reports.ended[0].answered, 0);
        const qsizetype told = completion.results.size();
        QTest::qWait(300); // two collection times between parts
        for (int i = 0; i < 10; ++i) {
            requester.receive(source.client.sentTo[i].second, QStringLiteral("source"));
            QTest::qWait(i == 4 ? 300 : 0);
        }
        QTRY_COMPARE(requester.sync.fullSync().progress().answered, 1);
        QTRY_COMPARE(completion.results.size(), told + 1);
        QVERIFY(completion.results.last());
        QCOMPARE(restaurantOf(requester), restaurantOf(source));
        QVERIFY2(reasons.isEmpty(), qPrintable(reasons.join(u'\n')));

        // Asked again: the first request's parts are no longer taken.
        requester.sync.requestSync();
        (void)sentRequest(requester, 1);
        requester.receive(source.client.sentTo[0].second, QStringLiteral("source"));
        QTRY_COMPARE(reasons.size(), 1);
        QVERIFY2(reasons[0].contains(QLatin1String("no open request")), qPrintable(reasons[0]));
    }

    // Photos by fetch: two devices hold the same dishes and photos; each photo the requester
    // lacks comes once, some from each device, and it ends with what they hold — also when it
    // holds another photo of one dish.
    void photosFetchedOnceFromTwo()
    {
        // A photo's digest as every device of this version names it: the first 16 bytes of
        // its SHA-256, in hexadecimal.
        QCOMPARE(sync::photoDigest("a photo"), QStringLiteral("d4e24d749a4fe2f161af2de913c0402b"));
        Device one, two, requester(UserRole::admin);
        seedAnswerer(one);
        seedAnswerer(two);
        for (Device *d : {&one, &two})
            d->sync.setConnected(true);
        Dish held = makeDish(QStringLiteral("Dish 3"), QStringLiteral("Soup"), 99);
        held.photo = QByteArray("old photo");
        QVERIFY(requester.wait(requester.db.addDish(held)));
        requester.sync.setConnected(true);
        requester.sync.setConnectedPeers({QStringLiteral("one"), QStringLiteral("two")});
        Reports reports;
        reports.install(requester.sync);
        QStringList reasons;
        QObject::connect(&requester.sync.fullSync(), &FullSync::partDropped, [&](const QString &r) { reasons << r; });

        requester.sync.requestSync();
        const QString request = sentRequest(requester);
        one.receive(request, QStringLiteral("r"));
        two.receive(request, QStringLiteral("r"));
        qsizetype seenOne = 0, seenTwo = 0, fromRequester = 0;
        // The room: what each sends to another is delivered, in order.
        const auto deliver = [&] {
            for (; seenOne < one.client.sentTo.size(); ++seenOne)
                requester.receive(one.client.sentTo[seenOne].second, QStringLiteral("one"));
            for (; seenTwo < two.client.sentTo.size(); ++seenTwo)
                requester.receive(two.client.sentTo[seenTwo].second, QStringLiteral("two"));
            for (; fromRequester < requester.client.sentTo.size(); ++fromRequester) {
                const auto &[peer, text] = requester.client.sentTo[fromRequester];
                (peer == QLatin1String("one") ? one : two).receive(text, QStringLiteral("r"));
            }
        };
        QVERIFY(QTest::qWaitFor([&] {
            deliver();
            return !reports.ended.isEmpty();
        }, 20000));
        // One and two hold the same restaurant but for their staff's password hashes (salted
        // apart): the requester holds that of the answer whose staff came first.
        const auto holdsTheirs = [&] {
            const std::string here = restaurantOf(requester);
            return here == restaurantOf(one) || here == restaurantOf(two);
        };
        QTest::qWait(100);
        QVERIFY(holdsTheirs());
        QCOMPARE(reports.ended[0].answered, 2);
        QVERIFY2(reasons.isEmpty(), qPrintable(reasons.join(u'\n')));

        // Every photo once: none in the parts, each of the seven in one "syncPhotos".
        int inParts = 0, fetched = 0;
        QHash<QString, int> perDevice;
        for (Device *d : {&one, &two})
            for (const auto &[peer, text] : d->client.sentTo) {
                const Json env = Json::parse(CryptoJSAES::decryptString(text, kPassPhrase).value().toStdString());
                const Json &info = env["userInfo"];
                if (env["title"] == sync::title::syncAnswerPart)
                    for (const Json &dish : info.value("dishes", Json::array()))
                        inParts += !dish["photoDataString"].get<std::string>().empty();
                if (env["title"] == sync::title::syncPhotos) {
                    fetched += int(info["photos"].size());
                    perDevice[d == &one ? QStringLiteral("one") : QStringLiteral("two")] += int(info["photos"].size());
                }
            }
        QCOMPARE(inParts, 0);
        QCOMPARE(fetched, 7); // "Dish 3" too: the photo held here is another one
        QVERIFY2(perDevice.value(QStringLiteral("one")) >= 3 && perDevice.value(QStringLiteral("two")) >= 3,
                 qPrintable(QStringLiteral("%1 / %2").arg(perDevice.value(QStringLiteral("one"))).arg(perDevice.value(QStringLiteral("two")))));
        QCOMPARE(requester.sync.fullSync().progress().photos, 7);
        QCOMPARE(requester.sync.fullSync().progress().photosWanted, 7);

        // Asked again: every photo is held now, none is fetched.
        const qsizetype photosBefore = fetched;
        requester.sync.requestSync();
        const QString again = sentRequest(requester, 1);
        one.receive(again, QStringLiteral("r"));
        two.receive(again, QStringLiteral("r"));
        QVERIFY(QTest::qWaitFor([&] {
            deliver();
            return reports.ended.size() == 2;
        }, 20000));
        QCOMPARE(requester.sync.fullSync().progress().photosWanted, 0);
        QCOMPARE(photosBefore, 7);
        QVERIFY(holdsTheirs());
    }

    // Photos the requester holds are left out; what it ends with is the same.
    void photosHeldAreNotSentAgain()
    {
        Device source, requester(UserRole::admin);
        seedAnswerer(source);
        source.sync.setConnected(true);
        requester.sync.setConnected(true);
        requester.sync.setConnectedPeers({QStringLiteral("source")});
        requester.sync.fullSync().setPhotosByFetch(false);
        Reports reports;
        reports.install(requester.sync);
        for (int round = 0; round < 2; ++round) {
            const qsizetype first = source.client.sentTo.size();
            requester.sync.requestSync();
            source.receive(sentRequest(requester, round), QStringLiteral("r"));
            QTRY_VERIFY(source.client.sentTo.size() >= first + 3);
            QTest::qWait(50);
            relay(source, first, QStringLiteral("r"), requester, QStringLiteral("source"));
            QTRY_COMPARE(reports.ended.size(), round + 1);
        }
        QTest::qWait(100);
        const std::vector<Json> parts = sentParts(source);
        int withPhoto = 0, withDigest = 0;
        for (const Json &part : parts)
            for (const Json &dish : part.value("dishes", Json::array())) {
                withPhoto += !dish["photoDataString"].get<std::string>().empty();
                withDigest += dish.contains("photoDigest");
            }
        QCOMPARE(withPhoto, 7);  // the first time only
        QCOMPARE(withDigest, 7); // the second time
        QCOMPARE(restaurantOf(requester), restaurantOf(source));
    }

    // Parts that do not belong, repeated or out of order are dropped with their reason; an
    // answer broken off leaves only part of it applied, and asking again completes it.
    // A window: the answering device has at most that many messages out that the requester
    // has not taken in; each "syncTaken" lets the next go. The data is the same in the end.
    void answerKeepsToTheRequestersWindow()
    {
        Device source, requester(UserRole::admin);
        pairForParts(source, requester);
        requester.sync.fullSync().setWindow(2);
        source.sync.setConnectedPeers({QStringLiteral("r")});
        Reports reports;
        reports.install(requester.sync);

        requester.sync.requestSync();
        source.receive(sentRequest(requester), QStringLiteral("r"));
        QTRY_COMPARE(source.client.sentTo.size(), 2);
        QTest::qWait(200);
        QCOMPARE(source.client.sentTo.size(), 2); // until the requester takes some in

        // Relayed both ways until the answer is in: never more than two parts beyond the count
        // the source was told.
        qsizetype toRequester = 0, toSource = 0;
        int takenTold = 0, takenMessages = 0;
        for (int step = 0; step < 200 && reports.ended.isEmpty(); ++step) {
            const qsizetype parts = source.client.sentTo.size();
            QVERIFY2(parts <= takenTold + 2, qPrintable(QStringLiteral("%1 parts out, %2 taken").arg(parts).arg(takenTold)));
            relay(source, toRequester, QStringLiteral("r"), requester, QStringLiteral("source"));
            toRequester = parts;
            for (; toSource < requester.client.sentTo.size(); ++toSource) {
                const auto &[peer, text] = requester.client.sentTo[toSource];
                const Json env = Json::parse(CryptoJSAES::decryptString(text, kPassPhrase).value().toStdString());
                QCOMPARE(peer, QStringLiteral("source"));
                QCOMPARE(env["title"].get<std::string>(), std::string(sync::title::syncTaken));
                takenTold = std::max(takenTold, env["userInfo"]["taken"].get<int>());
                ++takenMessages;
                source.receive(text, QStringLiteral("r"));
            }
            QTest::qWait(20);
        }
        QCOMPARE(reports.ended.size(), 1);
        QCOMPARE(reports.ended[0].answered, 1);
        QCOMPARE(source.client.sentTo.size(), 10);
        QVERIFY(takenMessages >= 4); // ten parts through a window of two
        QCOMPARE(restaurantOf(requester), restaurantOf(source));

        // Counts that do not fit are read as no window, or dropped.
        QCOMPARE(sync::readRequest(Json::parse(R"({"parts":true,"requestId":"q","window":65})")).window, 0);
        QCOMPARE(sync::readRequest(Json::parse(R"({"parts":true,"requestId":"q","window":"2"})")).window, 0);
        QCOMPARE(sync::readRequest(Json::parse(R"({"parts":true,"requestId":"q","window":3})")).window, 3);
        for (const char *bad : {R"({"requestId":"q","taken":-1})", R"({"requestId":"q","taken":1.5})", R"({"taken":1})",
                                R"({"requestId":"q","taken":18446744073709551615})", R"({"requestId":"q"})"})
            QVERIFY2(!sync::readTaken(Json::parse(bad)), bad);
        QCOMPARE(sync::readTaken(Json::parse(R"({"requestId":"q","taken":7})"))->taken, 7);

        // Asked again, the answer to the new request starts at once and waits for its window;
        // once the requester has left the room, the answer ends.
        qsizetype before = source.client.sentTo.size();
        requester.sync.requestSync();
        source.receive(sentRequest(requester, 1), QStringLiteral("r"));
        QTRY_COMPARE(source.client.sentTo.size(), before + 2);
        QTest::qWait(100);
        QCOMPARE(source.client.sentTo.size(), before + 2);
        QVERIFY(source.sync.fullSync().answeringInPartsTo(QStringLiteral("r")));
        source.sync.setConnectedPeers({});
        QTRY_VERIFY(!source.sync.fullSync().answeringInPartsTo(QStringLiteral("r")));
        QCOMPARE(source.client.sentTo.size(), before + 2);

        // The test ends with an answer waiting for its window: it ends with the device.
        source.sync.setConnectedPeers({QStringLiteral("r")});
        before = source.client.sentTo.size();
        requester.sync.requestSync();
        source.receive(sentRequest(requester, 2), QStringLiteral("r"));
        QTRY_COMPARE(source.client.sentTo.size(), before + 2);
    }

    void partsOutOfPlaceAreDropped()
    {
        Device source, requester(UserRole::admin);
        pairForParts(source, requester);
        QStringList reasons;
        QObject::connect(&requester.sync.fullSync(), &FullSync::partDropped, [&](const QString &r) { reasons << r; });
        Reports reports;
        reports.install(requester.sync);

        requester.sync.requestSync();
        source.receive(sentRequest(requester), QStringLiteral("r"));
        QTRY_COMPARE(source.client.sentTo.size(), 10);
        QTest::qWait(50);
        const auto part = [&](int i) { return source.client.sentTo[i].second; };
        requester.receive(part(0), QStringLiteral("stranger"));
        requester.receive(part(0), QStringLiteral("source"));
        requester.receive(part(0), QStringLiteral("source"));
        requester.receive(part(1), QStringLiteral("source"));
        requester.receive(part(3), QStringLiteral("source")); // part 2 is missing
        requester.receive(part(4), QStringLiteral("source"));
        QTRY_COMPARE(reports.ended.size(), 1);
        QCOMPARE(reasons.size(), 4);
        QVERIFY2(reasons[0].contains(QLatin1String("not asked")), qPrintable(reasons[0]));
        QVERIFY2(reasons[1].contains(QLatin1String("again")), qPrintable(reasons[1]));
        QVERIFY2(reasons[2].contains(QLatin1String("broken off")), qPrintable(reasons[2]));
        // The request ended with the broken answer: nothing more of that answer is taken.
        QVERIFY2(reasons[3].contains(QLatin1String("already broken off")), qPrintable(reasons[3]));
        QCOMPARE(reports.ended[0].answered, 0);
        QCOMPARE(requester.wait(requester.db.getAllDishes())->size(), 2); // of parts 0 and 1
        QVERIFY(requester.wait(requester.db.getAllBills())->isEmpty());
        // The missing part, late: the answer stays broken off.
        requester.receive(part(2), QStringLiteral("source"));
        QTRY_COMPARE(reasons.size(), 5);
        QVERIFY2(reasons[4].contains(QLatin1String("already broken off")), qPrintable(reasons[4]));
        // Too large, before anything else is read.
        requester.sync.fullSync().collectPart(Json::object(), QStringLiteral("source"), sync::kMaxPartBytes + 1);
        QVERIFY2(reasons.last().contains(QLatin1String("over the limit")), qPrintable(reasons.last()));

        // Asked again: the whole answer arrives and the requester ends with everything.
        const qsizetype first = source.client.sentTo.size();
        requester.sync.requestSync();
        source.receive(sentRequest(requester, 1), QStringLiteral("r"));
        QTRY_VERIFY(source.client.sentTo.size() >= first + 9);
        QTest::qWait(50);
        relay(source, first, QStringLiteral("r"), requester, QStringLiteral("source"));
        QTRY_COMPARE(reports.ended.size(), 2);
        QCOMPARE(reports.ended[1].answered, 1);
        QCOMPARE(restaurantOf(requester), restaurantOf(source));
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
        b.receive(a.client.sent[0], QStringLiteral("a"));
        // Part 0 (categories, staff, ...), one of dishes, one of bills; to a alone.
        QTRY_COMPARE(b.client.sentTo.size(), 3);
        QVERIFY(b.client.sent.isEmpty());
        for (const auto &[peer, text] : std::as_const(b.client.sentTo)) {
            QCOMPARE(peer, QStringLiteral("a"));
            a.receive(text, QStringLiteral("other"));
        }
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
        b.receive(a.client.sent[0], QStringLiteral("a"));
        QVERIFY(b.settle(2));
        QCOMPARE(b.handled.size(), 1);
        QTRY_COMPARE(b.client.sentTo.size(), 1);
        // The answer went out under the new key: the old one cannot read it.
        QVERIFY(!CryptoJSAES::decryptString(b.client.sentTo[0].second, kPassPhrase));
        a.receive(b.client.sentTo[0].second, QStringLiteral("other"));
        QTRY_VERIFY(a.wait(a.db.getAllCategories())->contains(QStringLiteral("From b")));
    }
};

QTEST_GUILESS_MAIN(TestFullSync)
#include "tst_full_sync.moc"
