#pragma once

#include "notifier.h"

#include "database/database_service.h"
#include "records/bill.h"

namespace tablebee {

/// Every bill, as the database lists them (newest first).
class BillsNotifier : public Notifier {
    Q_OBJECT
public:
    /// Starts loading at once. `db` and `sender` outlive the notifier.
    BillsNotifier(DatabaseService &db, MessageSender &sender, QObject *parent = nullptr);

    [[nodiscard]] const AsyncState<QList<Bill>> &state() const { return m_state; }

    QCoro::Task<void> loadBills();
    /// Write, reload, announce "orderMade"; the database's answer (false for an order number
    /// that is already stored). Nothing changes and nothing is sent when it is false.
    QCoro::Task<bool> addBill(Bill bill);
    /// Appends `lines` to an open bill; the updated bill, or none when the bill is missing,
    /// cooked, paid or cannot be written (then nothing changes and nothing is sent).
    QCoro::Task<std::optional<Bill>> addDishesToBill(QString orderNumber, QList<OrderedDish> lines);
    /// The table's bills that can still take dishes; the state is not touched.
    QCoro::Task<Result<QList<Bill>>> getModifiableBillsForTable(QString tableNumber);
    /// Write, reload, announce "billAlreadyPaid"; the database's answer.
    QCoro::Task<bool> markAsPaid(QString orderNumber);

private:
    DatabaseService &m_db;
    MessageSender &m_sender;
    AsyncState<QList<Bill>> m_state;
};

} // namespace tablebee
