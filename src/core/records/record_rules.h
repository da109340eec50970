#pragma once

// What a record must be to be stored or shared, in one place: the limits of its texts and
// numbers and one check per kind of record. The same checks guard what a station enters, what
// the device program is told and what a sync message brings, so that a value refused here is
// refused everywhere.
//
// Lengths are counted in UTF-16 code units, as QString::size() and a QML text field's
// maximumLength count them. The limits are far beyond what a restaurant types; they exist so
// that a slip or a hostile peer cannot make a record too large to store, show or send.

#include "bill.h"
#include "dish.h"
#include "staff.h"

#include <QString>
#include <QStringList>

#include <variant>

namespace tablebee {
struct BrandingSettings;
/// The result of a step that gives no value (as the database's steps give it).
using Status = Result<std::monostate>;
} // namespace tablebee

namespace tablebee::rules {

/// Names of dishes, categories and staff; a promotion's texts.
inline constexpr qsizetype kNameLength = 200;
/// Staff codes, order numbers and the date texts of bills.
inline constexpr qsizetype kCodeLength = 50;
inline constexpr qsizetype kUnitLength = 50;
inline constexpr qsizetype kTableLength = 50;
/// A line's note, and the note a waiter types for an order.
inline constexpr qsizetype kNoteLength = 2000;
/// A bill's general note grows by a line with every order added to the bill, and merges keep
/// the lines of both copies: it may hold several typed notes.
inline constexpr qsizetype kBillNoteLength = 10 * kNoteLength;
/// Each of the receipt's header and footer.
inline constexpr qsizetype kReceiptTextLength = 500;
/// A typed password, and the stored hash text.
inline constexpr qsizetype kPasswordLength = 200;

/// The largest price (and promotion price) of a dish, in dollars; prices are at least 0.
inline constexpr double kMaxPrice = 1e9;
/// The largest count of one order line (the cart's stepper stops there too).
inline constexpr int kMaxCount = 999;
/// The most lines one bill holds.
inline constexpr int kMaxLines = 1000;
/// No bill of allowed lines reaches this total; their sum in cents stays exact in 64 bits.
inline constexpr double kMaxBillTotal = kMaxPrice * kMaxCount * kMaxLines;

/// Whether `text` fits within `limit`.
[[nodiscard]] inline bool fits(const QString &text, qsizetype limit) { return text.size() <= limit; }
/// A price or a promotion price: finite, at least 0 and at most kMaxPrice.
[[nodiscard]] bool validPrice(double price);

// Each check answers the first problem found, in English (for logs and the device program),
// or ok. Screens show their own translated texts for the same rules.

/// A name that must not be blank: a dish's, a category's, a staff member's.
[[nodiscard]] Status checkName(const QString &name, const char *what);
/// A category name.
[[nodiscard]] Status checkCategoryName(const QString &name);
/// A dish of the menu: a name and a category that are not blank, valid prices, texts within
/// their limits. Whether the category exists is for checkDishCategory.
[[nodiscard]] Status checkDish(const Dish &dish);
/// Whether `category` is one of `categories`, or the category a stored dish already has
/// (`current`: a dish may stay in a category deleted since).
[[nodiscard]] Status checkDishCategory(const QString &category, const QStringList &categories,
                                       const std::optional<QString> &current = std::nullopt);
/// A staff member: a name and a code that are not blank, texts within their limits.
[[nodiscard]] Status checkStaff(const Staff &staff);
/// An order line: a count from 1 to kMaxCount, the dish's name not blank, its prices valid,
/// texts within their limits.
[[nodiscard]] Status checkLine(const OrderedDish &line);
/// A bill: an order number, at most kMaxLines valid lines, a finite total from 0 to
/// kMaxBillTotal, texts within their limits.
[[nodiscard]] Status checkBill(const Bill &bill);
/// The receipt texts within their limits.
[[nodiscard]] Status checkBranding(const BrandingSettings &settings);

} // namespace tablebee::rules
