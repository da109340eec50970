#include "full_sync.h"

#include "sync_messages.h"
#include "sync_store.h"
#include "util/background_thread.h"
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
    m_windowCheck.setInterval(std::chrono::seconds(1));
    connect(&m_windowCheck, &QTimer::timeout, this, [this] {
        for (const QString &peer : m_windowWaiters.keys())
            wakeWindow(peer);
        if (m_windowWaiters.isEmpty())
            m_windowCheck.stop();
    });
}

FullSync::~FullSync()
{
    // Answers waiting for their window end here (a coroutine waiting for a signal of an object
    // that is gone would never be resumed).
    m_ending = true;
    m_windows.clear();
    for (const QString &peer : m_windowWaiters.keys())
        wakeWindow(peer);
}

void FullSync::wakeWindow(const QString &peerId)
{
    // Taken out first: a resumed answer may wait again.
    const QList<std::coroutine_handle<>> waiting = m_windowWaiters.take(peerId);
    for (const auto &answer : waiting)
        answer.resume();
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
    m_progress = FullSyncProgress{int(m_expectedAnswers), 0, 0, 0, 0, 0, 0, 0};
    m_heldDigests.clear();
    m_photoOffers.clear();
    m_photosAsked.clear();
    m_photoLoad.clear();
    m_bufferedFrom.clear();
    m_windowAsked = m_askInParts ? m_window : 0;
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
    if (digests && m_requestId == requestId)
        m_heldDigests = *digests;
    const auto role = m_membership.currentRole();
    const QString roleName = role ? userRoleName(*role) : QStringLiteral("unknown");
    // Photos by fetch: the answers name every photo by its digest, and the requester tells
    // from what it holds which to fetch.
    Json info = m_photosByFetch ? requestInfo(roleName, requestId, {}, true, m_windowAsked)
                                : requestInfo(roleName, requestId, digests ? *digests : QHash<QString, QString>(), false,
                                              m_windowAsked);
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
    m_answeredInParts.insert(peerId, request.requestId);
    // An answer to an earlier request of that device, waiting for its window, ends.
    if (request.window > 0)
        m_windows.insert(peerId, Window{request.requestId, request.window, 0, 0, QDeadlineTimer(kLateAnswersTime)});
    else
        m_windows.remove(peerId);
    wakeWindow(peerId);
    Q_EMIT answeringInParts(peerId);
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
        runAsBackgroundThread();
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
            runAsBackgroundThread();
            return std::make_shared<Json>(partInfo(*data, request, *plan, i));
        });
        auto part = co_await building;
        if (!alive)
            co_return;
        // Built meanwhile, the part waits here while the requester's window is full.
        auto room = windowOpen(peerId, request.requestId);
        const bool open = co_await room;
        if (!alive || m_ending)
            co_return;
        if (!open || m_answering.value(peerId) != request.requestId) {
            qCInfo(lcSync).noquote() << "sync answer to" << peerId << "ended after part" << i << "of" << count
                                     << (open ? ": it asked again" : ": it asked again, left, or took nothing in for long");
            break;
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
        noteSent(peerId, request.requestId);
    }
    if (m_answering.value(peerId) == request.requestId)
        m_answering.remove(peerId);
}

QCoro::Task<bool> FullSync::windowOpen(QString peerId, QString requestId)
{
    // Resumed by wakeWindow only, and always before this object is gone (its destructor
    // resumes every waiting answer, which then ends).
    while (true) {
        if (m_ending)
            co_return false;
        const auto window = m_windows.constFind(peerId);
        if (window == m_windows.cend())
            co_return m_answeredInParts.value(peerId) == requestId; // asked without a window
        if (window->requestId != requestId)
            co_return false;
        if (window->sent - window->taken < window->size)
            co_return true;
        if (window->quiet.hasExpired()) {
            qCWarning(lcSync).noquote() << peerId << "took none of this device's answer in for"
                                        << kLateAnswersTime.count() / 1000 << "s";
            co_return false;
        }
        // A requester that left takes nothing more in: its data is not held for it.
        if (!m_membership.connectedPeers().contains(peerId))
            co_return false;
        if (!m_windowCheck.isActive())
            m_windowCheck.start();
        WindowWait wait{this, peerId};
        co_await wait;
    }
}

