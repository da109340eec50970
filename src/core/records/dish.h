#pragma once

#include "util/json.h"
#include "util/result.h"

#include <QByteArray>
#include <QHashFunctions>
#include <QString>
#include <QVariantMap>

#include <optional>

namespace tablebee {

/// One item of the menu. Identified by name and category; price, photo and flags do not
/// take part in equality.
struct Dish {
    std::optional<qint64> id;
    QString name;
    QString category;
    double price = 0.0;
    QString unit;
    std::optional<QByteArray> photo;
    std::optional<QString> promoInfo;
    std::optional<QString> promoPeriod;
    std::optional<double> promoPrice;
    bool isHot = false;
    bool noStock = false;
    int count = 0;

    /// True when a promotional price is set, is a number and is strictly below the price.
    [[nodiscard]] bool hasActivePromotion() const;
    /// The unit price a customer pays: the promotional price when active, else the price.
    [[nodiscard]] double effectivePrice() const;

    /// A copy with a new id; none keeps the current one.
    [[nodiscard]] Dish copyWith(std::optional<qint64> newId = std::nullopt) const;

    [[nodiscard]] QVariantMap toMap() const;
    [[nodiscard]] static Result<Dish> fromMap(const QVariantMap &row);
    [[nodiscard]] Json toJson() const;
    [[nodiscard]] static Result<Dish> fromJson(const Json &json);
    [[nodiscard]] QString toString() const;

    friend bool operator==(const Dish &a, const Dish &b) { return a.name == b.name && a.category == b.category; }
};

inline size_t qHash(const Dish &dish, size_t seed = 0) noexcept
{
    return qHash(dish.name, seed) ^ qHash(dish.category, seed);
}

} // namespace tablebee
