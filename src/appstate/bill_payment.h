#pragma once

#include "app_state.h"

#include <QObject>
#include <QSet>

#include <QCoro/QCoroTask>

namespace tablebee {

/// How taking payment for a bill ended, and what the counter shows for it.
struct PaymentOutcome {
    Q_GADGET
    Q_PROPERTY(tablebee::PaymentOutcome::Status status MEMBER status)
    Q_PROPERTY(bool ok READ ok)
    Q_PROPERTY(QString orderNumber MEMBER orderNumber)
    /// The text to show, in the language: "Payment processed successfully", that the bill was
    /// paid already, or "Payment failed".
    Q_PROPERTY(QString message MEMBER message)

public:
    enum class Status {
        Paid,        ///< written here and announced as "billAlreadyPaid"
        AlreadyPaid, ///< the stored bill was paid already (on this or another device); nothing sent
        Busy,        ///< a payment of the same bill is under way here; nothing tried
        Failed,      ///< not stored here, unreadable, or the write failed; nothing sent
    };
    Q_ENUM(Status)

    Status status = Status::Failed;
    QString orderNumber;
    QString message;
    /// Why it failed, in English, for logs and the device program ("" when paid).
    QString detail;

    [[nodiscard]] bool ok() const { return status == Status::Paid; }
};

/// Taking payment for a bill, below the screens: the counter's confirmed payment and the device
/// program's "pay" command run the same steps.
///
/// What the counter shows may be older than what is stored (another counter's payment can
/// arrive while the confirmation is open), so the payment is checked against the stored bill:
/// a bill stored as paid is not paid again — nothing is written or sent, the list is brought up
/// to date and the outcome says so. Otherwise the bills holder writes the flag, shows the row
/// paid and announces "billAlreadyPaid"; a failed write leaves the bill pending and sends
/// nothing. Two payments of one bill on this device never overlap: the second is refused
/// while the first runs.
///
/// For QML, pay() returns a request id at once and ends with one finished(requestId, ok)
/// after it has returned; `outcome` then holds what to show. A failure's text also goes to
/// AppState::errorOccurred.
///
/// Threads: the UI thread. `state` outlives it.
class BillPayment : public QObject {
    Q_OBJECT
    Q_PROPERTY(tablebee::PaymentOutcome outcome READ outcome NOTIFY finished)
public:
    explicit BillPayment(AppState &state, QObject *parent = nullptr);

    /// Checks the stored bill, then writes and announces its payment.
    QCoro::Task<PaymentOutcome> payBill(QString orderNumber);

    [[nodiscard]] const PaymentOutcome &outcome() const { return m_outcome; }
    /// Whether a payment of `orderNumber` is under way.
    Q_INVOKABLE bool paying(const QString &orderNumber) const { return m_paying.contains(orderNumber); }

    /// Takes payment for `orderNumber` (the user has confirmed it); the request id.
    Q_INVOKABLE int pay(const QString &orderNumber);

Q_SIGNALS:
    void finished(int requestId, bool ok);
    /// The outcome of one payment, for whoever asked for it (the counter's screens).
    void paymentEnded(int requestId, const tablebee::PaymentOutcome &outcome);

private:
    QCoro::Task<void> run(int requestId, QString orderNumber);

    AppState &m_state;
    QSet<QString> m_paying;
    int m_lastRequest = 0;
    PaymentOutcome m_outcome;
};

} // namespace tablebee

Q_DECLARE_METATYPE(tablebee::PaymentOutcome)
