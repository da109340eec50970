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
    /// Tells one stored photo from another where pictures are cached (0: none).
    Q_PROPERTY(int photoVersion READ photoVersion)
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
    /// The photo's bytes, or none. A copy from the menu's listing never holds them (see
    /// `storedPhotoSize`): the photo is read on its own (`getDishPhoto`) where it is shown.
    std::optional<QByteArray> photo;
    /// Set by a listing that leaves the photos' bytes out: the stored photo's size in bytes
    /// (0 when the dish has none). Storing such a copy without bytes in `photo` keeps the stored
    /// photo; bytes put into `photo` replace it.
    std::optional<qint64> storedPhotoSize;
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
    [[nodiscard]] bool hasPhoto() const { return photo ? !photo->isEmpty() : storedPhotoSize.value_or(0) > 0; }
    /// True when this copy came without the bytes of a photo that may be stored.
    [[nodiscard]] bool photoLeftOut() const { return !photo && storedPhotoSize; }
    /// The photo's size in bytes, whether its bytes are here or left out: what tells a changed
    /// photo from the one shown before (a new photo of exactly the same size is not told apart).
    [[nodiscard]] int photoVersion() const
    {
        return int(photo ? photo->size() : storedPhotoSize.value_or(0));
    }
    /// Replaces the photo (none removes it), also on a copy listed without the bytes.
    void setPhoto(std::optional<QByteArray> bytes)
    {
        photo = std::move(bytes);
        storedPhotoSize.reset();
    }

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
