#include "unified_messaging_service.h"

#include "services_logging.h"
#include "sync/room_name.h"
#include "sync/sync_service.h"
#include "wan_ip_service.h"

#include <QPointer>

#include <QCoro/QCoroTimer>

#include <QElapsedTimer>

#include <algorithm>

namespace tablebee {

UnifiedMessagingService::UnifiedMessagingService(SyncService &sync, WanIpService &wanIp, Options options, QObject *parent)
    : QObject(parent)
    , m_sync(sync)
    , m_wanIp(wanIp)
    , m_options(options)
    , m_retries(options.retryDelay, options.retryMaxDelay, false)
{
    m_retry.setSingleShot(true);
    QObject::connect(&m_retry, &QTimer::timeout, this, [this] { connect(m_requestedRoom); });
}

QCoro::Task<Result<Done>> UnifiedMessagingService::initialize()
{
    if (m_initialized)
        co_return Result<Done>(Done{});
    QPointer<UnifiedMessagingService> alive(this);
    auto initialising = m_sync.initialize();
    Result<Done> ready = co_await initialising;
    if (!alive)
        co_return ready;
    if (!ready)
        qCWarning(lcServices).noquote() << "the messaging service could not be initialised:" << ready.error();
    qCInfo(lcServices) << "no local-network backend on this platform (windows)";
    // The backend follows the room: in it → hive, out of it → none.
    QObject::connect(&m_sync.connection(), &ConnectionState::phaseChanged, this, [this] {
        const MessagingBackend backend = m_sync.connection().backend();
        if (backend == m_loggedBackend)
            return;
        m_loggedBackend = backend;
        qCInfo(lcServices).noquote() << "messaging backend:" << messagingBackendName(backend);
    });
    m_initialized = true;
    co_return ready;
}

void UnifiedMessagingService::stop()
{
    m_stopped = true;
    m_retry.stop();
    markOfflineIfIdle();
}

void UnifiedMessagingService::markConnecting()
{
    if (!m_sync.connection().joined())
        m_sync.connection().setPhase(ConnectionState::Phase::connecting);
}

void UnifiedMessagingService::markOfflineIfIdle()
{
    if (m_sync.connection().joined() || m_sync.isJoining() || m_sync.isReconnecting() || m_retry.isActive())
        return;
    m_sync.connection().setPhase(ConnectionState::Phase::offline);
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
    m_retry.stop();
    if (!m_initialized) {
        auto initialising = initialize();
        co_await initialising;
        if (!alive)
            co_return false;
    }
    markConnecting();
    auto looking = m_wanIp.fetchWanIp();
    const std::optional<QString> address = co_await looking;
    if (!alive || m_stopped)
        co_return false;
    const std::optional<QString> room = roomNameFor(address);
    if (!room) {
        qCWarning(lcServices) << "no public address: not joining a room";
        scheduleRetry();
        markOfflineIfIdle();
        co_return false;
    }
    m_retries.reset();
    const QString joining = roomName.value_or(*room);
    if (m_sync.isConnected() && m_sync.roomName() == joining)
        co_return true;
    auto entering = m_sync.connectToRoom(joining, std::nullopt);
    Result<Done> joined = co_await entering;
    if (!alive || m_stopped)
        co_return false;
    if (!joined) {
        qCWarning(lcServices).noquote() << "could not join" << joining << "-" << joined.error();
        // The sync service reconnects on its own from here.
        co_return false;
    }
    // In short steps, so that stop() cuts the wait short.
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < m_options.settle.count() && !m_stopped) {
        auto settling = QCoro::sleepFor(std::min(std::chrono::milliseconds(50), m_options.settle));
        co_await settling;
        if (!alive)
            co_return false;
    }
    if (m_stopped)
        co_return false;
    co_return m_sync.isConnected();
}

void UnifiedMessagingService::scheduleRetry()
{
    if (!m_options.retryWithoutAddress || m_stopped)
        return;
    const auto delay = m_retries.next();
    qCInfo(lcServices) << "looking for the public address again in" << qint64(delay.count()) << "ms";
    m_retry.start(delay);
}

} // namespace tablebee
