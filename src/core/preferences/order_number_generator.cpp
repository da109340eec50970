#include "order_number_generator.h"

#include "util/date_utils.h"

#include <QUuid>

namespace tablebee {

namespace {
const QString kDeviceId = QStringLiteral("device_id");
const QString kLastDate = QStringLiteral("order_last_date");
const QString kSequence = QStringLiteral("order_sequence");
} // namespace

Result<QString> OrderNumberGenerator::deviceId()
{
    if (auto stored = m_store.getString(kDeviceId); stored && !stored->isEmpty())
        return *stored;
    const QString id = QUuid::createUuid().toString(QUuid::Id128).toUpper().right(3);
    if (!m_store.setString(kDeviceId, id))
        return fail(QStringLiteral("cannot store the device id in the preferences"));
    return id;
}

Result<QString> OrderNumberGenerator::generateOrderNumber()
{
    const QString today = AppDateUtils::getCurrentDateStr();
    const QString lastDate = m_store.getString(kLastDate).value_or(QString());
    auto device = deviceId();
    if (!device)
        return fail(device.error());

    qint64 sequence = 1;
    if (today == lastDate) {
        sequence = m_store.getInt(kSequence).value_or(0) + 1;
        if (sequence > kMaxPerDay)
            return fail(limitMessage());
    } else if (!m_store.setString(kLastDate, today)) {
        return fail(QStringLiteral("cannot store the order date in the preferences"));
    }
    if (!m_store.setInt(kSequence, sequence))
        return fail(QStringLiteral("cannot store the order sequence in the preferences"));
    return today + u'-' + *device + u'-' + QStringLiteral("%1").arg(sequence, 3, 10, QLatin1Char('0'));
}

} // namespace tablebee
