#pragma once

#include "theme/color_math.h"

/// HCT: CAM16 hue and chroma with CIE L* as tone. Tone alone decides the contrast between two
/// colours, which is what lets a scheme pick tones for legibility and hue/chroma for character.
namespace tablebee::theme {

class Hct {
public:
    [[nodiscard]] static Hct fromArgb(Argb argb);
    /// The sRGB colour with this hue and tone and the chroma nearest to the one asked for:
    /// when the chroma is out of gamut for that hue and tone, the most chromatic colour there is.
    [[nodiscard]] static Hct from(double hue, double chroma, double tone);

    [[nodiscard]] double hue() const { return m_hue; }
    [[nodiscard]] double chroma() const { return m_chroma; }
    [[nodiscard]] double tone() const { return m_tone; }
    [[nodiscard]] Argb toArgb() const { return m_argb; }

private:
    explicit Hct(Argb argb);

    double m_hue = 0;
    double m_chroma = 0;
    double m_tone = 0;
    Argb m_argb = 0;
};

/// The colour `Hct::from` gives, without measuring it again. Hue in degrees.
[[nodiscard]] Argb solveToArgb(double hue, double chroma, double tone);

} // namespace tablebee::theme
