/*
 * Keeps at most one engine link per peer id and carries the handshake through it.
 * createPeerConnection makes and subscribes the link, createOffer or createAnswer set the local
 * description, and setRemoteDescription drains the candidates that addIceCandidate held back.
 * closePeerConnection and closeAll end links. Link events reach the hooks only while the manager
 * exists and the link is still the peer's entry. Each wait holds its own shared_ptr to the link
 * and a weak_ptr to m_alive, and re-finds the peer afterwards, since the entry may be erased or
 * replaced meanwhile.
 */
#include "peer_connection_manager.h"

#include "hive_logging.h"
#include "webrtc/data_channel_manager.h"

#include <QCoro/QCoroTimer>

namespace tablebee::hive {

QString noPeerConnection(const QString &peerId)
{
    return QStringLiteral("No peer connection for: ") + peerId;
}

PeerConnectionState peerConnectionState(IceConnectionState state)
{
    switch (state) {
    case IceConnectionState::New:
    case IceConnectionState::Checking:
        return PeerConnectionState::Connecting;
    case IceConnectionState::Completed:
    case IceConnectionState::Connected:
        return PeerConnectionState::Connected;
    case IceConnectionState::Failed:
        return PeerConnectionState::Failed;
    case IceConnectionState::Disconnected:
        return PeerConnectionState::Disconnected;
    case IceConnectionState::Closed:
        return PeerConnectionState::Closed;
    }
    return PeerConnectionState::Disconnected; // a value outside the enumeration
}

QString peerConnectionStateName(PeerConnectionState state)
{
    switch (state) {
    case PeerConnectionState::Connecting:
        return QStringLiteral("connecting");
    case PeerConnectionState::Connected:
        return QStringLiteral("connected");
    case PeerConnectionState::Disconnected:
        return QStringLiteral("disconnected");
    case PeerConnectionState::Failed:
        return QStringLiteral("failed");
    case PeerConnectionState::Closed:
        return QStringLiteral("closed");
    }
    // Reached only for a value cast outside the enumeration.
    return QStringLiteral("unknown");
}

PeerConnectionManager::PeerConnectionManager(std::shared_ptr<WebRtcEngine> engine, MediaConstraints constraints,
                                             DataChannelManager &channels, Hooks hooks)
    : m_engine(std::move(engine)), m_constraints(constraints), m_channels(channels), m_hooks(std::move(hooks))
{
}

PeerConnectionManager::~PeerConnectionManager() = default;

PeerConnectionManager::Peer *PeerConnectionManager::find(const QString &peerId)
{
    auto it = m_peers.find(peerId);
    return it == m_peers.end() ? nullptr : &it->second;
}

// Compares by address, so an entry that now holds a different link counts as not current and gives
// null; this happens when the peer was closed and a new link made during a wait.
PeerConnectionManager::Peer *PeerConnectionManager::current(const QString &peerId, const PeerLink *link)
{
    Peer *peer = find(peerId);
    return peer && peer->link.get() == link ? peer : nullptr;
}

std::shared_ptr<PeerLink> PeerConnectionManager::peerConnection(const QString &peerId) const
{
    auto it = m_peers.find(peerId);
    return it == m_peers.end() ? nullptr : it->second.link;
}

qsizetype PeerConnectionManager::pendingCandidateCount(const QString &peerId) const
{
    auto it = m_peers.find(peerId);
    return it == m_peers.end() ? 0 : qsizetype(it->second.pending.size());
}

// An existing link is returned as is, and the ICE servers passed now are ignored for it.
Result<std::shared_ptr<PeerLink>> PeerConnectionManager::createPeerConnection(const QString &peerId,
                                                                              std::vector<IceServer> iceServers)
{
    if (Peer *peer = find(peerId))
        return peer->link;
    PeerLinkConfiguration configuration;
    configuration.iceServers = std::move(iceServers);
    configuration.sdpSemantics = QStringLiteral("unified-plan");
    // Without an engine this fails like a failing engine would, and nothing is stored.
    auto made = m_engine ? m_engine->createPeerLink(configuration) : Result<std::shared_ptr<PeerLink>>(fail(QStringLiteral("No WebRTC engine")));
    if (!made)
        return made;
    std::shared_ptr<PeerLink> link = *made;
    // Handlers go on before the entry exists; an event raised in between finds no current entry
    // through live() and is ignored.
    subscribe(link, peerId);
    // A fresh entry: the remote description is not yet applied, so candidates from now on are held
    // until setRemoteDescription drains them.
    m_peers[peerId] = Peer{link, false, {}};
    qCInfo(lcHive).noquote() << "peer link to" << peerId << "made";
    return link;
}

void PeerConnectionManager::subscribe(const std::shared_ptr<PeerLink> &link, const QString &peerId)
{
    // The link holds these handlers: a raw pointer, compared only, avoids a cycle. Events of a
    // link that is no longer the peer's current one are ignored.
    const PeerLink *raw = link.get();
    // Every copy of m_alive made here is weak, so it expires when the manager is destroyed;
    // handlers and coroutines that outlive the manager then do nothing instead of touching this.
    std::weak_ptr<char> alive = m_alive;
    auto live = [this, alive, raw, peerId] { return !alive.expired() && current(peerId, raw); };

    PeerLink::Handlers h;
    h.localCandidate = [this, live, peerId](const IceCandidate &candidate) {
        if (live() && m_hooks.localCandidate)
            m_hooks.localCandidate(peerId, candidate);
    };
    h.iceConnectionState = [this, live, peerId](IceConnectionState state) {
        if (!live())
            return;
        const PeerConnectionState mapped = peerConnectionState(state);
        qCInfo(lcHive).noquote() << "peer link to" << peerId << "is" << peerConnectionStateName(mapped);
        if (m_hooks.stateChange)
            m_hooks.stateChange(peerId, mapped);
    };
    h.remoteTrack = [this, live, peerId](const MediaStreamTrack &, const std::vector<MediaStream> &streams) {
        // Only the first stream a track belongs to is reported; a track with no stream is dropped.
        if (live() && !streams.empty() && m_hooks.remoteStream)
            m_hooks.remoteStream(peerId, streams.front());
    };
    h.dataChannel = [this, live, peerId](std::shared_ptr<DataChannel> channel) {
        if (live())
            m_channels.registerDataChannel(std::move(channel), peerId);
    };
    link->setHandlers(std::move(h));
}

QCoro::Task<Result<SessionDescription>> PeerConnectionManager::createDescription(QString peerId, bool offer)
{
    Peer *peer = find(peerId);
    if (!peer) {
        Result<SessionDescription> none = fail(noPeerConnection(peerId));
        co_return none;
    }
    // Own reference: the link stays alive across the awaits even if closePeerConnection erases the
    // entry meanwhile.
    std::shared_ptr<PeerLink> link = peer->link;
    std::weak_ptr<char> alive = m_alive;
    auto creating = offer ? link->createOffer(m_constraints) : link->createAnswer(m_constraints);
    Result<SessionDescription> description = co_await creating;
    if (!description)
        co_return description;
    // A failed creation is returned before this check. A successful one is not set on a link that
    // was closed or replaced during the wait; the call fails with the no-link message instead.
    if (alive.expired() || !current(peerId, link.get())) {
        Result<SessionDescription> closed = fail(noPeerConnection(peerId));
        co_return closed;
    }
    auto setting = link->setLocalDescription(*description);
    const Result<Done> set = co_await setting;
    if (!set) {
        Result<SessionDescription> failed = fail(set.error());
        co_return failed;
    }
    co_return description;
}

QCoro::Task<Result<SessionDescription>> PeerConnectionManager::createOffer(QString peerId)
{
    auto creating = createDescription(std::move(peerId), true);
    Result<SessionDescription> r = co_await creating;
    co_return r;
}

QCoro::Task<Result<SessionDescription>> PeerConnectionManager::createAnswer(QString peerId)
{
    auto creating = createDescription(std::move(peerId), false);
    Result<SessionDescription> r = co_await creating;
    co_return r;
}

QCoro::Task<Result<Done>> PeerConnectionManager::setRemoteDescription(QString peerId, SessionDescription description)
{
    Peer *peer = find(peerId);
    if (!peer) {
        Result<Done> none = fail(noPeerConnection(peerId));
        co_return none;
    }
    std::shared_ptr<PeerLink> link = peer->link;
    std::weak_ptr<char> alive = m_alive;
    auto setting = link->setRemoteDescription(description);
    Result<Done> set = co_await setting;
    // On failure the held candidates stay queued and remoteDescriptionApplied stays false, so
    // later candidates keep being held.
    if (!set)
        co_return set;
    // Held candidates in arrival order; those that arrive during these waits join the queue.
    for (;;) {
        // Looked up again each round: the entry may have been erased or replaced during the
        // previous await, so the old pointer cannot be reused.
        peer = alive.expired() ? nullptr : current(peerId, link.get());
        if (!peer) {
            Result<Done> closed = fail(noPeerConnection(peerId));
            co_return closed;
        }
        // The flag is set only when the queue is empty, so candidates arriving during the awaits
        // are queued and applied in order. For example, with [a, b] held and c arriving while a is
        // added, b and then c follow before the flag is set.
        if (peer->pending.empty()) {
            peer->remoteDescriptionApplied = true;
            break;
        }
        IceCandidate next = std::move(peer->pending.front());
        peer->pending.pop_front();
        auto adding = link->addIceCandidate(next);
        const Result<Done> added = co_await adding;
        if (!added)
            qCWarning(lcHive).noquote() << "held candidate for" << peerId << "refused:" << added.error();
    }
    co_return set;
}

QCoro::Task<Result<Done>> PeerConnectionManager::addIceCandidate(QString peerId, IceCandidate candidate)
{
    Peer *peer = find(peerId);
    if (!peer) {
        Result<Done> none = fail(noPeerConnection(peerId));
        co_return none;
    }
    if (!peer->remoteDescriptionApplied) {
        // Once kMaxPendingCandidates (256) are held, a further candidate fails and is not kept;
        // the held ones are unaffected.
        if (qsizetype(peer->pending.size()) >= kMaxPendingCandidates) {
            qCWarning(lcHive).noquote() << "candidate for" << peerId << "dropped: already" << kMaxPendingCandidates
                                        << "waiting for the remote description";
            Result<Done> dropped = fail(QStringLiteral("Too many candidates waiting for: ") + peerId);
            co_return dropped;
        }
        peer->pending.push_back(std::move(candidate));
        // Success here means held, not applied; an error from applying it later is only logged by
        // setRemoteDescription.
        Result<Done> held = Done{};
        co_return held;
    }
    std::shared_ptr<PeerLink> link = peer->link;
    auto adding = link->addIceCandidate(std::move(candidate));
    Result<Done> added = co_await adding;
    co_return added;
}

Result<Done> PeerConnectionManager::addStream(const QString &peerId, const MediaStream &stream)
{
    Peer *peer = find(peerId);
    if (!peer)
        return fail(noPeerConnection(peerId));
    // Stops at the first track the link refuses; tracks added before it stay on the link.
    for (const auto &track : stream.tracks) {
        const Result<Done> added = peer->link->addTrack(track, stream.id);
        if (!added)
            return added;
    }
    return Done{};
}

QCoro::Task<void> PeerConnectionManager::closePeerConnection(QString peerId)
{
    auto it = m_peers.find(peerId);
    if (it == m_peers.end())
        co_return;
    // Out of the table before the wait: whatever arrives meanwhile finds no link, and a new
    // link for the peer is not touched by this close.
    std::shared_ptr<PeerLink> link = std::move(it->second.link);
    m_peers.erase(it);
    m_channels.closeDataChannel(peerId);
    qCInfo(lcHive).noquote() << "peer link to" << peerId << "closing";
    std::weak_ptr<char> alive = m_alive;
    // Counts closes under way, so closeAll can wait for ones it did not start.
    ++m_closesRunning;
    auto closing = link->close();
    co_await closing;
    // After the await the manager may be gone, and the counter must not be touched then.
    if (!alive.expired())
        --m_closesRunning;
}

QCoro::Task<void> PeerConnectionManager::closeAll()
{
    // Ids are copied first because each close erases its entry from m_peers; peers added after
    // this point are not closed by this call.
    std::vector<QString> peers;
    for (const auto &[peer, state] : m_peers)
        peers.push_back(peer);
    std::weak_ptr<char> alive = m_alive;
    for (const auto &peer : peers) {
        if (alive.expired())
            co_return;
        auto closing = closePeerConnection(peer);
        co_await closing;
    }
    // A link's close is bounded by the engine (it waits only for its channels to close).
    while (!alive.expired() && m_closesRunning > 0) {
        auto pause = QCoro::sleepFor(std::chrono::milliseconds(5));
        co_await pause;
    }
}

} // namespace tablebee::hive
