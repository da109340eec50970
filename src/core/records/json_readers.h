#pragma once

// The reading rules of the dish and order-line JSON forms, written once for both JSON
// representations: nlohmann (messages) and simdjson's DOM (the order lines stored in every
// bill row, read in bulk when the bills are listed). Throw FieldError on bad input.

#include "field_reader.h"
#include "ordered_dish.h"
#include "util/clock.h"

#include <simdjson.h>

#include <limits>

namespace tablebee::fields {

using SimdValue = simdjson::dom::element;

void requireJsonObject(const SimdValue &json, const char *what);
SimdValue requireObject(const SimdValue &json, const char *key);
QString jsonText(const SimdValue &json, const char *key);
std::optional<QString> jsonOptText(const SimdValue &json, const char *key);
double jsonNumber(const SimdValue &json, const char *key);
std::optional<double> jsonOptNumber(const SimdValue &json, const char *key);
qint64 jsonInt(const SimdValue &json, const char *key);
std::optional<qint64> jsonOptInt(const SimdValue &json, const char *key);
std::optional<bool> jsonOptBool(const SimdValue &json, const char *key);

inline int intInRange(qint64 value, const char *key)
{
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        throw FieldError{QStringLiteral("field \"%1\" is out of range").arg(QLatin1String(key))};
    return int(value);
}

template<typename J>
Dish readDish(const J &json)
{
    requireJsonObject(json, "dish");
    Dish d;
    d.name = jsonText(json, "name");
    d.category = jsonText(json, "category");
    d.price = jsonNumber(json, "price");
    d.unit = jsonText(json, "unit");
    d.promoInfo = jsonOptText(json, "promoInfo");
    d.promoPeriod = jsonOptText(json, "promoPeriod");
    d.promoPrice = jsonOptNumber(json, "promoPrice");
    d.isHot = jsonOptBool(json, "isHot").value_or(false);
    d.noStock = jsonOptBool(json, "noStock").value_or(false);
    d.count = intInRange(jsonOptInt(json, "count").value_or(0), "count");
    return d;
}

template<typename J>
OrderedDish readLine(const J &json)
{
    requireJsonObject(json, "order line");
    OrderedDish line;
    try {
        line.dish = readDish(requireObject(json, "dish"));
    } catch (const FieldError &e) {
        throw FieldError{QStringLiteral("dish: ") + e.message};
    }
    line.count = intInRange(jsonInt(json, "count"), "count");
    line.note = jsonOptText(json, "note");
    line.addedAt = jsonOptInt(json, "addedAt").value_or(clock::nowMs());
    return line;
}

} // namespace tablebee::fields
