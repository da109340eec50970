#pragma once

#include "app_state.h"
#include "bill_payment.h"
#include "qml_singleton.h"

#include <QDate>
#include <QObject>
#include <QPointer>
#include <QSortFilterProxyModel>
#include <QStringList>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

namespace tablebee {

/// The counter's rules, kept out of QML so that they are tested.
namespace counter {
/// How many of a bill's lines its card lists; the rest are counted ("+ 2 more items...").
inline constexpr int kPreviewLines = 3;
/// The first day the date picker offers.
inline const QDate kFirstDay{2020, 1, 1};

/// Whether the bill numbered `orderNumber` belongs to `day`: its number begins with that day's
/// yyyyMMdd and a "-" (the day it was sent, not the day it was paid; a number without "-"
/// belongs to no day).
[[nodiscard]] bool isOfDay(const QString &orderNumber, const QDate &day);
/// The distinct table numbers of the paid bills among `bills`, in ascending text order ("1",
/// "10", "2").
[[nodiscard]] QStringList paidTables(const QList<Bill> &bills);
} // namespace counter

/// One list of the counter over every bill (BillListModel), in the bills' order: the pending
/// bills, or the paid ones narrowed by day (today, all, a picked day) and table. Beside the
/// bill's own roles a card reads:
///
/// - `previewLines`: the first three lines as {countText ("2x"), name, priceText};
/// - `moreItemsText`: "+ 2 more items..." for the lines beyond them, else "";
/// - `timeText`: when the order was made, the time, with the short date when not today.
class CounterBillsModel : public QSortFilterProxyModel {
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    QML_ELEMENT
    QML_UNCREATABLE("made by the counter desk")
public:
    enum Role {
        PreviewLinesRole = Qt::UserRole + 100,
        MoreItemsTextRole,
        TimeTextRole,
    };
    Q_ENUM(Role)
    enum class Day { today, all, picked };

    CounterBillsModel(bool paid, QObject *parent = nullptr);

    void setBills(BillListModel *bills);
    [[nodiscard]] int count() const { return rowCount(); }
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    /// The paid list's filters (the pending list ignores them). `today` is the clock's day.
    void setFilters(Day day, const QDate &today, const QDate &picked, const QString &table);
    /// The order number of a row ("" outside the list).
    Q_INVOKABLE QString orderNumberAt(int row) const;
    /// The row of `orderNumber`, or -1.
    Q_INVOKABLE int rowOf(const QString &orderNumber) const;

Q_SIGNALS:
    void countChanged();

protected:
    [[nodiscard]] bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    [[nodiscard]] const Bill *billAt(const QModelIndex &index) const;

    QPointer<BillListModel> m_bills;
    bool m_paid;
    Day m_day = Day::today;
    QDate m_today;
    QDate m_picked;
    QString m_table;
};

/// The state behind one counter screen: the pending and paid lists over the device's bills
/// (kept current row by row by the state layer: orders made or changed elsewhere, the
/// kitchen's ready, payments taken at another counter, a reload), the paid list's filters, and
/// taking payment through the device's BillPayment.
///
/// Dates: the paid list's days are taken from the order numbers; "today" is the clock's
/// (`clock::now`, which tests replace), looked at again every minute. Dates cross to QML as
/// ISO texts ("2025-03-07"), free of time zones.
///
/// Threads: the UI thread. `appState` and `payment` outlive it; QML sets each once.
class CounterDesk : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tablebee::AppState *appState READ appState WRITE setAppState NOTIFY appStateChanged REQUIRED)
    Q_PROPERTY(tablebee::BillPayment *payment READ payment WRITE setPayment NOTIFY paymentChanged REQUIRED)
    Q_PROPERTY(tablebee::CounterBillsModel *pending READ pending CONSTANT)
    Q_PROPERTY(tablebee::CounterBillsModel *paid READ paid CONSTANT)
    Q_PROPERTY(QString restaurantName READ restaurantName NOTIFY restaurantNameChanged)
    /// What each list shows: "loading", "error", "empty" or "ready" (ListStates' phases).
    Q_PROPERTY(QString pendingPhase READ pendingPhase NOTIFY phaseChanged)
    Q_PROPERTY(QString paidPhase READ paidPhase NOTIFY phaseChanged)
    /// "Error: …" when the bills could not be read, else "".
    Q_PROPERTY(QString error READ error NOTIFY phaseChanged)
    /// The paid list's day: 0 today, 1 all days, 2 the picked day.
    Q_PROPERTY(int dayFilter READ dayFilter WRITE setDayFilter NOTIFY filtersChanged)
    /// The picked day as "yyyy-MM-dd", "" for none.
    Q_PROPERTY(QString pickedDate READ pickedDate NOTIFY filtersChanged)
    /// The picked day in the language's short date format, "" for none.
    Q_PROPERTY(QString pickedDateText READ pickedDateText NOTIFY filtersChanged)
    /// The table chosen with a chip, "" for all tables.
    Q_PROPERTY(QString selectedTable READ selectedTable WRITE setSelectedTable NOTIFY filtersChanged)
    /// The tables of every paid bill (whatever the day), in text order.
    Q_PROPERTY(QStringList tables READ tables NOTIFY tablesChanged)
    /// The days the date picker offers: from 1 January 2020 to today ("yyyy-MM-dd").
    Q_PROPERTY(QString firstDay READ firstDay CONSTANT)
    Q_PROPERTY(QString today READ today NOTIFY todayChanged)

