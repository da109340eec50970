// What a receiving device does with messages that are damaged, forged or of the wrong shape:
// every one is either dropped before any handler or handled without touching the database,
// and none of them crashes the receiver or reaches the kitchen.

#include "raw_seal.h"
#include "sync_fixture.h"
#include "sync/full_sync_parts.h"

#include <QThreadPool>

using namespace std::chrono_literals;
using namespace tablebee;
using namespace tablebee::testing;

// Which of the two receiver signals a row expects; Q_DECLARE_METATYPE lets the value travel as a
// QTest data column and be read back with QFETCH.
enum class Outcome { Dropped, Handled };
Q_DECLARE_METATYPE(Outcome)

namespace {

// Size limit given to SyncServiceOptions for every row except the one that passes 64. At 64 × 1024
// × 1024 = 67,108,864 bytes it sits well above the largest payload here: the 4,194,304-byte body,
// once sealed and Base64-encoded, grows by about a third to roughly 5.6 MB.
constexpr qsizetype kUsualLimit = 64 * 1024 * 1024;
// In the past of no device and in the future of every stored record: a full-sync entry
// stamped with it would win over anything local.
constexpr qint64 kFarFuture = 4102444800000; // 2100-01-01

// Every table of the database, rows in storage order.
using Snapshot = QMap<QString, QList<QVariantMap>>;

// Reads every table on the database worker through db.run and blocks on it with device.wait. It
// opens the file if needed, lists table names from sqlite_master in name order, then reads each
// table in rowid order so that two snapshots taken around a message line up row by row. The first
// failed step ends the walk, and its error is returned for the caller to print.
Result<Snapshot> snapshot(Device &device)
{
    return device.wait(device.db.run([](DatabaseWorker &w) -> Result<Snapshot> {
        if (auto opened = w.ensureOpen(); !opened)
            return fail(opened.error());
        auto tables =
            w.connection().query(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"));
        if (!tables)
            return fail(tables.error());
        Snapshot all;
        for (const auto &table : *tables) {
            const QString name = table.value(QStringLiteral("name")).toString();
            // The name comes from sqlite_master and is put in double quotes so that any table name
            // still parses; the rowid order keeps the row order stable between the two reads.
            auto rows = w.connection().query(QStringLiteral("SELECT * FROM \"%1\" ORDER BY rowid").arg(name));
            if (!rows)
                return fail(rows.error());
            all.insert(name, *rows);
        }
        return all;
    }));
}

// Returns an empty string when both snapshots are equal, otherwise text naming the first
// difference. It checks the table names first, then each table's row count, then the rows in
// order. For example, 3 rows in t_bill before and 4 after gives "t_bill: 3 rows before, 4 after".
QString firstDifference(const Snapshot &before, const Snapshot &after)
{
    // QMap keeps its keys sorted, so comparing the two key lists compares the two sets of tables.
    if (before.keys() != after.keys())
        return QStringLiteral("the set of tables changed");
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        const auto &old = it.value();
        // The key sets are already equal here, so value() always finds the table and never falls
        // back to an empty list.
        const auto &now = after.value(it.key());
        if (old.size() != now.size())
            return QStringLiteral("%1: %2 rows before, %3 after").arg(it.key()).arg(old.size()).arg(now.size());
        for (qsizetype i = 0; i < old.size(); ++i)
            if (old[i] != now[i]) {
                QString text;
                // Streaming through QDebug into the string prints both maps in full, which gives
                // QVERIFY2 a readable message.
                QDebug(&text) << it.key() << "row" << i << "was" << old[i] << "is" << now[i];
                return text;
            }
    }
    return {};
}

// Rows a stray write could hit: a bill, a dish, a staff member and a category whose keys look
// like numbers (so a reader that turned a JSON number into text would find them), besides the
// default categories, administrator password and branding row of a new file.
bool seed(Device &d)
{
    // Her code "1234" is the text the staffDeleted rows offer as a number, an object or an array.
    Staff anna;
    anna.staffName = QStringLiteral("Anna");
    anna.staffCode = QStringLiteral("1234");
    anna.password = QStringLiteral("pw");
    // The && chain stops at the first add that fails, so seed returns false and the test stops at
    // QVERIFY before any snapshot is taken. Bill "1001", the dish Tea in Beverage, category "7"
    // and staff code "1234" are the very rows that the oldBill, oldDish, checkout, category and
    // staff rows aim at.
    return d.wait(d.db.addBill(makeBill(QStringLiteral("1001")))) &&
           d.wait(d.db.addDish(makeDish(QStringLiteral("Tea"), QStringLiteral("Beverage"), 2.0))) &&
           d.wait(d.db.addCategory(QStringLiteral("7"))) && d.wait(d.db.addStaff(anna));
}

// Lets every piece of work a message started run out: deciphering and merging on the thread
// pool, steps on the database thread, and the continuations they post back here. A handler
// that reports early (the full-sync answer does, before it merges) still finishes its writes
// within these rounds.
// (QThreadPool::waitForDone would also end the pool's threads, to be started again for the
// next message.)
[[nodiscard]] bool drain(Device &d)
{
    // Five rounds, because each round's continuations may start new pool or database work that
    // only the next round waits out. A round waits up to 30 s for the global pool to go idle,
    // waits for a no-op job on the database thread, then runs the posted events. The function
    // returns false only when a pool wait times out.
    for (int round = 0; round < 5; ++round) {
        if (!QTest::qWaitFor([] { return QThreadPool::globalInstance()->activeThreadCount() == 0; }, 30000))
            return false;
        // The no-op job finishing shows that the database thread has come round to it; the return
        // value is ignored.
        d.wait(d.db.run([](DatabaseWorker &) { return true; }));
        QCoreApplication::processEvents();
    }
    return true;
}

// A service of its own beside the device's, so that a row can choose the size limit; it
// shares the device's database and records the orders it hears of, as a kitchen would: every
// readable bill.
struct Receiver {
    // Owns the database, the client and the pass-phrase setting. sync is built on device.db, so
    // whatever it stores shows up in snapshot(device).
    Device device;
    // Declared after device, so it is constructed after the device and destroyed before it.
    SyncService sync;
    // Each emission is recorded with its arguments. The tests read argument 0, which is the
    // handled title here and the drop reason in the spy below.
    QSignalSpy handled{&sync, &SyncService::messageHandled};
    QSignalSpy dropped{&sync, &SyncService::messageDropped};
    // Order numbers from orderMade and orderChanged events, in arrival order. Every malformed row
    // requires it to stay empty.
    QStringList kitchen;

