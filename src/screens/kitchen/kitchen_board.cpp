/*
 * Drives one kitchen board screen. The board reads the device's kitchen orders through two
 * filtering tab models, one for orders still cooking and one for finished ones, which add age,
 * line and highlight roles worked out on each request. The board holds the single clock reading
 * that all ages use, and a timer that moves it on so each tab reports only the cards whose whole
 * minute changed. It also keeps each order's line count, so orders that arrive or gain lines while
 * it exists are highlighted for a moment and may chime. Marking an order ready runs as a coroutine
 * that reports success or failure when the write is done.
 */
#include "kitchen_board.h"

#include "list_models.h"
#include "preferences/key_value_store.h"
#include "records/user_role.h"
#include "util/clock.h"

#include <QLoggingCategory>
#include <QPointer>
#include <QQmlEngine>

#include <algorithm>

Q_LOGGING_CATEGORY(lcKitchen, "tablebee.kitchen.board")

namespace tablebee {

namespace kitchen {

int ageMinutes(qint64 createdAt, qint64 nowMs)
{
    // Integer division drops the part minute: 150 000 ms after creation gives 2.
    return nowMs > createdAt ? int((nowMs - createdAt) / 60'000) : 0;
}

int ageLevel(int minutes)
{
    // 15 minutes gives 1, 20 or more gives 2, under 10 gives 0.
    return minutes >= kLateMinutes ? 2 : minutes >= kAgingMinutes ? 1 : 0;
}

bool isLineNew(const KitchenOrder &order, qsizetype index)
{
    if (index < 0 || index >= order.orderedDishes.size())
        return false;
    // A line added 90 000 ms after the order was made passes the 60 000 ms bound and counts as
    // new.
    return order.orderedDishes.at(index).addedAt - order.createdAt > kLateLineMs || order.isLineNew(index);
}

} // namespace kitchen

namespace {

KitchenOrder orderAt(const QAbstractItemModel &model, int row)
{
    return model.data(model.index(row, 0), KitchenOrderListModel::OrderRole).value<KitchenOrder>();
}

} // namespace

KitchenTabModel::KitchenTabModel(const KitchenBoard &board, bool finished, QObject *parent)
    : QSortFilterProxyModel(parent), m_board(board), m_finished(finished)
{
    // Dynamic filtering re-runs filterAcceptsRow when a source row's data changes, so an order
    // whose finished flag flips leaves one tab and joins the other.
    setDynamicSortFilter(true);
    setFilterRole(KitchenOrderListModel::IsFinishedRole);
    // Every change to the number of shown rows is passed on as countChanged, which the board turns
    // into its count and phase signals.
    for (auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
        connect(this, signal, this, &KitchenTabModel::countChanged);
    connect(this, &QAbstractItemModel::modelReset, this, &KitchenTabModel::countChanged);
    connect(this, &QAbstractItemModel::layoutChanged, this, &KitchenTabModel::countChanged);
}

bool KitchenTabModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    const QModelIndex index = sourceModel()->index(sourceRow, 0, sourceParent);
    return index.data(KitchenOrderListModel::IsFinishedRole).toBool() == m_finished;
}

QHash<int, QByteArray> KitchenTabModel::roleNames() const
{
    QHash<int, QByteArray> names = QSortFilterProxyModel::roleNames();
    names.insert(AgeMinutesRole, "ageMinutes");
    names.insert(AgeLevelRole, "ageLevel");
    names.insert(AgeTextRole, "ageText");
    names.insert(CardLinesRole, "cardLines");
    names.insert(FreshRole, "fresh");
    return names;
}

QVariant KitchenTabModel::data(const QModelIndex &index, int role) const
{
    // The added roles start at Qt::UserRole + 100, so any lower role is handed to the proxy
    // unchanged.
    if (role < AgeMinutesRole)
        return QSortFilterProxyModel::data(index, role);
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    switch (role) {
    case AgeMinutesRole:
    case AgeLevelRole:
    case AgeTextRole: {
        const qint64 createdAt = QSortFilterProxyModel::data(index, KitchenOrderListModel::CreatedAtRole).toLongLong();
        // Ages use the board's stored clock reading rather than the current time, so all cards
        // agree and change only when refreshAges moves that reading.
        const int minutes = kitchen::ageMinutes(createdAt, m_board.nowMs());
        if (role == AgeMinutesRole)
            return minutes;
        if (role == AgeLevelRole)
            return kitchen::ageLevel(minutes);
        //: How long ago an order was made, in whole minutes, on its kitchen card.
        return qtTrId("orderAgeMinutes", minutes);
    }
    // The line list is built afresh on each request; nothing is cached.
    case CardLinesRole: {
        const KitchenOrder order = orderAt(*this, index.row());
        QVariantList lines;
        lines.reserve(order.orderedDishes.size());
        for (qsizetype i = 0; i < order.orderedDishes.size(); ++i) {
            const OrderedDish &line = order.orderedDishes.at(i);
            lines.append(QVariantMap{{QStringLiteral("name"), line.dish.name},
                                     {QStringLiteral("count"), line.count},
                                     {QStringLiteral("note"), line.noteText()},
                                     {QStringLiteral("isNew"), kitchen::isLineNew(order, i)}});
        }
        return lines;
    }
    case FreshRole:
        return m_board.isFresh(QSortFilterProxyModel::data(index, KitchenOrderListModel::OrderNumberRole).toString());
    default:
        return {};
    }
}

void KitchenTabModel::agesMoved(qint64 before, qint64 now)
{
    // Told in runs of neighbouring cards, so that a minute that passes for many cards at once
    // is one change rather than hundreds.
    const QList<int> roles{AgeMinutesRole, AgeLevelRole, AgeTextRole};
    int runStart = -1;
    const int rows = rowCount();
    // The loop runs one step past the last row so that a run ending at the last row is still
    // closed and sent. Example with 5 rows where rows 1, 2 and 4 moved: rows 1 to 2 are sent at
    // row 3, and row 4 is sent at the extra step, row 5.
    for (int row = 0; row <= rows; ++row) {
        bool moved = false;
        if (row < rows) {
            const qint64 createdAt = index(row, 0).data(KitchenOrderListModel::CreatedAtRole).toLongLong();
            // For an order made at 0, readings of 59 000 and 64 000 give 0 and 1 minutes, so its
            // card is told.
            moved = kitchen::ageMinutes(createdAt, before) != kitchen::ageMinutes(createdAt, now);
        }
        if (moved && runStart < 0)
            runStart = row;
        if (!moved && runStart >= 0) {
            Q_EMIT dataChanged(index(runStart, 0), index(row - 1, 0), roles);
            runStart = -1;
        }
    }
}

void KitchenTabModel::freshnessChanged(const QString &orderNumber)
{
    // The board's list gives the source row; mapping it through this filter yields an invalid
    // index when the order belongs to the other tab.
    const int sourceRow = m_board.orders().indexOf(orderNumber);
    if (sourceRow < 0)
        return;
    const QModelIndex shown = mapFromSource(sourceModel()->index(sourceRow, 0));
    if (shown.isValid())
        Q_EMIT dataChanged(shown, shown, {FreshRole});
}

QString KitchenTabModel::orderNumberAt(int row) const
{
    return index(row, 0).data(KitchenOrderListModel::OrderNumberRole).toString();
}

KitchenBoard::KitchenBoard(AppState &state, KeyValueStore &preferences, QObject *parent)
    : QObject(parent)
    , m_state(state)
    , m_orders(state.kitchenOrders())
    , m_preferences(preferences)
    , m_nowMs(clock::nowMs())
    , m_cooking(*this, false)
    , m_ready(*this, true)
    , m_chime(QUrl(QStringLiteral("qrc:/qt/qml/Tablebee/Kitchen/chime.wav")))
{
    // This device works as the kitchen while its board shows: orders from the waiters come here.
    m_state.setCurrentRole(UserRole::cook);
    // The sound is on unless the preference exists and holds 0.
    m_soundOn = m_preferences.getInt(QLatin1String(kSoundKey)).value_or(1) != 0;

    m_cooking.setSourceModel(m_orders.model());
    m_ready.setSourceModel(m_orders.model());
    // A tab's count decides its phase as well as its count, so each count change emits both.
    for (KitchenTabModel *tab : {&m_cooking, &m_ready}) {
        connect(tab, &KitchenTabModel::countChanged, this, &KitchenBoard::countsChanged);
        connect(tab, &KitchenTabModel::countChanged, this, &KitchenBoard::phaseChanged);
    }
    connect(&m_orders, &Notifier::statusChanged, this, &KitchenBoard::phaseChanged);
    connect(&m_state.restaurantName(), &Notifier::changed, this, &KitchenBoard::restaurantNameChanged);
    // Called after the tabs are wired, so the orders already present are recorded before any new
    // one can be announced.
    watchOrders();

    m_ageTimer.setInterval(kAgeCheckMs);
    connect(&m_ageTimer, &QTimer::timeout, this, &KitchenBoard::refreshAges);
    m_ageTimer.start();
    // The highlight timer is single shot and only started by announce; expireFresh restarts it for
    // the next deadline.
    m_freshTimer.setSingleShot(true);
    connect(&m_freshTimer, &QTimer::timeout, this, &KitchenBoard::expireFresh);
}

void KitchenBoard::watchOrders()
{
    KitchenOrderListModel &model = orders();
    // What the board holds now is known, not news.
    noteRows(0, model.rowCount() - 1, false);
    connect(&model, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex &, int first, int last) { noteRows(first, last, !m_orders.isLoading()); });
    connect(&model, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex &topLeft, const QModelIndex &bottomRight) {
                noteRows(topLeft.row(), bottomRight.row(), !m_orders.isLoading());
            });
    connect(&model, &QAbstractItemModel::modelReset, this, [this] {
        // After a reset no old counts are kept, and every order is taken in again silently.
        m_seenLines.clear();
        noteRows(0, orders().rowCount() - 1, false);
    });
}

