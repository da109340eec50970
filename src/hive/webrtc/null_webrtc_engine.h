#pragma once

#include "webrtc/webrtc_engine.h"

namespace tablebee::hive {

/// The engine of a device that has none: every link fails to be made, so the device stays
/// announced to its peers without links. Application messages do not need links.
class NullWebRtcEngine final : public WebRtcEngine {
public:
    static inline const QString kNoEngine = QStringLiteral("No WebRTC engine on this device: peer links are not made");

    [[nodiscard]] Result<std::shared_ptr<PeerLink>> createPeerLink(const PeerLinkConfiguration &) override
    {
        return fail(kNoEngine);
    }
};

} // namespace tablebee::hive
