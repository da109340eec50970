// Qt Quick Test of the waiter's screens over one device's state on a real database in a
// temporary folder, with the recording message sender: the staff login, the cart's counts and
// its sending (new bill, the choice among open bills, cancelling it, a double tap, a bill
// cooked meanwhile, the day's last order number), the cart badge, leaving the station and the
// history's cards.

#include "screen_test_environment.h"
#include "fakes.h"
#include "navigation.h"
#include "screen_plugins.h"
#include "state_foreign.h"
#include "waiter_foreign.h"

#include "util/date_utils.h"
#include "util/password_hash.h"

#include <QCoreApplication>
#include <QQmlEngine>
#include <QtQuickTest>

using namespace tablebee;

namespace {

QString waiterPage(const char *file)
{
    return QStringLiteral("qrc:/qt/qml/Tablebee/Waiter/") + QLatin1String(file);
}

template<typename T>
T wait(QFuture<T> future)
{
    return future.result();
}

Dish dish(const QString &name, double price)
{
    Dish d;
    d.name = name;
    d.category = QStringLiteral("Main");
    d.price = price;
    return d;
}

} // namespace

/// What the QML test drives: one device (its state, order numbers and placement) for the whole
/// run, so each test uses tables and order numbers of its own.
/// Whether the kitchen has a bill, as the test sets it.
class FixedDelivery : public DeliveryLookup {
public:
    QHash<QString, QString> states;
    QString deliveryState(const QString &orderNumber) const override { return states.value(orderNumber); }
};

class WaiterFixture : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString currentStaffCode READ currentStaffCode)
    Q_PROPERTY(QStringList sentTitles READ sentTitles)

public:
    struct Parts {
        Device device;
        OrderNumberGenerator numbers{device.store};
        OrderPlacement placement{device.state, numbers};
        FixedDelivery delivery;
    };

    /// Made once the application exists, taken down before it ends (the database thread stops).
    Parts &make()
    {
        m_parts = std::make_unique<Parts>();
        m_parts->device.state.setDeliveryLookup(&m_parts->delivery);
        return *m_parts;
    }
    void release() { m_parts.reset(); }

    /// A staff member; the password is stored hashed, as the staff screens store it.
    Q_INVOKABLE void addStaff(const QString &name, const QString &code, const QString &password)
    {
        const QString stored = password.isEmpty() ? QString() : PasswordHash::hash(password, 1000);
        if (!wait(device().db.addStaff(Staff{{}, name, code, stored})))
            qFatal("staff not stored");
        device().state.invalidateStaff();
    }
    Q_INVOKABLE void logIn(const QString &code)
    {
        device().state.setCurrentStaff(Staff{{}, QStringLiteral("Ana"), code, {}});
    }
    Q_INVOKABLE void logOut() { device().state.setCurrentStaff(std::nullopt); }
    QString currentStaffCode() const
    {
        return device().state.currentStaff() ? device().state.currentStaff()->staffCode : QString();
    }

    /// The cart with `lines` different dishes, the first one counted `firstCount` times.
    Q_INVOKABLE void fillCart(int lines, int firstCount = 1)
    {
        CurrentOrderNotifier &cart = device().state.currentOrder();
        cart.clear();
        for (int i = 0; i < lines; ++i) {
            for (int n = 0; n < (i == 0 ? firstCount : 1); ++n)
                cart.addDish(dish(QStringLiteral("Dish %1").arg(i), 2.5 + i));
        }
    }
    Q_INVOKABLE int cartLines() { return int(device().state.currentOrder().lines().size()); }

    /// A bill of today for `table` that the kitchen has not finished, with `lines` lines.
    Q_INVOKABLE void addBill(const QString &orderNumber, const QString &table, int lines = 1, bool paid = false,
                             const QString &note = {})
    {
        Bill bill;
        bill.orderNumber = orderNumber;
        bill.dateStr = AppDateUtils::getCurrentDateStr();
        bill.tableNumber = table;
        bill.staffCode = QStringLiteral("W09");
        for (int i = 0; i < lines; ++i)
            bill.orderedDishes.append(OrderedDish::make(dish(QStringLiteral("Soup %1").arg(i), 4.0), 3 + i));
        bill.billPrice = Bill::totalOf(bill.orderedDishes);
        bill.alreadyPaid = paid;
        bill.isCooked = paid;
        if (!note.isEmpty())
            bill.generalNote = note;
        bill.createdAt = QDateTime::currentMSecsSinceEpoch();
        if (!wait(device().db.addBill(bill)))
            qFatal("bill not stored");
        device().state.invalidateBills();
    }
    Q_INVOKABLE void markCooked(const QString &orderNumber)
    {
        if (!wait(device().db.markBillAsCooked(orderNumber)))
            qFatal("bill not marked cooked");
    }
    /// The lines of a stored bill, -1 when there is none.
    Q_INVOKABLE int storedLines(const QString &orderNumber)
    {
        const auto bill = wait(device().db.getBillByOrderNumber(orderNumber));
        return bill && *bill ? int((*bill)->orderedDishes.size()) : -1;
    }
    Q_INVOKABLE int billsOfTable(const QString &table)
    {
        int count = 0;
        for (const Bill &bill : wait(device().db.getAllBills()).value())
            count += bill.tableNumber == table ? 1 : 0;
        return count;
    }
    /// Today's 999 order numbers are used up (or, with false, none is).
    Q_INVOKABLE void setDayFull(bool full)
    {
        if (full) {
            device().store.values[QStringLiteral("order_last_date")] = AppDateUtils::getCurrentDateStr();
            device().store.values[QStringLiteral("order_sequence")] = QStringLiteral("999");
        } else {
            device().store.values.remove(QStringLiteral("order_sequence"));
        }
    }

    QStringList sentTitles() const
    {
        QStringList titles;
        for (const auto &message : device().sender.sent)
            titles << message.title;
        return titles;
    }
    Q_INVOKABLE void clearSent() { device().sender.sent.clear(); }

    /// What the sync service would report of the kitchen's receipt of `orderNumber`.
    Q_INVOKABLE void setDelivery(const QString &orderNumber, const QString &state)
    {
        m_parts->delivery.states.insert(orderNumber, state);
        device().state.bills().showDelivery(orderNumber);
    }

private:
    Device &device() const { return m_parts->device; }

    std::unique_ptr<Parts> m_parts;
};

class Setup : public QObject {
    Q_OBJECT
public Q_SLOTS:
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        m_environment.provide(engine);
        WaiterFixture::Parts &parts = m_fixture.make();
        AppStateForeign::provide(&parts.device.state);
        OrderPlacementForeign::provide(&parts.placement);
        NavigationForeign::provide(&m_navigation);
        qmlRegisterSingletonInstance("WaiterFixture", 1, 0, "WaiterFixture", &m_fixture);
    }
    void cleanupTestCase() { m_fixture.release(); }

private:
    testing::ScreenTestEnvironment m_environment;
    WaiterFixture m_fixture;
    Navigation m_navigation{NavigationRegistry{
        {QStringLiteral("roleSelection"), QStringLiteral("qrc:/Home.qml"), {}},
        {{QStringLiteral("waiter"),
          QStringLiteral("roleWaiter"),
          {{QStringLiteral("login"), waiterPage("StaffLoginScreen.qml"), {}},
           {QStringLiteral("home"), waiterPage("WaiterHomeScreen.qml"), {}}},
          {}}},
        {}}};
};

QUICK_TEST_MAIN_WITH_SETUP(waiter_screens, Setup)
#include "tst_waiter_screens.moc"
