#pragma once

// One device's state over a real database in a temporary folder, with a fake messaging
// service that records what would have been announced.

#include "app_state.h"

#include "../sync/sync_fixture.h"
#include "fake_sender.h"
#include "memory_store.h"
#include "preferences/key_value_store.h"
#include "preferences/preferences_service.h"

#include <QCoreApplication>
#include <QTest>
#include <QTimer>
#include <QTranslator>

#include <QCoro/QCoroTask>
#include <QCoro/QCoroTimer>

#include <functional>
#include <stdexcept>

namespace tablebee::testing {

inline constexpr int kFastIterations = 1000;
inline const QString kOpenBill = QStringLiteral("20241123-001");
inline const QString kCookedBill = QStringLiteral("20241123-002");


template<typename T>
T wait(QFuture<T> future)
{
    return future.result();
}

/// Tea with id 7, waiter W01, an open bill for table 4 and a cooked one: the same
/// restaurant on every device, with the dish ids of this device.
inline void seed(DatabaseService &db, int dishesBefore)
{
    for (int i = 0; i < dishesBefore; ++i)
        QVERIFY(wait(db.addDish(makeDish(QStringLiteral("Filler %1").arg(i), QStringLiteral("Main"), 1.0))));
    QVERIFY(wait(db.addDish(makeDish(QStringLiteral("Tea"), QStringLiteral("Beverage"), 2.0))));
    QVERIFY(wait(db.addStaff(Staff{{}, QStringLiteral("Ana"), QStringLiteral("W01"), QString()})));
    QVERIFY(wait(db.addBill(makeBill(kOpenBill))));
    Bill cooked = makeBill(kCookedBill, QStringLiteral("9"));
    cooked.isCooked = true;
    QVERIFY(wait(db.addBill(cooked)));
}

struct Station {
    QTemporaryDir dir;
    DatabaseService db{
        DatabaseOptions{dir.filePath(QStringLiteral("ordersystem.db")), QStringLiteral("804927"), kFastIterations}};
    MemoryStore store;
    PreferencesService prefs{store};
    FakeSender sender;
    AppState app{db, sender, prefs};

    /// Seeds the database (Tea gets id 7) and loads every database-backed notifier.
    bool prepare()
    {
        seed(db, 6);
        if (QTest::currentTestFailed())
            return false;
        app.dishes();
        app.categories();
        app.staff();
        app.bills();
        app.brandingSettings();
        app.kitchenOrders();
        return QTest::qWaitFor([&] {
            return !app.dishes().isLoading() && !app.categories().isLoading() && !app.staff().isLoading() &&
                   !app.bills().isLoading() && app.brandingSettings().state().hasData() &&
                   app.kitchenOrders().orders().size() == 2;
        });
    }
};

template<typename T, typename Pred>
bool any(const QList<T> &list, Pred pred)
{
    return std::any_of(list.cbegin(), list.cend(), pred);
}

inline std::optional<Bill> billIn(const QList<Bill> &list, const QString &number)
{
    for (const auto &b : list)
        if (b.orderNumber == number)
            return b;
    return std::nullopt;
}

inline std::optional<Bill> storedBill(DatabaseService &db, const QString &number)
{
    auto found = wait(db.getBillByOrderNumber(number));
    return found ? *found : std::nullopt;
}

/// Makes the catalogue `name` ("en", "de", "ja") the one qtTrId reads, until the next call.
inline bool useCatalogue(const QString &name)
{
    static QTranslator translator;
    QCoreApplication::removeTranslator(&translator);
    return translator.load(QStringLiteral(TABLEBEE_QM_DIR "/tablebee_%1.qm").arg(name))
        && QCoreApplication::installTranslator(&translator);
}

} // namespace tablebee::testing
