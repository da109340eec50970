// Every shipped catalogue against the English one: the same message ids, a finished
// translation for each, and the same %1… arguments, so that qtTrId(...).arg(...) fills in
// every value in every language; counted messages with as many plural forms as the language
// has, each finished and the general one holding the count (%n).

#include <QDir>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QXmlStreamReader>

namespace {

// The supported locales, in the order the application declares them.
const QStringList kLocales =
    QStringLiteral("en zh zh_Hant ja ko es fr de it pt ru ar hi id ms th vi pl cs sk uk ta").split(u' ');

// The catalogues that render the product name in their own script; all others keep it in Latin letters.
const QStringList kLocalScriptName = QStringLiteral("zh zh_Hant ja ko ru ar hi th uk ta").split(u' ');

struct Message {
    QString source;
    QString translation; // of a counted message: its plural forms joined by newlines
    QString type; // the translation's type attribute ("unfinished", "vanished"...); empty when finished
    bool numerus = false;
    QStringList forms; // the plural forms of a counted message, in the language's order
};

// How many plural forms each language's catalogue gives a counted message (the numerus rules
// that lrelease applies for the language).
int pluralForms(const QString &locale)
{
    static const QHash<QString, int> forms{
        {QStringLiteral("ar"), 6}, {QStringLiteral("ru"), 3}, {QStringLiteral("uk"), 3}, {QStringLiteral("pl"), 3},
        {QStringLiteral("cs"), 3}, {QStringLiteral("sk"), 3}, {QStringLiteral("zh"), 1}, {QStringLiteral("zh_Hant"), 1},
        {QStringLiteral("ja"), 1}, {QStringLiteral("ko"), 1}, {QStringLiteral("th"), 1}, {QStringLiteral("vi"), 1},
        {QStringLiteral("id"), 1}, {QStringLiteral("ms"), 1},
    };
    return forms.value(locale, 2);
}

// What is wrong with a counted message's forms, or "".
QString pluralProblem(const QString &locale, const Message &message)
{
    if (message.forms.size() != pluralForms(locale))
        return QStringLiteral("%1 plural forms, the language has %2").arg(message.forms.size()).arg(pluralForms(locale));
    for (const QString &form : message.forms) {
        if (form.trimmed().isEmpty())
            return QStringLiteral("an empty plural form");
    }
    // The last form covers the general case (many, other): it must show the number.
    if (!message.forms.constLast().contains(QStringLiteral("%n")))
        return QStringLiteral("the general plural form does not hold %n");
    return {};
}

struct Catalogue {
    QString language;
    QStringList ids; // in file order, duplicates kept
    QHash<QString, Message> messages;
    QString error; // empty when the whole file was read
};

QString catalogueFile(const QString &locale)
{
    return QDir(QStringLiteral(TABLEBEE_TRANSLATIONS_DIR)).filePath(QStringLiteral("tablebee_%1.ts").arg(locale));
}

Catalogue readCatalogue(const QString &path)
{
    Catalogue catalogue;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        catalogue.error = path + QStringLiteral(": ") + file.errorString();
        return catalogue;
    }
    QXmlStreamReader xml(&file);
    QString id;
    Message message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const auto name = xml.name();
            if (name == u"TS") {
                catalogue.language = xml.attributes().value(QLatin1StringView("language")).toString();
            } else if (name == u"message") {
                id = xml.attributes().value(QLatin1StringView("id")).toString();
                message = {};
                message.numerus = xml.attributes().value(QLatin1StringView("numerus")) == u"yes";
                if (id.isEmpty())
                    xml.raiseError(QStringLiteral("a message without an id"));
            } else if (name == u"source") {
                message.source = xml.readElementText();
            } else if (name == u"translation") {
                message.type = xml.attributes().value(QLatin1StringView("type")).toString();
                if (!message.numerus)
                    message.translation = xml.readElementText();
            } else if (name == u"numerusform") {
                message.forms.append(xml.readElementText());
                message.translation = message.forms.join(u'\n');
            }
        } else if (xml.isEndElement() && xml.name() == u"message") {
            catalogue.ids.append(id);
            catalogue.messages.insert(id, message);
        }
    }
    if (xml.hasError())
        catalogue.error = QStringLiteral("%1:%2:%3: %4")
                              .arg(path)
                              .arg(xml.lineNumber())
                              .arg(xml.columnNumber())
                              .arg(xml.errorString());
    return catalogue;
}

