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
/// - the general note as mergeNotes gives it;
/// - the fields set at creation (staff, table, date, time) come from the earlier copy;
///   the id is the first copy's, else the second's.
/// Commutative, associative and idempotent on everything but the id (and the note, see there).
[[nodiscard]] Bill mergeBills(const Bill &a, const Bill &b);

/// Merges two copies of a general note. A note only grows: a waiter who adds to an open bill
/// appends a line. So:
/// - a missing or empty note gives way to the other;
/// - a note holding every line of the other (as many times, in any order) wins — the longer
///   note that starts with the other, typically;
/// - the same lines in another order: the smaller text (by code units);
/// - otherwise both grew at once: their common first lines, then the rest of the one whose
///   rest is the smaller text, then the lines of the other's rest it does not hold yet.
/// No line is ever lost. Commutative and idempotent, and a merged note absorbs either copy
/// again; only when three devices add notes at the same moment can the grouping of merges
/// give other line orders — with the same lines, which the catch-up then settles (the note
/// counts in what it compares).
[[nodiscard]] std::optional<QString> mergeNotes(const std::optional<QString> &a, const std::optional<QString> &b);

/// Whether two copies hold the same lines, flags, cooked count and note (ids and line order
/// aside).
[[nodiscard]] bool sameBillState(const Bill &a, const Bill &b);

/// A digest of the bill's lines that is the same on every device holding the same lines, in
/// any order.
[[nodiscard]] quint64 linesDigest(const QList<OrderedDish> &lines);
/// linesDigest with the general note added in (nothing added for a bill without one): what
/// the catch-up compares.
[[nodiscard]] quint64 contentDigest(const Bill &bill);

} // namespace tablebee::sync
