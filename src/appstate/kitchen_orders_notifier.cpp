#include "kitchen_orders_notifier.h"

#include "appstate_logging.h"
#include "sync/sync_messages.h"


namespace tablebee {

KitchenOrdersNotifier::KitchenOrdersNotifier(DatabaseService &db, MessageSender &sender, QObject *parent)
    : Notifier(parent), m_db(db), m_sender(sender)
{
    startLoading([this] { loadFromDatabase(); });
}

QCoro::Task<void> KitchenOrdersNotifier::loadFromDatabase()
{
    QPointer<KitchenOrdersNotifier> alive(this);
    DatabaseService &db = m_db;
    // The latest load applies; an older one still on its way is dropped.
    const quint64 load = ++m_loads;
    // An order that arrives or is finished meanwhile may be missing from what is read: the
    // rows edited meanwhile stay as they are shown.
    m_model.trackEdits();
    auto cookingListing = db.getCookingBills();
    const auto cooking = co_await cookingListing;
    auto cookedListing = db.getCookedBills();
    const auto cooked = co_await cookedListing;
    if (!alive || load != alive->m_loads)
        co_return;
    if (!cooking || !cooked) {
        const QString error = !cooking ? cooking.error() : cooked.error();
        qCWarning(lcAppState).noquote() << "❌ Failed to load kitchen orders from DB: " + error;
        if (isLoading())
            setStatus(error);
        co_return;
    }
    QList<KitchenOrder> board;
    board.reserve(cooking->size() + cooked->size());
    for (const auto &bill : *cooking) {
        board.append(KitchenOrder::fromBill(bill));
        board.back().isFinished = false;
    }
    for (const auto &bill : *cooked) {
        board.append(KitchenOrder::fromBill(bill));
        board.back().isFinished = true;
    }
    m_model.applyKeepingEdits(board);
    setStatus({});
    Q_EMIT refreshed();
    qCInfo(lcAppState).noquote() << QStringLiteral("🍳 Kitchen loaded %1 cooking + %2 finished orders from DB")
                                        .arg(cooking->size())
                                        .arg(cooked->size());
}

void KitchenOrdersNotifier::addOrder(const KitchenOrder &order)
{
    if (m_model.indexOf(order.orderNumber) >= 0) {
        qCInfo(lcAppState).noquote() << "⏭️ Order " + order.orderNumber + " already exists in kitchen";
        return;
    }
    m_model.insertAt(m_model.rowCount(), order);
}

void KitchenOrdersNotifier::updateOrder(const KitchenOrder &order)
{
    // Order numbers are the model's keys: at most one row holds it.
    if (const int row = m_model.indexOf(order.orderNumber); row >= 0) {
        m_model.replaceAt(row, order);
    }
}

std::optional<int> KitchenOrdersNotifier::showFinished(const QString &orderNumber)
{
    const int row = m_model.indexOf(orderNumber);
    if (row < 0)
        return std::nullopt;
    KitchenOrder finished = m_model.items().at(row);
    finished.isFinished = true;
    m_model.replaceAt(row, finished);
    return int(finished.orderedDishes.size());
}

QCoro::Task<bool> KitchenOrdersNotifier::markAsFinished(QString orderNumber)
{
    MessageSender &sender = m_sender;
    DatabaseService &db = m_db;
    // The lines the kitchen saw: one added meanwhile reopens the order.
    const std::optional<int> shown = showFinished(orderNumber);

    auto marking = db.markBillAsCooked(orderNumber, shown);
    bool written = co_await marking;
    if (!written) {
        // Once more: the order already shows as ready here, and its bill should say so too.
        qCWarning(lcAppState).noquote() << "Marking order " + orderNumber + " as cooked failed; trying once more";
        auto again = db.markBillAsCooked(orderNumber, shown);
        written = co_await again;
    }
    if (written)
        qCInfo(lcAppState).noquote() << "✅ Marked order " + orderNumber + " as cooked in database";
    else
        qCWarning(lcAppState).noquote() << "❌ Failed to mark order as cooked in DB: the database refused order " +
                                               orderNumber;

    // Not awaited: the board does not wait for the network. The task runs on by itself and
    // logs its own failure.
    announce(sender, orderNumber, QLatin1String(sync::title::checkout),
             sync::checkoutInfo(orderNumber, shown));
    co_return written;
}

int KitchenOrdersNotifier::finish(const QString &orderNumber)
{
    // The board shows the order finished whatever the database says; the request reports
    // whether the bill was written.
    return track(
        [](KitchenOrdersNotifier &self, QString number) -> QCoro::Task<bool> {
            auto marking = self.markAsFinished(std::move(number));
            co_return co_await marking;
        }(*this, orderNumber),
        qtTrId("markReadyFailed").arg(orderNumber));
}

} // namespace tablebee