// The distinct %n place markers of a text, sorted.
QStringList argumentsOf(const QString &text)
{
    static const QRegularExpression marker(QStringLiteral("%(\\d+)"));
    QStringList found;
    for (const auto &match : marker.globalMatch(text)) {
        if (!found.contains(match.captured()))
            found.append(match.captured());
    }
    found.sort();
    return found;
}

QStringList duplicatesOf(const QStringList &ids)
{
    QSet<QString> seen;
    QStringList twice;
    for (const QString &id : ids) {
        if (seen.contains(id) && !twice.contains(id))
            twice.append(id);
        seen.insert(id);
    }
    return twice;
}

QStringList localesInFolder()
{
    QStringList locales;
    const auto files = QDir(QStringLiteral(TABLEBEE_TRANSLATIONS_DIR))
                           .entryList({QStringLiteral("tablebee_*.ts")}, QDir::Files, QDir::Name);
    for (const QString &file : files)
        locales.append(file.mid(9, file.size() - 9 - 3));
    return locales;
}

} // namespace

class TestCatalogues : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void everyLocaleHasACatalogue();
    void englishTranslatesToItself();
    void matchesEnglish_data();
    void matchesEnglish();

private:
    Catalogue m_english;
};

void TestCatalogues::initTestCase()
{
    m_english = readCatalogue(catalogueFile(QStringLiteral("en")));
    QVERIFY2(m_english.error.isEmpty(), qPrintable(m_english.error));
    QVERIFY(!m_english.ids.isEmpty());
}

void TestCatalogues::everyLocaleHasACatalogue()
{
    const QStringList present = localesInFolder();
    QStringList missing, unexpected;
    for (const QString &locale : kLocales) {
        if (!present.contains(locale))
            missing.append(locale);
    }
    for (const QString &locale : present) {
        if (!kLocales.contains(locale))
            unexpected.append(locale);
    }
    QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("no catalogue for: ") + missing.join(u' ')));
    QVERIFY2(unexpected.isEmpty(),
             qPrintable(QStringLiteral("catalogues for unsupported locales: ") + unexpected.join(u' ')));
}

