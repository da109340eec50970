#include "device_session.h"

#include "util/clock.h"
#include "database/sqlite_connection.h"

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QMetaEnum>
#include <QPointer>

#include <QCoro/QCoroFuture>
#include <QCoro/QCoroTimer>

#include <chrono>

namespace tablebee {

namespace {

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

qint64 nowUs()
{
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

std::optional<QString> text(const Json &c, const char *key)
{
    auto it = c.find(key);
    if (it == c.end() || !it->is_string())
        return std::nullopt;
    return fromStd(it->get<std::string>());
}

std::optional<double> number(const Json &c, const char *key)
{
    auto it = c.find(key);
    if (it == c.end() || !it->is_number())
        return std::nullopt;
    return it->get<double>();
}

/// Photo bytes for a test menu: `size` bytes that differ from dish to dish.
QByteArray samplePhoto(qint64 size, const QString &seed)
{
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
    recordEvents();
    m_lastTick.start();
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
    connect(&m_services.sync, &SyncService::messageSent, this, [this](const QString &title, bool sent) {
        if (sent)
            ++m_sent[title];
    });
}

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
    const QString cmd = text(c, "cmd").value_or(QString());

    if (cmd == QLatin1String("status")) {
        auto s = status();
        Json a = co_await s;
        co_return a;
    }
    if (cmd == QLatin1String("role")) {
        const auto role = userRoleFromName(text(c, "role").value_or(QString()));
        if (!role)
            co_return failure(QStringLiteral("role is one of waiter, cook, casher, admin"));
        setRole(role);
        co_return success();
    }
    if (cmd == QLatin1String("addCategory")) {
        const auto name = text(c, "name");
        if (!name || name->trimmed().isEmpty())
            co_return failure(QStringLiteral("name is required"));
        auto adding = m_state.categories().addCategory(*name);
        const bool ok = co_await adding;
        co_return ok ? success() : failure(QStringLiteral("category not added (it may exist already)"));
    }
    if (cmd == QLatin1String("addDish")) {
        const auto name = text(c, "name");
        const auto category = text(c, "category");
        const auto price = number(c, "price");
        if (!name || !category || !price || name->trimmed().isEmpty())
            co_return failure(QStringLiteral("name, category and price are required"));
        Dish d;
        d.name = *name;
        d.category = *category;
        d.price = *price;
        d.unit = text(c, "unit").value_or(QStringLiteral("plate"));
        if (const auto bytes = number(c, "photoBytes"); bytes && *bytes > 0)
            d.photo = samplePhoto(qint64(*bytes), *name);
        auto adding = m_state.dishes().addDish(d);
        const bool ok = co_await adding;
        co_return ok ? success() : failure(QStringLiteral("dish not added (it may exist already)"));
    }
    if (cmd == QLatin1String("addStaff")) {
        const auto name = text(c, "name");
        const auto code = text(c, "code");
        if (!name || !code || code->trimmed().isEmpty())
            co_return failure(QStringLiteral("name and code are required"));
        Staff s;
        s.staffName = *name;
        s.staffCode = *code;
        s.password = text(c, "password").value_or(QString());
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
        auto requesting = m_services.sync.requestSync();
        const bool requested = co_await requesting;
        Json a = success();
        a["requested"] = requested;
        co_return a;
    }
    if (cmd == QLatin1String("bills") || cmd == QLatin1String("dishes") || cmd == QLatin1String("staff")
        || cmd == QLatin1String("categories")) {
        auto listing = list(cmd, c.value("delivery", false));
        Json a = co_await listing;
        co_return a;
    }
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
        const auto limit = std::chrono::milliseconds(qint64(number(c, "timeoutMs").value_or(10000)));
        const auto poll = std::chrono::milliseconds(std::clamp(qint64(number(c, "pollMs").value_or(20)), qint64(5), qint64(5000)));
        auto waiting = waitUntil(c.value("until", Json::object()), limit, poll);
        Json a = co_await waiting;
        co_return a;
    }
    co_return failure(QStringLiteral("unknown command \"%1\"").arg(cmd));
}

QCoro::Task<Json> DeviceSession::seed(Json c)
{
    // A large restaurant for trying out a set-up: dishes with photos and paid bills stored here
    // only, in one transaction, and not announced. The same numbers give the same data on
    // every device.
    const int dishes = int(number(c, "dishes").value_or(0));
    const int bills = int(number(c, "bills").value_or(0));
    const qint64 photoBytes = qint64(number(c, "photoBytes").value_or(0));
    const QString prefix = text(c, "prefix").value_or(QStringLiteral("S"));
    if (dishes < 0 || bills < 0 || dishes > 100000 || bills > 1000000 || photoBytes < 0 || photoBytes > 10'000'000)
        co_return failure(QStringLiteral("dishes, bills or photoBytes out of range"));
    auto seeding = m_services.database.run([=](DatabaseWorker &w) -> Status {
        if (auto s = w.ensureOpen(); !s)
            return s;
        Transaction tx(w.connection());
        if (auto s = tx.begin(); !s)
            return s;
        QList<Dish> made;
        for (int i = 0; i < dishes; ++i) {
            Dish d;
            d.name = QStringLiteral("%1 dish %2").arg(prefix).arg(i, 4, 10, QLatin1Char('0'));
            d.category = QStringLiteral("%1 category %2").arg(prefix).arg(i % 10);
            d.price = 1.0 + (i % 40) * 0.25;
            d.unit = QStringLiteral("plate");
            if (photoBytes > 0)
                d.photo = samplePhoto(photoBytes, d.name);
            if (!w.addDish(d))
                return fail(QStringLiteral("cannot store %1").arg(d.name));
            d.photo.reset();
            made << d;
        }
        for (int i = 0; i < bills; ++i) {
            Bill b;
            b.orderNumber = QStringLiteral("%1-%2").arg(prefix).arg(i, 6, 10, QLatin1Char('0'));
            b.staffCode = QStringLiteral("W01");
            b.tableNumber = QString::number(1 + i % 20);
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
    m_state.invalidateDishes();
    m_state.invalidateBills();
    co_return success();
}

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
    a["phase"] = QMetaEnum::fromType<ConnectionState::Phase>().valueToKey(int(connection.phase()));
    a["peers"] = connection.peerCount();
    a["queue"] = qint64(h.messageQueue().size());
    a["backend"] = toStd(messagingBackendName(connection.backend()));
    a["room"] = toStd(connection.roomName());
    a["role"] = h.currentRole() ? Json(toStd(userRoleName(*h.currentRole()))) : Json();
    a["joining"] = h.isJoining();
    a["reconnecting"] = h.isReconnecting();
    a["reconnectAttempts"] = h.reconnectAttempts();
    a["longestStallMs"] = m_longestStallMs;
    Json links = Json::array();
    for (const auto &link : m_services.webrtc->links())
        links.push_back({{"ice", hive::iceStateName(link.ice)}, {"openChannels", link.openChannels}});
    a["links"] = std::move(links);
    a["openLinks"] = openLinkCount();
    a["kitchenInRoom"] = h.delivery().kitchenInRoom();
    // The bills this device sent or heard of by whether the kitchen has them.
    Json delivery = Json::object();
    for (const auto &[state, n] : h.delivery().counts())
        delivery[toStd(Delivery::stateName(state))] = n;
    a["delivery"] = std::move(delivery);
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

QCoro::Task<Result<QList<OrderedDish>>> DeviceSession::lines(Json items)
{
    if (!items.is_array() || items.empty())
        co_return Result<QList<OrderedDish>>(fail(QStringLiteral("items is a non-empty list")));
    auto reading = m_services.database.getMenuDishes();
    const Result<QList<Dish>> dishes = co_await reading;
    if (!dishes)
        co_return Result<QList<OrderedDish>>(fail(dishes.error()));
    QList<OrderedDish> out;
    for (const Json &item : items) {
        const QString name = text(item, "dish").value_or(QString());
        const int count = int(number(item, "count").value_or(1));
        if (count < 1)
            co_return Result<QList<OrderedDish>>(fail(QStringLiteral("count of %1 is below 1").arg(name)));
        const auto found = std::find_if(dishes->cbegin(), dishes->cend(), [&](const Dish &d) { return d.name == name; });
        if (found == dishes->cend())
            co_return Result<QList<OrderedDish>>(fail(QStringLiteral("no dish named \"%1\"").arg(name)));
        Dish dish = *found; // listed without the photo's bytes: lines carry no photo
        out << OrderedDish::make(dish, count, text(item, "note"));
    }
    co_return Result<QList<OrderedDish>>(std::move(out));
}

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

QCoro::Task<bool> DeviceSession::holds(const Json &condition)
{
    auto &h = m_services.sync;
    const ConnectionState &connection = h.connection();
    auto &db = m_services.database;
    for (const auto &[key, want] : condition.items()) {
        if (key == "connected") {
            if (connection.joined() != want.get<bool>())
                co_return false;
        } else if (key == "peers") {
            if (connection.peerCount() < want.get<int>())
                co_return false;
        } else if (key == "openLinks") {
            if (openLinkCount() != want.get<int>())
                co_return false;
        } else if (key == "queue") {
            if (qint64(h.messageQueue().size()) != want.get<qint64>())
                co_return false;
        } else if (key == "bills") {
            auto reading = db.getAllBills();
            const auto bills = co_await reading;
            if (!bills || bills->size() != want.get<qsizetype>())
                co_return false;
        } else if (key == "dishes") {
            auto reading = db.getMenuDishes();
            const auto dishes = co_await reading;
            if (!dishes || dishes->size() != want.get<qsizetype>())
                co_return false;
        } else if (key == "staff") {
            auto reading = db.getAllStaff();
            const auto staff = co_await reading;
            if (!staff || staff->size() != want.get<qsizetype>())
                co_return false;
        } else if (key == "categories") {
            auto reading = db.getAllCategories();
            const auto categories = co_await reading;
            if (!categories || categories->size() != want.get<qsizetype>())
                co_return false;
        } else if (key == "order") {
            auto reading = db.getBillByOrderNumber(fromStd(want.value("number", std::string())));
            const auto bill = co_await reading;
            if (!bill || !*bill)
                co_return false;
            const Bill &b = **bill;
            if ((want.contains("cooked") && b.isCooked != want["cooked"].get<bool>())
                || (want.contains("paid") && b.alreadyPaid != want["paid"].get<bool>())
                || (want.contains("lines") && b.orderedDishes.size() != want["lines"].get<qsizetype>()))
                co_return false;
        } else if (key == "board") {
            // The order on the kitchen board, finished or not when asked.
            const QString number = fromStd(want.value("number", std::string()));
            const auto &board = m_state.kitchenOrders().orders();
            const auto found = std::find_if(board.cbegin(), board.cend(),
                                            [&number](const KitchenOrder &o) { return o.orderNumber == number; });
            if (found == board.cend() || (want.contains("finished") && found->isFinished != want["finished"].get<bool>()))
                co_return false;
        } else if (key == "handled") {
            const auto it = m_handled.find(fromStd(want.value("title", std::string())));
            if ((it == m_handled.end() ? 0 : it->second) < want.value("count", qint64(1)))
                co_return false;
        } else if (key == "event") {
            const std::string name = want.value("name", std::string());
            const qint64 count = want.value("count", qint64(1));
            qint64 seen = 0;
            // "detail", when given, must match too (an order number).
            const bool anyDetail = !want.contains("detail");
            for (const Json &e : m_events)
                seen += e["event"] == name && (anyDetail || e["detail"] == want["detail"]) ? 1 : 0;
            if (seen < count)
                co_return false;
        } else {
            throw Json::other_error::create(501, "unknown condition \"" + key + "\"", &condition);
        }
    }
    co_return true;
}

QCoro::Task<Json> DeviceSession::waitUntil(Json condition, std::chrono::milliseconds limit, std::chrono::milliseconds poll)
{
    QPointer<DeviceSession> alive(this);
    if (!condition.is_object() || condition.empty())
        co_return failure(QStringLiteral("until is a non-empty object"));
    QElapsedTimer elapsed;
    elapsed.start();
    for (;;) {
        bool ok = false;
        try {
            auto checking = holds(condition);
            ok = co_await checking;
        } catch (const Json::exception &e) {
            co_return failure(QString::fromUtf8(e.what()));
        }
        if (!alive)
            co_return failure(QStringLiteral("stopped"));
        if (ok) {
            Json a = success();
            a["waitedMs"] = elapsed.elapsed();
            co_return a;
        }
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
