#pragma once

#include "bill.h"

namespace tablebee {

/// The kitchen's view of a bill; built from a bill, never stored by itself.
struct KitchenOrder {
    QString orderNumber;
    QString tableNumber;
    QList<OrderedDish> orderedDishes;
    std::optional<QString> generalNote;
    QString dateStr;
    qint64 createdAt = 0;
    bool isFinished = false;

    [[nodiscard]] static KitchenOrder fromBill(const Bill &bill);
    [[nodiscard]] Json toJson() const;
    [[nodiscard]] QString toString() const;
};

} // namespace tablebee
