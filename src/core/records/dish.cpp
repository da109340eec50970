/*
 * Implements Dish's price rules, the QML setters that turn "" or an undefined value into an unset
 * field, and the conversions to the row form and the JSON form. Flags are stored in rows as the
 * text YES or NULL. The row form carries id and photo but not count, and fromMap sets count to 0;
 * the JSON form carries count but neither id nor photo, and is read by readDish, whose FieldError
 * becomes a failed Result.
 */
#include "dish.h"

#include "json_readers.h"
#include "util/money.h"
#include "util/text_form.h"

#include <cmath>

namespace tablebee {

using namespace fields;

namespace {
const QString kYes = QStringLiteral("YES");

QVariant optionalVariant(const std::optional<QString> &v) { return v ? QVariant(*v) : QVariant(); }

// Only the exact text YES reads as true; a missing column, other text, a number or a bool all read
// as false, so the flags never make fromMap fail.
bool isYes(const RowSource &row, const char *key)
{
    const QVariant v = row.value(key);
    return v.typeId() == QMetaType::QString && v.toString() == kYes;
}

// An unset value becomes a JSON null, so the member is always present.
Json optionalJson(const std::optional<QString> &v) { return v ? Json(toStd(*v)) : Json(nullptr); }
} // namespace

bool Dish::hasActivePromotion() const
{
    // A promotional price equal to or above the price, such as 5.00 against 5.00, is not active
    // and effectivePrice falls back to price.
    return promoPrice && !std::isnan(*promoPrice) && *promoPrice < price;
}

double Dish::effectivePrice() const
{
    return hasActivePromotion() ? *promoPrice : price;
}

qint64 Dish::effectiveCents() const
{
    // effectivePriceText formats these cents, while priceText formats the double price directly.
    return money::fromDouble(effectivePrice());
}

QString Dish::priceText() const
{
    return money::text(price);
}

QString Dish::effectivePriceText() const
{
    return money::text(effectiveCents());
}

void Dish::setIdValue(const QVariant &value)
{
    bool ok = false;
    const qint64 v = value.toLongLong(&ok);
    // An invalid or null QVariant, or one toLongLong cannot convert, clears the id instead of
    // setting it to 0.
    id = value.isValid() && !value.isNull() && ok ? std::optional<qint64>(v) : std::nullopt;
}

namespace {
std::optional<QString> unlessEmpty(const QString &text)
{
    // Empty text maps to unset, so clearing a field in an editor removes the value instead of
    // storing "".
    return text.isEmpty() ? std::nullopt : std::optional<QString>(text);
}
} // namespace

void Dish::setPromoInfoText(const QString &text)
{
    promoInfo = unlessEmpty(text);
}

void Dish::setPromoPeriodText(const QString &text)
{
    promoPeriod = unlessEmpty(text);
}

void Dish::setPromoPriceValue(const QVariant &value)
{
    bool ok = false;
    const double v = value.toDouble(&ok);
    // Only a null, invalid or unconvertible value unsets it; a promotional price of 0 is kept as
    // set.
    promoPrice = value.isValid() && !value.isNull() && ok ? std::optional<double>(v) : std::nullopt;
}

Dish Dish::copyWith(std::optional<qint64> newId) const
{
    Dish copy = *this;
    // A none newId keeps the copied id, so the default argument never clears it.
    if (newId)
        copy.id = newId;
    return copy;
}

QVariantMap Dish::toMap() const
{
    QVariantMap row;
    // id is always present in the map, as a null QVariant when unset.
    row.insert(QStringLiteral("id"), id ? QVariant(*id) : QVariant());
    row.insert(QStringLiteral("dishName"), name);
    row.insert(QStringLiteral("dishType"), category);
    row.insert(QStringLiteral("dishPrice"), price);
    row.insert(QStringLiteral("dishUnit"), unit);
    // A listing copy whose bytes were left out writes dishPhoto as null; storedPhotoSize is not a
    // column.
    row.insert(QStringLiteral("dishPhoto"), photo ? QVariant(*photo) : QVariant());
    row.insert(QStringLiteral("dishPromoInfo"), optionalVariant(promoInfo));
    row.insert(QStringLiteral("dishPromoPeriod"), optionalVariant(promoPeriod));
    row.insert(QStringLiteral("dishPromoPrice"), promoPrice ? QVariant(*promoPrice) : QVariant());
    // false is written as NULL, matching isYes, which reads anything but YES as false.
    row.insert(QStringLiteral("dishIsHot"), isHot ? QVariant(kYes) : QVariant());
    row.insert(QStringLiteral("dishNoStock"), noStock ? QVariant(kYes) : QVariant());
    return row;
}

Result<Dish> Dish::fromMap(const QVariantMap &map)
{
    const MapRow row(map);
    try {
        Dish d;
        d.id = rowOptInt(row, "id");
        d.name = rowText(row, "dishName");
        d.category = rowText(row, "dishType");
        // Any numeric QVariant type is accepted, integers included; text is rejected.
        d.price = rowNumber(row, "dishPrice");
        d.unit = rowText(row, "dishUnit");
        // Unlike the branding logo, an empty blob stays a present, empty photo, which hasPhoto
        // reports as no photo.
        d.photo = rowOptBytes(row, "dishPhoto");
        d.promoInfo = rowOptText(row, "dishPromoInfo");
        d.promoPeriod = rowOptText(row, "dishPromoPeriod");
        d.promoPrice = rowOptNumber(row, "dishPromoPrice");
        d.isHot = isYes(row, "dishIsHot");
        d.noStock = isYes(row, "dishNoStock");
        d.count = 0;
        return d;
    } catch (const FieldError &e) {
        return fail(QStringLiteral("Dish row: ") + e.message);
    }
}

Json Dish::toJson() const
{
    Json j = Json::object();
    // id, photo and storedPhotoSize are not written, so a dish sent as JSON carries no id or
    // picture.
    j["name"] = toStd(name);
    j["category"] = toStd(category);
    j["price"] = price;
    j["unit"] = toStd(unit);
    j["promoInfo"] = optionalJson(promoInfo);
    j["promoPeriod"] = optionalJson(promoPeriod);
    j["promoPrice"] = promoPrice ? Json(*promoPrice) : Json(nullptr);
    j["isHot"] = isHot;
    j["noStock"] = noStock;
    j["count"] = count;
    return j;
}

Result<Dish> Dish::fromJson(const Json &json)
{
    try {
        // readDish throws FieldError on a missing or mistyped field; it is caught here.
        return readDish(json);
    } catch (const FieldError &e) {
        return fail(QStringLiteral("Dish JSON: ") + e.message);
    }
}

QString Dish::toString() const
{
    return QStringLiteral("Dish(name: ") + name + QStringLiteral(", category: ") + category
        + QStringLiteral(", price: ") + textform::number(price) + QStringLiteral(", count: ")
        + QString::number(count) + QStringLiteral(")");
}

} // namespace tablebee
