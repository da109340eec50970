/*
 * Builds, prices and converts order lines. Totals are worked in cents by rowCents and only turned
 * into dollars or text at the end. toJson writes the shape that readLine reads, and fromJson turns
 * that reader's FieldError into a failed Result carrying its message.
 */
#include "ordered_dish.h"

#include "json_readers.h"
#include "util/clock.h"
#include "util/money.h"

#include <limits>

namespace tablebee {

using namespace fields;

OrderedDish OrderedDish::make(Dish dish, int count, std::optional<QString> note)
{
    // The addedAt stamped here is part of the key that makes a line the same line on every device
    // when bills are merged.
    return OrderedDish{std::move(dish), count, std::move(note), clock::nowMs()};
}

double OrderedDish::rowPrice() const
{
    return money::toDouble(rowCents());
}

QString OrderedDish::rowPriceText() const
{
    return money::text(rowCents());
}

QVariantList toVariantList(const QList<OrderedDish> &lines)
{
    QVariantList list;
    list.reserve(lines.size());
    for (const auto &line : lines)
        list.append(QVariant::fromValue(line));
    return list;
}

OrderedDish OrderedDish::copyWith(int newCount) const
{
    // The copy keeps the dish snapshot, the note and addedAt of this line.
    OrderedDish copy = *this;
    copy.count = newCount;
    return copy;
}

Json OrderedDish::toJson() const
{
    Json j = Json::object();
    j["dish"] = dish.toJson();
    j["count"] = count;
    j["note"] = note ? Json(toStd(*note)) : Json(nullptr);
    j["addedAt"] = addedAt;
    return j;
}

Result<OrderedDish> OrderedDish::fromJson(const Json &json)
{
    try {
        // readLine gives addedAt the current time when the JSON lacks it.
        return readLine(json);
    } catch (const FieldError &e) {
        return fail(QStringLiteral("OrderedDish JSON: ") + e.message);
    }
}

QString OrderedDish::toString() const
{
    return QStringLiteral("OrderedDish(dish: ") + dish.name + QStringLiteral(", count: ") + QString::number(count)
        + QStringLiteral(", note: ") + note.value_or(QStringLiteral("null")) + QStringLiteral(")");
}

} // namespace tablebee
