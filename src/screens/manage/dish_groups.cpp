/*
 * Groups the dish model's records by category into one flat list of heading rows and dish rows,
 * held in a DishGroupRows member that the DishGroups proxy shows unchanged to QML. A change in the
 * dish model, in a category's open state or in a station photo calls rebuild. rebuild recomputes
 * the whole row list and hands it to the row model, whose keyOf and sameContent tell which rows
 * stand for the same record and whether one changed. The open categories and the categories seen
 * so far live outside the rows, so a category keeps its open state while its dishes vanish and
 * come back.
 */
#include "dish_groups.h"

#include "display_texts.h"
#include "util/money.h"

namespace tablebee {

DishGroups::DishGroups(QObject *parent) : QIdentityProxyModel(parent)
{
    // The proxy's source is the object's own row model, set once here; QML reaches DishGroupRows's
    // roles through this proxy.
    setSourceModel(&m_rows);
    // The row model's count change is forwarded so `count` follows rows being added or removed;
    // rebuild emits the same signal for `categoryCount`.
    connect(&m_rows, &RecordListModelBase::countChanged, this, &DishGroups::countChanged);
}

void DishGroups::setSource(DishListModel *source)
{
    // Setting the same model again must not drop and remake the connections or rebuild.
    if (source == m_source)
        return;
    // The connections belong to the former model; left in place, its changes would go on
    // rebuilding this list.
    for (const auto &c : std::as_const(m_connections))
        disconnect(c);
    m_connections.clear();
    m_source = source;
    if (m_source) {
        // Every structural change of the dish model rebuilds the whole grouping rather than
        // patching the affected range.
        const auto again = [this] { rebuild(); };
        m_connections << connect(m_source, &QAbstractItemModel::rowsInserted, this, again)
                      << connect(m_source, &QAbstractItemModel::rowsRemoved, this, again)
                      << connect(m_source, &QAbstractItemModel::rowsMoved, this, again)
                      // A changed record, or the language: rows are compared and every text shown
                      // is read again.
                      << connect(m_source, &QAbstractItemModel::dataChanged, this,
                                 [this] {
                                     rebuild();
                                     m_rows.retranslate();
                                 })
                      << connect(m_source, &QAbstractItemModel::modelReset, this, again);
    }
    // Also runs for a null model, which leaves an empty list and a category count of 0.
    rebuild();
    Q_EMIT sourceChanged();
}

void DishGroups::setStation(ManageStation *station)
{
    if (station == m_station)
        return;
    // This drops every connection from the former station to this object, and photoChanged is the
    // only one made here.
    if (m_station)
        m_station->disconnect(this);
    m_station = station;
    // The dish id the signal carries is not used: the whole list is rebuilt, and only rows whose
    // photo revision grew compare as changed.
    if (m_station)
        connect(m_station, &ManageStation::photoChanged, this, &DishGroups::rebuild);
    rebuild();
    Q_EMIT stationChanged();
}

QHash<int, QByteArray> DishGroupRows::roleNames() const
{
    return {{IsHeadingRole, "isHeading"},
            {CategoryRole, "category"},
            {TitleRole, "title"},
            {CountTextRole, "countText"},
            {ExpandedRole, "expanded"},
            {DishIdRole, "dishId"},
            {NameRole, "name"},
            {SubtitleRole, "subtitle"},
            {IsHotRole, "isHot"},
            {HasActivePromotionRole, "hasActivePromotion"},
            {NoStockRole, "noStock"},
            {HasPhotoRole, "hasPhoto"},
            {PhotoRevisionRole, "photoRevision"}};
}

QString DishGroups::subtitleOf(const Dish &dish)
{
    // With price 12.00 and unit "plate" this gives "$12.00 - plate", as in the header's example; a
    // promotion appends the translated promotion text.
    QString text = money::text(dish.price) + QStringLiteral(" - ") + dish.unit;
    if (dish.hasActivePromotion()) {
        // The catalogue's text carries the currency sign; it takes the bare amount.
        const QString amount = money::text(*dish.promoPrice).mid(1);
        text += qtTrId("promoPrice").arg(amount);
    }
    return text;
}

void DishGroups::toggle(const QString &category)
{
    // Membership in m_open is the only open state, so a category that has not appeared yet can be
    // opened in advance.
    setExpanded(category, !m_open.contains(category));
}

void DishGroups::setExpanded(const QString &category, bool expanded)
{
    // Asking for the state a category already has returns without a rebuild.
    if (expanded == m_open.contains(category))
        return;
    if (expanded)
        m_open.insert(category);
    else
        m_open.remove(category);
    rebuild();
}

void DishGroups::expandAll()
{
    // Nothing in this file clears the flag, so from now on rebuild opens each category the first
    // time it sees one.
    m_openNew = true;
    // Opens every category met so far, including one that has no dishes at the moment.
    m_open.unite(m_seen);
    rebuild();
}

int DishGroups::headingRow(const QString &category) const
{
    // The key is built the same way as keyOf builds a heading's key, so a category "Soups" is
    // looked up as "c:Soups".
    return m_rows.indexOf(QStringLiteral("c:") + category);
}

void DishGroups::rebuild()
{
    QList<QString> order;
    QHash<QString, QList<const Dish *>> byCategory;
    if (m_source) {
        for (const Dish &dish : m_source->items()) {
            // A category's first dish fixes its place: dishes in categories A, B, A give the order
            // A, B, with A holding the first and third dish.
            auto found = byCategory.find(dish.category);
            if (found == byCategory.end()) {
                order.append(dish.category);
                // m_seen marks a category's first appearance, so an auto-opened category that the
                // user closes is not opened again on the next rebuild.
                if (!m_seen.contains(dish.category)) {
                    m_seen.insert(dish.category);
                    if (m_openNew)
                        m_open.insert(dish.category);
                }
                found = byCategory.insert(dish.category, {});
            }
            found->append(&dish);
        }
    }
    QList<DishGroupRow> rows;
    // Reserves for the largest possible list: one heading per category plus every dish.
    rows.reserve(order.size() + (m_source ? m_source->count() : 0));
    for (const QString &category : std::as_const(order)) {
        const QList<const Dish *> &dishes = byCategory[category];
        const bool open = m_open.contains(category);
        DishGroupRow heading;
        heading.isHeading = true;
        heading.category = category;
        // The count covers all of the category's dishes and is kept on the heading even while the
        // category is closed.
        heading.dishCount = int(dishes.size());
        heading.expanded = open;
        rows.append(heading);
        // A closed category adds only its heading row.
        if (!open)
            continue;
        for (const Dish *dish : dishes) {
            DishGroupRow row;
            row.category = category;
            row.dish = *dish;
            // A dish without an id, or a list without a station, gets revision 0.
            row.photoRevision = m_station && dish->id ? m_station->photoRevision(*dish->id) : 0;
            rows.append(std::move(row));
        }
    }
    const int categories = int(order.size());
    // countChanged is shared with the row count, so it is emitted here only when the number of
    // categories differs from the last rebuild.
    const bool categoriesChanged = categories != m_categoryCount;
    m_categoryCount = categories;
    m_rows.apply(rows);
    if (categoriesChanged)
        Q_EMIT countChanged();
}

// The prefixes keep a heading's key apart from a dish's key. A dish with id 42 is "d:42" in any
// category, while a dish without an id is known by its category, a newline and its name.
QString DishGroupRows::keyOf(const DishGroupRow &row) const
{
    if (row.isHeading)
        return QStringLiteral("c:") + row.category;
    return row.dish.id ? QStringLiteral("d:") + QString::number(*row.dish.id)
                       : QStringLiteral("n:") + row.dish.category + u'\n' + row.dish.name;
}

// Heading fields and the photo revision are compared first. For the dish only the fields shown in
// roles are compared, and for the photo only whether one exists.
bool DishGroupRows::sameContent(const DishGroupRow &a, const DishGroupRow &b) const
{
    if (a.isHeading != b.isHeading || a.category != b.category || a.dishCount != b.dishCount ||
        a.expanded != b.expanded || a.photoRevision != b.photoRevision)
        return false;
    const Dish &x = a.dish;
    const Dish &y = b.dish;
    // The subtitle is formatted when asked for: a change of language refreshes the dish model,
    // whose rows then come here as changed records; they are shown anew when they differ.
    return x.id == y.id && x.name == y.name && x.price == y.price && x.unit == y.unit && x.promoPrice == y.promoPrice &&
           x.isHot == y.isHot && x.noStock == y.noStock && x.hasPhoto() == y.hasPhoto();
}

QVariant DishGroupRows::roleData(const DishGroupRow &row, int role) const
{
    const Dish &d = row.dish;
    switch (role) {
    case Qt::DisplayRole:
    case TitleRole:
        // Display and title share one text: a heading shows the category's display name, a dish
        // its own name.
        return row.isHeading ? texts::categoryName(row.category) : d.name;
    case IsHeadingRole:
        return row.isHeading;
    case CategoryRole:
        return row.category;
    case CountTextRole:
        return row.isHeading ? qtTrId("dishesCount").arg(row.dishCount) : QString();
    case ExpandedRole:
        return row.expanded;
    case DishIdRole:
        // A dish without an id reports -1; a heading reads its default dish, so it reports -1 as
        // well.
        return d.id ? int(*d.id) : -1;
    case NameRole:
        return d.name;
    case SubtitleRole:
        // Formatted on each request, so a re-read after a language change picks up the new
        // translation.
        return row.isHeading ? QString() : DishGroups::subtitleOf(d);
    case IsHotRole:
        return d.isHot;
    case HasActivePromotionRole:
        return d.hasActivePromotion();
    case NoStockRole:
        return d.noStock;
    case HasPhotoRole:
        return d.hasPhoto();
    case PhotoRevisionRole:
        return row.photoRevision;
    default:
        return {};
    }
}

} // namespace tablebee
