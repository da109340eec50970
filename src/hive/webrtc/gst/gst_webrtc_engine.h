#pragma once

#include "webrtc/webrtc_engine.h"

#include <QObject>

#include <memory>

namespace tablebee::hive::gst {

class StunResolver;

/// Peer links on GStreamer's webrtcbin: one pipeline per link, data channels over SCTP, ICE
/// by the nice plugin. STUN servers are taken from the configuration ("stun:host:port"); other
/// servers (TURN) are left out with a warning.
///
/// Made and used on the UI thread, which must run a Qt event loop: GStreamer's events are
/// carried there. Links may outlive the engine.
class GstWebRtcEngine final : public WebRtcEngine {
public:
    GstWebRtcEngine();
    ~GstWebRtcEngine() override;

    GstWebRtcEngine(const GstWebRtcEngine &) = delete;
    GstWebRtcEngine &operator=(const GstWebRtcEngine &) = delete;

    [[nodiscard]] Result<std::shared_ptr<PeerLink>> createPeerLink(const PeerLinkConfiguration &configuration) override;

private:
    std::shared_ptr<QObject> m_dispatcher;
    std::shared_ptr<StunResolver> m_resolver;
};

} // namespace tablebee::hive::gst
