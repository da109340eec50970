/*
 * Tests the app's state layer. Each test builds a Station, usually prepares it with seeded rows,
 * then drives a notifier through QCoro tasks or QML-style calls. It checks four things: the
 * notifier's items, the row signals its list model emits (counted by ModelWatch under the fatal
 * model tester), the messages the station's sender records, and what the database returns when
 * read with wait(). Data-driven tests pair each slot with a _data table read through QFETCH. Two
 * pieces of process-wide state are changed and put back: the translation catalogue with the
 * default locale, and the clock override in the cart test.
 */
#include "appstate_fixture.h"
#include "model_watch.h"
#include "sync/sync_store.h"
#include "util/clock.h"
#include "util/password_hash.h"

#include <QPointer>
#include <QScopeGuard>
#include <QSemaphore>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

#include <QCoro/QCoroTask>
#include <QCoro/QCoroTimer>

#include <atomic>
#include <functional>
#include <stdexcept>

using namespace tablebee;
using namespace tablebee::testing;

namespace {

// Builds branding settings with every field set, so the save row and the sync test can compare
// header, footer, logo and colours against what was stored and shown.
BrandingSettings chezNous()
{
    BrandingSettings s;
    s.logoData = QByteArray("\x89PNG\r\n", 6);
    s.primaryColor = 0xFF336699;
    s.secondaryColor = 0xFF993366;
    s.receiptHeader = QStringLiteral("Chez Nous");
    s.receiptFooter = QStringLiteral("À bientôt");
    // Newer than the default row either device wrote when its file was made.
    s.lastModified = QDateTime::currentMSecsSinceEpoch() + 60000;
    return s;
}

// One change a screen asks for, what the state must show by the time it is announced, what
// is announced, and what the other device has made of it once received.
struct Change {
    // Starts the operation; the task's bool is the operation's own result, and the test requires
    // it to be true.
    std::function<QCoro::Task<bool>(AppState &)> run;
    // Called three times: before the change (must be false), from the sender hook at the moment of
    // sending, and after the task ends (must be true).
    std::function<bool(Station &)> shown;
    QString title;
    QString body; ///< empty: the JSON text of the payload
    // The member of the message's userInfo that must exist and hold the payload checked by
    // payloadOk.
    QString payloadKey;
    // Judges the payload taken from userInfo under payloadKey; the Json text is printed if it
    // fails.
    std::function<bool(const Json &)> payloadOk;
    // Run on a second device after it has received and settled the message, reading that device's
    // database rather than the sending station's.
    std::function<bool(testing::Device &)> applied;
    /// An order: announced as soon as it is written, before its row shows.
    bool announcedFirst = false;
};

// Captures the expected Json by value, so the returned predicate still holds it after the _data
// function's locals are gone; the comparison is Json equality.
std::function<bool(const Json &)> equals(Json expected)
{
    return [expected](const Json &v) { return v == expected; };
}

} // namespace

// Lets QTest::addColumn<Change> and QFETCH carry the whole struct through the data table; this
// needs Change to be default constructible and copyable, which its std::function, QString and bool
// members allow.
Q_DECLARE_METATYPE(Change)

