#pragma once

#include <QString>
#include <QtGlobal>

namespace tablebee::money {

/// An amount of money in whole cents. Prices are stored and sent as doubles (dollars); every
/// sum and product is taken in cents, so that totals carry no binary fractions.
using Cents = qint64;

/// The cents a stored price stands for: the shortest decimal that reads back as `amount`,
/// rounded half away from zero to two places (1.005 gives 101, 13.049999999999999 gives
/// 1305). Not-a-number and infinities give 0.
[[nodiscard]] Cents fromDouble(double amount);

/// The amount in dollars, as stored and sent.
[[nodiscard]] inline double toDouble(Cents cents) { return double(cents) / 100.0; }

/// The screen text of an amount, whatever the language: "$" and the amount with exactly two
/// decimals ("$12.50"); a negative amount starts with "-" ("-$0.75").
[[nodiscard]] QString text(Cents cents);

/// text(fromDouble(amount)).
[[nodiscard]] inline QString text(double amount) { return text(fromDouble(amount)); }

} // namespace tablebee::money
