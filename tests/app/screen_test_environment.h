#pragma once

// What the screens' Qt Quick Tests give QML before it loads: the app's modules, the English
// catalogue, the theme, and one connection state with its status texts.

#include "connection_status.h"
#include "theme_colors.h"

#include <QCoreApplication>
#include <QQmlEngine>
#include <QTranslator>

#include <memory>

namespace tablebee::testing {

class ScreenTestEnvironment {
public:
    /// Call from the test's qmlEngineAvailable, before any QML asks for the singletons.
    void provide(QQmlEngine *engine)
    {
        engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
        if (m_english.load(QStringLiteral(TABLEBEE_CATALOGUES "/tablebee_en.qm")))
            QCoreApplication::installTranslator(&m_english);
        ThemeForeign::provide(&m_theme);
        ConnectionStateForeign::provide(&m_connection);
        // Made here: the status follows the application's language, which exists only now.
        m_status = std::make_unique<ConnectionStatus>(m_connection);
        ConnectionStatusForeign::provide(m_status.get());
    }

    ConnectionState &connection() { return m_connection; }

private:
    QTranslator m_english;
    ThemeColors m_theme;
    ConnectionState m_connection;
    std::unique_ptr<ConnectionStatus> m_status;
};

} // namespace tablebee::testing
