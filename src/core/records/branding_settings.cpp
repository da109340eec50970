/*
 * Converts branding settings between the struct, the database row form and the JSON sent between
 * devices. fromMap and fromSyncData fill every field, taking the header's defaults for absent
 * values and the current clock for an absent lastModified, and turn a FieldError thrown by the
 * field readers into a failed Result with a prefixed message. What toMap writes, fromMap reads
 * back, except that an empty logo comes back as none.
 */
#include "branding_settings.h"

#include "field_reader.h"
#include "util/clock.h"
#include "util/text_form.h"

namespace tablebee {

using namespace fields;

BrandingSettings BrandingSettings::defaults()
{
    BrandingSettings s;
    // A struct built directly keeps lastModified at 0; this stamps the current time instead.
    s.lastModified = clock::nowMs();
    return s;
}

QVariantMap BrandingSettings::toMap() const
{
    QVariantMap row;
    // With no id the key is left out rather than written as null; fromMap reads either case back
    // as none.
    if (id)
        row.insert(QStringLiteral("id"), *id);
    // A null QVariant stands for no logo, and rowOptBytes reads it back as none.
    row.insert(QStringLiteral("logoData"), logoData ? QVariant(*logoData) : QVariant());
    row.insert(QStringLiteral("primaryColor"), primaryColor);
    row.insert(QStringLiteral("secondaryColor"), secondaryColor);
    row.insert(QStringLiteral("receiptHeader"), receiptHeader);
    row.insert(QStringLiteral("receiptFooter"), receiptFooter);
    row.insert(QStringLiteral("lastModified"), lastModified);
    return row;
}

Result<BrandingSettings> BrandingSettings::fromMap(const QVariantMap &map)
{
    const MapRow row(map);
    try {
        BrandingSettings s;
        s.id = rowOptInt(row, "id");
        s.logoData = rowOptBytes(row, "logoData");
        // An empty blob counts as no logo, so hasLogo in toString agrees with a NULL column.
        if (s.logoData && s.logoData->isEmpty())
            s.logoData.reset();
        s.primaryColor = rowOptInt(row, "primaryColor").value_or(kDefaultPrimaryColor);
        s.secondaryColor = rowOptInt(row, "secondaryColor").value_or(kDefaultSecondaryColor);
        s.receiptHeader = rowOptText(row, "receiptHeader").value_or(defaultReceiptHeader());
        s.receiptFooter = rowOptText(row, "receiptFooter").value_or(defaultReceiptFooter());
        // A row without lastModified is stamped now, so it counts as just changed when settings
        // are compared by lastModified.
        s.lastModified = rowOptInt(row, "lastModified").value_or(clock::nowMs());
        return s;
    } catch (const FieldError &e) {
        return fail(QStringLiteral("BrandingSettings row: ") + e.message);
    }
}

Result<BrandingSettings> BrandingSettings::fromSyncData(const Json &json)
{
    try {
        // A non-object throws FieldError here, which the catch below turns into a failed Result
        // like any field error.
        requireJsonObject(json, "branding settings");
        BrandingSettings s;
        const auto logo = json.find("logoDataBase64");
        // A logo that is absent, not a string or empty is skipped, leaving logoData none.
        if (logo != json.end() && logo->is_string() && !logo->get_ref<const std::string &>().empty()) {
            // With AbortOnBase64DecodingErrors, invalid Base64 fails the decode instead of
            // yielding partial bytes; a failed or empty decode leaves the logo unset rather than
            // failing the whole record.
            const auto decoded = QByteArray::fromBase64Encoding(
                QByteArray::fromStdString(logo->get_ref<const std::string &>()),
                QByteArray::AbortOnBase64DecodingErrors);
            if (decoded && !decoded.decoded.isEmpty())
                s.logoData = decoded.decoded;
        }
        s.primaryColor = jsonOptInt(json, "primaryColor").value_or(kDefaultPrimaryColor);
        s.secondaryColor = jsonOptInt(json, "secondaryColor").value_or(kDefaultSecondaryColor);
        s.receiptHeader = jsonOptText(json, "receiptHeader").value_or(defaultReceiptHeader());
        s.receiptFooter = jsonOptText(json, "receiptFooter").value_or(defaultReceiptFooter());
        // Unlike the logo, a lastModified that is not an integer in qint64 range throws and fails
        // the whole record.
        s.lastModified = jsonOptInt(json, "lastModified").value_or(clock::nowMs());
        return s;
    } catch (const FieldError &e) {
        return fail(QStringLiteral("BrandingSettings sync data: ") + e.message);
    }
}

QString BrandingSettings::toString() const
{
    // Colours print in hex through an unsigned cast, so the default primary colour prints as
    // 0xffff9800.
    return QStringLiteral("BrandingSettings(id: ") + textform::optionalInt(id) + QStringLiteral(", primaryColor: 0x")
        + QString::number(quint64(primaryColor), 16) + QStringLiteral(", secondaryColor: 0x")
        + QString::number(quint64(secondaryColor), 16) + QStringLiteral(", hasLogo: ")
        + textform::boolean(logoData.has_value()) + QStringLiteral(", lastModified: ")
        + QString::number(lastModified) + QStringLiteral(")");
}

} // namespace tablebee
