#pragma once

#include "menu_categories.h"

#include "list_models.h"
#include "records/dish.h"

#include <QPointer>
#include <QSortFilterProxyModel>
#include <QtQml/qqmlregistration.h>

namespace tablebee {

/// The menu order: hot dishes first, then those with an active promotion, then those in
/// stock. A lower rank comes first; dishes of equal rank keep the order they came in.
[[nodiscard]] int menuRank(bool isHot, bool hasActivePromotion, bool noStock);
[[nodiscard]] int menuRank(const Dish &dish);

/// The dishes of one category in the menu order, over the state layer's dish model (its
/// roles pass through unchanged). The category is compared exactly, letter case included; an
/// empty one shows every dish. Follows the dish model row by row: a dish that changes moves to
/// its place.
///
/// Threads: the UI thread.
class MenuDishes : public QSortFilterProxyModel {
    Q_OBJECT
    QML_ELEMENT
    /// The dish model.
    Q_PROPERTY(tablebee::DishListModel *source READ source WRITE setSource NOTIFY sourceChanged)
    /// The stored category name shown; "" for all dishes.
    Q_PROPERTY(QString category READ category WRITE setCategory NOTIFY categoryChanged)
    /// The category's display name in the language in force; "" for all dishes.
    Q_PROPERTY(QString categoryName READ categoryName NOTIFY categoryNameChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    explicit MenuDishes(QObject *parent = nullptr);

    [[nodiscard]] DishListModel *source() const { return m_source; }
    void setSource(DishListModel *source);
    [[nodiscard]] const QString &category() const { return m_category; }
    void setCategory(const QString &category);
    [[nodiscard]] QString categoryName() const;
    [[nodiscard]] int count() const { return rowCount(); }

Q_SIGNALS:
    void sourceChanged();
    void categoryChanged();
    void categoryNameChanged();
    void countChanged();

protected:
    [[nodiscard]] bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
    [[nodiscard]] bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;

private:
    [[nodiscard]] int rankOf(const QModelIndex &sourceIndex) const;

    QPointer<DishListModel> m_source;
    QString m_category;
    LanguageWatch m_language;
};

/// One dish of the dish model by its id, kept current: it follows the dish's changes and
/// becomes not found when the dish goes.
class DishLookup : public QObject {
    Q_OBJECT
    QML_ELEMENT
    /// The dish model.
    Q_PROPERTY(tablebee::DishListModel *source READ source WRITE setSource NOTIFY sourceChanged)
    /// The row id of the dish; -1 for none.
    Q_PROPERTY(int dishId READ dishId WRITE setDishId NOTIFY dishIdChanged)
    Q_PROPERTY(bool found READ found NOTIFY dishChanged)
    /// The dish (a Dish value); an empty dish when not found.
    Q_PROPERTY(tablebee::Dish dish READ dish NOTIFY dishChanged)
    /// Its category's display name in the language in force.
    Q_PROPERTY(QString categoryName READ categoryName NOTIFY dishChanged)

public:
    explicit DishLookup(QObject *parent = nullptr);

    [[nodiscard]] DishListModel *source() const { return m_source; }
    void setSource(DishListModel *source);
    [[nodiscard]] int dishId() const { return m_dishId; }
    void setDishId(int id);
    [[nodiscard]] bool found() const { return m_found; }
    [[nodiscard]] const Dish &dish() const { return m_dish; }
    [[nodiscard]] QString categoryName() const;

Q_SIGNALS:
    void sourceChanged();
    void dishIdChanged();
    void dishChanged();

private:
    void refresh();

    QPointer<DishListModel> m_source;
    int m_dishId = -1;
    bool m_found = false;
    Dish m_dish;
    QList<QMetaObject::Connection> m_connections;
    LanguageWatch m_language;
};

} // namespace tablebee
