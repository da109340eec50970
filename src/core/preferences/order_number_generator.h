#pragma once

#include "key_value_store.h"
#include "util/result.h"

#include <QMap>
#include <QSet>

namespace tablebee {

/// Draws order numbers "yyyyMMdd-DID-NNN": the local date, this device's three-character
/// id and the day's sequence from 001 to 999. A number is consumed once drawn.
///
/// Three hexadecimal characters leave room for two devices to draw the same id, and then
/// for two bills with one number. So the generator also keeps, per day, the highest sequence
/// it drew under its current id ("order_drawn"), which tells this device's numbers from those
/// of another device with the same id (drewHere); when one is seen, renewDeviceId draws a new
/// id outside the ids other devices are known to use, and the next order is numbered under it.
///
/// Threads: the UI thread.
class OrderNumberGenerator {
public:
    static constexpr int kMaxPerDay = 999;
    static QString limitMessage()
    {
        return QStringLiteral(
            "Maximum orders per device per day reached (999). Contact support or use a different device.");
    }

    /// An order number taken apart.
    struct Parts {
        QString date;     ///< yyyyMMdd
        QString deviceId; ///< three upper-case hexadecimal characters
        int sequence = 0;
    };
    /// The parts of an order number of this form; none for any other text.
    [[nodiscard]] static std::optional<Parts> parse(const QString &orderNumber);

    explicit OrderNumberGenerator(KeyValueStore &store) : m_store(store) {}

    /// A new order number, or the limit message, or the store's failure (nothing is
    /// written when the limit is reached).
    [[nodiscard]] Result<QString> generateOrderNumber();
    /// The stored device id, drawn and stored on first use; the store's failure when it
    /// cannot be stored.
    [[nodiscard]] Result<QString> deviceId();
    /// The stored device id without drawing one ("" before the first order).
    [[nodiscard]] QString currentDeviceId();

    /// Whether this device drew `orderNumber` under its current id. Days from before the
    /// device kept count (an id drawn by an older version) count as drawn here: nothing tells
    /// them apart.
    [[nodiscard]] bool drewHere(const QString &orderNumber);
    /// Those of `orderNumbers` that carry this device's id but were not drawn here.
    [[nodiscard]] QStringList notDrawnHere(const QStringList &orderNumbers);
    /// An id another device's bills carry: new ids are drawn outside these (kept in memory).
    void noteIdInUse(const QString &deviceId);
    [[nodiscard]] const QSet<QString> &idsInUse() const { return m_idsInUse; }
    /// Another device numbers its bills under this device's id: draws a new id now, outside
    /// the ids in use, and logs it with `why`; the day's numbering starts again at 001 under
    /// it. The new id, or the store's failure (the old id then stays).
    Result<QString> renewDeviceId(const QString &why);

private:
    using Drawn = QMap<QString, int>; // day → highest sequence drawn under the current id
    [[nodiscard]] Drawn drawn();
    [[nodiscard]] bool storeDrawn(const Drawn &days);
    [[nodiscard]] Result<QString> drawNewId();

    KeyValueStore &m_store;
    QSet<QString> m_idsInUse;
};

} // namespace tablebee
