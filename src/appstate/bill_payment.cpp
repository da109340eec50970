#include "bill_payment.h"

#include "appstate_logging.h"

#include <QPointer>

namespace tablebee {

namespace {

using Kind = PaymentOutcome::Status;

PaymentOutcome failed(const QString &orderNumber, QString detail)
{
    return PaymentOutcome{Kind::Failed, orderNumber, qtTrId("paymentFailed"), std::move(detail)};
}

/// The number reads left to right inside any language's sentence.
QString isolated(const QString &orderNumber)
{
    return QChar(0x2066) + orderNumber + QChar(0x2069);
}

} // namespace

BillPayment::BillPayment(AppState &state, QObject *parent) : QObject(parent), m_state(state) {}

QCoro::Task<PaymentOutcome> BillPayment::payBill(QString orderNumber)
{
    if (m_paying.contains(orderNumber))
        co_return PaymentOutcome{Kind::Busy, orderNumber, {}, QStringLiteral("a payment of this bill is under way")};
    QPointer<BillPayment> alive(this);
    m_paying.insert(orderNumber);
    BillsNotifier &bills = m_state.bills();
    PaymentOutcome outcome;

    auto reading = bills.findBill(orderNumber);
    const Result<std::optional<Bill>> stored = co_await reading;
    if (!stored) {
        outcome = failed(orderNumber, QStringLiteral("the bill could not be read: ") + stored.error());
    } else if (!stored->has_value()) {
        outcome = failed(orderNumber, QStringLiteral("no such bill"));
    } else if ((*stored)->alreadyPaid) {
        // Paid meanwhile, most likely at another counter: the list catches up, nothing is sent.
        bills.showBill(**stored);
        //: The counter tried to take payment for a bill that another device (or this one) had already been paid for.
        outcome = PaymentOutcome{Kind::AlreadyPaid, orderNumber, qtTrId("billPaidAlready").arg(isolated(orderNumber)),
                                 QStringLiteral("the bill is already paid")};
    } else {
        auto paying = bills.markAsPaid(orderNumber);
        if (co_await paying) {
            outcome = PaymentOutcome{Kind::Paid, orderNumber, qtTrId("paymentProcessed"), {}};
        } else {
            // Paid at another counter in the meantime, or a failed write: the bill tells.
            auto again = bills.findBill(orderNumber);
            const Result<std::optional<Bill>> now = co_await again;
            if (now && now->has_value() && (*now)->alreadyPaid) {
                bills.showBill(**now);
                outcome = PaymentOutcome{Kind::AlreadyPaid, orderNumber, qtTrId("billPaidAlready").arg(isolated(orderNumber)),
                                         QStringLiteral("the bill is already paid")};
            } else {
                outcome = failed(orderNumber, QStringLiteral("the payment could not be written"));
            }
        }
    }
    if (alive)
        alive->m_paying.remove(orderNumber);
    if (!outcome.ok())
        qCWarning(lcAppState).noquote() << "Payment of" << orderNumber << "not taken:" << outcome.detail;
    co_return outcome;
}

int BillPayment::pay(const QString &orderNumber)
{
    const int id = ++m_lastRequest;
    run(id, orderNumber);
    return id;
}

QCoro::Task<void> BillPayment::run(int requestId, QString orderNumber)
{
    QPointer<BillPayment> alive(this);
    auto paying = payBill(orderNumber);
    const PaymentOutcome outcome = co_await paying;
    if (!alive)
        co_return;
    if (outcome.status == Kind::Failed)
        m_state.reportError(outcome.message);
    // Queued: QML hears the end only after pay() has returned the request id.
    QMetaObject::invokeMethod(
        this,
        [this, requestId, outcome] {
            m_outcome = outcome;
            Q_EMIT paymentEnded(requestId, outcome);
            Q_EMIT finished(requestId, outcome.ok());
        },
        Qt::QueuedConnection);
}

} // namespace tablebee
