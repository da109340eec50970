#include "full_sync.h"

#include "sync_messages.h"
#include "sync_store.h"
#include "util/logging.h"

#include <QPointer>
#include <QUuid>

#include <algorithm>
#include <utility>
#include <QtConcurrent/QtConcurrentRun>

#include <QCoro/QCoroFuture>

namespace tablebee {

using namespace sync;

namespace {

void add(MergeCounts &to, const MergeCounts &c)
{
    to.dishesAdded += c.dishesAdded;
    to.dishesChanged += c.dishesChanged;
    to.categoriesAdded += c.categoriesAdded;
    to.staffAdded += c.staffAdded;
    to.billsAdded += c.billsAdded;
    to.billsChanged += c.billsChanged;
    to.adminPasswordTaken = to.adminPasswordTaken || c.adminPasswordTaken;
    to.brandingTaken = to.brandingTaken || c.brandingTaken;
}

} // namespace

FullSync::FullSync(DatabaseService &db, OutboundQueue &outbound, const RoomMembership &membership,
                   const ConnectionState &connection, SyncEvents &events, const SyncServiceOptions &options, QObject *parent)
    : QObject(parent)
    , m_db(db)
    , m_outbound(outbound)
    , m_membership(membership)
    , m_connection(connection)
    , m_events(events)
    , m_options(options)
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        if (m_waiting) {
            qCInfo(lcSync) << "full sync: nothing more arrived within the collection time;" << m_answered << "of"
                           << m_expectedAnswers << "device(s) answered completely";
            endCollection();
        }
    });
}

namespace {
// Answers (and parts of answers) that come after their request's collection are still taken
// within this time of the request, or of the answer's previous part.
constexpr std::chrono::milliseconds kLateAnswersTime = std::chrono::minutes(2);
} // namespace

std::chrono::milliseconds FullSync::waitTime() const
{
    // An answer in parts starts only once the answering device has read its data and built
    // the first part, and a loaded device takes a while between parts: the request waits
    // longer for what comes next than for one whole answer.
    return m_askInParts ? 3 * m_options.syncCollectionTime : m_options.syncCollectionTime;
}

QCoro::Task<bool> FullSync::request()
{
    if (!m_connection.joined() || m_membership.connectedPeers().isEmpty())
        co_return false;
    QPointer<FullSync> alive(this);
    // A request made while collecting replaces the earlier one: its parts are no longer taken.
    m_timer.stop();
    m_pending.clear();
    m_waiting = true;
    m_expectedAnswers = m_membership.connectedPeers().size();
    m_answered = 0;
    m_requestId = QUuid::createUuid().toString(QUuid::WithoutBraces);
    m_streams.clear();
    for (const auto &peer : m_membership.connectedPeers())
        m_streams.insert(peer, Stream{});
    m_rounds = 0;
    m_roundsOk = true;
    m_counts = {};
    m_progress = FullSyncProgress{int(m_expectedAnswers), 0, 0, 0, 0, 0};
    Q_EMIT progressChanged(m_progress);
    m_timer.start(waitTime());
    // Late answers to this request are still taken for a while after the collection: a large
    // restaurant's answer (photos, tens of thousands of bills) can take longer than the
    // collection time to be read, built, sent and read again.
    m_answersAccepted.setRemainingTime(waitTime() + kLateAnswersTime);
    const QString requestId = m_requestId;
    // The answers leave out the photos this device holds already.
    auto reading = m_db.run([](DatabaseWorker &w) { return heldPhotoDigests(w); });
    const auto digests = co_await reading;
    if (!alive)
        co_return false;
    if (!digests)
        qCWarning(lcSync).noquote() << "full sync: cannot read the photos held here:" << digests.error();
    const auto role = m_membership.currentRole();
    const QString roleName = role ? userRoleName(*role) : QStringLiteral("unknown");
    Json info = requestInfo(roleName, requestId, digests ? *digests : QHash<QString, QString>());
    if (!m_askInParts) {
        info = Json::object();
        info["role"] = toStd(roleName);
    }
    auto sending = m_outbound.sendMessage(QString(), QString::fromLatin1(title::requestSync), std::move(info));
    co_await sending;
    co_return true;
}

