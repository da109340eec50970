/*
 * Backs the bill detail screen: BillDetail reads one bill by its order number through the
 * application state's bills, without blocking, and publishes its fields as properties that all
 * notify through billChanged, while BillLineModel holds the bill's lines for QML. Each line is
 * matched against the current menu by name and category to get a dish id and whether that dish has
 * a photo, and BillDetail repeats the match whenever the menu model changes. Loading starts only
 * after componentComplete, and a request counter lets only the newest read's answer land.
 */
#include "bill_detail.h"

#include "display_texts.h"
#include "screen_rules.h"

#include <QDateTime>
#include <QLocale>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcBills, "tablebee.bills")

namespace tablebee {

int BillLineModel::rowCount(const QModelIndex &parent) const
{
    // A flat list: only the invisible root has rows, so a valid parent has none.
    return parent.isValid() ? 0 : int(m_lines.size());
}

QHash<int, QByteArray> BillLineModel::roleNames() const
{
    return {{NameRole, "name"},         {CountRole, "count"},   {CountTextRole, "countText"},
            {NoteRole, "note"},         {RowPriceTextRole, "rowPriceText"},
            {DishIdRole, "dishId"},     {HasPhotoRole, "hasPhoto"}};
}

QVariant BillLineModel::data(const QModelIndex &index, int role) const
{
    // Indexes from another model or outside 0 to size-1 are refused here, before m_lines.at is
    // reached.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Line &line = m_lines.at(index.row());
    switch (role) {
    case NameRole: return line.ordered.dish.name;
    case CountRole: return line.ordered.count;
    // A count of 3 gives "x3", the number written in the default locale's form.
    case CountTextRole: return QStringLiteral("x") + QLocale().toString(line.ordered.count);
    case NoteRole: return line.ordered.noteText().trimmed();
    case RowPriceTextRole: return line.ordered.rowPriceText();
    case DishIdRole: return line.dishId;
    case HasPhotoRole: return line.hasPhoto;
    default: return {};
    }
}

void BillLineModel::lookUp(Line &line, const QList<Dish> &menu)
{
    // A dish is known by its name and category; the line keeps the dish as it was ordered.
    const Dish &ordered = line.ordered.dish;
    // The first menu dish with the same name and category wins.
    const auto found = std::find_if(menu.cbegin(), menu.cend(), [&ordered](const Dish &d) {
        return d.name == ordered.name && d.category == ordered.category;
    });
    // A matching dish without an id counts as no match; for example, a match with id 7 gives 7,
    // and no match gives -1.
    line.dishId = found != menu.cend() && found->id ? *found->id : -1;
    // found is dereferenced only when dishId >= 0, which can happen only after a match.
    line.hasPhoto = line.dishId >= 0 && found->hasPhoto();
}

void BillLineModel::setLines(const QList<OrderedDish> &lines, const QList<Dish> &menu)
{
    beginResetModel();
    m_lines.clear();
    m_lines.reserve(lines.size());
    for (const OrderedDish &ordered : lines) {
        m_lines.append({ordered});
        // Each line is matched as it is appended, so every row has its dishId and hasPhoto before
        // endResetModel lets views read them.
        lookUp(m_lines.back(), menu);
    }
    endResetModel();
}

void BillLineModel::menuChanged(const QList<Dish> &menu)
{
    for (qsizetype row = 0; row < m_lines.size(); ++row) {
        Line &line = m_lines[row];
        // Only rows whose dish id or photo flag actually moved are reported, and only with those
        // two roles, so a menu change that leaves a line alone redraws nothing.
        const auto before = std::pair(line.dishId, line.hasPhoto);
        lookUp(line, menu);
        if (before != std::pair(line.dishId, line.hasPhoto))
            Q_EMIT dataChanged(index(int(row)), index(int(row)), {DishIdRole, HasPhotoRole});
    }
}

BillDetail::BillDetail(QObject *parent) : QObject(parent), m_lines(this) {}

void BillDetail::setAppState(AppState *state)
{
    if (m_state == state)
        return;
    if (m_state)
        disconnect(m_state, nullptr, this, nullptr);
    m_state = state;
    if (m_state) {
        connect(&m_state->restaurantName(), &Notifier::changed, this, &BillDetail::restaurantNameChanged);
        watchMenu();
    }
    Q_EMIT appStateChanged();
    // Emitted even when the new state has the same name, since the name's source has just been
    // replaced.
    Q_EMIT restaurantNameChanged();
    // Before componentComplete the order number may still be unset, so the first read waits for
    // it.
    if (m_complete)
        reload();
}

void BillDetail::setOrderNumber(const QString &orderNumber)
{
    if (m_orderNumber == orderNumber)
        return;
    m_orderNumber = orderNumber;
    Q_EMIT orderNumberChanged();
    if (m_complete)
        reload();
}

void BillDetail::componentComplete()
{
    m_complete = true;
    reload();
}

void BillDetail::watchMenu()
{
    // The menu may still be loading when the screen opens, and a dish's photo may change while
    // it shows: the lines look their dishes up again.
    DishesNotifier &dishes = m_state->dishes();
    DishListModel *menu = dishes.model();
    // The connections use this object as context and end with it; m_state is checked because the
    // state can be gone by the time the menu signals.
    const auto lookAgain = [this] {
        if (m_state)
            m_lines.menuChanged(m_state->dishes().items());
    };
    connect(menu, &QAbstractItemModel::rowsInserted, this, lookAgain);
    connect(menu, &QAbstractItemModel::rowsRemoved, this, lookAgain);
    connect(menu, &QAbstractItemModel::dataChanged, this, lookAgain);
    connect(menu, &QAbstractItemModel::modelReset, this, lookAgain);
}

void BillDetail::reload()
{
    // Without a state or an order number there is nothing to read, and the phase stays as it is.
    if (!m_state || m_orderNumber.isEmpty())
        return;
    (void)load();
}

void BillDetail::setPhase(QString phase)
{
    m_phase = std::move(phase);
    Q_EMIT billChanged();
}

QCoro::Task<void> BillDetail::load()
{
    QPointer<BillDetail> self(this);
    // Each load takes a new number; if load 1 answers after load 2 has started, 1 differs from
    // m_request 2 and that answer is dropped.
    const quint64 request = ++m_request;
    // Copied so the read and the warning name the number asked for, even if orderNumber changes
    // meanwhile.
    const QString number = m_orderNumber;
    // Avoids a second billChanged when a reload starts while the phase is already "loading".
    if (m_phase != QLatin1String("loading"))
        setPhase(QStringLiteral("loading"));
    auto finding = m_state->bills().findBill(number);
    const Result<std::optional<Bill>> found = co_await finding;
    if (!self || request != m_request || !m_state)
        co_return;
    m_error.clear();
    if (!found) {
        qCWarning(lcBills).noquote() << "Could not read bill" << number << ":" << found.error();
        // The previous bill and its lines are cleared, so nothing of an older bill stays on screen
        // under the error.
        m_bill.reset();
        m_error = found.error();
        m_lines.setLines({}, {});
        setPhase(QStringLiteral("error"));
        co_return;
    }
    m_bill = *found;
    m_lines.setLines(m_bill ? m_bill->orderedDishes : QList<OrderedDish>{}, m_state->dishes().items());
    // A successful read that found no bill becomes "missing", with no lines.
    setPhase(m_bill ? QStringLiteral("ready") : QStringLiteral("missing"));
}

QString BillDetail::error() const
{
    // m_error is cleared at the start of each answered read, so it only holds the latest failure.
    return m_phase == QLatin1String("error") ? texts::error(m_error) : QString();
}

QString BillDetail::missingText() const
{
    //: The bill detail, opened for an order number that no bill of this device carries.
    return qtTrId("billNotFound").arg(ScreenRules::isolated(m_orderNumber));
}

QString BillDetail::restaurantName() const
{
    // Empty until a state is set.
    return m_state ? m_state->restaurantName().name() : QString();
}

QString BillDetail::dateTimeText() const
{
    if (!m_bill)
        return {};
    // Bills from before the order's moment was kept carry only their day.
    if (m_bill->createdAt <= 0)
        return texts::date(m_bill->dateStr);
    // The stored moment is milliseconds since the epoch, shown in the local time zone.
    return QLocale().toString(QDateTime::fromMSecsSinceEpoch(m_bill->createdAt), QLocale::ShortFormat);
}

QString BillDetail::statusText() const
{
    return m_bill ? texts::paymentStatus(m_bill->alreadyPaid) : QString();
}

QString BillDetail::totalText() const
{
    return m_bill ? m_bill->billPriceText() : QString();
}

} // namespace tablebee
