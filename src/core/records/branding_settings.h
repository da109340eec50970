#pragma once

#include "util/json.h"
#include "util/result.h"

#include <QByteArray>
#include <QString>
#include <QVariantMap>

#include <optional>

namespace tablebee {

/// Logo, brand colours and receipt texts; one row per database. Newer lastModified wins
/// when settings arrive from another device.
struct BrandingSettings {
    static constexpr qint64 kDefaultPrimaryColor = 0xFFFF9800;
    static constexpr qint64 kDefaultSecondaryColor = 0xFFFF5722;
    static QString defaultReceiptHeader() { return QStringLiteral("Thank you for dining with us!"); }
    static QString defaultReceiptFooter() { return QStringLiteral("Please visit again!"); }

    std::optional<qint64> id;
    std::optional<QByteArray> logoData;
    qint64 primaryColor = kDefaultPrimaryColor;
    qint64 secondaryColor = kDefaultSecondaryColor;
    QString receiptHeader = defaultReceiptHeader();
    QString receiptFooter = defaultReceiptFooter();
    qint64 lastModified = 0;

    /// Default settings stamped now.
    [[nodiscard]] static BrandingSettings defaults();

    /// "id" only when set, then the other columns.
    [[nodiscard]] QVariantMap toMap() const;
    /// Absent or null values take their defaults; a value of the wrong type is an error.
    [[nodiscard]] static Result<BrandingSettings> fromMap(const QVariantMap &row);
    /// Settings from another device, logo as Base64 under "logoDataBase64"; a bad logo
    /// becomes none. The result has no id.
    [[nodiscard]] static Result<BrandingSettings> fromSyncData(const Json &json);
    [[nodiscard]] QString toString() const;
};

} // namespace tablebee
