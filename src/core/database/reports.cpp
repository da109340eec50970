#include "reports.h"

#include "records/json_readers.h"
#include "util/order_day.h"

#include <QDateTime>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace tablebee::reports {

Period Period::named(const QString &name, const QDate &today)
{
    Period period;
    const int length = name == QLatin1String("week") ? 7 : name == QLatin1String("month") ? 30 : 1;
    period.hourly = length == 1;
    for (int back = length - 1; back >= 0; --back)
        period.days.append(today.addDays(-back));
    return period;
}

QString staffCodeOf(const QString &staffCode)
{
    return staffCode.isEmpty() ? QStringLiteral("Unknown") : staffCode;
}

money::Cents Report::average() const
{
    return orders > 0 ? money::Cents(std::llround(double(revenue) / double(orders))) : 0;
}

namespace {

using Row = SqliteConnection::ColumnRow;
using Scope = Request::Scope;

std::string_view view(QByteArrayView bytes)
{
    return {bytes.data(), size_t(bytes.size())};
}

// The sales figures and the staff table read the paid bills' columns from this index alone,
// never the rows (which hold the lines, most of the file); by number, so that the bills of a
// period are one range. Made by the first report on a file that lacks it.
constexpr const char *kPaidBillsIndex = "CREATE INDEX IF NOT EXISTS i_bill_paid ON t_bill "
                                        "(alreadyPaid, billNmber, dateStr, billPrice, createdAt, staffNumber, tableNumber)";

/// A bill's place in "most recent first": its date, then its number, as stored (compared as
/// bytes, as the database orders them).
struct Recency {
    std::string date;
    std::string number;
    /// Whether the bill (date, number) comes before this one, most recent first.
    [[nodiscard]] bool isOlderThan(std::string_view otherDate, std::string_view otherNumber) const
    {
        const int byDate = std::string_view(date).compare(otherDate);
        return byDate != 0 ? byDate < 0 : std::string_view(number).compare(otherNumber) < 0;
    }
};

/// A row of a ranked table: its sums, and where the bills (most recent first) first named it
/// — the most recent bill naming it, its first line doing so — which orders ties.
struct Ranked {
    qint64 count = 0;
    money::Cents revenue = 0;
    Recency first;
    int line = 0;
    bool named = false;

    void add(qint64 units, money::Cents money, std::string_view date, std::string_view number, int lineIndex)
    {
        count += units;
        revenue += money;
        if (!named || first.isOlderThan(date, number)) {
            first.date.assign(date);
            first.number.assign(number);
            line = lineIndex;
            named = true;
        }
    }
    [[nodiscard]] bool namedBefore(const Ranked &other) const
    {
        if (first.number != other.first.number || first.date != other.first.date)
            return other.first.isOlderThan(first.date, first.number);
        return line < other.line;
    }
};

struct Hash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};
using RankedTable = std::unordered_map<std::string, Ranked, Hash, std::equal_to<>>;

Ranked &rowOf(RankedTable &table, std::string_view key)
{
    auto found = table.find(key);
    if (found == table.end())
        found = table.emplace(std::string(key), Ranked{}).first;
    return found->second;
}

/// The table's rows, most units (or bills) first, ties as the bills first named them.
template<typename Out>
QList<Out> ranked(const RankedTable &table)
{
    std::vector<const RankedTable::value_type *> rows;
    rows.reserve(table.size());
    for (const auto &row : table)
        rows.push_back(&row);
    std::sort(rows.begin(), rows.end(), [](const auto *a, const auto *b) {
        if (a->second.count != b->second.count)
            return a->second.count > b->second.count;
        return a->second.namedBefore(b->second);
    });
    QList<Out> out;
    out.reserve(qsizetype(rows.size()));
    for (const auto *row : rows)
        out.append(Out{QString::fromUtf8(row->first.data(), qsizetype(row->first.size())), row->second.count,
                    row->second.revenue});
    return out;
}

/// The period's most recent bills, `limit` of them (all for -1), kept as the rows go by.
class Latest {
public:
    explicit Latest(int limit) : m_limit(limit) {}

    void offer(const Row &row, std::string_view date, std::string_view number, money::Cents price)
    {
        if (m_limit == 0)
            return;
        const bool full = m_limit > 0 && qsizetype(m_bills.size()) >= m_limit;
        if (full && !m_bills.front().when.isOlderThan(date, number))
            return;
        Entry entry{{std::string(date), std::string(number)}, paidBill(row, number, price)};
        if (m_limit < 0) {
            m_bills.push_back(std::move(entry));
            return;
        }
        if (full) {
            std::pop_heap(m_bills.begin(), m_bills.end(), olderFirst);
            m_bills.pop_back();
        }
        m_bills.push_back(std::move(entry));
        std::push_heap(m_bills.begin(), m_bills.end(), olderFirst);
    }

