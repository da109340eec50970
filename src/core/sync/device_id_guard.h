#pragma once

#include "database/database_service.h"
#include "preferences/order_number_generator.h"
#include "records/bill.h"

#include <QObject>

#include <QCoro/QCoroTask>

namespace tablebee {

/// Keeps this device's order numbers its own. Device ids are three hexadecimal characters
/// drawn at random, so two devices of a restaurant can draw the same one; their bills would
/// then share numbers, and every device would take two orders for one. When this device sees
/// a bill carrying its id that it did not draw (OrderNumberGenerator::drewHere) — received in
/// any sync path, or found in its database at start or after a full sync — or a received bill
/// that is another bill than the one stored under that number, it draws a new id before its
/// next order. Ids on other devices' bills are noted, so that a new id is drawn outside them.
///
/// Threads: the UI thread; the database read on the database thread. `db` outlives the guard;
/// the generator, when set, too.
class DeviceIdGuard : public QObject {
    Q_OBJECT
public:
    explicit DeviceIdGuard(DatabaseService &db, QObject *parent = nullptr);

    /// The device's order numbers; none: nothing is checked.
    void setOrderNumbers(OrderNumberGenerator *numbers) { m_numbers = numbers; }
    /// A bill from another device was stored here; `clash`: another bill was stored under
    /// its number.
    void noteReceived(const tablebee::Bill &bill, bool clash);
    /// Reads the stored order numbers: notes the ids other devices use, and draws a new id
    /// when a bill carries this device's id without having been drawn here.
    QCoro::Task<void> checkStored();

Q_SIGNALS:
    /// The device numbers its orders under `id` from now on.
    void deviceIdRenewed(const QString &id);
    /// checkStored came to its end (also when it could not read the database).
    void storedChecked();

private:
    void renew(const QString &why);

    DatabaseService &m_db;
    OrderNumberGenerator *m_numbers = nullptr;
};

} // namespace tablebee
