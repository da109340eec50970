/*
 * Checks order numbers against this device's id: noteReceived for each bill stored from another
 * device, checkStored for every number in the database. Ids of other devices are passed to the
 * generator as in use. A clash, or a number with this device's id that the generator did not draw,
 * leads to renewDeviceId. With no generator set, both do nothing, and checkStored still emits
 * storedChecked.
 */
#include "device_id_guard.h"

#include "util/logging.h"

#include <QPointer>
#include <QSet>

#include <QCoro/QCoroFuture>

namespace tablebee {

DeviceIdGuard::DeviceIdGuard(DatabaseService &db, QObject *parent) : QObject(parent), m_db(db) {}

void DeviceIdGuard::noteReceived(const Bill &bill, bool clash)
{
    if (!m_numbers)
        return;
    const auto parts = OrderNumberGenerator::parse(bill.orderNumber);
    // A number that does not parse says nothing about any id and is passed over.
    if (!parts)
        return;
    const QString mine = m_numbers->currentDeviceId();
    if (parts->deviceId != mine) {
        m_numbers->noteIdInUse(parts->deviceId);
        return;
    }
    if (clash)
        renew(QStringLiteral("bill %1 came from another device, made at another time").arg(bill.orderNumber));
    else if (!m_numbers->drewHere(bill.orderNumber))
        renew(QStringLiteral("bill %1 came from another device and was not numbered here").arg(bill.orderNumber));
}

QCoro::Task<void> DeviceIdGuard::checkStored()
{
    // The guard may be destroyed while the database read runs; every step after an await checks
    // this first.
    QPointer<DeviceIdGuard> alive(this);
    if (!m_numbers) {
        Q_EMIT storedChecked();
        co_return;
    }
    const QString mine = m_numbers->currentDeviceId();
    // The ids on the database thread: a restaurant holds tens of thousands of bills.
    auto reading = m_db.run([mine](DatabaseWorker &w) -> Result<std::pair<QSet<QString>, QStringList>> {
        auto numbers = w.getAllOrderNumbers();
        if (!numbers)
            return fail(numbers.error());
        QSet<QString> ids;
        QStringList carryingMine;
        for (const QString &n : *numbers) {
            const auto parts = OrderNumberGenerator::parse(n);
            if (!parts)
                continue;
            if (parts->deviceId == mine)
                carryingMine.append(n);
            else
                ids.insert(parts->deviceId);
        }
        return std::make_pair(std::move(ids), std::move(carryingMine));
    });
    auto read = co_await reading;
    if (!alive)
        co_return;
    if (!read) {
        qCWarning(lcSync).noquote() << "cannot check the stored order numbers:" << read.error();
    } else if (m_numbers->currentDeviceId() == mine) {
        for (const QString &id : read->first)
            m_numbers->noteIdInUse(id);
        const QStringList foreign = m_numbers->notDrawnHere(read->second);
        if (!foreign.isEmpty())
            renew(QStringLiteral("%1 stored bill(s) carry it without having been numbered here, %2 among them")
                      .arg(foreign.size())
                      .arg(foreign.first()));
    }
    Q_EMIT storedChecked();
}

void DeviceIdGuard::renew(const QString &why)
{
    // renewDeviceId may give no id; then no renewal is announced.
    auto id = m_numbers->renewDeviceId(why);
    if (id)
        Q_EMIT deviceIdRenewed(*id);
}

} // namespace tablebee
