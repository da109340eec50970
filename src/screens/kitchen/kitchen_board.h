#pragma once

#include "app_state.h"
#include "kitchen_chime.h"
#include "qml_singleton.h"
#include "records/kitchen_order.h"

#include <QHash>
#include <QObject>
#include <QSortFilterProxyModel>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

#include <QCoro/QCoroTask>

namespace tablebee {

class KeyValueStore;
class KitchenBoard;

/// The kitchen's rules for one order on the board, kept out of QML so that they are tested.
namespace kitchen {
/// An order is aging from this many whole minutes after it was made, and late from the next.
inline constexpr int kAgingMinutes = 10;
inline constexpr int kLateMinutes = 20;
/// A line put into the cart more than this long after the order was made came later.
inline constexpr qint64 kLateLineMs = 60'000;

/// Whole minutes since the order was made (0 for an order from the future).
[[nodiscard]] int ageMinutes(qint64 createdAt, qint64 nowMs);
/// 0 fresh, 1 aging, 2 late.
[[nodiscard]] int ageLevel(int minutes);
/// Whether line `index` came after the order was first sent: put into the cart more than a
/// minute after the order was made, or after the kitchen last marked the order ready.
[[nodiscard]] bool isLineNew(const KitchenOrder &order, qsizetype index);
} // namespace kitchen

/// One tab of the board: the orders being cooked, or the finished ones, in the board's order,
/// with what a card shows beside the order's own roles (KitchenOrderListModel):
///
/// - `ageMinutes`, `ageLevel` (0 fresh, 1 aging, 2 late) and `ageText` ("12 min"): from the
///   board's clock, changed as each card's minute passes;
/// - `cardLines`: the lines as {name, count, note, isNew};
/// - `fresh`: the order arrived or changed a moment ago (its card is highlighted).
class KitchenTabModel : public QSortFilterProxyModel {
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    QML_ELEMENT
    QML_UNCREATABLE("made by the kitchen board")
public:
    enum Role {
        AgeMinutesRole = Qt::UserRole + 100,
        AgeLevelRole,
        AgeTextRole,
        CardLinesRole,
        FreshRole,
    };
    Q_ENUM(Role)

    KitchenTabModel(const KitchenBoard &board, bool finished, QObject *parent = nullptr);

    [[nodiscard]] int count() const { return rowCount(); }
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    /// The cards whose whole minute changed between the two clock readings are told so.
    void agesMoved(qint64 before, qint64 now);
    /// The card of `orderNumber`, if shown here, is told that its highlight changed.
    void freshnessChanged(const QString &orderNumber);
    /// The order number of a row (for tests and the board).
    Q_INVOKABLE QString orderNumberAt(int row) const;

Q_SIGNALS:
    void countChanged();

protected:
    [[nodiscard]] bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    const KitchenBoard &m_board;
    bool m_finished;
};

/// The state behind one kitchen board screen: the two tabs over the device's kitchen orders,
/// their counts, the clock the cards' ages are read from, the arrivals it announces, the
/// sound switch, and marking an order ready. Lives as long as its screen (the screen is its
/// parent).
///
/// Orders reach the board through the state layer (StateRouter): a new order is appended to
/// the cooking tab, a changed one keeps its place. An order that arrives or gains lines while
/// the board exists is announced: its card is `fresh` for a moment, `orderArrived` is emitted
/// and, when the sound is on, a short chime plays (silently nothing on a device without an
/// audio output).
///
/// The clock is `clock::nowMs` (tests replace it); ages are looked at every few seconds, and
/// each card hears of its age once a minute.
///
/// Threads: the UI thread. `state` and `preferences` outlive the board.
class KitchenBoard : public QObject {
    Q_OBJECT
    Q_PROPERTY(tablebee::KitchenTabModel *cooking READ cooking CONSTANT)
    Q_PROPERTY(tablebee::KitchenTabModel *ready READ ready CONSTANT)
    Q_PROPERTY(int cookingCount READ cookingCount NOTIFY countsChanged)
    Q_PROPERTY(int readyCount READ readyCount NOTIFY countsChanged)
    /// What each tab's list shows: "loading", "error", "empty" or "ready" (ListStates' phases).
    Q_PROPERTY(QString cookingPhase READ cookingPhase NOTIFY phaseChanged)
    Q_PROPERTY(QString readyPhase READ readyPhase NOTIFY phaseChanged)
    /// The failed listing's text ("" unless a phase is "error").
    Q_PROPERTY(QString error READ error NOTIFY phaseChanged)
    Q_PROPERTY(QString restaurantName READ restaurantName NOTIFY restaurantNameChanged)
    /// Whether an arriving order chimes; kept in the device's preferences.
    Q_PROPERTY(bool soundOn READ soundOn WRITE setSoundOn NOTIFY soundOnChanged)
    /// How many arrivals have chimed (with the sound on) since the board was made.
    Q_PROPERTY(int chimes READ chimes NOTIFY chimesChanged)
    QML_ELEMENT
    QML_UNCREATABLE("made by the kitchen station for each board screen")

public:
    /// The preference that holds the sound switch (1 on, 0 off; on when absent).
    static constexpr const char *kSoundKey = "kitchen_sound";
    /// How long an arrival stays highlighted, and how often the ages are looked at.
    static constexpr int kFreshMs = 2500;
    static constexpr int kAgeCheckMs = 5000;

