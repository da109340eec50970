/*
 * Converts between 8-bit sRGB channels, linear light, CIE XYZ and L*. A channel goes through
 * linearized to linear light, and then through matrixMultiply with the sRGB rows to XYZ. L* comes
 * from Y through labF, and the way back runs through labInvf and delinearized, which rounds and
 * clamps.
 */
#include "theme/color_math.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace tablebee::theme {

namespace {

// sRGB primaries with the D65 white, on the 0..100 scale.
constexpr std::array<Vec3, 3> kSrgbToXyz{{
    {0.41233895, 0.35762064, 0.18051042},
    {0.2126, 0.7152, 0.0722},
    {0.01932141, 0.11916382, 0.95034478},
}};

// CIE L* constants: the break point between the cube-root and the linear part, and the slope
// of the linear part.
constexpr double kEpsilon = 216.0 / 24389.0;
constexpr double kKappa = 24389.0 / 27.0;

// Y 100 gives t 1, whose cube root is 1, so L* is 116 - 16 = 100.
double labF(double t)
{
    return t > kEpsilon ? std::cbrt(t) : (kKappa * t + 16.0) / 116.0;
}

double labInvf(double ft)
{
    const double ft3 = ft * ft * ft;
    return ft3 > kEpsilon ? ft3 : (116.0 * ft - 16.0) / kKappa;
}

} // namespace

std::string hexFromArgb(Argb argb)
{
    // The seven characters of "#rrggbb" plus the terminator fill the eight bytes exactly.
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", redFromArgb(argb), greenFromArgb(argb), blueFromArgb(argb));
    return text;
}

double linearized(int rgbComponent)
{
    const double normalized = rgbComponent / 255.0;
    // Below this break point the sRGB decoding is linear. Channel 255 gives 100 and channel 0
    // gives 0.
    if (normalized <= 0.040449936)
        return normalized / 12.92 * 100.0;
    return std::pow((normalized + 0.055) / 1.055, 2.4) * 100.0;
}

double trueDelinearized(double linearComponent)
{
    const double normalized = linearComponent / 100.0;
    const double encoded =
        normalized <= 0.0031308 ? normalized * 12.92 : 1.055 * std::pow(normalized, 1.0 / 2.4) - 0.055;
    return encoded * 255.0;
}

int delinearized(double linearComponent)
{
    // Rounds first, then clamps, so linear values below 0 or above 100 still give channel 0 or
    // 255.
    return std::clamp(static_cast<int>(std::round(trueDelinearized(linearComponent))), 0, 255);
}

Argb argbFromLinrgb(const Vec3 &linrgb)
{
    return argbFromRgb(delinearized(linrgb[0]), delinearized(linrgb[1]), delinearized(linrgb[2]));
}

Vec3 xyzFromArgb(Argb argb)
{
    return matrixMultiply(
        {linearized(redFromArgb(argb)), linearized(greenFromArgb(argb)), linearized(blueFromArgb(argb))}, kSrgbToXyz);
}

double yFromLstar(double lstar)
{
    // This inverts lstarFromY: L* 100 gives 100 × labInvf(1) = 100.
    return 100.0 * labInvf((lstar + 16.0) / 116.0);
}

double lstarFromY(double y)
{
    return labF(y / 100.0) * 116.0 - 16.0;
}

double lstarFromArgb(Argb argb)
{
    return lstarFromY(xyzFromArgb(argb)[1]);
}

Argb argbFromLstar(double lstar)
{
    // L* 50 gives Y of about 18.42, which encodes to channel 119, so the grey is 0xFF777777.
    const int component = delinearized(yFromLstar(lstar));
    return argbFromRgb(component, component, component);
}

Vec3 matrixMultiply(const Vec3 &row, const std::array<Vec3, 3> &matrix)
{
    Vec3 result{};
    for (std::size_t i = 0; i < 3; ++i)
        result[i] = row[0] * matrix[i][0] + row[1] * matrix[i][1] + row[2] * matrix[i][2];
    return result;
}

double sanitizeDegrees(double degrees)
{
    // fmod keeps the sign of its argument, hence the second step: -30 becomes 330, and 370 becomes
    // 10.
    degrees = std::fmod(degrees, 360.0);
    return degrees < 0 ? degrees + 360.0 : degrees;
}

} // namespace tablebee::theme
