#pragma once

#include "webrtc/webrtc_engine.h"

#include <QCoro/QCoroTask>

#include <deque>
#include <functional>
#include <map>
#include <memory>

namespace tablebee::hive {

class DataChannelManager;

/// A link's state as the room client reports it.
enum class PeerConnectionState { Connecting, Connected, Disconnected, Failed, Closed };

/// new and checking are connecting; completed and connected are connected; the others keep
/// their names.
[[nodiscard]] PeerConnectionState peerConnectionState(IceConnectionState state);
[[nodiscard]] QString peerConnectionStateName(PeerConnectionState state);

/// The peer links of one room client: at most one per peer id, made through the engine, with
/// the remote candidates that overtake their link's remote description held back and applied
/// in arrival order once it is set.
///
/// Threads: the UI thread only. Hooks are called from link events on that thread. Waiting
/// operations re-check after each wait that the manager and the link are still there; an
/// operation on a link closed meanwhile fails.
class PeerConnectionManager {
public:
    struct Hooks {
        std::function<void(const QString &peerId, const MediaStream &stream)> remoteStream;
        std::function<void(const QString &peerId, const IceCandidate &candidate)> localCandidate;
        std::function<void(const QString &peerId, PeerConnectionState state)> stateChange;
    };

    /// Remote candidates held for one link beyond this number are dropped (and logged).
    static constexpr qsizetype kMaxPendingCandidates = 256;

    /// `channels` receives the channels remote peers open and must outlive the manager.
    PeerConnectionManager(std::shared_ptr<WebRtcEngine> engine, MediaConstraints constraints,
                          DataChannelManager &channels, Hooks hooks);
    ~PeerConnectionManager();
    PeerConnectionManager(const PeerConnectionManager &) = delete;
    PeerConnectionManager &operator=(const PeerConnectionManager &) = delete;

    /// The peer's link when it has one; otherwise a new link with these ICE servers.
    [[nodiscard]] Result<std::shared_ptr<PeerLink>> createPeerConnection(const QString &peerId,
                                                                        std::vector<IceServer> iceServers);
    /// Create the description and set it as the link's local description.
    [[nodiscard]] QCoro::Task<Result<SessionDescription>> createOffer(QString peerId);
    [[nodiscard]] QCoro::Task<Result<SessionDescription>> createAnswer(QString peerId);
    /// Sets it, then applies the held candidates in arrival order (also those arriving
    /// meanwhile). A candidate the link refuses is logged and the rest still go.
    [[nodiscard]] QCoro::Task<Result<Done>> setRemoteDescription(QString peerId, SessionDescription description);
    /// Held back until the remote description is set and its held candidates applied.
    [[nodiscard]] QCoro::Task<Result<Done>> addIceCandidate(QString peerId, IceCandidate candidate);
    /// Adds each track of a local stream (this application has no local media).
    [[nodiscard]] Result<Done> addStream(const QString &peerId, const MediaStream &stream);

    /// Closes the peer's link and data channel and forgets its held candidates; nothing for a
    /// peer without a link.
    [[nodiscard]] QCoro::Task<void> closePeerConnection(QString peerId);
    /// Closes every link present when it starts, one after another, and waits for closes
    /// already under way (a departed peer's), so that nothing is left running afterwards.
    [[nodiscard]] QCoro::Task<void> closeAll();

    [[nodiscard]] bool hasPeerConnection(const QString &peerId) const { return m_peers.contains(peerId); }
    [[nodiscard]] std::shared_ptr<PeerLink> peerConnection(const QString &peerId) const;
    [[nodiscard]] qsizetype pendingCandidateCount(const QString &peerId) const;

private:
    struct Peer {
        std::shared_ptr<PeerLink> link;
        /// Set once the remote description is set and the held candidates applied.
        bool remoteDescriptionApplied = false;
        std::deque<IceCandidate> pending;
    };
    [[nodiscard]] Peer *find(const QString &peerId);
    /// The peer's entry when it still holds `link` (it may have been closed or replaced
    /// during a wait).
    [[nodiscard]] Peer *current(const QString &peerId, const PeerLink *link);
    [[nodiscard]] QCoro::Task<Result<SessionDescription>> createDescription(QString peerId, bool offer);
    void subscribe(const std::shared_ptr<PeerLink> &link, const QString &peerId);

    std::shared_ptr<WebRtcEngine> m_engine;
    MediaConstraints m_constraints;
    DataChannelManager &m_channels;
    Hooks m_hooks;
    std::map<QString, Peer> m_peers;
    int m_closesRunning = 0;
    std::shared_ptr<char> m_alive = std::make_shared<char>();
};

/// "No peer connection for: " + peer id.
[[nodiscard]] QString noPeerConnection(const QString &peerId);

} // namespace tablebee::hive
