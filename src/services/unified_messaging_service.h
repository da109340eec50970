#pragma once

#include "sync/messaging_backend.h"
#include "util/backoff.h"
#include "util/result.h"

#include <QObject>
#include <QTimer>

#include <QCoro/QCoroTask>

#include <chrono>
#include <optional>

namespace tablebee {

class SyncService;
class WanIpService;

/// The local-network backend of other platforms: never connects here.
class MultipeerService : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    [[nodiscard]] int peerCount() const { return 0; }
    [[nodiscard]] QStringList connectedPeers() const { return {}; }
Q_SIGNALS:
    void peerCountChanged(int count);
};

enum class NetworkStatus { unknown, online, offline };

/// Holds a network status for display; no decision depends on it (sending depends only on
/// whether the device is in its room).
class ReachabilityService {
public:
    [[nodiscard]] NetworkStatus status() const { return m_status; }

private:
    NetworkStatus m_status = NetworkStatus::unknown;
};

/// Chooses the messaging backend and joins the room named after the public address.
///
/// It looks the address up itself and forms the room name from it (`roomNameFor`). The
/// connection state it reports is the sync service's one `ConnectionState`: while it looks
/// the address up, joins or waits to look again it marks the device as connecting (unless it
/// is in its room); the room membership writes the rest. A connection step that finds no
/// public address looks it up again at the next step; with `retryWithoutAddress` steps are
/// repeated on their own (3 s doubling to a minute) until an address is found and the room
/// joined once, after which the sync service's own reconnection takes over.
///
/// Threads: the UI thread.
class UnifiedMessagingService : public QObject {
    Q_OBJECT
public:
    struct Options {
        /// The wait after a join before the result is read (other devices announce themselves).
        std::chrono::milliseconds settle{2000};
        bool retryWithoutAddress = true;
        std::chrono::milliseconds retryDelay{3000};
        std::chrono::milliseconds retryMaxDelay{60000};
    };

    UnifiedMessagingService(SyncService &sync, WanIpService &wanIp, Options options, QObject *parent = nullptr);

    /// Initialises the sync service (a failure is logged and passed on, nothing else stops);
    /// idempotent.
    QCoro::Task<Result<Done>> initialize();
    /// Joins "Kv382_" + the public address (or `roomName` when given); true when the device
    /// is in a room afterwards.
    QCoro::Task<bool> connect(std::optional<QString> roomName = std::nullopt);

    /// Ends the service's own work (retries; a running connection step returns false at its
    /// next step, its wait cut short) so that the program can end with nothing left hanging.
    void stop();
    /// A connection step is running.
    [[nodiscard]] bool isConnecting() const { return m_running > 0; }
    [[nodiscard]] bool isInitialized() const { return m_initialized; }

private:
    void scheduleRetry();
    /// Connecting, unless the device is in its room.
    void markConnecting();
    /// Offline, unless the device is in its room or the membership is joining or will try again.
    void markOfflineIfIdle();

    SyncService &m_sync;
    WanIpService &m_wanIp;
    Options m_options;
    bool m_initialized = false;
    /// The backend last logged, so that each change is logged once.
    MessagingBackend m_loggedBackend = MessagingBackend::none;
    std::optional<QString> m_requestedRoom;
    QTimer m_retry;
    Backoff m_retries;
    int m_running = 0;
    bool m_stopped = false;
};

} // namespace tablebee
