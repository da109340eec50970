#pragma once

#include "date_utils.h"

#include <QStringView>

namespace tablebee::order_day {

/// The day an order number carries: its text before the first "-", the yyyyMMdd of the day
/// it was sent (not the day it was paid); empty for a number without "-".
[[nodiscard]] inline QStringView textOf(QStringView orderNumber)
{
    const qsizetype dash = orderNumber.indexOf(QLatin1Char('-'));
    return dash >= 0 ? orderNumber.first(dash) : QStringView();
}

/// Whether the bill numbered `orderNumber` belongs to `day` (false for an invalid day, and for
/// a number without "-").
[[nodiscard]] inline bool isOf(QStringView orderNumber, const QDate &day)
{
    return day.isValid() && textOf(orderNumber) == AppDateUtils::dateStr(day);
}

} // namespace tablebee::order_day
