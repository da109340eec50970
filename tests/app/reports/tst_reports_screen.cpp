// Qt Quick Test of the reports screen over a real database in a temporary folder, the clock at
// six in the evening of 23 November 2024. The chart is drawn through a graphics scene, so this
// runner makes Qt Widgets' application itself.

#include "../screen_test_environment.h"
#include "reports_desk.h"
#include "screen_plugins.h"

#include "database/database_service.h"
#include "util/clock.h"

#include <QApplication>
#include <QDateTime>
#include <QTemporaryDir>
#include <QtQuickTest>

using namespace tablebee;

namespace {

const QDate kToday(2024, 11, 23);

} // namespace

/// What the QML test drives: paid bills stored here, and the word that they changed.
class ReportsFixture : public QObject {
    Q_OBJECT
public:
    ReportsFixture()
    {
        const qint64 now = QDateTime(kToday, QTime(18, 0)).toMSecsSinceEpoch();
        clock::setForTesting([now] { return now; });
    }
    ~ReportsFixture() override { clock::setForTesting({}); }

    ReportsStation &station() { return m_station; }

    /// Stores a bill sent `daysAgo` days before today by `staff` ("" for none): `count` units of
    /// `dish` at `price`; the screens hear of it.
    Q_INVOKABLE void store(int daysAgo, int sequence, const QString &staff, const QString &dish, int count, double price,
                           bool paid = true)
    {
        Dish d;
        d.name = dish;
        d.category = QStringLiteral("Main");
        d.price = price;
        d.unit = QStringLiteral("plate");
        Bill b;
        const QDate day = kToday.addDays(-daysAgo);
        b.orderNumber = day.toString(QStringLiteral("yyyyMMdd")) + QStringLiteral("-A1B-%1").arg(sequence, 3, 10, QLatin1Char('0'));
        b.staffCode = staff;
        b.tableNumber = QString::number(sequence);
        b.orderedDishes = {OrderedDish{d, count, std::nullopt, 0}};
        b.billPrice = Bill::totalOf(b.orderedDishes);
        b.alreadyPaid = paid;
        b.dateStr = day.toString(QStringLiteral("yyyyMMdd"));
        b.createdAt = QDateTime(day, QTime(12, 0)).toMSecsSinceEpoch();
        if (!m_db.addBill(b).result())
            qFatal("bill not stored");
        m_station.noteBillsChanged();
    }

private:
    QTemporaryDir m_dir;
    DatabaseService m_db{DatabaseOptions{m_dir.filePath(QStringLiteral("ordersystem.db")), QStringLiteral("804927"), 1000}};
    ReportsStation m_station{m_db, nullptr};
};

class Setup : public QObject {
    Q_OBJECT
public Q_SLOTS:
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        m_environment.provide(engine);
        ReportsStationForeign::provide(&m_fixture.station());
        qmlRegisterSingletonInstance("ReportsFixture", 1, 0, "ReportsFixture", &m_fixture);
    }

private:
    testing::ScreenTestEnvironment m_environment;
    ReportsFixture m_fixture;
};

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    Setup setup;
    QTEST_SET_MAIN_SOURCE_PATH
    return quick_test_main_with_setup(argc, argv, "reports_screen", QUICK_TEST_SOURCE_DIR, &setup);
}

#include "tst_reports_screen.moc"
