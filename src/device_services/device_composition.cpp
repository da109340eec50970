#include "device_composition.h"

namespace tablebee {

QString SyncDeliveryLookup::deliveryState(const QString &orderNumber) const
{
    const Delivery::State state = m_delivery.ownStateOf(orderNumber);
    return state == Delivery::State::Unknown ? QString() : Delivery::stateName(state);
}

DeviceComposition::DeviceComposition(const QStringList &arguments, UnifiedMessagingService::Options messaging)
    : services(arguments, messaging)
    , delivery(services.sync.delivery())
    , state(services.database, services.sync, services.preferences)
    , router(services.sync.events(), state)
    , placement(state, services.orderNumbers)
    , payment(state)
{
    // The station chosen on the screen (or by the device program) is what the sync service
    // announces and acts as: a kitchen acknowledges orders, the others learn it is there.
    QObject::connect(&state, &AppState::currentRoleChanged, &services.sync,
                     [this] { services.sync.setCurrentRole(state.currentRole()); });
    state.setDeliveryLookup(&delivery);
    // A change too large for the server stays on this device: its station is told.
    QObject::connect(&services.sync, &SyncService::messageRefused, &state,
                     [this] { state.reportError(qtTrId("messageTooLargeToSend")); });
}

} // namespace tablebee
