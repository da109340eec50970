#pragma once

#include <QString>

namespace tablebee {

/// Whether the kitchen has this device's orders, as the bills list shows it. The device's
/// composition answers it from the sync service; the state layer knows only this.
///
/// Threads: the UI thread.
class DeliveryLookup {
public:
    virtual ~DeliveryLookup() = default;
    /// "sent", "inKitchen" or "late" for a bill this device announced; "" for any other bill
    /// and while nothing is known of it.
    [[nodiscard]] virtual QString deliveryState(const QString &orderNumber) const = 0;
};

} // namespace tablebee