void TestCatalogues::englishTranslatesToItself()
{
    QCOMPARE(m_english.language, QStringLiteral("en"));
    const QStringList twice = duplicatesOf(m_english.ids);
    QVERIFY2(twice.isEmpty(), qPrintable(QStringLiteral("ids given twice: ") + twice.join(u' ')));
    QStringList problems;
    for (const QString &id : std::as_const(m_english.ids)) {
        const Message &message = m_english.messages[id];
        if (message.source.trimmed().isEmpty())
            problems.append(id + QStringLiteral(": empty source"));
        if (message.numerus) {
            if (const QString problem = pluralProblem(QStringLiteral("en"), message); !problem.isEmpty())
                problems.append(id + QStringLiteral(": ") + problem);
            if (!message.source.contains(QStringLiteral("%n")) || !message.type.isEmpty())
                problems.append(id + QStringLiteral(": a counted source without %n, or not finished"));
        } else if (message.translation != message.source || !message.type.isEmpty()) {
            problems.append(id + QStringLiteral(": translation differs from the source or is not finished"));
        }
        // Arguments are numbered from %1 without gaps: .arg() fills the lowest marker first, so a
        // text holding only %2 would take the first value in its place.
        const QStringList arguments = argumentsOf(message.source);
        for (qsizetype n = 0; n < arguments.size(); ++n) {
            if (arguments.at(n) != QStringLiteral("%%1").arg(n + 1))
                problems.append(id + QStringLiteral(": arguments ") + arguments.join(u' ') +
                                QStringLiteral(" do not count up from %1"));
        }
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
    // Configured values are arguments, never catalogue text: the initial administrator
    // password comes from the settings file (and matchesEnglish holds every language to it).
    QCOMPARE(argumentsOf(m_english.messages[QStringLiteral("defaultPasswordIs")].source), QStringList{"%1"});
}

void TestCatalogues::matchesEnglish_data()
{
    QTest::addColumn<QString>("locale");
    // The supported locales, and any other catalogue lying in the folder, so that none goes unchecked.
    QStringList locales = kLocales;
    for (const QString &locale : localesInFolder()) {
        if (!locales.contains(locale))
            locales.append(locale);
    }
    locales.removeAll(QStringLiteral("en"));
    for (const QString &locale : std::as_const(locales))
        QTest::newRow(qPrintable(locale)) << locale;
}

void TestCatalogues::matchesEnglish()
{
    QFETCH(QString, locale);
    const QString path = catalogueFile(locale);
    QVERIFY2(QFile::exists(path), qPrintable(path + QStringLiteral(" does not exist")));
    const Catalogue catalogue = readCatalogue(path);
    QVERIFY2(catalogue.error.isEmpty(), qPrintable(catalogue.error));
    QCOMPARE(catalogue.language, locale);

    const QStringList twice = duplicatesOf(catalogue.ids);
    QVERIFY2(twice.isEmpty(), qPrintable(QStringLiteral("ids given twice: ") + twice.join(u' ')));
    QStringList missing, extra;
    for (const QString &id : std::as_const(m_english.ids)) {
        if (!catalogue.messages.contains(id))
            missing.append(id);
    }
    for (const QString &id : catalogue.ids) {
        if (!m_english.messages.contains(id))
            extra.append(id);
    }
    QVERIFY2(missing.isEmpty() && extra.isEmpty(),
             qPrintable(QStringLiteral("missing: [%1] extra: [%2]").arg(missing.join(u' '), extra.join(u' '))));
    QVERIFY2(catalogue.ids == m_english.ids, "the messages are not in the order of the English catalogue");

    QStringList problems;
    for (const QString &id : std::as_const(m_english.ids)) {
        const Message &english = m_english.messages[id];
        const Message &message = catalogue.messages[id];
        if (message.source != english.source)
            problems.append(id + QStringLiteral(": source is not the English text"));
        if (!message.type.isEmpty())
            problems.append(id + QStringLiteral(": translation marked ") + message.type);
        if (message.translation.trimmed().isEmpty())
            problems.append(id + QStringLiteral(": empty translation"));
        if (message.numerus != english.numerus) {
            problems.append(id + QStringLiteral(": counted in one catalogue and not in the other"));
        } else if (message.numerus) {
            if (const QString problem = pluralProblem(locale, message); !problem.isEmpty())
                problems.append(id + QStringLiteral(": ") + problem);
        }
        const QStringList expected = argumentsOf(english.source);
        const QStringList actual = argumentsOf(message.translation);
        if (actual != expected)
            problems.append(
                QStringLiteral("%1: arguments [%2], English has [%3]").arg(id, actual.join(u' '), expected.join(u' ')));
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));

    const QString appName = catalogue.messages[QStringLiteral("appName")].translation;
    const bool latin = appName == m_english.messages[QStringLiteral("appName")].source;
    QVERIFY2(
        latin != kLocalScriptName.contains(locale),
        qPrintable(QStringLiteral("product name \"%1\": expected %2")
                       .arg(appName, latin ? QStringLiteral("the local script") : QStringLiteral("Latin letters"))));
}

QTEST_GUILESS_MAIN(TestCatalogues)
#include "tst_catalogues.moc"
