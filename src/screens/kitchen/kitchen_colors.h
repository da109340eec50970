#pragma once

#include "theme/color_math.h"

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace tablebee {

/// The kitchen board's own colours beside the theme's: the age of an order (aging after ten
/// minutes, late after twenty) and the orange of what needs the cook's eye (the cooking label,
/// the "NEW" marker). Each fill comes with the text drawn on it, at a tone chosen for contrast
/// (at least 4.5:1) in both brightnesses.
struct KitchenPalette {
    theme::Argb aging = 0;
    theme::Argb onAging = 0;
    theme::Argb late = 0;
    theme::Argb onLate = 0;
    theme::Argb attention = 0;
    theme::Argb onAttention = 0;
};

[[nodiscard]] KitchenPalette kitchenPalette(bool dark);

/// The palette for QML: set `dark` from the theme, read the colours.
class KitchenColors : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool dark READ dark WRITE setDark NOTIFY changed)
    Q_PROPERTY(QColor aging READ aging NOTIFY changed)
    Q_PROPERTY(QColor onAging READ onAging NOTIFY changed)
    Q_PROPERTY(QColor late READ late NOTIFY changed)
    Q_PROPERTY(QColor onLate READ onLate NOTIFY changed)
    Q_PROPERTY(QColor attention READ attention NOTIFY changed)
    Q_PROPERTY(QColor onAttention READ onAttention NOTIFY changed)
    QML_ELEMENT

public:
    explicit KitchenColors(QObject *parent = nullptr);

    [[nodiscard]] bool dark() const { return m_dark; }
    void setDark(bool dark);
    [[nodiscard]] QColor aging() const { return QColor::fromRgba(m_palette.aging); }
    [[nodiscard]] QColor onAging() const { return QColor::fromRgba(m_palette.onAging); }
    [[nodiscard]] QColor late() const { return QColor::fromRgba(m_palette.late); }
    [[nodiscard]] QColor onLate() const { return QColor::fromRgba(m_palette.onLate); }
    [[nodiscard]] QColor attention() const { return QColor::fromRgba(m_palette.attention); }
    [[nodiscard]] QColor onAttention() const { return QColor::fromRgba(m_palette.onAttention); }

Q_SIGNALS:
    void changed();

private:
    bool m_dark = false;
    KitchenPalette m_palette;
};

} // namespace tablebee
