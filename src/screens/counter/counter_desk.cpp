/*
 * Implements the counter screen's state: two filtering proxies over one bill list, one keeping
 * unpaid bills and one keeping paid bills narrowed by day and table, and the desk that owns them.
 * The desk takes the app state once and points both proxies at its bill model. It recomputes the
 * paid tables at most once per event-loop turn, checks the clock's day each minute, and pushes
 * filter choices into the paid proxy. Payment request ids map back to order numbers, so only this
 * screen's answers are reported.
 */
#include "counter_desk.h"

#include "util/clock.h"
#include "util/order_day.h"

#include <QDateTime>
#include <QLocale>
#include <QSet>

#include <algorithm>

namespace tablebee {

namespace counter {

bool isOfDay(const QString &orderNumber, const QDate &day)
{
    return order_day::isOf(orderNumber, day);
}

QStringList paidTables(const QList<Bill> &bills)
{
    QSet<QString> seen;
    for (const Bill &bill : bills)
        if (bill.alreadyPaid)
            seen.insert(bill.tableNumber);
    QStringList tables(seen.cbegin(), seen.cend());
    // Plain code-unit comparison, so numbers sort as text: 2, 10, 1 becomes 1, 10, 2.
    std::sort(tables.begin(), tables.end(), [](const QString &a, const QString &b) { return a.compare(b) < 0; });
    return tables;
}

} // namespace counter

CounterBillsModel::CounterBillsModel(bool paid, QObject *parent) : QSortFilterProxyModel(parent), m_paid(paid)
{
    // Rows are filtered again as the source changes, so a bill marked paid moves from the pending
    // list to the paid one.
    setDynamicSortFilter(true);
    // count has no notifier of its own, so every change that can alter the row count raises
    // countChanged.
    for (auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
        connect(this, signal, this, &CounterBillsModel::countChanged);
    connect(this, &QAbstractItemModel::modelReset, this, &CounterBillsModel::countChanged);
    connect(this, &QAbstractItemModel::layoutChanged, this, &CounterBillsModel::countChanged);
}

void CounterBillsModel::setBills(BillListModel *bills)
{
    m_bills = bills;
    setSourceModel(bills);
}

// Maps a proxy row back to the source's record; null without a source, for an invalid index, or
// for a row out of range.
const Bill *CounterBillsModel::billAt(const QModelIndex &index) const
{
    if (!m_bills || !index.isValid())
        return nullptr;
    const int row = mapToSource(index).row();
    return row >= 0 && row < m_bills->items().size() ? &m_bills->items().at(row) : nullptr;
}

bool CounterBillsModel::filterAcceptsRow(int sourceRow, const QModelIndex &) const
{
    if (!m_bills || sourceRow >= m_bills->items().size())
        return false;
    // Read from the records themselves: a role's value would copy the bill for every row.
    const Bill &bill = m_bills->items().at(sourceRow);
    if (bill.alreadyPaid != m_paid)
        return false;
    // The pending list takes every unpaid bill; day and table narrow only the paid list.
    if (!m_paid)
        return true;
    if (!m_table.isEmpty() && bill.tableNumber != m_table)
        return false;
    switch (m_day) {
    case Day::today: return counter::isOfDay(bill.orderNumber, m_today);
    case Day::all: return true;
    // On the picked tab with no date chosen, every paid bill of the table passes.
    case Day::picked: return !m_picked.isValid() || counter::isOfDay(bill.orderNumber, m_picked);
    }
    return true;
}

void CounterBillsModel::setFilters(Day day, const QDate &today, const QDate &picked, const QString &table)
{
    if (day == m_day && today == m_today && picked == m_picked && table == m_table)
        return;
    m_day = day;
    m_today = today;
    m_picked = picked;
    m_table = table;
    // The pending list keeps the values but ignores them, so it skips the re-filter.
    if (m_paid)
        invalidateFilter();
}

QHash<int, QByteArray> CounterBillsModel::roleNames() const
{
    QHash<int, QByteArray> names = QSortFilterProxyModel::roleNames();
    names.insert(PreviewLinesRole, "previewLines");
    names.insert(MoreItemsTextRole, "moreItemsText");
    names.insert(TimeTextRole, "timeText");
    return names;
}

QVariant CounterBillsModel::data(const QModelIndex &index, int role) const
{
    // Every role below the added ones goes through the proxy to the source model.
    if (role < PreviewLinesRole)
        return QSortFilterProxyModel::data(index, role);
    const Bill *bill = billAt(index);
    if (!bill)
        return {};
    switch (role) {
    case PreviewLinesRole: {
        QVariantList lines;
        // At most kPreviewLines lines: a bill of 5 lines lists its first 3.
        const qsizetype shown = std::min<qsizetype>(counter::kPreviewLines, bill->orderedDishes.size());
        lines.reserve(shown);
        for (qsizetype i = 0; i < shown; ++i) {
            const OrderedDish &line = bill->orderedDishes.at(i);
            lines.append(QVariantMap{{QStringLiteral("countText"), QString::number(line.count) + QLatin1Char('x')},
                                     {QStringLiteral("name"), line.dish.name},
                                     {QStringLiteral("priceText"), line.rowPriceText()}});
        }
        return lines;
    }
    case MoreItemsTextRole: {
        const qsizetype more = bill->orderedDishes.size() - counter::kPreviewLines;
        // Counts the lines beyond the preview: 5 lines give 2 for the translated moreItems text; 3
        // or fewer give an empty string.
        return more > 0 ? qtTrId("moreItems").arg(more) : QString();
    }
    case TimeTextRole: {
        if (bill->createdAt <= 0)
            return QString();
        const QDateTime made = QDateTime::fromMSecsSinceEpoch(bill->createdAt);
        const QLocale locale;
        const QString time = locale.toString(made.time(), QLocale::ShortFormat);
        // Compared with the clock's current day, not m_today, so a card made yesterday shows its
        // date right after midnight.
        if (made.date() == clock::now().date())
            return time;
        return locale.toString(made.date(), QLocale::ShortFormat) + QLatin1Char(' ') + time;
    }
    default: return {};
    }
}

QString CounterBillsModel::orderNumberAt(int row) const
{
    return index(row, 0).data(BillListModel::OrderNumberRole).toString();
}

int CounterBillsModel::rowOf(const QString &orderNumber) const
{
    if (!m_bills)
        return -1;
    const int sourceRow = m_bills->indexOf(orderNumber);
    // A bill hidden by this list's filter maps to an invalid index, whose row is -1.
    return sourceRow < 0 ? -1 : mapFromSource(m_bills->index(sourceRow)).row();
}

CounterDesk::CounterDesk(QObject *parent) : QObject(parent), m_today(clock::now().date())
{
    // A list's phase depends on whether it has rows, so each count change announces the phases
    // again.
    for (CounterBillsModel *list : {&m_pending, &m_paid})
        connect(list, &CounterBillsModel::countChanged, this, &CounterDesk::phaseChanged);
    m_dayTimer.setInterval(60'000);
    connect(&m_dayTimer, &QTimer::timeout, this, &CounterDesk::refreshToday);
    m_dayTimer.start();
    applyFilters();
}

void CounterDesk::setAppState(AppState *state)
{
    if (state == m_state)
        return;
    // A second, different state stops debug builds; only the first set is expected.
    Q_ASSERT_X(!m_state, "CounterDesk", "the state is set once");
    m_state = state;
    if (m_state) {
        // This device works as the counter while its screen shows.
        m_state->setCurrentRole(UserRole::casher);
        BillsNotifier &bills = m_state->bills();
        m_pending.setBills(bills.model());
        m_paid.setBills(bills.model());
        connect(&bills, &Notifier::statusChanged, this, &CounterDesk::phaseChanged);
        connect(&m_state->restaurantName(), &Notifier::changed, this, &CounterDesk::restaurantNameChanged);
        // The chips follow the paid bills; worked out once per turn of the event loop, however
        // many rows changed in it.
        BillListModel *model = bills.model();
        for (auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
            connect(model, signal, this, &CounterDesk::scheduleTables);
        connect(model, &QAbstractItemModel::dataChanged, this, &CounterDesk::scheduleTables);
        connect(model, &QAbstractItemModel::modelReset, this, &CounterDesk::scheduleTables);
        // Read now, since the model may already hold bills before any signal arrives.
        updateTables();
    }
    Q_EMIT appStateChanged();
    Q_EMIT restaurantNameChanged();
    Q_EMIT phaseChanged();
}

void CounterDesk::setPayment(BillPayment *payment)
{
    if (payment == m_payment)
        return;
    // Cuts every connection from the old payment object to this desk, so its answers stop reaching
    // onPaymentEnded.
    if (m_payment)
        m_payment->disconnect(this);
    m_payment = payment;
    if (m_payment)
        connect(m_payment, &BillPayment::paymentEnded, this, &CounterDesk::onPaymentEnded);
    Q_EMIT paymentChanged();
}

QString CounterDesk::restaurantName() const
{
    return m_state ? m_state->restaurantName().name() : QString();
}

QString CounterDesk::phaseOf(const CounterBillsModel &list) const
{
    // Rows come before status: a list with rows shows ready even while reloading or after an
    // error.
    if (list.rowCount() > 0)
        return QStringLiteral("ready");
    if (!m_state || m_state->bills().isLoading())
        return QStringLiteral("loading");
    if (m_state->bills().hasError())
        return QStringLiteral("error");
    return QStringLiteral("empty");
}

QString CounterDesk::error() const
{
    return m_state ? m_state->bills().errorText() : QString();
}

void CounterDesk::setDayFilter(int day)
{
    // Out-of-range values are clamped: 5 becomes 2 (picked) and -1 becomes 0 (today).
    const auto next = CounterBillsModel::Day(std::clamp(day, 0, 2));
    if (next == m_day)
        return;
    m_day = next;
    // Reads the clock first, so switching to today after midnight does not keep yesterday until
    // the timer fires.
    if (m_day == CounterBillsModel::Day::today)
        refreshToday();
    applyFilters();
}

QString CounterDesk::pickedDateText() const
{
    return m_picked.isValid() ? QLocale().toString(m_picked, QLocale::ShortFormat) : QString();
}

void CounterDesk::setSelectedTable(const QString &table)
{
    if (table == m_table)
        return;
    m_table = table;
    applyFilters();
}

void CounterDesk::pickDate(const QString &isoDate)
{
    const QDate day = QDate::fromString(isoDate, Qt::ISODate);
    // Rejects unparsable text and days outside the picker's range, leaving the filters as they
    // were.
    if (!day.isValid() || day < counter::kFirstDay || day > m_today)
        return;
    m_picked = day;
    m_day = CounterBillsModel::Day::picked;
    applyFilters();
}

void CounterDesk::clearDate()
{
    if (!m_picked.isValid())
        return;
    // The tab stays on picked; with no date, the paid list then lets every day through.
    m_picked = QDate();
    applyFilters();
}

QString CounterDesk::dayBefore(int daysAgo) const
{
    // With today 2025-03-07, daysAgo 1 gives 2025-03-06; a negative count moves forward.
    return m_today.addDays(-daysAgo).toString(Qt::ISODate);
}

void CounterDesk::applyFilters()
{
    m_paid.setFilters(m_day, m_today, m_picked, m_table);
    Q_EMIT filtersChanged();
}

void CounterDesk::refreshToday()
{
    const QDate today = clock::now().date();
    if (today == m_today)
        return;
    // Only a new day re-filters, so most minute ticks do nothing.
    m_today = today;
    Q_EMIT todayChanged();
    applyFilters();
}

void CounterDesk::scheduleTables()
{
    // Collapses a burst of model signals: ten inserts in one turn queue a single updateTables.
    if (m_tablesScheduled)
        return;
    m_tablesScheduled = true;
    QMetaObject::invokeMethod(this, &CounterDesk::updateTables, Qt::QueuedConnection);
}

void CounterDesk::updateTables()
{
    // Cleared first, so a change reported after this point schedules a fresh run.
    m_tablesScheduled = false;
    if (!m_state)
        return;
    QStringList tables = counter::paidTables(m_state->bills().items());
    if (tables == m_tables)
        return;
    m_tables = std::move(tables);
    Q_EMIT tablesChanged();
}

void CounterDesk::pay(const QString &orderNumber)
{
    // A second tap while this screen's payment for the bill is open is ignored, as is any tap
    // before a payment is set.
    if (!m_payment || paying(orderNumber))
        return;
    // The id returned by pay keys the request, so onPaymentEnded can recover the order number.
    m_requests.insert(m_payment->pay(orderNumber), orderNumber);
}

bool CounterDesk::paying(const QString &orderNumber) const
{
    for (const QString &number : m_requests)
        if (number == orderNumber)
            return true;
    return false;
}

void CounterDesk::onPaymentEnded(int requestId, const PaymentOutcome &outcome)
{
    const auto request = m_requests.constFind(requestId);
    // Ids this desk never asked for are ignored, so other screens' payments raise nothing here.
    if (request == m_requests.cend())
        return;
    const QString orderNumber = *request;
    // The request is dropped before the switch, so every outcome, Busy included, closes it.
    m_requests.erase(request);
    QString status;
    switch (outcome.status) {
    case PaymentOutcome::Status::Paid: status = QStringLiteral("paid"); break;
    case PaymentOutcome::Status::AlreadyPaid: status = QStringLiteral("alreadyPaid"); break;
    case PaymentOutcome::Status::Busy: return; // the payment under way answers
    case PaymentOutcome::Status::Failed: status = QStringLiteral("failed"); break;
    }
    Q_EMIT paymentEnded(orderNumber, status, outcome.message);
}

void CounterDesk::reload()
{
    if (m_state)
        m_state->invalidateBills();
}

} // namespace tablebee
