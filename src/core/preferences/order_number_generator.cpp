#include "order_number_generator.h"

#include "util/date_utils.h"
#include "util/logging.h"

#include <QRegularExpression>
#include <QUuid>

namespace tablebee {

namespace {
const QString kDeviceId = QStringLiteral("device_id");
const QString kLastDate = QStringLiteral("order_last_date");
const QString kSequence = QStringLiteral("order_sequence");
// "yyyyMMdd:N,yyyyMMdd:N": the highest sequence drawn per day under the current id.
const QString kDrawn = QStringLiteral("order_drawn");
// The first day "order_drawn" is complete from: days before it are not known (an id from an
// older version, or days no longer kept) and count as drawn here.
const QString kDrawnFrom = QStringLiteral("order_drawn_from");
// For an id drawn by this version: every day is known.
const QString kEveryDay = QStringLiteral("00000000");
// Days kept in "order_drawn": a bill of an older day tells nothing about the next number.
constexpr int kDaysKept = 400;
constexpr int kIdAttempts = 64;
constexpr int kIdCount = 0x1000;

QString idText(int n)
{
    return QStringLiteral("%1").arg(n, 3, 16, QLatin1Char('0')).toUpper();
}

// The last three characters of a random (version 4) UUID, upper case.
QString randomId()
{
    return QUuid::createUuid().toString(QUuid::Id128).toUpper().right(3);
}
} // namespace

std::optional<OrderNumberGenerator::Parts> OrderNumberGenerator::parse(const QString &orderNumber)
{
    static const QRegularExpression form(QStringLiteral("^(\\d{8})-([0-9A-F]{3})-(\\d{3,})$"));
    const auto m = form.match(orderNumber);
    if (!m.hasMatch())
        return std::nullopt;
    bool ok = false;
    const int sequence = m.captured(3).toInt(&ok);
    if (!ok)
        return std::nullopt;
    return Parts{m.captured(1), m.captured(2), sequence};
}

QString OrderNumberGenerator::currentDeviceId()
{
    return m_store.getString(kDeviceId).value_or(QString());
}

Result<QString> OrderNumberGenerator::deviceId()
{
    if (const QString stored = currentDeviceId(); !stored.isEmpty())
        return stored;
    return drawNewId();
}

Result<QString> OrderNumberGenerator::drawNewId()
{
    const QString old = currentDeviceId();
    const auto taken = [&](const QString &id) { return id == old || m_idsInUse.contains(id); };
    QString id = randomId();
    for (int i = 1; i < kIdAttempts && taken(id); ++i)
        id = randomId();
    // A restaurant crowded with ids: the first free one after the last drawn.
    for (int i = 1; i < kIdCount && taken(id); ++i)
        id = idText((id.toInt(nullptr, 16) + 1) % kIdCount);
    if (!m_store.setString(kDeviceId, id))
        return fail(QStringLiteral("cannot store the device id in the preferences"));
    // A new id has drawn nothing yet, and nothing of any earlier day is its.
    (void)m_store.remove(kDrawn);
    (void)m_store.setString(kDrawnFrom, kEveryDay);
    return id;
}

Result<QString> OrderNumberGenerator::renewDeviceId(const QString &why)
{
    const QString old = currentDeviceId();
    auto id = drawNewId();
    if (!id) {
        qCWarning(lcPreferences).noquote() << "device id" << old << "is in use elsewhere (" + why + ") but"
                                           << id.error();
        return id;
    }
    // The day's numbering starts again under the new id.
    if (!m_store.setString(kLastDate, AppDateUtils::getCurrentDateStr()) || !m_store.setInt(kSequence, 0))
        return fail(QStringLiteral("cannot store the order sequence in the preferences"));
    qCWarning(lcPreferences).noquote() << "device id" << old << "is another device's too (" + why
                                              + "); order numbers are drawn under" << *id << "from now on";
    return id;
}

void OrderNumberGenerator::noteIdInUse(const QString &deviceId)
{
    if (!deviceId.isEmpty())
        m_idsInUse.insert(deviceId);
}

OrderNumberGenerator::Drawn OrderNumberGenerator::drawn()
{
    Drawn days;
    const QString text = m_store.getString(kDrawn).value_or(QString());
    for (const QString &entry : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QString day = entry.section(QLatin1Char(':'), 0, 0);
        bool ok = false;
        const int sequence = entry.section(QLatin1Char(':'), 1, 1).toInt(&ok);
        if (ok && day.size() == 8)
            days[day] = std::max(days.value(day), sequence);
    }
    // The day counter says the same of its day; an id from an older version has only it.
    if (const QString last = m_store.getString(kLastDate).value_or(QString()); !last.isEmpty())
        days[last] = std::max(days.value(last), int(m_store.getInt(kSequence).value_or(0)));
    return days;
}

bool OrderNumberGenerator::storeDrawn(const Drawn &days)
{
    Drawn kept = days;
    while (kept.size() > kDaysKept)
        kept.erase(kept.begin());
    QStringList entries;
    for (auto it = kept.cbegin(); it != kept.cend(); ++it)
        entries << it.key() + QLatin1Char(':') + QString::number(it.value());
    const bool from = kept.size() == days.size() || m_store.setString(kDrawnFrom, kept.firstKey());
    return from && m_store.setString(kDrawn, entries.join(QLatin1Char(',')));
}

bool OrderNumberGenerator::drewHere(const QString &orderNumber)
{
    const auto parts = parse(orderNumber);
    const QString id = currentDeviceId();
    return parts && !id.isEmpty() && parts->deviceId == id && notDrawnHere({orderNumber}).isEmpty();
}

QStringList OrderNumberGenerator::notDrawnHere(const QStringList &orderNumbers)
{
    const QString id = currentDeviceId();
    const Drawn days = drawn();
    QString from = m_store.getString(kDrawnFrom).value_or(QString());
    if (from.isEmpty() && !days.isEmpty())
        from = days.firstKey(); // an id from before the count was kept
    QStringList out;
    for (const QString &number : orderNumbers) {
        const auto parts = parse(number);
        if (!parts || id.isEmpty() || parts->deviceId != id)
            continue;
        const auto it = days.constFind(parts->date);
        const bool drawnHere = it != days.cend() ? parts->sequence >= 1 && parts->sequence <= it.value()
                                                 : parts->date < from;
        if (!drawnHere)
            out.append(number);
    }
    return out;
}

Result<QString> OrderNumberGenerator::generateOrderNumber()
{
    const QString today = AppDateUtils::getCurrentDateStr();
    auto device = deviceId();
    if (!device)
        return fail(device.error());
    const QString lastDate = m_store.getString(kLastDate).value_or(QString());

    qint64 sequence = 1;
    if (today == lastDate) {
        sequence = m_store.getInt(kSequence).value_or(0) + 1;
        if (sequence > kMaxPerDay)
            return fail(limitMessage());
    }
    Drawn days = drawn();
    if (!m_store.getString(kDrawnFrom)) // an id from an older version: counted from its last day on
        (void)m_store.setString(kDrawnFrom, days.isEmpty() ? today : days.firstKey());
    if (today != lastDate && !m_store.setString(kLastDate, today)) {
        return fail(QStringLiteral("cannot store the order date in the preferences"));
    }
    if (!m_store.setInt(kSequence, sequence))
        return fail(QStringLiteral("cannot store the order sequence in the preferences"));
    days[today] = int(sequence);
    if (!storeDrawn(days))
        return fail(QStringLiteral("cannot store the numbers drawn in the preferences"));
    return today + u'-' + *device + u'-' + QStringLiteral("%1").arg(sequence, 3, 10, QLatin1Char('0'));
}

} // namespace tablebee
