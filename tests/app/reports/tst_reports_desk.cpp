// The reports screen's state over a real database: the figures and rows it shows, the period
// switch, a change of the bills taken again, and the CSV export.

#include "reports_desk.h"

#include "util/clock.h"

#include <QDateTime>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

using namespace tablebee;

namespace {

// The day every test treats as today. initTestCase fixes the clock at 18:00 on it, so the periods,
// the hourly trend and the export's file name all follow from this date.
const QDate kToday(2024, 11, 23);

// One order line of `count` units of a Main dish at `price`, so the line comes to count × price;
// for example, line("Tea", 2, 10) adds $20 to a bill.
OrderedDish line(const QString &name, int count, double price)
{
    Dish d;
    d.name = name;
    d.category = QStringLiteral("Main");
    d.price = price;
    d.unit = QStringLiteral("plate");
    return OrderedDish{d, count, std::nullopt, 0};
}

// The day in yyyyMMdd form, then a three-digit sequence padded with zeros: number(kToday, 7) gives
// "20241123-A1B-007". store() takes the first eight characters as the bill's day.
QString number(const QDate &day, int sequence)
{
    return day.toString(QStringLiteral("yyyyMMdd")) + QStringLiteral("-A1B-%1").arg(sequence, 3, 10, QLatin1Char('0'));
}

// Reads one role of every row as text, top row first.
QStringList column(const ReportRowsModel &model, int role)
{
    QStringList out;
    for (int row = 0; row < model.rowCount(); ++row)
        out.append(model.data(model.index(row), role).toString());
    return out;
}

} // namespace

class TestReportsDesk : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    QTranslator m_english;
    std::unique_ptr<DatabaseService> m_db;
    std::unique_ptr<ReportsStation> m_station;
    // Counts the database files, so each test opens a fresh, empty one in the folder that the
    // whole run shares.
    int m_file = 0;

    // Stores a bill for table 5, priced from its lines. createdAt is noon of kToday for every
    // bill, so a bill of an earlier day differs from today's only in dateStr and the order number.
    void store(const QString &orderNumber, const QString &staff, QList<OrderedDish> lines, bool paid = true)
    {
        Bill b;
        b.orderNumber = orderNumber;
        b.staffCode = staff;
        b.tableNumber = QStringLiteral("5");
        b.orderedDishes = std::move(lines);
        b.billPrice = Bill::totalOf(b.orderedDishes);
        b.alreadyPaid = paid;
        b.dateStr = orderNumber.left(8);
        b.createdAt = QDateTime(kToday, QTime(12, 0)).toMSecsSinceEpoch();
        QVERIFY(m_db->addBill(b).result());
    }

