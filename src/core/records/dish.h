#pragma once

#include "util/json.h"
#include "util/result.h"

#include <QByteArray>
#include <QHashFunctions>
#include <QMetaType>
#include <QObject>
#include <QString>
#include <QVariantMap>

#include <optional>

namespace tablebee {

/// One item of the menu. Identified by name and category; price, photo and flags do not
/// take part in equality.
///
/// QML reads (and an editor writes) it as a value: the optional fields read as "" or
/// undefined when unset, and writing "" or undefined unsets them.
struct Dish {
    Q_GADGET
    /// The row id; undefined before the dish is stored and in dishes received as JSON.
    Q_PROPERTY(QVariant id READ idValue WRITE setIdValue)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString category MEMBER category)
    Q_PROPERTY(double price MEMBER price)
    Q_PROPERTY(QString unit MEMBER unit)
    Q_PROPERTY(QString promoInfo READ promoInfoText WRITE setPromoInfoText)
    Q_PROPERTY(QString promoPeriod READ promoPeriodText WRITE setPromoPeriodText)
    /// A number, or undefined when none is set.
    Q_PROPERTY(QVariant promoPrice READ promoPriceValue WRITE setPromoPriceValue)
    Q_PROPERTY(bool isHot MEMBER isHot)
    Q_PROPERTY(bool noStock MEMBER noStock)
    Q_PROPERTY(bool hasPhoto READ hasPhoto)
    Q_PROPERTY(bool hasActivePromotion READ hasActivePromotion)
    /// "$" texts of the regular and of the effective unit price.
    Q_PROPERTY(QString priceText READ priceText)
    Q_PROPERTY(QString effectivePriceText READ effectivePriceText)

public:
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
    /// The effective unit price in cents.
    [[nodiscard]] qint64 effectiveCents() const;
    [[nodiscard]] QString priceText() const;
    [[nodiscard]] QString effectivePriceText() const;
    [[nodiscard]] bool hasPhoto() const { return photo && !photo->isEmpty(); }

    [[nodiscard]] QVariant idValue() const { return id ? QVariant(*id) : QVariant(); }
    void setIdValue(const QVariant &value);
    [[nodiscard]] QString promoInfoText() const { return promoInfo.value_or(QString()); }
    void setPromoInfoText(const QString &text);
    [[nodiscard]] QString promoPeriodText() const { return promoPeriod.value_or(QString()); }
    void setPromoPeriodText(const QString &text);
    [[nodiscard]] QVariant promoPriceValue() const { return promoPrice ? QVariant(*promoPrice) : QVariant(); }
    void setPromoPriceValue(const QVariant &value);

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

Q_DECLARE_METATYPE(tablebee::Dish)
