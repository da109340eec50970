#include "appstate_fixture.h"
#include "model_watch.h"
#include "state_router.h"

#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

using namespace tablebee;
using namespace tablebee::testing;

namespace {

const QString kNewBill = QStringLiteral("20241123-003");

/// Rows inserted and changed in one model.
struct Rows {
    int inserted = 0;
    int changed = 0;
    bool operator==(const Rows &) const = default;
};

/// What the models QML binds to show after one change: rows per model.
using Seen = QMap<QString, Rows>;

/// One change another device made: what lands in this database first, then the signal.
struct Change {
    std::function<void(Station &)> store;
    std::function<void(SyncEvents &, Station &)> emit;
    Seen cook;   ///< what a kitchen device sees
    Seen others; ///< what every other role sees
    /// What QML reads in the changed rows, whatever the role.
    std::function<bool(Station &)> shows;
};

QVariant role(QAbstractItemModel *model, const QString &key, int role)
{
    for (int row = 0; row < model->rowCount(); ++row)
        if (model->index(row, 0).data(Qt::DisplayRole).toString() == key)
            return model->index(row, 0).data(role);
    return {};
}

Bill newBill()
{
    return makeBill(kNewBill, QStringLiteral("11"));
}

} // namespace

Q_DECLARE_METATYPE(Change)

