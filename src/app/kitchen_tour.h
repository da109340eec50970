#pragma once

#include <QCoro/QCoroTask>

namespace tablebee {

class AppState;

/// Puts a few orders on the kitchen board for the screenshot tour and the self-test, which run
/// over a fresh restaurant: cooking orders of each age (fresh, aging, late) with line notes, a
/// general note and a line added later, and one finished order. They are shown, not stored or
/// announced. Completes once the board's first reading of the database has ended.
QCoro::Task<void> seedKitchenTour(AppState &state);

} // namespace tablebee
