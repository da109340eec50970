#include "bills_notifier.h"

#include "appstate_logging.h"
#include "records/record_rules.h"
#include "refused_write.h"
#include "sync/sync_messages.h"

namespace tablebee {

namespace title = sync::title;

BillsNotifier::BillsNotifier(DatabaseService &db, MessageSender &sender, QObject *parent)
    : Notifier(parent), m_db(db), m_sender(sender)
{
    startLoading([this] { loadBills(); });
}

namespace {
// The first answer of the first load: enough bills for a screen of each list (the newest, and
// the newest open ones, which also make the open bills' count right up to its "99+").
constexpr int kFirstBills = 100;
} // namespace

QCoro::Task<void> BillsNotifier::loadBills()
{
    return refreshInStages(
        m_model, [&db = m_db] { return db.getFirstBills(kFirstBills); },
        [](const QList<Bill> &first) { return first.size() < kFirstBills; }, [&db = m_db] { return db.getAllBills(); });
}

void BillsNotifier::showBill(const Bill &bill)
{
    m_model.upsert(bill, &BillListModel::listedBefore);
}

QCoro::Task<void> BillsNotifier::showStored(QString orderNumber, std::optional<Bill> fallback)
{
    QPointer<BillsNotifier> alive(this);
    auto reading = m_db.getBillByOrderNumber(orderNumber);
    const auto stored = co_await reading;
    if (!alive)
        co_return;
    if (stored && *stored) {
        alive->showBill(**stored);
    } else if (fallback) {
        alive->showBill(*fallback);
    } else if (const int row = alive->m_model.indexOf(orderNumber); stored && row >= 0) {
        alive->m_model.removeAt(row);
    }
}

void BillsNotifier::showFlag(const QString &orderNumber, bool Bill::*flag)
{
    const int row = m_model.indexOf(orderNumber);
    if (row < 0) {
        showStored(orderNumber);
        return;
    }
    Bill bill = m_model.items().at(row);
    bill.*flag = true;
    m_model.replaceAt(row, bill);
}

void BillsNotifier::showCooked(const QString &orderNumber)
{
    showFlag(orderNumber, &Bill::isCooked);
}

void BillsNotifier::showPaid(const QString &orderNumber)
{
    showFlag(orderNumber, &Bill::alreadyPaid);
}

// Announced as soon as it is stored: the kitchen waits for it. Meanwhile the stored row is
// read back (one bill, never the list) so that the list holds what the database holds, its
// id included.
QCoro::Task<bool> BillsNotifier::addBill(Bill bill)
{
    if (auto valid = rules::checkBill(bill); !valid)
        return refusedWrite(QStringLiteral("bill ") + bill.orderNumber.left(rules::kCodeLength), valid.error());
    return writeAnnounceUpdate<BillsNotifier>(
        QPointer(this), m_db.addBill(bill),
        [bill](BillsNotifier &self) -> QCoro::Task<void> {
            auto showing = self.showStored(bill.orderNumber, bill);
            co_await showing;
        },
        m_sender, {jsonText(bill.toJson()), QLatin1String(title::orderMade), sync::orderInfo(title::orderMade, bill)});
}

QCoro::Task<std::optional<Bill>> BillsNotifier::addDishesToBill(QString orderNumber, QList<OrderedDish> lines,
                                                                QString addedNote)
{
    QPointer<BillsNotifier> alive(this);
    MessageSender &sender = m_sender;
    auto writing = m_db.addDishesToBill(orderNumber, lines, addedNote);
    std::optional<Bill> updated = co_await writing;
    if (!updated)
        co_return std::nullopt;
    // Announced first, as a new order is; the row shows while the message is on its way.
    auto sending = announce(sender, jsonText(updated->toJson()), QLatin1String(title::orderChanged),
                            sync::orderInfo(title::orderChanged, *updated));
    if (alive)
        alive->showBill(*updated);
    co_await sending;
    qCInfo(lcAppState).noquote() << "📤 Sent orderChanged for bill: " + orderNumber;
    co_return updated;
}

QCoro::Task<Result<std::optional<Bill>>> BillsNotifier::findBill(QString orderNumber)
{
    auto reading = m_db.getBillByOrderNumber(orderNumber);
    auto found = co_await reading;
    co_return found;
}

QCoro::Task<Result<QList<Bill>>> BillsNotifier::getModifiableBillsForTable(QString tableNumber)
{
    auto listing = m_db.getModifiableBillsForTable(tableNumber);
    auto bills = co_await listing;
    co_return bills;
}

QCoro::Task<bool> BillsNotifier::markAsPaid(QString orderNumber)
{
    return writeUpdateAnnounce<BillsNotifier>(
        // Only an open bill: another counter's payment, heard between the counter's look at
        // the bill and this write, is not taken a second time.
        QPointer(this), m_db.run([orderNumber](DatabaseWorker &w) { return w.markOpenBillAsPaid(orderNumber); }),
        [orderNumber](BillsNotifier &self) -> QCoro::Task<void> {
            self.showPaid(orderNumber);
            co_return;
        },
        m_sender,
        {orderNumber, QLatin1String(title::billAlreadyPaid), sync::orderNumberInfo(title::billAlreadyPaid, orderNumber)});
}

int BillsNotifier::pay(const QString &orderNumber)
{
    return track(markAsPaid(orderNumber), qtTrId("paymentFailed"));
}

} // namespace tablebee
