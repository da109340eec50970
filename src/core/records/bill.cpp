/*
 * Converts bills between database row maps (fromMap, fromRow, toMap) and the JSON object of toJson
 * and fromJson. In the row, the order lines are held as one JSON text. The field helpers throw
 * FieldError, and each reader catches it and returns a failed Result that says where the error
 * came from. Totals are summed in whole cents from each line's rowCents and turned into a double
 * only at the end.
 */
#include "bill.h"

#include "json_readers.h"
#include "util/clock.h"
#include "util/money.h"
#include "util/text_form.h"

namespace tablebee {

using namespace fields;

qint64 Bill::totalCentsOf(const QList<OrderedDish> &lines)
{
    // Summing whole cents avoids drift: three lines of 10 cents total exactly 30, where three
    // added doubles of 0.1 would not.
    qint64 total = 0;
    for (const auto &line : lines)
        total += line.rowCents();
    return total;
}

double Bill::totalOf(const QList<OrderedDish> &lines)
{
    return money::toDouble(totalCentsOf(lines));
}

QString Bill::billPriceText() const
{
    return money::text(billPrice);
}

QVariantList Bill::orderedDishesList() const
{
    return toVariantList(orderedDishes);
}

Bill Bill::copyWith(QList<OrderedDish> lines, double price) const
{
    Bill copy = *this;
    copy.orderedDishes = std::move(lines);
    copy.billPrice = price;
    return copy;
}

std::optional<QString> Bill::noteWithAdded(const std::optional<QString> &note, const QString &added)
{
    // Blank added text leaves the note as it was, even when unset. An unset or empty note becomes
    // the added text. Otherwise the text is appended on a new line: "no onions" with " extra rice
    // " gives "no onions\nextra rice".
    const QString text = added.trimmed();
    if (text.isEmpty())
        return note;
    if (!note || note->isEmpty())
        return text;
    return *note + QLatin1Char('\n') + text;
}

std::string Bill::linesToJsonText(const QList<OrderedDish> &lines)
{
    Json array = Json::array();
    for (const auto &line : lines)
        array.push_back(line.toJson());
    return array.dump();
}

Result<QList<OrderedDish>> Bill::linesFromJson(const Json &array)
{
    if (!array.is_array())
        return fail(QStringLiteral("order lines are not a JSON array"));
    QList<OrderedDish> lines;
    lines.reserve(qsizetype(array.size()));
    for (const auto &item : array) {
        auto line = OrderedDish::fromJson(item);
        // The first bad line fails the whole list; no partial list is returned.
        if (!line)
            return fail(line.error());
        lines.append(std::move(line).value());
    }
    return lines;
}

Result<QList<OrderedDish>> Bill::linesFromJsonText(const QByteArray &utf8)
{
    // One parser per thread, reused: listing thousands of bills parses thousands of texts.
    thread_local simdjson::dom::parser parser;
    simdjson::dom::element root;
    // Elements taken from root belong to the reused parser and stay valid only until its next
    // parse on this thread, so every line is copied out before returning.
    if (parser.parse(utf8.constData(), size_t(utf8.size())).get(root) != simdjson::SUCCESS)
        return fail(QStringLiteral("order lines are not valid JSON"));
    simdjson::dom::array array;
    if (root.get_array().get(array) != simdjson::SUCCESS)
        return fail(QStringLiteral("order lines are not a JSON array"));
    QList<OrderedDish> lines;
    lines.reserve(qsizetype(array.size()));
    try {
        for (const auto item : array)
            lines.append(readLine(item));
    } catch (const FieldError &e) {
        return fail(QStringLiteral("OrderedDish JSON: ") + e.message);
    }
    return lines;
}

QVariantMap Bill::toMap() const
{
    QVariantMap row;
    // These keys, including the spelling "billNmber", are the ones fromRow reads back. The lines
    // go in as one JSON text and the flags as the integers 1 or 0.
    row.insert(QStringLiteral("id"), id ? QVariant(*id) : QVariant());
    row.insert(QStringLiteral("billNmber"), orderNumber);
    row.insert(QStringLiteral("staffNumber"), staffCode);
    row.insert(QStringLiteral("tableNumber"), tableNumber);
    row.insert(QStringLiteral("billPrice"), billPrice);
    row.insert(QStringLiteral("generalSpecial"), generalNote ? QVariant(*generalNote) : QVariant());
    row.insert(QStringLiteral("orderingDishesJsonData"), fromStd(linesToJsonText(orderedDishes)));
    row.insert(QStringLiteral("alreadyPaid"), qint64(alreadyPaid ? 1 : 0));
    row.insert(QStringLiteral("isCooked"), qint64(isCooked ? 1 : 0));
    row.insert(QStringLiteral("dateStr"), dateStr);
    row.insert(QStringLiteral("createdAt"), createdAt);
    row.insert(QStringLiteral("cookedLines"), qint64(cookedLines));
    return row;
}

namespace {
// Only an integer type holding exactly 1 counts as true; a double 1.0, the text "1" or null all
// read as false.
bool isOne(const RowSource &row, const char *key)
{
    const QVariant v = row.value(key);
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return v.toLongLong() == 1;
    default:
        return false;
    }
}
} // namespace

