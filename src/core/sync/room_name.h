#pragma once

#include <QString>

#include <optional>

namespace tablebee {

/// Every room of a restaurant begins so; what follows names the restaurant.
inline const QString kRoomPrefix = QStringLiteral("Kv382_");

/// The room of the devices behind `address`: the address behind the prefix (unchanged when
/// it already starts so); none without an address.
[[nodiscard]] inline std::optional<QString> roomNameFor(const std::optional<QString> &address)
{
    if (!address || address->isEmpty())
        return std::nullopt;
    if (address->startsWith(kRoomPrefix))
        return *address;
    return kRoomPrefix + *address;
}

} // namespace tablebee
