#pragma once

#include "dish.h"

namespace tablebee {

/// One line of an order: a snapshot of the dish at ordering time, its quantity and note.
struct OrderedDish {
    Dish dish;
    int count = 1;
    std::optional<QString> note;
    qint64 addedAt = 0;

    /// Builds a line stamped with the current time.
    static OrderedDish make(Dish dish, int count, std::optional<QString> note = std::nullopt);

    /// Line total: the dish's effective unit price times the count.
    [[nodiscard]] double rowPrice() const { return dish.effectivePrice() * count; }
    [[nodiscard]] OrderedDish copyWith(int newCount) const;

    [[nodiscard]] Json toJson() const;
    [[nodiscard]] static Result<OrderedDish> fromJson(const Json &json);
    [[nodiscard]] QString toString() const;
};

} // namespace tablebee