    explicit Receiver(qsizetype limit) : sync(device.db, SyncServiceOptions{kPassPhrase, limit, 5000ms})
    {
        sync.setCurrentRole(UserRole::cook);
        // A request of its own is open, so that a full-sync answer is read and not dropped
        // unread as an answer nobody asked for would be.
        sync.setClient(&device.client);
        // Client, connection and peer list are set before requestSync so that the request goes out
        // to "peer-9". The "a device not asked" row relies on "peer-7" not being in this list.
        sync.setConnected(true);
        sync.setConnectedPeers({QStringLiteral("peer-9")});
        sync.requestSync();
        // Both events feed the same list, since either one would count as a malformed message
        // reaching the kitchen. The lambdas capture this, so they live only as long as the
        // Receiver.
        QObject::connect(&sync.events(), &SyncEvents::orderMade, [this](const Bill &b) { kitchen << b.orderNumber; });
        QObject::connect(&sync.events(), &SyncEvents::orderChanged, [this](const Bill &b) { kitchen << b.orderNumber; });
    }

    // Returns false if neither spy records anything within 30 s or if drain times out. It waits
    // for the report first, because a handler may report before its work has finished.
    [[nodiscard]] bool deliver(const Json &payload)
    {
        // The sender's id is a temporary, as the client's own may be: what the service keeps of
        // it beyond the call must be a copy.
        sync.inbound().onServerMessageReceived(payload, QStringLiteral("peer-9"));
        if (!QTest::qWaitFor([this] { return handled.size() + dropped.size() > 0; }, 30000))
            return false;
        return drain(device);
    }
};

// --- Building the rows ------------------------------------------------------------------------

Json envelope(const Json &title, const Json &body, const Json &userInfo)
{
    // Any Json may go into each of the three members, so a row can give the title, body or
    // userInfo the wrong type.
    return Json{{"title", title}, {"body", body}, {"userInfo", userInfo}};
}

Json info(const char *action, const char *key, const Json &value)
{
    // userInfo holding the action plus one further member, named by key.
    return Json{{"action", action}, {key, value}};
}

// `base` with the member at a JSON pointer replaced, or removed when `value` is discarded.
Json with(Json base, const char *pointer, const Json &value)
{
    // base is taken by value, so a shared message such as newBill stays untouched across rows.
    // Example: with(newBill, "/orderedDishes/0/dish/name", kRemoved) erases "name" from the object
    // at "/orderedDishes/0/dish". With any other value, nlohmann's pointer operator[] replaces the
    // member, or adds it when it is absent, as "/cookedLines" is added.
    const Json::json_pointer at(pointer);
    if (value.is_discarded())
        base.at(at.parent_pointer()).erase(at.back());
    else
        base[at] = value;
    return base;
}

// A discarded value serves only as the removal marker for with(); it is never part of a message
// that is sent.
const Json kRemoved = Json(Json::value_t::discarded);

// Enciphers the bytes with seal and wraps the resulting text as a JSON string, the shape the
// client delivers. Every handled row depends on the default pass phrase deciphering at the
// receiver; the "other pass phrase" row overrides it.
Json sealedText(const QByteArray &plain, const QByteArray &passPhrase = QByteArrayLiteral("Wexo"))
{
    return Json(seal(plain, passPhrase).toStdString());
}

// Uses the compact dump, so the plain text is exactly the serialised message.
Json sealed(const Json &message)
{
    return sealedText(QByteArray::fromStdString(message.dump()));
}

// For rows that alter the enciphered bytes after sealing: they are encoded to Base64 again so that
// only the chosen fault remains.
Json base64(const QByteArray &raw)
{
    return Json(raw.toBase64().toStdString());
}

// deeplyNested(3) gives "[[[]]]", that is 2 × depth bytes; depth 100000 is 200,000 bytes of
// brackets.
QByteArray deeplyNested(int depth)
{
    return QByteArray(depth, '[') + QByteArray(depth, ']');
}

} // namespace