QCoro::Task<void> FullSync::answer(Json requestInfo, QString peerId)
{
    QPointer<FullSync> alive(this);
    Q_EMIT m_events.syncRequested();
    const SyncRequest request = readRequest(requestInfo);
    requestInfo = Json();
    if (!request.parts || peerId.isEmpty()) {
        // Built on the database thread and handed over by pointer: the answer may be large.
        auto building = m_db.run([](DatabaseWorker &w) -> std::shared_ptr<Json> {
            auto built = buildAnswer(w);
            if (!built) {
                qCWarning(lcSync).noquote() << "cannot answer a sync request:" << built.error();
                return nullptr;
            }
            return std::make_shared<Json>(std::move(built).value());
        });
        auto answer = co_await building;
        if (!alive || !answer)
            co_return;
        if (peerId.isEmpty()) {
            auto sending = m_outbound.sendMessage(QString(), QString::fromLatin1(title::syncAnswer), std::move(*answer));
            co_await sending;
        } else {
            auto sending = m_outbound.sendNow(QString::fromLatin1(title::syncAnswer), std::move(*answer), peerId);
            if (!co_await sending && alive)
                qCWarning(lcSync).noquote() << "the sync answer to" << peerId << "could not be sent";
        }
        co_return;
    }

    // In parts: read once, then each part built on the thread pool and sent before the next
    // is built, so that this device holds its records and about one part at a time.
    m_answering.insert(peerId, request.requestId);
    auto reading = m_db.run([](DatabaseWorker &w) -> std::shared_ptr<const AnswerData> {
        auto data = readAnswerData(w);
        if (!data) {
            qCWarning(lcSync).noquote() << "cannot answer a sync request:" << data.error();
            return nullptr;
        }
        return std::make_shared<const AnswerData>(std::move(data).value());
    });
    auto data = co_await reading;
    if (!alive)
        co_return;
    auto planning = QtConcurrent::run([data, request, bytes = m_partBytes, bills = m_billsPerPart] {
        return data ? std::make_shared<const PartPlan>(planParts(*data, request, bytes, bills)) : nullptr;
    });
    auto plan = co_await planning;
    if (!alive)
        co_return;
    if (!plan || m_answering.value(peerId) != request.requestId) {
        if (plan)
            qCInfo(lcSync).noquote() << "sync answer to" << peerId << "not sent: it asked again";
        co_return;
    }
    const int count = int(plan->parts.size());
    qCInfo(lcSync).noquote() << "answering" << peerId << "in" << count << "part(s)";
    for (int i = 0; i < count; ++i) {
        auto building = QtConcurrent::run([data, request, plan, i] {
            return std::make_shared<Json>(partInfo(*data, request, *plan, i));
        });
        auto part = co_await building;
        if (!alive)
            co_return;
        if (m_answering.value(peerId) != request.requestId) {
            qCInfo(lcSync).noquote() << "sync answer to" << peerId << "ended after part" << i << "of" << count
                                     << ": it asked again";
            co_return;
        }
        auto sending = m_outbound.sendNow(QString::fromLatin1(title::syncAnswerPart), std::move(*part), peerId);
        const bool sent = co_await sending;
        if (!alive)
            co_return;
        if (!sent) {
            qCWarning(lcSync).noquote() << "sync answer to" << peerId << "ended after part" << i << "of" << count
                                        << ": not in the room, or refused";
            break;
        }
    }
    if (m_answering.value(peerId) == request.requestId)
        m_answering.remove(peerId);
}

void FullSync::collect(Json answer)
{
    // An answer nobody here asked for is not taken: it could carry anything, in any amount,
    // at any time; this device's data comes from its own requests (and the catch-up).
    if (!m_waiting && m_answersAccepted.hasExpired()) {
        qCInfo(lcSync) << "sync answer dropped: no request of this device is open";
        return;
    }
    if (m_waiting) {
        m_pending.push_back(std::move(answer));
        noteAnswered();
        return;
    }
    m_buffer.push_back(std::move(answer));
    applyBuffered();
}

void FullSync::dropPart(const QString &peerId, const QString &reason)
{
    qCWarning(lcSync).noquote() << "sync answer part from" << (peerId.isEmpty() ? QStringLiteral("?") : peerId)
                                << "dropped:" << reason;
    Q_EMIT partDropped(reason);
}

void FullSync::collectPart(Json part, const QString &peerId, qsizetype bytes)
{
    if (bytes > kMaxPartBytes)
        return dropPart(peerId, QStringLiteral("%1 bytes, over the limit of %2").arg(bytes).arg(kMaxPartBytes));
    const auto header = readPartHeader(part);
    if (!header)
        return dropPart(peerId, header.error());
    if (header->requestId != m_requestId || (!m_waiting && m_answersAccepted.hasExpired()))
        return dropPart(peerId, QStringLiteral("a part of no open request of this device"));
    const auto found = m_streams.find(peerId);
    if (found == m_streams.end())
        return dropPart(peerId, QStringLiteral("from a device that was not asked"));
    Stream &stream = *found;
    if (stream.broken)
        return dropPart(peerId, QStringLiteral("the rest of an answer already broken off"));
    if (stream.count && stream.next >= stream.count)
        return dropPart(peerId, QStringLiteral("after the answer's last part"));
    if (header->index < stream.next)
        return dropPart(peerId, QStringLiteral("part %1 again").arg(header->index));
    if (header->index > stream.next || (stream.count && header->count != stream.count)) {
        // A part is missing (the relay keeps a sender's order): the rest of this answer could
        // only fill gaps no one will fill; what was applied stays, a new request completes it.
        stream.broken = true;
        dropPart(peerId, QStringLiteral("part %1 of %2 where part %3 of %4 was due; the answer is broken off")
                             .arg(header->index)
                             .arg(header->count)
                             .arg(stream.next)
                             .arg(stream.count ? stream.count : header->count));
        if (m_waiting
            && m_answered + std::count_if(m_streams.cbegin(), m_streams.cend(), [](const Stream &s) { return s.broken; })
                   >= m_expectedAnswers)
            endCollection();
        return;
    }
    if (stream.next == 0) {
        stream.count = header->count;
        stream.recordsAnnounced = header->recordsAnnounced;
        m_progress.partsAnnounced += header->count;
        m_progress.recordsAnnounced += header->recordsAnnounced;
    }
    ++stream.next;
    ++m_progress.parts;
    m_progress.records += header->records;
    m_buffer.push_back(std::move(part));
    applyBuffered();
    // The rest of a running answer is taken within the late-answers time of this part.
    if (m_answersAccepted.remainingTimeAsDuration() < kLateAnswersTime)
        m_answersAccepted.setRemainingTime(kLateAnswersTime);
    if (stream.next == stream.count) {
        noteAnswered();
    } else {
        if (m_waiting)
            m_timer.start(waitTime());
        Q_EMIT progressChanged(m_progress);
    }
}

