/*
 * Exposes a Material 3 colour scheme and a set of status colours to QML as one object with a
 * read-only property per role. The seed and the dark flag are the only inputs. Each change of
 * either recomputes the whole scheme and status set in rebuild and emits the single changed
 * signal, which every property names as its notifier, so all bindings re-read at once. Getters
 * only convert stored ARGB values to QColor. ThemeForeign registers the C++-made instance as the
 * QML singleton Theme, which needs provide before QML first reads it.
 */
#pragma once

#include "qml_singleton.h"
#include "theme/contrast.h"
#include "theme/scheme.h"

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace tablebee {

/// The application's Material 3 colours: the tonal-spot scheme of the seed colour in the
/// brightness in force, and the status colours (toasts, connection state) beside it. QML reads
/// roles by name; every binding follows a change of brightness or seed. The seed can be
/// changed at run time (the restaurant's brand colour).
class ThemeColors : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool dark READ dark NOTIFY changed)
    /// The colour the scheme is computed from; an invalid colour restores the default.
    Q_PROPERTY(QColor seed READ seed WRITE setSeed NOTIFY changed)
    Q_PROPERTY(QColor primary READ primary NOTIFY changed)
    Q_PROPERTY(QColor onPrimary READ onPrimary NOTIFY changed)
    Q_PROPERTY(QColor primaryContainer READ primaryContainer NOTIFY changed)
    Q_PROPERTY(QColor onPrimaryContainer READ onPrimaryContainer NOTIFY changed)
    Q_PROPERTY(QColor secondary READ secondary NOTIFY changed)
    Q_PROPERTY(QColor secondaryContainer READ secondaryContainer NOTIFY changed)
    Q_PROPERTY(QColor onSecondaryContainer READ onSecondaryContainer NOTIFY changed)
    Q_PROPERTY(QColor onSecondary READ onSecondary NOTIFY changed)
    Q_PROPERTY(QColor tertiary READ tertiary NOTIFY changed)
    Q_PROPERTY(QColor error READ error NOTIFY changed)
    Q_PROPERTY(QColor onError READ onError NOTIFY changed)
    Q_PROPERTY(QColor errorContainer READ errorContainer NOTIFY changed)
    Q_PROPERTY(QColor onErrorContainer READ onErrorContainer NOTIFY changed)
    Q_PROPERTY(QColor background READ background NOTIFY changed)
    Q_PROPERTY(QColor onBackground READ onBackground NOTIFY changed)
    Q_PROPERTY(QColor surface READ surface NOTIFY changed)
    Q_PROPERTY(QColor onSurface READ onSurface NOTIFY changed)
    Q_PROPERTY(QColor onSurfaceVariant READ onSurfaceVariant NOTIFY changed)
    Q_PROPERTY(QColor surfaceContainerLow READ surfaceContainerLow NOTIFY changed)
    Q_PROPERTY(QColor surfaceContainer READ surfaceContainer NOTIFY changed)
    Q_PROPERTY(QColor surfaceContainerHigh READ surfaceContainerHigh NOTIFY changed)
    Q_PROPERTY(QColor surfaceContainerHighest READ surfaceContainerHighest NOTIFY changed)
    Q_PROPERTY(QColor outline READ outline NOTIFY changed)
    Q_PROPERTY(QColor outlineVariant READ outlineVariant NOTIFY changed)
    Q_PROPERTY(QColor inverseSurface READ inverseSurface NOTIFY changed)
    Q_PROPERTY(QColor inverseOnSurface READ inverseOnSurface NOTIFY changed)
    Q_PROPERTY(QColor inversePrimary READ inversePrimary NOTIFY changed)
    /// The success toast and snack bar, and their text.
    Q_PROPERTY(QColor success READ success NOTIFY changed)
    Q_PROPERTY(QColor onSuccess READ onSuccess NOTIFY changed)
    /// The failure toast and snack bar and the count badge, and their text.
    Q_PROPERTY(QColor failure READ failure NOTIFY changed)
    Q_PROPERTY(QColor onFailure READ onFailure NOTIFY changed)
    /// The label of a bill waiting for payment, and its text (paid bills use success).
    Q_PROPERTY(QColor pending READ pending NOTIFY changed)
    Q_PROPERTY(QColor onPending READ onPending NOTIFY changed)
    /// The connection state's text and icon on a surface, by state.
    Q_PROPERTY(QColor statusOnline READ statusOnline NOTIFY changed)
    Q_PROPERTY(QColor statusConnecting READ statusConnecting NOTIFY changed)
    Q_PROPERTY(QColor statusOffline READ statusOffline NOTIFY changed)

