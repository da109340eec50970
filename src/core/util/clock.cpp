/*
 * Supplies the current time from one replaceable function: nowMs calls the test override when one
 * is set, and now() derives from nowMs.
 */
#include "clock.h"

namespace tablebee::clock {
namespace {
std::function<qint64()> &override_()
{
    static std::function<qint64()> fn;
    return fn;
}
} // namespace

qint64 nowMs()
{
    if (auto &fn = override_())
        return fn();
    return QDateTime::currentMSecsSinceEpoch();
}

QDateTime now()
{
    return QDateTime::fromMSecsSinceEpoch(nowMs());
}

void setForTesting(std::function<qint64()> fn)
{
    override_() = std::move(fn);
}

} // namespace tablebee::clock
