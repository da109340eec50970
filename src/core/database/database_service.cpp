/*
 * Owns the database thread and the worker that runs on it. Each public method wraps one
 * DatabaseWorker call in a task queued through run(), so the worker is only ever touched from that
 * thread. The context object is the target that places those tasks on the thread's event loop.
 */
#include "database_service.h"

#include "util/background_thread.h"

namespace tablebee {

DatabaseService::DatabaseService(DatabaseOptions options, QObject *parent)
    : QObject(parent), m_worker(std::make_unique<DatabaseWorker>(std::move(options)))
{
    // The name shows in debuggers and thread listings.
    m_thread.setObjectName(QStringLiteral("database"));
    // Created without a parent, because moveToThread needs an object that has none.
    m_context = new QObject;
    m_context->moveToThread(&m_thread);
    connect(&m_thread, &QThread::finished, m_context, &QObject::deleteLater);
    // Events posted to the context before the loop starts are kept, then delivered once the loop
    // runs.
    m_thread.start();
    // Storing a large sync runs here: the UI thread goes first.
    QMetaObject::invokeMethod(m_context, [] { runAsBackgroundThread(); }, Qt::QueuedConnection);
}

DatabaseService::~DatabaseService()
{
    // Close on the database thread after the queued operations, then stop it.
    QMetaObject::invokeMethod(m_context, [worker = m_worker.get()] { worker->close(); }, Qt::QueuedConnection);
    // quit() asks the event loop to end and wait() blocks until the thread has finished. Members
    // such as m_worker are destroyed only after the destructor body, so no task can still reach
    // the worker when it is released.
    m_thread.quit();
    m_thread.wait();
}

// [=] copies each argument into the task. The strings, bills and lists a caller passes may
// therefore change or go away as soon as the method returns. The macro keeps every wrapper to one
// line and is undefined after the last one.
#define TB_DB_CALL(expr) run([=](DatabaseWorker &w) { return w.expr; })

QFuture<Result<QList<Dish>>> DatabaseService::getAllDishes() { return TB_DB_CALL(getAllDishes()); }
QFuture<Result<QList<Dish>>> DatabaseService::getMenuDishes() { return TB_DB_CALL(getMenuDishes()); }
QFuture<Result<std::optional<QByteArray>>> DatabaseService::getDishPhoto(qint64 id)
{
    return TB_DB_CALL(getDishPhoto(id));
}
QFuture<Result<QStringList>> DatabaseService::getAllCategories() { return TB_DB_CALL(getAllCategories()); }
QFuture<Result<QList<Staff>>> DatabaseService::getAllStaff() { return TB_DB_CALL(getAllStaff()); }
QFuture<Result<QList<Bill>>> DatabaseService::getAllBills() { return TB_DB_CALL(getAllBills()); }
QFuture<Result<QList<Bill>>> DatabaseService::getFirstBills(int count) { return TB_DB_CALL(getFirstBills(count)); }
QFuture<Result<QList<Bill>>> DatabaseService::getCookingBills() { return TB_DB_CALL(getCookingBills()); }
QFuture<Result<QList<Bill>>> DatabaseService::getCookedBills() { return TB_DB_CALL(getCookedBills()); }
QFuture<Result<QList<Bill>>> DatabaseService::getModifiableBillsForTable(const QString &tableNumber)
{
    return TB_DB_CALL(getModifiableBillsForTable(tableNumber));
}
QFuture<Result<std::optional<Bill>>> DatabaseService::getBillByOrderNumber(const QString &orderNumber)
{
    return TB_DB_CALL(getBillByOrderNumber(orderNumber));
}
QFuture<std::optional<AdminPassword>> DatabaseService::getAdminPassword() { return TB_DB_CALL(getAdminPassword()); }
QFuture<std::optional<BrandingSettings>> DatabaseService::getBrandingSettings()
{
    return TB_DB_CALL(getBrandingSettings());
}
QFuture<bool> DatabaseService::addBill(const Bill &bill) { return TB_DB_CALL(addBill(bill)); }
QFuture<bool> DatabaseService::updateBill(const Bill &bill) { return TB_DB_CALL(updateBill(bill)); }
QFuture<bool> DatabaseService::markBillAsPaid(const QString &orderNumber) { return TB_DB_CALL(markBillAsPaid(orderNumber)); }
QFuture<bool> DatabaseService::markBillAsCooked(const QString &orderNumber, std::optional<int> lines)
{
    return TB_DB_CALL(markBillAsCooked(orderNumber, lines));
}
QFuture<bool> DatabaseService::addDish(const Dish &dish) { return TB_DB_CALL(addDish(dish)); }
QFuture<bool> DatabaseService::updateDish(const Dish &dish) { return TB_DB_CALL(updateDish(dish)); }
QFuture<bool> DatabaseService::deleteDish(qint64 id) { return TB_DB_CALL(deleteDish(id)); }
QFuture<bool> DatabaseService::addCategory(const QString &name) { return TB_DB_CALL(addCategory(name)); }
QFuture<bool> DatabaseService::deleteCategory(const QString &name) { return TB_DB_CALL(deleteCategory(name)); }
QFuture<bool> DatabaseService::addStaff(const Staff &staff) { return TB_DB_CALL(addStaff(staff)); }
QFuture<bool> DatabaseService::deleteStaff(const QString &staffCode) { return TB_DB_CALL(deleteStaff(staffCode)); }
QFuture<bool> DatabaseService::verifyAdminPassword(const QString &text) { return TB_DB_CALL(verifyAdminPassword(text)); }
QFuture<bool> DatabaseService::changeAdminPassword(const QString &current, const QString &next)
{
    return TB_DB_CALL(changeAdminPassword(current, next));
}
QFuture<bool> DatabaseService::updateBrandingSettingsFromSync(const BrandingSettings &settings)
{
    return TB_DB_CALL(updateBrandingSettingsFromSync(settings));
}
QFuture<bool> DatabaseService::saveBrandingSettings(const BrandingSettings &settings)
{
    return TB_DB_CALL(saveBrandingSettings(settings));
}
QFuture<std::optional<Bill>> DatabaseService::addDishesToBill(const QString &orderNumber,
                                                               const QList<OrderedDish> &lines,
                                                               const QString &addedNote)
{
    return TB_DB_CALL(addDishesToBill(orderNumber, lines, addedNote));
}
// ensureOpen returns at once on an open connection, so open() is cheap when the file is already
// open.
QFuture<Status> DatabaseService::open() { return TB_DB_CALL(ensureOpen()); }
// DatabaseWorker::close also drops any database copy under way, so a later stepCopy fails.
QFuture<void> DatabaseService::close() { return TB_DB_CALL(close()); }

#undef TB_DB_CALL

} // namespace tablebee
