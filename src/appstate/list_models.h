#pragma once

#include "delivery_lookup.h"
#include "record_list_model.h"

#include "records/bill.h"
#include "records/kitchen_order.h"
#include "records/staff.h"

#include <QStringList>

namespace tablebee {

// The lists screens show, one model each. Every model keeps its records in the order the
// state holder gives and changes row by row (RecordListModel). Text roles are formatted and
// translated here; "$" texts are the same in every language.

/// The menu. Key: the dish's row id (name and category before it has one).
///
/// Roles: `dish` (Dish), `dishId`, `name`, `category`, `categoryName` (display name),
/// `unit`, `priceText` (regular, "$"), `effectivePriceText` (what is charged),
/// `hasActivePromotion`, `promoInfo`, `promoPeriod`, `isHot`, `noStock`, `hasPhoto`,
/// `photoVersion` (tells a changed photo from the one cached: part of the photo's address).
class DishListModel : public RecordListModel<Dish> {
    Q_OBJECT
public:
    enum Role {
        DishRole = Qt::UserRole + 1,
        DishIdRole,
        NameRole,
        CategoryRole,
        CategoryNameRole,
        UnitRole,
        PriceTextRole,
        EffectivePriceTextRole,
        HasActivePromotionRole,
        PromoInfoRole,
        PromoPeriodRole,
        IsHotRole,
        NoStockRole,
        HasPhotoRole,
        PhotoVersionRole,
    };
    Q_ENUM(Role)
    using RecordListModel::RecordListModel;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

protected:
    [[nodiscard]] QString keyOf(const Dish &d) const override;
    [[nodiscard]] bool sameContent(const Dish &a, const Dish &b) const override;
    [[nodiscard]] QVariant roleData(const Dish &d, int role) const override;
};

/// The category names. Key: the name. Roles: `name` (as stored), `categoryName` (display).
class CategoryListModel : public RecordListModel<QString> {
    Q_OBJECT
public:
    enum Role { NameRole = Qt::UserRole + 1, CategoryNameRole };
    Q_ENUM(Role)
    using RecordListModel::RecordListModel;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

protected:
    [[nodiscard]] QString keyOf(const QString &name) const override { return name; }
    [[nodiscard]] bool sameContent(const QString &a, const QString &b) const override { return a == b; }
    [[nodiscard]] QVariant roleData(const QString &name, int role) const override;
};

/// The waiter accounts. Key: the staff code. Roles: `staff` (Staff), `staffName`,
/// `staffCode`, `needsPassword`.
class StaffListModel : public RecordListModel<Staff> {
    Q_OBJECT
public:
    enum Role { StaffRole = Qt::UserRole + 1, StaffNameRole, StaffCodeRole, NeedsPasswordRole };
    Q_ENUM(Role)
    using RecordListModel::RecordListModel;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

protected:
    [[nodiscard]] QString keyOf(const Staff &s) const override { return s.staffCode; }
    [[nodiscard]] bool sameContent(const Staff &a, const Staff &b) const override;
    [[nodiscard]] QVariant roleData(const Staff &s, int role) const override;
};

/// Every bill, newest date first, then by order number descending (as the database lists
/// them). Key: the order number.
///
/// Roles: `bill` (Bill), `orderNumber`, `tableNumber`, `staffCode`, `totalText` ("$"),
/// `lines` (OrderedDish values), `lineCount`, `itemsCountText` ("3 items"), `generalNote`,
/// `alreadyPaid`, `isCooked`, `paymentStatusText` (Paid / Pending), `kitchenStatusText`
/// (Ready / Cooking), `dateText` (short date), `createdAt`, `deliveryState` (whether the
/// kitchen has this device's order: "sent", "inKitchen", "late", or "" for another device's
/// bill and while nothing is known) and `deliveryText` (its short text: Sent / In the kitchen /
/// Not confirmed by the kitchen, "" with it).
class BillListModel : public RecordListModel<Bill> {
    Q_OBJECT
public:
    enum Role {
        BillRole = Qt::UserRole + 1,
        OrderNumberRole,
        TableNumberRole,
        StaffCodeRole,
        TotalTextRole,
        LinesRole,
        LineCountRole,
        ItemsCountTextRole,
        GeneralNoteRole,
        AlreadyPaidRole,
        IsCookedRole,
        PaymentStatusTextRole,
        KitchenStatusTextRole,
        DateTextRole,
        CreatedAtRole,
        DeliveryStateRole,
        DeliveryTextRole,
    };
    Q_ENUM(Role)
    using RecordListModel::RecordListModel;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    /// Where the delivery roles come from (none: they are ""); not owned, outlives the model.
    void setDeliveryLookup(const DeliveryLookup *lookup);
    /// The delivery of the bill `orderNumber` changed: its row's delivery roles are read again.
    void deliveryChanged(const QString &orderNumber);

    /// Whether `a` is listed before `b`: the database's order.
    [[nodiscard]] static bool listedBefore(const Bill &a, const Bill &b);

protected:
    [[nodiscard]] QString keyOf(const Bill &b) const override { return b.orderNumber; }
    [[nodiscard]] bool sameContent(const Bill &a, const Bill &b) const override;
    [[nodiscard]] QVariant roleData(const Bill &b, int role) const override;

private:
    const DeliveryLookup *m_delivery = nullptr;
};

/// The kitchen board: orders being cooked, then finished ones. Key: the order number.
///
/// Roles: `order` (KitchenOrder), `orderNumber`, `tableNumber`, `lines` (OrderedDish
/// values), `generalNote`, `isFinished`, `statusText` (Ready / Cooking), `dateText`,
/// `createdAt`.
class KitchenOrderListModel : public RecordListModel<KitchenOrder> {
    Q_OBJECT
public:
    enum Role {
        OrderRole = Qt::UserRole + 1,
        OrderNumberRole,
        TableNumberRole,
        LinesRole,
        GeneralNoteRole,
        IsFinishedRole,
        StatusTextRole,
        DateTextRole,
        CreatedAtRole,
    };
    Q_ENUM(Role)
    using RecordListModel::RecordListModel;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

protected:
    [[nodiscard]] QString keyOf(const KitchenOrder &o) const override { return o.orderNumber; }
    [[nodiscard]] bool sameContent(const KitchenOrder &a, const KitchenOrder &b) const override;
    [[nodiscard]] QVariant roleData(const KitchenOrder &o, int role) const override;
};

/// The waiter's cart, one row per line in cart order. Key: the dish's name and category.
///
/// Roles: `line` (OrderedDish), `dish` (Dish), `name`, `count`, `note`, `unitPriceText`
/// (effective unit price, "$"), `rowPriceText` (line total, "$"), `hasPhoto`, `photoVersion`.
class CartModel : public RecordListModel<OrderedDish> {
    Q_OBJECT
public:
    enum Role {
        LineRole = Qt::UserRole + 1,
        DishRole,
        NameRole,
        CountRole,
        NoteRole,
        UnitPriceTextRole,
        RowPriceTextRole,
        HasPhotoRole,
        PhotoVersionRole,
    };
    Q_ENUM(Role)
    using RecordListModel::RecordListModel;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

protected:
    [[nodiscard]] QString keyOf(const OrderedDish &l) const override;
    [[nodiscard]] bool sameContent(const OrderedDish &a, const OrderedDish &b) const override;
    [[nodiscard]] QVariant roleData(const OrderedDish &l, int role) const override;
};

} // namespace tablebee
