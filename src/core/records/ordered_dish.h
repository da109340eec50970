#pragma once

#include "dish.h"

#include <QList>
#include <QVariantList>

namespace tablebee {

/// One line of an order: a snapshot of the dish at ordering time, its quantity and note.
struct OrderedDish {
    Q_GADGET
    Q_PROPERTY(tablebee::Dish dish MEMBER dish)
    Q_PROPERTY(int count MEMBER count)
    /// "" when the line has no note.
    Q_PROPERTY(QString note READ noteText)
    Q_PROPERTY(qint64 addedAt MEMBER addedAt)
    /// "$" text of the line total.
    Q_PROPERTY(QString rowPriceText READ rowPriceText)

public:
    Dish dish;
    int count = 1;
    std::optional<QString> note;
    qint64 addedAt = 0;

    /// Builds a line stamped with the current time.
    static OrderedDish make(Dish dish, int count, std::optional<QString> note = std::nullopt);

    /// Line total: the dish's effective unit price times the count, taken in cents.
    [[nodiscard]] qint64 rowCents() const { return dish.effectiveCents() * count; }
    [[nodiscard]] double rowPrice() const;
    [[nodiscard]] QString rowPriceText() const;
    [[nodiscard]] QString noteText() const { return note.value_or(QString()); }
    [[nodiscard]] OrderedDish copyWith(int newCount) const;

    [[nodiscard]] Json toJson() const;
    [[nodiscard]] static Result<OrderedDish> fromJson(const Json &json);
    [[nodiscard]] QString toString() const;
};

/// The lines as OrderedDish values, for QML.
[[nodiscard]] QVariantList toVariantList(const QList<OrderedDish> &lines);

} // namespace tablebee

Q_DECLARE_METATYPE(tablebee::OrderedDish)