    [[nodiscard]] QList<PaidBill> mostRecentFirst()
    {
        std::sort(m_bills.begin(), m_bills.end(), olderFirst);
        QList<PaidBill> out;
        out.reserve(qsizetype(m_bills.size()));
        for (Entry &entry : m_bills)
            out.append(std::move(entry.bill));
        return out;
    }

private:
    struct Entry {
        Recency when;
        PaidBill bill;
    };
    // Heap order: the oldest kept bill on top. Sort order: the most recent first.
    static bool olderFirst(const Entry &a, const Entry &b) { return b.when.isOlderThan(a.when.date, a.when.number); }

    static PaidBill paidBill(const Row &row, std::string_view number, money::Cents price);

    int m_limit;
    std::vector<Entry> m_bills;
};

// The columns of the bill queries, in this order.
enum BillColumn { kNumber, kDate, kPrice, kCreated, kStaff, kTable };
constexpr const char *kBillColumns = "billNmber, dateStr, billPrice, createdAt, staffNumber, tableNumber";

PaidBill Latest::paidBill(const Row &row, std::string_view number, money::Cents price)
{
    PaidBill bill;
    bill.orderNumber = QString::fromUtf8(number.data(), qsizetype(number.size()));
    bill.tableNumber = QString::fromUtf8(row.text(kTable));
    bill.staffCode = QString::fromUtf8(row.text(kStaff));
    bill.price = price;
    return bill;
}

/// The days of a period as the order numbers carry them (yyyyMMdd), oldest first.
class PeriodDays {
public:
    explicit PeriodDays(const Period &period)
    {
        for (const QDate &day : period.days)
            m_days.push_back(AppDateUtils::dateStr(day).toStdString());
        if (!period.days.isEmpty()) {
            m_first = QString::fromStdString(m_days.front());
            m_end = AppDateUtils::dateStr(period.days.last().addDays(1));
        }
    }
    /// The index of the day the order number carries, or -1 when it is not one of them.
    [[nodiscard]] int indexOf(std::string_view number) const
    {
        const size_t dash = number.find('-');
        if (dash == std::string_view::npos)
            return -1;
        const std::string_view day = number.substr(0, dash);
        for (size_t i = 0; i < m_days.size(); ++i)
            if (m_days[i] == day)
                return int(i);
        return -1;
    }
    /// Every number of the period's days lies in [first, end) (as text); some others may too.
    [[nodiscard]] QVariantList range() const { return {m_first, m_end}; }
    [[nodiscard]] bool isEmpty() const { return m_days.empty(); }

private:
    std::vector<std::string> m_days;
    QString m_first;
    QString m_end;
};

/// Adds one bill's lines to the dish table; false with `failure` set when they cannot be read.
bool addLines(RankedTable &dishes, QByteArrayView json, std::string_view date, std::string_view number, QString &failure)
{
    // One parser per thread, reused: a report parses the lines of every paid bill.
    thread_local simdjson::dom::parser parser;
    const auto failed = [&](const QString &why) {
        failure = QStringLiteral("Bill row %1: ").arg(QString::fromUtf8(number.data(), qsizetype(number.size()))) + why;
        return false;
    };
    simdjson::dom::element root;
    if (parser.parse(json.data(), size_t(json.size())).get(root) != simdjson::SUCCESS)
        return failed(QStringLiteral("order lines are not valid JSON"));
    simdjson::dom::array lines;
    if (root.get_array().get(lines) != simdjson::SUCCESS)
        return failed(QStringLiteral("order lines are not a JSON array"));
    int index = 0;
    try {
        for (const simdjson::dom::element line : lines) {
            // Only what the table needs: the dish's name and prices, and the units.
            fields::requireJsonObject(line, "order line");
            const fields::SimdValue dish = fields::requireObject(line, "dish");
            std::string_view name;
            if (dish["name"].get_string().get(name) != simdjson::SUCCESS)
                throw fields::FieldError{QStringLiteral("dish: field \"name\" is missing or not a text")};
            const double price = fields::jsonNumber(dish, "price");
            const std::optional<double> promoPrice = fields::jsonOptNumber(dish, "promoPrice");
            const int count = fields::intInRange(fields::jsonInt(line, "count"), "count");
            // The price the bill charged a unit: the promotion's when it was lower.
            const bool promoted = promoPrice && !std::isnan(*promoPrice) && *promoPrice < price;
            const money::Cents unit = money::fromDouble(promoted ? *promoPrice : price);
            rowOf(dishes, name).add(count, unit * count, date, number, index++);
        }
    } catch (const fields::FieldError &e) {
        return failed(QStringLiteral("OrderedDish JSON: ") + e.message);
    }
    return true;
}

} // namespace

