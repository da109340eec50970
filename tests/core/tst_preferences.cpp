/*
 * Exercises the order-number generator, the preferences service, the on-disk key-value store, the
 * program settings file and data-directory resolution. Most tests use an in-memory store: they
 * read its values map directly, and its failWrites flag makes writes fail. init pins the clock to
 * ten in the morning of one fixed day before each test and cleanup clears it, so results that
 * depend on the date repeat exactly. Order numbers are day text, a three-digit hexadecimal device
 * id and a three-digit sequence joined by hyphens, and the device_id, order_last_date and
 * order_sequence keys carry that state between draws.
 */
#include "memory_store.h"

#include "config/app_paths.h"
#include "config/program_settings.h"
#include "preferences/order_number_generator.h"
#include "preferences/preferences_service.h"
#include "util/clock.h"
#include "util/date_utils.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>

using namespace tablebee;
using tablebee::testing::MemoryStore;

namespace {
// Treats the fields as local time, so hour 0 of the next day in newDayStartsAgain is the first
// moment of a new local day.
qint64 localMs(int y, int m, int d, int h, int min)
{
    return QDateTime(QDate(y, m, d), QTime(h, min)).toMSecsSinceEpoch();
}
} // namespace

// m_dir lives as long as the test object and is shared by the on-disk tests, each working under
// its own path inside it.
class TestPreferences : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;

