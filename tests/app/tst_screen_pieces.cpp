// Qt Quick Test of the shared screen pieces: the station tool bar with the connection state,
// the count badge, the dialogs' keys, the stepper and the grid's columns.

#include "screen_test_environment.h"
#include "navigation.h"
#include "screen_plugins.h"

#include <QCoreApplication>
#include <QQmlEngine>
#include <QtQuickTest>

#include <memory>

using namespace tablebee;

/// What the QML test drives: the connection state the tool bar shows.
class PiecesFixture : public QObject {
    Q_OBJECT
public:
    explicit PiecesFixture(ConnectionState &state) : m_state(state) {}
    Q_INVOKABLE void setConnection(const QString &phase, int peers)
    {
        m_state.setPhase(phase == QLatin1String("joined")       ? ConnectionState::Phase::joined
                         : phase == QLatin1String("connecting") ? ConnectionState::Phase::connecting
                                                                : ConnectionState::Phase::offline);
        m_state.setPeerCount(peers);
    }

private:
    ConnectionState &m_state;
};

class Setup : public QObject {
    Q_OBJECT
public Q_SLOTS:
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        m_environment.provide(engine);
        NavigationForeign::provide(&m_navigation);
        qmlRegisterSingletonInstance("PiecesFixture", 1, 0, "PiecesFixture", &m_fixture);
    }

private:
    testing::ScreenTestEnvironment m_environment;
    Navigation m_navigation{NavigationRegistry{}};
    PiecesFixture m_fixture{m_environment.connection()};
};

QUICK_TEST_MAIN_WITH_SETUP(screen_pieces, Setup)
#include "tst_screen_pieces.moc"
