/*
 * Tests DatabaseService against real SQLite files in a temporary folder. Each test gets a fresh
 * path under its own numbered case folder, and the service creates the file on first use. Calls
 * return futures that run on the database thread, and wait() blocks on them; most results are read
 * with ok(), value() or operator->. The clock returns kNow for the whole case, so stored times can
 * be compared exactly, and it is cleared in cleanupTestCase. Older files are built from
 * schema_vN.sql scripts to test the upgrade; SqliteConnection is also used directly, to check
 * stored rows and statement reuse.
 */
#include "database/database_service.h"
#include "util/clock.h"
#include "util/password_hash.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sqlite3.h>

using namespace tablebee;

namespace {
// The fixed current time in milliseconds returned by the test clock; stored times are compared
// with it or with offsets from it.
constexpr qint64 kNow = 1732356000000;
constexpr int kFastIterations = 1000; // keeps hashing cheap in tests; the stored form names its count

template<typename T>
T wait(QFuture<T> future)
{
    return future.result();
}

Dish dish(const QString &name, const QString &category, double price)
{
    Dish d;
    d.name = name;
    d.category = category;
    d.price = price;
    d.unit = QStringLiteral("plate");
    return d;
}

// The price comes from the lines through Bill::totalOf, so lines and total agree; an empty list
// gives a bill with no dishes and no price.
Bill bill(const QString &number, const QString &table, QList<OrderedDish> lines)
{
    Bill b;
    b.orderNumber = number;
    b.staffCode = QStringLiteral("W01");
    b.tableNumber = table;
    b.orderedDishes = std::move(lines);
    b.billPrice = Bill::totalOf(b.orderedDishes);
    b.dateStr = QStringLiteral("20241123");
    b.createdAt = kNow;
    return b;
}

// Writes a database file as an older version of the program left it: version 1, then what
// each later version added, up to `version`.
void writeOldFile(const QString &path, int version)
{
    SqliteConnection db;
    QVERIFY(db.open(path).ok());
    for (int v = 1; v <= version; ++v) {
        // Scripts schema_v1.sql up to schema_v<version>.sql run in order, each on top of the last.
        // A failing QVERIFY here returns from this helper only; the caller's own checks then fail.
        QFile sql(QStringLiteral(TABLEBEE_TEST_DATA "/schema_v%1.sql").arg(v));
        QVERIFY(sql.open(QIODevice::ReadOnly));
        const auto status = db.exec(sql.readAll().constData());
        QVERIFY2(status.ok(), qPrintable(status.error()));
    }
}

// Opens a separate connection on the file, apart from the service's. Returns an invalid QVariant
// when opening or the query fails, and toInt() reads that as 0.
QVariant queryOne(const QString &path, const char *sql)
{
    SqliteConnection db;
    if (!db.open(path))
        return {};
    auto v = db.scalar(QString::fromLatin1(sql));
    return v ? *v : QVariant();
}
} // namespace

class TestDatabase : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    std::unique_ptr<DatabaseService> m_db;
    QString m_path;

    DatabaseOptions options(const QString &path) const
    {
        return DatabaseOptions{path, QStringLiteral("804927"), kFastIterations};
    }

