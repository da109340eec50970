#include "full_sync.h"

#include "sync_messages.h"
#include "sync_store.h"
#include "util/logging.h"

#include <QPointer>

#include <utility>
#include <QtConcurrent/QtConcurrentRun>

#include <QCoro/QCoroFuture>

namespace tablebee {

using namespace sync;

FullSync::FullSync(DatabaseService &db, MessageSender &sender, const RoomMembership &membership,
                   const ConnectionState &connection, SyncEvents &events, const SyncServiceOptions &options, QObject *parent)
    : QObject(parent)
    , m_db(db)
    , m_sender(sender)
    , m_membership(membership)
    , m_connection(connection)
    , m_events(events)
    , m_options(options)
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        if (m_waiting)
            processBuffer();
    });
}

namespace {
constexpr std::chrono::milliseconds kLateAnswersTime = std::chrono::minutes(2);
} // namespace

QCoro::Task<bool> FullSync::request()
{
    if (!m_connection.joined() || m_membership.connectedPeers().isEmpty())
        co_return false;
    m_timer.stop();
    m_buffer.clear();
    m_waiting = true;
    m_expectedAnswers = m_membership.connectedPeers().size();
    m_timer.start(m_options.syncCollectionTime);
    // Late answers to this request are still taken for a while after the collection: a large
    // restaurant's answer (photos, tens of thousands of bills) takes longer than the
    // collection time to be built, sent and read.
    m_answersAccepted.setRemainingTime(m_options.syncCollectionTime + kLateAnswersTime);
    Json info = Json::object();
    const auto role = m_membership.currentRole();
    info["role"] = role ? toStd(userRoleName(*role)) : std::string("unknown");
    auto sending = m_sender.sendMessage(QString(), QString::fromLatin1(title::requestSync), std::move(info));
    co_await sending;
    co_return true;
}

QCoro::Task<void> FullSync::answer()
{
    QPointer<FullSync> alive(this);
    Q_EMIT m_events.syncRequested();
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
    if (!alive)
        co_return;
    if (answer) {
        auto sending = m_sender.sendMessage(QString(), QString::fromLatin1(title::syncAnswer), std::move(*answer));
        co_await sending;
    }
}

void FullSync::collect(Json answer)
{
    // An answer nobody here asked for is not taken: it could carry anything, in any amount,
    // at any time; this device's data comes from its own requests (and the catch-up).
    if (!m_waiting && m_answersAccepted.hasExpired()) {
        qCInfo(lcSync) << "sync answer dropped: no request of this device is open";
        return;
    }
    m_buffer.push_back(std::move(answer));
    if (m_waiting) {
        if (qsizetype(m_buffer.size()) >= m_expectedAnswers) {
            m_timer.stop();
            processBuffer();
        }
        return;
    }
    processBuffer();
}

// One buffer is applied at a time. Answers that arrive meanwhile wait in the buffer and are
// applied in a further round, so no name, code or order number can be added twice.
QCoro::Task<void> FullSync::processBuffer()
{
    QPointer<FullSync> alive(this);
    if (m_waiting) {
        m_report = FullSyncReport{int(m_expectedAnswers), int(m_buffer.size()), false, {}};
        m_waiting = false;
    }
    if (m_buffer.empty()) {
        if (m_report)
            Q_EMIT requestEnded(*std::exchange(m_report, std::nullopt));
        if (!m_processing)
            Q_EMIT m_events.syncCompleted(false);
        co_return;
    }
    if (m_processing)
        co_return;
    m_processing = true;
    while (!m_buffer.empty()) {
        // The request's report covers the round its answers go into.
        const bool reporting = m_report.has_value();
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
            qCInfo(lcSync) << "✅ full sync applied";
        Q_EMIT m_events.syncCompleted(applied.ok());
        if (reporting && m_report) {
            m_report->merged = applied.ok();
            m_report->counts = roundCounts;
            Q_EMIT requestEnded(*std::exchange(m_report, std::nullopt));
        }
    }
    m_processing = false;
}

} // namespace tablebee
