// Qt Quick Test: a list that QML shows keeps its place when changes arrive from other devices.
// The bills of a real database in a temporary folder, shown in a ListView scrolled into the
// middle; orders made, changed and merged elsewhere reach it through the state router.

#include "appstate_fixture.h"
#include "state_router.h"

#include <QQmlEngine>
#include <QtQuickTest>

using namespace tablebee;
using namespace tablebee::testing;

namespace {

QString numberOf(int i)
{
    return QStringLiteral("20241123-%1").arg(i, 3, 10, QLatin1Char('0'));
}

} // namespace

/// One device with 60 bills; QML reads its bills model and makes other devices' changes.
class PositionFixture : public QObject {
    Q_OBJECT
    Q_PROPERTY(QAbstractItemModel *bills READ bills CONSTANT)
    Q_PROPERTY(bool ready READ ready NOTIFY readyChanged)

public:
    PositionFixture()
    {
        for (int i = 1; i <= 60; ++i)
            (void)wait(m_station.db.addBill(makeBill(numberOf(i), QString::number(i))));
        m_station.app.setCurrentRole(UserRole::casher);
        connect(&m_station.app.bills(), &Notifier::refreshed, this, &PositionFixture::readyChanged);
        m_station.app.bills();
    }

    QAbstractItemModel *bills() { return m_station.app.bills().model(); }
    bool ready() { return !m_station.app.bills().isLoading() && m_station.app.bills().model()->rowCount() >= 60; }

    /// Another device's new order: stored by the sync service, then announced to the state.
    Q_INVOKABLE void orderMadeElsewhere(int i)
    {
        const Bill bill = makeBill(numberOf(i), QStringLiteral("99"));
        (void)wait(m_station.db.addBill(bill));
        Q_EMIT m_events.orderMade(bill);
    }
    /// Another device added a dish to bill `i`.
    Q_INVOKABLE void orderChangedElsewhere(int i)
    {
        const auto updated = wait(m_station.db.addDishesToBill(
            numberOf(i), {OrderedDish{makeDish(QStringLiteral("Cake"), QStringLiteral("Dessert"), 4.0), 1, {}, 9}}));
        if (updated)
            Q_EMIT m_events.orderChanged(*updated);
    }
    /// A full sync merged a bill from elsewhere, and the counter took payment for bill `paid`.
    Q_INVOKABLE void fullSyncMerged(int added, int paid)
    {
        (void)wait(m_station.db.addBill(makeBill(numberOf(added), QStringLiteral("77"))));
        (void)wait(m_station.db.markBillAsPaid(numberOf(paid)));
        Q_EMIT m_events.syncCompleted(true);
    }

Q_SIGNALS:
    void readyChanged();

private:
    Station m_station;
    SyncEvents m_events;
    StateRouter m_router{m_events, m_station.app};
};

class Setup : public QObject {
    Q_OBJECT
public Q_SLOTS:
    void qmlEngineAvailable(QQmlEngine *)
    {
        QStandardPaths::setTestModeEnabled(true);
        m_fixture = std::make_unique<PositionFixture>();
        qmlRegisterSingletonInstance("PositionFixture", 1, 0, "PositionFixture", m_fixture.get());
    }
    void cleanupTestCase() { m_fixture.reset(); }

private:
    std::unique_ptr<PositionFixture> m_fixture;
};

QUICK_TEST_MAIN_WITH_SETUP(tst_list_position, Setup)
#include "tst_list_position.moc"
