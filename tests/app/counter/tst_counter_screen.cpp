// Qt Quick Test of the counter over one device on a real database in a temporary folder: the
// other devices' changes reach it as the sync service hands them over (stored, then through
// the state router), payments go through the device's BillPayment and are announced through a
// recording sender, and the clock stands just after midnight.

#include "../screen_test_environment.h"
#include "counter_desk.h"
#include "fake_sender.h"
#include "memory_store.h"
#include "screen_plugins.h"
#include "state_foreign.h"

#include "app_state.h"
#include "bill_payment.h"
#include "database/database_service.h"
#include "preferences/preferences_service.h"
#include "state_router.h"
#include "sync/sync_events.h"
#include "sync/sync_store.h"
#include "util/clock.h"

#include <QDateTime>
#include <QLocale>
#include <QTemporaryDir>
#include <QtQuickTest>

#include <memory>

using namespace tablebee;

namespace {

/// The counter's "now": half past midnight on 23 November 2024, local time.
const QDate kToday(2024, 11, 23);

struct Device {
    QTemporaryDir dir;
    DatabaseService db{DatabaseOptions{dir.filePath(QStringLiteral("ordersystem.db")), QStringLiteral("804927"), 1000}};
    testing::MemoryStore store;
    PreferencesService prefs{store};
    testing::FakeSender sender;
    AppState state{db, sender, prefs};
    SyncEvents events;
    StateRouter router{events, state};
    BillPayment payment{state};
};

OrderedDish line(const QString &dish, int count, double price)
{
    Dish d;
    d.name = dish;
    d.category = QStringLiteral("Main");
    d.price = price;
    d.unit = QStringLiteral("plate");
    return OrderedDish{d, count, std::nullopt, 0};
}

} // namespace

/// What the QML test drives: the device's bills as stored here or applied from elsewhere, the
/// database's writes, and what was announced. One device serves the whole run (the screens
/// reach it through the AppState and BillPayment singletons); `clear` empties its bills.
class CounterFixture : public QObject {
    Q_OBJECT
    Q_PROPERTY(QStringList sentTitles READ sentTitles)
    Q_PROPERTY(QStringList sentBodies READ sentBodies)

public:
    Device &make()
    {
        const qint64 now = QDateTime(kToday, QTime(0, 30)).toMSecsSinceEpoch();
        clock::setForTesting([now] { return now; });
        m_device = std::make_unique<Device>();
        return *m_device;
    }
    void release()
    {
        m_device.reset();
        clock::setForTesting({});
    }

    /// No bills, nothing sent, writes allowed; the lists are told as by a full reload.
    Q_INVOKABLE void clear()
    {
        allowWrites(true);
        execute(QStringLiteral("DELETE FROM t_bill"));
        m_device->sender.sent.clear();
        Q_EMIT m_device->events.billsChanged();
    }

    /// Stores a bill here, before or while a screen shows it: `lines` lines of $2.50 each
    /// (counted 1, 2, 3 …), sent on `date` ("yyyyMMdd", or the day of the number). The list
    /// hears of it by a reload.
    Q_INVOKABLE void store(const QString &number, const QString &table, int lines = 2, bool paid = false,
                           const QString &date = {})
    {
        if (!m_device->db.addBill(bill(number, table, lines, paid, date)).result())
            qFatal("bill not stored");
        Q_EMIT m_device->events.billsChanged();
    }

