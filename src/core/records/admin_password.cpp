/*
 * Builds an AdminPassword from a row map, turning a field-reading error into a failed Result, and
 * prints it without the password.
 */
#include "admin_password.h"

#include "field_reader.h"
#include "util/text_form.h"

namespace tablebee {

using namespace fields;

Result<AdminPassword> AdminPassword::fromMap(const QVariantMap &map)
{
    const MapRow row(map);
    try {
        AdminPassword p;
        p.id = rowOptInt(row, "id");
        p.password = rowText(row, "password");
        // lastModified is stored as milliseconds since the epoch; an absent value leaves the field
        // unset.
        if (const auto ms = rowOptInt(row, "lastModified"))
            p.lastModified = QDateTime::fromMSecsSinceEpoch(*ms);
        return p;
    } catch (const FieldError &e) {
        return fail(QStringLiteral("AdminPassword row: ") + e.message);
    }
}

QString AdminPassword::toString() const
{
    return QStringLiteral("AdminPassword(id: ") + textform::optionalInt(id) + QStringLiteral(", lastModified: ")
        + textform::dateTime(lastModified) + QStringLiteral(")");
}

} // namespace tablebee
