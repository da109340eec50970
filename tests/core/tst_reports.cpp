// The reports' figures as the database worker takes them from stored bills: only paid bills
// count, dishes by their name at the price the bill charged, staff by code ("Unknown" without
// one), and the period by the day the order number carries.

#include "database/reports.h"
#include "util/order_day.h"

#include <QTemporaryDir>
#include <QTest>

using namespace tablebee;
using reports::Period;
using reports::Request;

namespace {

// A fixed "today", so every period and every order number's day is computed from this date and
// never from the clock; Period::named takes it as the period's last day.
const QDate kToday(2024, 11, 23);

// Builds an order number from the day text, "-A1B-" and a three-digit sequence, so day kToday with
// sequence 7 gives "20241123-A1B-007"; store() later reads the first eight characters as the
// stored day.
QString number(const QDate &day, int sequence)
{
    return AppDateUtils::dateStr(day) + QStringLiteral("-A1B-%1").arg(sequence, 3, 10, QLatin1Char('0'));
}

// One ordered line of `count` units; with a promoPrice the dish carries a promotion, and dishTable
// expects such a line to be counted at that price instead of `price`.
OrderedDish line(const QString &name, int count, double price, std::optional<double> promoPrice = std::nullopt)
{
    Dish d;
    d.name = name;
    d.category = QStringLiteral("Main");
    d.price = price;
    d.unit = QStringLiteral("plate");
    if (promoPrice) {
        d.promoInfo = QStringLiteral("Happy hour");
        d.promoPrice = promoPrice;
    }
    return OrderedDish{d, count, std::nullopt, 0};
}

// One bill as a test describes it: paid and staffed by W01 unless stated, with createdAt 0 unless
// the trend test gives a time.
struct StoredBill {
    QString number;
    QString staff = QStringLiteral("W01");
    QList<OrderedDish> lines;
    bool paid = true;
    qint64 createdAt = 0;
};

// Asks for every table over the named period, relative to kToday; with latestRows -1 the tests
// expect one latest row for each order in the period.
Request everything(const QString &period = QStringLiteral("month"))
{
    Request r;
    r.period = Period::named(period, kToday);
    r.latestRows = -1;
    return r;
}

} // namespace

// Each test function gets a fresh database from init(), so the bills stored by one test never
// reach another test's figures.
class TestReports : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    std::unique_ptr<DatabaseWorker> m_db;
    // Numbers the database files: the temporary folder lasts for the whole run, so reusing one
    // file name would carry earlier bills forward.
    int m_file = 0;

    // Turns each StoredBill into a stored Bill. The table is "T" plus the number's last three
    // characters (for example "T001"), the price comes from Bill::totalOf over the lines, and
    // every bill is marked cooked, so being paid is the only thing that can keep a bill out of the
    // reports.
    void store(const QList<StoredBill> &bills)
    {
        for (const StoredBill &s : bills) {
            Bill b;
            b.orderNumber = s.number;
            b.staffCode = s.staff;
            b.tableNumber = QStringLiteral("T") + s.number.right(3);
            b.orderedDishes = s.lines;
            b.billPrice = Bill::totalOf(s.lines);
            b.alreadyPaid = s.paid;
            b.isCooked = true;
            b.dateStr = s.number.left(8);
            b.createdAt = s.createdAt;
            QVERIFY(m_db->addBill(b));
        }
    }
    // Stops the whole run with qFatal when the report cannot be read: QVERIFY only works in
    // functions that return void, and this one returns the report.
    reports::Report report(const Request &request)
    {
        auto r = reports::readReport(*m_db, request);
        if (!r)
            qFatal("report failed: %s", qPrintable(r.error()));
        return *r;
    }