public:
    // The seed used at start and whenever setSeed gets an invalid colour.
    static constexpr theme::Argb kSeed = 0xFF673AB7;

    // Builds the light scheme from kSeed directly, matching the defaults of m_dark and m_seed, so
    // the stored colours agree with the inputs before any setter runs; it emits nothing.
    explicit ThemeColors(QObject *parent = nullptr);

    [[nodiscard]] bool dark() const { return m_dark; }
    // Not writable from QML, since the dark property has no WRITE; C++ sets it, and an unchanged
    // value neither rebuilds nor emits.
    void setDark(bool dark);
    // m_seed holds either kSeed or a value setSeed made opaque, so the colour read back is opaque
    // even if a translucent one was written.
    [[nodiscard]] QColor seed() const { return QColor::fromRgba(m_seed); }
    void setSeed(const QColor &seed);
    // The whole computed scheme for C++ callers; the referenced values are replaced in place on
    // the next rebuild.
    [[nodiscard]] const theme::Scheme &scheme() const { return m_scheme; }

    // Each scheme getter copies one ARGB entry of m_scheme into a QColor through c; none computes
    // anything.
    QColor primary() const { return c(m_scheme.primary); }
    QColor onPrimary() const { return c(m_scheme.onPrimary); }
    QColor primaryContainer() const { return c(m_scheme.primaryContainer); }
    QColor onPrimaryContainer() const { return c(m_scheme.onPrimaryContainer); }
    QColor secondary() const { return c(m_scheme.secondary); }
    QColor secondaryContainer() const { return c(m_scheme.secondaryContainer); }
    QColor onSecondaryContainer() const { return c(m_scheme.onSecondaryContainer); }
    QColor onSecondary() const { return c(m_scheme.onSecondary); }
    QColor tertiary() const { return c(m_scheme.tertiary); }
    QColor error() const { return c(m_scheme.error); }
    QColor onError() const { return c(m_scheme.onError); }
    QColor errorContainer() const { return c(m_scheme.errorContainer); }
    QColor onErrorContainer() const { return c(m_scheme.onErrorContainer); }
    QColor background() const { return c(m_scheme.background); }
    QColor onBackground() const { return c(m_scheme.onBackground); }
    QColor surface() const { return c(m_scheme.surface); }
    QColor onSurface() const { return c(m_scheme.onSurface); }
    QColor onSurfaceVariant() const { return c(m_scheme.onSurfaceVariant); }
    QColor surfaceContainerLow() const { return c(m_scheme.surfaceContainerLow); }
    QColor surfaceContainer() const { return c(m_scheme.surfaceContainer); }
    QColor surfaceContainerHigh() const { return c(m_scheme.surfaceContainerHigh); }
    QColor surfaceContainerHighest() const { return c(m_scheme.surfaceContainerHighest); }
    QColor outline() const { return c(m_scheme.outline); }
    QColor outlineVariant() const { return c(m_scheme.outlineVariant); }
    QColor inverseSurface() const { return c(m_scheme.inverseSurface); }
    QColor inverseOnSurface() const { return c(m_scheme.inverseOnSurface); }
    QColor inversePrimary() const { return c(m_scheme.inversePrimary); }
    // The status getters read m_status, which follows only the dark flag, not the seed.
    QColor success() const { return c(m_status.success); }
    QColor onSuccess() const { return c(m_status.onSuccess); }
    QColor failure() const { return c(m_status.failure); }
    QColor onFailure() const { return c(m_status.onFailure); }
    QColor pending() const { return c(m_status.pending); }
    QColor onPending() const { return c(m_status.onPending); }
    QColor statusOnline() const { return c(m_status.online); }
    QColor statusConnecting() const { return c(m_status.connecting); }
    QColor statusOffline() const { return c(m_status.offline); }

Q_SIGNALS:
    // One notifier for every property, so any change makes QML re-read all of them.
    void changed();

private:
    // Reads the value as 0xAARRGGBB, alpha included.
    static QColor c(theme::Argb argb) { return QColor::fromRgba(argb); }

    // Recomputes both colour sets from m_seed and m_dark and emits changed; the setters call it
    // only after a real change.
    void rebuild();

    // Inputs are the brightness and the opaque seed; m_scheme and m_status are derived from them
    // and replaced together.
    bool m_dark = false;
    theme::Argb m_seed = kSeed;
    theme::Scheme m_scheme;
    theme::StatusColors m_status;
};

// Gives QML the instance handed to provide as the singleton Theme, with ThemeColors's properties.
struct ThemeForeign : QmlSingleton<ThemeColors> {
    Q_GADGET
    QML_FOREIGN(tablebee::ThemeColors)
    QML_SINGLETON
    QML_NAMED_ELEMENT(Theme)
};

} // namespace tablebee
