#pragma once

#include "list_models.h"
#include "notifier.h"

#include "database/database_service.h"
#include "records/bill.h"

namespace tablebee {

/// Every bill, as the database lists them (newest date first). The first load shows the
/// listing's beginning (the newest bills and the newest open ones) before the rest; it stays
/// loading until every bill is in. A write or a change from another device touches the bill's
/// own row; only a refresh (a full sync, a change no signal describes) reads every bill again,
/// and applies them through the diff.
class BillsNotifier : public tablebee::Notifier {
    Q_OBJECT
    Q_PROPERTY(tablebee::BillListModel *model READ model CONSTANT)
public:
    /// Starts loading at once. `db` and `sender` outlive the notifier.
    BillsNotifier(DatabaseService &db, MessageSender &sender, QObject *parent = nullptr);

    [[nodiscard]] BillListModel *model() { return &m_model; }
    [[nodiscard]] const QList<Bill> &items() const { return m_model.items(); }

    QCoro::Task<void> loadBills();
    /// Write, show the bill's row, announce "orderMade"; the database's answer (false for an
    /// order number that is already stored). Nothing changes and nothing is sent when it is
    /// false.
    QCoro::Task<bool> addBill(Bill bill);
    /// Appends `lines` to an open bill, and `addedNote` (trimmed, when not blank) to its general
    /// note on a line of its own; the updated bill, or none when the bill is missing, cooked,
    /// paid or cannot be written (then nothing changes and nothing is sent).
    QCoro::Task<std::optional<Bill>> addDishesToBill(QString orderNumber, QList<OrderedDish> lines,
                                                     QString addedNote = {});
    /// The stored bill numbered `orderNumber`, or none; the state is not touched.
    QCoro::Task<Result<std::optional<Bill>>> findBill(QString orderNumber);
    /// The table's bills that can still take dishes, newest first; the state is not touched.
    QCoro::Task<Result<QList<Bill>>> getModifiableBillsForTable(QString tableNumber);
    /// Write if still open, show the row paid, announce "billAlreadyPaid"; false (nothing
    /// shown or announced) when the write failed or the bill was paid already.
    QCoro::Task<bool> markAsPaid(QString orderNumber);

    // What other devices did, as the router hands it over (already in the database).
    /// Shows `bill` in its row, or inserts the row where the database would list it.
    void showBill(const Bill &bill);
    /// Shows the bill cooked / paid; a bill the list does not hold is read from the database.
    void showCooked(const QString &orderNumber);
    void showPaid(const QString &orderNumber);
    /// Whether the kitchen has the bill changed: its row shows it.
    void showDelivery(const QString &orderNumber) { m_model.deliveryChanged(orderNumber); }

    /// Takes payment for a bill (the counter); a failure shows "Payment failed".
    Q_INVOKABLE int pay(const QString &orderNumber);

private:
    void showFlag(const QString &orderNumber, bool Bill::*flag);
    /// Reads one bill and shows it; a bill no longer stored leaves the list. When it cannot
    /// be read, `fallback` (if any) is shown instead.
    QCoro::Task<void> showStored(QString orderNumber, std::optional<Bill> fallback = std::nullopt);

    DatabaseService &m_db;
    MessageSender &m_sender;
    BillListModel m_model;
};

} // namespace tablebee
