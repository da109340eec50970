#pragma once

#include "gst_support.h"
#include "ui_poster.h"
#include "webrtc/webrtc_engine.h"

#include <QFuture>

#include <memory>
#include <vector>

typedef struct _GstElement GstElement;
typedef struct _GstObject GstObject;

namespace tablebee::hive::gst {

class GstDataChannel;
class StunResolver;

/// What a webrtcbin promise answered: an error, or (for a created description) its SDP text.
struct PromiseAnswer {
    QString error; ///< empty: it worked
    QString sdp;
};

/// A peer link on a webrtcbin in a pipeline of its own.
///
/// UI thread, like the interface. webrtcbin's signals and promises arrive on GStreamer's
/// threads; their data is copied there and carried over, and nothing reaches a link that is
/// gone. An operation in progress keeps its link alive until it finishes.
class GstPeerLink final : public PeerLink, public std::enable_shared_from_this<GstPeerLink> {
public:
    /// Makes the pipeline and starts it; fails when webrtcbin cannot be made.
    [[nodiscard]] static Result<std::shared_ptr<GstPeerLink>> create(std::vector<StunServer> stunServers,
                                                                     std::shared_ptr<QObject> dispatcher,
                                                                     std::shared_ptr<StunResolver> resolver);
    /// Stops the pipeline at once (no graceful close of the channels; see close()).
    ~GstPeerLink() override;

    GstPeerLink(const GstPeerLink &) = delete;
    GstPeerLink &operator=(const GstPeerLink &) = delete;

    void setHandlers(Handlers handlers) override { m_handlers = std::move(handlers); }
    QCoro::Task<Result<SessionDescription>> createOffer(MediaConstraints constraints) override;
    QCoro::Task<Result<SessionDescription>> createAnswer(MediaConstraints constraints) override;
    QCoro::Task<Result<Done>> setLocalDescription(SessionDescription description) override;
    QCoro::Task<Result<Done>> setRemoteDescription(SessionDescription description) override;
    [[nodiscard]] bool hasRemoteDescription() const override { return !m_remoteSdp.isEmpty(); }
    QCoro::Task<Result<Done>> addIceCandidate(IceCandidate candidate) override;
    Result<std::shared_ptr<DataChannel>> createDataChannel(const QString &label, const DataChannelOptions &options) override;
    Result<Done> addTrack(const MediaStreamTrack &track, const QString &streamId) override;
    [[nodiscard]] IceConnectionState iceConnectionState() const override { return m_iceState; }
    QCoro::Task<void> close() override;

    /// Closing or closed: close() has been called.
    [[nodiscard]] bool isClosed() const { return m_closing || !m_pipeline; }
    [[nodiscard]] int openChannelCount() const;
    /// Stops the pipeline at once, as the destructor does: GStreamer posts nothing more for
    /// this link. Safe to call again.
    void stop();

    // UI thread: what webrtcbin's signals carried over.
    void onLocalCandidate(int mediaLine, const QString &candidate);
    void onIceState(IceConnectionState state);
    void onRemoteChannel(const std::shared_ptr<GstDataChannel> &channel);
    void onRemoteTrack(const MediaStreamTrack &track, const QString &streamId);

private:
    GstPeerLink(std::vector<StunServer> stunServers, std::shared_ptr<QObject> dispatcher,
                std::shared_ptr<StunResolver> resolver);
    [[nodiscard]] bool start();
    void tuneIceAgent();
    QCoro::Task<Result<SessionDescription>> createDescription(const char *signal, const char *field);
    /// Starts applying a description; an error text when it cannot even be started.
    [[nodiscard]] QString startSetDescription(bool local, const SessionDescription &description,
                                              QFuture<PromiseAnswer> &answer);
    QCoro::Task<Result<Done>> setDescription(bool local, SessionDescription description);
    Result<Done> addIceCandidateNow(const IceCandidate &candidate);
    QCoro::Task<void> applyStunServer();
    void followIceTransport();

    std::shared_ptr<QObject> m_dispatcher;
    std::shared_ptr<UiPoster> m_poster;
    std::shared_ptr<StunResolver> m_resolver;
    std::vector<StunServer> m_stunServers;
    bool m_stunApplied = false;

    GstElement *m_pipeline = nullptr;
    GstElement *m_webrtc = nullptr;
    GstObject *m_iceTransport = nullptr; ///< followed for the ICE state, once negotiated

    Handlers m_handlers;
    IceConnectionState m_iceState = IceConnectionState::New;
    QString m_localSdp;  ///< maps the media lines of local candidates to their mids
    QString m_remoteSdp; ///< maps the mids of remote candidates to media lines
    std::vector<std::shared_ptr<GstDataChannel>> m_channels;
    bool m_closing = false;
};

} // namespace tablebee::hive::gst
