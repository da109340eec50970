#pragma once

#include "messaging_backend.h"

#include <QObject>
#include <QString>

namespace tablebee {

/// The one record of how this device is connected to its restaurant's room. The room
/// membership writes it; screens, the status line and the device program read it.
///
/// Threads: the UI thread.
class ConnectionState : public QObject {
    Q_OBJECT
    Q_PROPERTY(Phase phase READ phase NOTIFY phaseChanged)
    Q_PROPERTY(int peerCount READ peerCount NOTIFY peerCountChanged)
    Q_PROPERTY(QString roomName READ roomName NOTIFY roomNameChanged)
    Q_PROPERTY(bool linkLost READ linkLost NOTIFY linkLostChanged)
public:
    enum class Phase {
        offline,    ///< not in a room and not trying (no address, or stopped)
        connecting, ///< a join or a reconnection is under way or scheduled
        joined,     ///< in the room
    };
    Q_ENUM(Phase)

    using QObject::QObject;

    [[nodiscard]] Phase phase() const { return m_phase; }
    [[nodiscard]] bool joined() const { return m_phase == Phase::joined; }
    /// The other devices in the room.
    [[nodiscard]] int peerCount() const { return m_peerCount; }
    /// `hive` while joined, `none` otherwise.
    [[nodiscard]] MessagingBackend backend() const
    {
        return m_phase == Phase::joined ? MessagingBackend::hive : MessagingBackend::none;
    }
    /// The room joined or being joined; "" before the first attempt.
    [[nodiscard]] const QString &roomName() const { return m_roomName; }
    /// The device was in its room and lost it without leaving (the server went, or the
    /// connection fell silent and its heartbeat ran out): what follows is a reconnection.
    /// Cleared once in the room again, or when the device leaves for good.
    [[nodiscard]] bool linkLost() const { return m_linkLost; }

    void setPhase(Phase phase)
    {
        if (m_phase == phase)
            return;
        m_phase = phase;
        Q_EMIT phaseChanged();
    }
    void setPeerCount(int count)
    {
        if (m_peerCount == count)
            return;
        m_peerCount = count;
        Q_EMIT peerCountChanged();
    }
    void setRoomName(const QString &name)
    {
        if (m_roomName == name)
            return;
        m_roomName = name;
        Q_EMIT roomNameChanged();
    }
    void setLinkLost(bool lost)
    {
        if (m_linkLost == lost)
            return;
        m_linkLost = lost;
        Q_EMIT linkLostChanged();
    }

Q_SIGNALS:
    void phaseChanged();
    void peerCountChanged();
    void roomNameChanged();
    void linkLostChanged();

private:
    Phase m_phase = Phase::offline;
    int m_peerCount = 0;
    QString m_roomName;
    bool m_linkLost = false;
};

} // namespace tablebee
