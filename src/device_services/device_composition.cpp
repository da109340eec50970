#include "device_composition.h"

namespace tablebee {

DeviceComposition::DeviceComposition(const QStringList &arguments, UnifiedMessagingService::Options messaging)
    : services(arguments, messaging)
    , state(services.database, services.sync, services.preferences)
    , router(services.sync.events(), state)
    , placement(state, services.orderNumbers)
{
    // The station chosen on the screen (or by the device program) is what the sync service
    // announces and acts as: a kitchen acknowledges orders, the others learn it is there.
    QObject::connect(&state, &AppState::currentRoleChanged, &services.sync,
                     [this] { services.sync.setCurrentRole(state.currentRole()); });
}

} // namespace tablebee
