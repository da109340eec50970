#pragma once

#include "qml_singleton.h"
#include "theme/scheme.h"

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace tablebee {

/// The application's Material 3 colours: the tonal-spot scheme of the seed colour in the
/// brightness in force. QML reads roles by name; every binding follows a change of brightness.
class ThemeColors : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool dark READ dark NOTIFY changed)
    Q_PROPERTY(QColor primary READ primary NOTIFY changed)
    Q_PROPERTY(QColor onPrimary READ onPrimary NOTIFY changed)
    Q_PROPERTY(QColor primaryContainer READ primaryContainer NOTIFY changed)
    Q_PROPERTY(QColor onPrimaryContainer READ onPrimaryContainer NOTIFY changed)
    Q_PROPERTY(QColor secondary READ secondary NOTIFY changed)
    Q_PROPERTY(QColor secondaryContainer READ secondaryContainer NOTIFY changed)
    Q_PROPERTY(QColor onSecondaryContainer READ onSecondaryContainer NOTIFY changed)
    Q_PROPERTY(QColor tertiary READ tertiary NOTIFY changed)
    Q_PROPERTY(QColor error READ error NOTIFY changed)
    Q_PROPERTY(QColor background READ background NOTIFY changed)
    Q_PROPERTY(QColor onBackground READ onBackground NOTIFY changed)
    Q_PROPERTY(QColor surface READ surface NOTIFY changed)
    Q_PROPERTY(QColor onSurface READ onSurface NOTIFY changed)
    Q_PROPERTY(QColor onSurfaceVariant READ onSurfaceVariant NOTIFY changed)
    Q_PROPERTY(QColor surfaceContainerLow READ surfaceContainerLow NOTIFY changed)
    Q_PROPERTY(QColor surfaceContainer READ surfaceContainer NOTIFY changed)
    Q_PROPERTY(QColor surfaceContainerHigh READ surfaceContainerHigh NOTIFY changed)
    Q_PROPERTY(QColor outline READ outline NOTIFY changed)
    Q_PROPERTY(QColor outlineVariant READ outlineVariant NOTIFY changed)
    Q_PROPERTY(QColor inverseSurface READ inverseSurface NOTIFY changed)
    Q_PROPERTY(QColor inverseOnSurface READ inverseOnSurface NOTIFY changed)
    Q_PROPERTY(QColor inversePrimary READ inversePrimary NOTIFY changed)

public:
    static constexpr theme::Argb kSeed = 0xFF673AB7;

    explicit ThemeColors(QObject *parent = nullptr);

    [[nodiscard]] bool dark() const { return m_dark; }
    void setDark(bool dark);
    [[nodiscard]] const theme::Scheme &scheme() const { return m_scheme; }

    QColor primary() const { return c(m_scheme.primary); }
    QColor onPrimary() const { return c(m_scheme.onPrimary); }
    QColor primaryContainer() const { return c(m_scheme.primaryContainer); }
    QColor onPrimaryContainer() const { return c(m_scheme.onPrimaryContainer); }
    QColor secondary() const { return c(m_scheme.secondary); }
    QColor secondaryContainer() const { return c(m_scheme.secondaryContainer); }
    QColor onSecondaryContainer() const { return c(m_scheme.onSecondaryContainer); }
    QColor tertiary() const { return c(m_scheme.tertiary); }
    QColor error() const { return c(m_scheme.error); }
    QColor background() const { return c(m_scheme.background); }
    QColor onBackground() const { return c(m_scheme.onBackground); }
    QColor surface() const { return c(m_scheme.surface); }
    QColor onSurface() const { return c(m_scheme.onSurface); }
    QColor onSurfaceVariant() const { return c(m_scheme.onSurfaceVariant); }
    QColor surfaceContainerLow() const { return c(m_scheme.surfaceContainerLow); }
    QColor surfaceContainer() const { return c(m_scheme.surfaceContainer); }
    QColor surfaceContainerHigh() const { return c(m_scheme.surfaceContainerHigh); }
    QColor outline() const { return c(m_scheme.outline); }
    QColor outlineVariant() const { return c(m_scheme.outlineVariant); }
    QColor inverseSurface() const { return c(m_scheme.inverseSurface); }
    QColor inverseOnSurface() const { return c(m_scheme.inverseOnSurface); }
    QColor inversePrimary() const { return c(m_scheme.inversePrimary); }

Q_SIGNALS:
    void changed();

private:
    static QColor c(theme::Argb argb) { return QColor::fromRgba(argb); }

    bool m_dark = false;
    theme::Scheme m_scheme;
};

struct ThemeForeign : QmlSingleton<ThemeColors> {
    Q_GADGET
    QML_FOREIGN(tablebee::ThemeColors)
    QML_SINGLETON
    QML_NAMED_ELEMENT(Theme)
};

} // namespace tablebee
