#pragma once

#include "app_state.h"

#include "preferences/order_number_generator.h"

#include <QObject>
#include <QVariantList>

#include <QCoro/QCoroTask>

namespace tablebee {

/// How sending an order ended, and what the screen shows for it.
struct OrderOutcome {
    Q_GADGET
    Q_PROPERTY(tablebee::OrderOutcome::Status status MEMBER status)
    Q_PROPERTY(bool ok READ ok)
    Q_PROPERTY(QString orderNumber MEMBER orderNumber)
    /// The bill's total in the "$" form ("" unless ok).
    Q_PROPERTY(QString totalText READ totalText)
    /// The toast's text, in the language: "Order succeeded", "Items added to order …", or
    /// the reason it failed ("" when cancelled).
    Q_PROPERTY(QString message MEMBER message)

public:
    enum class Status {
        Created,   ///< a new bill was stored and announced
        Appended,  ///< the lines were added to an open bill and announced
        Cancelled, ///< the waiter closed the choice of bills; nothing changed
        Refused,   ///< a check failed (empty cart, no table, no staff, a rule); nothing was tried
        Failed,    ///< the bill was not stored or the open bill could not take the lines
    };
    Q_ENUM(Status)

    Status status = Status::Cancelled;
    QString orderNumber;
    double total = 0.0;
    QString message;
    /// Why it failed, in English, for logs and the device program ("" unless failed).
    QString detail;

    [[nodiscard]] bool ok() const { return status == Status::Created || status == Status::Appended; }
    [[nodiscard]] QString totalText() const;
};

/// What is being sent: the lines, the table as typed, who takes the order and the note.
struct OrderRequest {
    QList<OrderedDish> lines;
    QString tableNumber;
    QString staffCode;
    QString generalNote;
};

/// Sending an order, below the screens: the waiter's Send button and the device program's
/// "order" and "addToOrder" commands run the same steps.
///
/// The checks, in order: lines in the cart, a table number (blanks trimmed; "5" and "05"
/// are different tables), a staff member, then the rules every device checks a bill by
/// (`records/record_rules.h`: the table number's and the note's lengths, the lines' counts and
/// prices). A new bill gets a fresh order number (never one
/// already stored: that would be another device's, under this device's id, which then takes a
/// new id), today's date,
/// the lines as they are and their total (in cents), the trimmed note or none; it is stored
/// and announced as "orderMade" through the bills holder. Lines added to an open bill are
/// appended after its own, the note after its note, and announced as "orderChanged"; a bill
/// cooked, paid or gone meanwhile refuses them. Failures leave the cart as it was.
///
/// For QML, send() runs the whole procedure from the cart: when the table has open bills it
/// asks for a choice (choiceNeeded) and waits for chooseBill / chooseNewOrder /
/// cancelChoice. `busy` holds from send() until the outcome, so that a second tap cannot
/// send twice. It ends with finished(requestId, ok); `outcome` then holds what to show, and
/// a failure's text has gone to AppState::errorOccurred. Success empties the cart.
///
/// Threads: the UI thread. `state` and `numbers` outlive it.
class OrderPlacement : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    Q_PROPERTY(tablebee::OrderOutcome outcome READ outcome NOTIFY finished)
public:
    OrderPlacement(AppState &state, OrderNumberGenerator &numbers, QObject *parent = nullptr);

    /// The checks; the refusal, or none when the request may be sent.
    [[nodiscard]] static std::optional<OrderOutcome> check(const OrderRequest &request);
    /// Checks, then stores and announces a new bill.
    QCoro::Task<OrderOutcome> createNewOrder(OrderRequest request);
    /// Checks, then appends the lines to the open bill `orderNumber`, and the request's note
    /// (trimmed, when not blank) to the bill's general note, on a line of its own.
    QCoro::Task<OrderOutcome> addToExistingOrder(QString orderNumber, OrderRequest request);

    [[nodiscard]] bool busy() const { return m_busy; }
    [[nodiscard]] const OrderOutcome &outcome() const { return m_outcome; }

    /// Sends the cart for `tableNumber` with `generalNote`, as the logged-in waiter; the
    /// request id, or 0 while a send is under way.
    Q_INVOKABLE int send(const QString &tableNumber, const QString &generalNote);
    /// Answers choiceNeeded.
    Q_INVOKABLE void chooseBill(const QString &orderNumber);
    Q_INVOKABLE void chooseNewOrder();
    Q_INVOKABLE void cancelChoice();

Q_SIGNALS:
    void busyChanged();
    /// The table has open bills (Bill values, newest first): add to one, or make a new one?
    void choiceNeeded(const QVariantList &openBills);
    void finished(int requestId, bool ok);
    /// Internal: how the choice was answered (a Choice and, for a bill, its number).
    void choiceMade(int choice, const QString &orderNumber);

private:
    enum class Choice { cancel, newOrder, bill };
    QCoro::Task<void> run(int requestId, OrderRequest request);
    /// A fresh order number that no stored bill carries.
    QCoro::Task<Result<QString>> drawUnusedNumber();
    void setBusy(bool busy);

    AppState &m_state;
    OrderNumberGenerator &m_numbers;
    bool m_busy = false;
    int m_lastRequest = 0;
    OrderOutcome m_outcome;
};

} // namespace tablebee

Q_DECLARE_METATYPE(tablebee::OrderOutcome)
