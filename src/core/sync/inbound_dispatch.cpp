/*
 * Receives enciphered sync messages from the room client, deciphers and parses each one on the
 * thread pool, and hands the results on in arrival order using a sequence number and a map of
 * finished results. dispatch offers every message to CatchUp and then Delivery, and only if both
 * decline does it choose by title. Full-sync titles go straight to FullSync. The other titles go
 * to coroutine handlers that write the change through DatabaseService and emit the matching
 * SyncEvents signal. Each handler holds a QPointer and stops after any await that outlives the
 * dispatch; otherwise it ends by emitting messageHandled.
 */
#include "inbound_dispatch.h"

#include "cipher/crypto_js_aes.h"
#include "received_records.h"
#include "sync_store.h"
#include "util/background_thread.h"
#include "util/logging.h"
#include "util/when_finished.h"

#include <QPointer>
#include <QtConcurrent/QtConcurrentRun>

#include <QCoro/QCoroFuture>

namespace tablebee {

using namespace sync;

namespace {

// A member of userInfo when it is a text.
std::optional<QString> infoText(const Json &info, const char *key)
{
    // Anything other than a JSON string counts as absent: {"orderNumber": 12} yields nullopt, so a
    // numeric order number is treated as if it were missing.
    if (!info.is_object())
        return std::nullopt;
    auto it = info.find(key);
    if (it == info.end() || !it->is_string())
        return std::nullopt;
    return fromStd(it->get_ref<const std::string &>());
}

// The returned pointer points into `info`, so it is valid only while `info` lives unchanged; a
// member that is an array or a text gives null, just like a missing one.
const Json *infoObject(const Json &info, const char *key)
{
    if (!info.is_object())
        return nullptr;
    auto it = info.find(key);
    return it != info.end() && it->is_object() ? &*it : nullptr;
}

} // namespace

// The references are kept, not owned; the class comment requires each of them to outlive the
// dispatch.
InboundDispatch::InboundDispatch(DatabaseService &db, FullSync &fullSync, CatchUp &catchUp, Delivery &delivery,
                                 SyncEvents &events, const SyncServiceOptions &options, QObject *parent)
    : QObject(parent)
    , m_db(db)
    , m_fullSync(fullSync)
    , m_catchUp(catchUp)
    , m_delivery(delivery)
    , m_events(events)
    , m_options(options)
{
    // Messages that CatchUp or Delivery claim in dispatch are finished by them, and these
    // connections make their end appear as this object's messageHandled too.
    connect(&m_catchUp, &CatchUp::handled, this, &InboundDispatch::messageHandled);
    connect(&m_delivery, &Delivery::handled, this, &InboundDispatch::messageHandled);
}

// Server and peer-to-peer messages take the same path; the source only shows up in peerId.
void InboundDispatch::onServerMessageReceived(Json payload, const QString &peerId)
{
    receive(std::move(payload), peerId);
}

void InboundDispatch::onP2PMessageReceived(Json payload, const QString &peerId)
{
    receive(std::move(payload), peerId);
}

// Drops happen in two places. A payload that is not a string, or is over the size limit, is
// dropped here at once. A text that fails to decipher or parse is dropped later, in its turn in
// the arrival order.
void InboundDispatch::receive(Json payload, const QString &peerId)
{
    // Called again from the continuation below, after this function returned: captures by value.
    auto drop = [this, peer = peerId.isEmpty() ? QStringLiteral("?") : peerId](const QString &reason) {
        qCWarning(lcSync).noquote() << "dropped a message from" << peer << "-" << reason;
        Q_EMIT messageDropped(reason);
    };
    if (payload.is_null()) {
        // The older-form listener's call for every message of the current form: not worth a
        // warning each time.
        Q_EMIT messageDropped(QStringLiteral("not a text"));
        return;
    }
    // Objects, numbers and arrays are warned about, unlike the null payload above.
    if (!payload.is_string())
        return drop(QStringLiteral("not a text"));
    // Moved, never copied: a full-sync answer is tens of megabytes.
    std::string text = std::move(payload.get_ref<std::string &>());
    // The size check runs before any pool work: with a limit of 1000, a 1001-byte text is dropped
    // and never deciphered.
    if (qsizetype(text.size()) > m_options.maxCipherTextBytes)
        return drop(QStringLiteral("%1 bytes, over the limit of %2").arg(text.size()).arg(m_options.maxCipherTextBytes));

    // Deciphering and decoding run on the thread pool, several at once; the results are
    // handed to the handlers in the order the messages arrived, so that a small "checkout"
    // deciphered quickly cannot overtake the larger "orderMade" it belongs to.
    const quint64 seq = m_nextArrival++;
    // The pass phrase is copied into the task, so the pool thread never reads m_options.
    const QString phrase = m_options.passPhrase;
    // The result is wrapped in a shared_ptr, so taking it out of the future copies a pointer and
    // not a whole decoded message.
    auto decoding = QtConcurrent::run([text = std::move(text), phrase]() -> std::shared_ptr<Result<Message>> {
        runAsBackgroundThread();
        // A decryption failure becomes a failed Result carrying the cipher's own error text, and
        // the continuation turns it into a drop.
        auto plain = CryptoJSAES::decryptString(QString::fromStdString(text), phrase);
        if (!plain)
            return std::make_shared<Result<Message>>(fail(QStringLiteral("does not decipher: ") + plain.error()));
        // A parse failure keeps the parser's error unchanged as the drop reason.
        auto message = parseMessage(*plain);
        if (!message)
            return std::make_shared<Result<Message>>(fail(message.error()));
        return std::make_shared<Result<Message>>(std::move(message));
    });
    // By the time this runs, receive has returned: seq, drop and peerId travel by value inside the
    // lambda.
    whenFinished(this, decoding, [this, seq, drop, peerId](const QFuture<std::shared_ptr<Result<Message>>> &done) {
        // Every arrival must take its place in the order, or the ones behind it would wait for ever.
        auto result = done.resultCount() > 0
            ? done.result()
            : std::make_shared<Result<Message>>(fail(QStringLiteral("could not be decoded")));
        // The map is ordered by sequence number, so its first entry is always the oldest finished
        // arrival.
        m_decoded.emplace(seq, Decoded{std::move(result), drop, peerId});
        // Every consecutive finished result is drained in one pass. For example, with 0 and 2
        // finished and 1 still deciphering, only 0 is handed on and 2 waits; when 1 finishes, 1
        // and then 2 go out together.
        while (!m_decoded.empty() && m_decoded.begin()->first == m_nextDispatch) {
            Decoded next = std::move(m_decoded.begin()->second);
            m_decoded.erase(m_decoded.begin());
            // The counter moves on before the handler runs, so a failed result advances the order
            // just as a dispatched one does.
            ++m_nextDispatch;
            // A failed result is reported through the drop captured for that arrival, so the
            // warning names the right peer.
            if (!next.result->ok())
                next.drop(next.result->error());
            else
                dispatch(std::move(*next.result).value(), next.peerId);
        }
    });
}

// Titles nobody recognises still end in messageHandled, so each message that reaches dispatch ends
// in messageHandled, either here, in a handler, or through the signals of CatchUp and Delivery.
void InboundDispatch::dispatch(Message m, const QString &peerId)
{
    const QString &t = m.title;
    if (m_catchUp.handle(m, peerId) || m_delivery.handle(m))
        return; // they report their own end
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
        // For the full-sync titles, messageHandled is emitted as soon as FullSync has been called,
        // whatever FullSync then does with the message.
        m_fullSync.answer(std::move(m.userInfo), peerId);
        Q_EMIT messageHandled(t);
    } else if (t == QLatin1String(title::syncAnswerPart)) {
        m_fullSync.collectPart(std::move(m.userInfo), peerId, m.bytes);
        Q_EMIT messageHandled(t);
    } else if (t == QLatin1String(title::syncPhotoWant)) {
        m_fullSync.answerPhotoWant(std::move(m.userInfo), peerId);
        Q_EMIT messageHandled(t);
    } else if (t == QLatin1String(title::syncPhotos)) {
        m_fullSync.collectPhotos(std::move(m.userInfo), peerId, m.bytes);
        Q_EMIT messageHandled(t);
    } else if (t == QLatin1String(title::syncTaken)) {
        // noteTaken receives userInfo without a move; it is the only full-sync call here that does
        // not take ownership.
        m_fullSync.noteTaken(m.userInfo, peerId);
        Q_EMIT messageHandled(t);
    } else if (t == QLatin1String(title::syncAnswer)) {
        // Only an object is an answer; anything else is ignored.
        if (m.userInfo.is_object())
            m_fullSync.collect(std::move(m.userInfo));
        Q_EMIT messageHandled(t);
    } else {
        // syncOrderNumber is only logged; nothing is stored for it.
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
// `alive` guards against the dispatch going away while a database step runs.
#define TB_RESUME_OR_RETURN \
    if (!alive)             \
    co_return

// dispatch does not await the handlers; following the class comment, each one queues its first
// database step as soon as it starts, which keeps the database in arrival order.
QCoro::Task<void> InboundDispatch::handleOrderMade(Message m)
{
    // `alive` becomes null if the dispatch is destroyed while an await is pending;
    // TB_RESUME_OR_RETURN ends the coroutine then without emitting anything.
    QPointer<InboundDispatch> alive(this);
    // A message without a bill object stores nothing and emits only messageHandled.
    if (const Json *json = infoObject(m.userInfo, "bill")) {
        auto bill = readReceivedBill(*json);
        if (!bill) {
            qCWarning(lcSync).noquote() << "orderMade: unreadable bill:" << bill.error();
        } else {
            // The bill is copied into the lambda, which runs on the database side through
            // m_db.run.
            auto storing = m_db.run([b = *bill](DatabaseWorker &w) { return storeReceivedBill(w, b); });
            auto stored = co_await storing;
            TB_RESUME_OR_RETURN;
            if (!stored) {
                qCWarning(lcSync).noquote() << "orderMade:" << stored.error();
                Q_EMIT storeFailed();
            }
            // Heard of even when the bill was already here or could not be stored.
            Q_EMIT m_events.orderMade(stored ? stored->here : *bill);
            if (stored)
                Q_EMIT billStored(stored->here, stored->clash);
        }
    }
    Q_EMIT messageHandled(m.title);
}

// Unlike orderMade, orderChanged emits its SyncEvents signal only after a successful store, and a
// missing bill object is logged as unreadable.
QCoro::Task<void> InboundDispatch::handleOrderChanged(Message m)
{
    QPointer<InboundDispatch> alive(this);
    const Json *json = infoObject(m.userInfo, "bill");
    auto bill = json ? readReceivedBill(*json) : Result<Bill>(fail(QStringLiteral("no bill object")));
    if (!bill) {
        qCWarning(lcSync).noquote() << "orderChanged: unreadable bill:" << bill.error();
    } else {
        auto storing = m_db.run([b = *bill](DatabaseWorker &w) { return storeReceivedBill(w, b); });
        auto stored = co_await storing;
        TB_RESUME_OR_RETURN;
        if (!stored) {
            qCWarning(lcSync).noquote() << "orderChanged:" << stored.error();
            Q_EMIT storeFailed();
        } else {
            Q_EMIT m_events.orderChanged(stored->here);
            Q_EMIT billStored(stored->here, stored->clash);
        }
    }
    Q_EMIT messageHandled(m.title);
}

QCoro::Task<void> InboundDispatch::handleCheckout(Message m)
{
    QPointer<InboundDispatch> alive(this);
    // The second key is looked up under the spelling "billNmber" exactly as written.
    auto number = infoText(m.userInfo, "orderNumber");
    if (!number)
        number = infoText(m.userInfo, "billNmber");
    // How many lines the kitchen marked ready; older kitchens say nothing, meaning all of them.
    std::optional<int> lines;
    // A cookedLines that is absent or null leaves `lines` empty. Any other value must be an
    // integer from 0 to 1048576 (1 << 20): -1, 2.5 and "3" all drop the whole checkout, while 4
    // gives lines = 4.
    if (auto it = m.userInfo.is_object() ? m.userInfo.find("cookedLines") : m.userInfo.end();
        m.userInfo.is_object() && it != m.userInfo.end() && !it->is_null()) {
        if (!it->is_number_integer() || it->get<qint64>() < 0 || it->get<qint64>() > (1 << 20)) {
            qCWarning(lcSync) << "checkout: \"cookedLines\" is not a line count; dropped";
            Q_EMIT messageHandled(m.title);
            co_return;
        }
        lines = int(it->get<qint64>());
    }
    // Without an order number, nothing is marked and no checkout signal is emitted.
    if (number) {
        auto marking = m_db.markBillAsCooked(*number, lines);
        const bool marked = co_await marking;
        TB_RESUME_OR_RETURN;
        if (!marked)
            Q_EMIT storeFailed();
        // The bill as stored: the checkout may cover fewer lines than the bill holds here.
        auto reading = m_db.getBillByOrderNumber(*number);
        // If the read fails, or finds no bill, the checkout signal carries nullopt in place of a
        // bill.
        const Result<std::optional<Bill>> stored = co_await reading;
        TB_RESUME_OR_RETURN;
        // Heard of even when the local mark failed.
        Q_EMIT m_events.checkout(*number, stored ? *stored : std::nullopt);
    }
    Q_EMIT messageHandled(m.title);
}

QCoro::Task<void> InboundDispatch::handleBillAlreadyPaid(Message m)
{
    QPointer<InboundDispatch> alive(this);
    // The order number is taken from the orderNumber key first and from the body text otherwise;
    // an empty text skips the store, just as a missing one does.
    auto number = infoText(m.userInfo, "orderNumber");
    if (!number)
        number = m.bodyText();
    if (number && !number->isEmpty()) {
        auto marking = m_db.run([n = *number](DatabaseWorker &w) { return storePaid(w, n); });
        const Result<bool> marked = co_await marking;
        TB_RESUME_OR_RETURN;
        // Told once: a payment heard again, or of a bill not stored here, changes nothing.
        if (!marked) {
            qCWarning(lcSync).noquote() << m.title << ":" << marked.error();
            Q_EMIT storeFailed();
        } else if (*marked) {
            Q_EMIT m_events.billPaid(*number);
        }
    }
    Q_EMIT messageHandled(m.title);
}

// The "action" member, not the title, chooses the store step. An action that is missing or unknown
// stores nothing, yet `stored` stays ok, so dishesChanged is still emitted.
QCoro::Task<void> InboundDispatch::handleDish(Message m)
{
    QPointer<InboundDispatch> alive(this);
    const Json *json = infoObject(m.userInfo, "dish");
    if (!json) {
        Q_EMIT messageHandled(m.title);
        co_return;
    }
    auto dish = readReceivedDish(*json);
    if (!dish) {
        qCWarning(lcSync).noquote() << m.title << ": unreadable dish:" << dish.error();
        Q_EMIT messageHandled(m.title);
        co_return;
    }
    const auto action = infoText(m.userInfo, "action").value_or(QString());
    Status stored = ok();
    if (action == QLatin1String(title::dishAdded)) {
        auto adding = m_db.run([d = *dish](DatabaseWorker &w) { return storeAddedDish(w, d); });
        auto added = co_await adding;
        TB_RESUME_OR_RETURN;
        if (!added)
            stored = fail(added.error());
    } else if (action == QLatin1String(title::dishUpdated)) {
        // The previous name and category go along with the dish, so that storeUpdatedDish can work
        // with the dish's values from before the update.
        auto updating = m_db.run([d = *dish, previousName = infoText(m.userInfo, "previousName"),
                                  previousCategory = infoText(m.userInfo, "previousCategory")](DatabaseWorker &w) {
            return storeUpdatedDish(w, d, previousName, previousCategory);
        });
        stored = co_await updating;
        TB_RESUME_OR_RETURN;
    }
    if (stored)
        Q_EMIT m_events.dishesChanged();
    else
        qCWarning(lcSync).noquote() << m.title << ":" << stored.error();
    Q_EMIT messageHandled(m.title);
}

// `deleted` starts true, so a message missing the name or the category still emits dishesChanged
// after its warning.
QCoro::Task<void> InboundDispatch::handleDishDeleted(Message m)
{
    QPointer<InboundDispatch> alive(this);
    const auto name = infoText(m.userInfo, "dishName");
    const auto category = infoText(m.userInfo, "dishCategory");
    bool deleted = true;
    if (name && category) {
        auto deleting = m_db.run(
            [n = *name, c = *category](DatabaseWorker &w) { return w.deleteDishByNameAndCategory(n, c); });
        deleted = co_await deleting;
        TB_RESUME_OR_RETURN;
    } else {
        // An id alone belongs to the sender's database and would name another dish here.
        qCWarning(lcSync) << "dishDeleted without dish name and category; nothing deleted";
    }
    if (deleted)
        Q_EMIT m_events.dishesChanged();
    Q_EMIT messageHandled(m.title);
}

QCoro::Task<void> InboundDispatch::handleCategory(Message m)
{
    QPointer<InboundDispatch> alive(this);
    // The category name comes from the body text; without one the message is only reported as
    // handled.
    const auto name = m.bodyText();
    if (!name) {
        Q_EMIT messageHandled(m.title);
        co_return;
    }
    const auto action = infoText(m.userInfo, "action").value_or(QString());
    // An action other than added or deleted leaves `done` true, so categoriesChanged is emitted
    // with nothing written.
    bool done = true;
    if (action == QLatin1String(title::dishCategoryAdded)) {
        if (auto valid = rules::checkCategoryName(*name); !valid) {
            qCWarning(lcSync).noquote() << m.title << ": refused:" << valid.error();
            Q_EMIT messageHandled(m.title);
            co_return;
        }
        // A category that already exists here counts as added. A failure to read the local list
        // counts as failure, and addCategory is then never called.
        auto adding = m_db.run([n = *name](DatabaseWorker &w) {
            auto local = w.getAllCategories();
            if (!local)
                return false;
            return local->contains(n) || w.addCategory(n);
        });
        done = co_await adding;
        TB_RESUME_OR_RETURN;
    } else if (action == QLatin1String(title::dishCategoryDeleted)) {
        auto deleting = m_db.deleteCategory(*name);
        done = co_await deleting;
        TB_RESUME_OR_RETURN;
    }
    if (done)
        Q_EMIT m_events.categoriesChanged();
    else
        qCWarning(lcSync).noquote() << m.title << ": the category change could not be stored";
    Q_EMIT messageHandled(m.title);
}

// staffAdded without a staff object leaves `done` ok, so staffChanged is emitted with nothing
// stored.
QCoro::Task<void> InboundDispatch::handleStaff(Message m)
{
    QPointer<InboundDispatch> alive(this);
    const auto action = infoText(m.userInfo, "action").value_or(QString());
    Status done = ok();
    if (action == QLatin1String(title::staffAdded)) {
        if (const Json *json = infoObject(m.userInfo, "staff")) {
            auto staff = readReceivedStaff(*json);
            if (!staff) {
                done = fail(QStringLiteral("unreadable staff: ") + staff.error());
            } else {
                auto adding = m_db.run([s = *staff](DatabaseWorker &w) { return storeNewStaff(w, s); });
                auto added = co_await adding;
                TB_RESUME_OR_RETURN;
                if (!added)
                    done = fail(added.error());
            }
        }
    } else if (action == QLatin1String(title::staffDeleted)) {
        // The staff code is taken from the staffCode key first and from the body text otherwise;
        // with neither, nothing is deleted.
        auto code = infoText(m.userInfo, "staffCode");
        if (!code)
            code = m.bodyText();
        if (code) {
            auto deleting = m_db.deleteStaff(*code);
            const bool deleted = co_await deleting;
            TB_RESUME_OR_RETURN;
            if (!deleted)
                done = fail(QStringLiteral("cannot delete staff"));
        }
    }
    if (done)
        Q_EMIT m_events.staffChanged();
    else
        qCWarning(lcSync).noquote() << m.title << ":" << done.error();
    Q_EMIT messageHandled(m.title);
}

QCoro::Task<void> InboundDispatch::handleBranding(Message m)
{
    QPointer<InboundDispatch> alive(this);
    if (const Json *json = infoObject(m.userInfo, "brandingSettings")) {
        // Settings that cannot be read and settings that the rules refuse both end in the same
        // warning, and nothing is written for either.
        auto settings = BrandingSettings::fromSyncData(*json);
        if (settings)
            if (auto valid = rules::checkBranding(*settings); !valid)
                settings = fail(QStringLiteral("refused: ") + valid.error());
        if (!settings) {
            qCWarning(lcSync).noquote() << "brandingSettingsChanged:" << settings.error();
        } else {
            auto applying = m_db.updateBrandingSettingsFromSync(*settings);
            const bool applied = co_await applying;
            TB_RESUME_OR_RETURN;
            // When the update reports false, no signal is emitted and no warning is logged.
            if (applied)
                Q_EMIT m_events.brandingChanged();
        }
    }
    Q_EMIT messageHandled(m.title);
}

#undef TB_RESUME_OR_RETURN

} // namespace tablebee
