/*
 * Implements the record checks. Each check walks its record's fields in a fixed order and returns
 * the first failure, so a record with several problems reports only the earliest. Private helpers
 * build the messages: checkText compares a size with a limit, checkOptionalText lets an absent
 * text pass, and checkPrices tests the price, then the promotion price. checkDishTexts covers the
 * texts that a menu dish and a line's dish share. checkLine and checkBill reuse these helpers.
 */
#include "record_rules.h"

#include "branding_settings.h"
#include "database/sqlite_connection.h"

#include <cmath>

namespace tablebee::rules {

namespace {

Status tooLong(const char *what, qsizetype limit)
{
    return fail(QStringLiteral("%1 is longer than %2 characters").arg(QLatin1String(what)).arg(limit));
}

Status checkText(const QString &text, qsizetype limit, const char *what)
{
    // The limit is inclusive: a 200-unit name passes and a 201-unit one fails.
    return fits(text, limit) ? ok() : tooLong(what, limit);
}

Status checkOptionalText(const std::optional<QString> &text, qsizetype limit, const char *what)
{
    return text ? checkText(*text, limit, what) : ok();
}

Status checkPrices(const Dish &dish)
{
    if (!validPrice(dish.price))
        return fail(QStringLiteral("price is not an amount from 0 to %1").arg(kMaxPrice, 0, 'f', 0));
    if (dish.promoPrice && !validPrice(*dish.promoPrice))
        return fail(QStringLiteral("promotion price is not an amount from 0 to %1").arg(kMaxPrice, 0, 'f', 0));
    return ok();
}

// What a dish and the dish of an order line have in common: everything but the category,
// which a line's copy of the dish does not need.
Status checkDishTexts(const Dish &dish)
{
    if (auto s = checkName(dish.name, "name"); !s)
        return s;
    if (auto s = checkText(dish.unit, kUnitLength, "unit"); !s)
        return s;
    // Only the category's length is checked here. A blank category is refused by checkDish alone,
    // so an order line's dish may have an empty one.
    if (auto s = checkText(dish.category, kNameLength, "category"); !s)
        return s;
    if (auto s = checkOptionalText(dish.promoInfo, kNameLength, "promotion text"); !s)
        return s;
    return checkOptionalText(dish.promoPeriod, kNameLength, "promotion period");
}

} // namespace

bool validPrice(double price)
{
    // NaN, infinities, negatives and anything above 1e9 fail; 0 and exactly 1e9 pass.
    return std::isfinite(price) && price >= 0 && price <= kMaxPrice;
}

Status checkName(const QString &name, const char *what)
{
    // A name of only spaces counts as blank. The length check then counts the untrimmed text,
    // spaces included.
    if (name.trimmed().isEmpty())
        return fail(QStringLiteral("%1 is blank").arg(QLatin1String(what)));
    return checkText(name, kNameLength, what);
}

Status checkCategoryName(const QString &name)
{
    return checkName(name, "category");
}

Status checkDish(const Dish &dish)
{
    if (auto s = checkDishTexts(dish); !s)
        return s;
    if (dish.category.trimmed().isEmpty())
        return fail(QStringLiteral("category is blank"));
    return checkPrices(dish);
}

Status checkDishCategory(const QString &category, const QStringList &categories, const std::optional<QString> &current)
{
    // Even with an empty categories list, the dish's current category is accepted, so editing a
    // dish whose category was deleted keeps working.
    if (categories.contains(category) || (current && *current == category))
        return ok();
    // The quoted category is cut to 200 units so that a huge input cannot make a huge message.
    return fail(QStringLiteral("category \"%1\" does not exist").arg(category.left(kNameLength)));
}

Status checkStaff(const Staff &staff)
{
    if (auto s = checkName(staff.staffName, "staff name"); !s)
        return s;
    if (staff.staffCode.trimmed().isEmpty())
        return fail(QStringLiteral("staff code is blank"));
    if (auto s = checkText(staff.staffCode, kCodeLength, "staff code"); !s)
        return s;
    // The password may be empty, meaning none is needed; only its length is limited.
    return checkText(staff.password, kPasswordLength, "password");
}

Status checkLine(const OrderedDish &line)
{
    // A count of 0 or 1000 fails, while 1 and 999 pass.
    if (line.count < 1 || line.count > kMaxCount)
        return fail(QStringLiteral("count %1 is not from 1 to %2").arg(line.count).arg(kMaxCount));
    if (auto s = checkDishTexts(line.dish); !s)
        return s;
    if (auto s = checkPrices(line.dish); !s)
        return s;
    return checkOptionalText(line.note, kNoteLength, "note");
}

Status checkBill(const Bill &bill)
{
    if (bill.orderNumber.trimmed().isEmpty())
        return fail(QStringLiteral("order number is blank"));
    if (auto s = checkText(bill.orderNumber, kCodeLength, "order number"); !s)
        return s;
    if (auto s = checkText(bill.staffCode, kCodeLength, "staff code"); !s)
        return s;
    if (auto s = checkText(bill.tableNumber, kTableLength, "table number"); !s)
        return s;
    if (auto s = checkText(bill.dateStr, kCodeLength, "date"); !s)
        return s;
    if (auto s = checkOptionalText(bill.generalNote, kBillNoteLength, "general note"); !s)
        return s;
    // The line count is tested before the lines, so an oversized bill is refused without checking
    // each of its lines.
    if (bill.orderedDishes.size() > kMaxLines)
        return fail(QStringLiteral("more than %1 lines").arg(kMaxLines));
    for (const OrderedDish &line : bill.orderedDishes)
        if (auto s = checkLine(line); !s)
            return fail(QStringLiteral("line \"%1\": ").arg(line.dish.name.left(kNameLength)) + s.error());
    // The limit is 1e9 × 999 × 1000, printed as 999000000000000000.
    if (!std::isfinite(bill.billPrice) || bill.billPrice < 0 || bill.billPrice > kMaxBillTotal)
        return fail(QStringLiteral("total is not an amount from 0 to %1").arg(kMaxBillTotal, 0, 'f', 0));
    return ok();
}

Status checkBranding(const BrandingSettings &settings)
{
    if (auto s = checkText(settings.receiptHeader, kReceiptTextLength, "receipt header"); !s)
        return s;
    return checkText(settings.receiptFooter, kReceiptTextLength, "receipt footer");
}

} // namespace tablebee::rules