Result<Bill> Bill::fromMap(const QVariantMap &map)
{
    return fromRow(MapRow(map));
}

Result<Bill> Bill::fromRow(const fields::RowSource &row)
{
    try {
        Bill b;
        b.id = rowOptInt(row, "id");
        b.orderNumber = rowText(row, "billNmber");
        b.staffCode = rowText(row, "staffNumber");
        b.tableNumber = rowText(row, "tableNumber");
        b.billPrice = rowNumber(row, "billPrice");
        b.generalNote = rowOptText(row, "generalSpecial");
        auto lines = linesFromJsonText(rowUtf8(row, "orderingDishesJsonData"));
        if (!lines)
            return fail(QStringLiteral("Bill row %1: ").arg(b.orderNumber) + lines.error());
        b.orderedDishes = std::move(lines).value();
        b.alreadyPaid = isOne(row, "alreadyPaid");
        b.isCooked = isOne(row, "isCooked");
        b.dateStr = rowText(row, "dateStr");
        // A row without createdAt takes the current time, so two reads of that row can differ.
        b.createdAt = rowOptInt(row, "createdAt").value_or(clock::nowMs());
        // From a row the count is clamped, not rejected: -3 reads as 0 and anything above 1 << 20
        // reads as 1048576. It is not checked against the number of lines.
        b.cookedLines = int(std::clamp<qint64>(rowOptInt(row, "cookedLines").value_or(0), 0, 1 << 20));
        return b;
    } catch (const FieldError &e) {
        return fail(QStringLiteral("Bill row: ") + e.message);
    }
}

Json Bill::toJson() const
{
    Json j = Json::object();
    j["orderNumber"] = toStd(orderNumber);
    j["staffCode"] = toStd(staffCode);
    j["tableNumber"] = toStd(tableNumber);
    j["billPrice"] = billPrice;
    j["generalNote"] = generalNote ? Json(toStd(*generalNote)) : Json(nullptr);
    Json lines = Json::array();
    for (const auto &line : orderedDishes)
        lines.push_back(line.toJson());
    j["orderedDishes"] = std::move(lines);
    j["alreadyPaid"] = alreadyPaid;
    j["isCooked"] = isCooked;
    j["dateStr"] = toStd(dateStr);
    j["createdAt"] = createdAt;
    // Only once the kitchen marked lines ready: a bill it never saw keeps the older form.
    if (cookedLines > 0)
        j["cookedLines"] = cookedLines;
    return j;
}

Result<Bill> Bill::fromJson(const Json &json)
{
    try {
        requireJsonObject(json, "bill");
        Bill b;
        b.orderNumber = jsonText(json, "orderNumber");
        b.staffCode = jsonText(json, "staffCode");
        b.tableNumber = jsonText(json, "tableNumber");
        b.billPrice = jsonNumber(json, "billPrice");
        b.generalNote = jsonOptText(json, "generalNote");
        auto lines = linesFromJson(requireArray(json, "orderedDishes"));
        if (!lines)
            return fail(QStringLiteral("Bill JSON: ") + lines.error());
        b.orderedDishes = std::move(lines).value();
        // Absent flags read as false.
        b.alreadyPaid = jsonOptBool(json, "alreadyPaid").value_or(false);
        b.isCooked = jsonOptBool(json, "isCooked").value_or(false);
        b.dateStr = jsonText(json, "dateStr");
        b.createdAt = jsonOptInt(json, "createdAt").value_or(clock::nowMs());
        const qint64 cooked = jsonOptInt(json, "cookedLines").value_or(0);
        // Unlike fromRow, an out-of-range count is an error here: with 2 lines, a cookedLines of 3
        // or -1 fails the bill.
        if (cooked < 0 || cooked > b.orderedDishes.size())
            return fail(QStringLiteral("Bill JSON: \"cookedLines\" is out of range"));
        b.cookedLines = int(cooked);
        return b;
    } catch (const FieldError &e) {
        return fail(QStringLiteral("Bill JSON: ") + e.message);
    }
}

QString Bill::toString() const
{
    return QStringLiteral("Bill(orderNumber: ") + orderNumber + QStringLiteral(", table: ") + tableNumber
        + QStringLiteral(", price: ") + textform::number(billPrice) + QStringLiteral(", paid: ")
        + textform::boolean(alreadyPaid) + QStringLiteral(")");
}

} // namespace tablebee
