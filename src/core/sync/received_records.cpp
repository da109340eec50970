/*
 * Wraps each record's JSON reader with its check from the record rules, so a received record comes
 * back either valid or as one failure.
 */
#include "received_records.h"

namespace tablebee::sync {

namespace {

template<typename T>
Result<T> held(Result<T> read, Status (*check)(const T &), const char *what)
{
    if (!read)
        return read;
    // A failed read passes through as it came; a rule failure is prefixed, so a dish gets "dish
    // refused: " before the rule's message.
    if (auto valid = check(*read); !valid)
        return fail(QStringLiteral("%1 refused: ").arg(QLatin1String(what)) + valid.error());
    return read;
}

} // namespace

Result<Bill> readReceivedBill(const Json &json)
{
    return held(Bill::fromJson(json), &rules::checkBill, "bill");
}

Result<Dish> readReceivedDish(const Json &json)
{
    return checkedReceived(Dish::fromJson(json));
}

Result<Dish> checkedReceived(Result<Dish> dish)
{
    return held(std::move(dish), &rules::checkDish, "dish");
}

Result<Staff> readReceivedStaff(const Json &json)
{
    return held(Staff::fromJson(json), &rules::checkStaff, "staff member");
}

} // namespace tablebee::sync
