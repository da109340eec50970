#include "menu_categories.h"

#include "display_texts.h"

#include "theme/hct.h"
#include "theme/tonal_palette.h"

#include <QCoreApplication>
#include <QEvent>

#include <algorithm>
#include <array>
#include <cmath>

namespace tablebee {

namespace {

struct KindEntry {
    const char *word;
    CategoryKind kind;
    const char *icon;
    theme::Argb hueSource; // the Material 500 colour whose hue and chroma the kind takes
};

// The words are the same nine that texts::categoryName translates.
constexpr std::array<KindEntry, 9> kKinds{{
    {"main", CategoryKind::main, "restaurant", 0xFFFF9800},           // orange
    {"side", CategoryKind::side, "lunchDining", 0xFF4CAF50},          // green
    {"meat", CategoryKind::meat, "setMeal", 0xFFF44336},              // red
    {"fish", CategoryKind::fish, "phishing", 0xFF2196F3},             // blue
    {"vegetable", CategoryKind::vegetable, "eco", 0xFF8BC34A},        // light green
    {"soup", CategoryKind::soup, "soupKitchen", 0xFF795548},          // brown
    {"alcohol", CategoryKind::alcohol, "localBar", 0xFF9C27B0},       // purple
    {"beverage", CategoryKind::beverage, "localCafe", 0xFF00BCD4},    // cyan
    {"dessert", CategoryKind::dessert, "cake", 0xFFE91E63},           // pink
}};
constexpr theme::Argb kGrey = 0xFF9E9E9E;

const KindEntry *entryOf(CategoryKind kind)
{
    for (const KindEntry &entry : kKinds)
        if (entry.kind == kind)
            return &entry;
    return nullptr;
}

/// A colour of `source`'s hue at `tone`, with its chroma held to what stays recognisable at
/// the light and the dark tones alike.
theme::Argb toneOf(theme::Argb source, int tone)
{
    const theme::Hct hct = theme::Hct::fromArgb(source);
    return theme::TonalPalette(hct.hue(), std::min(hct.chroma(), 60.0)).tone(tone);
}

} // namespace

CategoryKind categoryKind(const QString &stored)
{
    const QString lower = stored.toLower();
    for (const KindEntry &entry : kKinds)
        if (lower == QLatin1String(entry.word))
            return entry.kind;
    return CategoryKind::other;
}

QString categoryIconName(CategoryKind kind)
{
    const KindEntry *entry = entryOf(kind);
    return QLatin1String(entry ? entry->icon : "restaurantMenu");
}

CategoryColors categoryColors(CategoryKind kind, bool dark)
{
    const KindEntry *entry = entryOf(kind);
    const theme::Argb source = entry ? entry->hueSource : kGrey;
    // The tint at a middle tone reads as the colour on either theme and keeps 3:1 as an icon;
    // the name goes deeper under light surfaces (tones 90..98) and paler over dark ones (6..22).
    return {toneOf(source, dark ? 75 : 45), toneOf(source, dark ? 90 : 20)};
}

BadgeColors badgeColors()
{
    // Mid-dark fills with white text, the same in both themes (like the toasts).
    BadgeColors c;
    c.hot = theme::TonalPalette(theme::Hct::fromArgb(0xFFF44336).hue(), 84).tone(40);
    c.promo = theme::TonalPalette(theme::Hct::fromArgb(0xFFFF9800).hue(), 60).tone(45);
    c.soldOut = theme::TonalPalette(theme::Hct::fromArgb(kGrey).hue(), 4).tone(30);
    return c;
}

theme::Argb blend(theme::Argb top, double opacity, theme::Argb bottom)
{
    const auto mix = [opacity](int t, int b) { return int(std::lround(t * opacity + b * (1.0 - opacity))); };
    return theme::argbFromRgb(mix(theme::redFromArgb(top), theme::redFromArgb(bottom)),
                              mix(theme::greenFromArgb(top), theme::greenFromArgb(bottom)),
                              mix(theme::blueFromArgb(top), theme::blueFromArgb(bottom)));
}

QString MenuStyle::categoryName(const QString &stored)
{
    return texts::categoryName(stored);
}

QString MenuStyle::categoryIcon(const QString &stored)
{
    return categoryIconName(categoryKind(stored));
}

QColor MenuStyle::categoryColor(const QString &stored, bool dark)
{
    return QColor::fromRgba(categoryColors(categoryKind(stored), dark).tint);
}

QColor MenuStyle::categoryTextColor(const QString &stored, bool dark)
{
    return QColor::fromRgba(categoryColors(categoryKind(stored), dark).text);
}

LanguageWatch::LanguageWatch(QObject *parent) : QObject(parent)
{
    QCoreApplication::instance()->installEventFilter(this);
}

bool LanguageWatch::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == QCoreApplication::instance() && event->type() == QEvent::LanguageChange)
        Q_EMIT changed();
    return false;
}

} // namespace tablebee
