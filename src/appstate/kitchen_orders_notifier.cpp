#include "kitchen_orders_notifier.h"

#include "appstate_logging.h"
#include "sync/sync_messages.h"

#include <algorithm>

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
    auto cookingListing = db.getCookingBills();
    const auto cooking = co_await cookingListing;
    if (!cooking) {
        qCWarning(lcAppState).noquote() << "❌ Failed to load kitchen orders from DB: " + cooking.error();
        co_return;
    }
    auto cookedListing = db.getCookedBills();
    const auto cooked = co_await cookedListing;
    if (!cooked) {
        qCWarning(lcAppState).noquote() << "❌ Failed to load kitchen orders from DB: " + cooked.error();
        co_return;
    }
    if (!alive)
        co_return;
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
    replaceState(m_orders, std::move(board));
    qCInfo(lcAppState).noquote() << QStringLiteral("🍳 Kitchen loaded %1 cooking + %2 finished orders from DB")
                                        .arg(cooking->size())
                                        .arg(cooked->size());
}

void KitchenOrdersNotifier::addOrder(const KitchenOrder &order)
{
    const bool known = std::any_of(m_orders.cbegin(), m_orders.cend(),
                                   [&](const KitchenOrder &o) { return o.orderNumber == order.orderNumber; });
    if (known) {
        qCInfo(lcAppState).noquote() << "⏭️ Order " + order.orderNumber + " already exists in kitchen";
        return;
    }
    QList<KitchenOrder> next = m_orders;
    next.append(order);
    replaceState(m_orders, std::move(next));
}

void KitchenOrdersNotifier::updateOrder(const KitchenOrder &order)
{
    QList<KitchenOrder> next = m_orders;
    bool found = false;
    for (auto &o : next)
        if (o.orderNumber == order.orderNumber) {
            o = order;
            found = true;
        }
    if (found)
        replaceState(m_orders, std::move(next));
}

QCoro::Task<void> KitchenOrdersNotifier::markAsFinished(QString orderNumber)
{
    MessageSender &sender = m_sender;
    QList<KitchenOrder> next = m_orders;
    bool found = false;
    std::optional<int> shown; // the lines the kitchen saw: one added meanwhile reopens the order
    for (auto &o : next)
        if (o.orderNumber == orderNumber) {
            o.isFinished = true;
            found = true;
            shown = int(o.orderedDishes.size());
        }
    if (found)
        replaceState(m_orders, std::move(next));

    auto marking = m_db.markBillAsCooked(orderNumber, shown);
    if (co_await marking)
        qCInfo(lcAppState).noquote() << "✅ Marked order " + orderNumber + " as cooked in database";
    else
        qCWarning(lcAppState).noquote() << "❌ Failed to mark order as cooked in DB: the database refused order " +
                                               orderNumber;

    // Not awaited: the board does not wait for the network. The task runs on by itself and
    // logs its own failure.
    announce(sender, orderNumber, QLatin1String(sync::title::checkout),
             sync::checkoutInfo(orderNumber, shown));
}

} // namespace tablebee