bool FullSync::lateAnswerRunning() const
{
    return std::any_of(m_streams.cbegin(), m_streams.cend(),
                       [](const Stream &s) { return !s.broken && s.next > 0 && s.next < s.count; });
}

void FullSync::noteAnswered()
{
    ++m_answered;
    m_progress.answered = m_answered;
    Q_EMIT progressChanged(m_progress);
    if (!m_waiting)
        return; // a late answer: its request's report is out already
    const auto broken = std::count_if(m_streams.cbegin(), m_streams.cend(), [](const Stream &s) { return s.broken; });
    if (m_answered + broken >= m_expectedAnswers)
        endCollection();
    else
        m_timer.start(waitTime());
}

void FullSync::endCollection()
{
    m_timer.stop();
    if (!m_waiting)
        return;
    m_waiting = false;
    for (auto &a : m_pending)
        m_buffer.push_back(std::move(a));
    m_pending.clear();
    m_report = FullSyncReport{int(m_expectedAnswers), m_answered, false, {}};
    // The report covers the rounds up to the one that takes what is buffered now.
    m_reportRound = m_roundsStarted + (m_buffer.empty() ? 0 : 1);
    if (m_processing)
        return;
    if (m_buffer.empty())
        finishReport();
    else
        applyBuffered();
}

void FullSync::finishReport()
{
    if (!m_report)
        return;
    FullSyncReport report = *std::exchange(m_report, std::nullopt);
    report.merged = m_rounds > 0 && m_roundsOk;
    report.counts = m_counts;
    Q_EMIT m_events.syncCompleted(report.merged);
    Q_EMIT requestEnded(report);
}

// One round is applied at a time. What arrives meanwhile waits in the buffer and is applied in
// a further round, so no name, code or order number can be added twice.
QCoro::Task<void> FullSync::applyBuffered()
{
    if (m_processing)
        co_return;
    QPointer<FullSync> alive(this);
    m_processing = true;
    while (!m_buffer.empty()) {
        const int round = ++m_roundsStarted;
        auto answers = std::make_shared<std::vector<Json>>(std::move(m_buffer));
        m_buffer.clear();
        auto merging = QtConcurrent::run([answers] {
            auto result = std::make_shared<Result<MergedSync>>(mergeAnswers(*answers));
            answers->clear();
            return result;
        });
        auto merged = co_await merging;
        if (!alive)
            co_return;
        MergeCounts roundCounts;
        Status applied = ok();
        if (!merged->ok()) {
            applied = fail(merged->error());
        } else {
            // The merged data set is released on the database thread: freeing thousands of
            // bills here would stall the UI thread.
            auto counts = std::make_shared<MergeCounts>();
            auto applying = m_db.run([merged, counts](DatabaseWorker &w) {
                auto status = applyMerged(w, merged->value(), counts.get());
                *merged = Result<MergedSync>();
                return status;
            });
            applied = co_await applying;
            if (!alive)
                co_return;
            roundCounts = *counts;
        }
        if (!applied)
            qCWarning(lcSync).noquote() << "❌ full sync failed:" << applied.error();
        else
            qCDebug(lcSync) << "full sync round applied";
        const bool forRequest = m_waiting || (m_report && round <= m_reportRound);
        if (forRequest) {
            ++m_rounds;
            m_roundsOk = m_roundsOk && applied.ok();
            add(m_counts, roundCounts);
        }
        if (m_report && !m_waiting && round >= m_reportRound) {
            qCInfo(lcSync) << (m_roundsOk ? "✅ full sync applied" : "❌ full sync ended with a failure");
            finishReport();
        } else if (!forRequest) {
            // A late answer of a request that ended: applied and told on its own — an answer in
            // parts once its last part is in (each telling makes the screens read their lists).
            m_lateOk = m_lateOk && applied.ok();
            if (!lateAnswerRunning()) {
                Q_EMIT m_events.syncCompleted(m_lateOk);
                m_lateOk = true;
            }
        }
    }
    m_processing = false;
}

} // namespace tablebee
