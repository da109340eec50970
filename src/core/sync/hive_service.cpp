/*
 * Keeps this device in a Hive room and carries the app's sync messages over it. Outgoing messages
 * are enciphered on the thread pool and handed to the room client, or queued (and stored) while
 * offline and flushed in order on reconnection. Incoming ones are deciphered on the pool, put back
 * into arrival order and dispatched by title to handlers that write through the database service
 * and raise callbacks. Lost connections are retried with a growing, jittered delay. A full sync
 * sends requestSync and collects syncAnswer userInfos until every peer counted at request time
 * answered or a timer ends, then merges and applies them one buffer at a time.
 */
#include "hive_service.h"

#include "cipher/crypto_js_aes.h"
#include "sync_store.h"
#include "util/clock.h"
#include "util/logging.h"

#include <QPointer>
#include <QPromise>
#include <QRandomGenerator>
#include <QtConcurrent/QtConcurrentRun>

#include <QCoro/QCoroFuture>

#include <algorithm>

namespace tablebee {

// Shared between a running join and every caller that waits on it: the promise finishes once the
// client's join returns, and result holds a failure until join() sets it.
struct HiveService::JoinOutcome {
    QPromise<void> promise;
    Result<Done> result = fail(QStringLiteral("join did not finish"));
};

using namespace sync;

namespace {

// A member of userInfo when it is a text.
std::optional<QString> infoText(const Json &info, const char *key)
{
    // Null when info is not an object or the member is missing or not a string; callers use that
    // to fall back, as handleCheckout does from orderNumber to billNmber.
    if (!info.is_object())
        return std::nullopt;
    auto it = info.find(key);
    if (it == info.end() || !it->is_string())
        return std::nullopt;
    return fromStd(it->get_ref<const std::string &>());
}

// The key under which storeQueue writes the whole queue as one JSON list and setQueueStore reads
// it back.
const QString kQueueKey = QStringLiteral("hive_message_queue");

// A full-sync request or answer is only of use while its requester waits for it; a device
// that was away catches up with a sync of its own. Neither is kept for later.
bool keptWhenOffline(const QString &title)
{
    // Every other title is queued while offline and may be remembered for resending; these two are
    // discarded by queue() and never remembered.
    return title != QLatin1String(title::syncAnswer) && title != QLatin1String(title::requestSync);
}

// A stored queue entry as queue() writes it.
bool validQueueEntry(const Json &e)
{
    // Checked before a stored entry is accepted, because entryEnvelope and flushQueue read title
    // and body as strings and would throw on any other type.
    return e.is_object() && e.contains("title") && e["title"].is_string() && e.contains("body") && e["body"].is_string()
        && e.contains("userInfo") && e["userInfo"].is_object();
}

// A queue entry: {"title", "body", "userInfo", "targetPeerId": null, "timestamp"}.
Json queueEntry(const QString &title, const QString &body, const Json &userInfo)
{
    // targetPeerId is always null here: queued messages go to the whole room.
    Json entry = Json::object();
    entry["title"] = toStd(title);
    entry["body"] = toStd(body);
    entry["userInfo"] = userInfo.is_object() ? userInfo : Json::object();
    entry["targetPeerId"] = nullptr;
    entry["timestamp"] = clock::nowMs();
    return entry;
}

Json entryEnvelope(const Json &entry)
{
    // Expects an entry that passed validQueueEntry or came from queueEntry.
    return envelope(fromStd(entry["title"].get<std::string>()), fromStd(entry["body"].get<std::string>()),
                    entry["userInfo"]);
}

// The envelope written out and enciphered on the thread pool; shared, never copied, because a
// full-sync answer can hold every photo of the menu.
QFuture<Result<QString>> encipherOnPool(std::shared_ptr<const Json> message, const QString &phrase)
{
    // The phrase is copied into the task; the replace handler keeps text that is not valid UTF-8
    // from throwing while dumping.
    return QtConcurrent::run([message = std::move(message), phrase] {
        return CryptoJSAES::encryptString(
            QString::fromStdString(message->dump(-1, ' ', false, Json::error_handler_t::replace)), phrase);
    });
}

const Json *infoObject(const Json &info, const char *key)
{
    // Null unless info is an object whose member is itself an object; the pointer points into info
    // and is valid only while info is.
    if (!info.is_object())
        return nullptr;
    auto it = info.find(key);
    return it != info.end() && it->is_object() ? &*it : nullptr;
}

} // namespace

HiveService::HiveService(DatabaseService &db, HiveServiceOptions options, QObject *parent)
    : QObject(parent), m_db(db), m_options(std::move(options))
{
    // Both timers are single-shot: scheduleReconnect and requestSync start them again each time
    // they are needed.
    m_reconnectTimer.setSingleShot(true);
    connect(&m_reconnectTimer, &QTimer::timeout, this, [this] { reconnect(); });
    m_syncTimer.setSingleShot(true);
    connect(&m_syncTimer, &QTimer::timeout, this, [this] {
        // A timer that fires after collectSyncAnswer already processed every expected answer does
        // nothing.
        if (m_waitingForSync)
            processSyncBuffer();
    });
}

HiveService::~HiveService()
{
    // Delegates are cleared so that a report the client makes afterwards is skipped rather than
    // reaching this object.
    if (m_roomClient) {
        m_roomClient->setLifecycleDelegate(nullptr);
        m_roomClient->setRemotePeerDelegate(nullptr);
        m_roomClient->setMessagesDelegate(nullptr);
    }
}

// ---------------------------------------------------------------------------------------------
// Room membership

QCoro::Task<Result<Done>> HiveService::initialize()
{
    // Repeat calls keep the existing client as it is.
    if (m_roomClient)
        co_return Result<Done>(Done{});
    if (!m_factory) {
        qCWarning(lcSync) << "cannot initialise the messaging service: no room client";
        co_return Result<Done>(fail(QStringLiteral("Hive connection not initialized")));
    }
    // m_factory supplies the client; a null result is reported like a missing factory.
    m_roomClient = m_factory();
    if (!m_roomClient) {
        qCWarning(lcSync) << "cannot initialise the messaging service: the room client was not made";
        co_return Result<Done>(fail(QStringLiteral("Hive connection not initialized")));
    }
    m_roomClient->setLifecycleDelegate(this);
    m_roomClient->setRemotePeerDelegate(this);
    m_roomClient->setMessagesDelegate(this);
    // m_client is the sending interface of the same object, used by every send path; it owns
    // nothing of its own.
    m_client = m_roomClient.get();
    qCInfo(lcSync) << "messaging service initialised";
    co_return Result<Done>(Done{});
}

QCoro::Task<Result<Done>> HiveService::connectToRoom(QString roomName, std::optional<UserRole> role)
{
    QPointer<HiveService> alive(this);
    if (m_joining) {
        // One join at a time: this caller shares the running one's outcome.
        // A future rather than the joinFinished signal: a signal wait resumes through a
        // queued call, and an emission that comes twice before it runs would reach a
        // finished wait.
        qCInfo(lcSync).noquote() << "a join is running; waiting for it";
        // A copy of the shared outcome, so it survives join() resetting m_joinOutcome before this
        // caller resumes.
        auto outcome = m_joinOutcome;
        auto finished = outcome->promise.future();
        co_await finished;
        co_return outcome->result;
    }
    if (m_reconnectTimer.isActive()) {
        // The pending attempt is made now, as this join.
        m_reconnectTimer.stop();
        m_reconnecting = false;
    }
    auto initialising = initialize();
    Result<Done> ready = co_await initialising;
    // Past an await the service may be gone; nothing of it is touched then.
    if (!alive)
        co_return ready;
    if (!ready) {
        qCWarning(lcSync).noquote() << "cannot join" << roomName << "-" << ready.error();
        co_return ready;
    }
    auto joining = join(std::move(roomName), role);
    Result<Done> joined = co_await joining;
    co_return joined;
}

QCoro::Task<Result<Done>> HiveService::join(QString roomName, std::optional<UserRole> role)
{
    QPointer<HiveService> alive(this);
    // Role and room are kept before anything can fail, so that reconnect() repeats this same join
    // later.
    m_role = role;
    m_roomName = roomName;
    if (!m_roomClient) {
        Result<Done> missing = fail(QStringLiteral("Hive connection not initialized"));
        co_return missing;
    }
    QMap<QString, QString> userData;
    // Without a role the announcement carries no role entry.
    if (role)
        userData.insert(QStringLiteral("role"), userRoleName(*role));
    // While set, concurrent connectToRoom calls share this join and reconnect() stands aside.
    m_joining = true;
    // A fresh outcome per join; start() makes its future wait until finish().
    auto outcome = std::make_shared<JoinOutcome>();
    outcome->promise.start();
    m_joinOutcome = outcome;
    qCInfo(lcSync).noquote() << "joining room" << roomName << "as" << (role ? userRoleName(*role) : QStringLiteral("no role"));
    auto joining = m_roomClient->connectToRoom(roomName, userData);
    Result<Done> joined = co_await joining;
    // Callers sharing this join hold the outcome, so it is given even when the service went.
    outcome->result = joined;
    outcome->promise.finish();
    if (!alive)
        co_return joined;
    m_joining = false;
    // Reset only when no later join replaced it.
    if (m_joinOutcome == outcome)
        m_joinOutcome.reset();
    if (!joined)
        qCWarning(lcSync).noquote() << "❌ could not join" << roomName << "-" << joined.error();
    // joinFinished carries success and, on failure, the error text.
    Q_EMIT joinFinished(joined.ok(), joined.ok() ? QString() : joined.error());
    co_return joined;
}

QCoro::Task<void> HiveService::shutdown()
{
    // Set first so that the disconnect report this causes does not schedule a reconnection.
    m_shuttingDown = true;
    m_reconnectTimer.stop();
    // A reconnection already scheduled is cancelled together with its flag.
    m_reconnecting = false;
    if (m_roomClient) {
        auto leaving = m_roomClient->disconnect();
        co_await leaving;
    }
}

void HiveService::setConnected(bool connected)
{
    // Emits only on a real change.
    if (m_connected == connected)
        return;
    m_connected = connected;
    Q_EMIT connectedChanged(connected);
}

void HiveService::setConnectedPeers(QStringList peers)
{
    // peerCountChanged fires only when the count differs, so replacing the list with one of the
    // same size is silent.
    const int before = peerCount();
    m_peers = std::move(peers);
    if (peerCount() != before)
        Q_EMIT peerCountChanged(peerCount());
}

void HiveService::addPeer(const QString &peerId)
{
    // Both peer-in-room and peer-joined reports land here; the duplicate check keeps a device
    // counted once.
    if (m_peers.contains(peerId))
        return;
    m_peers.append(peerId);
    qCInfo(lcSync).noquote() << "device" << peerId << "is in the room;" << m_peers.size() << "connected";
    Q_EMIT peerCountChanged(peerCount());
    // Messages sent while no one was in the room are offered again to the newcomer.
    if (!m_recent.empty())
        resendRecent();
}

void HiveService::remember(Json entry)
{
    // sentAt, not the queue timestamp, decides when resendRecent forgets the entry.
    entry["sentAt"] = clock::nowMs();
    m_recent.push_back(std::move(entry));
}

QCoro::Task<void> HiveService::resendRecent()
{
    // A device that arrives while a resend runs starts none of its own.
    if (m_resending)
        co_return;
    m_resending = true;
    QPointer<HiveService> alive(this);
    // Entries sent more than resendWindow ago are forgotten; those kept stay in m_recent and are
    // resent again for each later arrival inside the window.
    const qint64 oldest = clock::nowMs() - m_options.resendWindow.count();
    std::erase_if(m_recent, [oldest](const Json &e) { return e["sentAt"].get<qint64>() < oldest; });
    // A copy, because m_recent can grow while enciphering is awaited.
    const std::vector<Json> entries = m_recent;
    const QString phrase = m_options.passPhrase;
    qsizetype sent = 0;
    for (const Json &e : entries) {
        auto message = std::make_shared<const Json>(entryEnvelope(e));
        auto enciphering = encipherOnPool(message, phrase);
        Result<QString> cipher = co_await enciphering;
        if (!alive)
            co_return;
        // The first failure ends the round; the remaining entries wait for the next arrival.
        if (!cipher || !m_connected || !m_client || !m_client->sendServerMessage(*cipher))
            break;
        ++sent;
    }
    if (sent > 0)
        qCInfo(lcSync) << "sent" << sent << "recent messages again for a device that arrived";
    m_resending = false;
}

void HiveService::removePeer(const QString &peerId)
{
    // An unknown device: nothing changes and nothing is emitted.
    if (m_peers.removeAll(peerId) == 0)
        return;
    qCInfo(lcSync).noquote() << "device" << peerId << "left;" << m_peers.size() << "connected";
    Q_EMIT peerCountChanged(peerCount());
}

void HiveService::onConnectedToRoom()
{
    // A successful join ends the backoff: the next loss starts again from the base delay.
    m_reconnecting = false;
    m_reconnectAttempts = 0;
    m_reconnectTimer.stop();
    setConnected(true);
    qCInfo(lcSync).noquote() << "✅ in room" << m_roomName;
    // Queued messages go out as soon as the room is reached.
    if (!m_queue.empty())
        flushQueue();
}

void HiveService::onDisconnectedFromRoom(const std::optional<QString> &reason)
{
    qCInfo(lcSync).noquote() << "disconnected from the room:" << reason.value_or(QStringLiteral("no reason given"));
    setConnected(false);
    // Peers are cleared with the room; their reports after rejoining add them back.
    setConnectedPeers({});
    scheduleReconnect();
}

void HiveService::onConnectionFailed(const QString &error)
{
    qCWarning(lcSync).noquote() << "connection failed:" << error;
    setConnected(false);
    scheduleReconnect();
}

void HiveService::onReceiveWarning(const HiveError &warning)
{
    qCInfo(lcSync).noquote() << "server warning:" << warning.toString();
}

void HiveService::onReceiveError(const HiveError &error)
{
    qCWarning(lcSync).noquote() << "server error:" << error.toString();
}

void HiveService::onRoomLockStatusChange(bool locked, const std::optional<QString> &byPeerId)
{
    qCInfo(lcSync).noquote() << "room" << (locked ? "locked" : "unlocked") << "by" << byPeerId.value_or(QStringLiteral("?"));
}

void HiveService::onReceiveRemotePeerInRoom(const QString &peerId, const Json &)
{
    addPeer(peerId);
}

void HiveService::onRemotePeerJoined(const QString &peerId, const Json &, bool)
{
    addPeer(peerId);
}

void HiveService::onRemotePeerLeftRoom(const QString &peerId)
{
    removePeer(peerId);
}

void HiveService::onRemotePeerDisconnected(const QString &peerId)
{
    removePeer(peerId);
}

void HiveService::onRemotePeerConnectionError(const QString &peerId, const HiveError &error)
{
    qCInfo(lcSync).noquote() << "peer link to" << peerId << "failed:" << error.toString();
}

void HiveService::onRemotePeerUserDataReceived(const QString &peerId, const Json &)
{
    qCDebug(lcSync).noquote() << "user data from" << peerId;
}

void HiveService::scheduleReconnect()
{
    // No reconnection after shutdown, before any room was named, or while one is already scheduled
    // or running.
    if (m_shuttingDown || m_roomName.isEmpty() || m_reconnecting)
        return;
    m_reconnecting = true;
    ++m_reconnectAttempts;
    // 3 s, 6 s, 12 s … up to a minute, each ± a fifth.
    const qint64 base = m_options.reconnectDelay.count();
    // With a base of 3000 ms, attempt 1 gives 3000 and attempt 3 gives 3000 << 2 = 12000, until
    // reconnectMaxDelay caps it; limiting the shift to 20 keeps it bounded however many attempts
    // fail.
    const int doublings = std::min(m_reconnectAttempts - 1, 20);
    const qint64 capped = std::min(base << doublings, qint64(m_options.reconnectMaxDelay.count()));
    const qint64 spread = capped / 5;
    // bounded(2·spread+1) yields 0 to 2·spread, so for 12000 ms (spread 2400) the delay falls
    // between 9600 and 14400 ms; a cap below 5 ms gives spread 0 and no jitter.
    const qint64 delay = spread > 0 ? capped - spread + qint64(QRandomGenerator::global()->bounded(2 * spread + 1)) : capped;
    m_lastReconnectDelay = std::chrono::milliseconds(delay);
    qCInfo(lcSync).noquote() << "reconnection attempt" << m_reconnectAttempts << "in" << delay << "ms";
    m_reconnectTimer.start(m_lastReconnectDelay);
}

QCoro::Task<void> HiveService::reconnect()
{
    QPointer<HiveService> alive(this);
    // A join that succeeded meanwhile, or a shutdown, ends the cycle.
    if (m_connected || m_shuttingDown) {
        m_reconnecting = false;
        co_return;
    }
    if (m_joining) {
        // Someone else's join is under way; its outcome decides.
        m_reconnecting = false;
        co_return;
    }
    auto joining = join(m_roomName, m_role);
    Result<Done> joined = co_await joining;
    if (!alive)
        co_return;
    if (!joined) {
        // The client's failure report came while this attempt was marked as running;
        // the next attempt is scheduled here.
        m_reconnecting = false;
        scheduleReconnect();
    }
}

// ---------------------------------------------------------------------------------------------
// Sending

void HiveService::setQueueStore(KeyValueStore *store)
{
    // A null store turns storage off; the queue then lives in memory only.
    m_queueStore = store;
    if (!store)
        return;
    const auto text = store->getString(kQueueKey);
    // Nothing stored, or an empty text, leaves the queue as it is.
    if (!text || text->isEmpty())
        return;
    // Parsed without exceptions: text that is not JSON yields a discarded value and is reported
    // like a non-list.
    const Json stored = Json::parse(text->toStdString(), nullptr, false);
    if (!stored.is_array()) {
        qCWarning(lcSync) << "the stored message queue is not a list; it is left as it is";
        return;
    }
    std::vector<Json> loaded;
    for (const Json &entry : stored) {
        if (validQueueEntry(entry))
            loaded.push_back(entry);
        else
            qCWarning(lcSync) << "a stored queue entry is damaged and was skipped";
    }
    if (loaded.empty())
        return;
    // Loaded entries are older than anything queued in this run, so they go in front of it.
    m_queue.insert(m_queue.begin(), loaded.begin(), loaded.end());
    qCInfo(lcSync) << "📥" << loaded.size() << "queued messages from the last run";
    Q_EMIT queueLengthChanged(int(m_queue.size()));
}

void HiveService::storeQueue()
{
    if (!m_queueStore)
        return;
    // The whole queue is rewritten each time, so the stored copy follows memory after every push
    // and erase.
    Json list = Json::array();
    for (const Json &e : m_queue)
        list.push_back(e);
    if (!m_queueStore->setString(kQueueKey, QString::fromStdString(list.dump())))
        qCWarning(lcSync) << "cannot store the message queue; it is kept in memory";
}

QCoro::Task<void> HiveService::flushQueue()
{
    // One flush at a time; calls during it return at once, and the running loop also takes entries
    // added behind it.
    if (m_flushing)
        co_return;
    m_flushing = true;
    QPointer<HiveService> alive(this);
    const QString phrase = m_options.passPhrase;
    qsizetype handed = 0;
    // The loop ends when disconnected, on a failed send, or when the queue is empty.
    while (m_connected && m_client && !m_queue.empty()) {
        // Only this loop takes entries off the front; new ones join at the back meanwhile.
        const QString title = fromStd(m_queue.front()["title"].get<std::string>());
        auto message = std::make_shared<const Json>(entryEnvelope(m_queue.front()));
        auto enciphering = encipherOnPool(message, phrase);
        Result<QString> cipher = co_await enciphering;
        if (!alive)
            co_return;
        if (!cipher) {
            // It would fail the same way every time: dropped rather than blocking the rest.
            qCWarning(lcSync).noquote() << "❌ cannot encipher queued" << title << "- dropped:" << cipher.error();
        } else if (!m_connected || !m_client || !m_client->sendServerMessage(*cipher)) {
            qCWarning(lcSync).noquote() << "❌ cannot send queued" << title << "- kept for the next connection";
            break;
        } else {
            ++handed;
            // Every queued entry that is sent is remembered for resending, whether or not any
            // device is in the room.
            remember(m_queue.front());
            qCInfo(lcSync).noquote() << "📤 sent queued" << title;
            Q_EMIT messageSent(title, true);
        }
        // Reached after a send or a dropped entry, never after a failed send, which leaves the
        // entry at the front.
        m_queue.erase(m_queue.begin());
        storeQueue();
        Q_EMIT queueLengthChanged(int(m_queue.size()));
    }
    if (handed > 0)
        qCInfo(lcSync) << "queue flushed:" << handed << "sent," << m_queue.size() << "left";
    m_flushing = false;
}

void HiveService::queue(const QString &title, const QString &body, const Json &userInfo)
{
    // syncAnswer and requestSync are reported unsent and discarded here.
    if (!keptWhenOffline(title)) {
        qCInfo(lcSync).noquote() << "not sent and not kept:" << title;
        Q_EMIT messageSent(title, false);
        return;
    }
    m_queue.push_back(queueEntry(title, body, userInfo));
    storeQueue();
    qCInfo(lcSync).noquote() << "📥 queued" << title << "while offline;" << m_queue.size() << "waiting";
    Q_EMIT messageSent(title, false);
    Q_EMIT queueLengthChanged(int(m_queue.size()));
}

QCoro::Task<void> HiveService::sendMessage(QString body, QString title, Json userInfo)
{
    // Also queued while older entries wait, even when connected, so that messages leave in the
    // order they were sent.
    if (!m_connected || !m_client || !m_queue.empty()) {
        // Older queued messages go first: this one waits behind them.
        queue(title, body, userInfo);
        // When connected the flush starts at once; otherwise onConnectedToRoom starts it.
        if (m_connected && m_client)
            flushQueue();
        co_return;
    }
    // The envelope of a full-sync answer can hold every photo of the menu: it is written out
    // and enciphered on the thread pool, and shared rather than copied on the way.
    auto message = std::make_shared<const Json>(envelope(title, body, std::move(userInfo)));
    const QString phrase = m_options.passPhrase;
    QPointer<HiveService> alive(this);
    auto pending1 = encipherOnPool(message, phrase);
    Result<QString> cipher = co_await pending1;
    if (!alive)
        co_return;
    if (!cipher) {
        qCWarning(lcSync).noquote() << "❌ cannot encipher" << title << "- queued:" << cipher.error();
        // userInfo was moved into the envelope, so it is read back from there for the queue.
        queue(title, body, (*message)["userInfo"]);
        co_return;
    }
    if (!m_connected || !m_client || !m_client->sendServerMessage(*cipher)) {
        qCWarning(lcSync).noquote() << "❌ cannot send" << title << "- queued";
        queue(title, body, (*message)["userInfo"]);
        co_return;
    }
    qCInfo(lcSync).noquote() << "📤 sent" << title;
    Q_EMIT messageSent(title, true);
    // Only a message nobody heard is remembered here; resendRecent sends it to the next device
    // that arrives within resendWindow.
    if (m_peers.isEmpty() && keptWhenOffline(title)) {
        // Nobody heard it: kept for a device that arrives soon.
        remember(queueEntry(title, body, (*message)["userInfo"]));
    }
    // Freeing a full-sync envelope and its cipher text takes long enough to stall the UI:
    // the pool drops the last references.
    (void)QtConcurrent::run([message = std::move(message), cipher = std::move(cipher), done = std::move(pending1)]() mutable {
        // Each captured value is replaced with an empty one so that its storage is freed on the
        // pool thread.
        message.reset();
        cipher = Result<QString>();
        done = QFuture<Result<QString>>();
    });
}

// ---------------------------------------------------------------------------------------------
// Receiving

void HiveService::onServerMessageReceived(Json payload, const QString &peerId)
{
    // Server-relayed and peer-link messages take the same path.
    receive(std::move(payload), peerId);
}

void HiveService::onP2PMessageReceived(Json payload, const QString &peerId)
{
    receive(std::move(payload), peerId);
}

void HiveService::receive(Json payload, const QString &peerId)
{
    // Called again from the continuation below, after this function returned: captures by value.
    auto drop = [this, peer = peerId.isEmpty() ? QStringLiteral("?") : peerId](const QString &reason) {
        // Logs the sender and the reason, and reports the reason through messageDropped.
        qCWarning(lcSync).noquote() << "dropped a message from" << peer << "-" << reason;
        Q_EMIT messageDropped(reason);
    };
    if (payload.is_null()) {
        // The older-form listener's call for every message of the current form: not worth a
        // warning each time.
        Q_EMIT messageDropped(QStringLiteral("not a text"));
        return;
    }
    if (!payload.is_string())
        return drop(QStringLiteral("not a text"));
    // Moved, never copied: a full-sync answer is tens of megabytes.
    std::string text = std::move(payload.get_ref<std::string &>());
    // The cipher text is measured before any work: a longer one is dropped without deciphering.
    if (qsizetype(text.size()) > m_options.maxCipherTextBytes)
        return drop(QStringLiteral("%1 bytes, over the limit of %2").arg(text.size()).arg(m_options.maxCipherTextBytes));

    // Deciphering and decoding run on the thread pool, several at once; the results are
    // handed to the handlers in the order the messages arrived, so that a small "checkout"
    // deciphered quickly cannot overtake the larger "orderMade" it belongs to.
    const quint64 seq = m_nextArrival++;
    const QString phrase = m_options.passPhrase;
    // The text is moved into the task; deciphering and parseMessage both run on the pool, and any
    // failure becomes a Result error that is reported later through drop.
    QtConcurrent::run([text = std::move(text), phrase]() -> std::shared_ptr<Result<Message>> {
        auto plain = CryptoJSAES::decryptString(QString::fromStdString(text), phrase);
        if (!plain)
            return std::make_shared<Result<Message>>(fail(QStringLiteral("does not decipher: ") + plain.error()));
        auto message = parseMessage(*plain);
        if (!message)
            return std::make_shared<Result<Message>>(fail(message.error()));
        return std::make_shared<Result<Message>>(std::move(message));
    }).then(this, [this, seq, drop](std::shared_ptr<Result<Message>> result) {
        m_decoded.emplace(seq, Decoded{std::move(result), drop});
        // Only a run of consecutive numbers is taken from the front: if 5, 6 and 7 arrive and 7
        // and 5 decode first, 5 is dispatched and 7 waits; when 6 decodes, 6 and then 7 go.
        while (!m_decoded.empty() && m_decoded.begin()->first == m_nextDispatch) {
            Decoded next = std::move(m_decoded.begin()->second);
            m_decoded.erase(m_decoded.begin());
            ++m_nextDispatch;
            if (!next.result->ok())
                next.drop(next.result->error());
            else
                dispatch(std::move(*next.result).value());
        }
    });
}

void HiveService::dispatch(Message m)
{
    // Each handler emits messageHandled itself; the branches here emit it only for titles without
    // a handler of their own.
    const QString &t = m.title;
    if (t == QLatin1String(title::orderMade))
        handleOrderMade(std::move(m));
    else if (t == QLatin1String(title::orderChanged))
        handleOrderChanged(std::move(m));
    else if (t == QLatin1String(title::checkout))
        handleCheckout(std::move(m));
    else if (t == QLatin1String(title::billAlreadyPaid))
        handleBillAlreadyPaid(std::move(m));
    else if (t == QLatin1String(title::dishAdded) || t == QLatin1String(title::dishUpdated))
        handleDish(std::move(m));
    else if (t == QLatin1String(title::dishDeleted))
        handleDishDeleted(std::move(m));
    else if (t == QLatin1String(title::dishCategoryAdded) || t == QLatin1String(title::dishCategoryDeleted))
        handleCategory(std::move(m));
    else if (t == QLatin1String(title::staffAdded) || t == QLatin1String(title::staffDeleted))
        handleStaff(std::move(m));
    else if (t == QLatin1String(title::brandingSettingsChanged))
        handleBranding(std::move(m));
    else if (t == QLatin1String(title::requestSync)) {
        // messageHandled is emitted at once, while the answer is still being built and sent.
        answerSyncRequest();
        Q_EMIT messageHandled(t);
    } else if (t == QLatin1String(title::syncAnswer)) {
        collectSyncAnswer(std::move(m));
    } else {
        if (t == QLatin1String(title::syncOrderNumber))
            qCInfo(lcSync).noquote() << "syncOrderNumber received:" << m.bodyText().value_or(QString());
        else
            qCInfo(lcSync).noquote() << "unknown message title ignored:" << t;
        Q_EMIT messageHandled(t);
    }
}

// Awaited futures are held in named locals: a temporary in a co_await expression is destroyed
// twice by GCC 12 (a compiler fault), which frees shared state early.
//
// Every handler: catches its own failures, logs one line, keeps what it wrote, and emits
// messageHandled at its end. `alive` guards against the service going away while a database
// step runs.
#define TB_RESUME_OR_RETURN \
    if (!alive)             \
    co_return

QCoro::Task<void> HiveService::handleOrderMade(Message m)
{
    QPointer<HiveService> alive(this);
    // A message without a bill object is handled with nothing stored.
    if (const Json *json = infoObject(m.userInfo, "bill")) {
        auto bill = Bill::fromJson(*json);
        if (!bill) {
            qCWarning(lcSync).noquote() << "orderMade: unreadable bill:" << bill.error();
        } else {
            // The bill is copied into the task, which runs on the database thread.
            auto pending2 = m_db.run([b = *bill](DatabaseWorker &w) { return storeNewBill(w, b); });
            auto added = co_await pending2;
            TB_RESUME_OR_RETURN;
            if (!added)
                qCWarning(lcSync).noquote() << "orderMade:" << added.error();
            else if (*added)
                raise(onBillsChanged);
            // The kitchen hears of the order even when the bill was already here or not stored.
            if (m_role == UserRole::cook && onOrderMade)
                onOrderMade(*bill);
        }
    }
    Q_EMIT messageHandled(m.title);
}

QCoro::Task<void> HiveService::handleOrderChanged(Message m)
{
    QPointer<HiveService> alive(this);
    const Json *json = infoObject(m.userInfo, "bill");
    // A missing bill object becomes an error so that it is logged like an unreadable one.
    auto bill = json ? Bill::fromJson(*json) : Result<Bill>(fail(QStringLiteral("no bill object")));
    if (!bill) {
        qCWarning(lcSync).noquote() << "orderChanged: unreadable bill:" << bill.error();
    } else {
        auto pending3 = m_db.run([b = *bill](DatabaseWorker &w) { return storeChangedBill(w, b); });
        auto stored = co_await pending3;
        TB_RESUME_OR_RETURN;
        if (!stored) {
            qCWarning(lcSync).noquote() << "orderChanged:" << stored.error();
        } else {
            raise(onBillsChanged);
            // Cook and waiter get different callbacks; other roles only see onBillsChanged.
            if (m_role == UserRole::cook && onOrderChanged)
                onOrderChanged(*bill);
            else if (m_role == UserRole::waiter)
                raise(onWaiterUpdate);
        }
    }
    Q_EMIT messageHandled(m.title);
}

QCoro::Task<void> HiveService::handleCheckout(Message m)
{
    QPointer<HiveService> alive(this);
    auto number = infoText(m.userInfo, "orderNumber");
    // billNmber is the key read when orderNumber is absent; with neither, nothing is marked and no
    // station hears of it.
    if (!number)
        number = infoText(m.userInfo, "billNmber");
    if (number) {
        auto pending4 = m_db.markBillAsCooked(*number);
        const bool marked = co_await pending4;
        TB_RESUME_OR_RETURN;
        if (marked)
            raise(onBillsChanged);
        // The stations hear of it even when the local mark failed.
        if (m_role == UserRole::casher)
            raise(onCheckout);
        else if (m_role == UserRole::waiter)
            raise(onWaiterUpdate);
    }
    Q_EMIT messageHandled(m.title);
}

QCoro::Task<void> HiveService::handleBillAlreadyPaid(Message m)
{
    QPointer<HiveService> alive(this);
    auto number = infoText(m.userInfo, "orderNumber");
    // The body is read as the order number when userInfo has none; an empty number marks nothing.
    if (!number)
        number = m.bodyText();
    if (number && !number->isEmpty()) {
        auto pending5 = m_db.markBillAsPaid(*number);
        const bool marked = co_await pending5;
        TB_RESUME_OR_RETURN;
        if (marked)
            raise(onBillsChanged);
    }
    // Waiters hear of it even when no number came or nothing was marked.
    if (m_role == UserRole::waiter)
        raise(onWaiterUpdate);
    Q_EMIT messageHandled(m.title);
}

QCoro::Task<void> HiveService::handleDish(Message m)
{
    QPointer<HiveService> alive(this);
    const Json *json = infoObject(m.userInfo, "dish");
    // No dish object: handled with nothing stored and no callback.
    if (!json) {
        Q_EMIT messageHandled(m.title);
        co_return;
    }
    auto dish = Dish::fromJson(*json);
    if (!dish) {
        qCWarning(lcSync).noquote() << m.title << ": unreadable dish:" << dish.error();
        Q_EMIT messageHandled(m.title);
        co_return;
    }
    // The action in userInfo, not the title, chooses the store step; any other action stores
    // nothing and leaves stored ok.
    const auto action = infoText(m.userInfo, "action").value_or(QString());
    Status stored = ok();
    if (action == QLatin1String(title::dishAdded)) {
        auto pending6 = m_db.run([d = *dish](DatabaseWorker &w) { return storeAddedDish(w, d); });
        auto added = co_await pending6;
        TB_RESUME_OR_RETURN;
        if (!added)
            stored = fail(added.error());
    } else if (action == QLatin1String(title::dishUpdated)) {
        // previousName and previousCategory are optional texts, passed on as read.
        auto pending7 = m_db.run([d = *dish, previousName = infoText(m.userInfo, "previousName"),
                                    previousCategory = infoText(m.userInfo, "previousCategory")](DatabaseWorker &w) {
            return storeUpdatedDish(w, d, previousName, previousCategory);
        });
        stored = co_await pending7;
        TB_RESUME_OR_RETURN;
    }
    if (stored)
        raise(onDishesChanged);
    else
        qCWarning(lcSync).noquote() << m.title << ":" << stored.error();
    Q_EMIT messageHandled(m.title);
}

QCoro::Task<void> HiveService::handleDishDeleted(Message m)
{
    QPointer<HiveService> alive(this);
    const auto name = infoText(m.userInfo, "dishName");
    const auto category = infoText(m.userInfo, "dishCategory");
    // Starts true: without name and category nothing is deleted, yet onDishesChanged is still
    // raised.
    bool deleted = true;
    if (name && category) {
        auto pending8 = m_db.run(
            [n = *name, c = *category](DatabaseWorker &w) { return w.deleteDishByNameAndCategory(n, c); });
        deleted = co_await pending8;
        TB_RESUME_OR_RETURN;
    } else {
        // An id alone belongs to the sender's database and would name another dish here.
        qCWarning(lcSync) << "dishDeleted without dish name and category; nothing deleted";
    }
    if (deleted)
        raise(onDishesChanged);
    Q_EMIT messageHandled(m.title);
}

QCoro::Task<void> HiveService::handleCategory(Message m)
{
    QPointer<HiveService> alive(this);
    // The category name travels as the body; a message without one changes nothing.
    const auto name = m.bodyText();
    if (!name) {
        Q_EMIT messageHandled(m.title);
        co_return;
    }
    const auto action = infoText(m.userInfo, "action").value_or(QString());
    bool done = true;
    if (action == QLatin1String(title::dishCategoryAdded)) {
        auto pending9 = m_db.run([n = *name](DatabaseWorker &w) {
            auto local = w.getAllCategories();
            if (!local)
                return false;
            // A category already present counts as done, so a repeated dishCategoryAdded does not
            // add it twice; a failed read of the list counts as failure.
            return local->contains(n) || w.addCategory(n);
        });
        done = co_await pending9;
        TB_RESUME_OR_RETURN;
    } else if (action == QLatin1String(title::dishCategoryDeleted)) {
        auto pending10 = m_db.deleteCategory(*name);
        done = co_await pending10;
        TB_RESUME_OR_RETURN;
    }
    if (done)
        raise(onCategoriesChanged);
    else
        qCWarning(lcSync).noquote() << m.title << ": the category change could not be stored";
    Q_EMIT messageHandled(m.title);
}

QCoro::Task<void> HiveService::handleStaff(Message m)
{
    QPointer<HiveService> alive(this);
    // As with dishes, the action in userInfo chooses the step; staffAdded without a staff object
    // stores nothing and still counts as success.
    const auto action = infoText(m.userInfo, "action").value_or(QString());
    Status done = ok();
    if (action == QLatin1String(title::staffAdded)) {
        if (const Json *json = infoObject(m.userInfo, "staff")) {
            auto staff = Staff::fromJson(*json);
            if (!staff) {
                done = fail(QStringLiteral("unreadable staff: ") + staff.error());
            } else {
                auto pending11 = m_db.run([s = *staff](DatabaseWorker &w) { return storeNewStaff(w, s); });
                auto added = co_await pending11;
                TB_RESUME_OR_RETURN;
                if (!added)
                    done = fail(added.error());
            }
        }
    } else if (action == QLatin1String(title::staffDeleted)) {
        // The staff code comes from userInfo, or else from the body.
        auto code = infoText(m.userInfo, "staffCode");
        if (!code)
            code = m.bodyText();
        if (code) {
            auto pending12 = m_db.deleteStaff(*code);
            const bool deleted = co_await pending12;
            TB_RESUME_OR_RETURN;
            if (!deleted)
                done = fail(QStringLiteral("cannot delete staff"));
        }
    }
    if (done)
        raise(onStaffChanged);
    else
        qCWarning(lcSync).noquote() << m.title << ":" << done.error();
    Q_EMIT messageHandled(m.title);
}

QCoro::Task<void> HiveService::handleBranding(Message m)
{
    QPointer<HiveService> alive(this);
    if (const Json *json = infoObject(m.userInfo, "brandingSettings")) {
        // Settings that do not read are logged and nothing is applied.
        auto settings = BrandingSettings::fromSyncData(*json);
        if (!settings) {
            qCWarning(lcSync).noquote() << "brandingSettingsChanged:" << settings.error();
        } else {
            auto pending13 = m_db.updateBrandingSettingsFromSync(*settings);
            const bool applied = co_await pending13;
            TB_RESUME_OR_RETURN;
            if (applied)
                raise(onBrandingChanged);
        }
    }
    Q_EMIT messageHandled(m.title);
}

// ---------------------------------------------------------------------------------------------
// Full data sync

QCoro::Task<bool> HiveService::requestSync()
{
    // No request is sent while offline or alone in the room; false tells the caller so.
    if (!m_connected || m_peers.isEmpty())
        co_return false;
    m_syncTimer.stop();
    // Answers left from an earlier request are discarded.
    m_syncBuffer.clear();
    m_waitingForSync = true;
    // The number of answers awaited is fixed now; devices joining later are not waited for, and an
    // answer after the wait is applied on its own by collectSyncAnswer.
    m_expectedAnswers = m_peers.size();
    // The timer ends the wait when fewer answers come.
    m_syncTimer.start(m_options.syncCollectionTime);
    Json info = Json::object();
    // A device without a role sends "unknown".
    info["role"] = m_role ? toStd(userRoleName(*m_role)) : std::string("unknown");
    auto pending14 = sendMessage(QString(), QString::fromLatin1(title::requestSync), std::move(info));
    co_await pending14;
    co_return true;
}

QCoro::Task<void> HiveService::answerSyncRequest()
{
    QPointer<HiveService> alive(this);
    raise(onSyncRequested);
    // Built on the database thread and handed over by pointer: the answer may be large.
    auto pending15 = m_db.run([](DatabaseWorker &w) -> std::shared_ptr<Json> {
        auto built = buildAnswer(w);
        // A failed build is logged on the database thread and nothing is sent.
        if (!built) {
            qCWarning(lcSync).noquote() << "cannot answer a sync request:" << built.error();
            return nullptr;
        }
        return std::make_shared<Json>(std::move(built).value());
    });
    auto answer = co_await pending15;
    TB_RESUME_OR_RETURN;
    if (answer) {
        // If the room is lost meanwhile, queue() discards the answer rather than keeping it.
        auto sending = sendMessage(QString(), QString::fromLatin1(title::syncAnswer), std::move(*answer));
        co_await sending;
    }
}

void HiveService::collectSyncAnswer(Message m)
{
    // A non-object answer is counted as handled but not buffered.
    if (!m.userInfo.is_object()) {
        Q_EMIT messageHandled(m.title);
        return;
    }
    m_syncBuffer.push_back(std::move(m.userInfo));
    Q_EMIT messageHandled(m.title);
    if (m_waitingForSync) {
        // When every expected answer has come, the timer is stopped and the buffer applied without
        // waiting further.
        if (qsizetype(m_syncBuffer.size()) >= m_expectedAnswers) {
            m_syncTimer.stop();
            processSyncBuffer();
        }
        return;
    }
    // Answers outside a wait, late or unrequested, are applied at once.
    processSyncBuffer();
}

// One buffer is applied at a time. Answers that arrive meanwhile wait in the buffer and are
// applied in a further round, so no name, code or order number can be added twice.
QCoro::Task<void> HiveService::processSyncBuffer()
{
    QPointer<HiveService> alive(this);
    // Cleared first, so that a late answer is applied directly by collectSyncAnswer and the timer
    // does nothing more.
    m_waitingForSync = false;
    // An answer arriving while a round runs stays in m_syncBuffer; the running loop takes it in
    // its next round.
    if (m_processing)
        co_return;
    // Reached when the timer ends a wait in which no answer came.
    if (m_syncBuffer.empty()) {
        if (onSyncCompleted)
            onSyncCompleted(false);
        co_return;
    }
    m_processing = true;
    while (!m_syncBuffer.empty()) {
        // The buffer is moved out so that answers arriving during the awaits below form the next
        // batch.
        auto answers = std::make_shared<std::vector<Json>>(std::move(m_syncBuffer));
        m_syncBuffer.clear();
        auto pending17 = QtConcurrent::run([answers] {
            auto result = std::make_shared<Result<MergedSync>>(mergeAnswers(*answers));
            // Cleared on the pool so that the raw answers are freed there.
            answers->clear();
            return result;
        });
        auto merged = co_await pending17;
        TB_RESUME_OR_RETURN;
        Status applied = ok();
        if (!merged->ok()) {
            applied = fail(merged->error());
        } else {
            // The merged data set is released on the database thread: freeing thousands of
            // bills here would stall the UI thread.
            auto pending18 = m_db.run([merged](DatabaseWorker &w) {
                auto status = applyMerged(w, merged->value());
                *merged = Result<MergedSync>();
                return status;
            });
            applied = co_await pending18;
            TB_RESUME_OR_RETURN;
        }
        if (!applied)
            qCWarning(lcSync).noquote() << "❌ full sync failed:" << applied.error();
        else
            qCInfo(lcSync) << "✅ full sync applied";
        // Called once per round, so a wait that receives further batches reports completion more
        // than once.
        if (onSyncCompleted)
            onSyncCompleted(applied.ok());
    }
    m_processing = false;
}

#undef TB_RESUME_OR_RETURN

} // namespace tablebee
