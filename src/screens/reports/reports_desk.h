#pragma once

#include "reports_station.h"

#include <QAbstractListModel>
#include <QAbstractTableModel>
#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace tablebee {

/// The reports' rules that are not the database's, kept out of QML so that they are tested.
namespace reportsview {
/// How many rows each table of the screen shows.
inline constexpr int kShownRows = 10;

/// The headings of the exported file, in the language of the screen.
struct CsvHeadings {
    QString period;
    QString order, table, staff, amount;
    QString dish, count, revenue, orders;
};

/// One field as a CSV field: always quoted, its quotes doubled.
[[nodiscard]] QString csvField(const QString &text);
/// The exported file: the period's bills (most recent first), then its dishes and its staff,
/// each a table with its heading row, apart by an empty line; amounts as plain numbers with
/// two decimals ("12.50"); lines end in CRLF; UTF-8.
[[nodiscard]] QByteArray csvText(const reports::Report &report, const QString &periodName, const CsvHeadings &headings);
} // namespace reportsview

/// The rows of one table of the reports: a title, a detail under or beside it and an amount.
///
/// Roles: `title` (the order, dish name or "👤 code"), `detail` ("Table 5", "5 orders"),
/// `amountText` ("$12.50").
class ReportRowsModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the reports desk")
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    enum Role { TitleRole = Qt::UserRole + 1, DetailRole, AmountTextRole };
    struct Row {
        QString title;
        QString detail;
        QString amountText;
    };
    using QAbstractListModel::QAbstractListModel;

    void setRows(QList<Row> rows);
    [[nodiscard]] int count() const { return int(m_rows.size()); }
    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void countChanged();

private:
    QList<Row> m_rows;
};

/// The sales trend as the chart's points: column 0 the point's number (0, 1, 2…), column 1
/// the money taken then, in dollars.
class ReportTrendModel : public QAbstractTableModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the reports desk")
public:
    using QAbstractTableModel::QAbstractTableModel;

    void setPoints(const QList<money::Cents> &points);
    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] int columnCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
    QList<money::Cents> m_points;
};

/// The state behind one reports screen, over the paid bills: the sales figures of the chosen
/// period (total, orders, average, trend, the latest bills), the best-selling dishes and the
/// staff's orders of every paid bill, and the export of the period's tables as CSV.
///
/// The figures are computed on the database thread and arrive as small records; a change of
/// the bills (ReportsStation::billsChanged) takes them again. A period chosen while figures
/// are on their way wins: older answers are dropped.
///
/// Periods by the day the order number carries: "today" the clock's day (`clock::now`,
/// which tests replace; its trend by the hour), "week" the last 7 days, "month" the last 30
/// (one point a day, oldest first).
///
/// Threads: the UI thread; the file is written on the thread pool. `station` outlives it.
class ReportsDesk : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tablebee::ReportsStation *station READ station WRITE setStation NOTIFY stationChanged REQUIRED)
    /// "loading" until the first figures, "error" when they could not be read, else "ready".
    Q_PROPERTY(QString phase READ phase NOTIFY phaseChanged)
    /// "Error: …" in the error phase, else "".
    Q_PROPERTY(QString error READ error NOTIFY phaseChanged)
    /// Whether any bill is paid (else the sales tab says there is no data).
    Q_PROPERTY(bool hasSales READ hasSales NOTIFY salesChanged)
    /// "today", "week" or "month".
    Q_PROPERTY(QString period READ period WRITE setPeriod NOTIFY periodChanged)
    Q_PROPERTY(QString totalRevenueText READ totalRevenueText NOTIFY salesChanged)
    Q_PROPERTY(QString ordersText READ ordersText NOTIFY salesChanged)
    Q_PROPERTY(QString averageText READ averageText NOTIFY salesChanged)
    Q_PROPERTY(tablebee::ReportTrendModel *trend READ trend CONSTANT)
    /// The number of points of the trend and the top of its value axis (a round figure above
    /// the highest point; 10 when all are 0).
    Q_PROPERTY(int trendPoints READ trendPoints NOTIFY salesChanged)
    Q_PROPERTY(double trendTop READ trendTop NOTIFY salesChanged)
    /// The period's latest bills, the best-selling dishes, the staff: ten rows each at most.
    Q_PROPERTY(tablebee::ReportRowsModel *breakdown READ breakdown CONSTANT)
    Q_PROPERTY(tablebee::ReportRowsModel *dishes READ dishes CONSTANT)
    Q_PROPERTY(tablebee::ReportRowsModel *staff READ staff CONSTANT)
    /// Whether an export is under way.
    Q_PROPERTY(bool exporting READ exporting NOTIFY exportingChanged)
    /// The file name an export proposes ("report-week-2025-03-07.csv"), in the user's
    /// documents folder; the folder alone.
    Q_PROPERTY(QString exportFileName READ exportFileName NOTIFY periodChanged)
    Q_PROPERTY(QUrl exportFile READ exportFile NOTIFY periodChanged)
    Q_PROPERTY(QUrl exportFolder READ exportFolder CONSTANT)

