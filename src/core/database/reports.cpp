#include "reports.h"

#include "util/order_day.h"

#include <QDateTime>

#include <algorithm>
#include <cmath>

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

Tally::Tally(Request request) : m_request(std::move(request))
{
    for (qsizetype i = 0; i < m_request.period.days.size(); ++i)
        m_dayIndex.insert(AppDateUtils::dateStr(m_request.period.days.at(i)), int(i));
    m_report.trend.fill(0, m_request.period.points());
}

int Tally::pointOf(QStringView orderNumber) const
{
    const QStringView day = order_day::textOf(orderNumber);
    if (day.isEmpty())
        return -1;
    return m_dayIndex.value(day.toString(), -1);
}

bool Tally::addBill(const PaidBill &bill, std::optional<qint64> createdAt)
{
    ++m_report.paidBills;
    const int day = pointOf(bill.orderNumber);
    const bool inPeriod = day >= 0;
    if (inPeriod) {
        m_report.revenue += bill.price;
        ++m_report.orders;
        int point = day;
        if (m_request.period.hourly)
            point = createdAt ? std::clamp(QDateTime::fromMSecsSinceEpoch(*createdAt).time().hour(), 0, 23) : 0;
        m_report.trend[point] += bill.price;
        if (m_request.latestRows < 0 || m_report.latest.size() < m_request.latestRows)
            m_report.latest.append(bill);
    }
    const auto counts = [inPeriod](Request::Scope scope) {
        return scope == Request::Scope::all || (scope == Request::Scope::period && inPeriod);
    };
    if (counts(m_request.staff)) {
        const QString code = staffCodeOf(bill.staffCode);
        auto row = m_staffRow.constFind(code);
        if (row == m_staffRow.cend()) {
            row = m_staffRow.insert(code, m_report.staff.size());
            m_report.staff.append({code, 0, 0});
        }
        StaffSales &stat = m_report.staff[*row];
        ++stat.orders;
        stat.revenue += bill.price;
    }
    return counts(m_request.dishes);
}

void Tally::addLine(const QString &dishName, qint64 count, money::Cents unitPrice)
{
    auto row = m_dishRow.constFind(dishName);
    if (row == m_dishRow.cend()) {
        row = m_dishRow.insert(dishName, m_report.dishes.size());
        m_report.dishes.append({dishName, 0, 0});
    }
    DishSales &stat = m_report.dishes[*row];
    stat.count += count;
    stat.revenue += unitPrice * count;
}

Result<Report> readReport(DatabaseWorker &db, const Request &request)
{
    if (auto s = db.ensureOpen(); !s)
        return fail(s.error());
    Tally tally(request);
    const bool lines = tally.needsLines();
    // Only the columns the figures need; the lines are read only for the dish table.
    const QString sql = QStringLiteral("SELECT billNmber, staffNumber, tableNumber, billPrice, createdAt%1 FROM t_bill "
                                       "WHERE alreadyPaid = 1 ORDER BY dateStr DESC, billNmber DESC")
                            .arg(lines ? QStringLiteral(", orderingDishesJsonData") : QString());
    QString failure;
    auto status = db.connection().forEachRow(sql, {}, [&](const fields::RowSource &row) {
        PaidBill bill;
        bill.orderNumber = row.value("billNmber").toString();
        bill.staffCode = row.value("staffNumber").toString();
        bill.tableNumber = row.value("tableNumber").toString();
        bill.price = money::fromDouble(row.value("billPrice").toDouble());
        const QVariant created = row.value("createdAt");
        const bool counted = tally.addBill(bill, created.isNull() ? std::nullopt : std::optional(created.toLongLong()));
        if (!counted || !lines)
            return true;
        auto read = Bill::linesFromJsonText(row.utf8("orderingDishesJsonData").value_or(QByteArray()));
        if (!read) {
            failure = QStringLiteral("Bill row %1: ").arg(bill.orderNumber) + read.error();
            return false;
        }
        for (const OrderedDish &line : *read)
            tally.addLine(line.dish.name, line.count, line.dish.effectiveCents());
        return true;
    });
    if (!failure.isEmpty())
        return fail(failure);
    if (!status)
        return fail(status.error());
    return tally.finish();
}

QFuture<Result<Report>> report(DatabaseService &db, const Request &request)
{
    return db.run([request](DatabaseWorker &worker) { return readReport(worker, request); });
}

Report Tally::finish()
{
    std::stable_sort(m_report.dishes.begin(), m_report.dishes.end(),
                     [](const DishSales &a, const DishSales &b) { return a.count > b.count; });
    std::stable_sort(m_report.staff.begin(), m_report.staff.end(),
                     [](const StaffSales &a, const StaffSales &b) { return a.orders > b.orders; });
    return std::move(m_report);
}

} // namespace tablebee::reports
