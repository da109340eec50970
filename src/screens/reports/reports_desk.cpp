/*
 * Holds the state of the reports screen. ReportsDesk asks ReportsStation for reports
 * asynchronously and pours each answer into a trend model and three row models. Two request
 * counters let only the newest answer apply, and a 250 ms single-shot timer folds a burst of
 * billsChanged into one full load. An export asks for a fresh report scoped to the period, then
 * formats and writes it on the thread pool through QSaveFile and reports the outcome with
 * exportEnded. csvField and csvText are free functions, so the file format can be checked without
 * a desk.
 */
#include "reports_desk.h"

#include "util/clock.h"
#include "util/logging.h"
#include "util/when_finished.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QDir>
#include <QSaveFile>
#include <QStandardPaths>
#include <QtConcurrent/QtConcurrentRun>

#include <cmath>

namespace tablebee {

namespace {

/// A number or order number kept left to right inside a translated sentence.
QString isolated(const QString &text)
{
    // Wraps the text in the Unicode left-to-right isolate and pop-directional-isolate marks, so
    // the digits keep their order inside a right-to-left sentence.
    return QChar(0x2066) + text + QChar(0x2069);
}

QString plainAmount(money::Cents cents)
{
    // The dollar text without its sign: "12.50", "-0.75".
    QString text = money::text(cents);
    // Every '$' is removed, and the sign and decimals stay as money::text wrote them.
    return text.remove(QLatin1Char('$'));
}

QString ordersCountText(qint64 count)
{
    return qtTrId("ordersCount").arg(count);
}

} // namespace

namespace reportsview {

QString csvField(const QString &text)
{
    // Every field is quoted and its inner quotes are doubled, so a field holding commas or line
    // breaks stays one field. For example, say "hi" becomes "say ""hi""".
    QString quoted = text;
    quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QByteArray csvText(const reports::Report &report, const QString &periodName, const CsvHeadings &headings)
{
    QString out;
    // Writes one record, with each field quoted and comma-separated, ending in CRLF.
    const auto line = [&out](std::initializer_list<QString> fields) {
        QStringList quoted;
        for (const QString &field : fields)
            quoted.append(csvField(field));
        out += quoted.join(QLatin1Char(',')) + QLatin1String("\r\n");
    };
    // The layout is the period row, then a blank line, then the bills, dishes and staff tables,
    // each after its own blank line.
    line({headings.period, periodName});
    out += QLatin1String("\r\n");
    line({headings.order, headings.table, headings.staff, headings.amount});
    for (const reports::PaidBill &bill : report.latest)
        line({bill.orderNumber, bill.tableNumber, bill.staffCode, plainAmount(bill.price)});
    out += QLatin1String("\r\n");
    line({headings.dish, headings.count, headings.revenue});
    for (const reports::DishSales &dish : report.dishes)
        line({dish.name, QString::number(dish.count), plainAmount(dish.revenue)});
    out += QLatin1String("\r\n");
    line({headings.staff, headings.orders, headings.revenue});
    for (const reports::StaffSales &staff : report.staff)
        line({staff.code, QString::number(staff.orders), plainAmount(staff.revenue)});
    return out.toUtf8();
}

} // namespace reportsview

void ReportRowsModel::setRows(QList<Row> rows)
{
    // The size is compared before the move, because rows is moved-from afterwards. A reset with an
    // unchanged count still refreshes views, but emits no countChanged.
    const bool counted = rows.size() != m_rows.size();
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
    if (counted)
        Q_EMIT countChanged();
}

int ReportRowsModel::rowCount(const QModelIndex &parent) const
{
    // A flat list has rows only under the root.
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant ReportRowsModel::data(const QModelIndex &index, int role) const
{
    // Rejects an invalid index or one with a parent before at() is used, so at() is never reached
    // with a bad row.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Row &row = m_rows.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    // DisplayRole falls through to give the title.
    case TitleRole: return row.title;
    case DetailRole: return row.detail;
    case AmountTextRole: return row.amountText;
    default: return {};
    }
}

QHash<int, QByteArray> ReportRowsModel::roleNames() const
{
    return {{TitleRole, "title"}, {DetailRole, "detail"}, {AmountTextRole, "amountText"}};
}

void ReportTrendModel::setPoints(const QList<money::Cents> &points)
{
    beginResetModel();
    m_points = points;
    endResetModel();
}

int ReportTrendModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_points.size());
}

int ReportTrendModel::columnCount(const QModelIndex &parent) const
{
    // Column 0 holds the x value and column 1 the y value of each point.
    return parent.isValid() ? 0 : 2;
}

QVariant ReportTrendModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)
        || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    // For example, with points [0, 1250], row 1 reads 1.0 in column 0 and 12.5 dollars in column
    // 1.
    return index.column() == 0 ? double(index.row()) : money::toDouble(m_points.at(index.row()));
}

