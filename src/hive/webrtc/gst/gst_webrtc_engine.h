#pragma once

#include "webrtc/webrtc_engine.h"

#include <QObject>

#include <memory>
#include <vector>

namespace tablebee::hive::gst {

class GstPeerLink;
class StunResolver;

/// Peer links on GStreamer's webrtcbin: one pipeline per link, data channels over SCTP, ICE
/// by the nice plugin. STUN servers are taken from the configuration ("stun:host:port"); other
/// servers (TURN) are left out with a warning.
///
/// Made and used on the UI thread, which must run a Qt event loop: GStreamer's events are
/// carried there. Links may outlive the engine; those still running when it goes are stopped.
class GstWebRtcEngine final : public WebRtcEngine {
public:
    GstWebRtcEngine();
    ~GstWebRtcEngine() override;

    GstWebRtcEngine(const GstWebRtcEngine &) = delete;
    GstWebRtcEngine &operator=(const GstWebRtcEngine &) = delete;

    [[nodiscard]] Result<std::shared_ptr<PeerLink>> createPeerLink(const PeerLinkConfiguration &configuration) override;

    /// What one link made here has reached, for status reports.
    struct LinkSummary {
        IceConnectionState ice = IceConnectionState::New;
        int openChannels = 0;
    };
    /// The links made here that still exist and are not closed, oldest first.
    [[nodiscard]] std::vector<LinkSummary> links() const;

private:
    std::shared_ptr<QObject> m_dispatcher;
    std::shared_ptr<StunResolver> m_resolver;
    mutable std::vector<std::weak_ptr<GstPeerLink>> m_links;
};

} // namespace tablebee::hive::gst
