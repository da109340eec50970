#include "device_composition.h"

namespace tablebee {

DeviceComposition::DeviceComposition(const QStringList &arguments, UnifiedMessagingService::Options messaging)
    : services(arguments, messaging)
    , state(services.database, services.sync, services.preferences)
    , router(services.sync.events(), state)
    , placement(state, services.orderNumbers)
{
}

} // namespace tablebee