private Q_SLOTS:
    // Runs before every test function and every data row, so a clock moved by one test doesn't
    // carry into the next.
    void init() { clock::setForTesting([] { return localMs(2024, 11, 23, 10, 0); }); }
    void cleanup() { clock::setForTesting({}); }

    // With an empty store the first draw must create a device id and persist the day and sequence.
    // The second draw must reuse that id and raise only the sequence.
    void firstOrderDrawsDeviceId()
    {
        MemoryStore store;
        OrderNumberGenerator gen(store);
        const auto number = gen.generateOrderNumber();
        QVERIFY2(number.ok(), qPrintable(number.error()));
        const QString id = store.values.value(QStringLiteral("device_id")).toString();
        // Three uppercase hexadecimal digits, so any id from 000 to FFF is accepted.
        QVERIFY(QRegularExpression(QStringLiteral("^[0-9A-F]{3}$")).match(id).hasMatch());
        QCOMPARE(*number, QStringLiteral("20241123-%1-001").arg(id));
        QCOMPARE(store.values.value(QStringLiteral("order_last_date")).toString(), QStringLiteral("20241123"));
        QCOMPARE(store.values.value(QStringLiteral("order_sequence")).toLongLong(), 1);
        QCOMPARE(*gen.generateOrderNumber(), QStringLiteral("20241123-%1-002").arg(id));
        QCOMPARE(store.values.value(QStringLiteral("device_id")).toString(), id); // drawn once
    }

    void sequencePaddingAndLimit_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("expected");
        // stored is the count already used today and the draw yields stored+1 padded to three
        // digits, e.g. 9 gives 010; 999 is the last number allowed.
        QTest::newRow("10th") << 9 << "20241123-A3F-010";
        QTest::newRow("999th") << 998 << "20241123-A3F-999";
        QTest::newRow("1000th refused") << 999 << "";
    }
    void sequencePaddingAndLimit()
    {
        QFETCH(int, stored);
        QFETCH(QString, expected);
        MemoryStore store;
        store.values = {{QStringLiteral("device_id"), QStringLiteral("A3F")},
                        {QStringLiteral("order_last_date"), QStringLiteral("20241123")},
                        {QStringLiteral("order_sequence"), stored}};
        const auto number = OrderNumberGenerator(store).generateOrderNumber();
        if (expected.isEmpty()) {
            // A refused draw returns the limit message and leaves the stored sequence at 999
            // rather than moving past it.
            QCOMPARE(number.error(), OrderNumberGenerator::limitMessage());
            QCOMPARE(store.values.value(QStringLiteral("order_sequence")).toInt(), 999);
        } else {
            QCOMPARE(number.value(), expected);
            QCOMPARE(store.values.value(QStringLiteral("order_sequence")).toInt(), stored + 1);
        }
    }

    void newDayStartsAgain()
    {
        MemoryStore store;
        store.values = {{QStringLiteral("device_id"), QStringLiteral("A3F")},
                        {QStringLiteral("order_last_date"), QStringLiteral("20241123")},
                        {QStringLiteral("order_sequence"), 999}};
        // Midnight of the next day makes the stored day stale, so the sequence restarts at 001
        // although the previous day reached the limit.
        clock::setForTesting([] { return localMs(2024, 11, 24, 0, 0); });
        QCOMPARE(OrderNumberGenerator(store).generateOrderNumber().value(), QStringLiteral("20241124-A3F-001"));
        QCOMPARE(store.values.value(QStringLiteral("order_last_date")).toString(), QStringLiteral("20241124"));
    }

    // Which numbers this device drew under its id: those up to each day's count, a day from
    // before it kept count (an id of an older version) as its own, anything else not.
    void numbersDrawnHere_data()
    {
        QTest::addColumn<bool>("olderVersion"); // A3F with 5 numbers today; else a fresh device
        QTest::addColumn<QString>("number");    // %1: the device's id, %2: another
        QTest::addColumn<bool>("expected");
        QTest::newRow("older: today's count") << true << "20241123-%1-005" << true;
        QTest::newRow("older: beyond today's count") << true << "20241123-%1-006" << false;
        QTest::newRow("older: a day before the count") << true << "20241120-%1-040" << true;
        QTest::newRow("older: tomorrow") << true << "20241124-%1-001" << false;
        QTest::newRow("fresh: yesterday's count") << false << "20241122-%1-002" << true;
        QTest::newRow("fresh: beyond yesterday's") << false << "20241122-%1-003" << false;
        QTest::newRow("fresh: today's") << false << "20241123-%1-003" << true;
        QTest::newRow("fresh: before the id was drawn") << false << "20241121-%1-001" << false;
        QTest::newRow("another id") << false << "20241123-%2-001" << false;
        QTest::newRow("not an order number") << true << "N-1" << false;
    }
    void numbersDrawnHere()
    {
        QFETCH(bool, olderVersion);
        QFETCH(QString, number);
        QFETCH(bool, expected);
        MemoryStore store;
        OrderNumberGenerator gen(store);
        // The older device has only today's count of 5 and no record of when its id was drawn. The
        // fresh device draws 2 numbers one day and 3 the next, so its first day marks where its
        // own numbers begin.
        if (olderVersion) {
            store.values = {{QStringLiteral("device_id"), QStringLiteral("A3F")},
                            {QStringLiteral("order_last_date"), QStringLiteral("20241123")},
                            {QStringLiteral("order_sequence"), 5}};
        } else {
            clock::setForTesting([] { return localMs(2024, 11, 22, 10, 0); });
            for (int i = 0; i < 2; ++i)
                QVERIFY(gen.generateOrderNumber().ok());
            clock::setForTesting([] { return localMs(2024, 11, 23, 10, 0); });
            for (int i = 0; i < 3; ++i)
                QVERIFY(gen.generateOrderNumber().ok());
        }
        const QString id = gen.currentDeviceId();
        const QString n = QString(number)
                              .replace(QLatin1String("%1"), id)
                              .replace(QLatin1String("%2"), id == QLatin1String("000") ? "001" : "000");
        QCOMPARE(gen.drewHere(n), expected);
        // notDrawnHere reports only numbers under this device's id that it didn't draw; other ids
        // and text that isn't an order number are left out.
        QCOMPARE(gen.notDrawnHere({n}).size(), !expected && n.contains(QLatin1Char('-') + id) ? 1 : 0);
        // Drawing on keeps what was known.
        QVERIFY(gen.generateOrderNumber().ok());
        // One more draw raises today's count, so for the older device A3F-006 turns into its own
        // while every earlier answer holds.
        QCOMPARE(gen.drewHere(n), expected || n == QStringLiteral("20241123-A3F-006"));
    }

    // Another device uses this device's id: a new one, outside the ids in use, and the day's
    // numbers start again under it; what the old id numbered is no longer this device's.
    void renewedIdIsFree()
    {
        MemoryStore store;
        store.values = {{QStringLiteral("device_id"), QStringLiteral("A3F")},
                        {QStringLiteral("order_last_date"), QStringLiteral("20241123")},
                        {QStringLiteral("order_sequence"), 5}};
        OrderNumberGenerator gen(store);
        // Marks all 4096 three-digit ids except ABC as in use, leaving renewal exactly one free
        // choice.
        for (int id = 0; id < 0x1000; ++id)
            if (id != 0xABC)
                gen.noteIdInUse(QStringLiteral("%1").arg(id, 3, 16, QLatin1Char('0')).toUpper());
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("device id A3F .*ABC")));
        QCOMPARE(gen.renewDeviceId(QStringLiteral("a test")).value(), QStringLiteral("ABC"));
        // The new id restarts the day's sequence at 001 although the store's count under A3F was
        // 5.
        QCOMPARE(gen.generateOrderNumber().value(), QStringLiteral("20241123-ABC-001"));
        QVERIFY(gen.drewHere(QStringLiteral("20241123-ABC-001")));
        QVERIFY(!gen.drewHere(QStringLiteral("20241123-A3F-001")));
        // ABC numbers from an earlier day come before the renewal, so they don't count as this
        // device's.
        QVERIFY(!gen.drewHere(QStringLiteral("20241122-ABC-001")));

        // With writes failing, renewal reports an error and the device keeps ABC as its current
        // id.
        store.failWrites = true;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("device id ABC")));
        QVERIFY(!gen.renewDeviceId(QStringLiteral("a test")).ok());
        QCOMPARE(gen.currentDeviceId(), QStringLiteral("ABC"));
    }

    void storeFailureReachesCaller()
    {
        MemoryStore store;
        store.failWrites = true;
        const auto number = OrderNumberGenerator(store).generateOrderNumber();
        QVERIFY(!number.ok());
        // The first draw on an unwritable store fails, and its error text must mention
        // preferences.
        QVERIFY(number.error().contains(QLatin1String("preferences")));
    }

    void dateTextIsAsciiInEveryLocale()
    {
        // The default locale is saved and restored so the later tests run under the locale they
        // started with.
        const QLocale saved;
        for (const auto lang : {QLocale::Arabic, QLocale::Hindi, QLocale::Thai}) {
            QLocale::setDefault(QLocale(lang));
            // Locales with their own digits must still give ASCII digits in year, month, day
            // order, since the day text goes into order numbers.
            QCOMPARE(AppDateUtils::getCurrentDateStr(), QStringLiteral("20241123"));
        }
        QLocale::setDefault(saved);
    }

    void preferences()
    {
        MemoryStore store;
        PreferencesService prefs(store);
        // Unset keys read back as an empty optional, while the theme falls back to system when
        // unset.
        QVERIFY(!prefs.getRestaurantName());
        QVERIFY(prefs.setRestaurantName(QStringLiteral("Chez Nous")));
        QCOMPARE(prefs.getRestaurantName(), std::optional<QString>(QStringLiteral("Chez Nous")));
        QVERIFY(prefs.setLanguage(QStringLiteral("de")));
        QVERIFY(prefs.clearLanguage());
        QVERIFY(!prefs.getLanguage());
        QCOMPARE(prefs.getThemeMode(), QStringLiteral("system"));
        QVERIFY(prefs.setThemeModeEnum(ThemeMode::dark));
        QCOMPARE(prefs.getThemeMode(), QStringLiteral("dark"));
        QCOMPARE(prefs.getThemeModeEnum(), ThemeMode::dark);
        QVERIFY(prefs.setThemeMode(QStringLiteral("sepia")));
        // The setter accepts theme text that isn't a known mode, but reading it as the enum gives
        // system.
        QCOMPARE(prefs.getThemeModeEnum(), ThemeMode::system);
        store.failWrites = true;
        QVERIFY(!prefs.setRestaurantName(QStringLiteral("Other")));
    }

    void settingsStoreOnDisk()
    {
        const QString ini = m_dir.filePath(QStringLiteral("prefs/preferences.ini"));
        {
            // This store lives only in this block, so the reads below go through a new instance on
            // the same file. The non-ASCII name checks that text survives the round trip.
            SettingsKeyValueStore store(ini);
            QVERIFY(store.setInt(QStringLiteral("order_sequence"), 12));
            QVERIFY(store.setString(QStringLiteral("restaurant_name"), QStringLiteral("Café Ü")));
        }
        SettingsKeyValueStore again(ini);
        QCOMPARE(again.getInt(QStringLiteral("order_sequence")), std::optional<qint64>(12));
        QCOMPARE(again.getString(QStringLiteral("restaurant_name")), std::optional<QString>(QStringLiteral("Café Ü")));
        QVERIFY(again.remove(QStringLiteral("restaurant_name")));
        QVERIFY(!again.getString(QStringLiteral("restaurant_name")));

        // A store whose file cannot be written reports it.
        const QString blocked = m_dir.filePath(QStringLiteral("blockfile"));
        // A plain file stands where a directory is needed, so the ini path below can't be created
        // and the write must fail with a warning.
        QFile f(blocked);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        SettingsKeyValueStore broken(blocked + QStringLiteral("/preferences.ini"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("cannot write preference")));
        QVERIFY(!broken.setString(QStringLiteral("language"), QStringLiteral("fr")));
    }

    void programSettingsFile()
    {
        const QString path = m_dir.filePath(QStringLiteral("cfg/settings.json"));
        // Loading a missing file creates it with defaults and reports no problem. The permission
        // check requires that group and others can't read it, since it holds the initial admin
        // password.
        const auto created = ProgramSettings::load(path);
        QVERIFY(created.problem.isEmpty());
        QCOMPARE(created.settings.syncPassPhrase, QStringLiteral("Wexo"));
        QCOMPARE(created.settings.initialAdminPassword, QStringLiteral("804927"));
        QVERIFY(QFile::exists(path));
        QCOMPARE(QFile::permissions(path) & (QFileDevice::ReadOther | QFileDevice::ReadGroup), QFileDevice::Permissions());

        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(R"({"syncPassPhrase": "Other", "stunUrl": 5, "unknown": true})");
        f.close();
        // A field of the wrong type falls back to its default with a warning, while the other
        // fields still load.
        QTest::ignoreMessage(QtWarningMsg, "setting \"stunUrl\" is not text; the default is used");
        const auto edited = ProgramSettings::load(path);
        QCOMPARE(edited.settings.syncPassPhrase, QStringLiteral("Other"));
        QCOMPARE(edited.settings.stunUrl, ProgramSettings{}.stunUrl);

        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("[not an object");
        f.close();
        // Unparsable content gives a problem text that doesn't reveal the default pass phrase and
        // default settings in memory. The file is kept as written, not overwritten with defaults.
        const auto broken = ProgramSettings::load(path);
        QVERIFY(!broken.problem.isEmpty());
        QVERIFY(!broken.problem.contains(QLatin1String("Wexo")));
        QCOMPARE(broken.settings.syncPassPhrase, QStringLiteral("Wexo"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("[not an object")); // left for the administrator to mend
    }

    void dataDirectoryOverride_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("env");
        QTest::addColumn<QString>("expected");
        // The --data-dir option, in spaced or = form, wins over TABLEBEE_DATA_DIR, and either one
        // replaces the default location.
        QTest::newRow("option") << QStringList{"app", "--data-dir", "/tmp/dev1"} << "" << "/tmp/dev1";
        QTest::newRow("option with =") << QStringList{"app", "--data-dir=/tmp/dev2"} << "/tmp/env" << "/tmp/dev2";
        QTest::newRow("environment") << QStringList{"app"} << "/tmp/env" << "/tmp/env";
        QTest::newRow("none") << QStringList{"app"} << "" << "";
    }
    void dataDirectoryOverride()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, env);
        QFETCH(QString, expected);
        // An empty environment keeps the machine's own TABLEBEE_DATA_DIR from affecting the rows.
        QProcessEnvironment e;
        if (!env.isEmpty())
            e.insert(QStringLiteral("TABLEBEE_DATA_DIR"), env);
        const auto paths = AppPaths::resolve(args, e);
        QCOMPARE(paths.dataDir, expected);
        if (expected.isEmpty()) {
            // Without an override only the end of the database path is checked.
            QVERIFY(paths.databasePath.endsWith(QLatin1String("/Tablebee/ordersystem.db")));
        } else {
            QCOMPARE(paths.databasePath, expected + QStringLiteral("/ordersystem.db"));
            QCOMPARE(paths.settingsPath, expected + QStringLiteral("/settings.json"));
        }
    }
};

// None of these tests needs a GUI application object.
QTEST_GUILESS_MAIN(TestPreferences)
#include "tst_preferences.moc"