    KitchenBoard(AppState &state, KeyValueStore &preferences, QObject *parent = nullptr);

    [[nodiscard]] KitchenTabModel *cooking() { return &m_cooking; }
    [[nodiscard]] KitchenTabModel *ready() { return &m_ready; }
    [[nodiscard]] int cookingCount() const { return m_cooking.rowCount(); }
    [[nodiscard]] int readyCount() const { return m_ready.rowCount(); }
    [[nodiscard]] QString cookingPhase() const { return phaseOf(m_cooking); }
    [[nodiscard]] QString readyPhase() const { return phaseOf(m_ready); }
    [[nodiscard]] QString error() const;
    [[nodiscard]] QString restaurantName() const;
    [[nodiscard]] bool soundOn() const { return m_soundOn; }
    void setSoundOn(bool on);
    [[nodiscard]] int chimes() const { return m_chimes; }

    /// The clock reading the cards' ages are shown at.
    [[nodiscard]] qint64 nowMs() const { return m_nowMs; }
    [[nodiscard]] bool isFresh(const QString &orderNumber) const { return m_freshUntil.contains(orderNumber); }
    [[nodiscard]] KitchenOrderListModel &orders() const { return *m_orders.model(); }

    /// "Mark as Ready": the card moves to the ready tab at once, the bill is marked cooked and
    /// "checkout" is announced; then markedReady, or markFailed when the bill could not be
    /// written (the card stays ready and the other devices are told all the same).
    Q_INVOKABLE void markAsReady(const QString &orderNumber);
    QCoro::Task<bool> markOrderReady(QString orderNumber);
    /// Reads the clock again and moves the cards' ages on (the board's timer calls it).
    Q_INVOKABLE void refreshAges();
    /// Reads the board again from the database (after a failed listing).
    Q_INVOKABLE void reload();

Q_SIGNALS:
    void countsChanged();
    void phaseChanged();
    void restaurantNameChanged();
    void soundOnChanged();
    void chimesChanged();
    /// A new order, or new lines of an order, reached the board while it was shown.
    void orderArrived(const QString &orderNumber);
    void markedReady(const QString &orderNumber);
    /// `message` is the text to show.
    void markFailed(const QString &orderNumber, const QString &message);

private:
    [[nodiscard]] QString phaseOf(const KitchenTabModel &tab) const;
    void watchOrders();
    void noteRows(int first, int last, bool announce);
    void announce(const QString &orderNumber);
    void expireFresh();

    AppState &m_state;
    KitchenOrdersNotifier &m_orders;
    KeyValueStore &m_preferences;
    qint64 m_nowMs;
    KitchenTabModel m_cooking;
    KitchenTabModel m_ready;
    /// The number of lines of each order as the board last saw it: more lines is a change.
    QHash<QString, qsizetype> m_seenLines;
    QHash<QString, qint64> m_freshUntil;
    QTimer m_ageTimer;
    QTimer m_freshTimer;
    KitchenChime m_chime;
    bool m_soundOn = true;
    int m_chimes = 0;
};

/// What the app hands the kitchen screens (QML singleton `Kitchen`): a new board for each
/// screen, over the device's state and preferences.
///
/// Threads: the UI thread. Ownership: made by the composition root (or a test), outlives the
/// engine.
class KitchenStation : public QObject {
    Q_OBJECT
public:
    KitchenStation(AppState &state, KeyValueStore &preferences, QObject *parent = nullptr);

    /// The board of a new screen, owned by (and gone with) `screen`.
    Q_INVOKABLE tablebee::KitchenBoard *newBoard(QObject *screen);

private:
    AppState &m_state;
    KeyValueStore &m_preferences;
};

struct KitchenStationForeign : QmlSingleton<KitchenStation> {
    Q_GADGET
    QML_FOREIGN(tablebee::KitchenStation)
    QML_SINGLETON
    QML_NAMED_ELEMENT(Kitchen)
};

} // namespace tablebee
