#pragma once

#include "theme/color_math.h"
#include "theme/scheme.h"

#include <string>
#include <vector>

namespace tablebee::theme {

/// The contrast ratio of two opaque colours as WCAG defines it: (L1 + 0.05) / (L2 + 0.05) of
/// their relative luminances, lighter over darker; 1 for equal colours, 21 for black on white.
[[nodiscard]] double contrastRatio(Argb a, Argb b);

/// The colours the screens show beyond the Material roles: the toasts' green and red, the
/// connection states and the cart badge. Each text colour comes with the background it is drawn
/// on, and its tone is picked for contrast against it in the same way as the scheme's roles.
struct StatusColors {
    Argb success = 0;   ///< toast and snack bar of a success
    Argb onSuccess = 0; ///< its text
    Argb failure = 0;   ///< toast and snack bar of a failure, the badge
    Argb onFailure = 0; ///< its text
    Argb pending = 0;   ///< the label of a bill waiting for payment (orange)
    Argb onPending = 0; ///< its text
    Argb online = 0;     ///< the connection state's text and icon on the surface when joined
    Argb connecting = 0; ///< … while joining
    Argb offline = 0;    ///< … when not connected
};

/// The status colours for a brightness. They do not follow the seed: a success is green and a
/// failure red whatever the restaurant's brand.
[[nodiscard]] StatusColors statusColors(bool dark);

/// One text colour and the background it is shown on, named for reports.
struct TextPair {
    std::string name;
    Argb text;
    Argb background;
};

/// Every text/background pair the screens draw from a scheme and the status colours: what a
/// contrast check goes through.
[[nodiscard]] std::vector<TextPair> textPairs(const Scheme &scheme, const StatusColors &status);

} // namespace tablebee::theme
