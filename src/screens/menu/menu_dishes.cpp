/*
 * Ranks dishes for the menu and offers two QML views over the dish model. MenuDishes filters the
 * model by one stored category and sorts it by rank. DishLookup finds one dish by id and publishes
 * it again after every change of the model. Each view holds its own LanguageWatch, so translated
 * category names are announced again when the language changes.
 */
#include "menu_dishes.h"

#include "display_texts.h"

namespace tablebee {

// Each key outweighs all later keys together (hot 4, no promotion 2, no stock 1), so ranks run
// 0..7. For example, a hot dish with no promotion that is sold out ranks 0+2+1 = 3, which still
// comes before every dish that is not hot (4 or more).
int menuRank(bool isHot, bool hasActivePromotion, bool noStock)
{
    // The keys in the order they decide: hot, promotion, in stock.
    return (isHot ? 0 : 4) + (hasActivePromotion ? 0 : 2) + (noStock ? 1 : 0);
}

int menuRank(const Dish &dish)
{
    return menuRank(dish.isHot, dish.hasActivePromotion(), dish.noStock);
}

MenuDishes::MenuDishes(QObject *parent) : QSortFilterProxyModel(parent)
{
    // With dynamic sorting, the proxy re-sorts and re-filters as source rows change, but lessThan
    // only runs once sort has been called with a column.
    setDynamicSortFilter(true);
    sort(0);
    // count is the proxy's rowCount, which any of these four signals can change.
    connect(this, &QAbstractItemModel::rowsInserted, this, &MenuDishes::countChanged);
    connect(this, &QAbstractItemModel::rowsRemoved, this, &MenuDishes::countChanged);
    connect(this, &QAbstractItemModel::modelReset, this, &MenuDishes::countChanged);
    connect(this, &QAbstractItemModel::layoutChanged, this, &MenuDishes::countChanged);
    connect(&m_language, &LanguageWatch::changed, this, &MenuDishes::categoryNameChanged);
}

void MenuDishes::setSource(DishListModel *source)
{
    if (source == m_source)
        return;
    m_source = source;
    setSourceModel(source);
    Q_EMIT sourceChanged();
    Q_EMIT countChanged();
}

void MenuDishes::setCategory(const QString &category)
{
    if (category == m_category)
        return;
    m_category = category;
    // Re-runs filterAcceptsRow over every source row and keeps the current sort.
    invalidateRowsFilter();
    Q_EMIT categoryChanged();
    Q_EMIT categoryNameChanged();
    Q_EMIT countChanged();
}

QString MenuDishes::categoryName() const
{
    return m_category.isEmpty() ? QString() : texts::categoryName(m_category);
}

bool MenuDishes::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    if (m_category.isEmpty())
        return true;
    const QModelIndex index = sourceModel()->index(sourceRow, 0, sourceParent);
    // The comparison is exact and case-sensitive, unlike categoryKind, so "Main" and "main" are
    // different categories here.
    return index.data(DishListModel::CategoryRole).toString() == m_category;
}

int MenuDishes::rankOf(const QModelIndex &sourceIndex) const
{
    return menuRank(sourceIndex.data(DishListModel::IsHotRole).toBool(),
                    sourceIndex.data(DishListModel::HasActivePromotionRole).toBool(),
                    sourceIndex.data(DishListModel::NoStockRole).toBool());
}

bool MenuDishes::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    const int a = rankOf(left);
    const int b = rankOf(right);
    // Equal ranks keep the dish model's order, so that the order never depends on how the
    // rows arrived.
    return a != b ? a < b : left.row() < right.row();
}

DishLookup::DishLookup(QObject *parent) : QObject(parent)
{
    connect(&m_language, &LanguageWatch::changed, this, &DishLookup::dishChanged);
}

void DishLookup::setSource(DishListModel *source)
{
    if (source == m_source)
        return;
    // The old model's connections are dropped first, so its later changes no longer refresh this
    // lookup.
    for (const auto &connection : std::as_const(m_connections))
        disconnect(connection);
    m_connections.clear();
    m_source = source;
    if (source) {
        // Every change of the model, including its destruction, rescans for the dish.
        const auto again = [this] { refresh(); };
        m_connections = {
            connect(source, &QAbstractItemModel::dataChanged, this, again),
            connect(source, &QAbstractItemModel::rowsInserted, this, again),
            connect(source, &QAbstractItemModel::rowsRemoved, this, again),
            connect(source, &QAbstractItemModel::modelReset, this, again),
            connect(source, &QAbstractItemModel::destroyed, this, again),
        };
    }
    Q_EMIT sourceChanged();
    // Runs after m_source is set, so found and dish reflect the new model at once.
    refresh();
}

void DishLookup::setDishId(int id)
{
    if (id == m_dishId)
        return;
    m_dishId = id;
    Q_EMIT dishIdChanged();
    refresh();
}

QString DishLookup::categoryName() const
{
    return m_found ? texts::categoryName(m_dish.category) : QString();
}

void DishLookup::refresh()
{
    std::optional<Dish> dish;
    // A negative id means no dish. The scan is linear over the rows and stops at the first match.
    if (m_source && m_dishId >= 0) {
        for (int row = 0; row < m_source->rowCount(); ++row) {
            const QModelIndex index = m_source->index(row, 0);
            // A null id reads as 0 through toLongLong, so this check keeps a row without an id
            // from matching dishId 0.
            if (index.data(DishListModel::DishIdRole).toLongLong() == m_dishId
                && !index.data(DishListModel::DishIdRole).isNull()) {
                dish = index.data(DishListModel::DishRole).value<Dish>();
                break;
            }
        }
    }
    m_found = dish.has_value();
    m_dish = dish.value_or(Dish{});
    // Every change of the model may touch the dish; telling too often costs a rebinding.
    Q_EMIT dishChanged();
}

} // namespace tablebee