class TestStateRouter : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // Each change signal × each role: which models change, by how many rows, and never a
    // reset or a removal.
    void table_data()
    {
        QTest::addColumn<Change>("change");
        QTest::addColumn<std::optional<UserRole>>("role");

        const Seen nothing;
        const QList<std::pair<const char *, Change>> changes{
            {"orderMade",
             {[](Station &s) { QVERIFY(wait(s.db.addBill(newBill()))); },
              [](SyncEvents &e, Station &) { Q_EMIT e.orderMade(newBill()); },
              {{"bills", {1, 0}}, {"kitchen", {1, 0}}},
              {{"bills", {1, 0}}},
              [](Station &s) {
                  return role(s.app.bills().model(), kNewBill, BillListModel::TableNumberRole).toString() == "11";
              }}},
            {"orderChanged",
             {[](Station &) {},
              [](SyncEvents &e, Station &s) {
                  const auto updated = wait(s.db.addDishesToBill(
                      kOpenBill, {OrderedDish{makeDish(QStringLiteral("Cake"), QStringLiteral("Dessert"), 4.0), 1, {}, 9}}));
                  QVERIFY(updated);
                  Q_EMIT e.orderChanged(*updated);
              },
              {{"bills", {0, 1}}, {"kitchen", {0, 1}}},
              {{"bills", {0, 1}}},
              [](Station &s) {
                  return role(s.app.bills().model(), kOpenBill, BillListModel::LineCountRole).toInt() == 2
                      && role(s.app.bills().model(), kOpenBill, BillListModel::TotalTextRole).toString() == "$8.00";
              }}},
            {"checkout",
             {[](Station &s) { QVERIFY(wait(s.db.markBillAsCooked(kOpenBill))); },
              [](SyncEvents &e, Station &) { Q_EMIT e.checkout(kOpenBill); },
              {{"bills", {0, 1}}, {"kitchen", {0, 1}}},
              {{"bills", {0, 1}}},
              [](Station &s) {
                  const bool boardFinished =
                      role(s.app.kitchenOrders().model(), kOpenBill, KitchenOrderListModel::IsFinishedRole).toBool();
                  return role(s.app.bills().model(), kOpenBill, BillListModel::IsCookedRole).toBool()
                      && boardFinished == (s.app.currentRole() == UserRole::cook);
              }}},
            {"billPaid",
             {[](Station &s) { QVERIFY(wait(s.db.markBillAsPaid(kOpenBill))); },
              [](SyncEvents &e, Station &) { Q_EMIT e.billPaid(kOpenBill); },
              {{"bills", {0, 1}}},
              {{"bills", {0, 1}}},
              [](Station &s) {
                  return role(s.app.bills().model(), kOpenBill, BillListModel::AlreadyPaidRole).toBool();
              }}},
            {"billsChanged",
             {[](Station &s) { QVERIFY(wait(s.db.addBill(newBill()))); },
              [](SyncEvents &e, Station &) { Q_EMIT e.billsChanged(); },
              {{"bills", {1, 0}}, {"kitchen", {1, 0}}},
              {{"bills", {1, 0}}, {"kitchen", {1, 0}}},
              [](Station &s) { return billIn(s.app.bills().items(), kNewBill).has_value(); }}},
            {"dishesChanged",
             {[](Station &s) { QVERIFY(wait(s.db.addDish(makeDish(QStringLiteral("Pie"), QStringLiteral("Dessert"), 6.0)))); },
              [](SyncEvents &e, Station &) { Q_EMIT e.dishesChanged(); },
              {{"dishes", {1, 0}}},
              {{"dishes", {1, 0}}},
              [](Station &s) { return s.app.dishes().items().size() == 8; }}},
            {"categoriesChanged",
             {[](Station &s) { QVERIFY(wait(s.db.addCategory(QStringLiteral("Grill")))); },
              [](SyncEvents &e, Station &) { Q_EMIT e.categoriesChanged(); },
              {{"categories", {1, 0}}},
              {{"categories", {1, 0}}},
              [](Station &s) { return s.app.categories().items().contains(QStringLiteral("Grill")); }}},
            {"staffChanged",
             {[](Station &s) { QVERIFY(wait(s.db.deleteStaff(QStringLiteral("W01")))); },
              [](SyncEvents &e, Station &) { Q_EMIT e.staffChanged(); },
              {{"staff", {0, 0}}}, // a removal, counted apart
              {{"staff", {0, 0}}},
              [](Station &s) { return s.app.staff().items().isEmpty(); }}},
            {"syncCompleted merged",
             {[](Station &s) {
                  QVERIFY(wait(s.db.addBill(newBill())));
                  QVERIFY(wait(s.db.addDish(makeDish(QStringLiteral("Pie"), QStringLiteral("Dessert"), 6.0))));
              },
              [](SyncEvents &e, Station &) { Q_EMIT e.syncCompleted(true); },
              {{"bills", {1, 0}}, {"kitchen", {1, 0}}, {"dishes", {1, 0}}},
              {{"bills", {1, 0}}, {"kitchen", {1, 0}}, {"dishes", {1, 0}}},
              [](Station &s) { return billIn(s.app.bills().items(), kNewBill).has_value(); }}},
            {"syncCompleted not merged",
             {[](Station &s) { QVERIFY(wait(s.db.addBill(newBill()))); },
              [](SyncEvents &e, Station &) { Q_EMIT e.syncCompleted(false); },
              nothing,
              nothing,
              [](Station &s) { return !billIn(s.app.bills().items(), kNewBill).has_value(); }}},
            {"syncRequested",
             {[](Station &) {}, [](SyncEvents &e, Station &) { Q_EMIT e.syncRequested(); }, nothing, nothing,
              [](Station &) { return true; }}},
        };
        const QList<std::pair<const char *, std::optional<UserRole>>> roles{
            {"waiter", UserRole::waiter}, {"cook", UserRole::cook},   {"casher", UserRole::casher},
            {"admin", UserRole::admin},   {"none", std::nullopt}};
        for (const auto &[changeName, change] : changes)
            for (const auto &[roleName, r] : roles)
                QTest::addRow("%s as %s", changeName, roleName) << change << r;
    }

    void table()
    {
        QFETCH(Change, change);
        QFETCH(std::optional<UserRole>, role);
        Station here;
        QVERIFY(here.prepare());
        here.app.setCurrentRole(role);
        SyncEvents events;
        StateRouter router(events, here.app);
        const std::map<QString, QAbstractItemModel *> models{
            {QStringLiteral("dishes"), here.app.dishes().model()},
            {QStringLiteral("categories"), here.app.categories().model()},
            {QStringLiteral("staff"), here.app.staff().model()},
            {QStringLiteral("bills"), here.app.bills().model()},
            {QStringLiteral("kitchen"), here.app.kitchenOrders().model()}};
        std::map<QString, std::unique_ptr<ModelWatch>> watches;
        for (const auto &[name, model] : models)
            watches[name] = std::make_unique<ModelWatch>(model);

        change.store(here);
        if (QTest::currentTestFailed())
            return;
        change.emit(events, here);
        if (QTest::currentTestFailed())
            return;

        const Seen &expected = role == UserRole::cook ? change.cook : change.others;
        const auto seen = [&] {
            Seen s;
            for (const auto &[name, watch] : watches)
                if (watch->inserted || watch->changed || expected.contains(name))
                    s[name] = Rows{watch->inserted, watch->changed};
            return s;
        };
        QTRY_VERIFY(change.shows(here));
        QTest::qWait(50); // anything more would have arrived by now
        QCOMPARE(seen(), expected);
        for (const auto &[name, watch] : watches) {
            QCOMPARE(watch->resets, 0);
            QCOMPARE(watch->moved, 0);
            QCOMPARE(watch->removed, name == "staff" && expected.contains(name) ? 1 : 0);
        }
    }
};

QTEST_GUILESS_MAIN(TestStateRouter)
#include "tst_state_router.moc"