class TestMalformed : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each row is stored as dumped JSON text and parsed back in changesNothing, because a Json
    // value cannot be a QTest column.
    void changesNothing_data()
    {
        QTest::addColumn<QByteArray>("payload"); // the JSON value the client delivers
        QTest::addColumn<qsizetype>("limit");
        QTest::addColumn<Outcome>("outcome");
        QTest::addColumn<QString>("expected"); // part of the drop reason, or the handled title

        // Only the over-the-limit row passes its own limit; every other dropped row uses
        // kUsualLimit.
        const auto drop = [](const char *name, const Json &payload, const char *reason, qsizetype limit = kUsualLimit) {
            QTest::newRow(name) << QByteArray::fromStdString(payload.dump()) << limit << Outcome::Dropped
                                << QString::fromLatin1(reason);
        };
        // Deep nesting is written as text: building and writing it out as a Json would
        // recurse once per level here, before the receiver ever sees it.
        const auto handleText = [](const char *name, const char *title, const QByteArray &plain) {
            // Seals the plain text, then dumps the resulting JSON string, so the payload column
            // holds a quoted Base64 text.
            QTest::newRow(name) << QByteArray::fromStdString(sealedText(plain).dump()) << kUsualLimit
                                << Outcome::Handled << QString::fromLatin1(title);
        };
        // The title is read from the message itself, so every message passed here must carry a
        // text title or get<std::string> throws while the data is being built.
        const auto handle = [&](const char *name, const Json &message) {
            handleText(name, message["title"].get<std::string>().c_str(), QByteArray::fromStdString(message.dump()));
        };

        // Messages that would each change the seeded database if they were applied.
        const Json newBill = makeBill(QStringLiteral("2001")).toJson();
        // Same order number as the seeded bill but a price of 99.0, so applying it would change
        // the stored row.
        const Json oldBill = with(makeBill(QStringLiteral("1001")).toJson(), "/billPrice", 99.0);
        // The body carries the bill's text and userInfo carries the bill; the bill rows below
        // break userInfo while the body stays good.
        const Json addBill = envelope("orderMade", newBill.dump(), info("orderMade", "bill", newBill));
        const Json newDish = makeDish(QStringLiteral("Lemonade"), QStringLiteral("Beverage"), 3.5).toJson();
        // Same name and category as the seeded Tea, but priced 9.0 against the stored 2.0.
        const Json oldDish = makeDish(QStringLiteral("Tea"), QStringLiteral("Beverage"), 9.0).toJson();
        // Code "W77" is not among the seeded staff, so reading this entry would add a row.
        const Json newStaff =
            Staff{std::nullopt, QStringLiteral("Ben"), QStringLiteral("W77"), QStringLiteral("pw")}.toJson();
        BrandingSettings branding;
        branding.receiptHeader = QStringLiteral("Welcome!");
        branding.lastModified = kFarFuture;
        // Stamped kFarFuture so that, if read, it would win over the stored branding row.
        const Json newBranding = sync::brandingToSyncMap(branding);
        // A full-sync answer in which every member would change the seeded file: Tea moved to Soup
        // at 9.0, a new category, staff member Ben, bill 2001, and an administrator password and
        // branding, both stamped kFarFuture. The rows below break one member at a time.
        const Json answer = {
            {"dishes",
             Json::array({sync::dishToSyncMap(makeDish(QStringLiteral("Tea"), QStringLiteral("Soup"), 9.0))})},
            {"categories", Json::array({"Salads"})},
            {"staff", Json::array({sync::staffToSyncMap(
                          Staff{std::nullopt, QStringLiteral("Ben"), QStringLiteral("W77"), QString()})})},
            {"bills", Json::array({newBill})},
            {"adminPassword", Json{{"password", "0000"}, {"lastModified", kFarFuture}}},
            {"brandingSettings", newBranding}};
        const auto billMessage = [&](const char *title, const Json &bill) {
            return envelope(title, bill.dump(), info(title, "bill", bill));
        };
        const auto dishMessage = [&](const char *title, const Json &dish) {
            return envelope(title, dish.dump(), info(title, "dish", dish));
        };
        // Empty body; only userInfo carries the answer.
        const auto syncAnswer = [](const Json &userInfo) { return envelope("syncDish_DishType_Staff", "", userInfo); };

        // What travels is not a text, or not one this device can read.
        const QByteArray raw = QByteArray::fromBase64(QByteArray::fromStdString(sealed(addBill).get<std::string>()));
        // Payloads that are not texts are refused before any attempt to decipher.
        drop("payload: number", Json(42), "not a text");
        drop("payload: object", Json{{"data", sealed(addBill)}}, "not a text");
        drop("payload: null", Json(nullptr), "not a text");
        drop("payload: array", Json::array({sealed(addBill)}), "not a text");
        // The only row with a lowered limit: the sealed addBill is far longer than 64 characters,
        // so it is dropped for size.
        drop("cipher text over the size limit", sealed(addBill), "over the limit", 64);
        drop("empty text", Json(""), "does not decipher");
        drop("JSON sent without encipherment", Json(addBill.dump()), "does not decipher");
        // The pass phrase differs from the default only by a trailing space.
        drop("other pass phrase", sealedText(QByteArray::fromStdString(addBill.dump()), "Wexo "), "does not decipher");
        // '*' is outside the Base64 alphabet.
        drop("not Base64", Json(sealed(addBill).get<std::string>().insert(20, "*")), "does not decipher");
        // 101 characters is not a multiple of four.
        drop("Base64 cut short", Json(sealed(addBill).get<std::string>().substr(0, 101)), "does not decipher");
        // Twelve bytes, fewer than the sixteen the row name requires.
        drop("shorter than 16 bytes", base64(raw.left(12)), "does not decipher");
        // Replaces the first eight bytes with another eight-byte word of the same length.
        drop("no Salted__ prefix", base64(QByteArray(raw).replace(0, 8, "Peppered")), "does not decipher");
        // Removing one byte leaves a length that is no longer a whole number of 16-byte blocks.
        drop("partial last block", base64(raw.chopped(1)), "does not decipher");
        drop("last block dropped", base64(raw.chopped(16)), "does not decipher");
        // Flips bit 0x40 of the fifth byte from the end, which lies inside the final 16-byte
        // block.
        QByteArray flipped = raw;
        flipped[flipped.size() - 5] = char(flipped[flipped.size() - 5] ^ 0x40);
        drop("byte of the last block flipped", base64(flipped), "does not decipher");
        // The final byte, 6, claims six bytes of padding, yet the five bytes before it are 5.
        const QByteArray padding = QByteArray(10, 'x') + QByteArray(5, '\x05') + '\x06'; // one block
        drop("inconsistent padding", base64(sealRaw(padding, "Wexo", false)), "does not decipher");
        // A final byte of 0 claims zero bytes of padding.
        drop("zero padding byte", base64(sealRaw(QByteArray(15, 'x') + '\0', "Wexo", false)), "does not decipher");
        // Each plain text in this group deciphers but is not valid UTF-8, in the way its row name
        // says. It is refused as "does not decipher", not as "not JSON".
        drop("plain text: stray continuation byte",
             sealedText(R"({"title":"checkout","body":")"
                        "\x80"
                        R"("})"),
             "does not decipher");
        drop("plain text: overlong encoding",
             sealedText(R"({"title":"checkout","body":")"
                        "\xC0\xAF"
                        R"("})"),
             "does not decipher");
        drop("plain text: encoded surrogate",
             sealedText(R"({"title":"checkout","body":")"
                        "\xED\xA0\x80"
                        R"("})"),
             "does not decipher");
        drop("plain text: sequence cut at the end",
             sealedText(R"({"title":"checkout","body":"x"})"
                        "\xE2\x82"),
             "does not decipher");

        // The plain text is not a JSON object with a text title.
        drop("empty plain text", sealedText(""), "not JSON");
        drop("not JSON", sealedText("title: orderMade"), "not JSON");
        drop("JSON cut short", sealedText(QByteArray::fromStdString(addBill.dump()).chopped(1)), "not JSON");
        // Two objects back to back: a parser that stopped after the first value would accept this
        // text.
        drop("two JSON objects", sealedText(QByteArray::fromStdString(addBill.dump() + addBill.dump())), "not JSON");
        // The escape is valid JSON syntax, but it stands for a lone surrogate that no text can
        // hold.
        drop("unpaired surrogate escape", sealedText(R"({"title":"checkout","body":"\ud800"})"), "not JSON");
        // Valid JSON that is not an object is refused with a reason of its own.
        drop("JSON array", sealed(Json::array({addBill})), "not a JSON object");
        drop("JSON text", sealed(Json("orderMade")), "not a JSON object");
        drop("JSON null", sealedText("null"), "not a JSON object");
        // Either refusal will do; what matters is that the depth costs no stack.
        drop("deeply nested arrays", sealedText(deeplyNested(100000)), "");
        drop("title missing", sealed(Json{{"body", newBill.dump()}, {"userInfo", info("orderMade", "bill", newBill)}}),
             "no text title");
        drop("title: number", sealed(with(addBill, "/title", 1)), "no text title");
        drop("title: null", sealed(with(addBill, "/title", nullptr)), "no text title");
        drop("title: object", sealed(with(addBill, "/title", Json{{"title", "orderMade"}})), "no text title");
        drop("title: array", sealed(with(addBill, "/title", Json::array({"orderMade"}))), "no text title");

        // Titles are exact.
        handle("title in other case", with(addBill, "/title", "OrderMade"));
        handle("title with trailing space", with(addBill, "/title", "orderMade "));

        // Bills that do not read; the body carries the text of a good one, which is not where
        // the bill is read from.
        handle("orderMade: userInfo array", with(addBill, "/userInfo", Json::array({newBill})));
        handle("orderMade: userInfo text", with(addBill, "/userInfo", info("orderMade", "bill", newBill).dump()));
        handle("orderMade: bill text", with(addBill, "/userInfo/bill", newBill.dump()));
        handle("orderMade: bill array", with(addBill, "/userInfo/bill", Json::array({newBill})));
        handle("orderMade: bill number", with(addBill, "/userInfo/bill", 2001));
        handle("orderMade: bill null", with(addBill, "/userInfo/bill", nullptr));
        drop("orderMade: bill deeply nested",
             sealedText(R"({"title":"orderMade","body":"","userInfo":{"action":"orderMade","bill":)" + deeplyNested(20000) + "}}"),
             "not JSON");
        // Counting the outer object and userInfo, the deepest array sits 65 levels down.
        drop("orderMade: nesting just over the limit",
             sealedText(R"({"title":"orderMade","body":"","userInfo":{"action":"orderMade","bill":)" + deeplyNested(63) + "}}"),
             "not JSON");
        // Number 2001 instead of text. A reader that turned it into "2001" would store a new bill.
        handle("orderMade: orderNumber number", billMessage("orderMade", with(newBill, "/orderNumber", 2001)));
        handle("orderMade: orderNumber missing", billMessage("orderMade", with(newBill, "/orderNumber", kRemoved)));
        handle("orderMade: staffCode null", billMessage("orderMade", with(newBill, "/staffCode", nullptr)));
        handle("orderMade: tableNumber number", billMessage("orderMade", with(newBill, "/tableNumber", 4)));
        handle("orderMade: billPrice text", billMessage("orderMade", with(newBill, "/billPrice", "4.0")));
        handle("orderMade: generalNote number", billMessage("orderMade", with(newBill, "/generalNote", 1)));
        handle("orderMade: orderedDishes object",
               billMessage("orderMade", with(newBill, "/orderedDishes", Json::object())));
        handle("orderMade: orderedDishes text", billMessage("orderMade", with(newBill, "/orderedDishes", "[]")));
        handle("orderMade: order line number", billMessage("orderMade", with(newBill, "/orderedDishes/0", 1)));
        handle("orderMade: line count text", billMessage("orderMade", with(newBill, "/orderedDishes/0/count", "2")));
        // 1 << 40 is 1,099,511,627,776, beyond the int maximum of 2,147,483,647.
        handle("orderMade: line count beyond int",
               billMessage("orderMade", with(newBill, "/orderedDishes/0/count", 1LL << 40)));
        handle("orderMade: line count fraction",
               billMessage("orderMade", with(newBill, "/orderedDishes/0/count", 1.5)));
        handle("orderMade: line note number", billMessage("orderMade", with(newBill, "/orderedDishes/0/note", 3)));
        handle("orderMade: line dish array",
               billMessage("orderMade", with(newBill, "/orderedDishes/0/dish", Json::array())));
        handle("orderMade: line dish without name",
               billMessage("orderMade", with(newBill, "/orderedDishes/0/dish/name", kRemoved)));
        handle("orderMade: line dish price text",
               billMessage("orderMade", with(newBill, "/orderedDishes/0/dish/price", "2")));
        handle("orderMade: alreadyPaid text", billMessage("orderMade", with(newBill, "/alreadyPaid", "true")));
        handle("orderMade: isCooked number", billMessage("orderMade", with(newBill, "/isCooked", 1)));
        handle("orderMade: dateStr missing", billMessage("orderMade", with(newBill, "/dateStr", kRemoved)));
        handle("orderMade: createdAt text", billMessage("orderMade", with(newBill, "/createdAt", "1000")));
        handle("orderMade: createdAt fraction", billMessage("orderMade", with(newBill, "/createdAt", 1000.5)));
        // The orderChanged rows aim at seeded bill 1001, so any of them read leniently would
        // rewrite a stored row.
        handle("orderChanged: userInfo array",
               with(billMessage("orderChanged", oldBill), "/userInfo", Json::array({oldBill})));
        handle("orderChanged: bill text", with(billMessage("orderChanged", oldBill), "/userInfo/bill", oldBill.dump()));
        // The number 1001, where the stored key is the text "1001".
        handle("orderChanged: orderNumber number", billMessage("orderChanged", with(oldBill, "/orderNumber", 1001)));
        handle("orderChanged: billPrice text", billMessage("orderChanged", with(oldBill, "/billPrice", "99")));
        handle("orderChanged: line count text",
               billMessage("orderChanged", with(oldBill, "/orderedDishes/0/count", "9")));

        // Order numbers that are not texts.
        handle("checkout: orderNumber number", envelope("checkout", 1001, info("checkout", "orderNumber", 1001)));
        // Both order-number keys are present, each of the wrong type.
        handle(
            "checkout: orderNumber object, billNmber array",
            envelope("checkout", "",
                     with(info("checkout", "orderNumber", Json{{"n", "1001"}}), "/billNmber", Json::array({"1001"}))));
        handle("checkout: orderNumber null, billNmber number",
               envelope("checkout", "", with(info("checkout", "orderNumber", nullptr), "/billNmber", 1001)));
        handle("billAlreadyPaid: orderNumber and body numbers",
               envelope("billAlreadyPaid", 1001, info("billAlreadyPaid", "orderNumber", 1001)));
        handle("billAlreadyPaid: orderNumber array, body null",
               envelope("billAlreadyPaid", nullptr, info("billAlreadyPaid", "orderNumber", Json::array({"1001"}))));
        // The order number sits inside a body object instead of being the body text.
        handle("billAlreadyPaid: body object",
               envelope("billAlreadyPaid", Json{{"orderNumber", "1001"}}, Json::object()));

        // Dishes that do not read, and actions that name no operation.
        handle("dishAdded: dish array",
               with(dishMessage("dishAdded", newDish), "/userInfo/dish", Json::array({newDish})));
        handle("dishAdded: dish text", with(dishMessage("dishAdded", newDish), "/userInfo/dish", newDish.dump()));
        handle("dishAdded: name number", dishMessage("dishAdded", with(newDish, "/name", 5)));
        handle("dishAdded: name null", dishMessage("dishAdded", with(newDish, "/name", nullptr)));
        handle("dishAdded: category array",
               dishMessage("dishAdded", with(newDish, "/category", Json::array({"Beverage"}))));
        handle("dishAdded: price text", dishMessage("dishAdded", with(newDish, "/price", "3.5")));
        handle("dishAdded: price missing", dishMessage("dishAdded", with(newDish, "/price", kRemoved)));
        handle("dishAdded: unit number", dishMessage("dishAdded", with(newDish, "/unit", 1)));
        handle("dishAdded: promoInfo number", dishMessage("dishAdded", with(newDish, "/promoInfo", 1)));
        handle("dishAdded: promoPrice text", dishMessage("dishAdded", with(newDish, "/promoPrice", "1.0")));
        handle("dishAdded: isHot text", dishMessage("dishAdded", with(newDish, "/isHot", "YES")));
        handle("dishAdded: noStock number", dishMessage("dishAdded", with(newDish, "/noStock", 1)));
        // The same 1 << 40 count as the bill row, here on a dish.
        handle("dishAdded: count beyond int", dishMessage("dishAdded", with(newDish, "/count", 1LL << 40)));
        // Only the action is wrong; the dish itself would read.
        handle("dishAdded: action number", with(dishMessage("dishAdded", newDish), "/userInfo/action", 1));
        handle("dishAdded: action missing", with(dishMessage("dishAdded", newDish), "/userInfo/action", kRemoved));
        handle("dishUpdated: price text", dishMessage("dishUpdated", with(oldDish, "/price", "9")));
        handle("dishUpdated: category number", dishMessage("dishUpdated", with(oldDish, "/category", 3)));
        handle("dishUpdated: isHot text", dishMessage("dishUpdated", with(oldDish, "/isHot", "true")));
        handle("dishUpdated: action number", with(dishMessage("dishUpdated", oldDish), "/userInfo/action", 2));
        handle("dishDeleted: dishId object",
               envelope("dishDeleted", "", info("dishDeleted", "dishId", Json{{"id", 1}})));
        // The category matches the seeded Tea, and only the name is a number.
        handle("dishDeleted: dishName number", envelope("dishDeleted", "",
                                                        Json{{"action", "dishDeleted"},
                                                             {"dishId", Json::object()},
                                                             {"dishName", 1},
                                                             {"dishCategory", "Beverage"}}));
        // The name matches the seeded Tea, and only the category is an array.
        handle("dishDeleted: dishCategory array", envelope("dishDeleted", "",
                                                           Json{{"action", "dishDeleted"},
                                                                {"dishId", Json::array()},
                                                                {"dishName", "Tea"},
                                                                {"dishCategory", Json::array({"Beverage"})}}));

        // Category names come from the body, and only as a text.
        handle("dishCategoryAdded: body number",
               envelope("dishCategoryAdded", 7, info("dishCategoryAdded", "categoryName", "Salads")));
        handle("dishCategoryAdded: body array", envelope("dishCategoryAdded", Json::array({"Salads"}),
                                                         info("dishCategoryAdded", "categoryName", "Salads")));
        handle("dishCategoryAdded: action number",
               envelope("dishCategoryAdded", "Salads",
                        with(info("dishCategoryAdded", "categoryName", "Salads"), "/action", 1)));
        // A body of the number 7 matches the seeded category "7" only if turned into text.
        handle("dishCategoryDeleted: body number",
               envelope("dishCategoryDeleted", 7, info("dishCategoryDeleted", "categoryName", "7")));
        handle("dishCategoryDeleted: body null",
               envelope("dishCategoryDeleted", nullptr, info("dishCategoryDeleted", "categoryName", "Main")));
        // Without a body there is no category name, even though userInfo names "Main".
        handle(
            "dishCategoryDeleted: body missing",
            Json{{"title", "dishCategoryDeleted"}, {"userInfo", info("dishCategoryDeleted", "categoryName", "Main")}});

        // Staff members that do not read, and codes that are not texts.
        handle("staffAdded: staff array",
               envelope("staffAdded", newStaff.dump(), info("staffAdded", "staff", Json::array({newStaff}))));
        handle("staffAdded: staff text",
               envelope("staffAdded", newStaff.dump(), info("staffAdded", "staff", newStaff.dump())));
        handle("staffAdded: password missing",
               envelope("staffAdded", "", info("staffAdded", "staff", with(newStaff, "/password", kRemoved))));
        handle("staffAdded: staffName number",
               envelope("staffAdded", "", info("staffAdded", "staff", with(newStaff, "/staffName", 1))));
        // 77 where the entry's own code is the text "W77".
        handle("staffAdded: staffCode number",
               envelope("staffAdded", "", info("staffAdded", "staff", with(newStaff, "/staffCode", 77))));
        handle("staffAdded: action number",
               envelope("staffAdded", "", with(info("staffAdded", "staff", newStaff), "/action", 1)));
        // The body 1234 matches the seeded staff code only if turned into text.
        handle("staffDeleted: staffCode object, body number",
               envelope("staffDeleted", 1234, info("staffDeleted", "staffCode", Json{{"code", "1234"}})));
        handle("staffDeleted: staffCode number",
               envelope("staffDeleted", nullptr, info("staffDeleted", "staffCode", 1234)));
        handle("staffDeleted: staffCode array", envelope("staffDeleted", Json::array({"1234"}),
                                                         info("staffDeleted", "staffCode", Json::array({"1234"}))));

        // Branding that does not read, though newer than anything stored.
        const Json brandingMessage =
            envelope("brandingSettingsChanged", "", info("brandingSettingsChanged", "brandingSettings", newBranding));
        handle("branding: settings array",
               with(brandingMessage, "/userInfo/brandingSettings", Json::array({newBranding})));
        handle("branding: settings text", with(brandingMessage, "/userInfo/brandingSettings", newBranding.dump()));
        // A colour as text is a wrong type here, even though the text reads as a colour.
        handle("branding: primaryColor text",
               with(brandingMessage, "/userInfo/brandingSettings/primaryColor", "#ff9800"));
        handle("branding: secondaryColor fraction",
               with(brandingMessage, "/userInfo/brandingSettings/secondaryColor", 1.5));
        handle("branding: receiptHeader number", with(brandingMessage, "/userInfo/brandingSettings/receiptHeader", 1));
        // The kFarFuture stamp written as decimal text instead of a number.
        handle("branding: lastModified text",
               with(brandingMessage, "/userInfo/brandingSettings/lastModified", std::to_string(kFarFuture)));

        // Full-sync answers: a member of the wrong type fails the whole answer, good members
        // included; entries of the wrong shape are skipped one by one.
        handle("requestSync: role object",
               envelope("requestSync", Json::object(), info("requestSync", "role", Json::object())));
        // From here on, each row breaks one member, so the whole answer fails, its good members
        // included.
        handle("sync answer: userInfo array", syncAnswer(Json::array({answer})));
        handle("sync answer: userInfo text", syncAnswer(answer.dump()));
        // A single dish object where an array is required.
        handle("sync answer: dishes object", syncAnswer(with(answer, "/dishes", answer["dishes"][0])));
        handle("sync answer: categories text", syncAnswer(with(answer, "/categories", "Salads")));
        handle("sync answer: staff object", syncAnswer(with(answer, "/staff", answer["staff"][0])));
        handle("sync answer: bills number", syncAnswer(with(answer, "/bills", 1)));
        handle("sync answer: adminPassword array",
               syncAnswer(with(answer, "/adminPassword", Json::array({answer["adminPassword"]}))));
        handle("sync answer: adminPassword lastModified text",
               syncAnswer(with(answer, "/adminPassword/lastModified", std::to_string(kFarFuture))));
        // Near 4.1 × 10^12 a double is exact to about 0.0005, so the added 0.5 survives and the
        // value stays a fraction.
        handle("sync answer: adminPassword lastModified fraction",
               syncAnswer(with(answer, "/adminPassword/lastModified", double(kFarFuture) + 0.5)));
        handle("sync answer: brandingSettings array",
               syncAnswer(with(answer, "/brandingSettings", Json::array({newBranding}))));
        handle("sync answer: brandingSettings lastModified text",
               syncAnswer(with(answer, "/brandingSettings/lastModified", std::to_string(kFarFuture))));
        // Every entry is of a wrong shape: a number, a text, a numeric name, a text price, and
        // Lemonade without a unit. Skipping them one by one leaves nothing to store.
        handle("sync answer: dish entries of the wrong shape",
               syncAnswer(Json{{"dishes", Json::array({42, "Tea", with(answer["dishes"][0], "/name", 5),
                                                       with(answer["dishes"][0], "/price", "9"),
                                                       with(with(answer["dishes"][0], "/name", "Lemonade"), "/unit",
                                                            kRemoved)})}}));
        handle("sync answer: category entries of the wrong shape",
               syncAnswer(
                   Json{{"categories", Json::array({1, nullptr, Json::array({"Salads"}), Json{{"name", "Salads"}}})}}));
        handle("sync answer: staff entries of the wrong shape",
               syncAnswer(Json{{"staff", Json::array({"W77", Json{{"name", "Ben"}}, Json{{"name", "Ben"}, {"code", 77}},
                                                      Json{{"name", 1}, {"code", "W77"}}})}}));
        // A number, a text price, a text line count on order 2002, and a numeric order number:
        // none of them may be stored.
        handle("sync answer: bill entries of the wrong shape",
               syncAnswer(Json{
                   {"bills", Json::array({2001, with(newBill, "/billPrice", "4"),
                                          with(with(newBill, "/orderNumber", "2002"), "/orderedDishes/0/count", "2"),
                                          with(newBill, "/orderNumber", 2003)})}}));
        handle("sync answer: adminPassword password number",
               syncAnswer(Json{{"adminPassword", with(answer["adminPassword"], "/password", 0)}}));
        handle("sync answer: branding entry with a text colour",
               syncAnswer(Json{{"brandingSettings", with(newBranding, "/primaryColor", "red")}}));
        // Nesting inside a dish entry is refused while parsing, before the entry-by-entry skipping
        // is reached.
        drop("sync answer: dish entry deeply nested",
             sealedText(R"({"title":"syncDish_DishType_Staff","body":"","userInfo":{"dishes":[{"name":)" +
                        deeplyNested(10000) + "}]}}"),
             "not JSON");

        // Counted cooked lines that are no count, or more than the bill holds.
        const Json checkout = envelope("checkout", "1001", info("checkout", "orderNumber", "1001"));
        handle("checkout: cookedLines text", with(checkout, "/userInfo/cookedLines", "1"));
        handle("checkout: cookedLines negative", with(checkout, "/userInfo/cookedLines", -1));
        handle("checkout: cookedLines huge", with(checkout, "/userInfo/cookedLines", 1ll << 40));
        // Five cooked lines against the lines the made bill holds.
        handle("orderChanged: more cooked lines than lines",
               billMessage("orderChanged", with(newBill, "/cookedLines", 5)));
        handle("orderChanged: cookedLines fraction", billMessage("orderChanged", with(newBill, "/cookedLines", 0.5)));

        // Catch-up messages of the wrong shape: dropped whole, nothing stored.
        const auto catchUp = [](const char *title, const char *key, const Json &value) {
            return envelope(title, "", info(title, key, value));
        };
        // A single bill object where an array is required.
        handle("catchUpBills: bills object", catchUp("catchUpBills", "bills", newBill));
        // One bad bill makes the whole message fail, so the good newBill beside it is not stored
        // either.
        handle("catchUpBills: one bill unreadable",
               catchUp("catchUpBills", "bills", Json::array({newBill, with(oldBill, "/orderedDishes", "Tea")})));
        // 501 copies of one bill.
        handle("catchUpBills: too many bills", catchUp("catchUpBills", "bills", Json(std::vector<Json>(501, newBill))));
        handle("catchUpBills: cookedLines text", catchUp("catchUpBills", "bills", Json::array({with(newBill, "/cookedLines", "1")})));
        handle("catchUpSummary: days object", catchUp("catchUpSummary", "days", Json{{"20241123", 1}}));
        // The digest is sixteen characters long but not hexadecimal.
        handle("catchUpSummary: digest not hex",
               catchUp("catchUpSummary", "days", Json::array({Json::array({"20241123", 1, "not-sixteen-hex!"})})));
        handle("catchUpSummary: count negative",
               catchUp("catchUpSummary", "days", Json::array({Json::array({"20241123", -1, "0000000000000000"})})));
        handle("catchUpIndex: bill of the wrong shape",
               catchUp("catchUpIndex", "days",
                       Json::array({Json{{"date", "20241123"}, {"bills", Json::array({Json::array({"1001", 1})})}}})));
        handle("catchUpIndex: date number",
               catchUp("catchUpIndex", "days", Json::array({Json{{"date", 20241123}, {"bills", Json::array()}}})));
        handle("orderAck: orders object", catchUp("orderAck", "orders", Json{{"1001", 1}}));
        handle("orderAck: entry of the wrong shape", catchUp("orderAck", "orders", Json::array({Json::array({1001, "1"})})));
        handle("catchUpWant: numbers", catchUp("catchUpWant", "orderNumbers", Json::array({1001})));
        // 5001 order numbers.
        handle("catchUpWant: too many", catchUp("catchUpWant", "orderNumbers", Json(std::vector<Json>(5001, "1001"))));

        // Bodies of a few megabytes that name nothing stored.
        handle("billAlreadyPaid: 4 MB body", envelope("billAlreadyPaid", std::string(4 << 20, '1'), Json::object()));
        // 1,400,000 copies of U+20AC, each three bytes in UTF-8: 4,200,000 bytes.
        handle("dishCategoryDeleted: 4 MB body",
               envelope("dishCategoryDeleted", QString(1400 * 1000, QChar(0x20AC)).toStdString(),
                        Json{{"action", "dishCategoryDeleted"}}));
    }

    // Each row gets a new Receiver, seeds it and snapshots it, delivers the payload, drains, then
    // requires an identical snapshot, a silent kitchen and exactly one report of the expected
    // kind.
    void changesNothing()
    {
        QFETCH(QByteArray, payload);
        QFETCH(qsizetype, limit);
        QFETCH(Outcome, outcome);
        QFETCH(QString, expected);

        Receiver r(limit);
        QVERIFY(seed(r.device));
        const auto before = snapshot(r.device);
        QVERIFY2(before.ok(), qPrintable(before.error()));

        // Parses the column back into the Json the client would deliver, whether a string or
        // another type.
        QVERIFY(r.deliver(Json::parse(payload.toStdString())));

        const auto after = snapshot(r.device);
        QVERIFY2(after.ok(), qPrintable(after.error()));
        const QString difference = firstDifference(*before, *after);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
        QVERIFY2(r.kitchen.isEmpty(), qPrintable(r.kitchen.join(u',')));
        // One report per message, of the expected kind.
        if (outcome == Outcome::Dropped) {
            QCOMPARE(r.handled.size(), 0);
            QCOMPARE(r.dropped.size(), 1);
            // The first argument of the one drop emission is the reason text.
            const QString reason = r.dropped.at(0).at(0).toString();
            QVERIFY2(reason.contains(expected), qPrintable(reason));
        } else {
            QCOMPARE(r.dropped.size(), 0);
            QCOMPARE(r.handled.size(), 1);
            // Handled rows compare the whole title, not just a part of it.
            QCOMPARE(r.handled.at(0).at(0).toString(), expected);
        }
    }

    // Parts of a full-sync answer that do not fit the open request, or are of the wrong shape:
    // dropped whole with their reason, nothing stored. "@open@" stands for the open request.
    void partChangesNothing_data()
    {
        // userInfo is kept as text holding "@open@", because the open request id exists only once
        // the Receiver has sent its request.
        QTest::addColumn<QByteArray>("title");
        QTest::addColumn<QByteArray>("userInfo");
        QTest::addColumn<QString>("sender");
        QTest::addColumn<QString>("reason");

        const Json newBill = makeBill(QStringLiteral("2001")).toJson();
        // The first of two parts. It carries one category, one bill and a kFarFuture password, so
        // it would change the file if accepted; each row below breaks one thing.
        const Json part = {{"requestId", "@open@"}, {"index", 0}, {"count", 2},
                           {"records", {{"dishes", 0}, {"categories", 1}, {"staff", 0}, {"bills", 1}}},
                           {"categories", Json::array({"Salads"})}, {"bills", Json::array({newBill})},
                           {"adminPassword", {{"password", "0000"}, {"lastModified", kFarFuture}}}};
        // By default the part comes from "peer-9", the device the request was sent to, under the
        // title syncAnswerPart.
        const auto row = [](const char *name, const Json &info, const char *reason, const char *sender = "peer-9",
                            const char *title = "syncAnswerPart") {
            QTest::newRow(name) << QByteArray(title) << QByteArray::fromStdString(info.dump()) << QString::fromLatin1(sender)
                                << QString::fromLatin1(reason);
        };
        row("another request", with(part, "/requestId", "not-the-open-one"), "no open request");
        row("a device not asked", part, "not asked", "peer-7");
        // Index 1 arriving before index 0.
        row("a later part first", with(part, "/index", 1), "broken off");
        row("no request id", with(part, "/requestId", kRemoved), "no request id");
        row("request id number", with(part, "/requestId", 7), "no request id");
        row("index not below count", with(part, "/index", 2), "index");
        // With count 0, even index 0 is not below count.
        row("count zero", with(with(part, "/count", 0), "/index", 0), "index");
        row("index negative", with(part, "/index", -1), "index");
        row("no record counts", with(part, "/records", kRemoved), "record counts");
        row("record count text", with(part, "/records/bills", "1"), "not a count");
        row("bills object", with(part, "/bills", newBill), "not an array");
        row("too many bills", with(part, "/bills", Json(std::vector<Json>(5001, newBill))), "more than");
        row("adminPassword array", with(part, "/adminPassword", Json::array()), "not an object");
        row("adminPassword lastModified text", with(part, "/adminPassword/lastModified", "1"), "not an integer");
        row("userInfo array", Json::array({part}), "not an object");

        // Photos fetched by digest: only those asked of that device, for the open request, with
        // bytes that match their digest.
        const QByteArray bytes("a photo");
        // The digest is computed from the same bytes that are encoded, so a row breaks only the
        // member it names.
        const Json photo = {{"name", "Tea"},
                            {"photoDigest", sync::photoDigest(bytes).toStdString()},
                            {"photoDataString", bytes.toBase64().toStdString()}};
        const Json photos = {{"requestId", "@open@"}, {"photos", Json::array({photo})}};
        const auto photoRow = [&row](const char *name, const Json &info, const char *reason) {
            row(name, info, reason, "peer-9", "syncPhotos");
        };
        // Well formed and for the open request, yet no photo was asked of this device.
        photoRow("photo not asked for", photos, "not asked");
        photoRow("photos of another request", with(photos, "/requestId", "not-the-open-one"), "no open request");
        photoRow("photos without request id", with(photos, "/requestId", kRemoved), "no request id");
        photoRow("photos not a list", with(photos, "/photos", photo), "no list");
        photoRow("photo not Base64", with(photos, "/photos/0/photoDataString", "*not base64*"), "not Base64");
        // Thirty-two zeros, which do not match the bytes' digest.
        photoRow("photo not its digest", with(photos, "/photos/0/photoDigest", std::string(32, '0')), "does not match");
        photoRow("photo without name", with(photos, "/photos/0/name", kRemoved), "lacks");
    }

    // The plain text is built by hand around the userInfo text, so a row can send any shape and
    // choose the sender.
    void partChangesNothing()
    {
        QFETCH(QByteArray, title);
        QFETCH(QByteArray, userInfo);
        QFETCH(QString, sender);
        QFETCH(QString, reason);

        Receiver r(kUsualLimit);
        QVERIFY(seed(r.device));
        QStringList reasons;
        // Part faults are reported through partDropped; the message itself still counts as
        // handled.
        QObject::connect(&r.sync.fullSync(), &FullSync::partDropped, [&](const QString &why) { reasons << why; });
        const auto before = snapshot(r.device);
        QVERIFY(before.ok());
        QByteArray info = userInfo;
        // Puts the real open request id in place of the placeholder before sealing.
        info.replace("@open@", r.sync.fullSync().requestId().toUtf8());
        const QByteArray plain = QByteArrayLiteral(R"({"title":")") + title + QByteArrayLiteral(R"(","body":"","userInfo":)") + info + '}';
        r.sync.inbound().onServerMessageReceived(sealedText(plain), sender);
        QVERIFY(QTest::qWaitFor([&] { return r.handled.size() + r.dropped.size() > 0; }, 30000));
        QVERIFY(drain(r.device));

        const auto after = snapshot(r.device);
        QVERIFY(after.ok());
        const QString difference = firstDifference(*before, *after);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
        // Exactly one handled report and no dropped one: the part is refused inside full sync, not
        // by the inbound filter.
        QCOMPARE(r.handled.size(), 1);
        QTRY_COMPARE(reasons.size(), 1); // photos are checked on the pool
        QVERIFY2(reasons[0].contains(reason), qPrintable(reasons[0]));
    }

    // The rows above mean something only if a well-formed message, sealed and compared the
    // same way, does show up as a change.
    void wellFormedMessageIsApplied()
    {
        // The control case: the same Receiver, seeding, sealing and snapshot comparison as the
        // malformed rows.
        Receiver r(kUsualLimit);
        QVERIFY(seed(r.device));
        const auto before = snapshot(r.device);
        QVERIFY(before.ok());
        const Json bill = makeBill(QStringLiteral("2001")).toJson();
        QVERIFY(r.deliver(sealed(envelope("orderMade", bill.dump(), info("orderMade", "bill", bill)))));
        const auto after = snapshot(r.device);
        QVERIFY(after.ok());
        QVERIFY(!firstDifference(*before, *after).isEmpty());
        // Exactly one more row in t_bill: bill 2001.
        QCOMPARE(after->value(QStringLiteral("t_bill")).size(), before->value(QStringLiteral("t_bill")).size() + 1);
        // The kitchen hears the new order once.
        QCOMPARE(r.kitchen, QStringList{QStringLiteral("2001")});

        // A part that fits the open request is applied.
        const Json part = {{"requestId", r.sync.fullSync().requestId().toStdString()}, {"index", 0}, {"count", 2},
                           {"records", {{"dishes", 0}, {"categories", 1}, {"staff", 0}, {"bills", 0}}},
                           {"categories", Json::array({"Salads"})}};
        QVERIFY(r.deliver(sealed(envelope("syncAnswerPart", "", part))));
        // Polled, because the part may be stored after the handled report has arrived.
        QTRY_VERIFY(r.device.wait(r.device.db.getAllCategories())->contains(QStringLiteral("Salads")));
    }
};

// Runs the tests under a QCoreApplication, whose event loop the signals, qWaitFor and QTRY macros
// depend on.
QTEST_GUILESS_MAIN(TestMalformed)
#include "tst_malformed.moc"
