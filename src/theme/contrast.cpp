#include "theme/contrast.h"

#include "theme/hct.h"
#include "theme/tonal_palette.h"

#include <algorithm>

namespace tablebee::theme {

double contrastRatio(Argb a, Argb b)
{
    // xyzFromArgb gives Y on the 0..100 scale.
    const double ya = xyzFromArgb(a)[1] / 100.0;
    const double yb = xyzFromArgb(b)[1] / 100.0;
    return (std::max(ya, yb) + 0.05) / (std::min(ya, yb) + 0.05);
}

StatusColors statusColors(bool dark)
{
    // The hues of Material's green 500 and red 500 at a chroma that keeps them recognisable at
    // every tone used.
    const TonalPalette green(Hct::fromArgb(0xFF4CAF50).hue(), 48);
    const TonalPalette red(Hct::fromArgb(0xFFF44336).hue(), 84);
    const TonalPalette amber(Hct::fromArgb(0xFFFFA000).hue(), 48);
    const TonalPalette orange(Hct::fromArgb(0xFFFF9800).hue(), 60);
    const TonalPalette grey(Hct::fromArgb(0xFF9E9E9E).hue(), 4);
    StatusColors c;
    // Toasts float over either theme: a mid-dark fill with white text in both.
    c.success = green.tone(40);
    c.onSuccess = green.tone(100);
    c.failure = red.tone(40);
    c.onFailure = red.tone(100);
    // The pending label's orange is dark enough for white bold text in both themes.
    c.pending = orange.tone(40);
    c.onPending = orange.tone(100);
    // Text on the surface: tone 40 on the light surfaces (98..90), tone 80 on the dark (6..22).
    c.online = green.tone(dark ? 80 : 40);
    c.connecting = amber.tone(dark ? 80 : 40);
    c.offline = grey.tone(dark ? 80 : 35);
    return c;
}

std::vector<TextPair> textPairs(const Scheme &s, const StatusColors &status)
{
    std::vector<TextPair> pairs{
        {"onPrimary/primary", s.onPrimary, s.primary},
        {"onPrimaryContainer/primaryContainer", s.onPrimaryContainer, s.primaryContainer},
        {"onSecondary/secondary", s.onSecondary, s.secondary},
        {"onSecondaryContainer/secondaryContainer", s.onSecondaryContainer, s.secondaryContainer},
        {"onTertiaryContainer/tertiaryContainer", s.onTertiaryContainer, s.tertiaryContainer},
        {"onError/error", s.onError, s.error},
        {"onErrorContainer/errorContainer", s.onErrorContainer, s.errorContainer},
        {"onBackground/background", s.onBackground, s.background},
        {"inverseOnSurface/inverseSurface", s.inverseOnSurface, s.inverseSurface},
        {"inversePrimary/inverseSurface", s.inversePrimary, s.inverseSurface},
        {"onSuccess/success", status.onSuccess, status.success},
        {"onFailure/failure", status.onFailure, status.failure},
        {"onPending/pending", status.onPending, status.pending},
    };
    // Text on every surface level: cards, fields, sheets, dialogs, the status pill (the
    // containers are checked above for their own text).
    const std::pair<const char *, Argb> surfaces[] = {
        {"surface", s.surface},
        {"surfaceContainerLowest", s.surfaceContainerLowest},
        {"surfaceContainerLow", s.surfaceContainerLow},
        {"surfaceContainer", s.surfaceContainer},
        {"surfaceContainerHigh", s.surfaceContainerHigh},
        {"surfaceContainerHighest", s.surfaceContainerHighest},
    };
    const std::pair<const char *, Argb> texts[] = {
        {"onSurface", s.onSurface},         {"onSurfaceVariant", s.onSurfaceVariant},
        {"primary", s.primary},             {"error", s.error},
        {"online", status.online},          {"connecting", status.connecting},
        {"offline", status.offline},
    };
    for (const auto &[surfaceName, background] : surfaces) {
        for (const auto &[textName, text] : texts)
            pairs.push_back({std::string(textName) + '/' + surfaceName, text, background});
    }
    return pairs;
}

} // namespace tablebee::theme
