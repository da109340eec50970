// Qt Quick Test of the settings station over one device's state on a real database in a
// temporary folder, a sync port that answers as the test tells it, a clock the test moves,
// and a settings file of its own: the hub's dialogs, the administrator password with its
// slow-down, the change of password, the restaurant key and the sync tile.

#include "screen_test_environment.h"
#include "fakes.h"
#include "navigation.h"
#include "screen_plugins.h"
#include "settings_station.h"
#include "state_foreign.h"

#include "util/password_hash.h"

#include <QCoreApplication>
#include <QQmlEngine>
#include <QTimer>
#include <QtQuickTest>

#include <QCoro/QCoroSignal>

using namespace tablebee;

namespace {

QString settingsPage(const char *file)
{
    return QStringLiteral("qrc:/qt/qml/Tablebee/Settings/") + QLatin1String(file);
}

template<typename T>
T wait(QFuture<T> future)
{
    return future.result();
}

/// The sync side as the tile sees it: each request waits until the test ends it.
class FakeSyncPort final : public SyncPort {
    Q_OBJECT
public:
    int requests = 0;
    QCoro::Task<SyncAsk> requestSync() override
    {
        ++requests;
        auto ended = qCoro(this, &FakeSyncPort::answered);
        co_await ended;
        co_return m_next;
    }
    void report(FullSyncProgress p) { Q_EMIT progress(p); }
    void answer(SyncAsk ask)
    {
        m_next = ask;
        Q_EMIT answered();
    }

Q_SIGNALS:
    void answered();

private:
    SyncAsk m_next;
};

} // namespace

class SettingsFixture : public QObject {
    Q_OBJECT
    Q_PROPERTY(int syncRequests READ syncRequests)
    Q_PROPERTY(QString storedLanguage READ storedLanguage)
    Q_PROPERTY(QString appliedKey READ appliedKey)
    Q_PROPERTY(int failures READ failures)

public:
    struct Parts {
        Device device;
        AdminGate gate{device.db, QStringLiteral("804927")};
        QTemporaryDir dir;
        QString appliedKey;
        RestaurantKey key{dir.filePath(QStringLiteral("program_settings")), ProgramSettings(),
                          [this](const QString &k) { appliedKey = k; }};
        FakeSyncPort sync;
        SettingsStation station{device.state, gate, key, sync, [this](const QString &code) {
                                    return device.state.locale().setLocale(code.isEmpty() ? std::nullopt
                                                                                          : std::optional<QString>(code));
                                }};
        qint64 now = 1'000'000;
    };

    Parts &make()
    {
        m_parts = std::make_unique<Parts>();
        m_parts->gate.setClock([parts = m_parts.get()] { return parts->now; });
        return *m_parts;
    }
    void release() { m_parts.reset(); }

    int syncRequests() const { return m_parts->sync.requests; }
    QString storedLanguage() const { return m_parts->device.store.values.value(QStringLiteral("language")).toString(); }
    QString appliedKey() const { return m_parts->appliedKey; }
    int failures() const { return m_parts->gate.failuresInARow(); }

    /// The initial password through the gate: ends a series of wrong ones.
    Q_INVOKABLE void enterRightPassword()
    {
        [](AdminGate &gate) -> QCoro::Task<void> {
            auto verifying = gate.verify(QStringLiteral("804927"));
            co_await verifying;
        }(m_parts->gate);
    }

    void setConnection(ConnectionState *connection) { m_connection = connection; }
    /// How many other devices are in the room.
    Q_INVOKABLE void setPeers(int count) { m_connection->setPeerCount(count); }

    /// Moves the gate's clock on.
    Q_INVOKABLE void advanceClock(int ms)
    {
        m_parts->now += ms;
        m_parts->gate.tick();
    }
    /// The preferences store refuses writes (or takes them again).
    Q_INVOKABLE void failWrites(bool fail) { m_parts->device.store.failWrites = fail; }
    /// Puts the initial password back.
    Q_INVOKABLE void resetPassword(const QString &current)
    {
        if (!wait(m_parts->device.db.changeAdminPassword(current, QStringLiteral("804927"))))
            qFatal("password not reset");
        m_parts->gate.refreshInitialPassword();
    }
    Q_INVOKABLE bool storedPasswordIs(const QString &text) { return wait(m_parts->device.db.verifyAdminPassword(text)); }
    /// A staff member written straight into the database, as a merged full sync would.
    Q_INVOKABLE void storeStaff(const QString &code)
    {
        if (!wait(m_parts->device.db.addStaff(Staff{{}, QStringLiteral("Synced"), code, {}})))
            qFatal("staff not stored");
    }
    /// Ends the pending sync request: "noDevices", "noAnswer", "merged" or "failed".
    /// The running request received `records` of `announced` records.
    Q_INVOKABLE void reportSyncProgress(int records, int announced)
    {
        m_parts->sync.report(FullSyncProgress{2, 0, 1, 4, records, announced});
    }
    Q_INVOKABLE void answerSync(const QString &kind)
    {
        SyncAsk ask;
        if (kind == QLatin1String("noAnswer")) {
            ask.kind = SyncAsk::Kind::noAnswer;
            ask.report.asked = 2;
        } else if (kind == QLatin1String("merged")) {
            ask.kind = SyncAsk::Kind::merged;
            ask.report = FullSyncReport{2, 2, true, {}};
            ask.report.counts.staffAdded = 1;
            ask.report.counts.billsAdded = 3;
        } else if (kind == QLatin1String("failed")) {
            ask.kind = SyncAsk::Kind::failed;
        }
        m_parts->sync.answer(ask);
    }

private:
    std::unique_ptr<Parts> m_parts;
    ConnectionState *m_connection = nullptr;
};

class Setup : public QObject {
    Q_OBJECT
public Q_SLOTS:
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        m_environment.provide(engine);
        SettingsFixture::Parts &parts = m_fixture.make();
        m_fixture.setConnection(&m_environment.connection());
        AppStateForeign::provide(&parts.device.state);
        SettingsStationForeign::provide(&parts.station);
        NavigationForeign::provide(&m_navigation);
        qmlRegisterSingletonInstance("SettingsFixture", 1, 0, "SettingsFixture", &m_fixture);
    }
    void cleanupTestCase() { m_fixture.release(); }

private:
    testing::ScreenTestEnvironment m_environment;
    SettingsFixture m_fixture;
    Navigation m_navigation{NavigationRegistry{
        {QStringLiteral("roleSelection"), QStringLiteral("qrc:/Home.qml"), {}},
        {{QStringLiteral("admin"),
          QStringLiteral("roleSettings"),
          {{QStringLiteral("home"), settingsPage("SettingsScreen.qml"), {}},
           {QStringLiteral("password"), settingsPage("PasswordEntryScreen.qml"), {}},
           {QStringLiteral("changePassword"), settingsPage("ChangePasswordScreen.qml"), {}},
           {QStringLiteral("restaurantKey"), settingsPage("RestaurantKeyScreen.qml"), {}}},
          {}}},
        {}}};
};

QUICK_TEST_MAIN_WITH_SETUP(settings_screens, Setup)
#include "tst_settings_screens.moc"