void KitchenBoard::noteRows(int first, int last, bool announceNews)
{
    const QList<KitchenOrder> &items = orders().items();
    for (int row = std::max(0, first); row <= last && row < items.size(); ++row) {
        const KitchenOrder &order = items.at(row);
        const auto seen = m_seenLines.constFind(order.orderNumber);
        // An order seen with 3 lines that now has 4 is news; the same or fewer lines is not,
        // though the lower count becomes the new baseline.
        const bool news = seen == m_seenLines.cend() || order.orderedDishes.size() > *seen;
        m_seenLines.insert(order.orderNumber, order.orderedDishes.size());
        // A finished order is the cook's own doing, not news; an order that gains lines is.
        if (announceNews && news && !order.isFinished)
            announce(order.orderNumber);
    }
}

void KitchenBoard::announce(const QString &orderNumber)
{
    // A repeat announcement moves the deadline on from now; only the cooking tab is told, as
    // finished orders are never announced.
    m_freshUntil.insert(orderNumber, clock::nowMs() + kFreshMs);
    m_cooking.freshnessChanged(orderNumber);
    if (!m_freshTimer.isActive())
        m_freshTimer.start(kFreshMs);
    Q_EMIT orderArrived(orderNumber);
    if (m_soundOn) {
        m_chime.play();
        ++m_chimes;
        Q_EMIT chimesChanged();
    }
}