class TestAppState : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Runs once before every test slot.
    void initTestCase()
    {
        // Qt's test mode sends QStandardPaths locations to test-only directories, so the stores
        // the tests open stay apart from a user's own data.
        QStandardPaths::setTestModeEnabled(true);
        // English is loaded first so every translated text compared later is the English one,
        // except where textsFollowTheLanguage switches it and switches back.
        QVERIFY(useCatalogue(QStringLiteral("en")));
    }

    // One row per screen action. Each row says how to run it, how the station shows it, the
    // message title, body and payload, and how a second device must look once it has applied the
    // message.
    void changesAreWrittenReloadedThenAnnounced_data()
    {
        QTest::addColumn<Change>("change");

        // The same coffee value is captured by run and by equals, so the expected payload is
        // exactly the JSON of the dish that was added.
        const Dish coffee = makeDish(QStringLiteral("Coffee"), QStringLiteral("Beverage"), 3.5);
        // Body is empty here, so the sent body must equal the dumped payload text.
        QTest::newRow("addDish") << Change{
            [coffee](AppState &a) { return a.dishes().addDish(coffee); },
            [](Station &s) { return any(s.app.dishes().items(), [](const Dish &d) { return d.name == "Coffee"; }); },
            QStringLiteral("dishAdded"),
            QString(),
            QStringLiteral("dish"),
            equals(coffee.toJson()),
            [](testing::Device &d) {
                // Matches by name and price, not by id, because the receiving device gives rows
                // its own ids.
                return any(wait(d.db.getAllDishes()).value(),
                           [](const Dish &x) { return x.name == "Coffee" && x.price == 3.5; });
            }};

        // Id 7 makes this an update of a dish the prepared station already holds; shown looks for
        // the new name under that same id.
        Dish greenTea = makeDish(QStringLiteral("Green Tea"), QStringLiteral("Beverage"), 2.8);
        greenTea.id = 7;
        QTest::newRow("updateDish renames") << Change{
            [greenTea](AppState &a) { return a.dishes().updateDish(greenTea); },
            [](Station &s) {
                return any(s.app.dishes().items(), [](const Dish &d) { return d.name == "Green Tea" && d.id == 7; });
            },
            QStringLiteral("dishUpdated"),
            QString(),
            QStringLiteral("dish"),
            equals(greenTea.toJson()),
            [](testing::Device &d) {
                // The other device knows the dish under another id, and by its old name.
                const auto dishes = wait(d.db.getAllDishes()).value();
                // Both halves matter: the renamed dish must exist with its price, and no dish may
                // keep the name Tea, so a second copy would fail the row.
                return any(dishes, [](const Dish &x) { return x.name == "Green Tea" && x.price == 2.8; }) &&
                       !any(dishes, [](const Dish &x) { return x.name == "Tea"; });
            }};

        // The body is the id as text while the payload under dishId must be the integer 7, not a
        // string.
        QTest::newRow("deleteDish(7)") << Change{
            [](AppState &a) { return a.dishes().deleteDish(7); },
            [](Station &s) {
                // Only the id is checked locally, since deletion removes the row whatever its
                // name.
                return !any(s.app.dishes().items(), [](const Dish &d) { return d.id == 7; });
            },
            QStringLiteral("dishDeleted"),
            QStringLiteral("7"),
            QStringLiteral("dishId"),
            [](const Json &v) { return v.is_number_integer() && v.get<qint64>() == 7; },
            [](testing::Device &d) {
                // The receiver drops its dish named Tea even though it knows it under another id.
                return !any(wait(d.db.getAllDishes()).value(),
                            [](const Dish &x) { return x.name == "Tea"; });
            }};

        // Body and payload are both the bare category name; there is no JSON object for
        // categories.
        QTest::newRow("addCategory") << Change{
            [](AppState &a) { return a.categories().addCategory(QStringLiteral("Specials")); },
            [](Station &s) {
                // Must be false before the run, so Specials is not among the seeded categories.
                return s.app.categories().items().contains("Specials");
            },
            QStringLiteral("dishCategoryAdded"),
            QStringLiteral("Specials"),
            QStringLiteral("categoryName"),
            equals("Specials"),
            [](testing::Device &d) { return wait(d.db.getAllCategories())->contains(QStringLiteral("Specials")); }};

        // Main must be seeded, since shown is first required to be false, which means Main is
        // present before the delete.
        QTest::newRow("deleteCategory") << Change{
            [](AppState &a) { return a.categories().deleteCategory(QStringLiteral("Main")); },
            [](Station &s) {
                return !s.app.categories().items().contains("Main");
            },
            QStringLiteral("dishCategoryDeleted"),
            QStringLiteral("Main"),
            QStringLiteral("categoryName"),
            equals("Main"),
            [](testing::Device &d) { return !wait(d.db.getAllCategories())->contains(QStringLiteral("Main")); }};

        // The plain password 2468 goes in; the message must carry its stored hash, never the plain
        // text, and the hash must still verify against 2468.
        QTest::newRow("addStaff sends the stored hash") << Change{
            [](AppState &a) {
                return a.staff().addStaff(
                    Staff{{}, QStringLiteral("Bo"), QStringLiteral("W02"), QStringLiteral("2468")});
            },
            [](Station &s) { return any(s.app.staff().items(), [](const Staff &x) { return x.staffCode == "W02"; }); },
            QStringLiteral("staffAdded"),
            QString(),
            QStringLiteral("staff"),
            [](const Json &v) {
                // value() with an empty default turns a missing password member into an empty
                // string, which fails isHashForm instead of throwing.
                const QString password = fromStd(v.value("password", std::string()));
                return v.value("staffCode", std::string()) == "W02" && PasswordHash::isHashForm(password) &&
                       PasswordHash::verify(QStringLiteral("2468"), password);
            },
            [](testing::Device &d) {
                // Returns on the first W02 found, so a second W02 row would not be inspected; no
                // W02 at all gives false.
                for (const auto &s : wait(d.db.getAllStaff()).value())
                    if (s.staffCode == QLatin1String("W02"))
                        return PasswordHash::verify(QStringLiteral("2468"), s.password);
                return false;
            }};

        // The receiver's staff list must end empty, so after the delete no staff may remain on the
        // device seeded for the check.
        QTest::newRow("deleteStaff") << Change{[](AppState &a) { return a.staff().deleteStaff(QStringLiteral("W01")); },
                                               [](Station &s) {
                                                   return !any(s.app.staff().items(),
                                                               [](const Staff &x) { return x.staffCode == "W01"; });
                                               },
                                               QStringLiteral("staffDeleted"),
                                               QStringLiteral("W01"),
                                               QStringLiteral("staffCode"),
                                               equals("W01"),
                                               [](testing::Device &d) { return wait(d.db.getAllStaff())->isEmpty(); }};

        // A new order number under table 12; its announcement is checked to come before its row
        // shows (announcedFirst set below).
        const Bill newBill = makeBill(QStringLiteral("20241123-003"), QStringLiteral("12"));
        QTest::newRow("addBill") << Change{
            [newBill](AppState &a) { return a.bills().addBill(newBill); },
            [](Station &s) { return billIn(s.app.bills().items(), QStringLiteral("20241123-003")).has_value(); },
            QStringLiteral("orderMade"),
            QString(),
            QStringLiteral("bill"),
            equals(newBill.toJson()),
            [](testing::Device &d) {
                // storedBill reads back by order number from the receiving device's database; a
                // missing bill gives an empty result and the row fails.
                const auto b = storedBill(d.db, QStringLiteral("20241123-003"));
                return b && b->tableNumber == QLatin1String("12");
            },
            true};

        // Adds one cake at 4.0 to the open bill. The open bill totals 4.00 (see the TotalTextRole
        // check at the end of textsFollowTheLanguage), so 4.0 + 1 × 4.0 = 8.0 with two dish lines
        // is what the returned bill must hold.
        QTest::newRow("addDishesToBill") << Change{
            [](AppState &a) -> QCoro::Task<bool> {
                auto adding = a.bills().addDishesToBill(
                    kOpenBill,
                    {OrderedDish{makeDish(QStringLiteral("Cake"), QStringLiteral("Dessert"), 4.0), 1, {}, 2000}});
                const auto updated = co_await adding;
                // A null result from the call, meaning failure, gives false before the size or
                // price is looked at.
                co_return updated && updated->orderedDishes.size() == 2 && updated->billPrice == 8.0;
            },
            [](Station &s) {
                const auto b = billIn(s.app.bills().items(), kOpenBill);
                return b && b->orderedDishes.size() == 2;
            },
            QStringLiteral("orderChanged"),
            QString(),
            QStringLiteral("bill"),
            [](const Json &v) { return v.value("orderedDishes", Json::array()).size() == 2; },
            [](testing::Device &d) {
                const auto b = storedBill(d.db, kOpenBill);
                return b && b->orderedDishes.size() == 2 && b->billPrice == 8.0;
            },
            true};

        // The body is the bare order number and the payload is the same number as a JSON string.
        QTest::newRow("markAsPaid") << Change{[](AppState &a) { return a.bills().markAsPaid(kOpenBill); },
                                              [](Station &s) {
                                                  const auto b = billIn(s.app.bills().items(), kOpenBill);
                                                  return b && b->alreadyPaid;
                                              },
                                              QStringLiteral("billAlreadyPaid"),
                                              kOpenBill,
                                              QStringLiteral("orderNumber"),
                                              equals(toStd(kOpenBill)),
                                              [](testing::Device &d) {
                                                  const auto b = storedBill(d.db, kOpenBill);
                                                  return b && b->alreadyPaid;
                                              }};

        // The kitchen's finish is announced with the title checkout.
        QTest::newRow("markAsFinished") << Change{[](AppState &a) -> QCoro::Task<bool> {
                                                      auto marking = a.kitchenOrders().markAsFinished(kOpenBill);
                                                      co_return co_await marking;
                                                  },
                                                  [](Station &s) {
                                                      // The board starts with two seeded orders; after
                                                      // finishing, the open bill must still be first,
                                                      // flagged finished, and stored as cooked.
                                                      const auto &board = s.app.kitchenOrders().orders();
                                                      const auto b = storedBill(s.db, kOpenBill);
                                                      return board.size() == 2 && board[0].orderNumber == kOpenBill &&
                                                             board[0].isFinished && b && b->isCooked;
                                                  },
                                                  QStringLiteral("checkout"),
                                                  kOpenBill,
                                                  QStringLiteral("orderNumber"),
                                                  equals(toStd(kOpenBill)),
                                                  [](testing::Device &d) {
                                                      const auto b = storedBill(d.db, kOpenBill);
                                                      return b && b->isCooked;
                                                  }};

        // Built once and captured by value in three lambdas, so they all compare against the same
        // lastModified.
        const BrandingSettings branding = chezNous();
        QTest::newRow("saveBrandingSettings") << Change{
            [branding](AppState &a) { return a.brandingSettings().saveBrandingSettings(branding); },
            [branding](Station &s) {
                // state() may hold no value yet; the pointer and the optional inside are both
                // checked before the header is read.
                const auto *state = s.app.brandingSettings().state().valueIf();
                // Counts branding rows straight from the table: exactly one is required, so saving
                // must replace the row already there rather than add a second; -1 when the query
                // gives nothing keeps a failed count from passing.
                const qint64 rows = wait(s.db.run([](DatabaseWorker &w) {
                    auto n = w.connection().scalar(QStringLiteral("SELECT COUNT(*) FROM t_branding_settings"));
                    return n ? n->toLongLong() : -1;
                }));
                return state && *state && (*state)->receiptHeader == branding.receiptHeader &&
                       (*state)->logoData == branding.logoData && (*state)->primaryColor == branding.primaryColor &&
                       rows == 1;
            },
            QStringLiteral("brandingSettingsChanged"),
            QString::number(branding.lastModified),
            QStringLiteral("brandingSettings"),
            [](const Json &v) { return v.value("receiptHeader", std::string()) == "Chez Nous"; },
            [branding](testing::Device &d) {
                const auto b = wait(d.db.getBrandingSettings());
                return b && b->receiptHeader == branding.receiptHeader && b->receiptFooter == branding.receiptFooter &&
                       b->logoData == branding.logoData && b->secondaryColor == branding.secondaryColor;
            }};
    }

    // A bill paid at another counter between this counter's look at it and its own write is
    // not paid, shown or announced a second time.
    void paymentOfABillPaidMeanwhileIsNotTaken()
    {
        // Prepared, so the app's bill list still shows kOpenBill as unpaid when the database is
        // changed behind it.
        Station here;
        QVERIFY(here.prepare());
        // Written to the database directly, not through the notifier, so the app's list has not
        // seen the payment.
        QVERIFY(wait(here.db.markBillAsPaid(kOpenBill))); // the other counter's payment, heard
        // markAsPaid must return false, because the stored row is already paid.
        QVERIFY(!QCoro::waitFor(here.app.bills().markAsPaid(kOpenBill)));
        // Nothing may be announced for a refused payment.
        QVERIFY(here.sender.sent.isEmpty());
    }

    // Changes show, then are announced; an order is announced first (the kitchen waits for it)
    // and shows beside it.
    void changesAreWrittenReloadedThenAnnounced()
    {
        // One Change per row of the data table above.
        QFETCH(Change, change);
        Station here;
        QVERIFY(here.prepare());
        // Guards each row against a shown predicate that is true from the start and would prove
        // nothing.
        QVERIFY2(!change.shown(here), "the change must not be visible before it is made");

        bool shownWhenSent = false;
        // Captures what the station shows at the very moment the sender is called, before the
        // operation's task has returned.
        here.sender.onSend = [&](const SentMessage &) { shownWhenSent = change.shown(here); };
        QVERIFY(QCoro::waitFor(change.run(here.app)));

        // Exactly one message per operation; a second send, such as one from a reload, fails here.
        QCOMPARE(here.sender.sent.size(), 1);
        // Orders go out before their row is shown; every other change must already show when it is
        // sent.
        if (change.announcedFirst)
            QVERIFY2(!shownWhenSent, "the order's announcement waited for its row");
        else
            QVERIFY2(shownWhenSent, "the state did not hold the change when it was announced");
        QVERIFY2(change.shown(here), "the change does not show");
        const SentMessage &m = here.sender.sent.first();
        QCOMPARE(m.title, change.title);
        // userInfo repeats the title under action, as a std::string.
        QCOMPARE(m.userInfo.value("action", std::string()), toStd(change.title));
        // On failure, the whole userInfo is printed, so a misnamed payload key can be seen.
        QVERIFY2(m.userInfo.contains(toStd(change.payloadKey)), m.userInfo.dump().c_str());
        const Json &payload = m.userInfo[toStd(change.payloadKey)];
        QVERIFY2(change.payloadOk(payload), payload.dump().c_str());
        // An empty body in the row means the body must be the payload's own JSON dump.
        QCOMPARE(m.body, change.body.isEmpty() ? QString::fromStdString(payload.dump()) : change.body);

        // Another device of the restaurant, with its own ids, applies what was sent.
        testing::Device there(UserRole::waiter);
        // A fresh waiter device with its own seeded rows, so ids differ from the sending
        // station's.
        seed(there.db, 2);
        // Delivered as it was sent: title, body and userInfo unchanged.
        there.receive(qPrintable(m.title), m.body, m.userInfo);
        // Waits until the receiving device has finished applying before its database is read.
        QVERIFY(there.settle());
        QVERIFY2(change.applied(there), "the other device did not apply the message");
    }

    // Each row is an operation that must fail, paired with the list model that must stay silent
    // while it does.
    void failedWritesChangeNothingAndSendNothing_data()
    {
        QTest::addColumn<std::function<QCoro::Task<bool>(AppState &)>>("run");
        QTest::addColumn<std::function<QAbstractItemModel *(AppState &)>>("model");

        using Run = std::function<QCoro::Task<bool>(AppState &)>;
        using Pick = std::function<QAbstractItemModel *(AppState &)>;
        // kOpenBill is already stored, so the order number collides.
        QTest::newRow("addBill with a known order number")
            << Run([](AppState &a) { return a.bills().addBill(makeBill(kOpenBill, QStringLiteral("99"))); })
            << Pick([](AppState &a) -> QAbstractItemModel * { return a.bills().model(); });
        // The bill is already cooked, so adding dishes to it must be refused; the task reports
        // only whether a bill came back.
        QTest::newRow("addDishesToBill of a cooked bill") << Run([](AppState &a) -> QCoro::Task<bool> {
            auto adding =
                a.bills().addDishesToBill(kCookedBill, {OrderedDish{makeDish("Cake", "Dessert", 4.0), 1, {}, 0}});
            const auto updated = co_await adding;
            co_return updated.has_value();
        }) << Pick([](AppState &a) -> QAbstractItemModel * { return a.bills().model(); });
        // Main already exists.
        QTest::newRow("addCategory that exists")
            << Run([](AppState &a) { return a.categories().addCategory(QStringLiteral("Main")); })
            << Pick([](AppState &a) -> QAbstractItemModel * { return a.categories().model(); });
        // W01 is the seeded staff code.
        QTest::newRow("addStaff with a known code") << Run([](AppState &a) {
            return a.staff().addStaff(Staff{{}, "Cy", "W01", {}});
        }) << Pick([](AppState &a) -> QAbstractItemModel * { return a.staff().model(); });

        // Refused by the record rules before the database is asked.
        const Pick dishes([](AppState &a) -> QAbstractItemModel * { return a.dishes().model(); });
        // These rows break the record rules: a negative price, a price of 1e308, and an empty
        // category.
        QTest::newRow("addDish of a negative price")
            << Run([](AppState &a) { return a.dishes().addDish(makeDish("Tea", "Beverage", -5.0)); }) << dishes;
        QTest::newRow("addDish of a 1e308 price")
            << Run([](AppState &a) { return a.dishes().addDish(makeDish("Tea", "Beverage", 1e308)); }) << dishes;
        QTest::newRow("addDish in category \"\"")
            << Run([](AppState &a) { return a.dishes().addDish(makeDish("Tea", "", 2.0)); }) << dishes;
        // The first listed dish is renamed to two spaces, so the blank test must look past
        // whitespace, not only at an empty string.
        QTest::newRow("updateDish to a blank name") << Run([](AppState &a) -> QCoro::Task<bool> {
            Dish blank = a.dishes().items().first();
            blank.name = QStringLiteral("  ");
            auto updating = a.dishes().updateDish(blank);
            co_return co_await updating;
        }) << dishes;
        // A null QString as the category name.
        QTest::newRow("addCategory of an empty name")
            << Run([](AppState &a) { return a.categories().addCategory(QString()); })
            << Pick([](AppState &a) -> QAbstractItemModel * { return a.categories().model(); });
        QTest::newRow("addStaff without a name") << Run([](AppState &a) {
            return a.staff().addStaff(Staff{{}, "", "W09", {}});
        }) << Pick([](AppState &a) -> QAbstractItemModel * { return a.staff().model(); });
        // The order number is new, so only the negative total can cause the refusal.
        QTest::newRow("addBill of a negative total") << Run([](AppState &a) {
            Bill bill = makeBill(QStringLiteral("20241123-A3F-099"), QStringLiteral("5"));
            bill.billPrice = -15;
            return a.bills().addBill(bill);
        }) << Pick([](AppState &a) -> QAbstractItemModel * { return a.bills().model(); });
    }

    // Any row signal or any message after a failure means the failed write still touched the list
    // or the network.
    void failedWritesChangeNothingAndSendNothing()
    {
        QFETCH(std::function<QCoro::Task<bool>(AppState &)>, run);
        QFETCH(std::function<QAbstractItemModel *(AppState &)>, model);
        Station here;
        QVERIFY(here.prepare());
        // Watching starts after prepare, so the initial load is not counted; the fatal tester also
        // aborts on any contract break during the attempt.
        testing::ModelWatch rows(model(here.app));

        // Each failing row must log a warning starting with one of these prefixes; if none
        // appears, QTest fails the row for the missing message.
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("^(Error adding|❌ Cannot add|\\S.* not stored: )")));
        // The operation's own result must be false.
        QVERIFY(!QCoro::waitFor(run(here.app)));
        // Lets queued events run, so a reload or send started by the failure would have emitted by
        // now.
        QTest::qWait(50); // a stray reload or send would have started by now
        // Counts inserts, removes, moves, changed rows and resets together.
        QCOMPARE(rows.signalCount(), 0);
        QVERIFY(here.sender.sent.isEmpty());
    }

    // What QML calls: the request id comes back first, then one finished() per request;
    // a failure's text reaches AppState::errorOccurred, the one place the app shows it.
    void qmlWritesEndWithOneResultSignal()
    {
        // Tests the entry point QML uses, which returns a request id at once and reports the
        // outcome later through finished().
        Station here;
        QVERIFY(here.prepare());
        CategoriesNotifier &categories = here.app.categories();
        QSignalSpy finished(&categories, &Notifier::finished);
        QSignalSpy errors(&here.app, &AppState::errorOccurred);

        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^(Error adding|❌ Cannot add)")));
        // Main already exists, so this request fails; Grill is new.
        const int refused = categories.add(QStringLiteral("Main"));
        const int added = categories.add(QStringLiteral("Grill"));
        // Two requests must get distinct ids, or their results could not be told apart.
        QVERIFY(refused != added);
        // No result arrives while the calls run; both come from the event loop.
        QCOMPARE(finished.size(), 0);
        QVERIFY(QTest::qWaitFor([&] { return finished.size() == 2; }));
        // A short extra wait, so a third finished() signal would be caught.
        QTest::qWait(20);
        QCOMPARE(finished.size(), 2);
        QList<QList<QVariant>> got{finished.at(0), finished.at(1)};
        // The two results may finish in either order, so they are sorted by id before being
        // compared with the pairs (refused, false) and (added, true).
        std::sort(got.begin(), got.end(), [](const auto &a, const auto &b) { return a.at(0).toInt() < b.at(0).toInt(); });
        QCOMPARE(got, (QList<QList<QVariant>>{{refused, false}, {added, true}}));
        // Only the refusal reaches errorOccurred, with the translated text for
        // categoryAlreadyExists.
        QCOMPARE(errors.size(), 1);
        QCOMPARE(errors.first().first().toString(), qtTrId("categoryAlreadyExists"));
        // The accepted category is in the notifier's items once its result has arrived.
        QVERIFY(categories.items().contains(QStringLiteral("Grill")));
    }

    // The send is made slow and failing: the add must still wait for it, then report success and
    // keep the dish.
    void changesWaitForTheAnnouncementAndSurviveItsFailure()
    {
        Station here;
        QVERIFY(here.prepare());
        here.sender.delayMs = 30;
        here.sender.fail = true;
        // The sender's failure text is logged with the message title.
        QTest::ignoreMessage(QtWarningMsg, "Failed to send dishAdded message: room unreachable");
        const bool added = QCoro::waitFor(here.app.dishes().addDish(makeDish("Soup", "Main", 5.0)));
        QVERIFY(added);
        QVERIFY(any(here.app.dishes().items(), [](const Dish &d) { return d.name == "Soup"; }));

        // Awaited: the operation ended after the send did.
        here.sender.fail = false;
        // With sending working again, the awaited add returns only after its send has completed,
        // so the counter is already 1 here.
        QVERIFY(QCoro::waitFor(here.app.categories().addCategory(QStringLiteral("Soups"))));
        QCOMPARE(here.sender.completed, 1);
    }

    // A new order's row is read back from the database after the write; the announcement does
    // not wait behind that read nor behind a listing, however long the database is busy.
    void orderAnnouncedWhileItsRowIsRead()
    {
        // The write, a listing and a blocking job are queued on the database thread in that order;
        // the test shows that the announcement gets out while that thread is still blocked.
        Station here;
        QVERIFY(here.prepare());
        BillsNotifier &bills = here.app.bills();
        const Bill order = makeBill(QStringLiteral("20241123-004"), QStringLiteral("3"));
        // The database thread stays busy after the write (and a listing) until the order is
        // announced, or 5 s have passed.
        QSemaphore gate;
        // Atomic because the database thread writes it and the main thread reads it in the send
        // hook.
        std::atomic<bool> busyEnded = false;
        // Starts false and shownWhenSent starts true, so if the hook never runs, both later checks
        // fail instead of passing.
        bool sentWhileBusy = false;
        bool shownWhenSent = true;
        here.sender.onSend = [&](const SentMessage &) {
            sentWhileBusy = !busyEnded;
            shownWhenSent = billIn(bills.items(), order.orderNumber).has_value();
            gate.release();
        };
        QSignalSpy refreshed(&bills, &Notifier::refreshed);
        auto adding = bills.addBill(order);
        // Queues a full listing behind the write.
        here.app.invalidateBills();
        // Keeps the database thread blocked after the write and the listing, so any step that must
        // wait for that thread cannot finish before the send.
        auto busy = here.db.run([&](DatabaseWorker &) {
            gate.tryAcquire(1, 5000);
            busyEnded = true;
        });
        QVERIFY(QCoro::waitFor(adding));
        QVERIFY2(sentWhileBusy, "the announcement waited for the row to be read back");
        // The new row was not yet in the list when the order was announced.
        QVERIFY(!shownWhenSent);
        // Once the add's task has ended, the order is shown.
        QVERIFY(billIn(bills.items(), order.orderNumber).has_value());
        // The blocking job has ended once the send released it; waiting here keeps the listing's
        // result from arriving after the checks below.
        busy.waitForFinished();
        // The listing queued by invalidateBills lands exactly once.
        QVERIFY(QTest::qWaitFor([&] { return refreshed.size() == 1; }));
        // After the listing, the list holds every stored bill and no extra copy of the new one.
        QCOMPARE(bills.items().size(), wait(here.db.getAllBills())->size());
        // The shown order carries the id given by the database, so the row read back has replaced
        // the one first shown.
        QVERIFY(billIn(bills.items(), order.orderNumber)->id.has_value());
    }

    // The kitchen's finish returns without waiting for its message to go out.
    void kitchenCheckoutIsNotAwaited()
    {
        Station here;
        QVERIFY(here.prepare());
        // A 200 ms send, long enough to still be in flight when the task returns.
        here.sender.delayMs = 200;
        auto marking = here.app.kitchenOrders().markAsFinished(kOpenBill);
        // The board reacts before the database write finishes.
        QVERIFY(here.app.kitchenOrders().orders().first().isFinished);
        // The task ends with the message recorded but its send not completed.
        QCoro::waitFor(marking);
        QCOMPARE(here.sender.sent.size(), 1);
        QCOMPARE(here.sender.completed, 0);
        // The send does complete later on its own.
        QVERIFY(QTest::qWaitFor([&] { return here.sender.completed == 1; }));
    }

    // Covers a finish whose database write fails.
    void kitchenReadyThatCannotBeWritten()
    {
        Station here;
        QVERIFY(here.prepare());
        // The bill can no longer be read back, so marking it cooked fails, and fails again.
        QVERIFY(wait(here.db.run([](DatabaseWorker &w) {
            return w.connection()
                .exec("UPDATE t_bill SET orderingDishesJsonData = '[{oops' WHERE billNmber = '20241123-001'")
                .ok();
        })));
        KitchenOrdersNotifier &kitchen = here.app.kitchenOrders();
        QSignalSpy finished(&kitchen, &Notifier::finished);
        QSignalSpy errors(&here.app, &AppState::errorOccurred);
        const QRegularExpression refused(QStringLiteral("^Error marking bill as cooked: "));
        // Two warnings are expected with this prefix, one for each failed attempt.
        QTest::ignoreMessage(QtWarningMsg, refused);
        QTest::ignoreMessage(QtWarningMsg, refused);

        // Returns the request id used in the finished() signal.
        const int id = kitchen.finish(kOpenBill);
        // The board flips before the write has been tried.
        QVERIFY(kitchen.orders().first().isFinished);
        QTRY_COMPARE(finished.size(), 1);
        // A single result pairs this request's id with false.
        QCOMPARE(finished.first(), (QList<QVariant>{id, false}));
        QCOMPARE(errors.size(), 1);
        // The error text names the order whose write failed.
        QVERIFY(errors.first().first().toString().contains(kOpenBill));
        // The order stays finished here and the other devices are told all the same.
        QVERIFY(kitchen.orders().first().isFinished);
        // The checkout message is still sent once despite the failed write.
        QCOMPARE(here.sender.sent.size(), 1);
        QCOMPARE(here.sender.sent.first().title, QStringLiteral("checkout"));
    }

    // Covers the kitchen board's ordering, duplicate handling, in-place update and a failed
    // reload.
    void kitchenBoard()
    {
        Station here;
        QVERIFY(here.prepare());
        KitchenOrdersNotifier &kitchen = here.app.kitchenOrders();
        // Cooking orders first, then finished ones, flagged as such.
        QCOMPARE(kitchen.orders().size(), 2);
        // The seeded open bill comes first as still cooking, and the cooked one second.
        QCOMPARE(kitchen.orders()[0].orderNumber, kOpenBill);
        QVERIFY(!kitchen.orders()[0].isFinished);
        QCOMPARE(kitchen.orders()[1].orderNumber, kCookedBill);
        QVERIFY(kitchen.orders()[1].isFinished);

        testing::ModelWatch rows(kitchen.model());
        // Same order number as the open bill, but table 77.
        KitchenOrder again = KitchenOrder::fromBill(makeBill(kOpenBill, QStringLiteral("77")));
        // addOrder skips an order number already on the board and logs this info line.
        QTest::ignoreMessage(QtInfoMsg, "⏭️ Order 20241123-001 already exists in kitchen");
        kitchen.addOrder(again);
        QCOMPARE(kitchen.orders().size(), 2);
        // The duplicate changed nothing: the first order keeps table 4.
        QCOMPARE(kitchen.orders()[0].tableNumber, QStringLiteral("4"));

        // An unknown order number is appended at the end of the board.
        kitchen.addOrder(KitchenOrder::fromBill(makeBill(QStringLiteral("20241123-005"), QStringLiteral("5"))));
        QCOMPARE(kitchen.orders().size(), 3);
        QCOMPARE(kitchen.orders().last().orderNumber, QStringLiteral("20241123-005"));

        // updateOrder replaces the matching order where it stands, so its table becomes 77 without
        // moving it.
        kitchen.updateOrder(again);
        QCOMPARE(kitchen.orders()[0].tableNumber, QStringLiteral("77")); // in place
        QCOMPARE(kitchen.orders()[1].orderNumber, kCookedBill);

        KitchenOrder unknown = again;
        unknown.orderNumber = QStringLiteral("20241123-404");
        // An update for a number that is not on the board is ignored.
        kitchen.updateOrder(unknown);
        QCOMPARE(kitchen.orders().size(), 3);
        // The append was one inserted row, the in-place update one changed row, and there was
        // nothing else.
        QCOMPARE(rows.inserted, 1);
        QCOMPARE(rows.changed, 1);
        QCOMPARE(rows.signalCount(), 2);

        // A listing that fails leaves the board as it was.
        here.db
            .run([](DatabaseWorker &w) {
                return w.connection()
                    .exec("UPDATE t_bill SET orderingDishesJsonData = '[{oops' WHERE billNmber = '20241123-002'")
                    .ok();
            })
            .waitForFinished();
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("^❌ Failed to load kitchen orders from DB: ")));
        // The failed load leaves the three orders shown and emits no row signal.
        QCoro::waitFor(kitchen.loadFromDatabase());
        QCOMPARE(kitchen.orders().size(), 3);
        QCOMPARE(rows.signalCount(), 2);
    }

    // A listing that fails shows an error state and an empty list, not the rows loaded before.
    void failedListingShowsErrorWithoutOldData()
    {
        Station here;
        QVERIFY(here.prepare());
        here.db
            .run([](DatabaseWorker &w) {
                return w.connection()
                    .exec("UPDATE t_bill SET orderingDishesJsonData = '[{oops' WHERE billNmber = '20241123-002'")
                    .ok();
            })
            .waitForFinished();
        // The cooked bill's dish JSON cannot be parsed, so loading bills fails.
        QCoro::waitFor(here.app.bills().loadBills());
        QVERIFY(here.app.bills().hasError());
        // The raw error names the bill that could not be read.
        QVERIFY(here.app.bills().rawError().contains(kCookedBill));
        // The shown text is the translated errorOccurred text with the raw error filled in.
        QCOMPARE(here.app.bills().errorText(), qtTrId("errorOccurred").arg(here.app.bills().rawError()));
        QVERIFY(here.app.bills().items().isEmpty());
    }

    // A long history loads in two answers: first the newest bills and the newest open ones (a
    // screen of each list, in the listing's order, still loading), then every bill. A change
    // made while the rest is read is in the list at the end, whatever answer comes first.
    void longHistoryShowsItsBeginningFirst_data()
    {
        // Each row names a change made while the rest of the history is read; the empty string
        // makes no change.
        QTest::addColumn<QString>("change");
        QTest::newRow("nothing changes") << QString();
        QTest::newRow("order taken here") << QStringLiteral("add");
        QTest::newRow("order from another device") << QStringLiteral("arrive");
        QTest::newRow("old open bill paid here") << QStringLiteral("payOld");
        QTest::newRow("newest open bill paid elsewhere") << QStringLiteral("paidElsewhere");
    }
    // Checks the two-stage loading of a long bill history, with and without a change made in
    // between.
    void longHistoryShowsItsBeginningFirst()
    {
        QFETCH(QString, change);
        // Not prepared: the history below is the only data in this station.
        Station here;
        // 300 bills over 30 days, every other one open: more than the first answer's hundred
        // of either kind, so that old open bills come only with the rest.
        QList<Bill> history;
        // Ten bills a day from 2024-10-01: i = 0 gives 20241001-000 open, i = 1 gives 20241001-001
        // paid, and i = 298 gives 20241030-298 open.
        for (int i = 0; i < 300; ++i) {
            // QDate::addDays with i / 10 starts a new day every ten bills, up to day 29 for i =
            // 299.
            const QString day = QDate(2024, 10, 1).addDays(i / 10).toString(QStringLiteral("yyyyMMdd"));
            Bill bill = makeBill(day + QStringLiteral("-%1").arg(i, 3, 10, QLatin1Char('0')), QString::number(i % 9));
            bill.dateStr = day;
            bill.alreadyPaid = i % 2 == 1;
            history.append(bill);
        }
        // Stored through the sync path straight into the database, without the app seeing it.
        QVERIFY(wait(here.db.run([history](DatabaseWorker &w) { return sync::storeReceivedBills(w, history).ok(); })));
        // Adds a " paid" suffix to each paid bill, so list comparisons also catch a payment shown
        // wrongly.
        const auto numbers = [](const QList<Bill> &bills) {
            QStringList out;
            for (const Bill &b : bills)
                out.append(b.orderNumber + (b.alreadyPaid ? QStringLiteral(" paid") : QString()));
            return out;
        };
        // The first answer is what getFirstBills(100) returns: the newest 100 bills hold 50 open
        // ones, and the newest 100 open bills add 50 more, giving 100 + 50 = 150.
        const QStringList firstAnswer = numbers(wait(here.db.getFirstBills(100)).value());
        QCOMPARE(firstAnswer.size(), 150); // the newest 100 (50 open) and 50 older open ones
        // The oldest bill is open but falls outside both hundreds, while the newest open one is
        // inside the first answer.
        const QString oldOpen = history.at(0).orderNumber;
        const QString newestOpen = history.at(298).orderNumber;
        QVERIFY(!firstAnswer.contains(oldOpen));
        QVERIFY(firstAnswer.contains(newestOpen));

        // Dated 20241101, after the last history day, so it is the newest bill.
        Bill added = makeBill(QStringLiteral("20241101-900"));
        added.dateStr = QStringLiteral("20241101");
        QStringList shownFirst;
        bool loadingThen = false;
        QSemaphore gate;
        BillsNotifier &bills = here.app.bills();
        // Runs on the first count change, which is the first answer arriving; the guard makes
        // later count changes return at once.
        QObject::connect(bills.model(), &RecordListModelBase::countChanged, &bills, [&] {
            if (!shownFirst.isEmpty())
                return;
            shownFirst = numbers(bills.items());
            // Loading must still be on while only the first answer is shown.
            loadingThen = bills.isLoading();
            // The change starts while the rest is being read: the database holds the rest back
            // until then (however fast it would read 300 bills).
            here.db.run([&gate](DatabaseWorker &) { gate.tryAcquire(1, 5000); });
            // Runs once this handler has returned; releasing the gate first lets the database go
            // on while the change waits its turn there.
            QTimer::singleShot(0, &bills, [&] {
                gate.release();
                if (change == QLatin1String("add")) {
                    QVERIFY(QCoro::waitFor(bills.addBill(added)));
                } else if (change == QLatin1String("arrive")) {
                    // The arrive and paidElsewhere rows write the database directly, then tell the
                    // notifier with showBill or showPaid, as a message from another device would.
                    QVERIFY(wait(here.db.addBill(added)));
                    bills.showBill(added);
                } else if (change == QLatin1String("payOld")) {
                    QVERIFY(QCoro::waitFor(bills.markAsPaid(oldOpen)));
                } else if (change == QLatin1String("paidElsewhere")) {
                    QVERIFY(wait(here.db.markBillAsPaid(newestOpen)));
                    bills.showPaid(newestOpen);
                }
            });
        });
        // The model tester runs during the second answer and the change; a reset would break the
        // list in front of the user, so none is allowed.
        testing::ModelWatch rows(bills.model());
        QVERIFY(QTest::qWaitFor([&] { return !bills.isLoading(); }));
        QCOMPARE(shownFirst, firstAnswer);
        QVERIFY(loadingThen);
        QCOMPARE(rows.resets, 0);
        // Every bill as the database lists them, the change included (a row read again after
        // the change may land a moment after the listing).
        QStringList stored;
        // Polls until the list matches a fresh listing, since a row read again after the change
        // may arrive just after the rest.
        QVERIFY(QTest::qWaitFor([&] {
            stored = numbers(wait(here.db.getAllBills()).value());
            return numbers(bills.items()) == stored;
        }));
        QCOMPARE(numbers(bills.items()), stored);
        // Adding a bill makes 301; paying one keeps 300.
        QCOMPARE(stored.size(), change == QLatin1String("add") || change == QLatin1String("arrive") ? 301 : 300);
        if (change == QLatin1String("payOld"))
            QVERIFY(stored.contains(oldOpen + QStringLiteral(" paid")));
        if (change == QLatin1String("paidElsewhere"))
            QVERIFY(stored.contains(newestOpen + QStringLiteral(" paid")));
    }

    // A change from another device lands in the database; invalidating applies it to the
    // same notifier's model row by row, without a loading state in between.
    void invalidationUpdatesInPlace()
    {
        // Covers a refresh of the bills list after the database has changed.
        Station here;
        QVERIFY(here.prepare());
        BillsNotifier *bills = &here.app.bills();
        testing::ModelWatch rows(bills->model());
        QSignalSpy status(bills, &Notifier::statusChanged);
        QSignalSpy refreshed(bills, &Notifier::refreshed);

        // Added and paid directly in the database, as a change from another device would be.
        QVERIFY(wait(here.db.addBill(makeBill(QStringLiteral("20241123-009")))));
        QVERIFY(wait(here.db.markBillAsPaid(kOpenBill)));
        here.app.invalidateBills();
        // The refresh keeps showing the old rows; it does not switch to loading.
        QVERIFY(!bills->isLoading());
        QVERIFY(QTest::qWaitFor([&] { return refreshed.size() == 1; }));
        // The same notifier object stays in use; the state does not build a new one.
        QCOMPARE(&here.app.bills(), bills);
        // Two seeded bills plus the added one.
        QCOMPARE(bills->items().size(), 3);
        QCOMPARE(rows.inserted, 1);
        QCOMPARE(rows.changed, 1); // the paid bill; the cooked one is untouched
        QCOMPARE(rows.removed + rows.resets, 0);
        // No status change at all during the refresh.
        QCOMPARE(status.size(), 0);

        // Never used: nothing to refresh; the first use loads.
        Station other;
        // On a station where dishes were never asked for, invalidating must not create the
        // notifier.
        other.app.invalidateDishes();
        QVERIFY(!other.app.dishesIfMade());
    }

    // The menu holds no photo bytes, yet tells which dishes have one; a dish changed from it
    // keeps its stored photo, and a new photo of another size shows as a changed row.
    void menuWithoutPhotoBytes()
    {
        // Covers the dish menu, whose listing carries no photo bytes.
        Station here;
        QVERIFY(here.prepare());
        Dish cake = makeDish(QStringLiteral("Cake"), QStringLiteral("Dessert"), 3.0);
        // A 5000-byte photo; its size is what photoVersion reports.
        cake.photo = QByteArray(5000, 'x');
        QVERIFY(wait(here.db.addDish(cake)));
        DishesNotifier &dishes = here.app.dishes();
        QSignalSpy refreshed(&dishes, &Notifier::refreshed);
        // Stored directly, then applied through a refresh, as a change from elsewhere would be.
        here.app.invalidateDishes();
        QVERIFY(QTest::qWaitFor([&] { return refreshed.size() == 1; }));
        const auto listed = [&] {
            for (const Dish &d : dishes.items())
                if (d.name == QLatin1String("Cake"))
                    return d;
            return Dish{};
        };
        // The listed dish has no photo bytes, yet reports that it has a photo, with version 5000.
        QVERIFY(!listed().photo);
        QVERIFY(listed().hasPhoto());
        QCOMPARE(listed().photoVersion(), 5000);
        // The model finds rows by the dish id as text.
        const int row = dishes.model()->indexOf(QString::number(*listed().id));
        QCOMPARE(dishes.model()->data(dishes.model()->index(row), DishListModel::PhotoVersionRole).toInt(), 5000);

        Dish cheaper = listed();
        cheaper.price = 2.5;
        // Updating from the listed dish, which has no bytes, leaves the stored photo untouched.
        QVERIFY(QCoro::waitFor(dishes.updateDish(cheaper)));
        QCOMPARE(wait(here.db.getDishPhoto(*cheaper.id)).value(), cake.photo);
        QCOMPARE(listed().price, 2.5);

        // Watching starts only now, so the price change above is not counted.
        testing::ModelWatch rows(dishes.model());
        Dish newPhoto = listed();
        newPhoto.photo = QByteArray(6000, 'y');
        // A 6000-byte photo changes the version to 6000, and that shows as exactly one changed
        // row, still without bytes.
        QVERIFY(QCoro::waitFor(dishes.updateDish(newPhoto)));
        QCOMPARE(listed().photoVersion(), 6000);
        QVERIFY(!listed().photo);
        QCOMPARE(rows.changed, 1);
    }

    // A full sync merged other devices' rows straight into the database: with `merged` every
    // shared list in use shows them, row by row; without, nothing changes.
    void syncCompletedRefreshesSharedLists_data()
    {
        QTest::addColumn<bool>("merged");
        QTest::newRow("answers merged") << true;
        QTest::newRow("nothing merged") << false;
    }
    // Covers the lists being refreshed after a full sync.
    void syncCompletedRefreshesSharedLists()
    {
        QFETCH(bool, merged);
        Station here;
        QVERIFY(here.prepare());
        AppState &app = here.app;
        // One watch per shared list model, all made before the merge; branding has no list model
        // and is checked through its state.
        std::vector<std::unique_ptr<testing::ModelWatch>> watches;
        for (QAbstractItemModel *m : std::initializer_list<QAbstractItemModel *>{
                 app.dishes().model(), app.categories().model(), app.staff().model(), app.bills().model(),
                 app.kitchenOrders().model()})
            watches.push_back(std::make_unique<testing::ModelWatch>(m));

        const QString merged009 = QStringLiteral("20241123-009");
        // Each list gets one row written directly to the database, as a sync merge would write it.
        QVERIFY(wait(here.db.addDish(makeDish(QStringLiteral("Pie"), QStringLiteral("Dessert"), 6.0))));
        QVERIFY(wait(here.db.addCategory(QStringLiteral("Grill"))));
        QVERIFY(wait(here.db.addStaff(Staff{{}, QStringLiteral("Bo"), QStringLiteral("W02"), QString()})));
        QVERIFY(wait(here.db.addBill(makeBill(merged009, QStringLiteral("7")))));
        QVERIFY(wait(here.db.updateBrandingSettingsFromSync(chezNous())));

        // merged says whether the sync wrote anything; only then are the lists reloaded.
        app.syncCompleted(merged);

        const QList<std::function<bool()>> showsMergedRow{
            [&] { return any(app.dishes().items(), [](const Dish &d) { return d.name == "Pie"; }); },
            [&] { return app.categories().items().contains("Grill"); },
            [&] { return any(app.staff().items(), [](const Staff &s) { return s.staffCode == "W02"; }); },
            [&] { return billIn(app.bills().items(), merged009).has_value(); },
            [&] {
                return any(app.kitchenOrders().orders(),
                           [&](const KitchenOrder &o) { return o.orderNumber == merged009; });
            },
            [&] {
                const auto *stored = app.brandingSettings().state().valueIf();
                return stored && *stored && (*stored)->receiptHeader == "Chez Nous";
            },
        };
        // With a merge, each list shows its new row and emits exactly one insert and nothing else.
        if (merged) {
            for (const auto &shows : showsMergedRow)
                QVERIFY(QTest::qWaitFor(shows));
            for (const auto &watch : watches) {
                QCOMPARE(watch->inserted, 1);
                QCOMPARE(watch->signalCount(), 1);
            }
        } else {
            // Without one, 100 ms pass with no list showing the rows and no model signal.
            QTest::qWait(100);
            for (const auto &shows : showsMergedRow)
                QVERIFY(!shows());
            for (const auto &watch : watches)
                QCOMPARE(watch->signalCount(), 0);
        }
    }

    // Covers a refresh started while a dish write is still queued.
    void changeInFlightMeetsARefresh()
    {
        Station here;
        QVERIFY(here.prepare());
        auto adding = here.app.dishes().addDish(makeDish("Pie", "Dessert", 6.0));
        here.app.invalidateDishes(); // a refresh starts while the write is queued
        // The write still succeeds and is announced once, under its own title.
        QVERIFY(QCoro::waitFor(adding));
        QCOMPARE(here.sender.sent.size(), 1);
        QCOMPARE(here.sender.sent.first().title, QStringLiteral("dishAdded"));
        // The new dish is in the list at the end, whichever of the write and the refresh lands
        // last.
        QVERIFY(QTest::qWaitFor([&] { return any(here.app.dishes().items(), [](const Dish &d) { return d.name == "Pie"; }); }));
    }

    // The diff every list model applies a fresh listing with, under the model tester.
    void keyedDiff_data()
    {
        // Rows give the key lists before and after, and the inserts, removes and moves the diff
        // must emit.
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<int>("inserted");
        QTest::addColumn<int>("removed");
        QTest::addColumn<int>("moved");
        // Splits on spaces and drops empty parts, so l("") is an empty list.
        const auto l = [](const char *keys) { return QString::fromLatin1(keys).split(u' ', Qt::SkipEmptyParts); };
        QTest::newRow("unchanged") << l("a b c") << l("a b c") << 0 << 0 << 0;
        QTest::newRow("newest on top") << l("b c") << l("a b c") << 1 << 0 << 0;
        QTest::newRow("runs between") << l("b d") << l("a b c d e") << 3 << 0 << 0;
        QTest::newRow("from empty") << l("") << l("a b") << 2 << 0 << 0;
        QTest::newRow("one goes") << l("a b c") << l("a c") << 0 << 1 << 0;
        QTest::newRow("all go") << l("a b") << l("") << 0 << 2 << 0;
        QTest::newRow("last to first") << l("a b c") << l("c a b") << 0 << 0 << 1;
        QTest::newRow("swap") << l("a b") << l("b a") << 0 << 0 << 1;
        // a b c d to e d b f: e and f are inserted (2), a and c removed (2), and d moved ahead of
        // b (1).
        QTest::newRow("mixed") << l("a b c d") << l("e d b f") << 2 << 2 << 1;
        // A repeated key is kept as a second row, so a to a a is one insert.
        QTest::newRow("key repeated") << l("a") << l("a a") << 1 << 0 << 0;
    }
    // Applies before, then after, to one category model and counts what the second apply emits.
    void keyedDiff()
    {
        QFETCH(QStringList, before);
        QFETCH(QStringList, after);
        QFETCH(int, inserted);
        QFETCH(int, removed);
        QFETCH(int, moved);
        CategoryListModel model;
        // Filled before the watch exists, so only the change to after is counted.
        model.apply(before);
        ModelWatch rows(&model);
        QSignalSpy count(&model, &RecordListModelBase::countChanged);
        model.apply(after);
        QCOMPARE(model.items(), after);
        QCOMPARE(rows.inserted, inserted);
        QCOMPARE(rows.removed, removed);
        QCOMPARE(rows.moved, moved);
        // The diff never reports changed rows or resets.
        QCOMPARE(rows.changed + rows.resets, 0);
        // countChanged fires once when the size differs and not at all otherwise.
        QCOMPARE(count.size(), before.size() == after.size() ? 0 : 1);
        // after.value(0) is an empty string when after is empty.
        QCOMPARE(model.data(model.index(0), CategoryListModel::NameRole).toString(), after.value(0));
    }

    // Status, money, count and date texts as the models give them, in the language in force.
    void textsFollowTheLanguage_data()
    {
        // Each row names a catalogue, which is also used as the locale name, and lists the texts
        // expected in that language.
        QTest::addColumn<QString>("catalogue");
        QTest::addColumn<QStringList>("texts"); // paid, pending, cooking, ready, items, category, date
        // In order: paid, pending, cooking, ready, the one-item count, the category MAIN, and the
        // date 2024-11-23 in the locale's short form.
        QTest::newRow("en") << "en" << QStringList{"Paid", "Pending", "Cooking", "Ready", "1 items", "Main", "11/23/24"};
        QTest::newRow("de") << "de"
                            << QStringList{"Bezahlt", "Offen", "In Zubereitung", "Fertig", "1 Positionen", "Hauptgericht",
                                           "23.11.24"};
        QTest::newRow("ja") << "ja" << QStringList{"支払い済み", "未払い", "調理中", "調理完了", "1品目", "メイン", "2024/11/23"};
    }
    void textsFollowTheLanguage()
    {
        QFETCH(QString, catalogue);
        QFETCH(QStringList, texts);
        // Switches both the translations and the default QLocale, since status texts come from the
        // catalogue and dates from the locale.
        QVERIFY(useCatalogue(catalogue));
        QLocale::setDefault(QLocale(catalogue));
        // Puts English and the C locale back when the test ends, including when a failed QCOMPARE
        // returns early, so later tests keep English texts.
        const auto restore = qScopeGuard([] {
            useCatalogue(QStringLiteral("en"));
            QLocale::setDefault(QLocale::c());
        });

        // Row 0 is paid and cooked; row 1 is the cooked bill's number, left unpaid and still
        // cooking.
        Bill paid = makeBill(kOpenBill);
        paid.alreadyPaid = true;
        paid.isCooked = true;
        Bill open = makeBill(kCookedBill);
        BillListModel bills;
        bills.apply({paid, open});
        const auto text = [&](int row, int role) { return bills.index(row).data(role).toString(); };
        KitchenOrderListModel board;
        board.apply({KitchenOrder::fromBill(open)});
        CategoryListModel categories;
        // MAIN is shown as the translated Main category; Pizza is not translated.
        categories.apply({QStringLiteral("MAIN"), QStringLiteral("Pizza")});

        QCOMPARE(QStringList({text(0, BillListModel::PaymentStatusTextRole), text(1, BillListModel::PaymentStatusTextRole),
                              text(1, BillListModel::KitchenStatusTextRole), text(0, BillListModel::KitchenStatusTextRole),
                              text(0, BillListModel::ItemsCountTextRole),
                              categories.index(0).data(CategoryListModel::CategoryNameRole).toString(),
                              text(0, BillListModel::DateTextRole)}),
                 texts);
        // The kitchen board uses the same cooking text as the bill list.
        QCOMPARE(board.index(0).data(KitchenOrderListModel::StatusTextRole).toString(), texts.at(2));
        QCOMPARE(categories.index(1).data(CategoryListModel::CategoryNameRole).toString(), QStringLiteral("Pizza"));
        // Money is formatted alike in every catalogue: the row's total shows as $4.00.
        QCOMPARE(text(0, BillListModel::TotalTextRole), QStringLiteral("$4.00")); // the same in every language
    }

    // Covers how cart lines are keyed, counted, stamped and priced.
    void cartCountsLinesByDishNameAndCategory()
    {
        // The clock is fixed at 1000 for the first add and at 2000 for the rest.
        clock::setForTesting([] { return qint64(1000); });
        CurrentOrderNotifier cart;
        ModelWatch rows(cart.model());
        QCOMPARE(cart.totalPrice(), 0.0);
        const Dish tea = makeDish("Tea", "Beverage", 2.0);
        Dish teaElsewhere = makeDish("Tea", "Specials", 9.0);
        Dish cake = makeDish("Cake", "Dessert", 5.0);
        cake.promoPrice = 4.0;

        cart.addDish(tea);
        clock::setForTesting([] { return qint64(2000); });
        cart.addDish(tea);
        // Same name as tea but another category, so it gets a line of its own at 9.0.
        cart.addDish(teaElsewhere); // same name, other category: a line of its own at its own price
        cart.addDish(tea);
        cart.addDish(cake);
        // Clears the override, so later tests use the real clock.
        clock::setForTesting({});

        // Three lines: Tea/Beverage × 3, Tea/Specials × 1, and Cake × 1.
        QCOMPARE(cart.lines().size(), 3);
        QCOMPARE(cart.lines()[0].dish.category, QStringLiteral("Beverage"));
        QCOMPARE(cart.lines()[0].count, 3);
        // Stays 1000 from the first add, although the two later teas were added at 2000.
        QCOMPARE(cart.lines()[0].addedAt, qint64(1000)); // the line keeps its time
        QCOMPARE(cart.lines()[1].dish.category, QStringLiteral("Specials"));
        QCOMPARE(cart.lines()[1].count, 1);
        QCOMPARE(cart.lines()[2].count, 1);
        // 3 × 2.0 + 9.0 + 4.0 = 19.0; the cake counts at its promo price.
        QCOMPARE(cart.totalPrice(), 3 * 2.0 + 9.0 + 4.0);
        QCOMPARE(cart.totalText(), QStringLiteral("$19.00"));
        // Each new line is one insert and each repeated tea one changed row: 3 inserts and 2
        // changes.
        QCOMPARE(rows.inserted, 3);
        QCOMPARE(rows.changed, 2);
        const QModelIndex first = cart.model()->index(0);
        // The row price is count times unit price: 3 × 2.00 = $6.00.
        QCOMPARE(first.data(CartModel::RowPriceTextRole).toString(), QStringLiteral("$6.00"));
        QCOMPARE(cart.model()->index(1).data(CartModel::RowPriceTextRole).toString(), QStringLiteral("$9.00"));
        QCOMPARE(cart.model()->index(2).data(CartModel::UnitPriceTextRole).toString(), QStringLiteral("$4.00"));

        // Clearing removes all three rows and brings the total back to zero.
        cart.clear();
        QVERIFY(cart.lines().isEmpty());
        QCOMPARE(rows.removed, 3);
        QCOMPARE(cart.totalPrice(), 0.0);
    }

    // Rows give the line index, the count to set, and the names and counts expected afterwards.
    void cartCountUpdates_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("count");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QList<int>>("counts");

        QTest::newRow("set 5") << 1 << 5 << QStringList{"A", "B", "C"} << QList<int>{1, 5, 1};
        // A count of 0 or below removes the line.
        QTest::newRow("0 removes") << 1 << 0 << QStringList{"A", "C"} << QList<int>{1, 1};
        QTest::newRow("-1 removes") << 0 << -1 << QStringList{"B", "C"} << QList<int>{1, 1};
        // Index 3 is past the three lines, so nothing changes.
        QTest::newRow("out of range") << 3 << 2 << QStringList{"A", "B", "C"} << QList<int>{1, 1, 1};
        QTest::newRow("the largest count") << 2 << 999 << QStringList{"A", "B", "C"} << QList<int>{1, 1, 999};
        // 999 is the largest count; 5000 is clamped to 999.
        QTest::newRow("beyond it: the largest") << 2 << 5000 << QStringList{"A", "B", "C"} << QList<int>{1, 1, 999};
    }

    void cartCountUpdates()
    {
        QFETCH(int, index);
        QFETCH(int, count);
        QFETCH(QStringList, names);
        QFETCH(QList<int>, counts);

        CurrentOrderNotifier cart;
        for (const char *name : {"A", "B", "C"})
            cart.addDish(makeDish(QString::fromLatin1(name), "Main", 1.0));
        cart.updateDishCount(index, count);
        // A further add of C at the largest count keeps three lines and leaves C at 999.
        if (count >= 999) {
            cart.addDish(makeDish(QStringLiteral("C"), "Main", 1.0)); // one more stays at the largest
            QCOMPARE(cart.lines().size(), 3);
        }
        QStringList gotNames;
        QList<int> gotCounts;
        for (const auto &line : cart.lines()) {
            gotNames << line.dish.name;
            gotCounts << line.count;
        }
        QCOMPARE(gotNames, names);
        QCOMPARE(gotCounts, counts);
    }

    // Rows give the stored restaurant name, if any, and the name the notifier must show.
    void preferenceNotifiers_data()
    {
        QTest::addColumn<std::optional<QString>>("storedName");
        QTest::addColumn<QString>("name");
        QTest::newRow("none") << std::optional<QString>() << QStringLiteral("My Restaurant");
        // An empty stored name falls back to My Restaurant, as no name does.
        QTest::newRow("empty") << std::optional<QString>(QString()) << QStringLiteral("My Restaurant");
        QTest::newRow("stored") << std::optional<QString>(QStringLiteral("Chez Nous")) << QStringLiteral("Chez Nous");
    }

    // Covers the restaurant name, locale and theme notifiers built over one preferences service.
    void preferenceNotifiers()
    {
        QFETCH(std::optional<QString>, storedName);
        QFETCH(QString, name);
        // An in-memory store; failWrites below makes its writes fail.
        MemoryStore store;
        PreferencesService prefs(store);
        if (storedName)
            QVERIFY(prefs.setRestaurantName(*storedName));
        QVERIFY(prefs.setLanguage(QStringLiteral("de")));
        QVERIFY(prefs.setThemeModeEnum(ThemeMode::dark));

        // Each notifier reads its first value from prefs when it is made.
        RestaurantNameNotifier restaurant(prefs);
        LocaleNotifier locale(prefs);
        ThemeModeNotifier theme(prefs);
        QCOMPARE(restaurant.name(), name);
        QCOMPARE(locale.language(), std::optional<QString>(QStringLiteral("de")));
        QCOMPARE(theme.mode(), ThemeMode::dark);

        // Setting a name writes it to prefs and emits changed once.
        QSignalSpy nameChanged(&restaurant, &Notifier::changed);
        QVERIFY(restaurant.setRestaurantName(QStringLiteral("Bei Uns")));
        QCOMPARE(prefs.getRestaurantName(), std::optional<QString>(QStringLiteral("Bei Uns")));
        QCOMPARE(nameChanged.size(), 1);
        // std::nullopt clears the stored language, and the notifier then reports none.
        QVERIFY(locale.setLocale(std::nullopt));
        QVERIFY(!prefs.getLanguage());
        QVERIFY(!locale.language());
        QVERIFY(theme.setThemeMode(ThemeMode::light));
        QCOMPARE(prefs.getThemeModeEnum(), ThemeMode::light);

        // A store that refuses keeps the state as it was.
        store.failWrites = true;
        QVERIFY(!restaurant.setRestaurantName(QStringLiteral("Nowhere")));
        QCOMPARE(restaurant.name(), QStringLiteral("Bei Uns"));
        QVERIFY(!theme.setThemeMode(ThemeMode::dark));
        QCOMPARE(theme.mode(), ThemeMode::light);
    }
};

// Runs the test class under a QCoreApplication, with no GUI; the moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestAppState)
#include "tst_appstate.moc"
