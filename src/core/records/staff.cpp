/*
 * Converts a staff account between database rows, JSON and a log text. The readers take fields
 * through the field-reader helpers, which throw FieldError on a missing or mistyped field. fromMap
 * and fromJson catch it and return a failed Result whose message says where the data came from.
 */
#include "staff.h"

#include "field_reader.h"
#include "util/text_form.h"

namespace tablebee {

using namespace fields;

QVariantMap Staff::toMap() const
{
    QVariantMap row;
    // An account without an id is stored with a null QVariant in that column.
    row.insert(QStringLiteral("id"), id ? QVariant(*id) : QVariant());
    row.insert(QStringLiteral("staffName"), staffName);
    row.insert(QStringLiteral("staffCode"), staffCode);
    row.insert(QStringLiteral("password"), password);
    return row;
}

Result<Staff> Staff::fromMap(const QVariantMap &map)
{
    const MapRow row(map);
    try {
        Staff s;
        // Only id may be absent; a row missing any other field fails.
        s.id = rowOptInt(row, "id");
        s.staffName = rowText(row, "staffName");
        s.staffCode = rowText(row, "staffCode");
        s.password = rowText(row, "password");
        return s;
    } catch (const FieldError &e) {
        return fail(QStringLiteral("Staff row: ") + e.message);
    }
}

Json Staff::toJson() const
{
    // JSON carries only name, code and password, so an account read by fromJson has no id.
    Json j = Json::object();
    j["staffName"] = toStd(staffName);
    j["staffCode"] = toStd(staffCode);
    j["password"] = toStd(password);
    return j;
}

Result<Staff> Staff::fromJson(const Json &json)
{
    try {
        requireJsonObject(json, "staff");
        Staff s;
        s.staffName = jsonText(json, "staffName");
        s.staffCode = jsonText(json, "staffCode");
        s.password = jsonText(json, "password");
        return s;
    } catch (const FieldError &e) {
        return fail(QStringLiteral("Staff JSON: ") + e.message);
    }
}

QString Staff::toString() const
{
    return QStringLiteral("Staff(id: ") + textform::optionalInt(id) + QStringLiteral(", name: ") + staffName
        + QStringLiteral(", code: ") + staffCode + QStringLiteral(")");
}

} // namespace tablebee