private Q_SLOTS:
    // Runs before each test function and opens a new database file (db1.sqlite, db2.sqlite, and so
    // on), which must be open before store() adds bills.
    void init()
    {
        m_db = std::make_unique<DatabaseWorker>(
            DatabaseOptions{m_dir.filePath(QStringLiteral("db%1.sqlite").arg(++m_file)), QStringLiteral("804927"), 1000});
        QVERIFY(m_db->ensureOpen());
    }

    // Rows for each period name: "today" is one hourly day with 24 points, and "week" and "month"
    // are 7 and 30 whole days ending on kToday; a name such as "year", which is not among them,
    // gives the same period as "today".
    void periodDays_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("days");
        QTest::addColumn<QDate>("first");
        QTest::addColumn<bool>("hourly");
        QTest::addColumn<int>("points");
        QTest::newRow("today") << "today" << 1 << kToday << true << 24;
        QTest::newRow("week") << "week" << 7 << kToday.addDays(-6) << false << 7;
        QTest::newRow("month") << "month" << 30 << kToday.addDays(-29) << false << 30;
        QTest::newRow("unknown name is today") << "year" << 1 << kToday << true << 24;
    }
    // Checks that the period's days run from `first` to kToday, and that its point count is 24
    // hours when it is hourly and otherwise one point per day.
    void periodDays()
    {
        QFETCH(QString, name);
        QFETCH(int, days);
        QFETCH(QDate, first);
        QFETCH(bool, hourly);
        QFETCH(int, points);
        const Period p = Period::named(name, kToday);
        QCOMPARE(p.days.size(), days);
        QCOMPARE(p.days.first(), first);
        QCOMPARE(p.days.last(), kToday);
        QCOMPARE(p.hourly, hourly);
        QCOMPARE(p.points(), points);
    }

    // Which bills a period counts: by the order number's day, whatever the stored date or the
    // day of payment; a number without a day counts in no period (but in the dish and staff
    // tables of every paid bill).
    void periodCountsByOrderNumberDay_data()
    {
        // Worked sums in cents: the week takes today, yesterday and six days ago (1000 + 2000 +
        // 4000 = 7000 over 3 orders); the month adds seven and 29 days ago (+ 8000 + 16000 = 31000
        // over 5 orders); 30 days ago, tomorrow and "LEGACY7" fall outside both periods.
        QTest::addColumn<QString>("period");
        QTest::addColumn<qint64>("orders");
        QTest::addColumn<qint64>("revenue");
        // Bills: today 10.00, yesterday 20.00, 6 days ago 40.00, 7 days ago 80.00, 29 days ago
        // 160.00, 30 days ago 320.00, tomorrow 640.00, "LEGACY7" 1280.00.
        QTest::newRow("today") << "today" << qint64(1) << qint64(1000);
        QTest::newRow("week: today and the 6 days before") << "week" << qint64(3) << qint64(7000);
        QTest::newRow("month: today and the 29 days before") << "month" << qint64(5) << qint64(31000);
    }
    void periodCountsByOrderNumberDay()
    {
        QFETCH(QString, period);
        QFETCH(qint64, orders);
        QFETCH(qint64, revenue);
        // Each bill is one Soup at `price`, all by W01 and with createdAt left at 0, so only the
        // order number can place a bill in a period.
        const auto one = [](const QString &n, double price) { return StoredBill{n, QStringLiteral("W01"), {line(QStringLiteral("Soup"), 1, price)}}; };
        store({one(number(kToday, 1), 10), one(number(kToday.addDays(-1), 1), 20), one(number(kToday.addDays(-6), 1), 40),
               one(number(kToday.addDays(-7), 1), 80), one(number(kToday.addDays(-29), 1), 160),
               one(number(kToday.addDays(-30), 1), 320), one(number(kToday.addDays(1), 1), 640),
               one(QStringLiteral("LEGACY7"), 1280)});
        const reports::Report r = report(everything(period));
        QCOMPARE(r.orders, orders);
        QCOMPARE(r.revenue, revenue);
        QCOMPARE(r.latest.size(), orders);
        // All eight paid bills count here, and the single W01 staff row also has 8 orders, so
        // neither figure depends on the period.
        QCOMPARE(r.paidBills, qint64(8));
        QCOMPARE(r.staff.value(0).orders, qint64(8));
    }

    void totalsAndUnpaidBills()
    {
        // Two paid bills of 10.00 and 20.00 from different staff, plus one unpaid bill of four
        // Cakes.
        store({{number(kToday, 1), QStringLiteral("W01"), {line(QStringLiteral("Soup"), 1, 10)}},
               {number(kToday, 2), QStringLiteral("W02"), {line(QStringLiteral("Steak"), 1, 20)}},
               // Cooked but not paid: in no figure, no table.
               {number(kToday, 3), QStringLiteral("W03"), {line(QStringLiteral("Cake"), 4, 5)}, false}});
        const reports::Report r = report(everything(QStringLiteral("today")));
        QCOMPARE(r.paidBills, qint64(2));
        // 1000 + 2000 = 3000 cents over 2 orders, so the average is 1500; the unpaid 2000 counts
        // nowhere.
        QCOMPARE(r.revenue, money::Cents(3000));
        QCOMPARE(r.orders, qint64(2));
        QCOMPARE(r.average(), money::Cents(1500));
        for (const auto &dish : r.dishes)
            QVERIFY(dish.name != QLatin1String("Cake"));
        QCOMPARE(r.staff.size(), 2);
        QCOMPARE(r.latest.size(), 2);
        // Most recent first.
        QCOMPARE(r.latest.first().orderNumber, number(kToday, 2));
        // A report with no orders averages to 0 and does not divide by zero.
        QCOMPARE(reports::Report{}.average(), money::Cents(0));
    }

    void averageRoundsToTheCent()
    {
        store({{number(kToday, 1), QStringLiteral("W01"), {line(QStringLiteral("Soup"), 1, 10)}},
               {number(kToday, 2), QStringLiteral("W01"), {line(QStringLiteral("Soup"), 1, 10)}},
               {number(kToday, 3), QStringLiteral("W01"), {line(QStringLiteral("Tea"), 1, 0.01)}}});
        // A price of 0.01 is kept as 1 cent: 1000 + 1000 + 1 = 2001 cents over 3 bills gives 667.
        QCOMPARE(report(everything(QStringLiteral("today"))).average(), money::Cents(667)); // 20.01 / 3
    }

    void dishTable()
    {
        // Paid lines: Pizza 2 at the promotion's 8 and 3 at 10, "pizza" 1 at 10, and Tea 3 once
        // today and once 40 days ago by W02; the unpaid 9 Pizzas count nowhere.
        store({{number(kToday, 1), QStringLiteral("W01"),
                {line(QStringLiteral("Pizza"), 2, 10, 8.0), line(QStringLiteral("Tea"), 1, 3)}},
               {number(kToday, 2), QStringLiteral("W01"), {line(QStringLiteral("Pizza"), 3, 10), line(QStringLiteral("pizza"), 1, 10)}},
               {number(kToday.addDays(-40), 1), QStringLiteral("W02"), {line(QStringLiteral("Tea"), 1, 3)}},
               {number(kToday, 3), QStringLiteral("W01"), {line(QStringLiteral("Pizza"), 9, 10)}, false}});
        const reports::Report r = report(everything(QStringLiteral("today")));
        // Counts summed across bills by the exact name; the promotion's price counted at 8 a
        // unit; every paid bill, whatever the period; ties in order of first mention.
        const QList<reports::DishSales> expected{{QStringLiteral("Pizza"), 5, 2 * 800 + 3 * 1000},
                                                 {QStringLiteral("Tea"), 2, 600},
                                                 {QStringLiteral("pizza"), 1, 1000}};
        QCOMPARE(r.dishes, expected);

        Request period = everything(QStringLiteral("today"));
        // With the period scope, the Tea from 40 days ago drops out (Tea becomes 1 unit for 300),
        // and the two names with one unit each come out as pizza (1000) ahead of Tea (300).
        period.dishes = Request::Scope::period;
        const QList<reports::DishSales> todays{{QStringLiteral("Pizza"), 5, 4600}, {QStringLiteral("pizza"), 1, 1000},
                                               {QStringLiteral("Tea"), 1, 300}};
        QCOMPARE(report(period).dishes, todays);
        // With no scope, the dish table is left empty.
        period.dishes = Request::Scope::none;
        QVERIFY(report(period).dishes.isEmpty());
    }

    void staffTable()
    {
        // Totals traced: W00 has 3 bills × 300 = 900, W01 has 2 × 300 = 600, W02 to W10 have one
        // bill each, and the paid bill without a code becomes "Unknown" with 750; that makes 11
        // codes plus Unknown, 12 rows.
        QList<StoredBill> bills;
        // Eleven codes; W00 with three bills, W01 with two, the rest one each; one without a code.
        for (int i = 0; i < 11; ++i)
            bills.append({number(kToday, i + 1), QStringLiteral("W%1").arg(i, 2, 10, QLatin1Char('0')), {line(QStringLiteral("Tea"), 1, 3)}});
        bills.append({number(kToday, 20), QStringLiteral("W00"), {line(QStringLiteral("Tea"), 1, 3)}});
        bills.append({number(kToday, 21), QStringLiteral("W00"), {line(QStringLiteral("Tea"), 1, 3)}});
        bills.append({number(kToday, 22), QStringLiteral("W01"), {line(QStringLiteral("Tea"), 1, 3)}});
        bills.append({number(kToday, 23), QString(), {line(QStringLiteral("Soup"), 1, 7.5)}});
        // Unpaid, so Unknown stays at one order and 750 instead of two.
        bills.append({number(kToday, 24), QString(), {line(QStringLiteral("Soup"), 1, 7.5)}, false});
        store(bills);
        const reports::Report r = report(everything());
        QCOMPARE(r.staff.size(), 12);
        QCOMPARE(r.staff.at(0), (reports::StaffSales{QStringLiteral("W00"), 3, 900}));
        QCOMPARE(r.staff.at(1), (reports::StaffSales{QStringLiteral("W01"), 2, 600}));
        const auto unknown = std::find_if(r.staff.cbegin(), r.staff.cend(),
                                          [](const reports::StaffSales &s) { return s.code == QLatin1String("Unknown"); });
        QVERIFY(unknown != r.staff.cend());
        QCOMPARE(*unknown, (reports::StaffSales{QStringLiteral("Unknown"), 1, 750}));
    }

    // Eleven bills today, while the latest list is limited to ten rows.
    void latestRows()
    {
        QList<StoredBill> bills;
        for (int i = 1; i <= 11; ++i)
            bills.append({number(kToday, i), QStringLiteral("W01"), {line(QStringLiteral("Tea"), 1, 3)}});
        store(bills);
        Request r = everything(QStringLiteral("today"));
        r.latestRows = 10;
        const reports::Report ten = report(r);
        QCOMPARE(ten.latest.size(), 10);
        // Newest first, so sequences 11 down to 2 are shown and sequence 1 is cut off, yet
        // `orders` still counts all eleven.
        QCOMPARE(ten.latest.first().orderNumber, number(kToday, 11));
        QCOMPARE(ten.latest.last().orderNumber, number(kToday, 2));
        QCOMPARE(ten.orders, qint64(11)); // the figures count them all
    }

    // The trend: one sum a day, oldest first; today's by the local hour the bill was made (hour
    // 0 when unknown).
    void trend()
    {
        // Local times on kToday, taken as epoch milliseconds so they can be stored as createdAt.
        const qint64 nineThirty = QDateTime(kToday, QTime(9, 30)).toMSecsSinceEpoch();
        const qint64 elevenPm = QDateTime(kToday, QTime(23, 5)).toMSecsSinceEpoch();
        // Today's hourly trend: hour 9 gets 300 + 600 = 900 and hour 23 gets 300; the Soup from
        // two days ago is outside today.
        store({{number(kToday, 1), QStringLiteral("W01"), {line(QStringLiteral("Tea"), 1, 3)}, true, nineThirty},
               {number(kToday, 2), QStringLiteral("W01"), {line(QStringLiteral("Tea"), 2, 3)}, true, nineThirty + 60000},
               {number(kToday, 3), QStringLiteral("W01"), {line(QStringLiteral("Tea"), 1, 3)}, true, elevenPm},
               {number(kToday.addDays(-2), 1), QStringLiteral("W01"), {line(QStringLiteral("Soup"), 1, 5)}, true, nineThirty}});
        QList<money::Cents> hours(24, 0);
        hours[9] = 900;
        hours[23] = 300;
        QCOMPARE(report(everything(QStringLiteral("today"))).trend, hours);
        // The week's points run oldest first: index 4 is two days ago (500), and index 6 is today
        // with 300 + 600 + 300 = 1200.
        const QList<money::Cents> week{0, 0, 0, 0, 500, 0, 1200};
        QCOMPARE(report(everything(QStringLiteral("week"))).trend, week);
    }

    // Only an unpaid bill: the trend still has one zero point for each of the week's 7 days, while
    // the dish and staff tables stay empty.
    void noPaidBills()
    {
        store({{number(kToday, 1), QStringLiteral("W01"), {line(QStringLiteral("Tea"), 1, 3)}, false}});
        const reports::Report r = report(everything(QStringLiteral("week")));
        QCOMPARE(r.paidBills, qint64(0));
        QCOMPARE(r.trend, QList<money::Cents>(7, 0));
        QVERIFY(r.dishes.isEmpty());
        QVERIFY(r.staff.isEmpty());
    }

    // The day is the text before the first dash; a number with no dash, or an empty one, has no
    // day.
    void orderDay_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("day");
        QTest::newRow("ours") << "20241123-A1B-001" << "20241123";
        QTest::newRow("no dash") << "20241123A1B001" << "";
        QTest::newRow("empty") << "" << "";
    }
    void orderDay()
    {
        QFETCH(QString, number);
        QFETCH(QString, day);
        QCOMPARE(order_day::textOf(number).toString(), day);
        // isOf holds only when the number's day is kToday, so here it holds only for the "ours"
        // row.
        QCOMPARE(order_day::isOf(number, kToday), day == QLatin1String("20241123"));
    }
};

QTEST_GUILESS_MAIN(TestReports)
#include "tst_reports.moc"
