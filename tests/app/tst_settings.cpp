// The settings station's logic without its screens: the administrator password's slow-down,
// the restaurant key, and the sync tile's port over a real sync service with the room played
// by the test.

#include "admin_gate.h"
#include "restaurant_key.h"
#include "settings_hub.h"
#include "sync_port.h"

#include "../sync/sync_fixture.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QTranslator>

#include <QCoro/QCoroTask>

using namespace tablebee;
using namespace std::chrono_literals;

namespace {

/// Runs a task to its end on the event loop.
template<typename T>
T finish(QCoro::Task<T> task)
{
    // The optional stays empty until the task ends, so the wait below can tell "done" from "not
    // yet". The lambda is a coroutine that starts right away, awaits the task and stores its
    // value, while qWaitFor runs the event loop for up to 15 s. If the task never ends, qFatal
    // stops the run, so the lambda never writes through a dangling reference to `result`.
    std::optional<T> result;
    [](QCoro::Task<T> t, std::optional<T> &out) -> QCoro::Task<void> { out = co_await t; }(std::move(task), result);
    if (!QTest::qWaitFor([&] { return result.has_value(); }, 15000))
        qFatal("task did not finish");
    return *result;
}

} // namespace

class TestSettings : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        // Several checks below compare against English texts, so they need this catalogue
        // installed before any test runs.
        if (m_english.load(QStringLiteral(TABLEBEE_CATALOGUES "/tablebee_en.qm")))
            QCoreApplication::installTranslator(&m_english);
    }

    // Five wrong passwords are free; then each check waits, 30 s, doubling with each further
    // wrong one. A right password after the wait ends the series. The initial password shows
    // as in force until it is changed.
    void gateSlowsGuessingDown()
    {
        testing::Device d;
        // Initial password "804927" on the device's own database; the clock is the test's `now` in
        // milliseconds, so every wait below is moved on by hand.
        AdminGate gate(d.db, QStringLiteral("804927"));
        qint64 now = 1'000'000;
        gate.setClock([&now] { return now; });
        // Whether the initial password is still in force is learned asynchronously, hence the
        // polling QTRY_VERIFY.
        gate.refreshInitialPassword();
        QTRY_VERIFY(gate.initialPasswordInForce());

        // Failures one to four cost nothing.
        for (int i = 0; i < 4; ++i)
            QCOMPARE(finish(gate.verify(QStringLiteral("0000"))), AdminGate::Verdict::wrong);
        QCOMPARE(gate.waitSeconds(), 0);
        // The fifth failure starts the first wait of 30 s.
        QCOMPARE(finish(gate.verify(QStringLiteral("0000"))), AdminGate::Verdict::wrong);
        QCOMPARE(gate.waitSeconds(), 30);
        // While it waits even the right password is not checked.
        QCOMPARE(finish(gate.verify(QStringLiteral("804927"))), AdminGate::Verdict::waiting);
        // A change is refused during the wait as well, without checking the current password.
        QCOMPARE(finish(gate.change(QStringLiteral("804927"), QStringLiteral("4321"))), AdminGate::Verdict::waiting);
        // 29,001 ms leaves 999 ms, which shows as 1 second, so the count rounds up.
        now += 29'001;
        gate.tick();
        QCOMPARE(gate.waitSeconds(), 1);
        now += 1'000;
        // No tick here: waitSeconds reads the clock itself, and 30,001 ms have passed.
        QCOMPARE(gate.waitSeconds(), 0);
        // The sixth failure doubles the wait to 60 s.
        QCOMPARE(finish(gate.verify(QStringLiteral("1111"))), AdminGate::Verdict::wrong);
        QCOMPARE(gate.waitSeconds(), 60);
        now += 60'000;
        // A wrong current password in a change counts too.
        QCOMPARE(finish(gate.change(QStringLiteral("1111"), QStringLiteral("4321"))), AdminGate::Verdict::wrong);
        // The seventh failure (here a change) doubles it again, to 120 s.
        QCOMPARE(gate.waitSeconds(), 120);
        now += 120'000;
        QCOMPARE(finish(gate.verify(QStringLiteral("804927"))), AdminGate::Verdict::right);
        QCOMPARE(gate.failuresInARow(), 0);
        // After the reset a single failure is free again.
        QCOMPARE(finish(gate.verify(QStringLiteral("0000"))), AdminGate::Verdict::wrong);
        QCOMPARE(gate.waitSeconds(), 0);

        QCOMPARE(finish(gate.change(QStringLiteral("804927"), QStringLiteral("4321"))), AdminGate::Verdict::right);
        QTRY_VERIFY(!gate.initialPasswordInForce());
        // Once changed, the initial password no longer opens the gate.
        QCOMPARE(finish(gate.verify(QStringLiteral("804927"))), AdminGate::Verdict::wrong);
        QCOMPARE(finish(gate.verify(QStringLiteral("4321"))), AdminGate::Verdict::right);
    }

    void restaurantKeyIsReadableRandomAndKeptInTheSettingsFile()
    {
        // Five groups of four separated by dashes, from A–Z without I, L and O and the digits 2–9.
        const QRegularExpression shape(QStringLiteral("^[A-HJKMNP-Z2-9]{4}(-[A-HJKMNP-Z2-9]{4}){4}$"));
        QSet<QString> seen;
        for (int i = 0; i < 50; ++i) {
            const QString key = RestaurantKey::generate();
            QVERIFY2(shape.match(key).hasMatch(), qPrintable(key));
            QVERIFY(RestaurantKey::validate(key).isEmpty());
            seen.insert(key);
        }
        // Fifty keys and fifty distinct values: no key repeated in this run.
        QCOMPARE(seen.size(), 50);
        QCOMPARE(RestaurantKey::validate(QStringLiteral("   ")), QStringLiteral("Please enter a key"));
        // Nine characters with spaces, but seven once trimmed, so the length check runs after
        // trimming.
        QCOMPARE(RestaurantKey::validate(QStringLiteral(" abc1234 ")), QStringLiteral("The key must be at least 8 characters long"));
        QCOMPARE(RestaurantKey::validate(ProgramSettings().syncPassPhrase),
                 QStringLiteral("This is the built-in key. Choose another one."));

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("program_settings"));
        QString applied;
        // The callback records the key applied, which happens only after a successful save.
        RestaurantKey key(path, ProgramSettings(), [&applied](const QString &k) { applied = k; });
        QVERIFY(key.builtIn());
        QCOMPARE(key.setKey(QStringLiteral("short")), QStringLiteral("The key must be at least 8 characters long"));
        QVERIFY(applied.isEmpty());
        // Surrounding spaces are stripped both in the saved file and in the applied key.
        QCOMPARE(key.setKey(QStringLiteral("  our shared key 42 ")), QString());
        QCOMPARE(applied, QStringLiteral("our shared key 42"));
        QVERIFY(!key.builtIn());
        QCOMPARE(ProgramSettings::load(path).settings.syncPassPhrase, QStringLiteral("our shared key 42"));
        // The saved file must grant no read access to group or others.
        QCOMPARE(QFile::permissions(path) & (QFile::ReadOther | QFile::ReadGroup), QFile::Permissions());

        // A settings file that cannot be written: nothing changes.
        RestaurantKey stuck(dir.filePath(QStringLiteral("program_settings/inside")), ProgramSettings(),
                            [&applied](const QString &k) { applied = k; });
        // The path goes through an existing file as if it were a folder, so saving fails; the
        // callback is not called and the key stays built-in.
        QCOMPARE(stuck.setKey(QStringLiteral("another key 99")), QStringLiteral("The key could not be saved."));
        QCOMPARE(applied, QStringLiteral("our shared key 42"));
        QVERIFY(stuck.builtIn());
    }

    // The tile's port: nobody to ask; asked and nobody answered in time; asked and merged.
    void syncPortReportsHowTheRequestEnded()
    {
        // No peers are connected yet, so the request ends with noDevices.
        testing::Device d(UserRole::admin, 1000ms);
        ServiceSyncPort port(d.sync);
        SyncAsk ask = finish(port.requestSync());
        QCOMPARE(ask.kind, SyncAsk::Kind::noDevices);
        QCOMPARE(SettingsHub::syncMessage(ask),
                 QStringLiteral("No other devices found. Make sure other devices are running and connected."));

        // Two peers are connected but nobody answers, so the request ends with noAnswer having
        // asked both.
        d.sync.setConnected(true);
        d.sync.setConnectedPeers({QStringLiteral("p1"), QStringLiteral("p2")});
        ask = finish(port.requestSync());
        QCOMPARE(ask.kind, SyncAsk::Kind::noAnswer);
        QCOMPARE(ask.report.asked, 2);
        QCOMPARE(SettingsHub::syncTone(ask), QStringLiteral("warning"));

        std::optional<SyncAsk> merged;
        // The request runs in a detached coroutine so the test can play the room while it waits.
        [](ServiceSyncPort &p, std::optional<SyncAsk> &out) -> QCoro::Task<void> {
            auto asking = p.requestSync();
            out = co_await asking;
        }(port, merged);
        // The answer is only delivered once the service is waiting for it.
        QTRY_VERIFY(d.sync.isWaitingForSync());
        Json answer = Json::object();
        answer["categories"] = Json::array({"Specials", "Tapas"});
        answer["staff"] = Json::array({sync::staffToSyncMap(Staff{{}, QStringLiteral("Bo"), QStringLiteral("W02"), {}})});
        // One answer with two categories and one staff member, against two devices asked.
        d.receive(sync::title::syncAnswer, {}, answer);
        QTRY_VERIFY(merged.has_value());
        QCOMPARE(merged->kind, SyncAsk::Kind::merged);
        QCOMPARE(merged->report.answered, 1);
        QCOMPARE(SettingsHub::syncMessage(*merged),
                 QStringLiteral("1 of 2 devices answered. New dishes: 0, changed dishes: 0, new categories: 2, new "
                                "staff: 1, new or changed bills: 0."));
        QCOMPARE(SettingsHub::syncTone(*merged), QStringLiteral("success"));
    }

private:
    // Kept as a member so the installed translator lives as long as the test object.
    QTranslator m_english;
};

QTEST_GUILESS_MAIN(TestSettings)
#include "tst_settings.moc"
