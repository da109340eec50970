#include "outbound_queue.h"

#include "cipher/crypto_js_aes.h"
#include "sync_messages.h"
#include "util/background_thread.h"
#include "util/clock.h"
#include "util/json.h"
#include "util/logging.h"

#include <QPointer>
#include <QtConcurrent/QtConcurrentRun>

#include <QCoro/QCoroFuture>

#include <algorithm>

namespace tablebee {

using namespace sync;

namespace {

const QString kQueueKey = QStringLiteral("hive_message_queue");

// A full-sync request or answer is only of use while its requester waits for it; a device
// that was away catches up with a sync of its own. Neither is kept for later.
bool keptWhenOffline(const QString &title)
{
    return title != QLatin1String(title::syncAnswer) && title != QLatin1String(title::requestSync);
}

// A stored queue entry as queue() writes it.
bool validQueueEntry(const Json &e)
{
    return e.is_object() && e.contains("title") && e["title"].is_string() && e.contains("body") && e["body"].is_string()
        && e.contains("userInfo") && e["userInfo"].is_object();
}

// A queue entry: {"title", "body", "userInfo", "targetPeerId": null, "timestamp"}.
Json queueEntry(const QString &title, const QString &body, const Json &userInfo)
{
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
    return envelope(fromStd(entry["title"].get<std::string>()), fromStd(entry["body"].get<std::string>()),
                    entry["userInfo"]);
}

// What the relay adds around a message's cipher text on the way to the server (the room
// client's message object and the Socket.IO frame), with room to spare.
constexpr qsizetype kRelayAllowance = 4096;

std::string written(const Json &message)
{
    return message.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// An envelope's cipher text, or the length it would have had when that is over the limit
// (`tooLarge`, and no cipher text: it is never made).
struct Enciphered {
    Result<QString> cipher;
    qsizetype tooLarge = 0;
};

// The envelope written out and enciphered on the thread pool; shared, never copied, because a
// full-sync answer can hold every photo of the menu.
QFuture<Enciphered> encipherOnPool(std::shared_ptr<const Json> message, const QString &phrase, qsizetype limit)
{
    return QtConcurrent::run([message = std::move(message), phrase, limit] {
        runAsBackgroundThread();
        const std::string text = written(*message);
        if (const qsizetype length = CryptoJSAES::cipherTextLength(qsizetype(text.size())); length + kRelayAllowance > limit)
            return Enciphered{fail(QStringLiteral("too large")), length};
        return Enciphered{CryptoJSAES::encryptString(QString::fromStdString(text), phrase)};
    });
}

} // namespace

OutboundQueue::OutboundQueue(const ConnectionState &connection, const SyncServiceOptions &options, QObject *parent)
    : QObject(parent), m_connection(connection), m_options(options)
{
}

void OutboundQueue::setStore(KeyValueStore *store)
{
    m_store = store;
    if (!store)
        return;
    const auto text = store->getString(kQueueKey);
    if (!text || text->isEmpty())
        return;
    const Json stored = parseOutsideJson(text->toStdString());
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
    m_queue.insert(m_queue.begin(), loaded.begin(), loaded.end());
    qCInfo(lcSync) << "📥" << loaded.size() << "queued messages from the last run";
    Q_EMIT queueLengthChanged(int(m_queue.size()));
}

void OutboundQueue::store()
{
    if (!m_store)
        return;
    Json list = Json::array();
    for (const Json &e : m_queue)
        list.push_back(e);
    if (!m_store->setString(kQueueKey, QString::fromStdString(list.dump())))
        qCWarning(lcSync) << "cannot store the message queue; it is kept in memory";
}

void OutboundQueue::remember(Json entry)
{
    entry["sentAt"] = clock::nowMs();
    m_recent.push_back(std::move(entry));
}

QCoro::Task<bool> OutboundQueue::sendNow(QString title, Json userInfo, QString peerId)
{
    if (!canSend())
        co_return false;
    QPointer<OutboundQueue> alive(this);
    auto message = std::make_shared<const Json>(envelope(title, {}, std::move(userInfo)));
    auto enciphering = encipherOnPool(message, m_options.passPhrase, m_options.maxMessageBytes);
    Enciphered enciphered = co_await enciphering;
    if (!alive)
        co_return false;
    if (enciphered.tooLarge) {
        refuse(title, enciphered.tooLarge);
        co_return false;
    }
    const Result<QString> &cipher = enciphered.cipher;
    if (!cipher || !canSend())
        co_return false;
    const bool sent = peerId.isEmpty() ? m_client->sendServerMessage(*cipher)
                                       : m_client->sendServerMessageTo(peerId, *cipher);
    Q_EMIT messageSent(title, sent);
    co_return sent;
}

QCoro::Task<void> OutboundQueue::resendRecent()
{
    if (m_resending)
        co_return;
    m_resending = true;
    QPointer<OutboundQueue> alive(this);
    const qint64 oldest = clock::nowMs() - m_options.resendWindow.count();
    std::erase_if(m_recent, [oldest](const Json &e) { return e["sentAt"].get<qint64>() < oldest; });
    const std::vector<Json> entries = m_recent;
    const QString phrase = m_options.passPhrase;
    qsizetype sent = 0;
    for (const Json &e : entries) {
        auto message = std::make_shared<const Json>(entryEnvelope(e));
        auto enciphering = encipherOnPool(message, phrase, m_options.maxMessageBytes);
        Enciphered enciphered = co_await enciphering;
        if (!alive)
            co_return;
        const Result<QString> &cipher = enciphered.cipher;
        if (!cipher || !canSend() || !m_client->sendServerMessage(*cipher))
            break;
        ++sent;
    }
    if (sent > 0)
        qCInfo(lcSync) << "sent" << sent << "recent messages again for a device that arrived";
    m_resending = false;
}

QCoro::Task<void> OutboundQueue::flush()
{
    if (m_flushing)
        co_return;
    m_flushing = true;
    QPointer<OutboundQueue> alive(this);
    const QString phrase = m_options.passPhrase;
    qsizetype handed = 0;
    while (canSend() && !m_queue.empty()) {
        // Only this loop takes entries off the front; new ones join at the back meanwhile.
        const QString title = fromStd(m_queue.front()["title"].get<std::string>());
        auto message = std::make_shared<const Json>(entryEnvelope(m_queue.front()));
        auto enciphering = encipherOnPool(message, phrase, m_options.maxMessageBytes);
        Enciphered enciphered = co_await enciphering;
        if (!alive)
            co_return;
        const Result<QString> &cipher = enciphered.cipher;
        if (enciphered.tooLarge) {
            // Kept from an earlier run, or queued under a larger limit: it would never fit.
            refuse(title, enciphered.tooLarge);
        } else if (!cipher) {
            // It would fail the same way every time: dropped rather than blocking the rest.
            qCWarning(lcSync).noquote() << "❌ cannot encipher queued" << title << "- dropped:" << cipher.error();
        } else if (!canSend() || !m_client->sendServerMessage(*cipher)) {
            qCWarning(lcSync).noquote() << "❌ cannot send queued" << title << "- kept for the next connection";
            break;
        } else {
            ++handed;
            remember(m_queue.front());
            qCInfo(lcSync).noquote() << "📤 sent queued" << title;
            Q_EMIT messageSent(title, true);
        }
        m_queue.erase(m_queue.begin());
        store();
        Q_EMIT queueLengthChanged(int(m_queue.size()));
    }
    if (handed > 0)
        qCInfo(lcSync) << "queue flushed:" << handed << "sent," << m_queue.size() << "left";
    m_flushing = false;
}

bool OutboundQueue::fits(qsizetype cipherLength) const
{
    return cipherLength + kRelayAllowance <= m_options.maxMessageBytes;
}

void OutboundQueue::refuse(const QString &title, qsizetype cipherLength)
{
    qCWarning(lcSync).noquote() << "❌" << title << "not sent and not kept: its cipher text of" << cipherLength
                                << "bytes is over the server's limit of" << m_options.maxMessageBytes;
    Q_EMIT messageRefused(title, cipherLength);
}

void OutboundQueue::queue(const QString &title, const QString &body, const Json &userInfo)
{
    if (!keptWhenOffline(title)) {
        qCInfo(lcSync).noquote() << "not sent and not kept:" << title;
        Q_EMIT messageSent(title, false);
        return;
    }
    Json entry = queueEntry(title, body, userInfo);
    // What is kept is a change of this device's own, a few kilobytes: measured here, so that
    // one that could never be sent is not kept either.
    if (const qsizetype length = CryptoJSAES::cipherTextLength(qsizetype(written(entryEnvelope(entry)).size()));
        !fits(length)) {
        refuse(title, length);
        return;
    }
    m_queue.push_back(std::move(entry));
    store();
    qCInfo(lcSync).noquote() << "📥 queued" << title << "while offline;" << m_queue.size() << "waiting";
    Q_EMIT messageSent(title, false);
    Q_EMIT queueLengthChanged(int(m_queue.size()));
}

QCoro::Task<void> OutboundQueue::sendMessage(QString body, QString title, Json userInfo)
{
    if (!canSend() || !m_queue.empty()) {
        // Older queued messages go first: this one waits behind them.
        queue(title, body, userInfo);
        if (canSend())
            flush();
        co_return;
    }
    // The envelope of a full-sync answer can hold every photo of the menu: it is written out
    // and enciphered on the thread pool, and shared rather than copied on the way.
    auto message = std::make_shared<const Json>(envelope(title, body, std::move(userInfo)));
    const QString phrase = m_options.passPhrase;
    QPointer<OutboundQueue> alive(this);
    auto pending1 = encipherOnPool(message, phrase, m_options.maxMessageBytes);
    Enciphered enciphered = co_await pending1;
    if (!alive)
        co_return;
    if (enciphered.tooLarge) {
        refuse(title, enciphered.tooLarge);
        co_return;
    }
    Result<QString> cipher = std::move(enciphered.cipher);
    if (!cipher) {
        qCWarning(lcSync).noquote() << "❌ cannot encipher" << title << "- queued:" << cipher.error();
        queue(title, body, (*message)["userInfo"]);
        co_return;
    }
    if (!canSend() || !m_client->sendServerMessage(*cipher)) {
        qCWarning(lcSync).noquote() << "❌ cannot send" << title << "- queued";
        queue(title, body, (*message)["userInfo"]);
        co_return;
    }
    qCInfo(lcSync).noquote() << "📤 sent" << title;
    Q_EMIT messageSent(title, true);
    if (m_connection.peerCount() == 0 && keptWhenOffline(title)) {
        // Nobody heard it: kept for a device that arrives soon.
        remember(queueEntry(title, body, (*message)["userInfo"]));
    }
    // Freeing a full-sync envelope and its cipher text takes long enough to stall the UI:
    // the pool drops the last references.
    (void)QtConcurrent::run([message = std::move(message), cipher = std::move(cipher), done = std::move(pending1)]() mutable {
        message.reset();
        cipher = Result<QString>();
        done = QFuture<Enciphered>();
    });
}

} // namespace tablebee