ReportsDesk::ReportsDesk(QObject *parent) : QObject(parent)
{
    // start() restarts a running single-shot timer, so changes arriving less than 250 ms apart
    // produce one load(true), 250 ms after the last change.
    m_changed.setSingleShot(true);
    m_changed.setInterval(250);
    connect(&m_changed, &QTimer::timeout, this, [this] { load(true); });
}

void ReportsDesk::setStation(ReportsStation *station)
{
    if (m_station == station)
        return;
    if (m_station)
        disconnect(m_station, nullptr, this, nullptr);
    m_station = station;
    if (m_station) {
        connect(m_station, &ReportsStation::billsChanged, &m_changed, qOverload<>(&QTimer::start));
        // A new station gets every figure, rankings included.
        load(true);
    }
    Q_EMIT stationChanged();
}

void ReportsDesk::setPeriod(const QString &period)
{
    static const QStringList kPeriods{QStringLiteral("today"), QStringLiteral("week"), QStringLiteral("month")};
    // Unknown period names and the current period are ignored, so no request goes out.
    if (period == m_period || !kPeriods.contains(period))
        return;
    m_period = period;
    Q_EMIT periodChanged();
    // A period change reloads only the sales figures, because the dish and staff tables count
    // every paid bill whatever the period.
    load(false);
}

void ReportsDesk::reload()
{
    load(true);
}

void ReportsDesk::load(bool everything)
{
    if (!m_station)
        return;
    reports::Request request;
    request.period = reports::Period::named(m_period, clock::now().date());
    request.latestRows = reportsview::kShownRows;
    // A period changes only the sales figures; the dish and staff tables count every paid bill.
    const auto scope = everything ? reports::Request::Scope::all : reports::Request::Scope::none;
    request.dishes = scope;
    request.staff = scope;
    // Each request gets a new number, but only full loads set the rankings number. For example,
    // load(true) is request 5 and a period change then sends request 6. Answer 5 still updates the
    // rankings, but not the sales; answer 6 updates the sales.
    const quint64 asked = ++m_salesAsked;
    if (everything)
        m_rankingsAsked = asked;
    QElapsedTimer asking;
    asking.start();
    whenFinished(this, m_station->report(request), [this, asked, everything, asking](const QFuture<Result<reports::Report>> &done) {
        // A future that ended without a result changes nothing, including the phase.
        if (done.resultCount() == 0)
            return; // the database went away
        qCDebug(lcDatabase) << "report of" << m_period << "answered in" << asking.elapsed() << "ms";
        const Result<reports::Report> &report = done.result();
        if (!report) {
            // An error from an outdated request is dropped, so it cannot replace newer figures.
            if (asked == m_salesAsked)
                setPhase(QStringLiteral("error"), qtTrId("errorOccurred").arg(report.error()));
            return;
        }
        if (asked == m_salesAsked)
            applySales(*report);
        if (everything && asked == m_rankingsAsked)
            applyRankings(*report);
        if (asked == m_salesAsked)
            setPhase(QStringLiteral("ready"));
    });
}

void ReportsDesk::applySales(const reports::Report &report)
{
    // The desk keeps only the sales part of the report, because the dish and staff lists are shown
    // through their own models.
    m_sales = report;
    m_sales.dishes.clear();
    m_sales.staff.clear();
    m_trend.setPoints(report.trend);
    QList<ReportRowsModel::Row> rows;
    for (const reports::PaidBill &bill : report.latest)
        rows.append({qtTrId("order") + QLatin1Char(' ') + isolated(bill.orderNumber),
                     qtTrId("table") + QLatin1Char(' ') + isolated(bill.tableNumber), money::text(bill.price)});
    m_breakdown.setRows(std::move(rows));
    Q_EMIT salesChanged();
}

void ReportsDesk::applyRankings(const reports::Report &report)
{
    QList<ReportRowsModel::Row> dishes;
    // The count is capped at the list's size, because first(n) needs n no larger than the size.
    for (const reports::DishSales &dish : report.dishes.first(std::min<qsizetype>(report.dishes.size(), reportsview::kShownRows)))
        dishes.append({dish.name, ordersCountText(dish.count), money::text(dish.revenue)});
    m_dishes.setRows(std::move(dishes));
    QList<ReportRowsModel::Row> staff;
    for (const reports::StaffSales &code : report.staff.first(std::min<qsizetype>(report.staff.size(), reportsview::kShownRows)))
        staff.append({QStringLiteral("👤 ") + code.code, ordersCountText(code.orders), money::text(code.revenue)});
    m_staff.setRows(std::move(staff));
}

QString ReportsDesk::totalRevenueText() const
{
    return money::text(m_sales.revenue);
}