private Q_SLOTS:
    // Times read through clock come from this function while the case runs; passing an empty
    // function in cleanupTestCase clears it.
    void initTestCase() { clock::setForTesting([] { return kNow; }); }
    void cleanupTestCase() { clock::setForTesting({}); }

    void init()
    {
        // n counts across all tests, giving case1, case2 and so on. The folders above the file
        // don't exist yet; unwritableFolderFails covers the case where they can't be made.
        static int n = 0;
        m_path = m_dir.filePath(QStringLiteral("case%1/Tablebee/ordersystem.db").arg(++n));
        m_db = std::make_unique<DatabaseService>(options(m_path));
    }
    void cleanup() { m_db.reset(); }

    void firstStartCreatesDefaults()
    {
        // Nine default categories, in name order.
        QCOMPARE(wait(m_db->getAllCategories()).value(),
                 QStringList({"Alcohol", "Beverage", "Dessert", "Fish", "Main", "Meat", "Side", "Soup", "Vegetable"}));
        // Schema version 6, with six tables whose names match t_% (in LIKE, the underscore also
        // matches any single character).
        QCOMPARE(queryOne(m_path, "PRAGMA user_version").toInt(), 6);
        QCOMPARE(queryOne(m_path, "SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND name LIKE 't_%'").toInt(), 6);
        const auto admin = wait(m_db->getAdminPassword());
        QVERIFY(admin && admin->lastModified);
        QCOMPARE(admin->lastModified->toMSecsSinceEpoch(), kNow);
        // Stored as a salted hash, never in the clear.
        QVERIFY(PasswordHash::isHashForm(admin->password));
        QVERIFY(!admin->password.contains(QLatin1String("804927")));
        const auto branding = wait(m_db->getBrandingSettings());
        QVERIFY(branding);
        QCOMPARE(branding->primaryColor, 0xFFFF9800);
        QCOMPARE(branding->receiptFooter, QStringLiteral("Please visit again!"));
        QVERIFY(wait(m_db->getAllDishes())->isEmpty());
    }

    void dishesAreAllReturnedInOrder()
    {
        // Dish 00 to Dish 11, alternating Dessert and Main, priced 1.0 to 12.0.
        for (int i = 0; i < 12; ++i)
            QVERIFY(wait(m_db->addDish(dish(QStringLiteral("Dish %1").arg(i, 2, 10, QLatin1Char('0')),
                                            i % 2 ? QStringLiteral("Main") : QStringLiteral("Dessert"), 1.0 + i))));
        Dish photo = dish(QStringLiteral("Cake"), QStringLiteral("Dessert"), 3.0);
        photo.photo = QByteArray("\x00\x01\xff", 3);
        photo.isHot = true;
        QVERIFY(wait(m_db->addDish(photo)));
        const auto dishes = wait(m_db->getAllDishes()).value();
        QCOMPARE(dishes.size(), 13);
        // Only the two ends of the order are checked: Cake, added last, must come first and Dish
        // 11 must come last.
        QCOMPARE(dishes.first().name, QStringLiteral("Cake"));
        QCOMPARE(dishes.first().photo, std::optional<QByteArray>(QByteArray("\x00\x01\xff", 3)));
        QVERIFY(dishes.first().isHot && dishes.first().id);
        QCOMPARE(dishes.last().name, QStringLiteral("Dish 11"));
        // One dish's photo alone (the image provider's read): bytes, none without one, none
        // for an unknown dish.
        QCOMPARE(wait(m_db->getDishPhoto(*dishes.first().id)).value(),
                 std::optional<QByteArray>(QByteArray("\x00\x01\xff", 3)));
        QCOMPARE(wait(m_db->getDishPhoto(*dishes.last().id)).value(), std::optional<QByteArray>());
        QCOMPARE(wait(m_db->getDishPhoto(987654)).value(), std::optional<QByteArray>());

        Dish changed = dishes.first();
        changed.price = 4.25;
        QVERIFY(wait(m_db->updateDish(changed)));
        QCOMPARE(wait(m_db->getAllDishes())->first().price, 4.25);
        QVERIFY(wait(m_db->deleteDish(*changed.id)));
        QVERIFY(wait(m_db->deleteDish(987654))); // no match still succeeds
        QCOMPARE(wait(m_db->getAllDishes())->size(), 12);
    }

    // A text is kept exactly as it was given, a leading U+FEFF (which UTF-8 decoding likes to
    // drop) included: in the tables, in a bill's stored lines and in the JSON form that travels.
    void textsKeptExactly()
    {
        const QString bom(QChar(0xFEFF));
        Dish tea = dish(bom + QStringLiteral("Tea"), bom + QStringLiteral("Drinks"), 2.0);
        QVERIFY(wait(m_db->addCategory(tea.category)));
        QVERIFY(wait(m_db->addDish(tea)));
        QCOMPARE(wait(m_db->getAllDishes())->first().name, tea.name);
        QVERIFY(wait(m_db->getAllCategories())->contains(tea.category));

        // The BOM sits in the table number, in the dish held by the bill's stored line and in that
        // line's note, so each stored text is checked.
        Bill b = bill(QStringLiteral("1001"), bom + QStringLiteral("7"), {OrderedDish{tea, 1, bom + QStringLiteral("no ice"), kNow}});
        QVERIFY(wait(m_db->addBill(b)));
        const Bill read = wait(m_db->getBillByOrderNumber(QStringLiteral("1001")))->value();
        QCOMPARE(read.tableNumber, b.tableNumber);
        QCOMPARE(read.orderedDishes.at(0).dish.name, tea.name);
        QCOMPARE(read.orderedDishes.at(0).note, b.orderedDishes.at(0).note);

        // Through JSON text and back (toJson, dump, parse, fromJson); the name must keep its
        // leading U+FEFF.
        const auto again = Dish::fromJson(Json::parse(tea.toJson().dump()));
        QVERIFY(again.ok());
        QCOMPARE(again->name, tea.name);
    }

    // The menu's listing leaves the photos' bytes out but says which dishes have one; a listed
    // copy written back keeps the stored photo unless new bytes (or none, through setPhoto)
    // are put in.
    void menuListingLeavesPhotoBytesOut()
    {
        const QByteArray bytes("\x00\x01\xff\x10", 4);
        Dish withPhoto = dish(QStringLiteral("Cake"), QStringLiteral("Dessert"), 3.0);
        withPhoto.photo = bytes;
        QVERIFY(wait(m_db->addDish(withPhoto)));
        Dish emptyPhoto = dish(QStringLiteral("Flan"), QStringLiteral("Dessert"), 2.0);
        // An empty photo counts as no photo, just like a dish given none (checked below with
        // hasPhoto).
        emptyPhoto.photo = QByteArray("");
        QVERIFY(wait(m_db->addDish(emptyPhoto)));
        QVERIFY(wait(m_db->addDish(dish(QStringLiteral("Soup"), QStringLiteral("Main"), 4.0))));

        const auto full = wait(m_db->getAllDishes()).value();
        const auto menu = wait(m_db->getMenuDishes()).value();
        QCOMPARE(menu.size(), 3);
        for (qsizetype i = 0; i < menu.size(); ++i) {
            QCOMPARE(menu[i].id, full[i].id); // same dishes, same order
            QCOMPARE(menu[i].name, full[i].name);
            QVERIFY(!menu[i].photo);
            QCOMPARE(menu[i].hasPhoto(), full[i].hasPhoto());
            QCOMPARE(menu[i].photoVersion(), full[i].photoVersion());
        }
        // storedPhotoSize reports the 4 stored bytes even though the listing carries none of them.
        QCOMPARE(menu[0].storedPhotoSize, std::optional<qint64>(4));
        QVERIFY(menu[0].hasPhoto() && menu[0].photoLeftOut());
        QVERIFY(!menu[1].hasPhoto() && !menu[2].hasPhoto());

        const auto storedPhoto = [&] { return wait(m_db->getDishPhoto(*menu[0].id)).value(); };
        Dish listed = menu[0];
        listed.price = 3.5;
        // listed carries no photo bytes, and writing it back keeps the stored ones while the new
        // price is saved.
        QVERIFY(wait(m_db->updateDish(listed)));
        QCOMPARE(storedPhoto(), std::optional<QByteArray>(bytes));
        QCOMPARE(wait(m_db->getAllDishes())->first().price, 3.5);

        Dish replaced = listed;
        replaced.photo = QByteArray("new", 3);
        QVERIFY(wait(m_db->updateDish(replaced)));
        QCOMPARE(storedPhoto(), std::optional<QByteArray>(QByteArray("new", 3)));
        QCOMPARE(wait(m_db->getMenuDishes())->first().photoVersion(), 3);

        Dish removed = listed;
        removed.setPhoto(std::nullopt);
        QVERIFY(wait(m_db->updateDish(removed)));
        QCOMPARE(storedPhoto(), std::optional<QByteArray>());
        QVERIFY(!wait(m_db->getMenuDishes())->first().hasPhoto());
    }

    void uniqueColumnsRefuseSecondInsert()
    {
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Error adding category: ")));
        // Main is a default category, so adding it again hits the unique column and logs the
        // expected warning.
        QVERIFY(!wait(m_db->addCategory(QStringLiteral("Main"))));
        QVERIFY(wait(m_db->addCategory(QStringLiteral("Specials"))));

        QVERIFY(wait(m_db->addStaff(Staff{{}, QStringLiteral("Ana"), QStringLiteral("W01"), QStringLiteral("1234")})));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Error adding staff: ")));
        // The same staff code W01 as the entry above, refused although the name differs.
        QVERIFY(!wait(m_db->addStaff(Staff{{}, QStringLiteral("Bo"), QStringLiteral("W01"), QString()})));

        QVERIFY(wait(m_db->addBill(bill(QStringLiteral("N-1"), QStringLiteral("1"), {}))));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Error adding bill: .*UNIQUE")));
        // The same order number on another table; the warning must mention UNIQUE, and the first
        // bill keeps table 1.
        QVERIFY(!wait(m_db->addBill(bill(QStringLiteral("N-1"), QStringLiteral("2"), {}))));
        QCOMPARE(wait(m_db->getAllBills())->first().tableNumber, QStringLiteral("1"));
    }

    void staffPasswordsAreHashed()
    {
        // Inserted with codes W02, W01, W03; they are read back as W01, W02, W03.
        QVERIFY(wait(m_db->addStaff(Staff{{}, QStringLiteral("Ana"), QStringLiteral("W02"), QStringLiteral("1234")})));
        QVERIFY(wait(m_db->addStaff(Staff{{}, QStringLiteral("Bo"), QStringLiteral("W01"), QString()})));
        // Already in hash form, as a record synced from another device would bring it; it must not
        // be hashed a second time.
        const QString received = PasswordHash::hash(QStringLiteral("9999"), kFastIterations);
        QVERIFY(wait(m_db->addStaff(Staff{{}, QStringLiteral("Cy"), QStringLiteral("W03"), received})));
        const auto staff = wait(m_db->getAllStaff()).value();
        QCOMPARE(staff.size(), 3);
        QCOMPARE(staff[0].staffCode, QStringLiteral("W01"));
        QCOMPARE(staff[0].password, QString()); // no password required
        // A clear password is stored hashed, so it can only be checked through verify.
        QVERIFY(PasswordHash::verify(QStringLiteral("1234"), staff[1].password));
        QCOMPARE(staff[2].password, received); // a hash from another device is kept as it is
        QVERIFY(wait(m_db->deleteStaff(QStringLiteral("W02"))));
        QCOMPARE(wait(m_db->getAllStaff())->size(), 2);
    }

    void billQueriesFilterAndOrder()
    {
        // One Tea line at 2.0, shared by every bill below.
        const auto line = OrderedDish{dish(QStringLiteral("Tea"), QStringLiteral("Beverage"), 2.0), 1, {}, kNow};
        Bill older = bill(QStringLiteral("20241122-AAA-009"), QStringLiteral("4"), {line});
        older.dateStr = QStringLiteral("20241122");
        QVERIFY(wait(m_db->addBill(bill(QStringLiteral("20241123-AAA-001"), QStringLiteral("4"), {line}))));
        QVERIFY(wait(m_db->addBill(older)));
        QVERIFY(wait(m_db->addBill(bill(QStringLiteral("20241123-AAA-002"), QStringLiteral("4"), {line}))));
        QVERIFY(wait(m_db->addBill(bill(QStringLiteral("20241123-AAA-003"), QStringLiteral("5"), {line}))));
        QVERIFY(wait(m_db->markBillAsCooked(QStringLiteral("20241123-AAA-002"))));
        QVERIFY(wait(m_db->markBillAsPaid(QStringLiteral("20241123-AAA-003"))));

        auto numbers = [](const Result<QList<Bill>> &bills) {
            QStringList out;
            for (const auto &b : bills.value())
                out.append(b.orderNumber);
            return out;
        };
        // Not in insertion order: the bill with the earlier date, added second, comes last, and
        // the others run from the highest number down.
        QCOMPARE(numbers(wait(m_db->getAllBills())),
                 QStringList({"20241123-AAA-003", "20241123-AAA-002", "20241123-AAA-001", "20241122-AAA-009"}));
        // The listing's beginning: its first n bills and its first n open ones (003 is paid).
        QCOMPARE(numbers(wait(m_db->getFirstBills(1))), QStringList({"20241123-AAA-003", "20241123-AAA-002"}));
        // With n = 1, 003 is the first bill and 002 the first open one. With n = 2, 001 joins as
        // the second open bill, and 002 is not listed twice.
        QCOMPARE(numbers(wait(m_db->getFirstBills(2))),
                 QStringList({"20241123-AAA-003", "20241123-AAA-002", "20241123-AAA-001"}));
        // With n above the number of bills, the result is the whole listing.
        QCOMPARE(numbers(wait(m_db->getFirstBills(5))), numbers(wait(m_db->getAllBills())));
        // Paid before cooked: still the kitchen's to make.
        QCOMPARE(numbers(wait(m_db->getCookingBills())),
                 QStringList({"20241123-AAA-001", "20241122-AAA-009", "20241123-AAA-003"}));
        QCOMPARE(numbers(wait(m_db->getCookedBills())), QStringList({"20241123-AAA-002"}));
        // For table 4 only 001 and 009 are neither cooked nor paid (002 is cooked), and the
        // earlier-dated 009 comes first.
        QCOMPARE(numbers(wait(m_db->getModifiableBillsForTable(QStringLiteral("4")))),
                 QStringList({"20241122-AAA-009", "20241123-AAA-001"}));
        QVERIFY(!wait(m_db->getBillByOrderNumber(QStringLiteral("nope"))).value().has_value());
        // A table "number" that tries to break out of the query is only a value.
        QVERIFY(wait(m_db->getModifiableBillsForTable(QStringLiteral("4' OR '1'='1")))->isEmpty());
    }

    void cookedCountsLinesTheKitchenSaw()
    {
        const auto line = OrderedDish{dish(QStringLiteral("Tea"), QStringLiteral("Beverage"), 2.0), 1, {}, kNow};
        const QString number = QStringLiteral("20241123-AAA-001");
        QVERIFY(wait(m_db->addBill(bill(number, QStringLiteral("4"), {line, line}))));
        auto stored = [&] { return wait(m_db->getBillByOrderNumber(number)).value().value(); };
        // The kitchen saw one line of two: not cooked, and a smaller count later changes nothing.
        QVERIFY(wait(m_db->markBillAsCooked(number, 1)));
        QVERIFY(wait(m_db->markBillAsCooked(number, 0)));
        // After the call with 0 it is still 1 line seen out of 2, so isCooked stays false.
        QCOMPARE(stored().cookedLines, 1);
        QVERIFY(!stored().isCooked);
        QCOMPARE(wait(m_db->getCookingBills())->size(), 1);
        // Without a count: every line it holds.
        QVERIFY(wait(m_db->markBillAsCooked(number)));
        QCOMPARE(stored().cookedLines, 2);
        QVERIFY(stored().isCooked);
        QVERIFY(wait(m_db->getCookingBills())->isEmpty());
        // An unknown order number still reports success.
        QVERIFY(wait(m_db->markBillAsCooked(QStringLiteral("nope"), 3)));
    }

    void updateBillKeepsStoredId()
    {
        QVERIFY(wait(m_db->addBill(bill(QStringLiteral("N-1"), QStringLiteral("1"), {}))));
        // The stored row's id, compared after an update that carries no id.
        const qint64 id = *wait(m_db->getBillByOrderNumber(QStringLiteral("N-1"))).value()->id;
        Bill fromJson = bill(QStringLiteral("N-1"), QStringLiteral("9"),
                             {OrderedDish{dish(QStringLiteral("Tea"), QStringLiteral("Beverage"), 2.0), 3, {}, kNow}});
        fromJson.alreadyPaid = true;
        QVERIFY(!fromJson.id);
        // Matched by order number, since fromJson has no id. The other fields are replaced: table
        // 9, price 3 × 2.0 = 6.0, paid.
        QVERIFY(wait(m_db->updateBill(fromJson)));
        const Bill stored = *wait(m_db->getBillByOrderNumber(QStringLiteral("N-1"))).value();
        QCOMPARE(*stored.id, id);
        QCOMPARE(stored.tableNumber, QStringLiteral("9"));
        QCOMPARE(stored.billPrice, 6.0);
        QVERIFY(stored.alreadyPaid);
    }

    void addDishesToBill_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("log");
        QTest::newRow("cooked") << "cooked" << "❌ Cannot add items - order already cooked: N-1";
        QTest::newRow("paid") << "paid" << "❌ Cannot add items - order already paid: N-1";
        QTest::newRow("cooked and paid: cooked reported") << "both" << "❌ Cannot add items - order already cooked: N-1";
        QTest::newRow("missing") << "missing" << "❌ Bill not found: N-1";
    }
    void addDishesToBill()
    {
        QFETCH(QString, state);
        QFETCH(QString, log);
        const auto line = OrderedDish{dish(QStringLiteral("Tea"), QStringLiteral("Beverage"), 2.0), 1, {}, kNow};
        if (state != QLatin1String("missing")) {
            Bill b = bill(QStringLiteral("N-1"), QStringLiteral("1"), {line});
            // isCooked is set for "cooked" and "both", alreadyPaid for "paid" and "both";
            // "missing" writes no bill at all.
            b.isCooked = state != QLatin1String("paid");
            b.alreadyPaid = state != QLatin1String("cooked");
            QVERIFY(wait(m_db->addBill(b)));
        }
        const auto before = wait(m_db->getAllBills()).value();
        // The exact warning text must be logged, or QTest fails the test.
        QTest::ignoreMessage(QtWarningMsg, qPrintable(log));
        QVERIFY(!wait(m_db->addDishesToBill(QStringLiteral("N-1"), {line})));
        const auto after = wait(m_db->getAllBills()).value();
        QCOMPARE(after.size(), before.size());
        // Still one line, so the refused add wrote nothing.
        if (!after.isEmpty())
            QCOMPARE(after.first().orderedDishes.size(), 1);
    }

    void addDishesToOpenBillAppendsLines()
    {
        Dish tea = dish(QStringLiteral("Tea"), QStringLiteral("Beverage"), 2.0);
        // Two Tea at the regular 2.0, so 4.0.
        QVERIFY(wait(m_db->addBill(bill(QStringLiteral("N-1"), QStringLiteral("1"), {OrderedDish{tea, 2, {}, 1}}))));
        tea.promoPrice = 1.5;
        // The new line uses promoPrice 1.5, giving 2 × 1.5 = 3.0; the first line keeps its 4.0,
        // for a total of 7.0.
        const auto updated = wait(m_db->addDishesToBill(QStringLiteral("N-1"), {OrderedDish{tea, 2, QStringLiteral("cold"), 2}}));
        QVERIFY(updated);
        QCOMPARE(updated->orderedDishes.size(), 2); // never merged
        QCOMPARE(updated->billPrice, 4.0 + 3.0);
        const Bill stored = *wait(m_db->getBillByOrderNumber(QStringLiteral("N-1"))).value();
        QCOMPARE(stored.billPrice, 7.0);
        QCOMPARE(stored.orderedDishes[1].note, std::optional<QString>(QStringLiteral("cold")));
        // Same id: the existing row was updated rather than a new bill added.
        QCOMPARE(stored.id, updated->id);
    }

    void adminPassword()
    {
        QVERIFY(wait(m_db->verifyAdminPassword(QStringLiteral("804927"))));
        QVERIFY(!wait(m_db->verifyAdminPassword(QStringLiteral("804928"))));
        // An empty password is refused too.
        QVERIFY(!wait(m_db->verifyAdminPassword(QString())));
        const auto before = wait(m_db->getAdminPassword());

        // The clock moves 5000 ms ahead, so a stored change shows a new lastModified.
        clock::setForTesting([] { return kNow + 5000; });
        QVERIFY(!wait(m_db->changeAdminPassword(QStringLiteral("wrong"), QStringLiteral("1111"))));
        const auto unchanged = wait(m_db->getAdminPassword());
        QCOMPARE(unchanged->password, before->password);
        // A refused change leaves both the hash and the time as they were.
        QCOMPARE(unchanged->lastModified, before->lastModified);

        QVERIFY(wait(m_db->changeAdminPassword(QStringLiteral("804927"), QStringLiteral("1111"))));
        // Back to kNow before reading, so a lastModified of kNow + 5000 shows the time was taken
        // when the change was made.
        clock::setForTesting([] { return kNow; });
        QVERIFY(wait(m_db->verifyAdminPassword(QStringLiteral("1111"))));
        QVERIFY(!wait(m_db->verifyAdminPassword(QStringLiteral("804927"))));
        QCOMPARE(wait(m_db->getAdminPassword())->lastModified->toMSecsSinceEpoch(), kNow + 5000);
    }

    void brandingFromSyncNewerWins()
    {
        const auto stored = *wait(m_db->getBrandingSettings());
        BrandingSettings incoming;
        incoming.receiptHeader = QStringLiteral("Welcome!");
        incoming.logoData = QByteArray("logo");
        incoming.lastModified = stored.lastModified; // equal: not newer
        QVERIFY(!wait(m_db->updateBrandingSettingsFromSync(incoming)));
        QCOMPARE(wait(m_db->getBrandingSettings())->receiptHeader, stored.receiptHeader);

        // One above the stored value is enough to count as newer.
        incoming.lastModified = stored.lastModified + 1;
        QVERIFY(wait(m_db->updateBrandingSettingsFromSync(incoming)));
        const auto now = *wait(m_db->getBrandingSettings());
        QCOMPARE(now.receiptHeader, QStringLiteral("Welcome!"));
        QCOMPARE(now.logoData, std::optional<QByteArray>(QByteArray("logo")));
        // Updated in place: same id, and still one row in the table.
        QCOMPARE(now.id, stored.id);
        QCOMPARE(queryOne(m_path, "SELECT COUNT(*) FROM t_branding_settings").toInt(), 1);
    }

    void brandingSaveLeavesOneRowWhateverItsAge()
    {
        const auto stored = *wait(m_db->getBrandingSettings());
        // A file that gathered a second row (an old sync fault) is brought back to one.
        const bool inserted = wait(m_db->run([](DatabaseWorker &w) {
            return w.connection()
                .execute(QStringLiteral("INSERT INTO t_branding_settings (primaryColor, secondaryColor, "
                                        "receiptHeader, receiptFooter, lastModified) VALUES (1, 2, 'x', 'y', 3)"))
                .ok();
        }));
        QVERIFY(inserted);
        QCOMPARE(queryOne(m_path, "SELECT COUNT(*) FROM t_branding_settings").toInt(), 2);

        BrandingSettings mine;
        mine.logoData = QByteArray("\x89PNG\0", 5);
        mine.primaryColor = 0xFF112233;
        mine.secondaryColor = 0xFF445566;
        mine.receiptHeader = QStringLiteral("Chez Nous");
        mine.receiptFooter = QStringLiteral("À bientôt");
        mine.lastModified = stored.lastModified - 1; // older than the stored row: saved all the same
        QVERIFY(wait(m_db->saveBrandingSettings(mine)));

        // Both rows are replaced by a single one that holds the values from mine.
        QCOMPARE(queryOne(m_path, "SELECT COUNT(*) FROM t_branding_settings").toInt(), 1);
        const auto now = *wait(m_db->getBrandingSettings());
        QCOMPARE(now.logoData, mine.logoData);
        QCOMPARE(now.primaryColor, mine.primaryColor);
        QCOMPARE(now.secondaryColor, mine.secondaryColor);
        QCOMPARE(now.receiptHeader, mine.receiptHeader);
        QCOMPARE(now.receiptFooter, mine.receiptFooter);
        QCOMPARE(now.lastModified, mine.lastModified);
    }

    void deleteCategoryKeepsDishes()
    {
        QVERIFY(wait(m_db->addDish(dish(QStringLiteral("Beer"), QStringLiteral("Alcohol"), 4.0))));
        // The dish keeps its category text even though the category is no longer listed.
        QVERIFY(wait(m_db->deleteCategory(QStringLiteral("Alcohol"))));
        QVERIFY(!wait(m_db->getAllCategories())->contains(QStringLiteral("Alcohol")));
        QCOMPARE(wait(m_db->getAllDishes())->first().category, QStringLiteral("Alcohol"));
    }

    // Statements are kept for their next use: one kept from before a change of the schema
    // reads the table as it is now, by name and by position.
    void keptStatementsFollowTheSchema()
    {
        SqliteConnection db;
        QVERIFY(db.open(m_dir.filePath(QStringLiteral("kept.db"))).ok());
        QVERIFY(db.exec("CREATE TABLE t (a TEXT); INSERT INTO t VALUES ('x');").ok());
        const QString all = QStringLiteral("SELECT * FROM t");
        // Reads both a and b by name; a column the table lacks reads as an empty string, so the
        // first table gives "x" and "".
        const auto readAll = [&] {
            QStringList seen;
            const auto visited = db.forEachRow(all, {}, [&](const fields::RowSource &row) {
                seen << row.value("a").toString() << row.value("b").toString();
                return true;
            });
            return visited.ok() ? seen : QStringList{QStringLiteral("failed")};
        };
        QCOMPARE(readAll(), (QStringList{QStringLiteral("x"), QString()}));
        QCOMPARE(db.query(all)->first().keys(), QStringList{QStringLiteral("a")});
        // Same table name, but b now comes first and a second; a statement that read by position
        // would return b's value for a.
        QVERIFY(db.exec("DROP TABLE t; CREATE TABLE t (b TEXT, a TEXT); INSERT INTO t VALUES ('new b', 'new a');").ok());
        QCOMPARE(readAll(), (QStringList{QStringLiteral("new a"), QStringLiteral("new b")}));
        QCOMPARE(db.query(all)->first().value(QStringLiteral("b")).toString(), QStringLiteral("new b"));
    }

    void closeAndReopen()
    {
        QVERIFY(wait(m_db->addCategory(QStringLiteral("Specials"))));
        // Waits for close to finish; the file is then removed while the service is closed.
        m_db->close().waitForFinished();
        // Replace the file while closed, as a restore does.
        QVERIFY(QFile::remove(m_path));
        // The next call opens the same path again, finds no file and starts over: Specials is gone
        // and the nine defaults are back.
        QVERIFY(!wait(m_db->getAllCategories())->contains(QStringLiteral("Specials")));
        QCOMPARE(wait(m_db->getAllCategories())->size(), 9);
    }

    void upgradesOldFiles_data()
    {
        QTest::addColumn<int>("version");
        // Each older version from 1 to 5; version 6 is current.
        for (int v = 1; v <= 5; ++v)
            QTest::addRow("from version %d", v) << v;
    }
    void upgradesOldFiles()
    {
        QFETCH(int, version);
        // The service from init is dropped before the file is written, so only the old file is at
        // the path when a new service first opens it.
        m_db.reset();
        QDir().mkpath(QFileInfo(m_path).absolutePath());
        writeOldFile(m_path, version);
        m_db = std::make_unique<DatabaseService>(options(m_path));

        const auto bills = wait(m_db->getAllBills());
        QVERIFY2(bills.ok(), qPrintable(bills.error()));
        QCOMPARE(bills->size(), 2);
        QCOMPARE(queryOne(m_path, "PRAGMA user_version").toInt(), 6);
        // Newest first: at(0) is the second of the two bills in the old file.
        const Bill &second = bills->at(0);
        const Bill &first = bills->at(1);
        QCOMPARE(first.orderNumber, QStringLiteral("20240101-AAA-001"));
        QVERIFY(first.alreadyPaid);
        QCOMPARE(first.isCooked, version >= 3);
        // Cooked before lines were counted: every line it holds.
        QCOMPARE(first.cookedLineCount(), version >= 3 ? 1 : 0);
        QCOMPARE(first.orderedDishes.size(), 1);
        // Times are filled once, with one common value, for bills written before they existed.
        QCOMPARE(first.createdAt, version >= 4 ? qint64(1704100000000) : kNow);
        // From version 4 on, a time that was already null in the file stays null and reads as kNow
        // (the second bill). Files that lacked the column get it filled, so no null remains.
        QCOMPARE(queryOne(m_path, "SELECT COUNT(*) FROM t_bill WHERE createdAt IS NULL").toInt(), version >= 4 ? 1 : 0);
        QCOMPARE(second.createdAt, kNow);

        // The administrator password: the old one stays (hashed in place), or the initial one arrives.
        const QString expected = version >= 2 ? QStringLiteral("old-secret") : QStringLiteral("804927");
        QVERIFY(wait(m_db->verifyAdminPassword(expected)));
        QCOMPARE(queryOne(m_path, "SELECT COUNT(*) FROM t_admin_password").toInt(), 1);
        if (version >= 2)
            QCOMPARE(wait(m_db->getAdminPassword())->lastModified->toMSecsSinceEpoch(), qint64(1600000000000));
        // Clear staff passwords are hashed; an empty one stays empty.
        const auto staff = wait(m_db->getAllStaff()).value();
        // The first staff member's clear 1234 is now a hash, and the second's empty password stays
        // empty.
        QVERIFY(PasswordHash::verify(QStringLiteral("1234"), staff[0].password));
        QCOMPARE(staff[1].password, QString());
        QVERIFY(wait(m_db->getBrandingSettings()));
        QCOMPARE(queryOne(m_path, "SELECT COUNT(*) FROM t_branding_settings").toInt(), 1);
        // Only the two categories the old file holds.
        QCOMPARE(wait(m_db->getAllCategories())->size(), 2); // no default categories added to an old file
    }

    void refusesNewerVersionUntouched()
    {
        m_db.reset();
        QDir().mkpath(QFileInfo(m_path).absolutePath());
        {
            SqliteConnection raw;
            QVERIFY(raw.open(m_path).ok());
            // user_version 7 is one above the 6 this build writes.
            QVERIFY(raw.exec("CREATE TABLE t_future (x); PRAGMA user_version = 7;").ok());
        }
        QFile f(m_path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray before = f.readAll();
        f.close();

        m_db = std::make_unique<DatabaseService>(options(m_path));
        const auto opened = wait(m_db->open());
        QVERIFY(!opened.ok());
        QVERIFY2(opened.error().contains(QLatin1String("version 7")), qPrintable(opened.error()));
        const auto bills = wait(m_db->getAllBills());
        QVERIFY(!bills.ok());
        // Each later call fails for the same reason, and the warning must name version 7.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Error adding category: .*version 7")));
        QVERIFY(!wait(m_db->addCategory(QStringLiteral("X"))));
        m_db.reset();
        QVERIFY(f.open(QIODevice::ReadOnly));
        // Byte for byte as before: the refused file was neither upgraded nor written.
        QCOMPARE(f.readAll(), before);
    }

    void unreadableFileFailsEveryOperation()
    {
        m_db.reset();
        QDir().mkpath(QFileInfo(m_path).absolutePath());
        QFile f(m_path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // 8192 bytes of 'x', with no SQLite header, so the file can't be read as a database.
        const QByteArray garbage(8192, 'x');
        f.write(garbage);
        f.close();

        m_db = std::make_unique<DatabaseService>(options(m_path));
        QVERIFY(!wait(m_db->getAllDishes()).ok());
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Error getting admin password: ")));
        QVERIFY(!wait(m_db->getAdminPassword()));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Error adding dish: ")));
        QVERIFY(!wait(m_db->addDish(dish(QStringLiteral("A"), QStringLiteral("B"), 1))));
        m_db.reset();
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), garbage); // nothing written over it
    }

    void unwritableFolderFails()
    {
        // A file where the folder should be: the folder cannot be made, whoever runs the test.
        m_db.reset();
        const QString blocker = m_dir.filePath(QStringLiteral("blocker"));
        QFile f(blocker);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        m_db = std::make_unique<DatabaseService>(options(blocker + QStringLiteral("/Tablebee/ordersystem.db")));
        const auto opened = wait(m_db->open());
        QVERIFY2(opened.error().contains(QLatin1String("cannot create the folder")), qPrintable(opened.error()));
        QVERIFY(!wait(m_db->getAllCategories()).ok());
    }

    void corruptRowFailsTheListOnly()
    {
        QVERIFY(wait(m_db->addBill(bill(QStringLiteral("N-1"), QStringLiteral("1"), {}))));
        QVERIFY(wait(m_db->addBill(bill(QStringLiteral("N-2"), QStringLiteral("1"), {}))));
        m_db->run([](DatabaseWorker &w) {
                // Invalid JSON in the stored lines of N-2 only.
                return w.connection().exec("UPDATE t_bill SET orderingDishesJsonData = '[{oops' WHERE billNmber = 'N-2'").ok();
            }).waitForFinished();
        const auto all = wait(m_db->getAllBills());
        QVERIFY(!all.ok());
        // One bad row fails the whole list, and the error names the order number of that row.
        QVERIFY2(all.error().contains(QLatin1String("N-2")), qPrintable(all.error()));
        // The other bill is still there and readable on its own.
        QVERIFY(wait(m_db->getBillByOrderNumber(QStringLiteral("N-1"))).value().has_value());
    }

    void resultsArriveOffTheCallingThread()
    {
        // The work runs on the database thread; the caller's thread is never used for it.
        const auto worker = wait(m_db->run([](DatabaseWorker &) { return QThread::currentThread(); }));
        QVERIFY(worker != QThread::currentThread());
        // The service's worker thread is named "database".
        QCOMPARE(worker->objectName(), QStringLiteral("database"));
    }
};

QTEST_GUILESS_MAIN(TestDatabase)
#include "tst_database.moc"