public:
    explicit CounterDesk(QObject *parent = nullptr);

    [[nodiscard]] AppState *appState() const { return m_state; }
    void setAppState(AppState *state);
    [[nodiscard]] BillPayment *payment() const { return m_payment; }
    void setPayment(BillPayment *payment);
    [[nodiscard]] CounterBillsModel *pending() { return &m_pending; }
    [[nodiscard]] CounterBillsModel *paid() { return &m_paid; }
    [[nodiscard]] QString restaurantName() const;
    [[nodiscard]] QString pendingPhase() const { return phaseOf(m_pending); }
    [[nodiscard]] QString paidPhase() const { return phaseOf(m_paid); }
    [[nodiscard]] QString error() const;
    [[nodiscard]] int dayFilter() const { return int(m_day); }
    void setDayFilter(int day);
    [[nodiscard]] QString pickedDate() const { return m_picked.toString(Qt::ISODate); }
    [[nodiscard]] QString pickedDateText() const;
    [[nodiscard]] QString selectedTable() const { return m_table; }
    void setSelectedTable(const QString &table);
    [[nodiscard]] QStringList tables() const { return m_tables; }
    [[nodiscard]] static QString firstDay() { return counter::kFirstDay.toString(Qt::ISODate); }
    [[nodiscard]] QString today() const { return m_today.toString(Qt::ISODate); }

    /// Shows the bills of the day `isoDate` (within the picker's days): the third day tab.
    Q_INVOKABLE void pickDate(const QString &isoDate);
    /// Forgets the picked day (the third tab then asks for one).
    Q_INVOKABLE void clearDate();
    /// The day `daysAgo` days before today, as "yyyy-MM-dd" (for the tour).
    Q_INVOKABLE QString dayBefore(int daysAgo) const;

    /// Takes payment for `orderNumber`; the user has confirmed it. Ends with paymentEnded.
    Q_INVOKABLE void pay(const QString &orderNumber);
    /// Whether a payment of `orderNumber` from this screen is under way.
    Q_INVOKABLE bool paying(const QString &orderNumber) const;
    /// Reads the bills again (after a failed listing).
    Q_INVOKABLE void reload();
    /// Reads the clock's day again; the today list follows it (a timer calls it every minute).
    Q_INVOKABLE void refreshToday();

Q_SIGNALS:
    void appStateChanged();
    void paymentChanged();
    void restaurantNameChanged();
    void phaseChanged();
    void filtersChanged();
    void tablesChanged();
    void todayChanged();
    /// A payment asked from this screen ended: `status` "paid", "alreadyPaid" or "failed";
    /// `message` is the text to show (a failure's text has also reached AppState's
    /// errorOccurred, which the window shows).
    void paymentEnded(const QString &orderNumber, const QString &status, const QString &message);

private:
    [[nodiscard]] QString phaseOf(const CounterBillsModel &list) const;
    void applyFilters();
    void scheduleTables();
    void updateTables();
    void onPaymentEnded(int requestId, const tablebee::PaymentOutcome &outcome);

    QPointer<AppState> m_state;
    QPointer<BillPayment> m_payment;
    CounterBillsModel m_pending{false};
    CounterBillsModel m_paid{true};
    CounterBillsModel::Day m_day = CounterBillsModel::Day::today;
    QDate m_today;
    QDate m_picked;
    QString m_table;
    QStringList m_tables;
    bool m_tablesScheduled = false;
    QHash<int, QString> m_requests;
    QTimer m_dayTimer;
};

/// The device's one BillPayment as QML's `BillPayment`.
struct BillPaymentForeign : QmlSingleton<BillPayment> {
    Q_GADGET
    QML_FOREIGN(tablebee::BillPayment)
    QML_SINGLETON
    QML_NAMED_ELEMENT(BillPayment)
};

/// How a payment ended (`BillPayment.outcome`), read by value.
struct PaymentOutcomeForeign {
    Q_GADGET
    QML_FOREIGN(tablebee::PaymentOutcome)
    QML_VALUE_TYPE(paymentOutcome)
};

} // namespace tablebee
