/*
 * Keeps this device's bills in step with the other devices in the room through a four-step
 * exchange. Two timers start sendSummary: one periodic, one single-shot. A peer's summary can draw
 * an index of the days that differ. The index draws a want list, and bills are pushed in batches,
 * which are stored and merged on arrival. handle routes each received title to its coroutine.
 * Every coroutine does its database work through m_db.run and checks a QPointer after each await.
 * Per-peer send generations, the recently-asked map and the record of answers sent in parts are
 * shared between handlers so that they do not ask twice or send bills that a full sync already
 * carries.
 */
#include "catch_up.h"

#include "catch_up_messages.h"
#include "sync_store.h"
#include "util/clock.h"
#include "util/logging.h"

#include <QPointer>

#include <QCoro/QCoroFuture>

namespace tablebee {

using namespace sync;

namespace {
// Bills per "catchUpBills" message: a few tens of kilobytes.
constexpr int kBillsPerMessage = 40;
// Marks per catchUpIndex message; indexInfos never splits a day, so one large day can exceed it.
constexpr int kMarksPerIndex = 2000;
// Order numbers per catchUpWant message; readWant on the other side caps the list at kMaxWanted.
constexpr int kNumbersPerWant = 500;
// How long after a full sync in parts was answered from here its requester is offered no
// bills unasked: the answer brings them, and a large one takes a while.
constexpr qint64 kAnswerCoversMs = 120000;
} // namespace

// The periodic timer runs from construction, and sendSummary itself does nothing while outside the
// room or alone. The single-shot timer runs only when soon() or a failed store starts it.
CatchUp::CatchUp(DatabaseService &db, OutboundQueue &outbound, const ConnectionState &connection, SyncEvents &events,
                 const SyncServiceOptions &options, QObject *parent)
    : QObject(parent), m_db(db), m_outbound(outbound), m_connection(connection), m_events(events), m_options(options)
{
    m_period.setInterval(m_options.catchUpInterval);
    connect(&m_period, &QTimer::timeout, this, [this] { sendSummary(); });
    m_period.start();
    m_soon.setSingleShot(true);
    m_soon.setInterval(m_options.catchUpDelay);
    connect(&m_soon, &QTimer::timeout, this, [this] { sendSummary(); });
}

// Raising the peer's generation makes any sendBills running for it stop before its next batch.
// Entries at least kAnswerCoversMs old are pruned first, so the map holds only recently answered
// peers.
void CatchUp::stopSendingTo(const QString &peerId)
{
    ++m_sendGeneration[peerId];
    const qint64 now = clock::nowMs();
    m_answeredInParts.removeIf([now](auto it) { return now - it.value() >= kAnswerCoversMs; });
    m_answeredInParts.insert(peerId, now);
}

// True only within kAnswerCoversMs (two minutes) of the last stopSendingTo for that peer.
bool CatchUp::answeredInPartsLately(const QString &peerId) const
{
    const auto answered = m_answeredInParts.constFind(peerId);
    return answered != m_answeredInParts.cend() && clock::nowMs() - *answered < kAnswerCoversMs;
}

// A running single-shot timer is not restarted, so several calls within catchUpDelay give one
// summary at the first call's deadline.
void CatchUp::soon()
{
    if (!m_soon.isActive())
        m_soon.start();
}

// False when no callback was set.
bool CatchUp::fullSyncBringing() const { return m_billsComing && m_billsComing(); }

QCoro::Task<void> CatchUp::sendSummary()
{
    // m_summarising keeps the periodic and single-shot timers from running two reads at once when
    // both fire close together.
    if (!inRoomWithOthers() || m_summarising)
        co_return;
    // While a full sync brings every bill here, comparing would only read and send thousands
    // of marks beside it; the comparison follows its end.
    if (fullSyncBringing())
        co_return;
    m_summarising = true;
    // The object can be destroyed while the database read is pending; members are touched after
    // the await only while alive holds.
    QPointer<CatchUp> alive(this);
    // On the database thread the whole day index is read and reduced to a count and digest per
    // day, so the message stays small.
    auto reading = m_db.run([](DatabaseWorker &w) -> Result<Summary> {
        auto index = dayIndex(w);
        if (!index)
            return fail(index.error());
        return summaryOf(*index);
    });
    auto summary = co_await reading;
    if (!alive)
        co_return;
    // Cleared before the result is checked, so a failed read does not block later summaries.
    m_summarising = false;
    // The next periodic one counts from now.
    m_period.start();
    if (!summary) {
        qCWarning(lcSync).noquote() << "catch-up: cannot read the bills:" << summary.error();
        co_return;
    }
    // The role is added only when a callback is set and it returns a value.
    Json info = summaryInfo(*summary);
    if (const auto role = m_role ? m_role() : std::nullopt)
        info["role"] = toStd(userRoleName(*role));
    // Sent with no peer id, unlike the index and bill messages, which go to one peer.
    auto sending = m_outbound.sendNow(QLatin1String(title::catchUpSummary), std::move(info));
    co_await sending;
}

// The handler tasks are started and not awaited. handle returns at once, and each handler reports
// its end through handled.
bool CatchUp::handle(const Message &m, const QString &peerId)
{
    if (m.title == QLatin1String(title::catchUpSummary))
        onSummary(m.userInfo, peerId);
    else if (m.title == QLatin1String(title::catchUpIndex))
        onIndex(m.userInfo, peerId);
    else if (m.title == QLatin1String(title::catchUpWant))
        onWant(m.userInfo, peerId);
    else if (m.title == QLatin1String(title::catchUpBills))
        onBills(m.userInfo, peerId);
    else
        return false;
    return true;
}

// Each handler's failures are logged; a malformed message is dropped with its reason.
QCoro::Task<void> CatchUp::onSummary(Json userInfo, QString peerId)
{
    QPointer<CatchUp> alive(this);
    auto theirs = readSummary(userInfo);
    // An empty sender id is refused as well, because the index answer must go to one peer.
    if (!theirs || peerId.isEmpty()) {
        qCWarning(lcSync).noquote() << "catchUpSummary dropped:" << (theirs ? QStringLiteral("no sender") : theirs.error());
        Q_EMIT handled(QLatin1String(title::catchUpSummary));
        co_return;
    }
    // The role is taken only as a string under 32 bytes. It is read before the full-sync check, so
    // roles are learned even when no index follows.
    if (auto role = userInfo.find("role"); role != userInfo.end() && role->is_string() && role->get_ref<const std::string &>().size() < 32)
        Q_EMIT peerRole(peerId, fromStd(role->get<std::string>()));
    // No index while a full sync brings everything: to this device while its own runs (its
    // summary follows the end), or to a device this one is sending an answer in parts.
    if (fullSyncBringing() || (m_answering && m_answering(peerId))) {
        qCDebug(lcSync).noquote() << "catch-up: no index for" << peerId << "during a full sync";
        Q_EMIT handled(QLatin1String(title::catchUpSummary));
        co_return;
    }
    // Both summaries are compared on the database thread. For mine {d1:(3,X)} and theirs
    // {d1:(3,X), d2:(2,Y)}, d2 is differing and gets an empty mark list, which tells the peer this
    // device holds none of it. d1 goes to the same list.
    auto reading = m_db.run([theirs = *theirs](DatabaseWorker &w) -> Result<std::pair<DayIndex, QStringList>> {
        auto all = dayIndex(w);
        if (!all)
            return fail(all.error());
        const Summary mine = summaryOf(*all);
        const QStringList days = differingDays(mine, theirs);
        DayIndex differing;
        for (const auto &day : days)
            differing[day] = all->contains(day) ? all->at(day) : std::vector<BillMark>{};
        QStringList same;
        for (const auto &[day, s] : mine)
            if (auto it = theirs.find(day); it != theirs.end() && it->second == s)
                same.append(day);
        return std::make_pair(std::move(differing), std::move(same));
    });
    auto compared = co_await reading;
    if (!alive)
        co_return;
    // The days both devices hold the same are reported even when no index is needed.
    if (compared && !compared->second.isEmpty())
        Q_EMIT peerHoldsDays(peerId, compared->second);
    const Result<DayIndex> index = compared ? Result<DayIndex>(std::move(compared->first)) : Result<DayIndex>(fail(compared.error()));
    if (!index)
        qCWarning(lcSync).noquote() << "catch-up: cannot read the bills:" << index.error();
    else if (!index->empty()) {
        qCInfo(lcSync).noquote() << "catch-up:" << index->size() << "day(s) differ from" << peerId;
        // On the first failed send, or on destruction, the remaining parts are dropped. A later
        // summary exchange sends them again.
        for (Json &info : indexInfos(*index, kMarksPerIndex)) {
            auto sending = m_outbound.sendNow(QLatin1String(title::catchUpIndex), std::move(info), peerId);
            if (!co_await sending || !alive)
                break;
        }
    }
    if (alive)
        Q_EMIT handled(QLatin1String(title::catchUpSummary));
}

QCoro::Task<void> CatchUp::onIndex(Json userInfo, QString peerId)
{
    QPointer<CatchUp> alive(this);
    if (peerId.isEmpty()) {
        qCWarning(lcSync).noquote() << "catchUpIndex dropped: no sender";
        Q_EMIT handled(QLatin1String(title::catchUpIndex));
        co_return;
    }
    if (fullSyncBringing()) {
        // Compared again once the full sync has brought its bills.
        qCDebug(lcSync).noquote() << "catch-up: index of" << peerId << "left during a full sync";
        Q_EMIT handled(QLatin1String(title::catchUpIndex));
        co_return;
    }
    // Read and compared beside the UI: a large restaurant's index holds thousands of marks,
    // and several devices send theirs at once. The error is the line to log.
    auto comparing = m_db.run([userInfo = std::move(userInfo)](DatabaseWorker &w) -> Result<Comparison> {
        auto theirs = readIndex(userInfo);
        if (!theirs)
            return fail(QStringLiteral("catchUpIndex dropped: ") + theirs.error());
        QStringList days;
        for (const auto &[day, marks] : *theirs)
            days.append(day);
        // Only the days the peer listed are read here, so days it did not name are not compared.
        auto mine = dayIndex(w, days);
        if (!mine)
            return fail(QStringLiteral("catch-up: cannot read the bills: ") + mine.error());
        return compare(*mine, *theirs);
    });
    auto compared = co_await comparing;
    if (!alive)
        co_return;
    if (!compared) {
        qCWarning(lcSync).noquote() << compared.error();
        Q_EMIT handled(QLatin1String(title::catchUpIndex));
        co_return;
    }
    const Comparison &c = *compared;
    // Several devices answer one summary with the same index: what was asked of one of them
    // a moment ago is not asked again of the next.
    const qint64 now = clock::nowMs();
    // For example, with catchUpDelay at 3000 ms, a number asked for less than 11000 ms ago is not
    // asked again.
    const qint64 recent = now - 2 * m_options.catchUpDelay.count() - 5000;
    QStringList want;
    const bool coming = fullSyncBringing();
    // A full sync that began during the read suppresses the asks. The pushes below still go.
    for (const auto &n : coming ? QStringList() : c.want) {
        // A number never asked for gets the smallest value and always passes.
        if (m_asked.value(n, std::numeric_limits<qint64>::min()) >= recent)
            continue;
        // The ask time is recorded before the send, so an index from another device arriving
        // during it skips these numbers.
        m_asked.insert(n, now);
        want.append(n);
    }
    // The map is pruned only past 20000 entries, and only entries older than the window go. It can
    // stay above that size while many asks are recent.
    if (m_asked.size() > 20000)
        m_asked.removeIf([recent](auto it) { return it.value() < recent; });
    if (!c.push.isEmpty() || !want.isEmpty())
        qCInfo(lcSync).noquote() << "catch-up with" << peerId << ":" << c.push.size() << "to send," << want.size()
                                 << "to ask for";
    // Asks are sent before pushes, so the bills this device lacks are requested without waiting
    // behind its own uploads.
    for (Json &info : wantInfos(want, kNumbersPerWant)) {
        auto sending = m_outbound.sendNow(QLatin1String(title::catchUpWant), std::move(info), peerId);
        if (!co_await sending || !alive)
            break;
    }
    if (!alive)
        co_return;
    // The bills are still computed but not sent while the peer's full sync in parts, answered from
    // here, brings them.
    if (!c.push.isEmpty() && answeredInPartsLately(peerId)) {
        qCInfo(lcSync).noquote() << "catch-up:" << c.push.size() << "bill(s) not offered to" << peerId
                                 << ": they travel in its full sync";
    } else if (!c.push.isEmpty()) {
        auto pushing = sendBills(c.push, peerId);
        co_await pushing;
    }
    if (alive)
        Q_EMIT handled(QLatin1String(title::catchUpIndex));
}

QCoro::Task<void> CatchUp::onWant(Json userInfo, QString peerId)
{
    QPointer<CatchUp> alive(this);
    auto wanted = readWant(userInfo);
    if (!wanted || peerId.isEmpty()) {
        qCWarning(lcSync).noquote() << "catchUpWant dropped:" << (wanted ? QStringLiteral("no sender") : wanted.error());
    } else {
        auto sending = sendBills(*wanted, peerId);
        co_await sending;
    }
    if (alive)
        Q_EMIT handled(QLatin1String(title::catchUpWant));
}

QCoro::Task<void> CatchUp::sendBills(QStringList orderNumbers, QString peerId)
{
    QPointer<CatchUp> alive(this);
    // The generation is taken before the read; value() gives 0 for a peer never stopped. A
    // stopSendingTo during the read therefore ends the send before its first batch.
    const int generation = m_sendGeneration.value(peerId);
    auto reading = m_db.run([orderNumbers](DatabaseWorker &w) { return w.getBillsByOrderNumbers(orderNumbers); });
    auto bills = co_await reading;
    if (!alive)
        co_return;
    if (!bills) {
        qCWarning(lcSync).noquote() << "catch-up: cannot read the bills asked for:" << bills.error();
        co_return;
    }
    // The generation is checked before every batch, the first included, so a full-sync request
    // cancels the rest at a batch boundary.
    for (Json &info : billsInfos(*bills, kBillsPerMessage)) {
        if (m_sendGeneration.value(peerId) != generation) {
            qCInfo(lcSync).noquote() << "catch-up: bills for" << peerId << "given up: it asked for a full sync";
            co_return;
        }
        auto sending = m_outbound.sendNow(QLatin1String(title::catchUpBills), std::move(info), peerId);
        // A failed send ends the whole push; the next index comparison offers the bills again.
        if (!co_await sending || !alive)
            co_return;
    }
}

QCoro::Task<void> CatchUp::onBills(Json userInfo, QString peerId)
{
    QPointer<CatchUp> alive(this);
    // A malformed message is dropped as a whole, while readBills only skips single bills that the
    // rules refuse.
    auto bills = readBills(userInfo);
    if (!bills) {
        qCWarning(lcSync).noquote() << "catchUpBills from" << peerId << "dropped:" << bills.error();
        Q_EMIT handled(QLatin1String(title::catchUpBills));
        co_return;
    }
    // Bills are stored and merged on the database thread. failed counts bills that could not be
    // written, while the others in the batch may still be stored.
    auto storing = m_db.run([bills = *bills](DatabaseWorker &w) {
        int failed = 0;
        auto stored = storeReceivedBills(w, bills, &failed);
        return std::make_pair(std::move(stored), failed);
    });
    auto [stored, failed] = co_await storing;
    if (!alive)
        co_return;
    // Any failure, whole or partial, takes the retry path.
    if (!stored || failed > 0) {
        qCWarning(lcSync).noquote() << "catch-up: received bills not stored:"
                                    << (stored ? QStringLiteral("%1 failed").arg(failed) : stored.error());
        Q_EMIT storeFailed();
        m_asked.clear(); // what was asked for did not stay: ask again next time
        // Again later, each time later while writes keep failing (a full disk), up to the period.
        ++m_failedWrites;
        // The delay doubles per failure in a row, with the shift capped at 10, and never exceeds
        // the period. For example, with delay 2000 and interval 60000, the third failure waits
        // 2000<<3 = 16000 ms.
        const auto delay = std::min<qint64>(m_options.catchUpDelay.count() << std::min(m_failedWrites, 10),
                                            m_options.catchUpInterval.count());
        m_soon.start(std::chrono::milliseconds(delay));
    }
    else
        m_failedWrites = 0;
    // Bills that were stored are reported even when others in the batch failed.
    if (stored) {
        int added = 0, changed = 0;
        for (const auto &s : *stored) {
            Q_EMIT billStored(s.here, s.clash);
            if (s.added) {
                ++added;
                Q_EMIT m_events.orderMade(s.here);
            } else if (s.changed) {
                ++changed;
                Q_EMIT m_events.orderChanged(s.here);
            }
        }
        if (added + changed > 0) {
            qCInfo(lcSync).noquote() << "catch-up from" << peerId << ":" << added << "new bill(s)," << changed
                                     << "brought up to date";
            Q_EMIT billsCaughtUp(added, changed);
            // The new summary lets devices whose index still lists these bills as missing stop
            // pushing them.
            soon(); // the others learn that this device holds them now
        }
    }
    Q_EMIT handled(QLatin1String(title::catchUpBills));
}

} // namespace tablebee
