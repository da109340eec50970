#pragma once

// How two copies of one bill become one. Devices add lines to an open bill at the same time,
// hear of each other's changes in any order and sometimes twice; merging the copies they hold
// must give every device the same bill whatever the order and however often it runs.

#include "records/bill.h"

namespace tablebee::sync {

/// Merges two copies of the bill with one order number:
/// - the lines are the union of both (lines are only ever appended; a line is known by the
///   time it was put into the cart with its dish, count and note), in the order of that time;
///   a line repeated within one copy stays repeated;
/// - the total is the sum of the lines, kept as it was when both copies hold the same lines;
/// - the kitchen's cooked line count is the larger one, and the bill is cooked when it covers
///   every line: a line that arrives after the kitchen marked the bill ready reopens it;
/// - paid once set stays set;
/// - the fields set at creation (staff, table, note, date, time) come from the earlier copy;
///   the id is the first copy's, else the second's.
/// Commutative, associative and idempotent on everything but the id.
[[nodiscard]] Bill mergeBills(const Bill &a, const Bill &b);

/// Whether two copies hold the same lines, flags and cooked count (ids and line order aside).
[[nodiscard]] bool sameBillState(const Bill &a, const Bill &b);

/// A digest of the bill's lines that is the same on every device holding the same lines, in
/// any order.
[[nodiscard]] quint64 linesDigest(const QList<OrderedDish> &lines);

} // namespace tablebee::sync