private Q_SLOTS:
    // The English catalogue makes texts such as "13 orders" and "$110.00" comparable. The clock
    // stays at 18:00 on kToday for the whole run.
    void initTestCase()
    {
        QVERIFY(m_english.load(QStringLiteral(TABLEBEE_CATALOGUES "/tablebee_en.qm")));
        QCoreApplication::installTranslator(&m_english);
        const qint64 now = QDateTime(kToday, QTime(18, 0)).toMSecsSinceEpoch();
        clock::setForTesting([now] { return now; });
    }
    void cleanupTestCase() { clock::setForTesting({}); }
    void init()
    {
        m_db = std::make_unique<DatabaseService>(
            DatabaseOptions{m_dir.filePath(QStringLiteral("db%1.sqlite").arg(++m_file)), QStringLiteral("804927"), 1000});
        m_station = std::make_unique<ReportsStation>(*m_db, nullptr);
    }
    void cleanup()
    {
        // The station was built over *m_db by reference, so it is released before the database.
        m_station.reset();
        m_db.reset();
    }

    void figuresAndRows()
    {
        // Eleven bills today under eleven codes, the last without one; one of yesterday; one
        // not paid.
        for (int i = 1; i <= 11; ++i)
            store(number(kToday, i), i == 11 ? QString() : QStringLiteral("W%1").arg(i), {line(QStringLiteral("Tea"), 1, 10)});
        store(number(kToday.addDays(-1), 1), QStringLiteral("W1"), {line(QStringLiteral("Tea"), 2, 10)});
        store(number(kToday, 12), QStringLiteral("W1"), {line(QStringLiteral("Cake"), 1, 99)}, false);

        ReportsDesk desk;
        QCOMPARE(desk.phase(), QStringLiteral("loading"));
        desk.setStation(m_station.get());
        QTRY_COMPARE(desk.phase(), QStringLiteral("ready"));
        QVERIFY(desk.hasSales());
        // Today counts the eleven paid $10 bills: $110 over 11 orders, an average of 110 / 11 =
        // $10.00. The unpaid $99 cake and yesterday's bill are left out.
        QCOMPARE(desk.totalRevenueText(), QStringLiteral("$110.00"));
        QCOMPARE(desk.ordersText(), QStringLiteral("11"));
        QCOMPARE(desk.averageText(), QStringLiteral("$10.00"));
        // A day has 24 points. Every bill was made at 12:00, so the point at row 12 holds all
        // $110, and the chart's top is 200.
        QCOMPARE(desk.trendPoints(), 24);
        QCOMPARE(desk.trend()->data(desk.trend()->index(12, 1)).toDouble(), 110.0);
        QCOMPARE(desk.trendTop(), 200.0);

        // Ten rows for eleven bills, with the highest sequence (011) first. The order number and
        // the table number are wrapped in Unicode directional isolates.
        QCOMPARE(desk.breakdown()->count(), 10);
        QCOMPARE(column(*desk.breakdown(), ReportRowsModel::TitleRole).first(),
                 QStringLiteral("Order \u2066%1\u2069").arg(number(kToday, 11)));
        QCOMPARE(column(*desk.breakdown(), ReportRowsModel::DetailRole).first(), QStringLiteral("Table \u20665\u2069"));
        QCOMPARE(column(*desk.breakdown(), ReportRowsModel::AmountTextRole).first(), QStringLiteral("$10.00"));

        // The dish table counts yesterday's two teas along with today's eleven: 13 at $10 gives
        // $130. The unpaid cake is absent.
        QCOMPARE(column(*desk.dishes(), ReportRowsModel::TitleRole), QStringList{QStringLiteral("Tea")});
        QCOMPARE(column(*desk.dishes(), ReportRowsModel::DetailRole), QStringList{QStringLiteral("13 orders")});
        QCOMPARE(column(*desk.dishes(), ReportRowsModel::AmountTextRole), QStringList{QStringLiteral("$130.00")});

        // Ten of the eleven staff entries are listed. W1 leads with two bills, $10 today and $20
        // yesterday, $30 in all.
        QCOMPARE(desk.staff()->count(), 10);
        QCOMPARE(column(*desk.staff(), ReportRowsModel::TitleRole).first(), QStringLiteral("👤 W1"));
        QCOMPARE(column(*desk.staff(), ReportRowsModel::DetailRole).first(), QStringLiteral("2 orders"));
        QCOMPARE(column(*desk.staff(), ReportRowsModel::AmountTextRole).first(), QStringLiteral("$30.00"));

        // The week counts yesterday's bill; the dish and staff tables stay as they are.
        QSignalSpy sales(&desk, &ReportsDesk::salesChanged);
        desk.setPeriod(QStringLiteral("week"));
        QTRY_COMPARE(sales.count(), 1);
        // The week takes yesterday's bill in: 12 orders and $110 + $20 = $130.
        QCOMPARE(desk.ordersText(), QStringLiteral("12"));
        QCOMPARE(desk.totalRevenueText(), QStringLiteral("$130.00"));
        // Seven daily points ending today, so yesterday's $20 sits at row 5.
        QCOMPARE(desk.trendPoints(), 7);
        QCOMPARE(desk.trend()->data(desk.trend()->index(5, 1)).toDouble(), 20.0);
        QCOMPARE(desk.staff()->count(), 10);
        desk.setPeriod(QStringLiteral("year")); // not a period: nothing changes
        QCOMPARE(desk.period(), QStringLiteral("week"));
    }

    // Only an unpaid bill exists: no sales, empty tables, and an average of $0.00 over zero
    // orders.
    void noPaidBill()
    {
        store(number(kToday, 1), QStringLiteral("W1"), {line(QStringLiteral("Tea"), 1, 10)}, false);
        ReportsDesk desk;
        desk.setStation(m_station.get());
        QTRY_COMPARE(desk.phase(), QStringLiteral("ready"));
        QVERIFY(!desk.hasSales());
        QCOMPARE(desk.dishes()->count(), 0);
        QCOMPARE(desk.staff()->count(), 0);
        QCOMPARE(desk.averageText(), QStringLiteral("$0.00"));
    }

    // Periods chosen while the first figures are on their way: the last choice is shown, with the
    // tables of the first answer.
    void periodsChosenWhileLoading()
    {
        store(number(kToday.addDays(-3), 1), QStringLiteral("W1"), {line(QStringLiteral("Tea"), 1, 10)});
        ReportsDesk desk;
        desk.setStation(m_station.get());
        desk.setPeriod(QStringLiteral("week"));
        desk.setPeriod(QStringLiteral("today"));
        desk.setPeriod(QStringLiteral("month"));
        desk.setPeriod(QStringLiteral("today"));
        QTRY_COMPARE(desk.phase(), QStringLiteral("ready"));
        // Every answer has arrived once a later request has.
        QTest::qWait(50);
        // The last choice, today, holds nothing from the three-day-old bill, so the figures are 0
        // orders over 24 points. The staff table still lists W1.
        QCOMPARE(desk.ordersText(), QStringLiteral("0"));
        QCOMPARE(desk.trendPoints(), 24);
        QCOMPARE(desk.staff()->count(), 1);
    }

    // The desk first loads with no bills. The bill stored afterwards is picked up once
    // noteBillsChanged asks for the figures again, and its empty staff code is shown as Unknown.
    void changedBillsAreTakenAgain()
    {
        ReportsDesk desk;
        desk.setStation(m_station.get());
        QTRY_COMPARE(desk.phase(), QStringLiteral("ready"));
        QVERIFY(!desk.hasSales());
        store(number(kToday, 1), QString(), {line(QStringLiteral("Tea"), 1, 10)});
        m_station->noteBillsChanged();
        QTRY_VERIFY(desk.hasSales());
        QCOMPARE(column(*desk.staff(), ReportRowsModel::TitleRole), QStringList{QStringLiteral("👤 Unknown")});
    }

    void failureShowsTheError()
    {
        ReportsDesk desk;
        // Drops the bill table on the database's worker before the station is set, so the desk's
        // first load fails.
        QVERIFY(m_db->run([](DatabaseWorker &w) { return w.ensureOpen().ok() && w.connection().execute(QStringLiteral("DROP TABLE t_bill")).ok(); })
                    .result());
        desk.setStation(m_station.get());
        QTRY_COMPARE(desk.phase(), QStringLiteral("error"));
        QVERIFY2(desk.error().startsWith(QStringLiteral("Error: ")), qPrintable(desk.error()));
    }

    // Every field is quoted and inner quotes are doubled. Commas, CRLF and a leading = pass
    // through unchanged inside the quotes.
    void csvFields_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("field");
        QTest::newRow("plain") << "Tea" << "\"Tea\"";
        QTest::newRow("empty") << "" << "\"\"";
        QTest::newRow("comma") << "Fish, chips" << "\"Fish, chips\"";
        QTest::newRow("quotes doubled") << "The \"big\" one" << "\"The \"\"big\"\" one\"";
        QTest::newRow("line break kept inside") << "a\r\nb" << "\"a\r\nb\"";
        QTest::newRow("formula text kept as it is") << "=1+1" << "\"=1+1\"";
    }
    void csvFields()
    {
        QFETCH(QString, text);
        QFETCH(QString, field);
        QCOMPARE(reportsview::csvField(text), field);
    }

    void exportWritesThePeriodsTables()
    {
        store(number(kToday, 1), QStringLiteral("W1"), {line(QStringLiteral("Crème brûlée, \"house\""), 2, 4.5)});
        store(number(kToday.addDays(-1), 1), QString(), {line(QStringLiteral("Tea"), 1, 3)});
        store(number(kToday, 2), QStringLiteral("W2"), {line(QStringLiteral("Tea"), 1, 3)}, false);
        ReportsDesk desk;
        desk.setStation(m_station.get());
        QTRY_COMPARE(desk.phase(), QStringLiteral("ready"));
        // The file name is built from the period and the pinned day.
        QCOMPARE(desk.exportFileName(), QStringLiteral("report-today-2024-11-23.csv"));

        QSignalSpy ended(&desk, &ReportsDesk::exportEnded);
        const QString path = m_dir.filePath(QStringLiteral("today.csv"));
        desk.exportCsv(QUrl::fromLocalFile(path));
        // The export finishes later: exporting is true on return and false once exportEnded
        // reports success and a message that contains the path.
        QVERIFY(desk.exporting());
        QTRY_COMPARE(ended.count(), 1);
        QVERIFY(!desk.exporting());
        QCOMPARE(ended.first().at(0).toBool(), true);
        QVERIFY(ended.first().at(1).toString().contains(path));

        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Each section holds only today's paid bill; yesterday's tea and W2's unpaid bill are
        // absent. An empty line separates the sections, lines end in CRLF, and amounts have two
        // decimals and no currency sign, so 2 × 4.5 gives 9.00.
        const QString expected = QStringLiteral(
            "\"Period\",\"Today\"\r\n\r\n"
            "\"Order\",\"Table\",\"Staff\",\"Amount\"\r\n"
            "\"%1\",\"5\",\"W1\",\"9.00\"\r\n\r\n"
            "\"Dish\",\"Count\",\"Revenue\"\r\n"
            "\"Crème brûlée, \"\"house\"\"\",\"2\",\"9.00\"\r\n\r\n"
            "\"Staff\",\"Orders\",\"Revenue\"\r\n"
            "\"W1\",\"1\",\"9.00\"\r\n")
                                     .arg(number(kToday, 1));
        QCOMPARE(QString::fromUtf8(file.readAll()), expected);

        // A folder that is not there: the failure is told.
        desk.exportCsv(QUrl::fromLocalFile(m_dir.filePath(QStringLiteral("missing/folder/x.csv"))));
        QTRY_COMPARE(ended.count(), 2);
        QCOMPARE(ended.last().at(0).toBool(), false);
        QVERIFY(ended.last().at(1).toString().startsWith(QStringLiteral("Could not save the report: ")));
    }
};

QTEST_GUILESS_MAIN(TestReportsDesk)
#include "tst_reports_desk.moc"
