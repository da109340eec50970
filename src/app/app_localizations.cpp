/*
 * Maps locale names, whether stored by the user or reported by the system, onto a fixed list of
 * catalogue codes. canonicalLanguage lowercases a language and swaps withdrawn ISO codes for their
 * replacements. split breaks a name into language and script, and lookup picks "zh_Hant" or the
 * bare language. resolve tries the stored name first, then each preferred name in order, and falls
 * back to the first listed entry. qlocale turns a catalogue code back into a QLocale.
 */
#include "app_localizations.h"

#include <QHash>

namespace tablebee {

const QList<AppLocalizations::Supported> &AppLocalizations::supportedLocales()
{
    // Built once, on first use; "zh_Hant" becomes language "zh" with "Hant" as its second part,
    // and every other code gets an empty one.
    static const QList<Supported> locales = [] {
        QList<Supported> all;
        for (const char *code : {"en", "zh", "zh_Hant", "ja", "ko", "es", "fr", "de", "it", "pt", "ru", "ar", "hi",
                                 "id", "ms", "th", "vi", "pl", "cs", "sk", "uk", "ta"}) {
            const QStringList parts = QString::fromLatin1(code).split(u'_');
            all.append({parts.at(0), parts.size() > 1 ? parts.at(1) : QString()});
        }
        return all;
    }();
    return locales;
}

QString AppLocalizations::canonicalLanguage(const QString &language)
{
    // ISO 639 codes withdrawn and replaced; systems still report some of them.
    static const QHash<QString, QString> withdrawn{
        {QStringLiteral("in"), QStringLiteral("id")}, {QStringLiteral("iw"), QStringLiteral("he")},
        {QStringLiteral("ji"), QStringLiteral("yi")}, {QStringLiteral("jw"), QStringLiteral("jv")},
        {QStringLiteral("mo"), QStringLiteral("ro")},
    };
    // Lowercasing first means "IN" and "in" both become "id"; codes not in the table come back
    // lowercased.
    const QString lower = language.toLower();
    return withdrawn.value(lower, lower);
}

bool AppLocalizations::isSupported(const QString &language)
{
    const QString code = canonicalLanguage(language);
    for (const Supported &s : supportedLocales()) {
        // Only the language is compared, so "zh" matches here and the script is settled later by
        // lookup.
        if (s.language == code)
            return true;
    }
    return false;
}

Result<QString> AppLocalizations::lookup(const QString &language, const QString &script)
{
    const QString code = canonicalLanguage(language);
    // Any script other than Hant (for example "Hans") falls through to plain "zh".
    if (code == QLatin1String("zh") && script.compare(QLatin1String("Hant"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("zh_Hant");
    if (!isSupported(code)) {
        const QString locale = script.isEmpty() ? language : language + u'_' + script;
        return fail(QStringLiteral("no catalogue for the locale \"%1\"").arg(locale));
    }
    return code;
}

namespace {

/// Language and script of a preferred-locale name such as "zh-Hant-TW", "pt_BR" or "in".
std::pair<QString, QString> split(const QString &name)
{
    const QStringList parts = QString(name).replace(u'-', u'_').split(u'_', Qt::SkipEmptyParts);
    if (parts.isEmpty())
        return {};
    QString script;
    // A four-letter second part counts as a script: "zh-Hant-TW" gives ("zh", "Hant"), and "pt_BR"
    // gives ("pt", empty).
    if (parts.size() > 1 && parts.at(1).size() == 4)
        script = parts.at(1);
    else if (parts.at(0).compare(QLatin1String("zh"), Qt::CaseInsensitive) == 0 && parts.size() > 1) {
        // A region alone implies the script Traditional Chinese is written in there.
        const QString region = parts.at(1).toUpper();
        if (region == QLatin1String("TW") || region == QLatin1String("HK") || region == QLatin1String("MO"))
            script = QStringLiteral("Hant");
    }
    return {parts.at(0), script};
}

} // namespace

QString AppLocalizations::resolveSystem(const QStringList &preferred)
{
    for (const QString &name : preferred) {
        const auto [language, script] = split(name);
        if (language.isEmpty() || !isSupported(language))
            continue;
        // isSupported has already passed for this same language, so lookup cannot fail and value()
        // is safe to call.
        return lookup(language, script).value();
    }
    return supportedLocales().constFirst().name();
}

QString AppLocalizations::resolve(const std::optional<QString> &stored, const QStringList &preferred)
{
    if (stored && !stored->isEmpty()) {
        const auto [language, script] = split(*stored);
        if (!language.isEmpty() && isSupported(language))
            return lookup(language, script).value();
    }
    return resolveSystem(preferred);
}

QLocale AppLocalizations::qlocale(const QString &catalogue)
{
    // The only code with a script part is built from explicit enums, pairing Traditional Han
    // script with Taiwan.
    if (catalogue == QLatin1String("zh_Hant"))
        return QLocale(QLocale::Chinese, QLocale::TraditionalHanScript, QLocale::Taiwan);
    return QLocale(catalogue);
}

} // namespace tablebee
