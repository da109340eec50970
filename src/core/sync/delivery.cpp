/*
 * Keeps, per order number, how many lines a bill holds and how many the kitchen acknowledged, and
 * derives its state from the two counts. Bills enter through noteSent and noteStored, which both
 * go through track, or through a received "orderAck" in handle. On a cook device, noteStored
 * queues the bill's line count and a single-shot timer sends the queued counts in batched
 * "orderAck" messages. A repeating scan marks bills late once they wait past ackDeadline while a
 * cook peer is in the room; deliveryChanged tells each change of a bill's state.
 */
#include "delivery.h"

#include "util/clock.h"
#include "util/logging.h"

namespace tablebee {

using namespace sync;

namespace {
constexpr int kAcksPerMessage = 500;
} // namespace

Delivery::Delivery(OutboundQueue &outbound, SyncEvents &events, const SyncServiceOptions &options,
                   std::function<std::optional<UserRole>()> role, std::function<QStringList()> peers, QObject *parent)
    : QObject(parent)
    , m_outbound(outbound)
    , m_events(events)
    , m_options(options)
    , m_role(std::move(role))
    , m_peers(std::move(peers))
{
    // A burst of orders is acknowledged in a few messages, not one each.
    m_ackBatch.setSingleShot(true);
    // The batch goes 200 ms after the first store since the last send; later stores do not push it
    // back.
    m_ackBatch.setInterval(200);
    connect(&m_ackBatch, &QTimer::timeout, this, &Delivery::sendAcks);
    // A tenth of the deadline, but never under 500 ms: a 30 s deadline scans every 3 s, a 2 s
    // deadline every 500 ms.
    m_lateScan.setInterval(std::max<qint64>(500, m_options.ackDeadline.count() / 10));
    connect(&m_lateScan, &QTimer::timeout, this, &Delivery::scanLate);
    m_lateScan.start();
}

void Delivery::noteSent(const Bill &bill)
{
    // Before this call the bill is not marked own, so ownStateOf gives Unknown and the first
    // noteSent of a bill always signals.
    const State before = ownStateOf(bill.orderNumber);
    track(bill).own = true;
    if (ownStateOf(bill.orderNumber) != before)
        Q_EMIT m_events.deliveryChanged(bill.orderNumber);
}

Delivery::Entry &Delivery::track(const Bill &bill)
{
    Entry &e = m_bills[bill.orderNumber];
    e.day = bill.dateStr;
    const int lines = int(bill.orderedDishes.size());
    // The waiting time restarts only if everything was acknowledged before; a bill that grows
    // while already waiting keeps its earlier start. With 3 lines and 3 acknowledged, a fifth line
    // restarts it; with 2 of 3 acknowledged it does not.
    if (lines > e.lines) {
        if (e.ackedLines >= e.lines)
            e.since = clock::nowMs(); // waiting again from now
        e.lines = lines;
    }
    // On a cook device every line it tracks counts as acknowledged, so its own bills never wait or
    // go late.
    if (m_role() == UserRole::cook)
        e.ackedLines = std::max(e.ackedLines, lines); // this device is the kitchen
    return e;
}

void Delivery::noteStored(const Bill &bill)
{
    const State before = ownStateOf(bill.orderNumber);
    track(bill);
    if (ownStateOf(bill.orderNumber) != before)
        Q_EMIT m_events.deliveryChanged(bill.orderNumber); // lines added elsewhere to one of this device's
    if (m_role() != UserRole::cook)
        return;
    // Repeated stores of one bill within a batch leave one entry with the largest line count seen.
    int &pending = m_pendingAcks[bill.orderNumber];
    pending = std::max(pending, int(bill.orderedDishes.size()));
    if (!m_ackBatch.isActive())
        m_ackBatch.start();
}

void Delivery::sendAcks()
{
    if (m_pendingAcks.isEmpty())
        return;
    Json orders = Json::array();
    for (auto it = m_pendingAcks.cbegin(); it != m_pendingAcks.cend(); ++it) {
        orders.push_back(Json::array({toStd(it.key()), it.value()}));
        // Split at the same count that handle refuses above, so a receiver never drops a whole
        // batch for its size.
        if (orders.size() == kAcksPerMessage) {
            m_outbound.sendNow(QLatin1String(title::orderAck), Json{{"action", title::orderAck}, {"orders", orders}});
            orders = Json::array();
        }
    }
    if (!orders.empty())
        m_outbound.sendNow(QLatin1String(title::orderAck), Json{{"action", title::orderAck}, {"orders", orders}});
    m_pendingAcks.clear();
}

void Delivery::notePeerRole(const QString &peerId, const QString &role)
{
    m_peerRoles.insert(peerId, role);
}

void Delivery::notePeerHolds(const QString &peerId, const QStringList &days)
{
    // Only a peer known as a cook counts; a peer whose role was never heard gives an empty string
    // and is ignored.
    if (m_peerRoles.value(peerId) != userRoleName(UserRole::cook))
        return;
    for (auto it = m_bills.begin(); it != m_bills.end(); ++it) {
        Entry &e = it.value();
        if (e.ackedLines < e.lines && days.contains(e.day)) {
            e.ackedLines = e.lines;
            e.late = false;
            Q_EMIT m_events.deliveryChanged(it.key());
        }
    }
}

bool Delivery::kitchenInRoom() const
{
    const QString cook = userRoleName(UserRole::cook);
    for (const auto &peer : m_peers())
        if (m_peerRoles.value(peer) == cook)
            return true;
    return false;
}

bool Delivery::handle(const Message &m)
{
    if (m.title != QLatin1String(title::orderAck))
        return false;
    const auto orders = m.userInfo.is_object() ? m.userInfo.find("orders") : m.userInfo.end();
    if (!m.userInfo.is_object() || orders == m.userInfo.end() || !orders->is_array() || orders->size() > kAcksPerMessage) {
        qCWarning(lcSync) << "orderAck without a list of orders; dropped";
        Q_EMIT handled(m.title);
        return true;
    }
    for (const Json &o : *orders) {
        // Each entry must be [string, integer] with the line count from 0 to 2^20 (1048576); a bad
        // entry skips only itself.
        if (!o.is_array() || o.size() != 2 || !o[0].is_string() || !o[1].is_number_integer() || o[1].get<qint64>() < 0
            || o[1].get<qint64>() > (1 << 20)) {
            qCWarning(lcSync) << "orderAck: an entry is not [order number, lines]; skipped";
            continue;
        }
        const QString number = fromStd(o[0].get<std::string>());
        // An acknowledgement for a bill not yet known here creates its entry, not marked own.
        Entry &e = m_bills[number];
        const int lines = int(o[1].get<qint64>());
        // Acknowledged counts only rise, so repeats and stale acknowledgements change nothing and
        // signal nothing.
        if (lines <= e.ackedLines)
            continue;
        e.ackedLines = lines;
        // Lines are raised too, so a bill first known through its acknowledgement is InKitchen
        // rather than waiting.
        e.lines = std::max(e.lines, lines);
        e.late = false;
        Q_EMIT m_events.deliveryChanged(number);
    }
    Q_EMIT handled(m.title);
    return true;
}

Delivery::State Delivery::stateOf(const QString &orderNumber) const
{
    auto it = m_bills.constFind(orderNumber);
    if (it == m_bills.cend())
        return State::Unknown;
    if (it->ackedLines >= it->lines)
        return State::InKitchen;
    return it->late ? State::Late : State::Sent;
}

Delivery::State Delivery::ownStateOf(const QString &orderNumber) const
{
    auto it = m_bills.constFind(orderNumber);
    return it != m_bills.cend() && it->own ? stateOf(orderNumber) : State::Unknown;
}

std::map<Delivery::State, int> Delivery::counts() const
{
    std::map<State, int> out;
    for (auto it = m_bills.cbegin(); it != m_bills.cend(); ++it)
        ++out[stateOf(it.key())];
    return out;
}

QString Delivery::stateName(State state)
{
    switch (state) {
    case State::Sent:
        return QStringLiteral("sent");
    case State::InKitchen:
        return QStringLiteral("inKitchen");
    case State::Late:
        return QStringLiteral("late");
    case State::Unknown:
        break;
    }
    return QStringLiteral("unknown");
}

void Delivery::scanLate()
{
    // Without a cook peer nothing becomes late, though bills marked late before stay late.
    if (!kitchenInRoom())
        return;
    const qint64 deadline = clock::nowMs() - m_options.ackDeadline.count();
    for (auto it = m_bills.begin(); it != m_bills.end(); ++it) {
        Entry &e = it.value();
        // Each bill is marked and logged once per wait; an acknowledgement or notePeerHolds clears
        // the mark.
        if (!e.late && e.ackedLines < e.lines && e.since < deadline) {
            e.late = true;
            qCWarning(lcSync).noquote() << "the kitchen has not acknowledged order" << it.key();
            Q_EMIT m_events.deliveryChanged(it.key());
        }
    }
}

} // namespace tablebee