void KitchenBoard::expireFresh()
{
    const qint64 now = clock::nowMs();
    qint64 next = 0;
    // Each expired order is dropped and both tabs are told, since the order may have moved tabs
    // while highlighted.
    for (auto it = m_freshUntil.begin(); it != m_freshUntil.end();) {
        if (it.value() <= now) {
            const QString number = it.key();
            it = m_freshUntil.erase(it);
            m_cooking.freshnessChanged(number);
            m_ready.freshnessChanged(number);
        } else {
            next = next == 0 ? it.value() : std::min(next, it.value());
            ++it;
        }
    }
    if (next > 0)
        m_freshTimer.start(int(std::clamp<qint64>(next - now, 1, kFreshMs)));
}

void KitchenBoard::refreshAges()
{
    const qint64 before = m_nowMs;
    m_nowMs = clock::nowMs();
    m_cooking.agesMoved(before, m_nowMs);
    m_ready.agesMoved(before, m_nowMs);
}

void KitchenBoard::reload()
{
    (void)m_orders.loadFromDatabase();
}

QString KitchenBoard::phaseOf(const KitchenTabModel &tab) const
{
    // A tab with cards shows them even while a new listing loads or after one failed.
    if (tab.rowCount() > 0)
        return QStringLiteral("ready");
    if (m_orders.isLoading())
        return QStringLiteral("loading");
    if (m_orders.hasError())
        return QStringLiteral("error");
    return QStringLiteral("empty");
}

QString KitchenBoard::error() const
{
    return m_orders.rawError();
}

QString KitchenBoard::restaurantName() const
{
    return m_state.restaurantName().name();
}

void KitchenBoard::setSoundOn(bool on)
{
    if (on == m_soundOn)
        return;
    // A failed write is only logged; the switch still changes for this board.
    if (!m_preferences.setInt(QLatin1String(kSoundKey), on ? 1 : 0))
        qCWarning(lcKitchen) << "Could not keep the kitchen's sound switch in the preferences";
    m_soundOn = on;
    Q_EMIT soundOnChanged();
}

void KitchenBoard::markAsReady(const QString &orderNumber)
{
    // Nothing waits for it; it keeps itself alive until the database has answered.
    (void)markOrderReady(orderNumber);
}

QCoro::Task<bool> KitchenBoard::markOrderReady(QString orderNumber)
{
    // The board can be destroyed with its screen while the write is pending, so after the await it
    // is checked before any signal is emitted, and the result is returned either way.
    QPointer<KitchenBoard> self(this);
    KitchenOrdersNotifier &orders = m_orders;
    auto marking = orders.markAsFinished(orderNumber);
    const bool written = co_await marking;
    if (!self)
        co_return written;
    if (written)
        Q_EMIT markedReady(orderNumber);
    else
        Q_EMIT markFailed(orderNumber, qtTrId("markReadyFailed").arg(orderNumber));
    co_return written;
}

KitchenStation::KitchenStation(AppState &state, KeyValueStore &preferences, QObject *parent)
    : QObject(parent), m_state(state), m_preferences(preferences)
{
}

KitchenBoard *KitchenStation::newBoard(QObject *screen)
{
    auto *board = new KitchenBoard(m_state, m_preferences, screen);
    // The screen owns the board as its parent; C++ ownership stops the QML engine from deleting a
    // board it got from this call.
    QQmlEngine::setObjectOwnership(board, QQmlEngine::CppOwnership);
    return board;
}

} // namespace tablebee
