// Which catalogue a locale gets.

#include "app_localizations.h"

#include <QTest>

using namespace tablebee;

class TestAppLocalizations : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The supported catalogues in a fixed order, English first: 22 names, with zh_Hant the only
    // one that carries a script.
    void supportedOrder()
    {
        QStringList names;
        for (const auto &s : AppLocalizations::supportedLocales())
            names.append(s.name());
        QCOMPARE(names, QStringList({"en", "zh", "zh_Hant", "ja", "ko", "es", "fr", "de", "it", "pt", "ru",
                                     "ar", "hi", "id", "ms", "th", "vi", "pl", "cs", "sk", "uk", "ta"}));
    }

    // Language codes match in any letter case. The withdrawn code "in" maps to "id", while "iw"
    // finds no catalogue. A script matters only for Chinese: Hant picks zh_Hant, and Hans or no
    // script gives plain zh.
    void lookup_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("script");
        QTest::addColumn<bool>("supported");
        QTest::addColumn<QString>("catalogue"); // "" when none serves it
        QTest::newRow("english") << "en" << "" << true << "en";
        QTest::newRow("upper case") << "DE" << "" << true << "de";
        QTest::newRow("withdrawn in → id") << "in" << "" << true << "id";
        QTest::newRow("withdrawn iw → he") << "iw" << "" << false << "";
        QTest::newRow("chinese") << "zh" << "" << true << "zh";
        QTest::newRow("chinese simplified") << "zh" << "Hans" << true << "zh";
        QTest::newRow("chinese traditional") << "zh" << "Hant" << true << "zh_Hant";
        QTest::newRow("script elsewhere ignored") << "ja" << "Hant" << true << "ja";
        QTest::newRow("tamil") << "ta" << "" << true << "ta";
        QTest::newRow("dutch") << "nl" << "" << false << "";
    }
    // isSupported and lookup must agree on every row, and a failed lookup's message names the
    // language asked for.
    void lookup()
    {
        QFETCH(QString, language);
        QFETCH(QString, script);
        QFETCH(bool, supported);
        QFETCH(QString, catalogue);
        QCOMPARE(AppLocalizations::isSupported(language), supported);
        const Result<QString> found = AppLocalizations::lookup(language, script);
        QCOMPARE(found.ok(), !catalogue.isEmpty());
        if (found)
            QCOMPARE(found.value(), catalogue);
        else
            QVERIFY2(found.error().contains(language), qPrintable(found.error()));
    }

    // A supported stored choice wins over the system. An unsupported one falls back to the
    // preferred list, taken in order with regions dropped, except that zh_TW and a Hant script
    // lead to zh_Hant. With no match, or nothing preferred, English is chosen.
    void resolve_data()
    {
        QTest::addColumn<QString>("stored"); // "-" for none
        QTest::addColumn<QStringList>("preferred");
        QTest::addColumn<QString>("catalogue");
        QTest::newRow("stored wins") << "fr" << QStringList{"de-DE"} << "fr";
        QTest::newRow("stored withdrawn code") << "in" << QStringList{"de-DE"} << "id";
        QTest::newRow("stored unsupported: system") << "nl" << QStringList{"de-DE"} << "de";
        QTest::newRow("system region ignored") << "-" << QStringList{"pt-BR"} << "pt";
        QTest::newRow("system first match") << "-" << QStringList{"nl-NL", "sv", "uk-UA", "en"} << "uk";
        QTest::newRow("system Hant") << "-" << QStringList{"zh-Hant-HK"} << "zh_Hant";
        QTest::newRow("system Taiwan") << "-" << QStringList{"zh_TW"} << "zh_Hant";
        QTest::newRow("system Hans") << "-" << QStringList{"zh-Hans-CN"} << "zh";
        QTest::newRow("system POSIX name") << "-" << QStringList{"ta_IN"} << "ta";
        QTest::newRow("no match: English") << "-" << QStringList{"nl-NL", "sv-SE"} << "en";
        QTest::newRow("nothing preferred") << "-" << QStringList{} << "en";
    }
    void resolve()
    {
        QFETCH(QString, stored);
        QFETCH(QStringList, preferred);
        QFETCH(QString, catalogue);
        const std::optional<QString> code = stored == QLatin1String("-") ? std::nullopt : std::optional<QString>(stored);
        QCOMPARE(AppLocalizations::resolve(code, preferred), catalogue);
    }

    // Among all the supported locales, Arabic alone is written right to left.
    void rightToLeftOnlyForArabic()
    {
        for (const auto &s : AppLocalizations::supportedLocales())
            QCOMPARE(AppLocalizations::qlocale(s.name()).textDirection() == Qt::RightToLeft, s.language == "ar");
    }
};

QTEST_GUILESS_MAIN(TestAppLocalizations)
#include "tst_app_localizations.moc"
