#pragma once

#include "util/json.h"

#include <QString>

#include <optional>

namespace tablebee {

/// An error or warning the server or a peer link reported.
struct HiveError {
    qint64 code = -1;
    QString message;
    /// The raw data the error was made from, when there was any.
    std::optional<Json> details;

    /// "HiveError(code): message", then " - details" when there are details.
    [[nodiscard]] QString toString() const;

    /// From the data of an "error" or "warning" event: its integer "code" (-1 when absent),
    /// its "message" (`fallbackMessage` when absent), details = the whole data. Throws
    /// nlohmann's type error when `data` is not an object or a member has the wrong type, so
    /// that the listener's isolation logs it.
    [[nodiscard]] static HiveError fromEventData(const Json &data, const QString &fallbackMessage);
};

} // namespace tablebee