QString ReportsDesk::ordersText() const
{
    return QString::number(m_sales.orders);
}

QString ReportsDesk::averageText() const
{
    return money::text(m_sales.average());
}

double ReportsDesk::trendTop() const
{
    money::Cents highest = 0;
    for (money::Cents point : m_sales.trend)
        highest = std::max(highest, point);
    // With no positive point, the axis top falls back to 10.
    if (highest <= 0)
        return 10;
    // A round top above the highest point: 1, 2 or 5 times a power of ten (in dollars).
    const double dollars = money::toDouble(highest) * 1.1;
    const double power = std::pow(10.0, std::floor(std::log10(dollars)));
    for (double step : {1.0, 2.0, 5.0, 10.0})
        if (step * power >= dollars)
            return step * power;
    return 10 * power;
}

QString ReportsDesk::exportFileName() const
{
    // The date comes from clock::now, so tests that replace the clock get a fixed file name.
    return QStringLiteral("report-%1-%2.csv").arg(m_period, clock::now().date().toString(Qt::ISODate));
}

QUrl ReportsDesk::exportFolder()
{
    return QUrl::fromLocalFile(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
}

QUrl ReportsDesk::exportFile() const
{
    return QUrl::fromLocalFile(QDir(exportFolder().toLocalFile()).filePath(exportFileName()));
}

void ReportsDesk::exportCsv(const QUrl &file)
{
    // Without a station, or while an export is running, the call does nothing, so only one export
    // runs at a time.
    if (!m_station || m_exporting)
        return;
    // A URL that is not a local file is used as its plain string.
    const QString path = file.isLocalFile() ? file.toLocalFile() : file.toString();
    if (path.isEmpty())
        return;
    setExporting(true);
    reports::Request request;
    request.period = reports::Period::named(m_period, clock::now().date());
    // The export asks for every bill and scopes the dishes and staff to the period, unlike the
    // screen, which shows kShownRows bills and all-time rankings.
    request.latestRows = -1;
    request.dishes = reports::Request::Scope::period;
    request.staff = reports::Request::Scope::period;
    // The headings in the language of the screen, taken here on the UI thread.
    const reportsview::CsvHeadings headings{qtTrId("reportPeriod"), qtTrId("order"),   qtTrId("table"),
                                            qtTrId("staff"),        qtTrId("reportAmount"), qtTrId("reportDish"),
                                            qtTrId("count"),        qtTrId("reportRevenue"), qtTrId("orders")};
    // The period's own id (such as "week") serves as the translation id of its display name.
    const QString periodName = qtTrId(m_period.toUtf8().constData());
    whenFinished(this, m_station->report(request), [this, path, headings, periodName](const QFuture<Result<reports::Report>> &done) {
        // exporting is cleared before the signal, so a listener that reacts to the failure can
        // start another export. A missing result gives an empty reason.
        if (done.resultCount() == 0 || !done.result()) {
            setExporting(false);
            const QString why = done.resultCount() == 0 ? QString() : done.result().error();
            Q_EMIT exportEnded(false, qtTrId("reportExportFailed").arg(why));
            return;
        }
        // The report, path, headings and period name are copied into the worker, so it never
        // touches the desk.
        const reports::Report report = *done.result();
        // Formatting and writing a month of bills stays off the UI thread.
        auto writing = QtConcurrent::run([report, path, headings, periodName]() -> QString {
            // QSaveFile writes to a temporary file and replaces the target only on commit, so a
            // failed write leaves any existing file untouched.
            QSaveFile out(path);
            if (!out.open(QIODevice::WriteOnly))
                return out.errorString();
            out.write(reportsview::csvText(report, periodName, headings));
            if (!out.commit())
                return out.errorString();
            return {};
        });
        whenFinished(this, writing, [this, path](const QFuture<QString> &written) {
            setExporting(false);
            // A worker with no result counts as cancelled, and an empty string means the file was
            // written.
            const QString failure = written.resultCount() == 0 ? QStringLiteral("cancelled") : written.result();
            if (failure.isEmpty())
                Q_EMIT exportEnded(true, qtTrId("reportExported").arg(isolated(path)));
            else
                Q_EMIT exportEnded(false, qtTrId("reportExportFailed").arg(failure));
        });
    });
}

void ReportsDesk::setPhase(const QString &phase, const QString &error)
{
    // An unchanged phase and error emit nothing.
    if (phase == m_phase && error == m_error)
        return;
    m_phase = phase;
    m_error = error;
    Q_EMIT phaseChanged();
}

void ReportsDesk::setExporting(bool exporting)
{
    if (exporting == m_exporting)
        return;
    m_exporting = exporting;
    Q_EMIT exportingChanged();
}

} // namespace tablebee
