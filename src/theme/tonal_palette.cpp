/*
 * Keeps one hue and chroma, solving a tone's colour only on its first request and caching it.
 */
#include "theme/tonal_palette.h"

#include "theme/hct.h"

#include <algorithm>

namespace tablebee::theme {

TonalPalette::TonalPalette(double hue, double chroma) : m_hue(hue), m_chroma(chroma) {}

Argb TonalPalette::tone(int tone) const
{
    // Out-of-range tones share the end slots, so -5 reads tone 0.
    const auto index = static_cast<std::size_t>(std::clamp(tone, 0, 100));
    if (!m_known.test(index)) {
        m_tones[index] = solveToArgb(m_hue, m_chroma, static_cast<double>(index));
        m_known.set(index);
    }
    return m_tones[index];
}

} // namespace tablebee::theme
