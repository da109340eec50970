#pragma once

#include "records/bill.h"

#include <QObject>
#include <QString>

namespace tablebee {

/// What the sync service applied from other devices, one signal per kind of change. The
/// service emits every signal whatever station the device works as; what a station makes of
/// it is the state layer's business (`StateRouter`). Emitted on the UI thread, after the
/// change is in the local database (or was found there already).
///
/// Tests emit these directly to drive the state layer without a room.
class SyncEvents : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

Q_SIGNALS:
    /// A new order from another device; `bill` as it now stands here.
    void orderMade(const tablebee::Bill &bill);
    /// Another device changed an order (dishes added); `bill` as it now stands here.
    void orderChanged(const tablebee::Bill &bill);
    /// The kitchen finished an order (or the lines it had seen of it); `stored`: the bill as
    /// it now stands here, none when it is not stored here or could not be read. A line added
    /// after the kitchen's ready leaves it open.
    void checkout(const QString &orderNumber, const std::optional<tablebee::Bill> &stored);
    /// The counter took payment for an order stored here that was not paid yet (a payment
    /// heard again, or of a bill not stored here, is not told).
    void billPaid(const QString &orderNumber);
    /// Bills changed in a way none of the signals above describes; lists of bills load again.
    void billsChanged();
    void dishesChanged();
    void categoriesChanged();
    void staffChanged();
    void brandingChanged();
    /// Another device asked for this device's data; the answer is on its way.
    void syncRequested();
    /// A full sync ended: `merged` when other devices' data was merged into the database.
    void syncCompleted(bool merged);
    /// Whether the kitchen has the order changed (acknowledged, or late in coming); read it
    /// from the sync service's delivery.
    void deliveryChanged(const QString &orderNumber);
};

} // namespace tablebee
