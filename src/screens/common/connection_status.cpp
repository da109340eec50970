/*
 * Presents the one ConnectionState to the screens as a status kind, a translated status line, a
 * peer count and a room line. Every property is computed afresh on each read from the referenced
 * state, which must outlive this object because only a reference is held. A single changed signal
 * fires on any of four state signals or on a language change, so QML rereads every property at
 * once.
 */
#include "connection_status.h"

#include "sync/room_name.h"

#include <QCoreApplication>
#include <QEvent>

namespace tablebee {

ConnectionStatus::ConnectionStatus(const ConnectionState &state, QObject *parent) : QObject(parent), m_state(state)
{
    connect(&state, &ConnectionState::phaseChanged, this, &ConnectionStatus::changed);
    connect(&state, &ConnectionState::peerCountChanged, this, &ConnectionStatus::changed);
    connect(&state, &ConnectionState::linkLostChanged, this, &ConnectionStatus::changed);
    connect(&state, &ConnectionState::roomNameChanged, this, &ConnectionStatus::changed);
    // The texts are translated here, not in QML: a new catalogue must reach them too.
    Q_ASSERT_X(QCoreApplication::instance(), "ConnectionStatus", "made before the application");
    // Filtering the application object catches the LanguageChange it receives when a translator is
    // installed or removed.
    if (QCoreApplication *app = QCoreApplication::instance())
        app->installEventFilter(this);
}

bool ConnectionStatus::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == QCoreApplication::instance() && event->type() == QEvent::LanguageChange)
        Q_EMIT changed();
    // The base filter returns false, so the event still reaches the application.
    return QObject::eventFilter(watched, event);
}

QString ConnectionStatus::kind() const
{
    // Any phase value outside the three cases also falls through to "offline".
    switch (m_state.phase()) {
    case ConnectionState::Phase::joined:
        return QStringLiteral("online");
    case ConnectionState::Phase::connecting:
        return QStringLiteral("connecting");
    case ConnectionState::Phase::offline:
        break;
    }
    return QStringLiteral("offline");
}

QString ConnectionStatus::text() const
{
    switch (m_state.phase()) {
    case ConnectionState::Phase::joined:
        //% "Online"
        return qtTrId("statusOnline");
    case ConnectionState::Phase::connecting:
        // A link that was up and fell silent: say so, until the room is joined again.
        if (m_state.linkLost())
            //% "Connection lost – reconnecting…"
            return qtTrId("statusReconnecting");
        //% "Connecting…"
        return qtTrId("statusConnecting");
    case ConnectionState::Phase::offline:
        break;
    }
    //% "Offline"
    return qtTrId("statusOffline");
}

// The count goes in as n, so the catalogue picks the plural form: 1 gives the singular entry, 3
// the plural one.
QString ConnectionStatus::peersText() const
{
    //% "%n device(s) connected"
    return qtTrId("devicesConnected", m_state.peerCount());
}

QString ConnectionStatus::roomText() const
{
    // Empty while not joined or while the room has no name, so QML can hide the line.
    if (!m_state.joined() || m_state.roomName().isEmpty())
        return {};
    QString name = m_state.roomName();
    // Only a leading prefix is cut; a name without it is shown whole.
    if (name.startsWith(kRoomPrefix))
        name.remove(0, kRoomPrefix.size());
    //% "Room: %1"
    return qtTrId("connectionRoom").arg(name);
}

} // namespace tablebee
