#pragma once

#include "theme/color_math.h"

/// CAM16, the colour appearance model that gives HCT its hue and chroma.
namespace tablebee::theme {

/// The surroundings a colour is seen in, with every quantity CAM16 derives from them.
struct ViewingConditions {
    double n = 0;
    double aw = 0;
    double nbb = 0;
    double ncb = 0;
    double c = 0;
    double nc = 0;
    Vec3 rgbD{};
    double fl = 0;
    double fLRoot = 0;
    double z = 0;

    /// whitePoint in XYZ (Y = 100), adaptingLuminance in cd/m², backgroundLstar the L* of the
    /// background, surround 0 (dark) .. 2 (average).
    [[nodiscard]] static ViewingConditions make(const Vec3 &whitePoint, double adaptingLuminance,
                                                double backgroundLstar, double surround, bool discountingIlluminant);
    /// sRGB's D65 white, a 200 lux room (about 11.7 cd/m² adapting luminance with a mid-grey
    /// world), an L* 50 background and an average surround: the conditions the schemes use.
    [[nodiscard]] static const ViewingConditions &standard();
};

struct Cam16 {
    double hue = 0;    ///< degrees, 0..360
    double chroma = 0; ///< C
    double j = 0;      ///< lightness
    double q = 0;      ///< brightness
    double m = 0;      ///< colourfulness
    double s = 0;      ///< saturation

    [[nodiscard]] static Cam16 fromArgb(Argb argb, const ViewingConditions &conditions = ViewingConditions::standard());
};

} // namespace tablebee::theme
