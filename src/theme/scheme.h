#pragma once

#include "theme/color_math.h"

#include <span>
#include <string_view>

namespace tablebee::theme {

/// The colour of every role of a Material colour scheme, opaque 0xFFRRGGBB.
struct Scheme {
    Argb primary = 0;
    Argb onPrimary = 0;
    Argb primaryContainer = 0;
    Argb onPrimaryContainer = 0;
    Argb secondary = 0;
    Argb onSecondary = 0;
    Argb secondaryContainer = 0;
    Argb onSecondaryContainer = 0;
    Argb tertiary = 0;
    Argb onTertiary = 0;
    Argb tertiaryContainer = 0;
    Argb onTertiaryContainer = 0;
    Argb error = 0;
    Argb onError = 0;
    Argb errorContainer = 0;
    Argb onErrorContainer = 0;
    Argb background = 0;
    Argb onBackground = 0;
    Argb surface = 0;
    Argb onSurface = 0;
    Argb surfaceVariant = 0;
    Argb onSurfaceVariant = 0;
    Argb surfaceDim = 0;
    Argb surfaceBright = 0;
    Argb surfaceContainerLowest = 0;
    Argb surfaceContainerLow = 0;
    Argb surfaceContainer = 0;
    Argb surfaceContainerHigh = 0;
    Argb surfaceContainerHighest = 0;
    Argb outline = 0;
    Argb outlineVariant = 0;
    Argb shadow = 0;
    Argb scrim = 0;
    Argb inverseSurface = 0;
    Argb inverseOnSurface = 0;
    Argb inversePrimary = 0;
    Argb surfaceTint = 0;
    /// Accent colours that stay the same in the light and the dark scheme.
    Argb primaryFixed = 0;
    Argb primaryFixedDim = 0;
    Argb onPrimaryFixed = 0;
    Argb onPrimaryFixedVariant = 0;
    Argb secondaryFixed = 0;
    Argb secondaryFixedDim = 0;
    Argb onSecondaryFixed = 0;
    Argb onSecondaryFixedVariant = 0;
    Argb tertiaryFixed = 0;
    Argb tertiaryFixedDim = 0;
    Argb onTertiaryFixed = 0;
    Argb onTertiaryFixedVariant = 0;

    friend bool operator==(const Scheme &, const Scheme &) = default;
};

/// A role's name (as the member is called) and where its colour sits in a Scheme, for code
/// that goes through every role, such as a theme object handing them to QML by name.
struct SchemeRole {
    std::string_view name;
    Argb Scheme::*color;
};

/// Every role of Scheme, in declaration order.
[[nodiscard]] std::span<const SchemeRole> schemeRoles();

/// The tonal-spot scheme at standard contrast: a calm scheme whose accents keep the seed's hue
/// at moderate chroma (primary 36, secondary 16, tertiary 24 with the hue turned by 60°),
/// near-grey neutrals tinted with the seed's hue, and a fixed red for errors.
[[nodiscard]] Scheme schemeTonalSpot(Argb seedArgb, bool dark);

} // namespace tablebee::theme
