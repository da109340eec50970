#pragma once

#include "theme/color_math.h"

#include <QColor>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace tablebee {

/// The categories the menu knows by name (compared in lower case); any other stored name is
/// `other` and shows as stored.
enum class CategoryKind { main, side, meat, fish, vegetable, soup, alcohol, beverage, dessert, other };

/// The kind of a stored category name: "Main", "MAIN" and "main" are all `main`.
[[nodiscard]] CategoryKind categoryKind(const QString &stored);

/// The icon of a kind: the name of a property of the app's `Icons` ("restaurant",
/// "lunchDining" …; "restaurantMenu" for `other`).
[[nodiscard]] QString categoryIconName(CategoryKind kind);

/// The colours of a kind on the category cards, for the light or the dark theme, in the kind's
/// hue (orange, green, red, blue, light green, brown, purple, cyan, pink; grey for `other`):
/// `tint` for the icon and the card's gradient, `text` for the name — a deeper tone of the
/// same hue on the light theme, a paler one on the dark, so that the name keeps 4.5:1 over
/// the card tinted with its own colour.
struct CategoryColors {
    theme::Argb tint = 0;
    theme::Argb text = 0;
};
[[nodiscard]] CategoryColors categoryColors(CategoryKind kind, bool dark);

/// The fills of the dish badges, each under white text in both themes: hot (red), promotion
/// (orange), sold out (dark grey).
struct BadgeColors {
    theme::Argb hot = 0;
    theme::Argb promo = 0;
    theme::Argb soldOut = 0;
    theme::Argb text = 0xFFFFFFFF;
};
[[nodiscard]] BadgeColors badgeColors();

/// How a category card layers its colours over the card: the gradient runs from the tint at
/// `kTintStrong` to `kTintWeak`, the name is the text colour at `kTextOpacity`.
inline constexpr double kTintStrong = 0.20;
inline constexpr double kTintWeak = 0.10;
inline constexpr double kTextOpacity = 0.80;

/// `top` at `opacity` over the opaque `bottom`.
[[nodiscard]] theme::Argb blend(theme::Argb top, double opacity, theme::Argb bottom);

/// The menu's category display names, icons and colours and the badge colours for QML
/// (`MenuStyle`). Display names are the state layer's (`texts::categoryName`).
class MenuStyle : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QColor hotColor READ hotColor CONSTANT)
    Q_PROPERTY(QColor promoColor READ promoColor CONSTANT)
    Q_PROPERTY(QColor soldOutColor READ soldOutColor CONSTANT)
    Q_PROPERTY(QColor onBadge READ onBadge CONSTANT)
    Q_PROPERTY(qreal tintStrong READ tintStrong CONSTANT)
    Q_PROPERTY(qreal tintWeak READ tintWeak CONSTANT)
    Q_PROPERTY(qreal textOpacity READ textOpacity CONSTANT)

public:
    using QObject::QObject;

    /// The display name in the language in force (read it again when the language changes).
    Q_INVOKABLE static QString categoryName(const QString &stored);
    Q_INVOKABLE static QString categoryIcon(const QString &stored);
    /// The category's colour: its icon and the tint of its card.
    Q_INVOKABLE static QColor categoryColor(const QString &stored, bool dark);
    /// The colour of the category's name on its card (drawn at `textOpacity`).
    Q_INVOKABLE static QColor categoryTextColor(const QString &stored, bool dark);

    [[nodiscard]] static QColor hotColor() { return QColor::fromRgba(badgeColors().hot); }
    [[nodiscard]] static QColor promoColor() { return QColor::fromRgba(badgeColors().promo); }
    [[nodiscard]] static QColor soldOutColor() { return QColor::fromRgba(badgeColors().soldOut); }
    [[nodiscard]] static QColor onBadge() { return QColor::fromRgba(badgeColors().text); }
    [[nodiscard]] static qreal tintStrong() { return kTintStrong; }
    [[nodiscard]] static qreal tintWeak() { return kTintWeak; }
    [[nodiscard]] static qreal textOpacity() { return kTextOpacity; }
};

/// Tells its owner when the application's language changed (a catalogue was installed or
/// removed), so that texts translated in C++ are read again.
class LanguageWatch : public QObject {
    Q_OBJECT
public:
    explicit LanguageWatch(QObject *parent = nullptr);

Q_SIGNALS:
    void changed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

} // namespace tablebee