Result<Report> readReport(DatabaseWorker &db, const Request &request)
{
    if (auto s = db.ensureOpen(); !s)
        return fail(s.error());
    SqliteConnection &connection = db.connection();
    // Made once per file (a read first: the statement that makes it waits for the write lock).
    // Without it (a read-only or busy file) the figures are the same, only slower.
    const auto indexed = connection.scalar(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'index' AND name = 'i_bill_paid'"));
    if (!indexed || indexed->toInt() == 0)
        (void)connection.exec(kPaidBillsIndex);

    Report report;
    report.trend.fill(0, request.period.points());
    const PeriodDays days(request.period);
    Latest latest(request.latestRows);
    RankedTable staff;

    // The sales figures and the staff table: every paid bill when the staff table counts them
    // all, else the period's bills alone (the paid bills counted apart).
    const bool everyBill = request.staff == Scope::all;
    if (!everyBill) {
        const auto paid = connection.scalar(QStringLiteral("SELECT count(*) FROM t_bill WHERE alreadyPaid = 1"));
        if (!paid)
            return fail(paid.error());
        report.paidBills = paid->toLongLong();
    }
    if (everyBill || !days.isEmpty()) {
        // Newest numbers first, so that the latest bills are mostly met first.
        const QString sql = QStringLiteral("SELECT %1 FROM t_bill WHERE alreadyPaid = 1%2 ORDER BY billNmber DESC")
                                .arg(QLatin1String(kBillColumns),
                                     everyBill ? QString() : QStringLiteral(" AND billNmber >= ? AND billNmber < ?"));
        const auto status = connection.forEachColumnRow(sql, everyBill ? QVariantList() : days.range(), [&](const Row &row) {
            if (everyBill)
                ++report.paidBills;
            const std::string_view number = view(row.text(kNumber));
            const std::string_view date = view(row.text(kDate));
            const money::Cents price = money::fromDouble(row.number(kPrice));
            const int day = days.indexOf(number);
            if (day >= 0) {
                report.revenue += price;
                ++report.orders;
                int point = day;
                if (request.period.hourly)
                    point = row.isNull(kCreated)
                        ? 0
                        : std::clamp(QDateTime::fromMSecsSinceEpoch(row.integer(kCreated)).time().hour(), 0, 23);
                report.trend[point] += price;
                latest.offer(row, date, number, price);
            }
            if (everyBill || (request.staff == Scope::period && day >= 0)) {
                const QByteArrayView code = row.text(kStaff);
                rowOf(staff, code.isEmpty() ? std::string_view("Unknown") : view(code)).add(1, price, date, number, 0);
            }
            return true;
        });
        if (!status)
            return fail(status.error());
    }
    report.latest = latest.mostRecentFirst();
    report.staff = ranked<StaffSales>(staff);

    // The dish table: the lines of each bill it counts, read in the table's own order (the
    // ranks above order its ties).
    if (request.dishes != Scope::none && (request.dishes == Scope::all || !days.isEmpty())) {
        RankedTable dishes;
        QString failure;
        const bool all = request.dishes == Scope::all;
        // "+alreadyPaid": no index for all of them, the table is read straight through.
        const QString sql = all ? QStringLiteral("SELECT billNmber, dateStr, orderingDishesJsonData FROM t_bill WHERE +alreadyPaid = 1")
                                : QStringLiteral("SELECT billNmber, dateStr, orderingDishesJsonData FROM t_bill "
                                                 "WHERE alreadyPaid = 1 AND billNmber >= ? AND billNmber < ?");
        const auto status = connection.forEachColumnRow(sql, all ? QVariantList() : days.range(), [&](const Row &row) {
            const std::string_view number = view(row.text(0));
            if (!all && days.indexOf(number) < 0)
                return true;
            return addLines(dishes, row.text(2), view(row.text(1)), number, failure);
        });
        if (!failure.isEmpty())
            return fail(failure);
        if (!status)
            return fail(status.error());
        report.dishes = ranked<DishSales>(dishes);
    }
    return report;
}

QFuture<Result<Report>> report(DatabaseService &db, const Request &request)
{
    return db.run([request](DatabaseWorker &worker) { return readReport(worker, request); });
}

} // namespace tablebee::reports
