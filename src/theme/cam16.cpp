/*
 * Measures how a colour looks under a set of viewing conditions. ViewingConditions::make passes
 * the white point through the same cone matrix and compression that Cam16::fromArgb later applies
 * to each colour. Lightness and saturation are therefore read against the white's response aw.
 * standard() builds one set on its first call and keeps it, and fromArgb only reads the conditions
 * it is handed.
 */
#include "theme/cam16.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tablebee::theme {

namespace {

double lerp(double start, double stop, double amount)
{
    return (1.0 - amount) * start + amount * stop;
}

// Gives -1, 0 or 1 by sign, so that fromArgb can put back the sign that abs strips before the
// fractional power.
double signum(double value)
{
    return value < 0 ? -1.0 : value == 0 ? 0.0 : 1.0;
}

} // namespace

ViewingConditions ViewingConditions::make(const Vec3 &whitePoint, double adaptingLuminance, double backgroundLstar,
                                          double surround, bool discountingIlluminant)
{
    // The white in cone responses (the CAT16 matrix).
    const double rW = whitePoint[0] * 0.401288 + whitePoint[1] * 0.650173 + whitePoint[2] * -0.051461;
    const double gW = whitePoint[0] * -0.250268 + whitePoint[1] * 1.204414 + whitePoint[2] * 0.045854;
    const double bW = whitePoint[0] * -0.002079 + whitePoint[1] * 0.048952 + whitePoint[2] * 0.953127;

    // f runs from 0.8 at surround 0 to 1.0 at surround 2, and c follows it piecewise. Surround 2
    // gives c = lerp(0.59, 0.69, 1) = 0.69, and surround 0 gives c = lerp(0.525, 0.59, 0) = 0.525.
    const double f = 0.8 + surround / 10.0;
    const double c = f >= 0.9 ? lerp(0.59, 0.69, (f - 0.9) * 10.0) : lerp(0.525, 0.59, (f - 0.8) * 10.0);
    double d = discountingIlluminant ? 1.0 : f * (1.0 - (1.0 / 3.6) * std::exp((-adaptingLuminance - 42.0) / 92.0));
    d = std::clamp(d, 0.0, 1.0);
    // This is a per-channel gain. With d at 1 it maps each channel of the white to 100, and with d
    // at 0 every gain is 1, which leaves the responses as they are.
    const Vec3 rgbD{d * (100.0 / rW) + 1.0 - d, d * (100.0 / gW) + 1.0 - d, d * (100.0 / bW) + 1.0 - d};

    // k feeds fl, the luminance-level factor. For the standard adapting luminance of about 11.7, k
    // = 1 / 59.6, about 0.0168.
    const double k = 1.0 / (5.0 * adaptingLuminance + 1.0);
    const double k4 = k * k * k * k;
    const double k4F = 1.0 - k4;
    const double fl = k4 * adaptingLuminance + 0.1 * k4F * k4F * std::cbrt(5.0 * adaptingLuminance);
    // n is the background's luminance relative to the white: an L* 50 background on a Y 100 white
    // gives about 0.184. z and nbb both derive from n.
    const double n = yFromLstar(backgroundLstar) / whitePoint[1];
    const double z = 1.48 + std::sqrt(n);
    const double nbb = 0.725 / std::pow(n, 0.2);

    const Vec3 rgbAFactors{std::pow(fl * rgbD[0] * rW / 100.0, 0.42), std::pow(fl * rgbD[1] * gW / 100.0, 0.42),
                           std::pow(fl * rgbD[2] * bW / 100.0, 0.42)};
    Vec3 rgbA{};
    for (std::size_t i = 0; i < 3; ++i)
        rgbA[i] = 400.0 * rgbAFactors[i] / (rgbAFactors[i] + 27.13);
    const double aw = (2.0 * rgbA[0] + rgbA[1] + 0.05 * rgbA[2]) * nbb;

    return {n, aw, nbb, nbb, c, f, rgbD, fl, std::pow(fl, 0.25), z};
}

