#pragma once

// Records as other devices send them: read by the records' JSON readers, then held to the
// same rules (`records/record_rules.h`) as what this device's stations enter. A record that
// breaks a rule is refused whole; the caller logs it and stores nothing of it.

#include "records/record_rules.h"
#include "util/json.h"

namespace tablebee::sync {

[[nodiscard]] Result<Bill> readReceivedBill(const Json &json);
[[nodiscard]] Result<Dish> readReceivedDish(const Json &json);
[[nodiscard]] Result<Staff> readReceivedStaff(const Json &json);
/// Held to the rules: a record read otherwise (a full-sync answer's forms).
[[nodiscard]] Result<Dish> checkedReceived(Result<Dish> dish);

} // namespace tablebee::sync