void FullSync::noteSent(const QString &peerId, const QString &requestId)
{
    if (const auto window = m_windows.find(peerId); window != m_windows.end() && window->requestId == requestId)
        ++window->sent;
}

void FullSync::noteTaken(const Json &info, const QString &peerId)
{
    const auto taken = readTaken(info);
    const auto window = m_windows.find(peerId);
    if (!taken || window == m_windows.end() || window->requestId != taken->requestId) {
        qCInfo(lcSync).noquote() << "syncTaken from" << (peerId.isEmpty() ? QStringLiteral("?") : peerId)
                                 << "dropped:" << (taken ? QStringLiteral("of no answer sent to it") : taken.error());
        return;
    }
    // Counts only grow; one that does not (a repeat, a late one) changes nothing.
    if (taken->taken <= window->taken)
        return;
    window->taken = taken->taken;
    window->quiet.setRemainingTime(kLateAnswersTime);
    wakeWindow(peerId);
}

void FullSync::noteTakenIn(const QString &peerId, int messages)
{
    const auto stream = m_streams.find(peerId);
    if (stream == m_streams.end())
        return;
    stream->taken += messages;
    if (m_windowAsked <= 0 || stream->taken == stream->takenTold)
        return;
    stream->takenTold = stream->taken;
    m_outbound.sendNow(QString::fromLatin1(title::syncTaken), takenInfo(m_requestId, stream->taken), peerId);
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
    // From here on the part is one of the messages this answer sends: taken in, applied or not.
    const auto dropTaken = [&](const QString &reason) {
        dropPart(peerId, reason);
        noteTakenIn(peerId, 1);
    };
    if (stream.broken)
        return dropTaken(QStringLiteral("the rest of an answer already broken off"));
    if (stream.count && stream.next >= stream.count)
        return dropTaken(QStringLiteral("after the answer's last part"));
    if (header->index < stream.next)
        return dropTaken(QStringLiteral("part %1 again").arg(header->index));
    if (header->index > stream.next || (stream.count && header->count != stream.count)) {
        // A part is missing (the relay keeps a sender's order): the rest of this answer could
        // only fill gaps no one will fill; what was applied stays, a new request completes it.
        stream.broken = true;
        dropTaken(QStringLiteral("part %1 of %2 where part %3 of %4 was due; the answer is broken off")
                      .arg(header->index)
                      .arg(header->count)
                      .arg(stream.next)
                      .arg(stream.count ? stream.count : header->count));
        if (m_photosByFetch && everyAnswerIn())
            fetchPhotos();
        if (m_waiting && requestComplete())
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
    if (const auto bills = part.find("bills"); stream.next == stream.count
        || (bills != part.end() && bills->is_array() && !bills->empty()))
        stream.dishesDone = true;
    if (m_photosByFetch)
        notePhotoOffers(part, peerId);
    m_buffer.push_back(std::move(part));
    ++m_bufferedFrom[peerId];
    applyBuffered();
    if (m_photosByFetch && everyAnswerIn())
        fetchPhotos();
    // The rest of a running answer is taken within the late-answers time of this part.
    keepTakingLateAnswers();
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
    return photosOutstanding()
        || std::any_of(m_streams.cbegin(), m_streams.cend(),
                       [](const Stream &s) { return !s.broken && s.next > 0 && s.next < s.count; });
}

bool FullSync::requestComplete() const
{
    const auto broken = std::count_if(m_streams.cbegin(), m_streams.cend(), [](const Stream &s) { return s.broken; });
    return m_answered + broken >= m_expectedAnswers && !photosOutstanding();
}

void FullSync::keepTakingLateAnswers()
{
    if (m_answersAccepted.remainingTimeAsDuration() < kLateAnswersTime)
        m_answersAccepted.setRemainingTime(kLateAnswersTime);
}

bool FullSync::everyAnswerIn() const
{
    return std::all_of(m_streams.cbegin(), m_streams.cend(), [](const Stream &s) { return s.broken || s.dishesDone; });
}

void FullSync::notePhotoOffers(const Json &part, const QString &peerId)
{
    const auto dishes = part.find("dishes");
    if (dishes == part.end() || !dishes->is_array())
        return;
    for (const Json &dish : *dishes) {
        if (!dish.is_object())
            continue;
        const auto name = dish.find("name");
        const auto digest = dish.find("photoDigest");
        const auto data = dish.find("photoDataString");
        if (name == dish.end() || !name->is_string() || digest == dish.end() || !digest->is_string()
            || (data != dish.end() && data->is_string() && !data->get_ref<const std::string &>().empty()))
            continue;
        const QString n = fromStd(name->get_ref<const std::string &>());
        const QString d = fromStd(digest->get_ref<const std::string &>());
        if (m_heldDigests.value(n) == d)
            continue; // held here: the answer leaves it as it is
        // As for photos that travel in the answers, the later offer of another photo wins.
        PhotoOffer &offer = m_photoOffers[n];
        if (offer.digest != d)
            offer = PhotoOffer{d, dish, {}};
        if (!offer.peers.contains(peerId))
            offer.peers.append(peerId);
    }
}

void FullSync::fetchPhotos()
{
    // Each photo from one of the devices that offered it, the one asked for the fewest so far:
    // the photos come once each, from all those devices at once.
    QHash<QString, QStringList> perPeer;
    for (auto it = m_photoOffers.cbegin(); it != m_photoOffers.cend(); ++it) {
        const PhotoOffer &offer = it.value();
        if (const auto asked = m_photosAsked.constFind(it.key()); asked != m_photosAsked.cend() && asked->digest == offer.digest)
            continue;
        QString best;
        for (const QString &peer : offer.peers) {
            const auto stream = m_streams.constFind(peer);
            if (stream == m_streams.cend() || stream->broken)
                continue;
            if (best.isEmpty() || m_photoLoad.value(peer) < m_photoLoad.value(best))
                best = peer;
        }
        if (best.isEmpty())
            continue;
        ++m_photoLoad[best];
        m_photosAsked.insert(it.key(), PhotoAsked{best, offer.digest});
        perPeer[best].append(it.key());
        ++m_progress.photosWanted;
    }
    if (perPeer.isEmpty())
        return;
    Q_EMIT progressChanged(m_progress);
    for (auto it = perPeer.cbegin(); it != perPeer.cend(); ++it) {
        qCInfo(lcSync).noquote() << "full sync: asking" << it.key() << "for" << it.value().size() << "photo(s)";
        for (qsizetype from = 0; from < it.value().size(); from += kMaxPhotosWanted)
            m_outbound.sendNow(QString::fromLatin1(title::syncPhotoWant),
                               photoWantInfo(m_requestId, it.value().mid(from, kMaxPhotosWanted)), it.key());
    }
}

QCoro::Task<void> FullSync::answerPhotoWant(Json wantInfo, QString peerId)
{
    QPointer<FullSync> alive(this);
    auto want = readPhotoWant(wantInfo);
    wantInfo = Json();
    if (!want || peerId.isEmpty() || m_answeredInParts.value(peerId) != want->requestId) {
        qCWarning(lcSync).noquote() << "photo request from" << (peerId.isEmpty() ? QStringLiteral("?") : peerId)
                                    << "dropped:" << (want ? QStringLiteral("not of a request answered here") : want.error());
        co_return;
    }
    auto reading = m_db.run([](DatabaseWorker &w) -> std::shared_ptr<const QList<Dish>> {
        auto dishes = w.getAllDishes();
        if (!dishes) {
            qCWarning(lcSync).noquote() << "cannot read the photos asked for:" << dishes.error();
            return nullptr;
        }
        return std::make_shared<const QList<Dish>>(std::move(dishes).value());
    });
    auto dishes = co_await reading;
    if (!alive || !dishes)
        co_return;
    auto building = QtConcurrent::run([dishes, want = *want, bytes = m_partBytes] {
        runAsBackgroundThread();
        return std::make_shared<std::vector<Json>>(photoInfos(want.requestId, *dishes, want.names, bytes));
    });
    auto infos = co_await building;
    if (!alive)
        co_return;
    qCInfo(lcSync).noquote() << "sending" << want->names.size() << "photo(s) to" << peerId << "in" << infos->size()
                             << "message(s)";
    for (Json &info : *infos) {
        auto room = windowOpen(peerId, want->requestId);
        if (!co_await room || !alive || m_ending)
            co_return;
        auto sending = m_outbound.sendNow(QString::fromLatin1(title::syncPhotos), std::move(info), peerId);
        if (!co_await sending || !alive)
            co_return;
        noteSent(peerId, want->requestId);
    }
}

QCoro::Task<void> FullSync::collectPhotos(Json info, QString peerId, qsizetype bytes)
{
    if (bytes > kMaxPartBytes) {
        dropPart(peerId, QStringLiteral("photos of %1 bytes, over the limit of %2").arg(bytes).arg(kMaxPartBytes));
        co_return;
    }
    // Decoding and checking megabytes of photos against their digests is work for the pool.
    QPointer<FullSync> alive(this);
    auto reading = QtConcurrent::run([info = std::move(info)] {
        runAsBackgroundThread();
        return std::make_shared<Result<std::pair<QString, std::vector<FetchedPhoto>>>>(readPhotos(info));
    });
    const auto read = co_await reading;
    if (!alive)
        co_return;
    if (!*read) {
        dropPart(peerId, read->error());
        noteTakenIn(peerId, 1);
        co_return;
    }
    auto [requestId, fetched] = std::move(*read).value();
    if (requestId != m_requestId || (!m_waiting && m_answersAccepted.hasExpired())) {
        dropPart(peerId, QStringLiteral("photos of no open request of this device"));
        co_return;
    }
    Json dishes = Json::array();
    for (FetchedPhoto &photo : fetched) {
        const auto asked = m_photosAsked.constFind(photo.name);
        const auto offer = m_photoOffers.constFind(photo.name);
        if (asked == m_photosAsked.cend() || asked->peer != peerId || asked->digest != photo.digest
            || offer == m_photoOffers.cend() || offer->digest != photo.digest) {
            dropPart(peerId, QStringLiteral("a photo of %1 that was not asked of it").arg(photo.name));
            continue;
        }
        Json dish = offer->dish;
        dish.erase("photoDigest");
        dish["photoDataString"] = std::move(photo.base64);
        dishes.push_back(std::move(dish));
        // Held from now on: offered again (by a later part), it is not fetched again.
        m_heldDigests.insert(photo.name, photo.digest);
        m_photoOffers.erase(offer);
        m_photosAsked.erase(asked);
        ++m_progress.photos;
    }
    // One of the messages of the answer `peerId` sends: taken in now, or with its round.
    if (dishes.empty()) {
        noteTakenIn(peerId, 1);
        co_return;
    }
    Json answer = Json::object();
    answer["dishes"] = std::move(dishes);
    m_buffer.push_back(std::move(answer));
    ++m_bufferedFrom[peerId];
    applyBuffered();
    keepTakingLateAnswers();
    Q_EMIT progressChanged(m_progress);
    if (!m_waiting)
        co_return;
    if (requestComplete())
        endCollection();
    else
        m_timer.start(waitTime());
}

void FullSync::noteAnswered()
{
    ++m_answered;
    m_progress.answered = m_answered;
    Q_EMIT progressChanged(m_progress);
    if (!m_waiting)
        return; // a late answer: its request's report is out already
    if (requestComplete())
        endCollection();
    else
        m_timer.start(waitTime());
}

void FullSync::endCollection()
{
    m_timer.stop();
    if (!m_waiting)
        return;
    // The photos of answers still running are asked for now; they are taken as late answers.
    if (m_photosByFetch)
        fetchPhotos();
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
        // Taken in: the answering devices send the next while this round is applied.
        for (auto it = m_bufferedFrom.cbegin(); it != m_bufferedFrom.cend(); ++it)
            noteTakenIn(it.key(), it.value());
        m_bufferedFrom.clear();
        auto merging = QtConcurrent::run([answers] {
            runAsBackgroundThread();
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
            if (!lateAnswerRunning() && m_buffer.empty()) {
                Q_EMIT m_events.syncCompleted(m_lateOk);
                m_lateOk = true;
            }
        }
    }
    m_processing = false;
}

} // namespace tablebee
