#include "kitchen_colors.h"

#include "theme/hct.h"
#include "theme/tonal_palette.h"

namespace tablebee {

KitchenPalette kitchenPalette(bool dark)
{
    // Amber, red and orange at chromas that keep them recognisable at the tones used. The
    // fills stand out on the cards of either brightness, so they are the same in both: a
    // light amber and orange with near-black text, a deep red with white text.
    const theme::TonalPalette amber(theme::Hct::fromArgb(0xFFFFB300).hue(), 60);
    const theme::TonalPalette red(theme::Hct::fromArgb(0xFFF44336).hue(), 84);
    const theme::TonalPalette orange(theme::Hct::fromArgb(0xFFFF9800).hue(), 64);
    KitchenPalette p;
    p.aging = amber.tone(80);
    p.onAging = amber.tone(10);
    p.late = red.tone(40);
    p.onLate = red.tone(100);
    p.attention = orange.tone(dark ? 70 : 72);
    p.onAttention = orange.tone(10);
    return p;
}

KitchenColors::KitchenColors(QObject *parent) : QObject(parent), m_palette(kitchenPalette(false)) {}

void KitchenColors::setDark(bool dark)
{
    if (dark == m_dark)
        return;
    m_dark = dark;
    m_palette = kitchenPalette(dark);
    Q_EMIT changed();
}

} // namespace tablebee
