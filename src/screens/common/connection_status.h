#pragma once

#include "qml_singleton.h"
#include "sync/connection_state.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace tablebee {

/// The device's connection as the screens show it: a kind that picks the icon and colour and
/// the translated texts of the status line and the peer count. It reads the one
/// `ConnectionState` and follows it and the language.
///
/// Threads: the UI thread. Ownership: made by the composition root beside the state it reads.
class ConnectionStatus : public QObject {
    Q_OBJECT
    /// "online", "connecting" or "offline".
    Q_PROPERTY(QString kind READ kind NOTIFY changed)
    /// "Online", "Connecting…" (or, after a link was lost, "Connection lost – reconnecting…")
    /// or "Offline" in the language in force.
    Q_PROPERTY(QString text READ text NOTIFY changed)
    Q_PROPERTY(int peerCount READ peerCount NOTIFY changed)
    /// Whether the peer count is worth a line: only while in the room.
    Q_PROPERTY(bool showsPeers READ showsPeers NOTIFY changed)
    /// "1 device connected", "3 devices connected", with the language's plural forms.
    Q_PROPERTY(QString peersText READ peersText NOTIFY changed)
    /// "Room: 192.168.1.10" while in a room (the name without its common prefix), so that one
    /// can see two devices are in the same one; empty otherwise.
    Q_PROPERTY(QString roomText READ roomText NOTIFY changed)

public:
    explicit ConnectionStatus(const ConnectionState &state, QObject *parent = nullptr);

    [[nodiscard]] QString kind() const;
    [[nodiscard]] QString text() const;
    [[nodiscard]] int peerCount() const { return m_state.peerCount(); }
    [[nodiscard]] bool showsPeers() const { return m_state.joined(); }
    [[nodiscard]] QString peersText() const;
    [[nodiscard]] QString roomText() const;

Q_SIGNALS:
    void changed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    const ConnectionState &m_state;
};

/// The connection state itself (`Connection` in QML): phase, peer count and room name.
struct ConnectionStateForeign : QmlSingleton<ConnectionState> {
    Q_GADGET
    QML_FOREIGN(tablebee::ConnectionState)
    QML_SINGLETON
    QML_NAMED_ELEMENT(Connection)
};

struct ConnectionStatusForeign : QmlSingleton<ConnectionStatus> {
    Q_GADGET
    QML_FOREIGN(tablebee::ConnectionStatus)
    QML_SINGLETON
    QML_NAMED_ELEMENT(ConnectionStatus)
};

} // namespace tablebee
