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
    /// How many of the lines the kitchen marked ready before; the lines after them came later.
    int cookedLines = 0;

    /// A line added after the kitchen last marked the order ready.
    [[nodiscard]] bool isLineNew(qsizetype index) const { return cookedLines > 0 && index >= cookedLines; }

    [[nodiscard]] static KitchenOrder fromBill(const Bill &bill);
    [[nodiscard]] Json toJson() const;
    [[nodiscard]] QString toString() const;
};

} // namespace tablebee
