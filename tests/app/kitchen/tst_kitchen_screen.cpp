// Qt Quick Test of the kitchen board over a real database in a temporary folder: orders from
// other devices reach it as the sync service hands them over (stored and merged, then through
// the state router), the cards' ages follow an injected clock, and "Mark as Ready" is
// announced through a recording sender.

#include "../screen_test_environment.h"
#include "fake_sender.h"
#include "kitchen_board.h"
#include "memory_store.h"
#include "screen_plugins.h"

#include "app_state.h"
#include "database/database_service.h"
#include "preferences/preferences_service.h"
#include "state_router.h"
#include "sync/sync_events.h"
#include "sync/sync_store.h"
#include "util/clock.h"

#include <QQmlEngine>
#include <QTemporaryDir>
#include <QtQuickTest>

#include <memory>

using namespace tablebee;

namespace {

/// When the orders of the tests were made; the clock stands a minute later unless moved.
constexpr qint64 kMadeAt = 1'732'350'000'000;

struct Device {
    QTemporaryDir dir;
    DatabaseService db{DatabaseOptions{dir.filePath(QStringLiteral("ordersystem.db")), QStringLiteral("804927"), 1000}};
    testing::MemoryStore store;
    PreferencesService prefs{store};
    testing::FakeSender sender;
    AppState state{db, sender, prefs};
    SyncEvents events;
    StateRouter router{events, state};
};

OrderedDish line(const QString &dish, int count, qint64 addedAt, const QString &note = {})
{
    Dish d;
    d.name = dish;
    d.category = QStringLiteral("Main");
    d.price = 5.0;
    d.unit = QStringLiteral("plate");
    return OrderedDish{d, count, note.isEmpty() ? std::nullopt : std::optional<QString>(note), addedAt};
}

} // namespace

/// What the QML test drives: one kitchen device, the other devices' messages as the sync
/// service applies them, the clock, and what was announced.
class KitchenFixture : public QObject {
    Q_OBJECT
    Q_PROPERTY(QStringList sentTitles READ sentTitles)
    Q_PROPERTY(QStringList sentBodies READ sentBodies)

public:
    /// A fresh device with an empty database; the clock a minute after kMadeAt.
    Q_INVOKABLE void reset()
    {
        m_device = std::make_unique<Device>();
        m_waiterCopies.clear();
        setMinutesAfterMaking(1);
    }
    void release()
    {
        m_device.reset();
        clock::setForTesting({});
    }

    Q_INVOKABLE tablebee::KitchenBoard *newBoard(QObject *screen)
    {
        auto *board = new KitchenBoard(m_device->state, m_device->store, screen);
        QQmlEngine::setObjectOwnership(board, QQmlEngine::CppOwnership);
        return board;
    }

    /// Stores an open bill for `table` made at kMadeAt, as this device's own (before a board).
    Q_INVOKABLE bool store(const QString &number, const QString &table)
    {
        return m_device->db.addBill(waiterCopy(number, table)).result();
    }
    /// Another device's new order: stored as the sync service stores it, then handed on.
    Q_INVOKABLE void orderMadeElsewhere(const QString &number, const QString &table)
    {
        receive(waiterCopy(number, table), false);
    }
    /// The waiter added a line `secondsAfterMaking` after the order was made: the bill as the
    /// waiter's device holds it travels whole (it may not have heard of the kitchen's ready).
    Q_INVOKABLE void orderChangedElsewhere(const QString &number, const QString &dish, int secondsAfterMaking)
    {
        Bill &copy = waiterCopy(number, QStringLiteral("9"));
        copy.orderedDishes.append(line(dish, 1, kMadeAt + secondsAfterMaking * 1000));
        copy.billPrice = Bill::totalOf(copy.orderedDishes);
        receive(copy, true);
    }
    /// The bill can no longer be read back: marking it cooked fails.
    Q_INVOKABLE bool breakBill(const QString &number)
    {
        return m_device->db
            .run([number](DatabaseWorker &w) {
                const auto changed = w.connection().execute(
                    QStringLiteral("UPDATE t_bill SET orderingDishesJsonData = '[{oops' WHERE billNmber = ?"), {number});
                return changed && *changed == 1;
            })
            .result();
    }
    Q_INVOKABLE bool storedAsCooked(const QString &number)
    {
        const auto stored = m_device->db.getBillByOrderNumber(number).result();
        return stored && *stored && (*stored)->isCooked;
    }
    Q_INVOKABLE void setMinutesAfterMaking(int minutes)
    {
        clock::setForTesting([ms = kMadeAt + minutes * 60'000LL] { return ms; });
    }
    Q_INVOKABLE qint64 storedSoundSwitch()
    {
        return m_device->store.getInt(QLatin1String(KitchenBoard::kSoundKey)).value_or(-1);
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
    /// The bill of a waiter's device, made at kMadeAt.
    Bill &waiterCopy(const QString &number, const QString &table)
    {
        Bill &b = m_waiterCopies[number];
        if (!b.orderNumber.isEmpty())
            return b;
        b.orderNumber = number;
        b.staffCode = QStringLiteral("W01");
        b.tableNumber = table;
        b.orderedDishes = {line(QStringLiteral("Tomato Soup"), 2, kMadeAt, QStringLiteral("No onions")),
                           line(QStringLiteral("Grilled Salmon"), 1, kMadeAt)};
        b.billPrice = Bill::totalOf(b.orderedDishes);
        b.dateStr = QStringLiteral("20241123");
        b.createdAt = kMadeAt;
        return b;
    }

    void receive(const Bill &received, bool changed)
    {
        auto stored = m_device->db.run([received](DatabaseWorker &w) { return sync::storeReceivedBill(w, received); })
                          .result();
        const Bill here = stored ? stored->here : received;
        if (changed)
            Q_EMIT m_device->events.orderChanged(here);
        else
            Q_EMIT m_device->events.orderMade(here);
    }

    std::unique_ptr<Device> m_device;
    QHash<QString, Bill> m_waiterCopies;
};

class Setup : public QObject {
    Q_OBJECT
public Q_SLOTS:
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        m_environment.provide(engine);
        m_fixture.reset();
        qmlRegisterSingletonInstance("KitchenFixture", 1, 0, "KitchenFixture", &m_fixture);
    }
    void cleanupTestCase() { m_fixture.release(); }

private:
    testing::ScreenTestEnvironment m_environment;
    KitchenFixture m_fixture;
};

QUICK_TEST_MAIN_WITH_SETUP(kitchen_screen, Setup)
#include "tst_kitchen_screen.moc"
