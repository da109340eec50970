// Qt Quick Test of the shared screen pieces: the station tool bar with the connection state,
// the count badge, the dialogs' keys, the stepper and the grid's columns.

#include "connection_status.h"
#include "navigation.h"
#include "screen_plugins.h"
#include "theme_colors.h"

#include <QCoreApplication>
#include <QQmlEngine>
#include <QTranslator>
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
        engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
        if (m_english.load(QStringLiteral(TABLEBEE_CATALOGUES "/tablebee_en.qm")))
            QCoreApplication::installTranslator(&m_english);
        ThemeForeign::provide(&m_theme);
        ConnectionStateForeign::provide(&m_connection);
        // Made here: the status follows the application's language, which exists only now.
        m_status = std::make_unique<ConnectionStatus>(m_connection);
        ConnectionStatusForeign::provide(m_status.get());
        NavigationForeign::provide(&m_navigation);
        qmlRegisterSingletonInstance("PiecesFixture", 1, 0, "PiecesFixture", &m_fixture);
    }

private:
    QTranslator m_english;
    ThemeColors m_theme;
    ConnectionState m_connection;
    std::unique_ptr<ConnectionStatus> m_status;
    Navigation m_navigation{NavigationRegistry{}};
    PiecesFixture m_fixture{m_connection};
};

QUICK_TEST_MAIN_WITH_SETUP(screen_pieces, Setup)
#include "tst_screen_pieces.moc"
