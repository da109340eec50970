#pragma once

#include "sync/messaging_backend.h"
#include "util/result.h"

#include <QObject>
#include <QTimer>

#include <QCoro/QCoroTask>

#include <chrono>
#include <optional>

namespace tablebee {

class HiveService;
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

/// Chooses the messaging backend and forms the room name from the public address.
///
/// The backend it reports follows the real state: `hive` while the device is in its room,
/// `none` while it is not. A connection step that finds no public address looks it up again
/// at the next step; with `retryWithoutAddress` steps are repeated on their own (3 s doubling
/// to a minute) until an address is found and the room joined once, after which the
/// messaging service's own reconnection takes over.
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

    UnifiedMessagingService(HiveService &hive, WanIpService &wanIp, MultipeerService &multipeer, Options options,
                            QObject *parent = nullptr);

    /// Initialises the messaging service (a failure is logged and passed on, nothing else
    /// stops); idempotent.
    QCoro::Task<Result<Done>> initialize();
    /// Joins "Kv382_" + the public address (or `roomName` when given); true when the device
    /// is in a room afterwards.
    QCoro::Task<bool> connect(std::optional<QString> roomName = std::nullopt);

    /// Ends the service's own work (retries; a running connection step returns false at its
    /// next step, its wait cut short) so that the program can end with nothing left hanging.
    void stop();
    /// A connection step is running.
    [[nodiscard]] bool isConnecting() const { return m_running > 0; }

    [[nodiscard]] MessagingBackend currentBackend() const { return m_backend; }
    [[nodiscard]] int peerCount() const { return m_peerCount; }
    [[nodiscard]] bool isInitialized() const { return m_initialized; }


Q_SIGNALS:
    void currentBackendChanged(tablebee::MessagingBackend backend);
    void peerCountChanged(int count);

private:
    void setBackend(MessagingBackend backend);
    void setPeerCount(int count);
    void scheduleRetry();

    HiveService &m_hive;
    WanIpService &m_wanIp;
    MultipeerService &m_multipeer;
    Options m_options;
    bool m_initialized = false;
    MessagingBackend m_backend = MessagingBackend::none;
    int m_peerCount = 0;
    std::optional<QString> m_requestedRoom;
    QTimer m_retry;
    int m_retries = 0;
    int m_running = 0;
    bool m_stopped = false;
};

} // namespace tablebee
