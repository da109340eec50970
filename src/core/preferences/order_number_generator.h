#pragma once

#include "key_value_store.h"
#include "util/result.h"

namespace tablebee {

/// Draws order numbers "yyyyMMdd-DID-NNN": the local date, this device's three-character
/// id and the day's sequence from 001 to 999. A number is consumed once drawn.
class OrderNumberGenerator {
public:
    static constexpr int kMaxPerDay = 999;
    static QString limitMessage()
    {
        return QStringLiteral(
            "Maximum orders per device per day reached (999). Contact support or use a different device.");
    }

    explicit OrderNumberGenerator(KeyValueStore &store) : m_store(store) {}

    /// A new order number, or the limit message, or the store's failure (nothing is
    /// written when the limit is reached).
    [[nodiscard]] Result<QString> generateOrderNumber();
    /// The stored device id, drawn and stored on first use; empty when it cannot be stored.
    [[nodiscard]] Result<QString> deviceId();

private:
    KeyValueStore &m_store;
};

} // namespace tablebee
