#include "ordered_dish.h"

#include "field_reader.h"
#include "util/clock.h"

#include <limits>

namespace tablebee {

using namespace fields;

OrderedDish OrderedDish::make(Dish dish, int count, std::optional<QString> note)
{
    return OrderedDish{std::move(dish), count, std::move(note), clock::nowMs()};
}

OrderedDish OrderedDish::copyWith(int newCount) const
{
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
        requireJsonObject(json, "order line");
        auto dish = Dish::fromJson(requireObject(json, "dish"));
        if (!dish)
            return fail(QStringLiteral("OrderedDish JSON: ") + dish.error());
        OrderedDish line;
        line.dish = std::move(dish).value();
        const qint64 count = jsonInt(json, "count");
        if (count < std::numeric_limits<int>::min() || count > std::numeric_limits<int>::max())
            return fail(QStringLiteral("OrderedDish JSON: field \"count\" is out of range"));
        line.count = int(count);
        line.note = jsonOptText(json, "note");
        line.addedAt = jsonOptInt(json, "addedAt").value_or(clock::nowMs());
        return line;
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