public:
    explicit ReportsDesk(QObject *parent = nullptr);

    [[nodiscard]] ReportsStation *station() const { return m_station; }
    void setStation(ReportsStation *station);
    [[nodiscard]] QString phase() const { return m_phase; }
    [[nodiscard]] QString error() const { return m_error; }
    [[nodiscard]] bool hasSales() const { return m_sales.paidBills > 0; }
    [[nodiscard]] QString period() const { return m_period; }
    void setPeriod(const QString &period);
    [[nodiscard]] QString totalRevenueText() const;
    [[nodiscard]] QString ordersText() const;
    [[nodiscard]] QString averageText() const;
    [[nodiscard]] ReportTrendModel *trend() { return &m_trend; }
    [[nodiscard]] int trendPoints() const { return int(m_sales.trend.size()); }
    [[nodiscard]] double trendTop() const;
    [[nodiscard]] ReportRowsModel *breakdown() { return &m_breakdown; }
    [[nodiscard]] ReportRowsModel *dishes() { return &m_dishes; }
    [[nodiscard]] ReportRowsModel *staff() { return &m_staff; }
    [[nodiscard]] bool exporting() const { return m_exporting; }
    [[nodiscard]] QString exportFileName() const;
    [[nodiscard]] QUrl exportFile() const;
    [[nodiscard]] static QUrl exportFolder();

    /// Takes every figure again.
    Q_INVOKABLE void reload();
    /// Writes the period's bills, dishes and staff to `file` (a local file URL) as CSV; ends
    /// with exportEnded.
    Q_INVOKABLE void exportCsv(const QUrl &file);

Q_SIGNALS:
    void stationChanged();
    void phaseChanged();
    void periodChanged();
    void salesChanged();
    void exportingChanged();
    /// `message` is the text to show: the file written, or why it was not.
    void exportEnded(bool ok, const QString &message);

private:
    void load(bool everything);
    void applySales(const reports::Report &report);
    void applyRankings(const reports::Report &report);
    void setPhase(const QString &phase, const QString &error = {});
    void setExporting(bool exporting);

    QPointer<ReportsStation> m_station;
    QString m_phase = QStringLiteral("loading");
    QString m_error;
    QString m_period = QStringLiteral("today");
    reports::Report m_sales;
    ReportTrendModel m_trend;
    ReportRowsModel m_breakdown;
    ReportRowsModel m_dishes;
    ReportRowsModel m_staff;
    bool m_exporting = false;
    quint64 m_salesAsked = 0;    // the latest request for the sales figures
    quint64 m_rankingsAsked = 0; // the latest request for the dish and staff tables
    QTimer m_changed;            // a burst of changes is taken as one
};

} // namespace tablebee
