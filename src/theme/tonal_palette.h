#pragma once

#include "theme/color_math.h"

#include <bitset>

namespace tablebee::theme {

/// The colours of one hue and chroma at every tone from 0 (black) to 100 (white). Where the
/// chroma cannot be reached at a tone, that tone's colour has the most chroma there is.
///
/// Colours are worked out on first use and kept, so a palette is not for use from two threads
/// at once; copy it instead.
class TonalPalette {
public:
    TonalPalette(double hue, double chroma);

    [[nodiscard]] double hue() const { return m_hue; }
    [[nodiscard]] double chroma() const { return m_chroma; }

    /// tone is clamped to 0..100.
    [[nodiscard]] Argb tone(int tone) const;

private:
    double m_hue;
    double m_chroma;
    mutable std::array<Argb, 101> m_tones{};
    mutable std::bitset<101> m_known;
};

} // namespace tablebee::theme
