#pragma once

#include <QString>

#include <QCoro/QCoroTask>

namespace tablebee {

class AppState;
class DatabaseService;

/// The small restaurant the screenshot tour and the self-test show: staff (one with a
/// password), a category of its own beside the predefined ones, ten dishes with drawn photos (hot, on promotion, sold out),
/// bills of today and the two days before (two still open for one table, one open with five
/// lines, paid at several tables, one sent just before midnight), a waiter logged in and a cart
/// of three lines.
namespace tour {

/// The staff member with a password, and a text that is not it.
inline const QString kStaffWithPassword = QStringLiteral("W02");
inline const QString kWrongPassword = QStringLiteral("0000");
inline const QString kStaffWithoutPassword = QStringLiteral("W01");
/// The table with two open bills.
inline const QString kTableWithOpenBills = QStringLiteral("4");
/// Row ids of two of its dishes, given in the order they are written into the fresh database:
/// one on promotion, one sold out.
inline constexpr int kDishOnPromotion = 3;
inline constexpr int kSoldOutDish = 5;
/// Today's bill with a general note and lines with and without a photo (and a line's note).
[[nodiscard]] QString billWithNote();

/// An open bill of today with five lines, and a paid bill of yesterday (numbers hold the date).
[[nodiscard]] QString kOpenBillWithManyLines();
[[nodiscard]] QString kPaidBillOfYesterday();

/// Writes the restaurant into `db` (which must be empty: the tour's own folder), then lets
/// `state` read it and sets the waiter and the cart. False when a write failed (logged).
QCoro::Task<bool> seedRestaurant(DatabaseService &db, AppState &state);

} // namespace tour

} // namespace tablebee
