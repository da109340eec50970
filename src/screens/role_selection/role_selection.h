#pragma once

#include "app_state.h"
#include "sync/connection_state.h"

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <QCoro/QCoroTask>

#include <optional>

namespace tablebee {

/// What the role selection needs from the messaging side: the app adapts the real services,
/// tests a fake.
class MessagingPort : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    /// The device's one connection state; the messaging side writes it.
    [[nodiscard]] virtual const ConnectionState &connection() const = 0;
    /// Joins the room the service names after the public address; true when in it.
    virtual QCoro::Task<bool> connect() = 0;
};

/// The state behind one role selection screen: its role cards, the connection step and the
/// choice of a station (the status line reads the device's connection state directly). It
/// lives as long as its screen (the screen is its parent); what it set up acts only while it
/// exists.
///
/// Threads: the UI thread.
class RoleSelection : public QObject {
    Q_OBJECT
    /// The role cards in order: {role, titleId, subtitleId, icon, color}; `icon` names an icon
    /// of the app's icon set (a property of `Icons`).
    Q_PROPERTY(QVariantList cards READ cards CONSTANT)
    QML_ELEMENT
    QML_UNCREATABLE("made by the application for each role selection screen")

public:
    RoleSelection(AppState &state, MessagingPort &messaging, QObject *parent = nullptr);

    [[nodiscard]] static QVariantList cards();

    /// Starts the connection step, once per screen; QML calls it after the first frame.
    Q_INVOKABLE void start();
    /// The connection step: skips when the device is in its room, else has the messaging
    /// service join the room of the public address. Stops at once when the screen has gone
    /// meanwhile.
    QCoro::Task<void> connectToMessagingService();
    /// Records the station this device works as; the screen then opens it.
    Q_INVOKABLE bool navigateToRole(const QString &role);

Q_SIGNALS:
    /// The connection step has finished (joined, failed or skipped).
    void connectionStepFinished();

private:
    AppState &m_state;
    MessagingPort &m_messaging;
    bool m_started = false;
};

} // namespace tablebee
