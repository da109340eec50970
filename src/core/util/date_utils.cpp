#include "date_utils.h"

#include "clock.h"

namespace tablebee {

QString AppDateUtils::dateStr(const QDate &date)
{
    // Formatted by hand: locale-aware formatting could bring other digits.
    return QString::asprintf("%04d%02d%02d", date.year(), date.month(), date.day());
}

QString AppDateUtils::getCurrentDateStr()
{
    return dateStr(clock::now().date());
}

} // namespace tablebee
