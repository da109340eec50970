#pragma once

#include "database_worker.h"

#include <QFuture>
#include <QObject>
#include <QPromise>
#include <QThread>

#include <memory>

namespace tablebee {

/// The only code that touches the database file. Every operation runs on the database's
/// own thread, one at a time on one connection, and returns a future that finishes there;
/// `co_await` it (QCoro) or continue it with a context object to get back to the caller's
/// thread. Operations queued after destruction began finish as cancelled.
///
/// Listing and lookup operations return a Result so that the caller can show an error
/// state; changes return true or false and log their own failure.
class DatabaseService : public QObject {
    Q_OBJECT
public:
    explicit DatabaseService(DatabaseOptions options, QObject *parent = nullptr);
    ~DatabaseService() override;

    QFuture<Result<QList<Dish>>> getAllDishes();
    QFuture<Result<QList<Dish>>> getMenuDishes();
    QFuture<Result<std::optional<QByteArray>>> getDishPhoto(qint64 id);
    QFuture<Result<QStringList>> getAllCategories();
    QFuture<Result<QList<Staff>>> getAllStaff();
    QFuture<Result<QList<Bill>>> getAllBills();
    QFuture<Result<QList<Bill>>> getFirstBills(int count);
    QFuture<Result<QList<Bill>>> getCookingBills();
    QFuture<Result<QList<Bill>>> getCookedBills();
    QFuture<Result<QList<Bill>>> getModifiableBillsForTable(const QString &tableNumber);
    QFuture<Result<std::optional<Bill>>> getBillByOrderNumber(const QString &orderNumber);

    QFuture<std::optional<AdminPassword>> getAdminPassword();
    QFuture<std::optional<BrandingSettings>> getBrandingSettings();

    QFuture<bool> addBill(const Bill &bill);
    QFuture<bool> updateBill(const Bill &bill);
    QFuture<bool> markBillAsPaid(const QString &orderNumber);
    /// `lines`: how many lines the kitchen marked ready; none means all the bill holds.
    QFuture<bool> markBillAsCooked(const QString &orderNumber, std::optional<int> lines = std::nullopt);
    QFuture<bool> addDish(const Dish &dish);
    QFuture<bool> updateDish(const Dish &dish);
    QFuture<bool> deleteDish(qint64 id);
    QFuture<bool> addCategory(const QString &name);
    QFuture<bool> deleteCategory(const QString &name);
    QFuture<bool> addStaff(const Staff &staff);
    QFuture<bool> deleteStaff(const QString &staffCode);
    QFuture<bool> verifyAdminPassword(const QString &text);
    QFuture<bool> changeAdminPassword(const QString &current, const QString &next);
    QFuture<bool> updateBrandingSettingsFromSync(const BrandingSettings &settings);
    QFuture<bool> saveBrandingSettings(const BrandingSettings &settings);
    QFuture<std::optional<Bill>> addDishesToBill(const QString &orderNumber, const QList<OrderedDish> &lines,
                                                 const QString &addedNote = {});

    /// The database file's path (fixed for the service's life).
    [[nodiscard]] QString path() const { return m_worker->path(); }

    /// Opens the file now (it opens by itself on first use); the result says why it could not.
    QFuture<Status> open();
    /// Closes the connection; the next operation opens the file again (after a restore).
    QFuture<void> close();

    /// Runs `fn` with the worker on the database thread. For operations that belong
    /// together (the sync apply step) and for tests.
    template<typename Fn>
    auto run(Fn fn) -> QFuture<std::invoke_result_t<Fn, DatabaseWorker &>>
    {
        using R = std::invoke_result_t<Fn, DatabaseWorker &>;
        auto promise = std::make_shared<QPromise<R>>();
        QFuture<R> future = promise->future();
        promise->start();
        QMetaObject::invokeMethod(
            m_context,
            [worker = m_worker.get(), promise, fn = std::move(fn)]() mutable {
                if constexpr (std::is_void_v<R>) {
                    fn(*worker);
                } else {
                    promise->addResult(fn(*worker));
                }
                promise->finish();
            },
            Qt::QueuedConnection);
        return future;
    }

private:
    QThread m_thread;
    QObject *m_context = nullptr; // lives on m_thread; deleted there when the thread ends
    std::unique_ptr<DatabaseWorker> m_worker;
};

} // namespace tablebee
