/*
 * Checks that StateRouter turns each SyncEvents signal into row-level updates of AppState's list
 * models, for every user role, both on its own over a Station and inside a whole
 * DeviceComposition, and that delivery marks reach the bills list through a DeliveryLookup. Host
 * bundles one device's database, state and events. prepare seeds the database and waits for every
 * model to load. Each Change first writes to the database with store, then fires a signal with
 * emit. ModelWatch counters taken around that step are compared with the rows expected for the
 * cook role or for every other role.
 */
#include "appstate_fixture.h"
#include "model_watch.h"
#include "device_composition.h"
#include "state_router.h"

#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

using namespace tablebee;
using namespace tablebee::testing;

namespace {

// Bill number used by the changes that add a bill, so checks can find its row by number.
const QString kNewBill = QStringLiteral("20241123-003");

/// A device as the table sees it: its database and its state; the router under test is wired
/// between its sync events and that state.
struct Host {
    // Host holds references only, so it must be destroyed before the Station or DeviceComposition
    // that owns these objects.
    DatabaseService &db;
    AppState &app;
    SyncEvents &events;
};

/// Seeds the database and loads every database-backed notifier, as Station::prepare does.
bool prepare(Host &h)
{
    // seed reports failures through QTest rather than a return value, hence the check of
    // currentTestFailed just after.
    seed(h.db, 6);
    if (QTest::currentTestFailed())
        return false;
    // The return values are dropped: these calls only start each notifier's load before the wait
    // below.
    h.app.dishes();
    h.app.categories();
    h.app.staff();
    h.app.bills();
    h.app.brandingSettings();
    h.app.kitchenOrders();
    // qWaitFor gives up after its default timeout and returns false, so a load that never ends
    // fails the test instead of hanging it.
    return QTest::qWaitFor([&] {
        return !h.app.dishes().isLoading() && !h.app.categories().isLoading() && !h.app.staff().isLoading()
            && !h.app.bills().isLoading() && h.app.brandingSettings().state().hasData()
            && h.app.kitchenOrders().orders().size() == 2;
    });
}

/// Rows inserted and changed in one model.
struct Rows {
    // Defaulted operator== lets QCOMPARE compare whole Seen maps entry by entry.
    int inserted = 0;
    int changed = 0;
    bool operator==(const Rows &) const = default;
};

/// What the models QML binds to show after one change: rows per model.
using Seen = QMap<QString, Rows>;

/// One change another device made: what lands in this database first, then the signal.
struct Change {
    // Runs before emit, so a reload triggered by the signal finds the row already in the database.
    std::function<void(Host &)> store;
    // Gets the Host as well, so a change can write the database and then emit the bill that write
    // returned.
    std::function<void(SyncEvents &, Host &)> emit;
    Seen cook;   ///< what a kitchen device sees
    Seen others; ///< what every other role sees
    /// What QML reads in the changed rows, whatever the role.
    std::function<bool(Host &)> shows;
};

// Finds a row by linear search on column 0's display text. An unknown key gives an invalid
// QVariant, which reads as an empty string, false or 0.
QVariant role(QAbstractItemModel *model, const QString &key, int role)
{
    for (int row = 0; row < model->rowCount(); ++row)
        if (model->index(row, 0).data(Qt::DisplayRole).toString() == key)
            return model->index(row, 0).data(role);
    return {};
}

// Each call builds a new but equal Bill, so store and emit of one change describe the same bill.
Bill newBill()
{
    return makeBill(kNewBill, QStringLiteral("11"));
}

/// Delivery states as the sync service would answer them.
struct FakeDelivery final : DeliveryLookup {
    // Keyed by order number; value() yields an empty string for any order not set, which is how
    // unsent bills stay blank.
    QHash<QString, QString> states;
    QString deliveryState(const QString &orderNumber) const override { return states.value(orderNumber); }
};

} // namespace

// Needed so Change can be a QTest data column and be read back with QFETCH.
Q_DECLARE_METATYPE(Change)

