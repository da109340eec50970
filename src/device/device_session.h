#pragma once

#include "device_composition.h"
#include "util/json.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <QCoro/QCoroTask>

#include <chrono>
#include <deque>
#include <map>

namespace tablebee {

/// One device without a window: the device the app is made of (`DeviceComposition`),
/// driven by commands. It records what the sync service applied from other devices (its
/// events) for the "events" command.
///
/// A command is one JSON object ({"cmd": name, ...}); its answer is one JSON object with
/// "ok" and either the results or "error". Commands run one at a time in the order given.
/// See README ("Driving a device without a window") for the list.
///
/// Threads: the UI thread.
class DeviceSession : public QObject {
    Q_OBJECT
public:
    explicit DeviceSession(const QStringList &arguments, QObject *parent = nullptr);
    ~DeviceSession() override;

    /// Opens the database and starts joining the room (not awaited: joining goes on in the
    /// background, with reconnection). `room` overrides the name formed from the address.
    QCoro::Task<Json> start(std::optional<QString> room);
    /// Runs one command.
    QCoro::Task<Json> execute(Json command);
    /// Leaves the room; no reconnection follows.
    QCoro::Task<void> stop();

    /// The station this device works as.
    void setStation(std::optional<UserRole> role) { setRole(role); }
    DeviceServices &services() { return m_device.services; }
    AppState &state() { return m_device.state; }

private:
    void recordEvents();
    void record(const char *event, const QString &detail);
    QCoro::Task<Json> status();
    /// Peer links whose ICE is connected and that have a data channel open.
    [[nodiscard]] int openLinkCount() const;
    QCoro::Task<Json> placeOrder(Json command);
    QCoro::Task<Json> addToOrder(Json command);
    QCoro::Task<Result<QList<OrderedDish>>> lines(Json items);
    void setRole(std::optional<UserRole> role);
    /// `delivery`: bills carry "kitchen", whether the kitchen has them.
    QCoro::Task<Json> list(QString what, bool delivery = false);
    QCoro::Task<Json> waitUntil(Json condition, std::chrono::milliseconds limit, std::chrono::milliseconds poll);
    /// Throws, with what is wrong, unless `condition` is one "wait" understands.
    static void checkCondition(const Json &condition);
    QCoro::Task<bool> holds(const Json &condition);
    QCoro::Task<Json> seed(Json command);

    DeviceComposition m_device;
    DeviceServices &m_services = m_device.services;
    AppState &m_state = m_device.state;
    OrderPlacement &m_placement = m_device.placement;
    std::optional<QString> m_room;
    /// Events as they happened: {"event", "detail", "atUs"} (microseconds, system clock).
    std::vector<Json> m_events;
    /// Messages handled from other devices, and handed to the room, by title.
    std::map<QString, qint64> m_handled;
    std::map<QString, qint64> m_sent;
    /// The event loop's longest pause since the last reset: a 5 ms timer that came late.
    QTimer m_stallProbe;
    QElapsedTimer m_lastTick;
    qint64 m_longestStallMs = 0;
};

} // namespace tablebee
