#pragma once

#include "manage_station.h"

#include "list_models.h"
#include "record_list_model.h"

#include <QIdentityProxyModel>
#include <QPointer>
#include <QSet>
#include <QtQml/qqmlregistration.h>

namespace tablebee {

/// One row of the dish management list: a category's heading, or one of its dishes while the
/// category is open.
struct DishGroupRow {
    bool isHeading = false;
    QString category;
    int dishCount = 0;
    bool expanded = false;
    Dish dish; // dishes only
    int photoRevision = 0;
};

/// The rows of DishGroups (a template's instance, which QML's tools cannot see: DishGroups
/// shows it through a proxy).
class DishGroupRows : public RecordListModel<DishGroupRow> {
    Q_OBJECT
public:
    enum Role {
        IsHeadingRole = Qt::UserRole + 1,
        CategoryRole,
        TitleRole,
        CountTextRole,
        ExpandedRole,
        DishIdRole,
        NameRole,
        SubtitleRole,
        IsHotRole,
        HasActivePromotionRole,
        NoStockRole,
        HasPhotoRole,
        PhotoRevisionRole,
    };
    Q_ENUM(Role)
    using RecordListModel::RecordListModel;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

protected:
    [[nodiscard]] QString keyOf(const DishGroupRow &row) const override;
    [[nodiscard]] bool sameContent(const DishGroupRow &a, const DishGroupRow &b) const override;
    [[nodiscard]] QVariant roleData(const DishGroupRow &row, int role) const override;
};

/// The whole menu grouped by category for the administrator, as one flat list that a view
/// makes only the visible rows of: each category's heading (closed at first), followed by its
/// dishes while it is open. Categories appear in the order of their first dish in the dish
/// list, dishes keep their order; a category without dishes does not appear, and one deleted
/// while dishes still name it stays.
///
/// Roles: `isHeading`, `category` (as stored), `title` (its display name), `countText`
/// ("3 dishes"), `expanded`; for dishes `dishId`, `name`, `subtitle` ("$12.00 - plate" and the
/// promotion price when one is active), `isHot`, `hasActivePromotion`, `noStock`, `hasPhoto`,
/// `photoRevision`.
///
/// Threads: the UI thread. Follows the dish model row by row and changes row by row.
class DishGroups : public QIdentityProxyModel {
    Q_OBJECT
    QML_ELEMENT
    /// The dish model (`AppState.dishes.model`).
    Q_PROPERTY(tablebee::DishListModel *source READ source WRITE setSource NOTIFY sourceChanged)
    /// Where changed photos are told (`Manage`); optional.
    Q_PROPERTY(tablebee::ManageStation *station READ station WRITE setStation NOTIFY stationChanged)
    Q_PROPERTY(int categoryCount READ categoryCount NOTIFY countChanged)
    /// Rows shown: headings and the dishes of open categories.
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    explicit DishGroups(QObject *parent = nullptr);

    [[nodiscard]] DishListModel *source() const { return m_source; }
    void setSource(DishListModel *source);
    [[nodiscard]] ManageStation *station() const { return m_station; }
    void setStation(ManageStation *station);
    [[nodiscard]] int categoryCount() const { return m_categoryCount; }
    [[nodiscard]] int count() const { return m_rows.count(); }

    /// Opens a closed category, closes an open one.
    Q_INVOKABLE void toggle(const QString &category);
    Q_INVOKABLE void setExpanded(const QString &category, bool expanded);
    Q_INVOKABLE [[nodiscard]] bool isExpanded(const QString &category) const { return m_open.contains(category); }
    /// Opens every category, also those that come later (the screenshot tour).
    Q_INVOKABLE void expandAll();
    /// The list row of the heading of `category`, or -1.
    Q_INVOKABLE [[nodiscard]] int headingRow(const QString &category) const;

    /// "$12.00 - plate", then " (Promo: $8.00)" when the promotion price is below the price.
    [[nodiscard]] static QString subtitleOf(const Dish &dish);

Q_SIGNALS:
    void sourceChanged();
    void stationChanged();
    void countChanged();

private:
    void rebuild();

    DishGroupRows m_rows;
    QPointer<DishListModel> m_source;
    QPointer<ManageStation> m_station;
    QList<QMetaObject::Connection> m_connections;
    QSet<QString> m_open;
    /// Categories shown so far, and whether new ones come open.
    QSet<QString> m_seen;
    bool m_openNew = false;
    int m_categoryCount = 0;
};

} // namespace tablebee