class TestStateRouter : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        // Points QStandardPaths at test locations, so the test never writes into the user's own
        // data folders.
        QStandardPaths::setTestModeEnabled(true);
        // Display texts such as "Sent" are compared in English, so the English catalogue must be
        // loaded first.
        QVERIFY(useCatalogue(QStringLiteral("en")));
    }

    // Whether the kitchen has this device's orders reaches the bills list row by row: from a
    // lookup the state layer is given, refreshed by the sync service's deliveryChanged.
    void deliveryMarks()
    {
        Station station;
        SyncEvents events;
        // Wires the router between these events and the station's state; it must outlive every
        // emit below.
        StateRouter router(events, station.app);
        Host host{station.db, station.app, events};
        QVERIFY(prepare(host));
        BillListModel *bills = station.app.bills().model();
        const auto shown = [&](const QString &number) {
            return QStringList{role(bills, number, BillListModel::DeliveryStateRole).toString(),
                               role(bills, number, BillListModel::DeliveryTextRole).toString()};
        };
        QCOMPARE(shown(kOpenBill), (QStringList{"", ""})); // no lookup yet
        FakeDelivery delivery;
        delivery.states[kOpenBill] = QStringLiteral("sent");
        // Setting the lookup refreshes the rows at once: the next check runs without any signal or
        // wait.
        station.app.setDeliveryLookup(&delivery);
        QCOMPARE(shown(kOpenBill), (QStringList{"sent", "Sent"}));
        QCOMPARE(shown(kCookedBill), (QStringList{"", ""}));

        // Created after the lookup is set, so only the updates caused by the two deliveryChanged
        // signals are counted.
        ModelWatch watch(bills);
        QList<QList<int>> roles;
        connect(bills, &QAbstractItemModel::dataChanged, this,
                [&](const QModelIndex &, const QModelIndex &, const QList<int> &r) { roles << r; });
        // Two states, one signal each: this is where the expected count of 2 changed rows comes
        // from.
        for (const auto &[state, text] : {std::pair{"late", "Not confirmed by the kitchen"}, {"inKitchen", "In the kitchen"}}) {
            delivery.states[kOpenBill] = QString::fromLatin1(state);
            Q_EMIT events.deliveryChanged(kOpenBill);
            QCOMPARE(shown(kOpenBill), (QStringList{QString::fromLatin1(state), QString::fromUtf8(text)}));
        }
        // A number absent from the list must cause no dataChanged, otherwise the counts below
        // would be 3.
        Q_EMIT events.deliveryChanged(QStringLiteral("20241123-999")); // not listed: nothing
        QCOMPARE(watch.changed, 2);
        QCOMPARE(watch.signalCount(), 2);
        const QList<int> deliveryRoles{BillListModel::DeliveryStateRole, BillListModel::DeliveryTextRole};
        // Each update must name only the two delivery roles, so views do not re-read the rest of
        // the row.
        QCOMPARE(roles, (QList<QList<int>>{deliveryRoles, deliveryRoles}));

        // A whole device: its own order is sent, then acknowledged by the kitchen; a bill
        // it did not send shows nothing.
        QTemporaryDir folder;
        // Built from the same argument list a program would get, with its data kept in the
        // temporary folder.
        DeviceComposition device(QStringList{QStringLiteral("tablebee"), QStringLiteral("--data-dir"), folder.path()});
        Host whole{device.services.database, device.state, device.services.sync.events()};
        QVERIFY(prepare(whole));
        BillListModel *list = device.state.bills().model();
        // Waits synchronously for the coroutine that places the order through the device's own
        // sync service.
        const OrderOutcome outcome = QCoro::waitFor(device.placement.createNewOrder(OrderRequest{
            {OrderedDish{makeDish(QStringLiteral("Tea"), QStringLiteral("Beverage"), 2.0), 1, {}, 5}},
            QStringLiteral("12"), QStringLiteral("W01"), {}}));
        QVERIFY(outcome.ok());
        // QTRY because the "Sent" mark arrives after placement returns, not within it.
        QTRY_COMPARE(role(list, outcome.orderNumber, BillListModel::DeliveryTextRole).toString(), QStringLiteral("Sent"));
        QCOMPARE(role(list, kOpenBill, BillListModel::DeliveryStateRole).toString(), QString());
        // A hand-built kitchen acknowledgement listing this order number with the value 1.
        const Json ack{{"action", "orderAck"}, {"orders", Json::array({Json::array({toStd(outcome.orderNumber), 1})})}};
        QVERIFY(device.services.sync.delivery().handle(sync::Message{QStringLiteral("orderAck"), {}, ack}));
        // Checked without waiting: handling the acknowledgement updates the row synchronously.
        QCOMPARE(role(list, outcome.orderNumber, BillListModel::DeliveryStateRole).toString(), QStringLiteral("inKitchen"));
        QCOMPARE(role(list, outcome.orderNumber, BillListModel::DeliveryTextRole).toString(), QStringLiteral("In the kitchen"));
    }

    // Each change signal × each role (× the router alone or inside a device): which models
    // change, by how many rows, and never a reset or a removal.
    void table_data()
    {
        QTest::addColumn<Change>("change");
        QTest::addColumn<std::optional<UserRole>>("role");
        QTest::addColumn<bool>("composition");

        // Used where no model may insert or change any row.
        const Seen nothing;
        // Twelve changes, each crossed below with five roles and two setups, give 120 rows.
        const QList<std::pair<const char *, Change>> changes{
            {"orderMade",
             {[](Host &s) { QVERIFY(wait(s.db.addBill(newBill()))); },
              [](SyncEvents &e, Host &) { Q_EMIT e.orderMade(newBill()); },
              {{"bills", {1, 0}}, {"kitchen", {1, 0}}},
              {{"bills", {1, 0}}},
              [](Host &s) {
                  // Polled until the reloaded bill row shows the table number the new bill was
                  // made with.
                  return role(s.app.bills().model(), kNewBill, BillListModel::TableNumberRole).toString() == "11";
              }}},
            {"orderChanged",
             {[](Host &) {},
              [](SyncEvents &e, Host &s) {
                  // The write happens inside emit, so the signal carries the bill exactly as the
                  // database returned it.
                  const auto updated = wait(s.db.addDishesToBill(
                      kOpenBill, {OrderedDish{makeDish(QStringLiteral("Cake"), QStringLiteral("Dessert"), 4.0), 1, {}, 9}}));
                  QVERIFY(updated);
                  Q_EMIT e.orderChanged(*updated);
              },
              {{"bills", {0, 1}}, {"kitchen", {0, 1}}},
              {{"bills", {0, 1}}},
              [](Host &s) {
                  return role(s.app.bills().model(), kOpenBill, BillListModel::LineCountRole).toInt() == 2
                      && role(s.app.bills().model(), kOpenBill, BillListModel::TotalTextRole).toString() == "$8.00";
              }}},
            {"checkout",
             {[](Host &s) { QVERIFY(wait(s.db.markBillAsCooked(kOpenBill))); },
              [](SyncEvents &e, Host &s) { Q_EMIT e.checkout(kOpenBill, storedBill(s.db, kOpenBill)); },
              {{"bills", {0, 1}}, {"kitchen", {0, 1}}},
              {{"bills", {0, 1}}},
              [](Host &s) {
                  // Only a cook's board is expected to show the order finished; for other roles it
                  // must stay unfinished.
                  const bool boardFinished =
                      role(s.app.kitchenOrders().model(), kOpenBill, KitchenOrderListModel::IsFinishedRole).toBool();
                  return role(s.app.bills().model(), kOpenBill, BillListModel::IsCookedRole).toBool()
                      && boardFinished == (s.app.currentRole() == UserRole::cook);
              }}},
            // The kitchen marked ready the one line it had; a second came meanwhile: the bill
            // stays open, on the board too, with both lines.
            {"checkout of fewer lines",
             {[](Host &s) {
                  // Adds a second line, then marks only one line cooked, so the stored bill has
                  // more lines than the kitchen finished.
                  QVERIFY(wait(s.db.addDishesToBill(
                      kOpenBill, {OrderedDish{makeDish(QStringLiteral("Cake"), QStringLiteral("Dessert"), 4.0), 1, {}, 9}})));
                  QVERIFY(wait(s.db.markBillAsCooked(kOpenBill, 1)));
              },
              [](SyncEvents &e, Host &s) { Q_EMIT e.checkout(kOpenBill, storedBill(s.db, kOpenBill)); },
              {{"bills", {0, 1}}, {"kitchen", {0, 1}}},
              {{"bills", {0, 1}}},
              [](Host &s) {
                  const auto board = s.app.kitchenOrders().model();
                  // A cook's board is refreshed and shows both lines; for other roles the board
                  // keeps its single original line.
                  const bool boardShowsBoth = !role(board, kOpenBill, KitchenOrderListModel::IsFinishedRole).toBool()
                      && role(board, kOpenBill, KitchenOrderListModel::LinesRole).toList().size()
                          == (s.app.currentRole() == UserRole::cook ? 2 : 1);
                  return role(s.app.bills().model(), kOpenBill, BillListModel::LineCountRole).toInt() == 2
                      && !role(s.app.bills().model(), kOpenBill, BillListModel::IsCookedRole).toBool() && boardShowsBoth;
              }}},
            {"billPaid",
             {[](Host &s) { QVERIFY(wait(s.db.markBillAsPaid(kOpenBill))); },
              [](SyncEvents &e, Host &) { Q_EMIT e.billPaid(kOpenBill); },
              {{"bills", {0, 1}}},
              {{"bills", {0, 1}}},
              [](Host &s) {
                  return role(s.app.bills().model(), kOpenBill, BillListModel::AlreadyPaidRole).toBool();
              }}},
            {"billsChanged",
             {[](Host &s) { QVERIFY(wait(s.db.addBill(newBill()))); },
              [](SyncEvents &e, Host &) { Q_EMIT e.billsChanged(); },
              {{"bills", {1, 0}}, {"kitchen", {1, 0}}},
              {{"bills", {1, 0}}, {"kitchen", {1, 0}}},
              [](Host &s) { return billIn(s.app.bills().items(), kNewBill).has_value(); }}},
            {"dishesChanged",
             {[](Host &s) { QVERIFY(wait(s.db.addDish(makeDish(QStringLiteral("Pie"), QStringLiteral("Dessert"), 6.0)))); },
              [](SyncEvents &e, Host &) { Q_EMIT e.dishesChanged(); },
              {{"dishes", {1, 0}}},
              {{"dishes", {1, 0}}},
              [](Host &s) { return s.app.dishes().items().size() == 8; }}},
            {"categoriesChanged",
             {[](Host &s) { QVERIFY(wait(s.db.addCategory(QStringLiteral("Grill")))); },
              [](SyncEvents &e, Host &) { Q_EMIT e.categoriesChanged(); },
              {{"categories", {1, 0}}},
              {{"categories", {1, 0}}},
              [](Host &s) { return s.app.categories().items().contains(QStringLiteral("Grill")); }}},
            {"staffChanged",
             {[](Host &s) { QVERIFY(wait(s.db.deleteStaff(QStringLiteral("W01")))); },
              [](SyncEvents &e, Host &) { Q_EMIT e.staffChanged(); },
              {{"staff", {0, 0}}}, // a removal, counted apart
              {{"staff", {0, 0}}},
              [](Host &s) { return s.app.staff().items().isEmpty(); }}},
            {"syncCompleted merged",
             {[](Host &s) {
                  QVERIFY(wait(s.db.addBill(newBill())));
                  QVERIFY(wait(s.db.addDish(makeDish(QStringLiteral("Pie"), QStringLiteral("Dessert"), 6.0))));
              },
              [](SyncEvents &e, Host &) { Q_EMIT e.syncCompleted(true); },
              {{"bills", {1, 0}}, {"kitchen", {1, 0}}, {"dishes", {1, 0}}},
              {{"bills", {1, 0}}, {"kitchen", {1, 0}}, {"dishes", {1, 0}}},
              [](Host &s) { return billIn(s.app.bills().items(), kNewBill).has_value(); }}},
            {"syncCompleted not merged",
             {[](Host &s) { QVERIFY(wait(s.db.addBill(newBill()))); },
              [](SyncEvents &e, Host &) { Q_EMIT e.syncCompleted(false); },
              nothing,
              nothing,
              [](Host &s) { return !billIn(s.app.bills().items(), kNewBill).has_value(); }}},
            {"syncRequested",
             {[](Host &) {}, [](SyncEvents &e, Host &) { Q_EMIT e.syncRequested(); }, nothing, nothing,
              [](Host &) { return true; }}},
        };
        const QList<std::pair<const char *, std::optional<UserRole>>> roles{
            {"waiter", UserRole::waiter}, {"cook", UserRole::cook},   {"casher", UserRole::casher},
            {"admin", UserRole::admin},   {"none", std::nullopt}};
        // The same table for the router alone and for a whole device: the app and the device
        // program are both a DeviceComposition, so what it shows is what each of them runs.
        for (const bool composition : {false, true})
            for (const auto &[changeName, change] : changes)
                for (const auto &[roleName, r] : roles)
                    QTest::addRow("%s as %s%s", changeName, roleName, composition ? " (device)" : "")
                        << change << r << composition;
    }

    // Runs one row of table_data: prepares a device, sets the role, watches each model, applies
    // the change and compares what each model saw.
    void table()
    {
        QFETCH(Change, change);
        QFETCH(std::optional<UserRole>, role);
        QFETCH(bool, composition);
        // Either the router by itself over a state, or a whole device as the app and the device
        // program make it (DeviceComposition: its sync service's events, its state, its router).
        std::unique_ptr<Station> station;
        // Declared before host and destroyed after it, because Host refers into these objects.
        std::unique_ptr<SyncEvents> events;
        std::unique_ptr<StateRouter> router;
        // Declared before device, so the device is destroyed before the folder holding its data is
        // removed.
        QTemporaryDir folder;
        std::unique_ptr<DeviceComposition> device;
        std::unique_ptr<Host> host;
        if (composition) {
            device = std::make_unique<DeviceComposition>(
                QStringList{QStringLiteral("tablebee"), QStringLiteral("--data-dir"), folder.path()});
            host.reset(new Host{device->services.database, device->state, device->services.sync.events()});
        } else {
            station = std::make_unique<Station>();
            events = std::make_unique<SyncEvents>();
            router = std::make_unique<StateRouter>(*events, station->app);
            host.reset(new Host{station->db, station->app, *events});
        }
        Host &here = *host;
        QVERIFY(prepare(here));
        // Set after loading and before the watches exist, so neither the seed nor the role switch
        // is counted.
        here.app.setCurrentRole(role);
        const std::map<QString, QAbstractItemModel *> models{
            {QStringLiteral("dishes"), here.app.dishes().model()},
            {QStringLiteral("categories"), here.app.categories().model()},
            {QStringLiteral("staff"), here.app.staff().model()},
            {QStringLiteral("bills"), here.app.bills().model()},
            {QStringLiteral("kitchen"), here.app.kitchenOrders().model()}};
        // Watches start only now, so only the change under test is counted.
        std::map<QString, std::unique_ptr<ModelWatch>> watches;
        for (const auto &[name, model] : models)
            watches[name] = std::make_unique<ModelWatch>(model);

        change.store(here);
        // A failed QVERIFY inside the lambda returns only from the lambda, so the test must stop
        // here itself.
        if (QTest::currentTestFailed())
            return;
        change.emit(here.events, here);
        if (QTest::currentTestFailed())
            return;

        // No role compares unequal to cook, so it uses the others expectation.
        const Seen &expected = role == UserRole::cook ? change.cook : change.others;
        const auto seen = [&] {
            Seen s;
            for (const auto &[name, watch] : watches)
                if (watch->inserted || watch->changed || expected.contains(name))
                    s[name] = Rows{watch->inserted, watch->changed};
            return s;
        };
        // Polls until the change is visible through the models, then waits a little longer for any
        // stray late update.
        QTRY_VERIFY(change.shows(here));
        QTest::qWait(50); // anything more would have arrived by now
        QCOMPARE(seen(), expected);
        for (const auto &[name, watch] : watches) {
            QCOMPARE(watch->resets, 0);
            QCOMPARE(watch->moved, 0);
            // Only the staff model may remove a row, and only when the change expects it: exactly
            // one.
            QCOMPARE(watch->removed, name == "staff" && expected.contains(name) ? 1 : 0);
        }
    }
};

// Runs the test under a QCoreApplication, without a GUI.
QTEST_GUILESS_MAIN(TestStateRouter)
#include "tst_state_router.moc"
