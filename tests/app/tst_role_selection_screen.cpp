// Qt Quick Test of the role selection screen over a fake messaging port: the connection step
// after the first frame, the status line it leads to, the cards and what they open.

#include "screen_test_environment.h"
#include "fakes.h"
#include "screen_plugins.h"

#include <QCoreApplication>
#include <QQmlEngine>
#include <QtQuickTest>

#include <memory>

using namespace tablebee;

/// What the QML test drives: the device's state and the fake messaging side, which reports its
/// joins and peers to the connection state as the app's messaging port does.
class Fixture : public QObject {
    Q_OBJECT
    Q_PROPERTY(int joins READ joins NOTIFY joined)
    Q_PROPERTY(QString lastRoom READ lastRoom NOTIFY joined)
    Q_PROPERTY(QString recordedBackend READ recordedBackend CONSTANT)
    /// Connection steps that ended (joined, failed or skipped) with their screen still there.
    Q_PROPERTY(int stepsFinished READ stepsFinished NOTIFY stepFinished)
    Q_PROPERTY(QString currentRole READ currentRole CONSTANT)

public:
    explicit Fixture(ConnectionState &connection) : m_connection(connection) {}

    Q_INVOKABLE tablebee::RoleSelection *newRoleSelection(QObject *screen)
    {
        auto *selection = new RoleSelection(m_device->state, m_device->messaging, screen);
        QQmlEngine::setObjectOwnership(selection, QQmlEngine::CppOwnership);
        connect(selection, &RoleSelection::connectionStepFinished, this, [this] {
            ++m_stepsFinished;
            Q_EMIT stepFinished();
        });
        return selection;
    }
    /// A fresh device: nothing recorded, no address, no join.
    Q_INVOKABLE void reset()
    {
        m_device = std::make_unique<Device>();
        m_stepsFinished = 0;
        m_connection.setPhase(ConnectionState::Phase::offline);
        m_connection.setPeerCount(0);
        // The screen's status line reads the device's one connection state: the fake port's.
        const ConnectionState &port = m_device->messaging.state;
        connect(&port, &ConnectionState::phaseChanged, this, [this, &port] { m_connection.setPhase(port.phase()); });
        connect(&port, &ConnectionState::peerCountChanged, this,
                [this, &port] { m_connection.setPeerCount(port.peerCount()); });
        m_device->messaging.joinStarted = [this] { Q_EMIT joined(); };
    }
    /// Takes the device down while the application still runs (its database thread stops).
    void release() { m_device.reset(); }
    /// The public address the messaging service would find.
    Q_INVOKABLE void setWanIp(const QString &ip) { m_device->messaging.address = ip; }
    /// "hive": the device is in its room already.
    Q_INVOKABLE void setRecorded(const QString &backend)
    {
        const bool hive = backend == QLatin1String("hive");
        m_device->messaging.state.setPhase(hive ? ConnectionState::Phase::joined : ConnectionState::Phase::offline);
    }
    Q_INVOKABLE void setPeers(int peers) { m_device->messaging.state.setPeerCount(peers); }
    Q_INVOKABLE void finish(bool ok) { m_device->messaging.finish(ok); }
    /// Answers a join still waiting (as failed), so that no step is left suspended.
    Q_INVOKABLE void settle()
    {
        if (m_device)
            m_device->messaging.finish(false);
    }

    int joins() const { return m_device ? int(m_device->messaging.joins.size()) : 0; }
    QString lastRoom() const
    {
        return m_device && !m_device->messaging.joins.isEmpty() ? m_device->messaging.joins.constLast().value_or(QString())
                                                                : QString();
    }
    QString recordedBackend() const { return messagingBackendName(m_device->messaging.connection().backend()); }
    int stepsFinished() const { return m_stepsFinished; }
    QString currentRole() const
    {
        const auto role = m_device->state.currentRole();
        return role ? userRoleName(*role) : QString();
    }

Q_SIGNALS:
    void joined();
    void stepFinished();

private:
    ConnectionState &m_connection;
    std::unique_ptr<Device> m_device;
    int m_stepsFinished = 0;
};

class Setup : public QObject {
    Q_OBJECT
public Q_SLOTS:
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        m_environment.provide(engine);
        m_fixture.reset();
        qmlRegisterSingletonInstance("Fixture", 1, 0, "Fixture", &m_fixture);
    }
    void cleanupTestCase() { m_fixture.release(); }

private:
    testing::ScreenTestEnvironment m_environment;
    Fixture m_fixture{m_environment.connection()};
};

QUICK_TEST_MAIN_WITH_SETUP(role_selection_screen, Setup)
#include "tst_role_selection_screen.moc"
