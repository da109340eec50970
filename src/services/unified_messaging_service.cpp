/*
 * Joins the messaging room named after the device's public address and tracks which backend is in
 * use. connect() first initialises the hive if needed, then fetches the public address and forms
 * the room name. It then joins, waits for the settle time and reads the connection state. Signal
 * handlers wired up in initialize() keep the backend and peer count current afterwards. When no
 * address is found, a single-shot timer runs connect() again with the last requested room, backing
 * off between tries. Every await is followed by a QPointer check, because the service may be
 * destroyed while suspended.
 */
#include "unified_messaging_service.h"

#include "services_logging.h"
#include "sync/hive_service.h"
#include "sync/room_name.h"
#include "wan_ip_service.h"

#include <QPointer>

#include <QCoro/QCoroTimer>

#include <QElapsedTimer>

#include <algorithm>

namespace tablebee {

UnifiedMessagingService::UnifiedMessagingService(HiveService &hive, WanIpService &wanIp, MultipeerService &multipeer,
                                                 Options options, QObject *parent)
    : QObject(parent), m_hive(hive), m_wanIp(wanIp), m_multipeer(multipeer), m_options(options)
{
    // Single-shot, so that each retry is started explicitly by scheduleRetry.
    m_retry.setSingleShot(true);
    // Reuses the room asked for by the last connect() call.
    QObject::connect(&m_retry, &QTimer::timeout, this, [this] { connect(m_requestedRoom); });
}

QCoro::Task<Result<Done>> UnifiedMessagingService::initialize()
{
    if (m_initialized)
        co_return Result<Done>(Done{});
    // Checked after the await, so that nothing is touched on a service destroyed meanwhile.
    QPointer<UnifiedMessagingService> alive(this);
    auto initialising = m_hive.initialize();
    Result<Done> ready = co_await initialising;
    if (!alive)
        co_return ready;
    if (!ready)
        qCWarning(lcServices).noquote() << "the messaging service could not be initialised:" << ready.error();
    qCInfo(lcServices) << "no local-network backend on this platform (windows)";
    // The backend follows the room: in it → hive, out of it → none.
    QObject::connect(&m_hive, &HiveService::connectedChanged, this, [this](bool connected) {
        if (connected) {
            setBackend(MessagingBackend::hive);
            setPeerCount(m_hive.peerCount());
        } else if (m_backend == MessagingBackend::hive) {
            setBackend(MessagingBackend::none);
            setPeerCount(0);
        }
    });
    QObject::connect(&m_hive, &HiveService::peerCountChanged, this, [this](int count) {
        if (m_backend == MessagingBackend::hive)
            setPeerCount(count);
    });
    QObject::connect(&m_multipeer, &MultipeerService::peerCountChanged, this, [this](int count) {
        if (m_backend == MessagingBackend::multipeer)
            setPeerCount(count);
    });
    // Set even when the hive failed to initialise, so the signal connections are made only once.
    m_initialized = true;
    co_return ready;
}

void UnifiedMessagingService::stop()
{
    m_stopped = true;
    m_retry.stop();
}

QCoro::Task<bool> UnifiedMessagingService::connect(std::optional<QString> roomName)
{
    QPointer<UnifiedMessagingService> alive(this);
    if (m_stopped)
        co_return false;
    // Counts this step while its frame lives (every return path included).
    struct Running {
        QPointer<UnifiedMessagingService> service;
        explicit Running(UnifiedMessagingService *s) : service(s) { ++s->m_running; }
        ~Running()
        {
            if (service)
                --service->m_running;
        }
    } running(this);
    m_requestedRoom = roomName;
    // A step started by hand cancels any pending timed retry, so no second step starts on top of
    // it.
    m_retry.stop();
    if (!m_initialized) {
        auto initialising = initialize();
        co_await initialising;
        if (!alive)
            co_return false;
    }
    auto looking = m_wanIp.fetchWanIp();
    const std::optional<QString> address = co_await looking;
    // stop() may have been called during the lookup, so the stop flag is checked again here.
    if (!alive || m_stopped)
        co_return false;
    if (!address || address->isEmpty()) {
        qCWarning(lcServices) << "no public address: not joining a room";
        setBackend(MessagingBackend::none);
        scheduleRetry();
        co_return false;
    }
    // Finding an address resets the backoff, so a later failure starts again from the base delay.
    m_retries = 0;
    const QString room = roomName.value_or(*roomNameFor(address));
    // Already connected to this room, so no rejoin is made.
    if (m_hive.isConnected() && m_hive.roomName() == room) {
        setBackend(MessagingBackend::hive);
        setPeerCount(m_hive.peerCount());
        co_return true;
    }
    auto joining = m_hive.connectToRoom(room, std::nullopt);
    Result<Done> joined = co_await joining;
    if (!alive || m_stopped)
        co_return false;
    if (!joined) {
        qCWarning(lcServices).noquote() << "could not join" << room << "-" << joined.error();
        setBackend(MessagingBackend::none);
        // The messaging service reconnects on its own from here.
        co_return false;
    }
    // In short steps, so that stop() cuts the wait short.
    QElapsedTimer waited;
    waited.start();
    // The settle time is spent in sleeps of at most 50 ms. With settle at 2000 ms that is about 40
    // sleeps, and m_stopped is checked between them.
    while (waited.elapsed() < m_options.settle.count() && !m_stopped) {
        auto settling = QCoro::sleepFor(std::min(std::chrono::milliseconds(50), m_options.settle));
        co_await settling;
        if (!alive)
            co_return false;
    }
    if (m_stopped)
        co_return false;
    if (m_hive.isConnected()) {
        setBackend(MessagingBackend::hive);
        setPeerCount(m_hive.peerCount());
        co_return true;
    }
    setBackend(MessagingBackend::none);
    co_return false;
}

void UnifiedMessagingService::scheduleRetry()
{
    if (!m_options.retryWithoutAddress || m_stopped)
        return;
    const qint64 base = m_options.retryDelay.count();
    // The delay is the base shifted left by the retry count (capped at 20 shifts), then capped by
    // the maximum. With 3000/60000 this gives 3000, 6000, 12000, 24000, 48000, and then 60000 from
    // the fifth retry on.
    const qint64 delay = std::min(base << std::min(m_retries, 20), qint64(m_options.retryMaxDelay.count()));
    ++m_retries;
    qCInfo(lcServices) << "looking for the public address again in" << delay << "ms";
    m_retry.start(std::chrono::milliseconds(delay));
}

void UnifiedMessagingService::setBackend(MessagingBackend backend)
{
    if (m_backend == backend)
        return;
    m_backend = backend;
    qCInfo(lcServices).noquote() << "messaging backend:" << messagingBackendName(backend);
    Q_EMIT currentBackendChanged(backend);
}

void UnifiedMessagingService::setPeerCount(int count)
{
    if (m_peerCount == count)
        return;
    m_peerCount = count;
    Q_EMIT peerCountChanged(count);
}

} // namespace tablebee
