/*
 * Builds a tonal-spot Scheme from a seed colour. kRoles pairs each Scheme member, through a
 * pointer to member, with a palette and with a light and a dark tone. schemeTonalSpot builds six
 * palettes from the seed's hue and fills every member by walking that table. schemeRoles hands out
 * the same table's names and member pointers. Adding a role therefore takes both a Scheme member
 * and a kRoles row, placed in the same order.
 */
#include "theme/scheme.h"

#include "theme/hct.h"
#include "theme/tonal_palette.h"

#include <array>

namespace tablebee::theme {

namespace {

// The enumerators' order is the index into the palettes array in schemeTonalSpot. Reordering one
// without the other hands roles the wrong palette.
enum class Palette { Primary, Secondary, Tertiary, Neutral, NeutralVariant, Error };

// One row of the role table: which member, which palette, and the tone for each brightness.
struct RoleTones {
    SchemeRole role;
    Palette palette;
    // Tones are passed to TonalPalette::tone, which clamps them to 0..100.
    int light;
    int dark;
};

// clang-format off
#define TABLEBEE_ROLE(name) SchemeRole{#name, &Scheme::name}
// clang-format on

// Each role is one tone of one palette. A role's tone is chosen for contrast against what it is
// drawn on, and contrast depends on tone alone; at standard contrast these tones already give
// every pair its required ratio (4.5:1 for text, 3:1 for accents on the surface), whatever the
// seed, so no role needs its tone moved. Text on a light container is tone 30 rather than 10:
// softer, and still over 7:1 against the container's 90.
constexpr std::array kRoles{
    RoleTones{TABLEBEE_ROLE(primary), Palette::Primary, 40, 80},
    RoleTones{TABLEBEE_ROLE(onPrimary), Palette::Primary, 100, 20},
    RoleTones{TABLEBEE_ROLE(primaryContainer), Palette::Primary, 90, 30},
    RoleTones{TABLEBEE_ROLE(onPrimaryContainer), Palette::Primary, 30, 90},
    RoleTones{TABLEBEE_ROLE(secondary), Palette::Secondary, 40, 80},
    RoleTones{TABLEBEE_ROLE(onSecondary), Palette::Secondary, 100, 20},
    RoleTones{TABLEBEE_ROLE(secondaryContainer), Palette::Secondary, 90, 30},
    RoleTones{TABLEBEE_ROLE(onSecondaryContainer), Palette::Secondary, 30, 90},
    RoleTones{TABLEBEE_ROLE(tertiary), Palette::Tertiary, 40, 80},
    RoleTones{TABLEBEE_ROLE(onTertiary), Palette::Tertiary, 100, 20},
    RoleTones{TABLEBEE_ROLE(tertiaryContainer), Palette::Tertiary, 90, 30},
    RoleTones{TABLEBEE_ROLE(onTertiaryContainer), Palette::Tertiary, 30, 90},
    RoleTones{TABLEBEE_ROLE(error), Palette::Error, 40, 80},
    RoleTones{TABLEBEE_ROLE(onError), Palette::Error, 100, 20},
    RoleTones{TABLEBEE_ROLE(errorContainer), Palette::Error, 90, 30},
    RoleTones{TABLEBEE_ROLE(onErrorContainer), Palette::Error, 30, 90},
    RoleTones{TABLEBEE_ROLE(background), Palette::Neutral, 98, 6},
    RoleTones{TABLEBEE_ROLE(onBackground), Palette::Neutral, 10, 90},
    RoleTones{TABLEBEE_ROLE(surface), Palette::Neutral, 98, 6},
    RoleTones{TABLEBEE_ROLE(onSurface), Palette::Neutral, 10, 90},
    RoleTones{TABLEBEE_ROLE(surfaceVariant), Palette::NeutralVariant, 90, 30},
    RoleTones{TABLEBEE_ROLE(onSurfaceVariant), Palette::NeutralVariant, 30, 80},
    RoleTones{TABLEBEE_ROLE(surfaceDim), Palette::Neutral, 87, 6},
    RoleTones{TABLEBEE_ROLE(surfaceBright), Palette::Neutral, 98, 24},
    RoleTones{TABLEBEE_ROLE(surfaceContainerLowest), Palette::Neutral, 100, 4},
    RoleTones{TABLEBEE_ROLE(surfaceContainerLow), Palette::Neutral, 96, 10},
    RoleTones{TABLEBEE_ROLE(surfaceContainer), Palette::Neutral, 94, 12},
    RoleTones{TABLEBEE_ROLE(surfaceContainerHigh), Palette::Neutral, 92, 17},
    RoleTones{TABLEBEE_ROLE(surfaceContainerHighest), Palette::Neutral, 90, 22},
    RoleTones{TABLEBEE_ROLE(outline), Palette::NeutralVariant, 50, 60},
    RoleTones{TABLEBEE_ROLE(outlineVariant), Palette::NeutralVariant, 80, 30},
    RoleTones{TABLEBEE_ROLE(shadow), Palette::Neutral, 0, 0},
    RoleTones{TABLEBEE_ROLE(scrim), Palette::Neutral, 0, 0},
    RoleTones{TABLEBEE_ROLE(inverseSurface), Palette::Neutral, 20, 90},
    RoleTones{TABLEBEE_ROLE(inverseOnSurface), Palette::Neutral, 95, 20},
    RoleTones{TABLEBEE_ROLE(inversePrimary), Palette::Primary, 80, 40},
    RoleTones{TABLEBEE_ROLE(surfaceTint), Palette::Primary, 40, 80},
    RoleTones{TABLEBEE_ROLE(primaryFixed), Palette::Primary, 90, 90},
    RoleTones{TABLEBEE_ROLE(primaryFixedDim), Palette::Primary, 80, 80},
    RoleTones{TABLEBEE_ROLE(onPrimaryFixed), Palette::Primary, 10, 10},
    RoleTones{TABLEBEE_ROLE(onPrimaryFixedVariant), Palette::Primary, 30, 30},
    RoleTones{TABLEBEE_ROLE(secondaryFixed), Palette::Secondary, 90, 90},
    RoleTones{TABLEBEE_ROLE(secondaryFixedDim), Palette::Secondary, 80, 80},
    RoleTones{TABLEBEE_ROLE(onSecondaryFixed), Palette::Secondary, 10, 10},
    RoleTones{TABLEBEE_ROLE(onSecondaryFixedVariant), Palette::Secondary, 30, 30},
    RoleTones{TABLEBEE_ROLE(tertiaryFixed), Palette::Tertiary, 90, 90},
    RoleTones{TABLEBEE_ROLE(tertiaryFixedDim), Palette::Tertiary, 80, 80},
    RoleTones{TABLEBEE_ROLE(onTertiaryFixed), Palette::Tertiary, 10, 10},
    RoleTones{TABLEBEE_ROLE(onTertiaryFixedVariant), Palette::Tertiary, 30, 30},
};

#undef TABLEBEE_ROLE

// This compares byte sizes. With every member an Argb, a Scheme member left out of kRoles, or an
// extra row, fails the build.
static_assert(kRoles.size() * sizeof(Argb) == sizeof(Scheme), "every member of Scheme has a role");

} // namespace

// The span refers to a function-local static array, so it stays valid after the call. Rows come
// out in kRoles order, which is why kRoles keeps Scheme's declaration order.
std::span<const SchemeRole> schemeRoles()
{
    // Filled once, on the first call, by copying the role out of each kRoles row.
    static const auto roles = [] {
        std::array<SchemeRole, kRoles.size()> result{};
        for (std::size_t i = 0; i < kRoles.size(); ++i)
            result[i] = kRoles[i].role;
        return result;
    }();
    return roles;
}

Scheme schemeTonalSpot(Argb seedArgb, bool dark)
{
    // Only the seed's hue is kept. Its chroma and tone play no part, so two seeds of the same hue
    // give the same scheme.
    const double hue = Hct::fromArgb(seedArgb).hue();
    // The tertiary hue is turned by 60 and folded back, so a seed hue of 330 gives 390 and then
    // 30. The error palette does not depend on the seed.
    const std::array palettes{
        TonalPalette(hue, 36.0),                         // Palette::Primary
        TonalPalette(hue, 16.0),                         // Palette::Secondary
        TonalPalette(sanitizeDegrees(hue + 60.0), 24.0), // Palette::Tertiary
        TonalPalette(hue, 6.0),                          // Palette::Neutral
        TonalPalette(hue, 8.0),                          // Palette::NeutralVariant
        TonalPalette(25.0, 84.0),                        // Palette::Error
    };
    Scheme scheme;
    // Each row picks its palette by the enum's value and writes into the member its pointer names.
    // In the dark scheme, for example, primary takes tone 80 of the Primary palette.
    for (const RoleTones &entry : kRoles)
        scheme.*(entry.role.color) =
            palettes[static_cast<std::size_t>(entry.palette)].tone(dark ? entry.dark : entry.light);
    return scheme;
}

} // namespace tablebee::theme
