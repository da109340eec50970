#pragma once

#include "util/result.h"

#include <QDateTime>
#include <QString>
#include <QVariantMap>

#include <optional>

namespace tablebee {

/// The administrator password row. `password` is the stored hash form.
struct AdminPassword {
    std::optional<qint64> id;
    QString password;
    std::optional<QDateTime> lastModified;

    [[nodiscard]] static Result<AdminPassword> fromMap(const QVariantMap &row);
    /// Milliseconds of lastModified, 0 when unset.
    [[nodiscard]] qint64 lastModifiedMs() const { return lastModified ? lastModified->toMSecsSinceEpoch() : 0; }
    /// Never shows the password.
    [[nodiscard]] QString toString() const;
};

} // namespace tablebee
