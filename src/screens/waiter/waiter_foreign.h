#pragma once

#include "order_placement.h"
#include "qml_singleton.h"

#include <QtQml/qqmlregistration.h>

namespace tablebee {

/// The device's one order placement as QML's `OrderPlacement`: the waiter's Send button and
/// the choice among a table's open bills.
struct OrderPlacementForeign : QmlSingleton<OrderPlacement> {
    Q_GADGET
    QML_FOREIGN(tablebee::OrderPlacement)
    QML_SINGLETON
    QML_NAMED_ELEMENT(OrderPlacement)
};

/// How a send ended (`OrderPlacement.outcome`), read by value.
struct OrderOutcomeForeign {
    Q_GADGET
    QML_FOREIGN(tablebee::OrderOutcome)
    QML_VALUE_TYPE(orderOutcome)
};

} // namespace tablebee
