/*
 * Runs one device under script control. It owns the device and its services and answers JSON
 * commands with JSON objects. execute() reads "cmd" and hands each command to a handler, which
 * checks its fields with the readers below and calls the state layer, the order placement, the
 * payment or the database worker. recordEvents() logs sync signals into m_events and counts
 * handled and sent messages by title. "wait" validates a condition with checkCondition() and then
 * polls holds() in waitUntil() until it is true or times out. start() must open the database and
 * messaging before commands that use them. Each coroutine that suspends checks a QPointer
 * afterwards, in case the session was destroyed meanwhile.
 */
#include "device_session.h"

#include "records/record_rules.h"
#include "util/clock.h"
#include "database/sqlite_connection.h"

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QMetaEnum>
#include <QPointer>

#include <QCoro/QCoroFuture>
#include <QCoro/QCoroTimer>

#include <chrono>
#include <cmath>
#include <stdexcept>

namespace tablebee {

namespace {

// Every refused or failed command answers in this shape: {"ok": false, "error": text}.
Json failure(const QString &error)
{
    Json a = Json::object();
    a["ok"] = false;
    a["error"] = toStd(error);
    return a;
}

Json success()
{
    Json a = Json::object();
    a["ok"] = true;
    return a;
}

// Wall-clock microseconds, so a start stamp in an answer can be set beside stamps taken elsewhere
// on the same clock.
qint64 nowUs()
{
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

/// A command's field of the wrong type or out of range: the command's answer is its error.
struct BadField : std::invalid_argument {
    using std::invalid_argument::invalid_argument;
};

// The message names the key and what it should be, for example "\"price\" is a number", and is
// thrown as BadField out of the reader that called it.
[[noreturn]] void badField(const char *key, const QString &what)
{
    throw BadField(QStringLiteral("\"%1\" is %2").arg(QLatin1String(key), what).toStdString());
}

// Fields of a command: absent or null gives none; present, they must have the right type.
const Json *field(const Json &c, const char *key)
{
    if (!c.is_object())
        return nullptr;
    auto it = c.find(key);
    // Absent and JSON null are treated alike, so {"note": null} means no note.
    return it == c.end() || it->is_null() ? nullptr : &*it;
}

std::optional<QString> text(const Json &c, const char *key)
{
    const Json *v = field(c, key);
    if (!v)
        return std::nullopt;
    // No conversion is attempted: 5 given for a text field is refused, not turned into "5".
    if (!v->is_string())
        badField(key, QStringLiteral("a text"));
    return fromStd(v->get_ref<const std::string &>());
}

std::optional<double> number(const Json &c, const char *key)
{
    const Json *v = field(c, key);
    if (!v)
        return std::nullopt;
    // Integer and float JSON numbers are both accepted.
    if (!v->is_number() || !std::isfinite(v->get<double>()))
        badField(key, QStringLiteral("a number"));
    return v->get<double>();
}

/// A whole number from `min` to `max` (2.0 counts as 2; 2.5, "2" and 1e20 are refused).
std::optional<qint64> integer(const Json &c, const char *key, qint64 min, qint64 max)
{
    const Json *v = field(c, key);
    if (!v)
        return std::nullopt;
    // badField throws, so a call to refuse() never falls through to the lines after it.
    const auto refuse = [&] { badField(key, QStringLiteral("a whole number from %1 to %2").arg(min).arg(max)); };
    qint64 value = 0;
    if (v->is_number_integer()) {
        // An unsigned value above max is refused before get<qint64>, which would otherwise wrap a
        // value such as 18446744073709551615 to -1.
        if (v->is_number_unsigned() && v->get<std::uint64_t>() > std::uint64_t(max))
            refuse();
        value = v->get<qint64>();
    } else if (v->is_number_float()) {
        const double d = v->get<double>();
        // The negated form also refuses NaN. 1e20 fails the range check and 2.5 fails the floor
        // check.
        if (!(d >= double(min) && d <= double(max)) || d != std::floor(d))
            refuse();
        value = qint64(d);
    } else {
        refuse();
    }
    // Catches signed integers below min, which the branches above let through.
    if (value < min || value > max)
        refuse();
    return value;
}

std::optional<bool> flag(const Json &c, const char *key)
{
    const Json *v = field(c, key);
    if (!v)
        return std::nullopt;
    if (!v->is_boolean())
        badField(key, QStringLiteral("true or false"));
    return v->get<bool>();
}

// Absent gives null and the caller decides whether that is allowed; present but not an object
// throws.
const Json *object(const Json &c, const char *key)
{
    const Json *v = field(c, key);
    if (v && !v->is_object())
        badField(key, QStringLiteral("an object"));
    return v;
}

/// The largest photo the device program makes for a dish (the dish editor's are far smaller).
constexpr qint64 kMaxPhotoBytes = 10'000'000;
/// The largest count a "wait" compares with.
constexpr qint64 kMaxWaitCount = 1'000'000'000;

/// Photo bytes for a test menu: `size` bytes that differ from dish to dish.
QByteArray samplePhoto(qint64 size, const QString &seed)
{
    // Chains SHA-256 digests of 32 bytes each from the seed. For size 100 it appends four blocks
    // (128 bytes) and truncates to 100, so the same seed always gives the same bytes.
    QByteArray bytes;
    bytes.reserve(size);
    QByteArray block = QCryptographicHash::hash(seed.toUtf8(), QCryptographicHash::Sha256);
    while (bytes.size() < size) {
        bytes.append(block);
        block = QCryptographicHash::hash(block, QCryptographicHash::Sha256);
    }
    bytes.truncate(size);
    return bytes;
}

} // namespace

DeviceSession::DeviceSession(const QStringList &arguments, QObject *parent)
    : QObject(parent), m_device(arguments)
{
    // Connected in the constructor, so events from the first command on are recorded.
    recordEvents();
    m_lastTick.start();
    // The probe is set for every 5 ms, so any time beyond 5 ms between ticks is counted as a stall
    // of the event loop. A tick after 47 ms records 42 if that is the longest so far.
    connect(&m_stallProbe, &QTimer::timeout, this, [this] {
        m_longestStallMs = std::max(m_longestStallMs, m_lastTick.restart() - 5);
    });
    m_stallProbe.start(5);
}

void DeviceSession::setRole(std::optional<UserRole> role)
{
    // The composition hands the state's role on to the sync service.
    m_state.setCurrentRole(role);
}

DeviceSession::~DeviceSession() = default;

// Appends to m_events in arrival order with a microsecond stamp. "events" returns the list and
// "wait" with an "event" condition counts in it.
void DeviceSession::record(const char *event, const QString &detail)
{
    Json e = Json::object();
    e["event"] = event;
    e["detail"] = toStd(detail);
    e["atUs"] = nowUs();
    m_events.push_back(std::move(e));
}

void DeviceSession::recordEvents()
{
    // The state layer's router (made with the device, so connected first) has acted on each
    // change by the time it is recorded here.
    const SyncEvents &events = m_services.sync.events();
    connect(&events, &SyncEvents::orderMade, this, [this](const Bill &bill) { record("orderMade", bill.orderNumber); });
    connect(&events, &SyncEvents::orderChanged, this,
            [this](const Bill &bill) { record("orderChanged", bill.orderNumber); });
    connect(&events, &SyncEvents::checkout, this, [this] { record("checkout", QString()); });
    connect(&events, &SyncEvents::billPaid, this, [this](const QString &number) { record("billPaid", number); });
    connect(&events, &SyncEvents::billsChanged, this, [this] { record("billsChanged", QString()); });
    connect(&events, &SyncEvents::syncRequested, this, [this] { record("syncRequested", QString()); });
    connect(&events, &SyncEvents::syncCompleted, this,
            [this](bool ok) { record("syncCompleted", ok ? QStringLiteral("ok") : QStringLiteral("failed")); });
    // Counted, not logged: a test waits for the messages it caused to be handled everywhere.
    connect(&m_services.sync, &SyncService::messageHandled, this, [this](const QString &title) { ++m_handled[title]; });
    connect(&m_services.sync, &SyncService::messageRefused, this,
            [this](const QString &title) { record("messageRefused", title); });
    // What a station would show its user.
    connect(&m_state, &AppState::errorOccurred, this, [this](const QString &message) { record("error", message); });
    // Only messages that went out are counted; a failed send leaves m_sent as it was.
    connect(&m_services.sync, &SyncService::messageSent, this, [this](const QString &title, bool sent) {
        if (sent)
            ++m_sent[title];
    });
}

// Steps run in order: database, then messaging initialisation, then connecting to `room`. A
// failure or a destroyed session ends the chain with a failure answer.
QCoro::Task<Json> DeviceSession::start(std::optional<QString> room)
{
    QPointer<DeviceSession> alive(this);
    m_room = room;
    auto opening = m_services.database.open();
    const Status opened = co_await opening;
    if (!alive)
        co_return failure(QStringLiteral("stopped"));
    if (!opened)
        co_return failure(QStringLiteral("cannot open the database: ") + opened.error());
    auto initialising = m_services.messaging.initialize();
    Result<Done> ready = co_await initialising;
    if (!alive)
        co_return failure(QStringLiteral("stopped"));
    if (!ready)
        co_return failure(ready.error());
    // Joining goes on by itself (with retries); "wait" with {"connected": true} follows it.
    (void)m_services.messaging.connect(m_room);
    Json answer = success();
    answer["dataDir"] = toStd(m_services.paths.dataDir);
    co_return answer;
}

// Gives a running connection step up to 15 s, checked every 20 ms, before the sync service is shut
// down.
QCoro::Task<void> DeviceSession::stop()
{
    // Nothing may be left waiting when the event loop ends: a connection step still running
    // is told to stop and given a moment to return.
    QPointer<DeviceSession> alive(this);
    m_services.messaging.stop();
    QElapsedTimer waited;
    waited.start();
    while (m_services.messaging.isConnecting() && waited.elapsed() < 15000) {
        auto pause = QCoro::sleepFor(std::chrono::milliseconds(20));
        co_await pause;
        if (!alive)
            co_return;
    }
    auto leaving = m_services.sync.shutdown();
    co_await leaving;
}

QCoro::Task<Json> DeviceSession::execute(Json c)
{
    QPointer<DeviceSession> alive(this);
    if (!c.is_object())
        co_return failure(QStringLiteral("a command is a JSON object"));
    // A missing "cmd" reads as empty text and falls through to the "unknown command" answer.
    const QString cmd = text(c, "cmd").value_or(QString());

    if (cmd == QLatin1String("status")) {
        auto s = status();
        Json a = co_await s;
        co_return a;
    }
    if (cmd == QLatin1String("role")) {
        // An unknown or missing role name gives no role and the command is refused without
        // changing the current one.
        const auto role = userRoleFromName(text(c, "role").value_or(QString()));
        if (!role)
            co_return failure(QStringLiteral("role is one of waiter, cook, casher, admin"));
        setRole(role);
        co_return success();
    }
    if (cmd == QLatin1String("addCategory")) {
        const auto name = text(c, "name");
        if (!name)
            co_return failure(QStringLiteral("name is required"));
        if (auto valid = rules::checkCategoryName(*name); !valid)
            co_return failure(valid.error());
        auto adding = m_state.categories().addCategory(*name);
        const bool ok = co_await adding;
        co_return ok ? success() : failure(QStringLiteral("category not added (it may exist already)"));
    }
    if (cmd == QLatin1String("addDish")) {
        const auto name = text(c, "name");
        const auto category = text(c, "category");
        const auto price = number(c, "price");
        // Read before the required-field check, so a bad "photoBytes" throws BadField even when
        // "name" is missing.
        const qint64 photoBytes = integer(c, "photoBytes", 0, kMaxPhotoBytes).value_or(0);
        if (!name || !category || !price)
            co_return failure(QStringLiteral("name, category and price are required"));
        Dish d;
        d.name = *name;
        d.category = *category;
        d.price = *price;
        d.unit = text(c, "unit").value_or(QStringLiteral("plate"));
        // Field rules are checked first, then the category against the stored list, and only then
        // is a photo made.
        if (auto valid = rules::checkDish(d); !valid)
            co_return failure(valid.error());
        // As the dish editor offers them: the categories there are.
        auto listing = m_services.database.getAllCategories();
        const Result<QStringList> categories = co_await listing;
        if (!alive)
            co_return failure(QStringLiteral("stopped"));
        if (!categories)
            co_return failure(categories.error());
        if (auto known = rules::checkDishCategory(d.category, *categories); !known)
            co_return failure(known.error());
        // Photo bytes are seeded by the dish name, so the same name and size give identical
        // photos.
        if (photoBytes > 0)
            d.photo = samplePhoto(photoBytes, *name);
        auto adding = m_state.dishes().addDish(d);
        const bool ok = co_await adding;
        co_return ok ? success() : failure(QStringLiteral("dish not added (it may exist already)"));
    }
    if (cmd == QLatin1String("addStaff")) {
        const auto name = text(c, "name");
        const auto code = text(c, "code");
        if (!name || !code)
            co_return failure(QStringLiteral("name and code are required"));
        Staff s;
        s.staffName = *name;
        s.staffCode = *code;
        s.password = text(c, "password").value_or(QString());
        if (auto valid = rules::checkStaff(s); !valid)
            co_return failure(valid.error());
        auto adding = m_state.staff().addStaff(s);
        const bool ok = co_await adding;
        co_return ok ? success() : failure(QStringLiteral("staff member not added (the code may exist already)"));
    }
    if (cmd == QLatin1String("order")) {
        auto placing = placeOrder(std::move(c));
        Json a = co_await placing;
        co_return a;
    }
    if (cmd == QLatin1String("addToOrder")) {
        auto adding = addToOrder(std::move(c));
        Json a = co_await adding;
        co_return a;
    }
    if (cmd == QLatin1String("ready")) {
        const auto order = text(c, "order");
        if (!order)
            co_return failure(QStringLiteral("order is required"));
        // The kitchen board's own Mark as Ready: the board first, then the bill (tried once
        // more when the write fails), then "checkout" without waiting for it.
        auto finishing = m_state.kitchenOrders().markAsFinished(*order);
        co_await finishing;
        co_return success();
    }
    if (cmd == QLatin1String("pay")) {
        const auto order = text(c, "order");
        if (!order)
            co_return failure(QStringLiteral("order is required"));
        // Pays through the device's own payment path, as a cashier would.
        auto paying = m_device.payment.payBill(*order);
        const PaymentOutcome outcome = co_await paying;
        if (!alive)
            co_return failure(QStringLiteral("stopped"));
        // The payment taken here, beside those heard of ("billPaid").
        if (outcome.ok())
            record("paid", *order);
        co_return outcome.ok() ? success() : failure(outcome.detail);
    }
    if (cmd == QLatin1String("sync")) {
        // "parts": false asks in the single-message form of earlier devices.
        m_services.sync.fullSync().setAskInParts(flag(c, "parts").value_or(true));
        // "photosByFetch": false has the answers carry the photos instead of fetching each once.
        m_services.sync.fullSync().setPhotosByFetch(flag(c, "photosByFetch").value_or(true));
        auto requesting = m_services.sync.requestSync();
        const bool requested = co_await requesting;
        Json a = success();
        a["requested"] = requested;
        co_return a;
    }
    if (cmd == QLatin1String("bills") || cmd == QLatin1String("dishes") || cmd == QLatin1String("staff")
        || cmd == QLatin1String("categories")) {
        // "delivery" matters only for "bills", where each bill is given its kitchen state.
        auto listing = list(cmd, flag(c, "delivery").value_or(false));
        Json a = co_await listing;
        co_return a;
    }
    // Restarting the tick timer as well keeps the time before the reset from being counted after
    // it.
    if (cmd == QLatin1String("resetStall")) {
        m_longestStallMs = 0;
        m_lastTick.restart();
        co_return success();
    }
    if (cmd == QLatin1String("seed")) {
        auto seeding = seed(std::move(c));
        Json a = co_await seeding;
        co_return a;
    }
    if (cmd == QLatin1String("kitchen")) {
        // The kitchen board as the cook's screen shows it.
        Json a = success();
        Json items = Json::array();
        for (const KitchenOrder &o : m_state.kitchenOrders().orders()) {
            Json j = Json::object();
            j["orderNumber"] = toStd(o.orderNumber);
            j["isFinished"] = o.isFinished;
            qsizetype fresh = 0;
            // Counts the lines isLineNew reports for each order on the board.
            for (qsizetype i = 0; i < o.orderedDishes.size(); ++i)
                fresh += o.isLineNew(i) ? 1 : 0;
            j["newLines"] = fresh; // lines added after the kitchen last marked it ready
            items.push_back(std::move(j));
        }
        a["count"] = items.size();
        a["items"] = std::move(items);
        co_return a;
    }
    if (cmd == QLatin1String("events")) {
        Json a = success();
        Json events = Json::array();
        for (const Json &e : m_events)
            events.push_back(e);
        a["events"] = std::move(events);
        co_return a;
    }
    if (cmd == QLatin1String("wait")) {
        // "timeoutMs" may be 0 to 3600000 (default 10000) and "pollMs" 5 to 5000 (default 20).
        const auto limit = std::chrono::milliseconds(integer(c, "timeoutMs", 0, 3'600'000).value_or(10000));
        const auto poll = std::chrono::milliseconds(integer(c, "pollMs", 5, 5000).value_or(20));
        const Json *until = object(c, "until");
        if (!until || until->empty())
            co_return failure(QStringLiteral("until is a non-empty object"));
        // Throws BadField for a wrong condition before any waiting starts.
        checkCondition(*until);
        auto waiting = waitUntil(*until, limit, poll);
        Json a = co_await waiting;
        co_return a;
    }
    // The echoed name is cut to 100 characters.
    co_return failure(QStringLiteral("unknown command \"%1\"").arg(cmd.left(100)));
}

// Reads "dishes" (0 to 100000), "bills" (0 to 1000000), "photoBytes" and "prefix" (default "S").
// The prefix must not be blank and must fit rules::kCodeLength. It then writes everything inside
// one transaction on the database worker.
QCoro::Task<Json> DeviceSession::seed(Json c)
{
    // A large restaurant for trying out a set-up: dishes with photos and paid bills stored here
    // only, in one transaction, and not announced. The same numbers give the same data on
    // every device.
    const int dishes = int(integer(c, "dishes", 0, 100'000).value_or(0));
    const int bills = int(integer(c, "bills", 0, 1'000'000).value_or(0));
    const qint64 photoBytes = integer(c, "photoBytes", 0, kMaxPhotoBytes).value_or(0);
    const QString prefix = text(c, "prefix").value_or(QStringLiteral("S"));
    if (prefix.trimmed().isEmpty() || !rules::fits(prefix, rules::kCodeLength))
        co_return failure(QStringLiteral("prefix is a text of 1 to %1 characters").arg(rules::kCodeLength));
    // The lambda captures by copy because it runs on the database worker.
    auto seeding = m_services.database.run([=](DatabaseWorker &w) -> Status {
        if (auto s = w.ensureOpen(); !s)
            return s;
        Transaction tx(w.connection());
        if (auto s = tx.begin(); !s)
            return s;
        // The dishes' categories exist, as they would on a restaurant's devices.
        auto known = w.getAllCategories();
        if (!known)
            return Status(fail(known.error()));
        // At most ten categories are made, matching the i % 10 used below. For dishes = 3 only
        // categories 0 to 2 are made, and existing names are skipped.
        for (int i = 0; i < std::min(dishes, 10); ++i)
            if (const QString name = QStringLiteral("%1 category %2").arg(prefix).arg(i); !known->contains(name))
                if (!w.addCategory(name))
                    return Status(fail(QStringLiteral("cannot store %1").arg(name)));
        QList<Dish> made;
        for (int i = 0; i < dishes; ++i) {
            Dish d;
            // Dish 13 with prefix "S" is "S dish 0013" in "S category 3", priced 1.0 + 13 * 0.25 =
            // 4.25. Prices repeat every 40 dishes, up to 10.75.
            d.name = QStringLiteral("%1 dish %2").arg(prefix).arg(i, 4, 10, QLatin1Char('0'));
            d.category = QStringLiteral("%1 category %2").arg(prefix).arg(i % 10);
            d.price = 1.0 + (i % 40) * 0.25;
            d.unit = QStringLiteral("plate");
            if (photoBytes > 0)
                d.photo = samplePhoto(photoBytes, d.name);
            if (!w.addDish(d))
                return fail(QStringLiteral("cannot store %1").arg(d.name));
            // The photo is already stored; dropping it keeps the bytes out of `made`, which the
            // bills copy their lines from.
            d.photo.reset();
            made << d;
        }
        for (int i = 0; i < bills; ++i) {
            Bill b;
            // Bill 7 is "S-000007", at table 8, for dish made[7 % size] with count 1 + 7 % 3 = 2.
            b.orderNumber = QStringLiteral("%1-%2").arg(prefix).arg(i, 6, 10, QLatin1Char('0'));
            b.staffCode = QStringLiteral("W01");
            b.tableNumber = QString::number(1 + i % 20);
            // With no dishes seeded, bills have no lines and their total is the total of an empty
            // list.
            if (!made.isEmpty())
                b.orderedDishes = {OrderedDish{made.at(i % made.size()), 1 + i % 3, std::nullopt, 1700000000000 + i}};
            b.billPrice = Bill::totalOf(b.orderedDishes);
            b.alreadyPaid = true;
            b.isCooked = true;
            b.dateStr = QStringLiteral("20261101");
            b.createdAt = 1700000000000 + i;
            if (!w.addBill(b))
                return fail(QStringLiteral("cannot store bill %1").arg(b.orderNumber));
        }
        return tx.commit();
    });
    const Status seeded = co_await seeding;
    if (!seeded)
        co_return failure(seeded.error());
    // The rows were written straight to the database, not through the state layer, so its cached
    // dishes and bills are marked stale.
    m_state.invalidateDishes();
    m_state.invalidateBills();
    co_return success();
}

// Counts links whose ICE state is Connected or Completed and that have at least one open data
// channel.
int DeviceSession::openLinkCount() const
{
    const auto links = m_services.webrtc->links();
    return int(std::count_if(links.begin(), links.end(), [](const auto &link) {
        const bool connected = link.ice == hive::IceConnectionState::Connected || link.ice == hive::IceConnectionState::Completed;
        return connected && link.openChannels > 0;
    }));
}

QCoro::Task<Json> DeviceSession::status()
{
    auto &h = m_services.sync;
    const ConnectionState &connection = h.connection();
    Json a = success();
    a["connected"] = connection.joined();
    // The phase is given by its enumerator name via QMetaEnum, not by its number.
    a["phase"] = QMetaEnum::fromType<ConnectionState::Phase>().valueToKey(int(connection.phase()));
    a["peers"] = connection.peerCount();
    a["queue"] = qint64(h.messageQueue().size());
    a["backend"] = toStd(messagingBackendName(connection.backend()));
    a["room"] = toStd(connection.roomName());
    // JSON null when no role is set.
    a["role"] = h.currentRole() ? Json(toStd(userRoleName(*h.currentRole()))) : Json();
    a["joining"] = h.isJoining();
    a["reconnecting"] = h.isReconnecting();
    a["reconnectAttempts"] = h.reconnectAttempts();
    a["longestStallMs"] = m_longestStallMs;
    const FullSyncProgress &progress = h.fullSync().progress();
    a["syncProgress"] = {{"parts", progress.parts}, {"partsAnnounced", progress.partsAnnounced},
                         {"records", progress.records}, {"recordsAnnounced", progress.recordsAnnounced},
                         {"answered", progress.answered}, {"asked", progress.asked},
                         {"photos", progress.photos}, {"photosWanted", progress.photosWanted}};
    Json links = Json::array();
    for (const auto &link : m_services.webrtc->links())
        links.push_back({{"ice", hive::iceStateName(link.ice)}, {"openChannels", link.openChannels}});
    a["links"] = std::move(links);
    a["openLinks"] = openLinkCount();
    a["kitchenInRoom"] = h.delivery().kitchenInRoom();
    // The bills this device sent or heard of by whether the kitchen has them.
    Json delivery = Json::object();
    // One key per delivery state, holding the number of bills in that state.
    for (const auto &[state, n] : h.delivery().counts())
        delivery[toStd(Delivery::stateName(state))] = n;
    a["delivery"] = std::move(delivery);
    // Copies a per-title counter map into a JSON object, for m_handled and for m_sent.
    const auto byTitle = [](const std::map<QString, qint64> &counts) {
        Json j = Json::object();
        for (const auto &[title, n] : counts)
            j[toStd(title)] = n;
        return j;
    };
    a["handled"] = byTitle(m_handled);
    a["sent"] = byTitle(m_sent);
    co_return a;
}

// Turns a script's "items" (1 to rules::kMaxLines objects with "dish", optional "count" and
// "note") into order lines. The menu is read once, and the first unknown dish name fails the whole
// list.
QCoro::Task<Result<QList<OrderedDish>>> DeviceSession::lines(Json items)
{
    if (!items.is_array() || items.empty() || items.size() > size_t(rules::kMaxLines))
        co_return Result<QList<OrderedDish>>(fail(QStringLiteral("items is a list of 1 to %1 lines").arg(rules::kMaxLines)));
    struct Wanted {
        QString dish;
        int count;
        std::optional<QString> note;
    };
    std::vector<Wanted> wanted;
    for (const Json &item : items) {
        if (!item.is_object())
            co_return Result<QList<OrderedDish>>(fail(QStringLiteral("each item is an object")));
        const auto name = text(item, "dish");
        if (!name)
            co_return Result<QList<OrderedDish>>(fail(QStringLiteral("each item names its \"dish\"")));
        // "count" defaults to 1 and must lie between 1 and rules::kMaxCount; a bad value throws
        // BadField out of this coroutine.
        wanted.push_back({*name, int(integer(item, "count", 1, rules::kMaxCount).value_or(1)), text(item, "note")});
    }
    auto reading = m_services.database.getMenuDishes();
    const Result<QList<Dish>> dishes = co_await reading;
    if (!dishes)
        co_return Result<QList<OrderedDish>>(fail(dishes.error()));
    QList<OrderedDish> out;
    for (const Wanted &w : wanted) {
        // Matches the exact dish name against the menu.
        const auto found = std::find_if(dishes->cbegin(), dishes->cend(), [&](const Dish &d) { return d.name == w.dish; });
        if (found == dishes->cend())
            co_return Result<QList<OrderedDish>>(fail(QStringLiteral("no dish named \"%1\"").arg(w.dish.left(rules::kNameLength))));
        Dish dish = *found; // listed without the photo's bytes: lines carry no photo
        out << OrderedDish::make(dish, w.count, w.note);
    }
    co_return Result<QList<OrderedDish>>(std::move(out));
}

// Builds the lines, then asks the placement for a new bill. Table defaults to "1" and the staff
// code has a default.
QCoro::Task<Json> DeviceSession::placeOrder(Json c)
{
    QPointer<DeviceSession> alive(this);
    auto reading = lines(c.value("items", Json()));
    Result<QList<OrderedDish>> ordered = co_await reading;
    if (!alive)
        co_return failure(QStringLiteral("stopped"));
    if (!ordered)
        co_return failure(ordered.error());
    // Always a new bill: a script says which bill to add to with "addToOrder".
    const qint64 started = nowUs();
    auto placing = m_placement.createNewOrder({*ordered, text(c, "table").value_or(QStringLiteral("1")),
                                               text(c, "staff").value_or(QStringLiteral("W01")),
                                               text(c, "note").value_or(QString())});
    const OrderOutcome outcome = co_await placing;
    if (!outcome.ok())
        co_return failure(outcome.detail);
    Json a = success();
    a["orderNumber"] = toStd(outcome.orderNumber);
    a["startedUs"] = started;
    a["total"] = outcome.total;
    co_return a;
}

// Like placeOrder, but adds the lines to the bill numbered "order" and sends no note.
QCoro::Task<Json> DeviceSession::addToOrder(Json c)
{
    QPointer<DeviceSession> alive(this);
    const auto order = text(c, "order");
    if (!order)
        co_return failure(QStringLiteral("order is required"));
    auto reading = lines(c.value("items", Json()));
    Result<QList<OrderedDish>> added = co_await reading;
    if (!alive)
        co_return failure(QStringLiteral("stopped"));
    if (!added)
        co_return failure(added.error());
    auto adding = m_placement.addToExistingOrder(*order, {*added, text(c, "table").value_or(QStringLiteral("1")),
                                                          text(c, "staff").value_or(QStringLiteral("W01")), {}});
    const OrderOutcome outcome = co_await adding;
    if (!outcome.ok())
        co_return failure(outcome.detail);
    Json a = success();
    a["total"] = outcome.total;
    co_return a;
}

// Lists one kind of record as {"count", "items"}. Any `what` other than bills, dishes or staff
// lists categories.
QCoro::Task<Json> DeviceSession::list(QString what, bool delivery)
{
    auto &db = m_services.database;
    Json items = Json::array();
    if (what == QLatin1String("bills")) {
        auto reading = db.getAllBills();
        const auto bills = co_await reading;
        if (!bills)
            co_return failure(bills.error());
        for (const Bill &b : *bills) {
            Json j = b.toJson();
            // Whether the kitchen has it, as this device knows: sent / inKitchen / late / unknown.
            if (delivery)
                j["kitchen"] = toStd(Delivery::stateName(m_services.sync.delivery().stateOf(b.orderNumber)));
            items.push_back(std::move(j));
        }
    } else if (what == QLatin1String("dishes")) {
        auto reading = db.getAllDishes();
        const auto dishes = co_await reading;
        if (!dishes)
            co_return failure(dishes.error());
        for (const Dish &d : *dishes) {
            Json j = d.toJson();
            // Devices compare photos by this hex SHA-256; empty when the dish has no photo.
            j["photoSha256"] = d.photo ? QCryptographicHash::hash(*d.photo, QCryptographicHash::Sha256).toHex().toStdString()
                                       : std::string();
            items.push_back(std::move(j));
        }
    } else if (what == QLatin1String("staff")) {
        auto reading = db.getAllStaff();
        const auto staff = co_await reading;
        if (!staff)
            co_return failure(staff.error());
        for (const Staff &s : *staff) {
            // The stored hash is compared between devices by a digest of it, never shown.
            Json j = Json::object();
            j["staffName"] = toStd(s.staffName);
            j["staffCode"] = toStd(s.staffCode);
            // The first 16 hex characters of a SHA-256 of the stored password text.
            j["passwordDigest"] =
                QCryptographicHash::hash(s.password.toUtf8(), QCryptographicHash::Sha256).toHex().left(16).toStdString();
            items.push_back(std::move(j));
        }
    } else {
        auto reading = db.getAllCategories();
        const auto categories = co_await reading;
        if (!categories)
            co_return failure(categories.error());
        for (const QString &name : *categories)
            items.push_back(toStd(name));
    }
    Json a = success();
    a["count"] = items.size();
    a["items"] = std::move(items);
    co_return a;
}

// Checks every key of a "wait" condition with the same readers holds() uses later. Any wrong type,
// range or unknown key throws BadField, so holds() can dereference the readers' results without
// checking them.
void DeviceSession::checkCondition(const Json &condition)
{
    // Every key and type is checked before the first look, so that a wrong condition is told
    // at once rather than waited on.
    for (const auto &[key, want] : condition.items()) {
        const char *k = key.c_str();
        if (key == "connected") {
            (void)flag(condition, k);
        } else if (key == "peers" || key == "openLinks") {
            (void)integer(condition, k, 0, 1000);
        } else if (key == "queue" || key == "bills" || key == "dishes" || key == "staff" || key == "categories") {
            (void)integer(condition, k, 0, kMaxWaitCount);
        } else if (key == "order") {
            const Json *order = object(condition, k);
            if (!order || !text(*order, "number"))
                badField(k, QStringLiteral("an object with the order's \"number\""));
            (void)flag(*order, "cooked");
            (void)flag(*order, "paid");
            (void)integer(*order, "lines", 0, rules::kMaxLines);
        } else if (key == "board") {
            const Json *board = object(condition, k);
            if (!board || !text(*board, "number"))
                badField(k, QStringLiteral("an object with the order's \"number\""));
            (void)flag(*board, "finished");
        } else if (key == "handled") {
            const Json *handled = object(condition, k);
            if (!handled || !text(*handled, "title"))
                badField(k, QStringLiteral("an object with a \"title\""));
            (void)integer(*handled, "count", 0, kMaxWaitCount);
        } else if (key == "event") {
            const Json *event = object(condition, k);
            if (!event || !text(*event, "name"))
                badField(k, QStringLiteral("an object with a \"name\""));
            (void)integer(*event, "count", 0, kMaxWaitCount);
        } else {
            // Unknown keys are refused, and the key is cut to 100 characters in the message.
            throw BadField(("unknown condition \"" + key.substr(0, 100) + "\"").c_str());
        }
    }
}

// True only when every key of the condition holds, stopping at the first that does not. "peers",
// "handled" and "event" need at least the given count; the other counts must match exactly.
QCoro::Task<bool> DeviceSession::holds(const Json &condition)
{
    // Read with the same readers checkCondition passed.
    auto &h = m_services.sync;
    const ConnectionState &connection = h.connection();
    auto &db = m_services.database;
    // Dereferences without checking, relying on checkCondition having accepted every count key.
    const auto count = [&condition](const char *key) { return *integer(condition, key, 0, kMaxWaitCount); };
    for (const auto &[key, want] : condition.items()) {
        const char *k = key.c_str();
        if (key == "connected") {
            if (connection.joined() != *flag(condition, k))
                co_return false;
        } else if (key == "peers") {
            // "peers" is a minimum; "openLinks" and "queue" below must be equal.
            if (connection.peerCount() < count(k))
                co_return false;
        } else if (key == "openLinks") {
            if (openLinkCount() != count(k))
                co_return false;
        } else if (key == "queue") {
            if (qint64(h.messageQueue().size()) != count(k))
                co_return false;
        } else if (key == "bills" || key == "dishes") {
            // Counted where they are stored: a wait polled during a large sync must not read
            // every bill and photo again and again beside it.
            const QString sql = key == "bills" ? QStringLiteral("SELECT COUNT(*) FROM t_bill")
                                               : QStringLiteral("SELECT COUNT(*) FROM t_dish");
            // COUNT(*) runs on the database worker, which opens the database first if it is not
            // open.
            auto counting = db.run([sql](DatabaseWorker &w) -> Result<QVariant> {
                if (auto open = w.ensureOpen(); !open)
                    return fail(open.error());
                return w.connection().scalar(sql);
            });
            const Result<QVariant> stored = co_await counting;
            if (!stored || stored->toLongLong() != count(k))
                co_return false;
        } else if (key == "staff") {
            auto reading = db.getAllStaff();
            const auto staff = co_await reading;
            if (!staff || staff->size() != count(k))
                co_return false;
        } else if (key == "categories") {
            auto reading = db.getAllCategories();
            const auto categories = co_await reading;
            if (!categories || categories->size() != count(k))
                co_return false;
        } else if (key == "order") {
            auto reading = db.getBillByOrderNumber(*text(want, "number"));
            const auto bill = co_await reading;
            // Fails both when the read fails and when no bill has that number.
            if (!bill || !*bill)
                co_return false;
            const Bill &b = **bill;
            const auto cooked = flag(want, "cooked");
            const auto paid = flag(want, "paid");
            const auto lines = integer(want, "lines", 0, rules::kMaxLines);
            // Only the properties given are compared; {"number": "..."} alone just needs the bill
            // to exist.
            if ((cooked && b.isCooked != *cooked) || (paid && b.alreadyPaid != *paid)
                || (lines && b.orderedDishes.size() != *lines))
                co_return false;
        } else if (key == "board") {
            // The order on the kitchen board, finished or not when asked.
            const QString number = *text(want, "number");
            const auto finished = flag(want, "finished");
            const auto &board = m_state.kitchenOrders().orders();
            const auto found = std::find_if(board.cbegin(), board.cend(),
                                            [&number](const KitchenOrder &o) { return o.orderNumber == number; });
            if (found == board.cend() || (finished && found->isFinished != *finished))
                co_return false;
        } else if (key == "handled") {
            const auto it = m_handled.find(*text(want, "title"));
            // "count" defaults to 1, so {"title": t} waits for at least one handled message with
            // that title.
            if ((it == m_handled.end() ? 0 : it->second) < integer(want, "count", 0, kMaxWaitCount).value_or(1))
                co_return false;
        } else if (key == "event") {
            const std::string name = toStd(*text(want, "name"));
            const qint64 needed = integer(want, "count", 0, kMaxWaitCount).value_or(1);
            qint64 seen = 0;
            // "detail", when given, must match too (an order number).
            const bool anyDetail = !want.contains("detail");
            for (const Json &e : m_events)
                seen += e["event"] == name && (anyDetail || e["detail"] == want["detail"]) ? 1 : 0;
            if (seen < needed)
                co_return false;
        }
    }
    co_return true;
}

// Checks first and sleeps between checks, so a condition that already holds answers with waitedMs
// near 0. The timeout is tested only after a failed check, so with limit 0 there is still one
// check. With limit 100 and poll 20 there are about six checks.
QCoro::Task<Json> DeviceSession::waitUntil(Json condition, std::chrono::milliseconds limit, std::chrono::milliseconds poll)
{
    QPointer<DeviceSession> alive(this);
    if (!condition.is_object() || condition.empty())
        co_return failure(QStringLiteral("until is a non-empty object"));
    QElapsedTimer elapsed;
    elapsed.start();
    for (;;) {
        bool ok = false;
        // Exceptions from holds() are turned into a failure answer carrying their message instead
        // of leaving waitUntil.
        try {
            auto checking = holds(condition);
            ok = co_await checking;
        } catch (const std::exception &e) {
            co_return failure(QString::fromUtf8(e.what()));
        }
        if (!alive)
            co_return failure(QStringLiteral("stopped"));
        if (ok) {
            Json a = success();
            a["waitedMs"] = elapsed.elapsed();
            co_return a;
        }
        // The failure message gives the limit and the whole condition as JSON.
        if (elapsed.elapsed() > limit.count())
            co_return failure(QStringLiteral("timed out after %1 ms waiting for %2")
                                  .arg(limit.count())
                                  .arg(QString::fromStdString(condition.dump())));
        auto pause = QCoro::sleepFor(poll);
        co_await pause;
        if (!alive)
            co_return failure(QStringLiteral("stopped"));
    }
}

} // namespace tablebee
