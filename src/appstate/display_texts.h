#pragma once

#include <QString>

namespace tablebee::texts {

// The texts screens show for records, formatted here and translated with the catalogue in
// force (qtTrId); dates and numbers follow the default QLocale, which the app sets to the
// language chosen. Money texts are "$" texts whatever the language (util/money.h).

/// "Paid" or "Pending" (the counter's badge).
[[nodiscard]] QString paymentStatus(bool paid);
/// "Ready" or "Cooking" (the kitchen's badge).
[[nodiscard]] QString kitchenStatus(bool finished);
/// A stored yyyyMMdd date in the language's short date format; the text itself when it is
/// not such a date.
[[nodiscard]] QString date(const QString &dateStr);
/// The short text of a delivery state ("sent", "inKitchen", "late"); "" for any other.
[[nodiscard]] QString delivery(const QString &state);
/// "3 items".
[[nodiscard]] QString itemsCount(qsizetype lines);
/// A category's display name: one of the predefined names (main, side, meat …, compared in
/// lower case) in the language, any other name as stored.
[[nodiscard]] QString categoryName(const QString &stored);
/// "Error: <text>".
[[nodiscard]] QString error(const QString &text);

} // namespace tablebee::texts
