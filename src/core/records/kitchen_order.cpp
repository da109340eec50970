/*
 * Builds the kitchen's view of a bill and turns it into QML lists, JSON and a log text.
 */
#include "kitchen_order.h"

#include "util/text_form.h"

namespace tablebee {

KitchenOrder KitchenOrder::fromBill(const Bill &bill)
{
    // The aggregate is filled in field declaration order: isCooked lands in isFinished and
    // cookedLineCount() in cookedLines, so reordering the struct's fields would misplace values.
    return KitchenOrder{bill.orderNumber, bill.tableNumber, bill.orderedDishes, bill.generalNote,
                        bill.dateStr,     bill.createdAt,   bill.isCooked,   bill.cookedLineCount()};
}

QVariantList KitchenOrder::orderedDishesList() const
{
    return toVariantList(orderedDishes);
}

Json KitchenOrder::toJson() const
{
    Json j = Json::object();
    j["orderNumber"] = toStd(orderNumber);
    j["tableNumber"] = toStd(tableNumber);
    Json lines = Json::array();
    for (const auto &line : orderedDishes)
        lines.push_back(line.toJson());
    j["orderedDishes"] = std::move(lines);
    // A missing note is written as JSON null, not as an empty string.
    j["generalNote"] = generalNote ? Json(toStd(*generalNote)) : Json(nullptr);
    j["dateStr"] = toStd(dateStr);
    j["createdAt"] = createdAt;
    // cookedLines is not written to the JSON.
    j["isFinished"] = isFinished;
    return j;
}

QString KitchenOrder::toString() const
{
    return QStringLiteral("KitchenOrder(orderNumber: ") + orderNumber + QStringLiteral(", table: ") + tableNumber
        + QStringLiteral(", finished: ") + textform::boolean(isFinished) + QStringLiteral(")");
}

} // namespace tablebee
