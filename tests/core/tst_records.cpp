/*
 * Unit tests for the tablebee record types: dishes, ordered lines, bills, kitchen orders, staff,
 * admin passwords, roles and branding settings, plus the money helpers they price with. A fixed
 * clock is installed before any test runs, so every field that falls back to "now" reads as kNow
 * and can be compared exactly. Helpers build a plain dish and a two-line sample bill that most
 * tests start from. Expected JSON texts and bad inputs come from records.json, which is parsed
 * once on first use. Data-driven slots pair a `_data` function, which lists named rows, with a
 * slot of the same name that runs once per row.
 */
#include "records/bill.h"
#include "records/branding_settings.h"
#include "records/kitchen_order.h"
#include "records/record_rules.h"
#include "records/staff.h"
#include "records/admin_password.h"
#include "records/user_role.h"
#include "util/clock.h"
#include "util/money.h"

#include <QFile>
#include <QTest>

#include <cmath>
#include <functional>
#include <limits>

using namespace tablebee;

namespace {
// Fixed millisecond timestamp that the test clock returns; readers that default a missing time are
// checked against it.
constexpr qint64 kNow = 1732356000000; // 2024-11-23 10:00 UTC

// Builds a dish with the given name, category, price and optional promotion price; the unit is
// always "plate" and all other fields keep their defaults.
Dish dish(QString name, QString category, double price, std::optional<double> promo = std::nullopt)
{
    Dish d;
    d.name = std::move(name);
    d.category = std::move(category);
    d.price = price;
    d.unit = QStringLiteral("plate");
    d.promoPrice = promo;
    return d;
}

// Two lines of the same 9.5 dish, counts 2 and 1, so the bill total is 2 × 9.5 + 1 × 9.5 = 28.5;
// the first line has a note and the second has none, and the two lines carry different addedAt
// values.
Bill sampleBill()
{
    Bill b;
    b.id = 7;
    b.orderNumber = QStringLiteral("20241123-A3F-007");
    b.staffCode = QStringLiteral("W01");
    b.tableNumber = QStringLiteral("12");
    b.generalNote = QStringLiteral("no onions");
    Dish d = dish(QStringLiteral("Pho"), QStringLiteral("Soup"), 9.5);
    d.id = 3;
    // Gives the dish photo bytes so that tests can check the photo is not carried into a line's
    // JSON form.
    d.photo = QByteArray("\x89PNG", 4);
    b.orderedDishes = {OrderedDish{d, 2, QStringLiteral("extra hot"), 1111}, OrderedDish{d, 1, std::nullopt, 2222}};
    // The total is computed from the lines rather than typed in, so it stays consistent if the
    // lines change.
    b.billPrice = Bill::totalOf(b.orderedDishes);
    b.alreadyPaid = true;
    b.dateStr = QStringLiteral("20241123");
    b.createdAt = 1000;
    return b;
}

// Expected wire texts and bad inputs, kept in a data file so that they read as JSON.
const Json &fixture()
{
    // The static lambda runs only once, on the first call; later calls return the already parsed
    // JSON.
    static const Json data = [] {
        // The directory comes from the TABLEBEE_TEST_DATA macro, which must be defined when this
        // file is compiled.
        QFile file(QStringLiteral(TABLEBEE_TEST_DATA "/records.json"));
        if (!file.open(QIODevice::ReadOnly))
            qFatal("cannot read records.json");
        const QByteArray bytes = file.readAll();
        // Json::parse throws on malformed text, so a broken fixture file fails the run instead of
        // yielding empty data.
        return Json::parse(bytes.begin(), bytes.end());
    }();
    return data;
}
} // namespace

using RuleCheck = std::function<Status()>;
// Registers the std::function type with Qt's meta-type system so that a rule check can be stored
// in a QTest data column and fetched with QFETCH.
Q_DECLARE_METATYPE(RuleCheck)

