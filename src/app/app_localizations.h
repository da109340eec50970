#pragma once

#include "util/result.h"

#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <optional>

namespace tablebee {

/// The catalogues the application ships and how a locale finds its own.
///
/// A catalogue is named canonically: "zh_Hant" for Traditional Chinese, the language code for
/// the others; its texts live in the compiled translation `tablebee_<name>.qm`.
class AppLocalizations {
public:
    struct Supported {
        QString language;
        QString script; ///< "" or "Hant"
        [[nodiscard]] QString name() const { return script.isEmpty() ? language : language + u'_' + script; }
    };

    /// The 22 supported locales in their declared order; the first (English) is the fallback.
    [[nodiscard]] static const QList<Supported> &supportedLocales();

    /// A language code with withdrawn ISO 639 codes replaced ("in" → "id", "iw" → "he", …).
    [[nodiscard]] static QString canonicalLanguage(const QString &language);

    /// Whether a catalogue exists for the language of `language` (script ignored).
    [[nodiscard]] static bool isSupported(const QString &language);

    /// The catalogue's name for a locale given as language and script ("zh" with script
    /// "Hant" gives "zh_Hant", any other Chinese "zh"); an error naming the locale when no
    /// catalogue serves it.
    [[nodiscard]] static Result<QString> lookup(const QString &language, const QString &script = {});

    /// The catalogue for the device's preferred locales (BCP 47 or POSIX names, best first):
    /// the first one that has a catalogue, Traditional Chinese for a locale written in Hant,
    /// English when none has one.
    [[nodiscard]] static QString resolveSystem(const QStringList &preferred);

    /// The catalogue in force: the stored language code when one has a catalogue, else the
    /// system's resolution.
    [[nodiscard]] static QString resolve(const std::optional<QString> &stored, const QStringList &preferred);

    /// The locale a catalogue stands for (for number formats and text direction).
    [[nodiscard]] static QLocale qlocale(const QString &catalogue);
};

} // namespace tablebee