const ViewingConditions &ViewingConditions::standard()
{
    // Built once, on the first call. The adapting luminance works out to 200/π × 18.42 / 100,
    // about 11.7.
    static const ViewingConditions conditions =
        make({95.047, 100.0, 108.883}, 200.0 / std::numbers::pi * yFromLstar(50.0) / 100.0, 50.0, 2.0, false);
    return conditions;
}

Cam16 Cam16::fromArgb(Argb argb, const ViewingConditions &vc)
{
    const Vec3 xyz = xyzFromArgb(argb);
    const double x = xyz[0];
    const double y = xyz[1];
    const double zc = xyz[2];

    // Cone responses, adapted to the white, then compressed.
    const double rC = 0.401288 * x + 0.650173 * y - 0.051461 * zc;
    const double gC = -0.250268 * x + 1.204414 * y + 0.045854 * zc;
    const double bC = -0.002079 * x + 0.048952 * y + 0.953127 * zc;
    const double rD = vc.rgbD[0] * rC;
    const double gD = vc.rgbD[1] * gC;
    const double bD = vc.rgbD[2] * bC;
    // The cone matrix has negative entries, so a response can come out negative. abs keeps the
    // 0.42 power defined, and signum restores the sign on the next lines.
    const double rAF = std::pow(vc.fl * std::abs(rD) / 100.0, 0.42);
    const double gAF = std::pow(vc.fl * std::abs(gD) / 100.0, 0.42);
    const double bAF = std::pow(vc.fl * std::abs(bD) / 100.0, 0.42);
    const double rA = signum(rD) * 400.0 * rAF / (rAF + 27.13);
    const double gA = signum(gD) * 400.0 * gAF / (gAF + 27.13);
    const double bA = signum(bD) * 400.0 * bAF / (bAF + 27.13);

    // Opponent dimensions.
    const double a = (11.0 * rA + -12.0 * gA + bA) / 11.0;
    const double b = (rA + gA - 2.0 * bA) / 9.0;
    const double u = (20.0 * rA + 20.0 * gA + 21.0 * bA) / 20.0;
    const double p2 = (40.0 * rA + 20.0 * gA + bA) / 20.0;

    const double atanDegrees = std::atan2(b, a) * 180.0 / std::numbers::pi;
    // atan2 returns -180..180, so a negative angle is moved up by 360; for example, -90 becomes
    // 270.
    const double hue = atanDegrees < 0 ? atanDegrees + 360.0 : atanDegrees >= 360.0 ? atanDegrees - 360.0 : atanDegrees;

    const double ac = p2 * vc.nbb;
    // Lightness compares the colour's achromatic response with the white's: when ac equals aw, j
    // is 100.
    const double j = 100.0 * std::pow(ac / vc.aw, vc.c * vc.z);
    const double q = 4.0 / vc.c * std::sqrt(j / 100.0) * (vc.aw + 4.0) * vc.fLRoot;

    // Hues below 20.14 are moved up by 360 before the eccentricity cosine, so hue 10 is evaluated
    // as 370.
    const double huePrime = hue < 20.14 ? hue + 360.0 : hue;
    const double eHue = 0.25 * (std::cos(huePrime * std::numbers::pi / 180.0 + 2.0) + 3.8);
    const double p1 = 50000.0 / 13.0 * eHue * vc.nc * vc.ncb;
    const double t = p1 * std::sqrt(a * a + b * b) / (u + 0.305);
    const double alpha = std::pow(t, 0.9) * std::pow(1.64 - std::pow(0.29, vc.n), 0.73);
    const double chroma = alpha * std::sqrt(j / 100.0);
    const double m = chroma * vc.fLRoot;
    const double s = 50.0 * std::sqrt((alpha * vc.c) / (vc.aw + 4.0));
    return {hue, chroma, j, q, m, s};
}

} // namespace tablebee::theme
