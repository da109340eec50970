#pragma once

#include <QString>

namespace tablebee {

/// How the device reaches the other devices of the restaurant.
enum class MessagingBackend {
    hive,      ///< the Hive room
    multipeer, ///< a local-network backend of other platforms; never chosen here
    none,      ///< not connected
};

[[nodiscard]] inline QString messagingBackendName(MessagingBackend b)
{
    switch (b) {
    case MessagingBackend::hive:
        return QStringLiteral("hive");
    case MessagingBackend::multipeer:
        return QStringLiteral("multipeer");
    case MessagingBackend::none:
        break;
    }
    return QStringLiteral("none");
}

} // namespace tablebee
