#pragma once

#include <QDateTime>

#include <functional>

namespace tablebee::clock {

/// Milliseconds since the Unix epoch, from the local clock unless a test replaced it.
qint64 nowMs();
/// The current local date-time (follows the replaced clock in tests).
QDateTime now();

/// Replaces the clock for tests; an empty function restores the system clock.
/// Not thread-safe: set it before work starts.
void setForTesting(std::function<qint64()> nowMs);

} // namespace tablebee::clock
