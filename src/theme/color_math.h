#pragma once

#include <array>
#include <cstdint>
#include <string>

/// Conversions between sRGB, linear RGB, CIE XYZ and L* that the colour space and the schemes
/// build on. Linear RGB and XYZ components run from 0 to 100 (Y = 100 is white); L* runs from
/// 0 to 100. Colours are 0xAARRGGBB.
namespace tablebee::theme {

using Argb = std::uint32_t;
using Vec3 = std::array<double, 3>;

[[nodiscard]] constexpr Argb argbFromRgb(int red, int green, int blue)
{
    return 0xFF000000u | (static_cast<Argb>(red & 0xFF) << 16) | (static_cast<Argb>(green & 0xFF) << 8) |
           static_cast<Argb>(blue & 0xFF);
}
[[nodiscard]] constexpr int redFromArgb(Argb argb)
{
    return static_cast<int>((argb >> 16) & 0xFF);
}
[[nodiscard]] constexpr int greenFromArgb(Argb argb)
{
    return static_cast<int>((argb >> 8) & 0xFF);
}
[[nodiscard]] constexpr int blueFromArgb(Argb argb)
{
    return static_cast<int>(argb & 0xFF);
}

/// "#rrggbb" (lower case); the alpha channel is left out.
[[nodiscard]] std::string hexFromArgb(Argb argb);

/// An 8-bit sRGB channel to linear light, 0..100.
[[nodiscard]] double linearized(int rgbComponent);
/// Linear light 0..100 to the nearest 8-bit sRGB channel value (clamped to 0..255).
[[nodiscard]] int delinearized(double linearComponent);
/// Linear light 0..100 to the unrounded sRGB channel value on the 0..255 scale.
[[nodiscard]] double trueDelinearized(double linearComponent);
/// The opaque colour nearest to a linear RGB triple; components outside 0..100 are clamped.
[[nodiscard]] Argb argbFromLinrgb(const Vec3 &linrgb);

[[nodiscard]] Vec3 xyzFromArgb(Argb argb);

/// Relative luminance 0..100 from L*, and back.
[[nodiscard]] double yFromLstar(double lstar);
[[nodiscard]] double lstarFromY(double y);
[[nodiscard]] double lstarFromArgb(Argb argb);
/// The grey with the given L*.
[[nodiscard]] Argb argbFromLstar(double lstar);

/// The row vector times the matrix, each result component being the dot product with one
/// matrix row.
[[nodiscard]] Vec3 matrixMultiply(const Vec3 &row, const std::array<Vec3, 3> &matrix);

/// Degrees folded into [0, 360).
[[nodiscard]] double sanitizeDegrees(double degrees);

} // namespace tablebee::theme
