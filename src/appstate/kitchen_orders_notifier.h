#pragma once

#include "list_models.h"
#include "notifier.h"

#include "database/database_service.h"
#include "records/kitchen_order.h"

namespace tablebee {

/// The kitchen board: the orders being cooked, then the finished ones. Fed by the database
/// at creation and by incoming orders afterwards; the bills list is not reloaded by it.
class KitchenOrdersNotifier : public tablebee::Notifier {
    Q_OBJECT
    Q_PROPERTY(tablebee::KitchenOrderListModel *model READ model CONSTANT)
public:
    /// Starts loading at once. `db` and `sender` outlive the notifier.
    KitchenOrdersNotifier(DatabaseService &db, MessageSender &sender, QObject *parent = nullptr);

    [[nodiscard]] KitchenOrderListModel *model() { return &m_model; }
    [[nodiscard]] const QList<KitchenOrder> &orders() const { return m_model.items(); }

    /// The cooking bills followed by the cooked ones, applied row by row. On a failed listing
    /// the board stays as it was.
    QCoro::Task<void> loadFromDatabase();
    /// Appends `order` unless an order with its number is on the board already.
    void addOrder(const KitchenOrder &order);
    /// Replaces, in place, every order with the same number; an unknown number changes
    /// nothing.
    void updateOrder(const KitchenOrder &order);
    /// Shows the order as finished at once, then marks its bill as cooked (a failed write is
    /// tried once more), then starts the "checkout" announcement without waiting for it,
    /// whatever the database answered. Completes after the database step: true when the bill
    /// was written. A failure never takes the order back from the finished ones.
    QCoro::Task<bool> markAsFinished(QString orderNumber);
    /// Shows the order finished (at once, or another kitchen device finished it); nothing is
    /// written. The number of lines the board showed, or none when the order is not on it.
    std::optional<int> showFinished(const QString &orderNumber);

    /// The cook's "Mark as Ready"; finished() follows the database step and reports whether
    /// the bill was written (a failure also emits errorOccurred).
    Q_INVOKABLE int finish(const QString &orderNumber);

private:
    DatabaseService &m_db;
    MessageSender &m_sender;
    KitchenOrderListModel m_model;
    quint64 m_loads = 0;
};

} // namespace tablebee
