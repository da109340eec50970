/*
 * Places orders. check refuses a bad request, drawUnusedNumber picks a number that no stored bill
 * carries, createNewOrder stores a new bill, and addToExistingOrder appends lines to an open bill.
 * send is the QML path: it sets busy and starts run, which checks the request, looks up the
 * table's open bills, asks choiceNeeded and waits for choiceMade, then places the order. run
 * stores the outcome, clears the cart on success or reports the error, and emits a queued finished
 * that also clears busy.
 */
#include "order_placement.h"

#include "appstate_logging.h"
#include "records/record_rules.h"
#include "util/clock.h"
#include "util/date_utils.h"
#include "util/money.h"

#include <QCoro/QCoroSignal>

namespace tablebee {

namespace {

using Kind = OrderOutcome::Status;

OrderOutcome refused(const char *id, const char *detail)
{
    // A refusal carries no order number and a total of 0; the message is translated from `id`,
    // while `detail` stays English for logs.
    return OrderOutcome{Kind::Refused, {}, 0.0, qtTrId(id), QLatin1String(detail)};
}

/// "Order failed", with the reason when there is one to show.
OrderOutcome failed(QString detail, QString shown = {})
{
    // With `shown` "x" the message reads "Order failed: x"; with none it is only the translated
    // "orderFailed".
    QString message = qtTrId("orderFailed");
    if (!shown.isEmpty())
        message += QStringLiteral(": ") + shown;
    return OrderOutcome{Kind::Failed, {}, 0.0, message, std::move(detail)};
}

} // namespace

QString OrderOutcome::totalText() const
{
    return ok() ? money::text(total) : QString();
}

OrderPlacement::OrderPlacement(AppState &state, OrderNumberGenerator &numbers, QObject *parent)
    : QObject(parent), m_state(state), m_numbers(numbers)
{
}

std::optional<OrderOutcome> OrderPlacement::check(const OrderRequest &request)
{
    // The first failing check wins: an empty cart with no table is refused as an empty cart.
    if (request.lines.isEmpty())
        return refused(QT_TRID_NOOP("cartIsEmpty"), "the cart is empty");
    if (request.tableNumber.trimmed().isEmpty())
        return refused(QT_TRID_NOOP("pleaseEnterTableNumber"), "a table number is required");
    if (request.staffCode.isEmpty())
        return refused(QT_TRID_NOOP("noStaffSelected"), "no staff member is selected");
    // What the bill would carry, by the rules every device checks it by: a bill they refuse
    // must not be stored here either.
    const auto tooLong = [](qsizetype limit, const char *detail) {
        return OrderOutcome{Kind::Refused, {}, 0.0, qtTrId("textTooLong").arg(limit), QLatin1String(detail)};
    };
    // Lengths are measured after trimming, the same text the stored bill keeps.
    if (!rules::fits(request.tableNumber.trimmed(), rules::kTableLength))
        return tooLong(rules::kTableLength, "the table number is too long");
    if (!rules::fits(request.generalNote.trimmed(), rules::kNoteLength))
        return tooLong(rules::kNoteLength, "the note is too long");
    // The line count is checked before any line, and the first invalid line stops the loop; its
    // name is cut to kNameLength in the detail.
    if (request.lines.size() > rules::kMaxLines)
        return OrderOutcome{Kind::Refused, {}, 0.0, qtTrId("orderFailed") + QStringLiteral(": ") + qtTrId("invalid"),
                            QStringLiteral("more than %1 lines").arg(rules::kMaxLines)};
    for (const OrderedDish &line : request.lines)
        if (auto valid = rules::checkLine(line); !valid)
            return OrderOutcome{Kind::Refused, {}, 0.0, qtTrId("orderFailed") + QStringLiteral(": ") + qtTrId("invalid"),
                                QStringLiteral("line \"%1\": ").arg(line.dish.name.left(rules::kNameLength)) + valid.error()};
    return std::nullopt;
}

QCoro::Task<Result<QString>> OrderPlacement::drawUnusedNumber()
{
    // A number already stored here was not drawn by this device before (the generator never
    // draws one twice): another device numbers its bills under this device's id. Then this
    // device takes a new id and draws again.
    constexpr int kAttempts = 3;
    // For example, if the first number is already stored, the device id is renewed and a second
    // number drawn; if the third draw is also stored, the order fails without another renewal. A
    // generator error, such as the daily limit, returns at once.
    for (int attempt = 1;; ++attempt) {
        Result<QString> number = m_numbers.generateOrderNumber();
        if (!number)
            co_return number;
        auto looking = m_state.bills().findBill(*number);
        const Result<std::optional<Bill>> found = co_await looking;
        if (!found)
            co_return Result<QString>(fail(found.error()));
        if (!found->has_value())
            co_return number;
        if (attempt == kAttempts)
            co_return Result<QString>(fail(QStringLiteral("order number %1 is already stored").arg(*number)));
        auto renewed = m_numbers.renewDeviceId(QStringLiteral("order number %1 is already stored").arg(*number));
        if (!renewed)
            co_return Result<QString>(fail(renewed.error()));
    }
}

QCoro::Task<OrderOutcome> OrderPlacement::createNewOrder(OrderRequest request)
{
    if (auto refusal = check(request))
        co_return *refusal;
    auto drawing = drawUnusedNumber();
    const Result<QString> number = co_await drawing;
    if (!number) {
        // The limit is recognised by exact text; it is shown as the daily-limit message, and any
        // other error is shown as it came.
        const bool limit = number.error() == OrderNumberGenerator::limitMessage();
        co_return failed(number.error(), limit ? qtTrId("dailyOrderLimitReached") : number.error());
    }
    Bill bill;
    bill.orderNumber = *number;
    bill.staffCode = request.staffCode;
    bill.tableNumber = request.tableNumber.trimmed();
    bill.orderedDishes = std::move(request.lines);
    bill.billPrice = Bill::totalOf(bill.orderedDishes);
    // A blank note leaves the bill's general note unset.
    if (const QString note = request.generalNote.trimmed(); !note.isEmpty())
        bill.generalNote = note;
    bill.dateStr = AppDateUtils::getCurrentDateStr();
    bill.createdAt = clock::nowMs();

    auto adding = m_state.bills().addBill(bill);
    // A false answer from addBill fails the order and leaves the cart untouched.
    if (!co_await adding)
        co_return failed(QStringLiteral("the order was not stored"));
    co_return OrderOutcome{Kind::Created, bill.orderNumber, bill.billPrice, qtTrId("orderSucceeded"), {}};
}

QCoro::Task<OrderOutcome> OrderPlacement::addToExistingOrder(QString orderNumber, OrderRequest request)
{
    if (auto refusal = check(request))
        co_return *refusal;
    auto adding = m_state.bills().addDishesToBill(orderNumber, std::move(request.lines), request.generalNote.trimmed());
    const std::optional<Bill> updated = co_await adding;
    // No bill back means the bill is unknown, cooked or paid; it takes no lines.
    if (!updated)
        co_return failed(QStringLiteral("the bill cannot take more dishes (unknown, cooked or paid)"));
    co_return OrderOutcome{Kind::Appended, orderNumber, updated->billPrice,
                           qtTrId("itemsAddedToOrder").arg(orderNumber), {}};
}

int OrderPlacement::send(const QString &tableNumber, const QString &generalNote)
{
    // Returning 0 is unambiguous, since request ids start at 1.
    if (m_busy)
        return 0;
    const int id = ++m_lastRequest;
    setBusy(true);
    const auto &staff = m_state.currentStaff();
    // The cart's lines are copied now; with nobody logged in the staff code is empty and check
    // refuses it.
    run(id, OrderRequest{m_state.currentOrder().lines(), tableNumber, staff ? staff->staffCode : QString(),
                         generalNote});
    return id;
}

QCoro::Task<void> OrderPlacement::run(int requestId, OrderRequest request)
{
    QPointer<OrderPlacement> alive(this);
    // A refused request never reaches the database lookup: the refusal becomes the outcome.
    std::optional<OrderOutcome> outcome = check(request);
    if (!outcome) {
        auto lookup = m_state.bills().getModifiableBillsForTable(request.tableNumber.trimmed());
        const Result<QList<Bill>> open = co_await lookup;
        // If the object is gone, the run stops without emitting anything.
        if (!alive)
            co_return;
        Choice choice = Choice::newOrder;
        QString chosenBill;
        if (!open) {
            outcome = failed(open.error(), open.error());
        } else if (!open->isEmpty()) {
            QVariantList bills;
            for (const Bill &b : *open)
                bills.append(QVariant::fromValue(b));
            // The signal awaiter is set up before choiceNeeded is emitted, so an answer given
            // directly from a handler of choiceNeeded is not missed.
            auto choosing = qCoro(this, &OrderPlacement::choiceMade);
            Q_EMIT choiceNeeded(bills);
            const auto [answer, number] = co_await choosing;
            if (!alive)
                co_return;
            choice = Choice(answer);
            chosenBill = number;
        }
        if (!outcome) {
            if (choice == Choice::cancel) {
                // A default outcome is Cancelled with an empty message: not ok, not logged and not
                // reported.
                outcome = OrderOutcome{};
            } else {
                auto placing = choice == Choice::bill ? addToExistingOrder(chosenBill, std::move(request))
                                                      : createNewOrder(std::move(request));
                outcome = co_await placing;
                if (!alive)
                    co_return;
            }
        }
    }
    // The outcome is stored before the queued finished, so a handler of finished reads the current
    // outcome.
    m_outcome = *outcome;
    if (m_outcome.ok()) {
        m_state.currentOrder().clear();
    } else if (m_outcome.status != Kind::Cancelled) {
        qCWarning(lcAppState).noquote() << "Order not sent:" << m_outcome.detail;
        m_state.reportError(m_outcome.message);
    }
    // Queued: QML hears the end only after send() has returned the request id; the guard
    // holds until then.
    QMetaObject::invokeMethod(
        this,
        [this, requestId, ok = m_outcome.ok()] {
            // busy falls in the same queued step as finished, so a new send cannot start before
            // QML has heard the end.
            setBusy(false);
            Q_EMIT finished(requestId, ok);
        },
        Qt::QueuedConnection);
}

void OrderPlacement::chooseBill(const QString &orderNumber)
{
    Q_EMIT choiceMade(int(Choice::bill), orderNumber);
}

void OrderPlacement::chooseNewOrder()
{
    Q_EMIT choiceMade(int(Choice::newOrder), QString());
}

void OrderPlacement::cancelChoice()
{
    Q_EMIT choiceMade(int(Choice::cancel), QString());
}

void OrderPlacement::setBusy(bool busy)
{
    // busyChanged is emitted only on a real change.
    if (busy == m_busy)
        return;
    m_busy = busy;
    Q_EMIT busyChanged();
}

} // namespace tablebee
