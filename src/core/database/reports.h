#pragma once

#include "database_service.h"
#include "util/money.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>

#include <optional>

namespace tablebee::reports {

/// The days a report covers, oldest first, and whether its trend is drawn by the hour.
struct Period {
    QList<QDate> days;
    bool hourly = false;

    /// "today": `today` alone, by the hour; "week": the 7 days up to `today`; "month": the 30
    /// days up to `today`. Any other name is taken as "today".
    [[nodiscard]] static Period named(const QString &name, const QDate &today);
    /// How many points the trend has: 24 by the hour, else one per day.
    [[nodiscard]] int points() const { return hourly ? 24 : int(days.size()); }
};

/// One dish: units sold and money taken at the price of the dish as the bill holds it (the
/// promotion price when it was on promotion).
struct DishSales {
    QString name;
    qint64 count = 0;
    money::Cents revenue = 0;
    friend bool operator==(const DishSales &, const DishSales &) = default;
};

/// One waiter code ("Unknown" for bills without one): bills and their total.
struct StaffSales {
    QString code;
    qint64 orders = 0;
    money::Cents revenue = 0;
    friend bool operator==(const StaffSales &, const StaffSales &) = default;
};

/// One paid bill as a report row.
struct PaidBill {
    QString orderNumber;
    QString tableNumber;
    QString staffCode;
    money::Cents price = 0;
};

/// The code a bill is counted under: its staff code, or "Unknown" when it has none.
[[nodiscard]] QString staffCodeOf(const QString &staffCode);

/// What one report asks of the paid bills.
struct Request {
    enum class Scope { none, all, period };
    /// The days of the sales figures.
    Period period;
    /// How many of the period's most recent bills to list; -1 for all of them.
    int latestRows = 10;
    /// Which bills the dish and the staff tables count (none: not computed).
    Scope dishes = Scope::all;
    Scope staff = Scope::all;
};

/// A report over the paid bills: small whatever the number of bills.
struct Report {
    /// Paid bills held, whatever their day.
    qint64 paidBills = 0;
    /// The period's bills: their total, their number and the trend (one sum per point of
    /// `Period::points`, oldest first).
    money::Cents revenue = 0;
    qint64 orders = 0;
    QList<money::Cents> trend;
    /// The period's most recent bills, most recent first.
    QList<PaidBill> latest;
    /// Most units first, most bills first; ties keep the order in which the bills (most
    /// recent first) first named them.
    QList<DishSales> dishes;
    QList<StaffSales> staff;

    /// The average bill of the period, rounded to the cent; 0 without bills.
    [[nodiscard]] money::Cents average() const;
};

/// The figures of the paid bills that `request` asks for. "Most recent first" is by date, then
/// order number, both descending. The sales figures and the staff table come from an index
/// that holds every column they need (made on the first report, kept in the file); the sales
/// of a period read only the bills numbered in it; the dish table reads each bill's lines once,
/// in the table's own order. On the database thread only.
[[nodiscard]] Result<Report> readReport(DatabaseWorker &db, const Request &request);

/// readReport on the database's thread.
[[nodiscard]] QFuture<Result<Report>> report(DatabaseService &db, const Request &request);

} // namespace tablebee::reports