    /// Another device's change, stored here as the sync service stores it, then heard:
    /// "orderMade" (a new bill of one line), "orderChanged" (a line added), "checkout" (the
    /// kitchen's ready, with a line the kitchen added to the bill here), "billPaid", or
    /// "billsChanged" (its price rewritten to $99.00 by a full sync).
    Q_INVOKABLE void changeElsewhere(const QString &kind, const QString &number, const QString &table)
    {
        SyncEvents &events = m_device->events;
        if (kind == QLatin1String("orderMade")) {
            receive(bill(number, table, 1, false, {}), false);
        } else if (kind == QLatin1String("orderChanged")) {
            Bill changed = storedBill(number);
            changed.orderedDishes.append(line(QStringLiteral("Espresso"), 1, 3.0));
            changed.billPrice = Bill::totalOf(changed.orderedDishes);
            receive(changed, true);
        } else if (kind == QLatin1String("checkout")) {
            Bill cooked = storedBill(number);
            cooked.orderedDishes.append(line(QStringLiteral("Bread"), 1, 1.0));
            cooked.billPrice = Bill::totalOf(cooked.orderedDishes);
            cooked.isCooked = true;
            execute(QStringLiteral("DELETE FROM t_bill WHERE billNmber = ?"), {number});
            if (!m_device->db.addBill(cooked).result())
                qFatal("bill not stored");
            Q_EMIT events.checkout(number, storedBill(number));
        } else if (kind == QLatin1String("billPaid")) {
            paidSilently(number);
            Q_EMIT events.billPaid(number);
        } else if (kind == QLatin1String("billsChanged")) {
            execute(QStringLiteral("UPDATE t_bill SET billPrice = 99 WHERE billNmber = ?"), {number});
            Q_EMIT events.billsChanged();
        } else {
            qFatal("unknown change");
        }
    }
    /// Another counter's payment is in the database here, but its message is not heard yet.
    Q_INVOKABLE void paidSilently(const QString &number)
    {
        execute(QStringLiteral("UPDATE t_bill SET alreadyPaid = 1 WHERE billNmber = ?"), {number});
    }
    /// Every change of a bill fails (another program holds the file, the disk is full …) until
    /// allowed again.
    Q_INVOKABLE void allowWrites(bool allowed)
    {
        execute(allowed ? QStringLiteral("DROP TRIGGER IF EXISTS refuse_writes")
                        : QStringLiteral("CREATE TRIGGER refuse_writes BEFORE UPDATE ON t_bill "
                                         "BEGIN SELECT RAISE(ABORT, 'writes refused'); END"));
    }
    Q_INVOKABLE bool storedPaid(const QString &number) { return storedBill(number).alreadyPaid; }
    /// The day `iso` in the language's short date format.
    Q_INVOKABLE QString shortDate(const QString &iso) const
    {
        return QLocale().toString(QDate::fromString(iso, Qt::ISODate), QLocale::ShortFormat);
    }

    QStringList sentTitles() const
    {
        QStringList titles;
        for (const auto &m : m_device->sender.sent)
            titles.append(m.title);
        return titles;
    }
    QStringList sentBodies() const
    {
        QStringList bodies;
        for (const auto &m : m_device->sender.sent)
            bodies.append(m.body);
        return bodies;
    }

private:
    /// Made at 20:00 of its day (the number's, unless `date` says otherwise).
    static Bill bill(const QString &number, const QString &table, int lines, bool paid, const QString &date)
    {
        Bill b;
        b.orderNumber = number;
        b.staffCode = QStringLiteral("W01");
        b.tableNumber = table;
        for (int i = 0; i < lines; ++i)
            b.orderedDishes.append(line(QStringLiteral("Dish %1").arg(i + 1), i + 1, 2.5));
        b.billPrice = Bill::totalOf(b.orderedDishes);
        b.dateStr = date.isEmpty() ? number.section(QLatin1Char('-'), 0, 0) : date;
        const QDate day = QDate::fromString(b.dateStr, QStringLiteral("yyyyMMdd"));
        b.createdAt = QDateTime(day.isValid() ? day : kToday, QTime(20, 0)).toMSecsSinceEpoch();
        b.alreadyPaid = paid;
        b.isCooked = paid;
        return b;
    }

    Bill storedBill(const QString &number)
    {
        const auto stored = m_device->db.getBillByOrderNumber(number).result();
        if (!stored || !*stored)
            qFatal("no such bill");
        return **stored;
    }

    void receive(const Bill &received, bool changed)
    {
        auto stored =
            m_device->db.run([received](DatabaseWorker &w) { return sync::storeReceivedBill(w, received); }).result();
        if (!stored)
            qFatal("bill not stored");
        if (changed)
            Q_EMIT m_device->events.orderChanged(stored->here);
        else
            Q_EMIT m_device->events.orderMade(stored->here);
    }

    void execute(const QString &sql, QVariantList arguments = {})
    {
        const bool done = m_device->db
                              .run([sql, arguments](DatabaseWorker &w) {
                                  if (!w.ensureOpen())
                                      return false;
                                  const Result<int> done = w.connection().execute(sql, arguments);
                                  if (!done)
                                      qWarning().noquote() << done.error();
                                  return done.ok();
                              })
                              .result();
        if (!done)
            qFatal("%s failed", qPrintable(sql));
    }

    std::unique_ptr<Device> m_device;
};

class Setup : public QObject {
    Q_OBJECT
public Q_SLOTS:
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        m_environment.provide(engine);
        Device &device = m_fixture.make();
        AppStateForeign::provide(&device.state);
        BillPaymentForeign::provide(&device.payment);
        qmlRegisterSingletonInstance("CounterFixture", 1, 0, "CounterFixture", &m_fixture);
    }
    void cleanupTestCase() { m_fixture.release(); }

private:
    testing::ScreenTestEnvironment m_environment;
    CounterFixture m_fixture;
};

QUICK_TEST_MAIN_WITH_SETUP(counter_screen, Setup)
#include "tst_counter_screen.moc"
