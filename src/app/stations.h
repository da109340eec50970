#pragma once

#include "navigation.h"

namespace tablebee {

/// The app's stations and pages: what the root window opens for each role, and what the
/// screenshot tour and the self-test walk. A new screen is added here.
[[nodiscard]] NavigationRegistry appNavigation();

} // namespace tablebee
