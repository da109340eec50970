/*
 * Supplies, for each list model, the role names QML reads, the per-role data, and where needed the
 * row key and the content comparison. keyOf names a row across reloads and sameContent decides
 * whether a row with the same key has changed, so a row-by-row apply redraws only the rows that
 * differ. The bill model also asks an optional DeliveryLookup for each row's delivery state and
 * tells views when those answers change.
 */
#include "list_models.h"

#include "display_texts.h"

namespace tablebee {

namespace {

// Every stored field counts, including the photo and its stored size, so that a dish whose photo
// changed is seen as changed; a field left out here could change without its row being redrawn.
bool sameDish(const Dish &a, const Dish &b)
{
    return a.id == b.id && a.name == b.name && a.category == b.category && a.price == b.price && a.unit == b.unit
        && a.promoInfo == b.promoInfo && a.promoPeriod == b.promoPeriod && a.promoPrice == b.promoPrice
        && a.isHot == b.isHot && a.noStock == b.noStock && a.photo == b.photo
        && a.storedPhotoSize == b.storedPhotoSize;
}

bool sameLines(const QList<OrderedDish> &a, const QList<OrderedDish> &b)
{
    // With four iterators std::equal answers false when the lengths differ, so an added or removed
    // line is a change; lines are compared in order, so reordered lines count as a change too.
    return std::equal(a.cbegin(), a.cend(), b.cbegin(), b.cend(), [](const OrderedDish &x, const OrderedDish &y) {
        return x.count == y.count && x.note == y.note && x.addedAt == y.addedAt && sameDish(x.dish, y.dish);
    });
}

QVariant optionalText(const std::optional<QString> &text)
{
    // An absent text reaches QML as an empty string rather than an undefined value.
    return text.value_or(QString());
}

} // namespace

QHash<int, QByteArray> DishListModel::roleNames() const
{
    return {{DishRole, "dish"},
            {DishIdRole, "dishId"},
            {NameRole, "name"},
            {CategoryRole, "category"},
            {CategoryNameRole, "categoryName"},
            {UnitRole, "unit"},
            {PriceTextRole, "priceText"},
            {EffectivePriceTextRole, "effectivePriceText"},
            {HasActivePromotionRole, "hasActivePromotion"},
            {PromoInfoRole, "promoInfo"},
            {PromoPeriodRole, "promoPeriod"},
            {IsHotRole, "isHot"},
            {NoStockRole, "noStock"},
            {HasPhotoRole, "hasPhoto"},
            {PhotoVersionRole, "photoVersion"}};
}

QString DishListModel::keyOf(const Dish &d) const
{
    // A stored dish is keyed by its id as decimal text, 42 giving "42"; an unstored one by name
    // and category joined by a newline. Since a number never holds a newline, the two kinds of key
    // can't collide, and two unstored dishes of the same name in different categories stay apart.
    return d.id ? QString::number(*d.id) : d.name + u'\n' + d.category;
}

bool DishListModel::sameContent(const Dish &a, const Dish &b) const
{
    return sameDish(a, b);
}

QVariant DishListModel::roleData(const Dish &d, int role) const
{
    switch (role) {
    // Qt::DisplayRole falls through to the name, so a default delegate shows the dish's name.
    case Qt::DisplayRole:
    case NameRole: return d.name;
    case DishRole: return QVariant::fromValue(d);
    case DishIdRole: return d.idValue();
    case CategoryRole: return d.category;
    // The category role keeps the stored name, while this role gives the translated one for
    // display.
    case CategoryNameRole: return texts::categoryName(d.category);
    case UnitRole: return d.unit;
    case PriceTextRole: return d.priceText();
    case EffectivePriceTextRole: return d.effectivePriceText();
    case HasActivePromotionRole: return d.hasActivePromotion();
    case PromoInfoRole: return optionalText(d.promoInfo);
    case PromoPeriodRole: return optionalText(d.promoPeriod);
    case IsHotRole: return d.isHot;
    case NoStockRole: return d.noStock;
    case HasPhotoRole: return d.hasPhoto();
    case PhotoVersionRole: return d.photoVersion();
    default: return {};
    }
}

QHash<int, QByteArray> CategoryListModel::roleNames() const
{
    return {{NameRole, "name"}, {CategoryNameRole, "categoryName"}};
}

QVariant CategoryListModel::roleData(const QString &name, int role) const
{
    switch (role) {
    case NameRole: return name;
    // The display role shows the translated name, while NameRole keeps the stored one, which is
    // what the notifier compares and removes by.
    case Qt::DisplayRole:
    case CategoryNameRole: return texts::categoryName(name);
    default: return {};
    }
}

QHash<int, QByteArray> StaffListModel::roleNames() const
{
    return {{StaffRole, "staff"}, {StaffNameRole, "staffName"}, {StaffCodeRole, "staffCode"},
            {NeedsPasswordRole, "needsPassword"}};
}

bool StaffListModel::sameContent(const Staff &a, const Staff &b) const
{
    // The password is compared too, so setting or clearing it redraws the row and its
    // needsPassword value.
    return a.id == b.id && a.staffName == b.staffName && a.staffCode == b.staffCode && a.password == b.password;
}

QVariant StaffListModel::roleData(const Staff &s, int role) const
{
    switch (role) {
    case StaffRole: return QVariant::fromValue(s);
    case Qt::DisplayRole:
    case StaffNameRole: return s.staffName;
    case StaffCodeRole: return s.staffCode;
    case NeedsPasswordRole: return s.needsPassword();
    default: return {};
    }
}

QHash<int, QByteArray> BillListModel::roleNames() const
{
    return {{BillRole, "bill"},
            {OrderNumberRole, "orderNumber"},
            {TableNumberRole, "tableNumber"},
            {StaffCodeRole, "staffCode"},
            {TotalTextRole, "totalText"},
            {LinesRole, "lines"},
            {LineCountRole, "lineCount"},
            {ItemsCountTextRole, "itemsCountText"},
            {GeneralNoteRole, "generalNote"},
            {AlreadyPaidRole, "alreadyPaid"},
            {IsCookedRole, "isCooked"},
            {PaymentStatusTextRole, "paymentStatusText"},
            {KitchenStatusTextRole, "kitchenStatusText"},
            {DateTextRole, "dateText"},
            {CreatedAtRole, "createdAt"},
            {DeliveryStateRole, "deliveryState"},
            {DeliveryTextRole, "deliveryText"}};
}

void BillListModel::setDeliveryLookup(const DeliveryLookup *lookup)
{
    // Every row's delivery roles are announced as changed, since a new lookup may answer
    // differently for each bill; an empty model emits nothing, as rows 0 to -1 would be invalid
    // indexes.
    m_delivery = lookup;
    if (rowCount() > 0)
        Q_EMIT dataChanged(index(0), index(rowCount() - 1), {DeliveryStateRole, DeliveryTextRole});
}

void BillListModel::deliveryChanged(const QString &orderNumber)
{
    // Only the named bill's row is refreshed, and only when it is shown.
    if (const int row = indexOf(orderNumber); row >= 0)
        Q_EMIT dataChanged(index(row), index(row), {DeliveryStateRole, DeliveryTextRole});
}

// Newer bills come first: the later dateStr wins, and on the same date the greater order number.
// Both are compared as text, which orders yyyyMMdd dates by time.
bool BillListModel::listedBefore(const Bill &a, const Bill &b)
{
    if (a.dateStr != b.dateStr)
        return a.dateStr > b.dateStr;
    return a.orderNumber > b.orderNumber;
}

bool BillListModel::sameContent(const Bill &a, const Bill &b) const
{
    // Only stored fields are compared; the texts derived from them change with them.
    return a.id == b.id && a.orderNumber == b.orderNumber && a.staffCode == b.staffCode
        && a.tableNumber == b.tableNumber && a.billPrice == b.billPrice && a.generalNote == b.generalNote
        && a.alreadyPaid == b.alreadyPaid && a.isCooked == b.isCooked && a.dateStr == b.dateStr
        && a.createdAt == b.createdAt && sameLines(a.orderedDishes, b.orderedDishes);
}

QVariant BillListModel::roleData(const Bill &b, int role) const
{
    switch (role) {
    case BillRole: return QVariant::fromValue(b);
    case Qt::DisplayRole:
    case OrderNumberRole: return b.orderNumber;
    case TableNumberRole: return b.tableNumber;
    case StaffCodeRole: return b.staffCode;
    case TotalTextRole: return b.billPriceText();
    case LinesRole: return b.orderedDishesList();
    case LineCountRole: return b.lineCount();
    case ItemsCountTextRole: return texts::itemsCount(b.orderedDishes.size());
    case GeneralNoteRole: return b.generalNoteText();
    case AlreadyPaidRole: return b.alreadyPaid;
    case IsCookedRole: return b.isCooked;
    case PaymentStatusTextRole: return texts::paymentStatus(b.alreadyPaid);
    case KitchenStatusTextRole: return texts::kitchenStatus(b.isCooked);
    case DateTextRole: return texts::date(b.dateStr);
    case CreatedAtRole: return b.createdAt;
    // Without a lookup every bill has the empty state.
    case DeliveryStateRole: return m_delivery ? m_delivery->deliveryState(b.orderNumber) : QString();
    // The lookup is asked again here rather than reusing the state role, and an empty state gives
    // an empty text.
    case DeliveryTextRole: return texts::delivery(m_delivery ? m_delivery->deliveryState(b.orderNumber) : QString());
    default: return {};
    }
}

QHash<int, QByteArray> KitchenOrderListModel::roleNames() const
{
    return {{OrderRole, "order"},           {OrderNumberRole, "orderNumber"}, {TableNumberRole, "tableNumber"},
            {LinesRole, "lines"},           {GeneralNoteRole, "generalNote"}, {IsFinishedRole, "isFinished"},
            {StatusTextRole, "statusText"}, {DateTextRole, "dateText"},       {CreatedAtRole, "createdAt"}};
}

bool KitchenOrderListModel::sameContent(const KitchenOrder &a, const KitchenOrder &b) const
{
    // isFinished is compared, so showing an order finished redraws its row.
    return a.orderNumber == b.orderNumber && a.tableNumber == b.tableNumber && a.generalNote == b.generalNote
        && a.dateStr == b.dateStr && a.createdAt == b.createdAt && a.isFinished == b.isFinished
        && sameLines(a.orderedDishes, b.orderedDishes);
}

QVariant KitchenOrderListModel::roleData(const KitchenOrder &o, int role) const
{
    switch (role) {
    case OrderRole: return QVariant::fromValue(o);
    case Qt::DisplayRole:
    case OrderNumberRole: return o.orderNumber;
    case TableNumberRole: return o.tableNumber;
    case LinesRole: return o.orderedDishesList();
    case GeneralNoteRole: return o.generalNoteText();
    case IsFinishedRole: return o.isFinished;
    case StatusTextRole: return texts::kitchenStatus(o.isFinished);
    case DateTextRole: return texts::date(o.dateStr);
    case CreatedAtRole: return o.createdAt;
    default: return {};
    }
}

QHash<int, QByteArray> CartModel::roleNames() const
{
    return {{LineRole, "line"},
            {DishRole, "dish"},
            {NameRole, "name"},
            {CountRole, "count"},
            {NoteRole, "note"},
            {UnitPriceTextRole, "unitPriceText"},
            {RowPriceTextRole, "rowPriceText"},
            {HasPhotoRole, "hasPhoto"},
            {PhotoVersionRole, "photoVersion"}};
}

QString CartModel::keyOf(const OrderedDish &l) const
{
    // Cart lines are keyed by dish name and category, the same identity addDish uses to merge
    // lines.
    return l.dish.name + u'\n' + l.dish.category;
}

bool CartModel::sameContent(const OrderedDish &a, const OrderedDish &b) const
{
    // Wrapping each line in a one-element list reuses the line comparison of sameLines.
    return sameLines({a}, {b});
}

QVariant CartModel::roleData(const OrderedDish &l, int role) const
{
    switch (role) {
    case LineRole: return QVariant::fromValue(l);
    case DishRole: return QVariant::fromValue(l.dish);
    case Qt::DisplayRole:
    case NameRole: return l.dish.name;
    case CountRole: return l.count;
    case NoteRole: return l.noteText();
    // The unit price shown is the dish's effective price text, not its plain price text.
    case UnitPriceTextRole: return l.dish.effectivePriceText();
    case RowPriceTextRole: return l.rowPriceText();
    case HasPhotoRole: return l.dish.hasPhoto();
    case PhotoVersionRole: return l.dish.photoVersion();
    default: return {};
    }
}

} // namespace tablebee
