#pragma once

#include "app_state.h"
#include "records/bill.h"

#include <QAbstractListModel>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

#include <QCoro/QCoroTask>

namespace tablebee {

/// The lines of the bill shown, in the bill's order, with what a line's card shows:
///
/// `name`, `count`, `countText` ("x2"), `note` ("" for none), `rowPriceText` ("$" form),
/// `dishId` (the menu's dish of that name and category, -1 when the menu has none) and
/// `hasPhoto` (that dish has a photo to show through `image://dishphoto/<dishId>`).
///
/// Lines travel and are stored without their photo, so the photo comes from the menu as it
/// is now: a dish deleted since, or never given a photo, shows the placeholder.
class BillLineModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by BillDetail")
public:
    enum Role {
        NameRole = Qt::UserRole + 1,
        CountRole,
        CountTextRole,
        NoteRole,
        RowPriceTextRole,
        DishIdRole,
        HasPhotoRole,
    };
    Q_ENUM(Role)

    using QAbstractListModel::QAbstractListModel;

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    /// A new bill's lines (a reset: the screen shows one bill at a time).
    void setLines(const QList<OrderedDish> &lines, const QList<Dish> &menu);
    /// The menu changed: each line's dish and photo are looked up again.
    void menuChanged(const QList<Dish> &menu);

private:
    struct Line {
        OrderedDish ordered;
        qint64 dishId = -1;
        bool hasPhoto = false;
    };
    static void lookUp(Line &line, const QList<Dish> &menu);

    QList<Line> m_lines;
};

/// The state behind one bill detail screen: the bill numbered `orderNumber`, read once from
/// the database (on its thread) when the screen opens; it shows the bill as it was then and
/// does not follow later changes. `phase` is "loading", "ready", "missing" (no such bill) or
/// "error" (the bill could not be read; `error` says why).
///
/// Threads: the UI thread. `appState` must outlive this object; QML sets it once.
class BillDetail : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(tablebee::AppState *appState READ appState WRITE setAppState NOTIFY appStateChanged REQUIRED)
    Q_PROPERTY(QString orderNumber READ orderNumber WRITE setOrderNumber NOTIFY orderNumberChanged)
    Q_PROPERTY(QString phase READ phase NOTIFY billChanged)
    /// "Error: …" in the language while `phase` is "error", else "".
    Q_PROPERTY(QString error READ error NOTIFY billChanged)
    /// What the screen says of a bill that does not exist.
    Q_PROPERTY(QString missingText READ missingText NOTIFY billChanged)
    Q_PROPERTY(QString restaurantName READ restaurantName NOTIFY restaurantNameChanged)
    Q_PROPERTY(QString tableNumber READ tableNumber NOTIFY billChanged)
    Q_PROPERTY(QString staffCode READ staffCode NOTIFY billChanged)
    /// When the order was made, in the language's short date and time format.
    Q_PROPERTY(QString dateTimeText READ dateTimeText NOTIFY billChanged)
    Q_PROPERTY(bool paid READ paid NOTIFY billChanged)
    /// "Paid" or "Pending".
    Q_PROPERTY(QString statusText READ statusText NOTIFY billChanged)
    /// "" when the bill has none.
    Q_PROPERTY(QString generalNote READ generalNote NOTIFY billChanged)
    Q_PROPERTY(QString totalText READ totalText NOTIFY billChanged)
    Q_PROPERTY(tablebee::BillLineModel *lines READ lines CONSTANT)

public:
    explicit BillDetail(QObject *parent = nullptr);

    [[nodiscard]] AppState *appState() const { return m_state; }
    void setAppState(AppState *state);
    [[nodiscard]] QString orderNumber() const { return m_orderNumber; }
    void setOrderNumber(const QString &orderNumber);

    [[nodiscard]] QString phase() const { return m_phase; }
    [[nodiscard]] QString error() const;
    [[nodiscard]] QString missingText() const;
    [[nodiscard]] QString restaurantName() const;
    [[nodiscard]] QString tableNumber() const { return m_bill ? m_bill->tableNumber : QString(); }
    [[nodiscard]] QString staffCode() const { return m_bill ? m_bill->staffCode : QString(); }
    [[nodiscard]] QString dateTimeText() const;
    [[nodiscard]] bool paid() const { return m_bill && m_bill->alreadyPaid; }
    [[nodiscard]] QString statusText() const;
    [[nodiscard]] QString generalNote() const { return m_bill ? m_bill->generalNoteText().trimmed() : QString(); }
    [[nodiscard]] QString totalText() const;
    [[nodiscard]] BillLineModel *lines() { return &m_lines; }

    void classBegin() override {}
    void componentComplete() override;

    /// Reads the bill again (after an error).
    Q_INVOKABLE void reload();

Q_SIGNALS:
    void appStateChanged();
    void orderNumberChanged();
    void billChanged();
    void restaurantNameChanged();

private:
    QCoro::Task<void> load();
    void watchMenu();
    void setPhase(QString phase);

    QPointer<AppState> m_state;
    QString m_orderNumber;
    bool m_complete = false;
    /// Tells the answer to the latest request from older ones still on their way.
    quint64 m_request = 0;
    QString m_phase = QStringLiteral("loading");
    QString m_error;
    std::optional<Bill> m_bill;
    BillLineModel m_lines;
};

} // namespace tablebee
