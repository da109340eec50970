#include "theme_colors.h"

namespace tablebee {

ThemeColors::ThemeColors(QObject *parent) : QObject(parent), m_scheme(theme::schemeTonalSpot(kSeed, false)) {}

void ThemeColors::setDark(bool dark)
{
    if (dark == m_dark)
        return;
    m_dark = dark;
    m_scheme = theme::schemeTonalSpot(kSeed, dark);
    Q_EMIT changed();
}

} // namespace tablebee
