#pragma once

#include "app_state.h"
#include "bill_payment.h"
#include "device_services.h"
#include "order_placement.h"
#include "state_router.h"

namespace tablebee {

/// The bills list's view of the sync service's delivery: the state of this device's own
/// orders only.
class SyncDeliveryLookup final : public DeliveryLookup {
public:
    explicit SyncDeliveryLookup(const Delivery &delivery) : m_delivery(delivery) {}
    [[nodiscard]] QString deliveryState(const QString &orderNumber) const override;

private:
    const Delivery &m_delivery;
};

/// One device put together, the same for the app and the headless device program: its
/// services, its application state over them, the order placement, and the one route (`StateRouter`) from what the
/// sync service applied from other devices to the state holders, connected once for the whole
/// run. Screens and sessions install nothing on the sync service; they observe the state, the
/// connection state (`services.sync.connection()`) or the sync events.
///
/// Members are built in declaration order and destroyed in reverse: the router goes before
/// the state, the state before the services (and the delivery lookup it reads).
///
/// Threads: made and used on the UI thread.
class DeviceComposition {
public:
    /// `arguments` may name the data folder (--data-dir).
    explicit DeviceComposition(const QStringList &arguments, UnifiedMessagingService::Options messaging = {});

    DeviceServices services;
    /// What the bills list shows of the kitchen's acknowledgements.
    SyncDeliveryLookup delivery;
    AppState state;
    StateRouter router;
    /// Sending the waiter's orders: the device program's order commands and the waiter's screen.
    OrderPlacement placement;
    /// Taking payment: the device program's "pay" command and the counter's screen.
    BillPayment payment;
};

} // namespace tablebee
