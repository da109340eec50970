#pragma once

// The WebRTC layer as the room client sees it: peer links that negotiate descriptions and
// candidates, and the data channels they carry. The handshake only ever talks to these
// interfaces; one implementation drives a real engine, another is scripted in tests.
//
// Threads: every object here is created, called and destroyed on the thread that owns the
// room client (the UI thread), and every event is delivered on that thread. An engine whose
// callbacks come from its own threads crosses over before calling a handler.

#include "util/result.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <QCoro/QCoroTask>

#include <functional>
#include <memory>
#include <vector>

namespace tablebee::hive {

/// An SDP description with its type: "offer" or "answer".
struct SessionDescription {
    QString type;
    QString sdp;
};

/// An ICE candidate as the signalling messages carry it.
struct IceCandidate {
    QString candidate;
    QString sdpMid;
    int sdpMLineIndex = 0;
};

/// The ICE connection state of a link, as the W3C names them.
enum class IceConnectionState { New, Checking, Connected, Completed, Failed, Disconnected, Closed };

/// The W3C names: "new", "checking", "connected", …
[[nodiscard]] const char *iceStateName(IceConnectionState state);

/// One ICE server: its URLs as the settings write them ("stun:host:port").
struct IceServer {
    QStringList urls;
};

/// What a new link is made with.
struct PeerLinkConfiguration {
    std::vector<IceServer> iceServers;
    QString sdpSemantics = QStringLiteral("unified-plan");
};

/// Which media the remote side is invited to send; this application asks for none.
struct MediaConstraints {
    bool offerToReceiveAudio = false;
    bool offerToReceiveVideo = false;
};

/// A remote media track and the stream it belongs to. The application publishes and
/// expects no media; links may still report tracks that a remote peer sends.
struct MediaStreamTrack {
    QString id;
    QString kind; ///< "audio" or "video"
};
struct MediaStream {
    QString id;
    std::vector<MediaStreamTrack> tracks;
};

/// How a data channel is opened: ordered, reliable, not pre-negotiated unless asked.
struct DataChannelOptions {
    bool ordered = true;
    int maxRetransmits = -1;   ///< -1: no limit
    int maxPacketLifeTime = -1; ///< -1: no limit
    QString protocol = QStringLiteral("sctp");
    bool negotiated = false;
    int id = 0; ///< used only when negotiated
};

enum class DataChannelState { Connecting, Open, Closing, Closed };

/// A data channel of a peer link. Handlers are set by whoever holds the channel; setting one
/// replaces the previous one. A handler may drop the last reference to the channel.
class DataChannel {
public:
    struct Handlers {
        std::function<void()> opened;
        std::function<void()> closed;
        std::function<void(const QString &)> text;
        std::function<void(const QByteArray &)> binary;
    };

    virtual ~DataChannel() = default;

    [[nodiscard]] virtual QString label() const = 0;
    [[nodiscard]] virtual DataChannelState state() const = 0;
    virtual void setHandlers(Handlers handlers) = 0;
    /// Fails while the channel is not open, for an empty message, or above the engine's
    /// largest message.
    virtual Result<Done> sendText(const QString &text) = 0;
    virtual Result<Done> sendBinary(const QByteArray &bytes) = 0;
    /// Starts closing; `closed` follows once the channel is closed.
    virtual void close() = 0;
};

/// One link to one remote peer.
class PeerLink {
public:
    struct Handlers {
        std::function<void(const IceCandidate &)> localCandidate;
        std::function<void(IceConnectionState)> iceConnectionState;
        /// A track arrived; `streams` lists the streams it belongs to (may be empty).
        std::function<void(const MediaStreamTrack &, const std::vector<MediaStream> &)> remoteTrack;
        /// A channel that the remote side opened.
        std::function<void(std::shared_ptr<DataChannel>)> dataChannel;
    };

    virtual ~PeerLink() = default;

    virtual void setHandlers(Handlers handlers) = 0;

    [[nodiscard]] virtual QCoro::Task<Result<SessionDescription>> createOffer(MediaConstraints constraints) = 0;
    [[nodiscard]] virtual QCoro::Task<Result<SessionDescription>> createAnswer(MediaConstraints constraints) = 0;
    [[nodiscard]] virtual QCoro::Task<Result<Done>> setLocalDescription(SessionDescription description) = 0;
    [[nodiscard]] virtual QCoro::Task<Result<Done>> setRemoteDescription(SessionDescription description) = 0;
    [[nodiscard]] virtual bool hasRemoteDescription() const = 0;
    [[nodiscard]] virtual QCoro::Task<Result<Done>> addIceCandidate(IceCandidate candidate) = 0;

    [[nodiscard]] virtual Result<std::shared_ptr<DataChannel>> createDataChannel(const QString &label,
                                                                                 const DataChannelOptions &options) = 0;
    /// Adds a local track (this application has no local media).
    [[nodiscard]] virtual Result<Done> addTrack(const MediaStreamTrack &track, const QString &streamId) = 0;

    [[nodiscard]] virtual IceConnectionState iceConnectionState() const = 0;
    /// Closes the link's channels gracefully, then the link; no handler runs afterwards.
    [[nodiscard]] virtual QCoro::Task<void> close() = 0;
};

/// Makes peer links.
class WebRtcEngine {
public:
    virtual ~WebRtcEngine() = default;
    [[nodiscard]] virtual Result<std::shared_ptr<PeerLink>> createPeerLink(const PeerLinkConfiguration &configuration) = 0;
};

} // namespace tablebee::hive
