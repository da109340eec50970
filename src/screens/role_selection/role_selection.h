#pragma once

#include "app_state.h"
#include "sync/messaging_backend.h"
#include "sync/room_name.h"

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <QCoro/QCoroTask>

#include <functional>
#include <optional>

namespace tablebee {

/// What the four refresh callbacks of the messaging service do while a role selection shows.
struct RefreshCallbacks {
    std::function<void()> dishes;
    std::function<void()> categories;
    std::function<void()> staff;
    std::function<void()> bills;
};

/// What the role selection needs from the messaging side: the app adapts the real services,
/// tests a fake.
class MessagingPort : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    [[nodiscard]] virtual MessagingBackend currentBackend() const = 0;
    [[nodiscard]] virtual int peerCount() const = 0;
    /// Joins the room (or the one the service names itself for none); true when in it.
    virtual QCoro::Task<bool> connect(std::optional<QString> roomName) = 0;
    /// Replaces the dish, category, staff and bill callbacks of the messaging service.
    virtual void setRefreshCallbacks(RefreshCallbacks callbacks) = 0;
Q_SIGNALS:
    void peerCountChanged();
};

/// The state behind one role selection screen: its role cards, the connection step and the
/// choice of a station. (The status line reads the device's connection state directly.) It lives as long as its screen (the
/// screen is its parent); what it set up acts only while it exists.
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
    /// The connection step: skips when a backend is recorded or the service is connected,
    /// else joins the room of the public address and records the outcome. Stops at once
    /// when the screen has gone meanwhile.
    QCoro::Task<void> connectToMessagingService();
    /// Records the station this device works as; the screen then opens it.
    Q_INVOKABLE bool navigateToRole(const QString &role);

Q_SIGNALS:
    /// The connection step has finished (joined, failed or skipped).
    void connectionStepFinished();

private:
    void setupRealtimeSyncCallbacks();

    AppState &m_state;
    MessagingPort &m_messaging;
    bool m_started = false;
};

} // namespace tablebee