class TestRecords : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Replaces the clock for the whole test case, so every default timestamp equals kNow.
    void initTestCase() { clock::setForTesting([] { return kNow; }); }
    // An empty function puts the clock back to its normal source after the last test.
    void cleanupTestCase() { clock::setForTesting({}); }

    // A promotion price counts only when it is strictly lower than the list price. With price 10
    // and count 3, a promo of 8 gives 24, while a promo of 12 or 10 leaves the row at 30.
    void rowPrice_data()
    {
        QTest::addColumn<double>("price");
        QTest::addColumn<QVariant>("promo");
        QTest::addColumn<int>("count");
        QTest::addColumn<double>("expected");
        QTest::newRow("lower promo applies") << 10.0 << QVariant(8.0) << 3 << 24.0;
        QTest::newRow("higher promo ignored") << 10.0 << QVariant(12.0) << 3 << 30.0;
        QTest::newRow("equal promo ignored") << 10.0 << QVariant(10.0) << 3 << 30.0;
        QTest::newRow("no promo") << 10.0 << QVariant() << 3 << 30.0;
        // A NaN promotion fails the "lower than" comparison, so the list price is used: 10 × 2 =
        // 20.
        QTest::newRow("NaN promo ignored") << 10.0 << QVariant(std::nan("")) << 2 << 20.0;
    }
    void rowPrice()
    {
        QFETCH(double, price);
        QFETCH(QVariant, promo);
        QFETCH(int, count);
        QFETCH(double, expected);
        // An invalid QVariant stands for "no promotion"; any valid value, including NaN, is passed
        // in as a set optional.
        const auto p = promo.isValid() ? std::optional<double>(promo.toDouble()) : std::nullopt;
        QCOMPARE(OrderedDish::make(dish(QStringLiteral("A"), QStringLiteral("B"), price, p), count).rowPrice(), expected);
    }

    // Each row checks the conversion to whole cents and the formatted text together. Rounding
    // follows the decimal as it was typed, not the binary value, and halves round away from zero.
    void money_data()
    {
        QTest::addColumn<double>("amount");
        QTest::addColumn<qint64>("cents");
        QTest::addColumn<QString>("text");
        QTest::newRow("twelve and a half") << 12.5 << qint64(1250) << QStringLiteral("$12.50");
        QTest::newRow("whole") << 3.0 << qint64(300) << QStringLiteral("$3.00");
        QTest::newRow("zero") << 0.0 << qint64(0) << QStringLiteral("$0.00");
        // 1.005 is stored as 1.00499999999999989...: the typed decimal still rounds up.
        QTest::newRow("half a cent up") << 1.005 << qint64(101) << QStringLiteral("$1.01");
        // 0.1 + 0.2 is slightly above 0.3 as a double, and it must still give exactly 30 cents.
        QTest::newRow("binary sum") << 0.1 + 0.2 << qint64(30) << QStringLiteral("$0.30");
        // 3 × 4.35 comes out just below 13.05 in binary; the row checks that it still rounds to
        // 1305 cents.
        QTest::newRow("sum below a half") << 3 * 4.35 << qint64(1305) << QStringLiteral("$13.05");
        QTest::newRow("below a half cent") << 2.004 << qint64(200) << QStringLiteral("$2.00");
        // The half rounds away from zero, to -76 cents, and the minus sign goes before the dollar
        // sign.
        QTest::newRow("negative") << -0.755 << qint64(-76) << QStringLiteral("-$0.76");
        QTest::newRow("large") << 123456789.99 << qint64(12345678999) << QStringLiteral("$123456789.99");
        // NaN maps to 0 cents and "$0.00" instead of being rejected.
        QTest::newRow("NaN") << std::nan("") << qint64(0) << QStringLiteral("$0.00");
    }
    void money()
    {
        QFETCH(double, amount);
        QFETCH(qint64, cents);
        QFETCH(QString, text);
        QCOMPARE(money::fromDouble(amount), cents);
        QCOMPARE(money::text(amount), text);
        // Converting back is a plain division by 100, so a cent count always returns the same
        // double.
        QCOMPARE(money::toDouble(cents), double(cents) / 100.0);
    }

    // Totals are added in cents: ten lines of 0.1 make exactly 1.0, which a sum of doubles
    // does not.
    void totalsInCents()
    {
        QList<OrderedDish> lines;
        for (int i = 0; i < 10; ++i)
            lines << OrderedDish::make(dish(QStringLiteral("Gum %1").arg(i), QStringLiteral("B"), 0.1, std::nullopt), 1);
        // The promo 2.675 is below the 4.35 price, so it applies. It rounds to 268 cents, and
        // three of them make 804 cents, shown as "$8.04".
        lines << OrderedDish::make(dish(QStringLiteral("Tea"), QStringLiteral("B"), 4.35, 2.675), 3);
        // The ten 0.1 lines add to exactly 100 cents, so the total is 100 + 804 = 904 cents, which
        // is 9.04.
        QCOMPARE(Bill::totalCentsOf(lines), qint64(100 + 3 * 268));
        QCOMPARE(Bill::totalOf(lines), 9.04);
        QCOMPARE(lines.last().rowPriceText(), QStringLiteral("$8.04"));
        // An empty list totals 0.
        QCOMPARE(Bill::totalOf({}), 0.0);
    }

    // What QML reads of a record through its properties.
    void gadgetProperties()
    {
        Dish d = dish(QStringLiteral("Cake"), QStringLiteral("Dessert"), 10.0, 8.0);
        const QMetaObject &mo = Dish::staticMetaObject;
        // Reads a property through the meta-object exactly as QML would, using the property name
        // rather than a C++ accessor.
        const auto read = [&](const char *name) { return mo.property(mo.indexOfProperty(name)).readOnGadget(&d); };
        QCOMPARE(read("effectivePriceText").toString(), QStringLiteral("$8.00"));
        QCOMPARE(read("priceText").toString(), QStringLiteral("$10.00"));
        QVERIFY(read("hasActivePromotion").toBool());
        // An unset optional id reads as an invalid QVariant, which QML sees as undefined.
        QVERIFY(!read("id").isValid());
        // An unset promoInfo reads as an empty string, not as undefined.
        QCOMPARE(read("promoInfo").toString(), QString());
        // An editor writes through the same properties; "" and undefined unset.
        QVERIFY(mo.property(mo.indexOfProperty("promoPrice")).writeOnGadget(&d, QVariant()));
        // Writing an empty string clears promoInfo, so the next check finds both optionals unset.
        QVERIFY(mo.property(mo.indexOfProperty("promoInfo")).writeOnGadget(&d, QStringLiteral("")));
        // An integer written to id is stored as a set qint64.
        QVERIFY(mo.property(mo.indexOfProperty("id")).writeOnGadget(&d, 7));
        QVERIFY(!d.promoPrice && !d.promoInfo);
        QCOMPARE(d.id, std::optional<qint64>(7));

        Bill b;
        b.orderedDishes = {OrderedDish::make(d, 2, QStringLiteral("no sugar"))};
        b.billPrice = Bill::totalOf(b.orderedDishes);
        // orderedDishesList wraps each line in a QVariant so that a QML list can hold it;
        // value<OrderedDish>() unwraps it again.
        const QVariantList lines = b.orderedDishesList();
        QCOMPARE(lines.size(), 1);
        QCOMPARE(lines.first().value<OrderedDish>().noteText(), QStringLiteral("no sugar"));
        QCOMPARE(b.billPriceText(), QStringLiteral("$20.00"));
        // The meta-enum key is capitalised ("Cook"), which is not the same text as the name
        // userRoleFromName accepts ("cook").
        QCOMPARE(QMetaEnum::fromType<UserRole>().valueToKey(int(UserRole::cook)), "Cook");
    }

    void dishEquality()
    {
        // Dish equality and its hash ignore the price: two Teas in the same category match at 2.0
        // and at 3.5, but a different category breaks equality.
        const Dish a = dish(QStringLiteral("Tea"), QStringLiteral("Beverage"), 2.0);
        QVERIFY(a == dish(QStringLiteral("Tea"), QStringLiteral("Beverage"), 3.5));
        QCOMPARE(qHash(a), qHash(dish(QStringLiteral("Tea"), QStringLiteral("Beverage"), 3.5)));
        QVERIFY(!(a == dish(QStringLiteral("Tea"), QStringLiteral("Dessert"), 2.0)));
        // Staff compare and hash by code alone: a different id, name and password still give an
        // equal record with an equal hash.
        const Staff s1{1, QStringLiteral("Ana"), QStringLiteral("W01"), {}};
        const Staff s2{2, QStringLiteral("Other"), QStringLiteral("W01"), QStringLiteral("x")};
        QVERIFY(s1 == s2);
        QCOMPARE(qHash(s1), qHash(s2));
    }

    // Only the exact text "YES" marks a stored dish as hot; other case, the text "1", the integer
    // 1 and null all read as not hot.
    void dishRowFlags_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<bool>("hot");
        QTest::newRow("YES") << QVariant(QStringLiteral("YES")) << true;
        QTest::newRow("lower-case yes") << QVariant(QStringLiteral("yes")) << false;
        QTest::newRow("text 1") << QVariant(QStringLiteral("1")) << false;
        QTest::newRow("integer 1") << QVariant(qint64(1)) << false;
        QTest::newRow("null") << QVariant() << false;
    }
    void dishRowFlags()
    {
        QFETCH(QVariant, stored);
        QFETCH(bool, hot);
        QVariantMap row = dish(QStringLiteral("A"), QStringLiteral("B"), 1.0).toMap();
        row[QStringLiteral("dishIsHot")] = stored;
        // An integer in the price column must be accepted and widened to 4.0.
        row[QStringLiteral("dishPrice")] = qint64(4); // any number reads as a double
        const auto read = Dish::fromMap(row);
        QVERIFY2(read.ok(), qPrintable(read.error()));
        QCOMPARE(read->isHot, hot);
        QCOMPARE(read->price, 4.0);
        // The count is not taken from a dish row, so it reads back as 0.
        QCOMPARE(read->count, 0);
    }

    // Writes a bill to a database row and reads it back.
    void billRowRoundTrip()
    {
        const Bill b = sampleBill();
        const QVariantMap row = b.toMap();
        // Booleans are stored as integers 1 and 0.
        QCOMPARE(row.value(QStringLiteral("alreadyPaid")).toLongLong(), 1);
        QCOMPARE(row.value(QStringLiteral("isCooked")).toLongLong(), 0);
        // The row keys are spelled exactly as shown, including "billNmber"; a reader that used
        // other spellings would miss these columns.
        QVERIFY(row.contains(QStringLiteral("billNmber")) && row.contains(QStringLiteral("generalSpecial")));
        const auto read = Bill::fromMap(row);
        QVERIFY2(read.ok(), qPrintable(read.error()));
        QCOMPARE(read->orderNumber, b.orderNumber);
        QCOMPARE(read->orderedDishes.size(), 2);
        QCOMPARE(read->orderedDishes[0].note, std::optional<QString>(QStringLiteral("extra hot")));
        QCOMPARE(read->orderedDishes[1].addedAt, 2222);
        // Lines carry the dish's JSON form: no id, no photo.
        QVERIFY(!read->orderedDishes[0].dish.id && !read->orderedDishes[0].dish.photo);
        QVERIFY(read->alreadyPaid && !read->isCooked);
        // The total read back is the sample's 28.5.
        QCOMPARE(read->billPrice, 28.5);
    }

    // Only the integer 1 reads as paid; 0, 2 and the text "1" all read as false.
    void billRowFlagsOnlyOne_data()
    {
        QTest::addColumn<QVariant>("paid");
        QTest::addColumn<bool>("expected");
        QTest::newRow("1") << QVariant(qint64(1)) << true;
        QTest::newRow("0") << QVariant(qint64(0)) << false;
        QTest::newRow("2") << QVariant(qint64(2)) << false;
        QTest::newRow("text 1") << QVariant(QStringLiteral("1")) << false;
    }
    void billRowFlagsOnlyOne()
    {
        QFETCH(QVariant, paid);
        QFETCH(bool, expected);
        QVariantMap row = sampleBill().toMap();
        row[QStringLiteral("alreadyPaid")] = paid;
        // With createdAt removed, the reader falls back to the clock, which here returns kNow.
        row.remove(QStringLiteral("createdAt"));
        const auto read = Bill::fromMap(row);
        QVERIFY2(read.ok(), qPrintable(read.error()));
        QCOMPARE(read->alreadyPaid, expected);
        QCOMPARE(read->createdAt, kNow);
    }

    // The comparisons are on dump() text, so key order and number formatting must match the
    // fixture exactly.
    void jsonKeyOrder()
    {
        Bill b = sampleBill();
        // Cuts the bill to one line and sets a promotion so that the output matches the fixture's
        // single line.
        b.orderedDishes.resize(1);
        b.orderedDishes[0].dish.promoPrice = 8.0;
        QCOMPARE(b.toJson().dump(), fixture()["billJson"].get<std::string>());
        // The kitchen order is derived from the same bill and has its own expected text.
        QCOMPARE(KitchenOrder::fromBill(b).toJson().dump(), fixture()["kitchenOrderJson"].get<std::string>());
        const Staff s{1, QStringLiteral("Ana"), QStringLiteral("W01"), QStringLiteral("h")};
        QCOMPARE(s.toJson().dump(), fixture()["staffJson"].get<std::string>());
        // What is written reads back to the same JSON.
        QCOMPARE(Bill::fromJson(b.toJson())->toJson().dump(), b.toJson().dump());
    }

    void billJsonDefaults()
    {
        // A bill with only its required fields: the flags are false, the optionals are unset, and
        // createdAt comes from the clock.
        const auto read = Bill::fromJson(fixture()["minimalBill"]);
        QVERIFY2(read.ok(), qPrintable(read.error()));
        QVERIFY(!read->alreadyPaid && !read->isCooked && !read->id && !read->generalNote);
        QCOMPARE(read->createdAt, kNow);
        QCOMPARE(read->billPrice, 3.0);
        const auto line = OrderedDish::fromJson(fixture()["minimalLine"]);
        QVERIFY2(line.ok(), qPrintable(line.error()));
        // A line without addedAt takes the clock time, and its dish defaults to not hot.
        QCOMPARE(line->addedAt, kNow);
        QVERIFY(!line->dish.isHot);
    }

    // Readers never substitute a value for a required field.
    void readersRefuseBadInput_data()
    {
        // Each fixture row is [row name, reader kind, input]; the input is dumped back to text so
        // that it can travel as a QString.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("json");
        for (const auto &row : fixture()["bad"])
            QTest::newRow(row[0].get<std::string>().c_str())
                << QString::fromStdString(row[1].get<std::string>()) << QString::fromStdString(row[2].dump());
    }
    void readersRefuseBadInput()
    {
        QFETCH(QString, kind);
        QFETCH(QString, json);
        const Json j = Json::parse(json.toStdString());
        QString error;
        // Selects the reader by kind; any kind other than the four named ones goes to the branding
        // sync reader.
        if (kind == QLatin1String("bill"))
            error = Bill::fromJson(j).error();
        else if (kind == QLatin1String("line"))
            error = OrderedDish::fromJson(j).error();
        else if (kind == QLatin1String("dish"))
            error = Dish::fromJson(j).error();
        else if (kind == QLatin1String("staff"))
            error = Staff::fromJson(j).error();
        else
            error = BrandingSettings::fromSyncData(j).error();
        // The reader must report a non-empty error; returning a default or partial record would
        // fail here.
        QVERIFY2(!error.isEmpty(), "reader accepted bad input");
    }

    // One rule set for every kind of record: what each check refuses, and its limits exactly.
    void recordRules_data()
    {
        // Each row holds a closure that builds a record, applies one change and runs its rule; the
        // closure runs only when the test row runs.
        QTest::addColumn<RuleCheck>("check");
        QTest::addColumn<QString>("refusal"); // part of the error; "" when the record is fine

        // Starts from a valid dish (price 2.5, promo 2.0) so that the single change under test is
        // the only thing a rule can refuse.
        const auto dishWith = [](auto change) {
            return RuleCheck([change] {
                Dish d = dish(QStringLiteral("Tea"), QStringLiteral("Beverage"), 2.5, 2.0);
                change(d);
                return rules::checkDish(d);
            });
        };
        // Exactly the name limit must pass, and one character more must fail, which pins the
        // boundary on both sides.
        const QString longest = QString(rules::kNameLength, u'x');
        const QString tooLong = longest + u'x';
        const double inf = std::numeric_limits<double>::infinity();
        const double nan = std::numeric_limits<double>::quiet_NaN();
        QTest::newRow("dish fine") << dishWith([](Dish &) {}) << "";
        // A price of 0 is allowed, and so is exactly kMaxPrice; negative, very large, infinite and
        // NaN prices are refused.
        QTest::newRow("dish free") << dishWith([](Dish &d) { d.price = 0; }) << "";
        QTest::newRow("dish largest price") << dishWith([](Dish &d) { d.price = rules::kMaxPrice; }) << "";
        QTest::newRow("dish negative price") << dishWith([](Dish &d) { d.price = -5; }) << "price";
        QTest::newRow("dish price 1e308") << dishWith([](Dish &d) { d.price = 1e308; }) << "price";
        QTest::newRow("dish price infinite") << dishWith([inf](Dish &d) { d.price = inf; }) << "price";
        QTest::newRow("dish price NaN") << dishWith([nan](Dish &d) { d.price = nan; }) << "price";
        QTest::newRow("dish promo negative") << dishWith([](Dish &d) { d.promoPrice = -1; }) << "promotion price";
        QTest::newRow("dish promo NaN") << dishWith([nan](Dish &d) { d.promoPrice = nan; }) << "promotion price";
        // A name made only of spaces counts as blank, not only an empty one.
        QTest::newRow("dish blank name") << dishWith([](Dish &d) { d.name = QStringLiteral("  "); }) << "name is blank";
        QTest::newRow("dish longest name") << dishWith([longest](Dish &d) { d.name = longest; }) << "";
        QTest::newRow("dish name too long") << dishWith([tooLong](Dish &d) { d.name = tooLong; }) << "name is longer";
        QTest::newRow("dish blank category") << dishWith([](Dish &d) { d.category = QString(); }) << "category is blank";
        QTest::newRow("dish category too long") << dishWith([tooLong](Dish &d) { d.category = tooLong; }) << "category is longer";
        QTest::newRow("dish unit too long")
            << dishWith([](Dish &d) { d.unit = QString(rules::kUnitLength + 1, u'u'); }) << "unit";
        QTest::newRow("dish promo text too long") << dishWith([tooLong](Dish &d) { d.promoInfo = tooLong; }) << "promotion text";

        // Category names are checked on their own: empty and whitespace-only are blank, and the
        // over-long case must mention "longer than 200".
        const auto category = [](QString name) { return RuleCheck([name] { return rules::checkCategoryName(name); }); };
        QTest::newRow("category fine") << category(QStringLiteral("Soups")) << "";
        QTest::newRow("category empty") << category(QString()) << "blank";
        QTest::newRow("category blank") << category(QStringLiteral(" \t")) << "blank";
        QTest::newRow("category too long") << category(tooLong) << "longer than 200";
        // The existing categories are always Soup and Main; current is the category the dish
        // already has.
        const auto inCategories = [](QString name, std::optional<QString> current) {
            return RuleCheck([name, current] {
                return rules::checkDishCategory(name, {QStringLiteral("Soup"), QStringLiteral("Main")}, current);
            });
        };
        QTest::newRow("category exists") << inCategories(QStringLiteral("Soup"), std::nullopt) << "";
        QTest::newRow("category missing") << inCategories(QStringLiteral("Drinks"), std::nullopt) << "does not exist";
        // A name missing from the list is still accepted when it equals the dish's current
        // category, so a dish whose category was deleted can be saved unchanged.
        QTest::newRow("category deleted, the dish's own") << inCategories(QStringLiteral("Drinks"), QStringLiteral("Drinks")) << "";
        // An empty name with no current category is refused as not existing, rather than as blank.
        QTest::newRow("category empty, none") << inCategories(QString(), std::nullopt) << "does not exist";

        const auto staff = [](QString name, QString code, QString password = {}) {
            // The staff id is left default because the rule does not depend on it.
            return RuleCheck([=] { return rules::checkStaff(Staff{{}, name, code, password}); });
        };
        QTest::newRow("staff fine") << staff(QStringLiteral("Ana"), QStringLiteral("W01")) << "";
        QTest::newRow("staff empty name") << staff(QString(), QStringLiteral("W01")) << "staff name is blank";
        QTest::newRow("staff blank code") << staff(QStringLiteral("Ana"), QStringLiteral(" ")) << "staff code is blank";
        QTest::newRow("staff code too long") << staff(QStringLiteral("Ana"), QString(rules::kCodeLength + 1, u'c')) << "staff code";
        QTest::newRow("staff password too long")
            << staff(QStringLiteral("Ana"), QStringLiteral("W01"), QString(rules::kPasswordLength + 1, u'p')) << "password";

        // Starts from the valid sample bill, so each row alters only one thing.
        const auto billWith = [](auto change) {
            return RuleCheck([change] {
                Bill b = sampleBill();
                change(b);
                return rules::checkBill(b);
            });
        };
        QTest::newRow("bill fine") << billWith([](Bill &) {}) << "";
        // A bill with no lines and a zero total is valid.
        QTest::newRow("bill no lines") << billWith([](Bill &b) { b.orderedDishes.clear(); b.billPrice = 0; }) << "";
        QTest::newRow("bill negative total") << billWith([](Bill &b) { b.billPrice = -15; }) << "total";
        QTest::newRow("bill infinite total") << billWith([inf](Bill &b) { b.billPrice = inf; }) << "total";
        // Each line's dish is checked with the dish price rule.
        QTest::newRow("bill line of negative price") << billWith([](Bill &b) { b.orderedDishes[0].dish.price = -5; }) << "price";
        QTest::newRow("bill line of 1e308") << billWith([](Bill &b) { b.orderedDishes[0].dish.price = 1e308; }) << "price";
        // A count of 0 is refused, while exactly kMaxCount is allowed and one more is refused.
        QTest::newRow("bill line count 0") << billWith([](Bill &b) { b.orderedDishes[0].count = 0; }) << "count 0";
        QTest::newRow("bill line largest count") << billWith([](Bill &b) { b.orderedDishes[0].count = rules::kMaxCount; }) << "";
        QTest::newRow("bill line count too large")
            << billWith([](Bill &b) { b.orderedDishes[0].count = rules::kMaxCount + 1; }) << "count 1000";
        QTest::newRow("bill line note too long")
            << billWith([](Bill &b) { b.orderedDishes[0].note = QString(rules::kNoteLength + 1, u'n'); }) << "note";
        QTest::newRow("bill line blank dish") << billWith([](Bill &b) { b.orderedDishes[0].dish.name.clear(); }) << "name is blank";
        QTest::newRow("bill too many lines")
            << billWith([](Bill &b) {
                   // The sample starts with 2 lines; the loop copies the first line until there
                   // are kMaxLines + 1, one past the limit.
                   while (b.orderedDishes.size() <= rules::kMaxLines)
                       b.orderedDishes.append(b.orderedDishes.first());
               })
            << "more than 1000 lines";
        // An empty order number is refused.
        QTest::newRow("bill blank number") << billWith([](Bill &b) { b.orderNumber.clear(); }) << "order number";
        QTest::newRow("bill table too long")
            << billWith([](Bill &b) { b.tableNumber = QString(rules::kTableLength + 1, u'9'); }) << "table number";
        QTest::newRow("bill general note too long")
            << billWith([](Bill &b) { b.generalNote = QString(rules::kBillNoteLength + 1, u'g'); }) << "general note";

        // Only the receipt header is varied; the rest of the settings keep their defaults.
        const auto branding = [](qsizetype header) {
            return RuleCheck([header] {
                BrandingSettings settings;
                settings.receiptHeader = QString(header, u'h');
                return rules::checkBranding(settings);
            });
        };
        // Exactly kReceiptTextLength characters passes, and one more is refused.
        QTest::newRow("receipt header longest") << branding(rules::kReceiptTextLength) << "";
        QTest::newRow("receipt header too long") << branding(rules::kReceiptTextLength + 1) << "receipt header";
    }
    void recordRules()
    {
        QFETCH(RuleCheck, check);
        QFETCH(QString, refusal);
        const Status result = check();
        // An empty refusal means the check must pass, and the error is printed if it does not;
        // otherwise the error text must contain the refusal.
        if (refusal.isEmpty()) {
            QVERIFY2(result.ok(), qPrintable(result.error()));
        } else {
            QVERIFY(!result.ok());
            QVERIFY2(result.error().contains(refusal), qPrintable(result.error()));
        }
    }

    void rowReadersRefuseBadInput()
    {
        QVariantMap billRow = sampleBill().toMap();
        // Unparsable line JSON in the row gives an error that names the JSON problem.
        billRow[QStringLiteral("orderingDishesJsonData")] = QStringLiteral("[{not json");
        QVERIFY(Bill::fromMap(billRow).error().contains(QLatin1String("not valid JSON")));
        billRow = sampleBill().toMap();
        // A price stored as text with a decimal comma is refused, not converted.
        billRow[QStringLiteral("billPrice")] = QStringLiteral("12,50");
        QVERIFY(!Bill::fromMap(billRow).ok());
        // The price is still the bad text here, yet the error must name the missing "billNmber"
        // key.
        billRow.remove(QStringLiteral("billNmber"));
        QVERIFY(Bill::fromMap(billRow).error().contains(QLatin1String("billNmber")));
        // A staff code stored as an integer is refused, even though the other columns are text.
        QVariantMap staffRow{{QStringLiteral("staffName"), QStringLiteral("A")}, {QStringLiteral("staffCode"), qint64(5)},
                             {QStringLiteral("password"), QString()}};
        QVERIFY(!Staff::fromMap(staffRow).ok());
    }

    void brandingDefaults()
    {
        // A null header and empty logo bytes must read as the built-in default texts and as no
        // logo.
        const QVariantMap row{{QStringLiteral("id"), qint64(1)},
                              {QStringLiteral("receiptHeader"), QVariant()},
                              {QStringLiteral("logoData"), QByteArray()},
                              {QStringLiteral("lastModified"), qint64(5)}};
        const auto read = BrandingSettings::fromMap(row);
        QVERIFY2(read.ok(), qPrintable(read.error()));
        QCOMPARE(read->receiptHeader, QStringLiteral("Thank you for dining with us!"));
        QCOMPARE(read->receiptFooter, QStringLiteral("Please visit again!"));
        QCOMPARE(read->primaryColor, 4294940672);
        QVERIFY(!read->logoData);
        // A default-built settings record leaves id out of its row.
        QVERIFY(!BrandingSettings{}.toMap().contains(QStringLiteral("id")));
        // The text form shows the colours in hex and the logo only as hasLogo, with no header or
        // footer text.
        QCOMPARE(read->toString(), QStringLiteral("BrandingSettings(id: 1, primaryColor: 0xffff9800, "
                                                  "secondaryColor: 0xffff5722, hasLogo: false, lastModified: 5)"));
    }

    // Logo text that cannot be decoded, or that is empty, yields no logo instead of an error.
    void brandingFromSyncData_data()
    {
        QTest::addColumn<QString>("logo");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("valid") << "iVBORw==" << QByteArray("\x89PNG", 4);
        QTest::newRow("not base64") << "@@@###" << QByteArray();
        QTest::newRow("empty") << "" << QByteArray();
    }
    void brandingFromSyncData()
    {
        QFETCH(QString, logo);
        QFETCH(QByteArray, expected);
        // A sync payload with only the logo, the footer and lastModified; the other fields must
        // take their defaults.
        Json j = Json::object();
        j["logoDataBase64"] = logo.toStdString();
        j["receiptFooter"] = "Bye";
        j["lastModified"] = 42;
        const auto read = BrandingSettings::fromSyncData(j);
        QVERIFY2(read.ok(), qPrintable(read.error()));
        // value_or gives an empty array when no logo was read, so one comparison covers both the
        // logo and the no-logo rows.
        QCOMPARE(read->logoData.value_or(QByteArray()), expected);
        QCOMPARE(read->receiptFooter, QStringLiteral("Bye"));
        QCOMPARE(read->receiptHeader, QStringLiteral("Thank you for dining with us!"));
        QCOMPARE(read->lastModified, 42);
        // Sync data never supplies the local row id.
        QVERIFY(!read->id);
    }

    void textForms()
    {
        // Prices print with one decimal place ("10.0"), and a dish's text includes its count.
        QCOMPARE(dish(QStringLiteral("Tea"), QStringLiteral("Beverage"), 10.0).toString(),
                 QStringLiteral("Dish(name: Tea, category: Beverage, price: 10.0, count: 0)"));
        QCOMPARE(sampleBill().toString(),
                 QStringLiteral("Bill(orderNumber: 20241123-A3F-007, table: 12, price: 28.5, paid: true)"));
        // An unset note prints as "null".
        QCOMPARE(sampleBill().orderedDishes[1].toString(), QStringLiteral("OrderedDish(dish: Pho, count: 1, note: null)"));
        QCOMPARE(KitchenOrder::fromBill(sampleBill()).toString(),
                 QStringLiteral("KitchenOrder(orderNumber: 20241123-A3F-007, table: 12, finished: false)"));
        const Staff s{4, QStringLiteral("Ana"), QStringLiteral("W01"), QStringLiteral("secret")};
        // The staff text omits the password, and so does the admin password text, which shows only
        // the id and lastModified.
        QCOMPARE(s.toString(), QStringLiteral("Staff(id: 4, name: Ana, code: W01)"));
        const AdminPassword admin{1, QStringLiteral("secret"), std::nullopt};
        QCOMPARE(admin.toString(),
                 QStringLiteral("AdminPassword(id: 1, lastModified: null)"));
        // Enum names are prefixed with the type name and keep the enum's spelling, as in "casher".
        QCOMPARE(toString(UserRole::casher), QStringLiteral("UserRole.casher"));
        QCOMPARE(toString(PasswordAction::manageStaff), QStringLiteral("PasswordAction.manageStaff"));
        QCOMPARE(userRoleFromName(QStringLiteral("cook")), std::optional<UserRole>(UserRole::cook));
        // An unknown role name gives an empty optional, not a default role.
        QVERIFY(!userRoleFromName(QStringLiteral("unknown")));
    }

    void copies()
    {
        const Bill b = sampleBill();
        // copyWith replaces the lines and the total and keeps the id and order number.
        const Bill c = b.copyWith({}, 0.0);
        QCOMPARE(c.id, b.id);
        QCOMPARE(c.orderNumber, b.orderNumber);
        QVERIFY(c.orderedDishes.isEmpty());
        const Dish d = dish(QStringLiteral("A"), QStringLiteral("B"), 1.0).copyWith(9);
        QCOMPARE(d.id, std::optional<qint64>(9));
        // copyWith() with no arguments keeps the id that was already set.
        QCOMPARE(d.copyWith().id, std::optional<qint64>(9));
        // Copying a line with only a new count keeps its note.
        QCOMPARE(b.orderedDishes[0].copyWith(5).note, b.orderedDishes[0].note);
    }
};

// Runs the tests without creating a GUI application; the moc include is needed because TestRecords
// is declared with Q_OBJECT inside this .cpp file.
QTEST_GUILESS_MAIN(TestRecords)
#include "tst_records.moc"
