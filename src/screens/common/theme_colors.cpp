/*
 * Keeps the Material scheme and status colours in step with the seed and brightness, recomputing
 * both together and announcing them with one signal.
 */
#include "theme_colors.h"

namespace tablebee {

ThemeColors::ThemeColors(QObject *parent)
    : QObject(parent), m_scheme(theme::schemeTonalSpot(kSeed, false)), m_status(theme::statusColors(false))
{
}

void ThemeColors::setDark(bool dark)
{
    if (dark == m_dark)
        return;
    m_dark = dark;
    rebuild();
}

void ThemeColors::setSeed(const QColor &seed)
{
    // The scheme is computed from an opaque colour.
    const theme::Argb argb = seed.isValid() ? (seed.rgb() | 0xFF000000u) : kSeed;
    // Colours that differ only in alpha give the same value here, so they cause no rebuild.
    if (argb == m_seed)
        return;
    m_seed = argb;
    rebuild();
}

void ThemeColors::rebuild()
{
    m_scheme = theme::schemeTonalSpot(m_seed, m_dark);
    m_status = theme::statusColors(m_dark);
    Q_EMIT changed();
}

} // namespace tablebee
