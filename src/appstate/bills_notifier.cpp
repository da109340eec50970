#include "bills_notifier.h"

#include "appstate_logging.h"
#include "sync/sync_messages.h"

namespace tablebee {

namespace title = sync::title;

BillsNotifier::BillsNotifier(DatabaseService &db, MessageSender &sender, QObject *parent)
    : Notifier(parent), m_db(db), m_sender(sender)
{
    startLoading([this] { loadBills(); });
}

QCoro::Task<void> BillsNotifier::loadBills()
{
    return loadInto(m_state, [&db = m_db] { return db.getAllBills(); });
}

QCoro::Task<bool> BillsNotifier::addBill(Bill bill)
{
    return writeReloadAnnounce(
        QPointer(this), m_db.addBill(bill), &BillsNotifier::loadBills, m_sender,
        {jsonText(bill.toJson()), QLatin1String(title::orderMade), sync::orderInfo(title::orderMade, bill)});
}

QCoro::Task<std::optional<Bill>> BillsNotifier::addDishesToBill(QString orderNumber, QList<OrderedDish> lines)
{
    QPointer<BillsNotifier> alive(this);
    MessageSender &sender = m_sender;
    auto writing = m_db.addDishesToBill(orderNumber, lines);
    std::optional<Bill> updated = co_await writing;
    if (!updated)
        co_return std::nullopt;
    if (alive) {
        auto reloading = alive->loadBills();
        co_await reloading;
    }
    auto sending = announce(sender, jsonText(updated->toJson()), QLatin1String(title::orderChanged),
                            sync::orderInfo(title::orderChanged, *updated));
    co_await sending;
    qCInfo(lcAppState).noquote() << "📤 Sent orderChanged for bill: " + orderNumber;
    co_return updated;
}

QCoro::Task<Result<QList<Bill>>> BillsNotifier::getModifiableBillsForTable(QString tableNumber)
{
    auto listing = m_db.getModifiableBillsForTable(tableNumber);
    auto bills = co_await listing;
    co_return bills;
}

QCoro::Task<bool> BillsNotifier::markAsPaid(QString orderNumber)
{
    return writeReloadAnnounce(QPointer(this), m_db.markBillAsPaid(orderNumber), &BillsNotifier::loadBills, m_sender,
                               {orderNumber, QLatin1String(title::billAlreadyPaid),
                                sync::orderNumberInfo(title::billAlreadyPaid, orderNumber)});
}

} // namespace tablebee
