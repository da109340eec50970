#pragma once

// Pure helpers of the GStreamer engine: STUN URLs and the media sections of an SDP.

#include "webrtc/webrtc_engine.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace tablebee::hive::gst {

/// A STUN server as a settings URL names it.
struct StunServer {
    QString host;
    quint16 port = 3478;
    friend bool operator==(const StunServer &, const StunServer &) = default;
};

/// Reads "stun:host[:port]" (the settings' form) or "stun://host[:port]"; an IPv6 host is
/// written in brackets. Anything else (another scheme, no host, a bad port) gives nothing.
[[nodiscard]] std::optional<StunServer> parseStunUrl(const QString &url);

/// The form webrtcbin accepts, "stun://address:port", for a resolved numeric address.
[[nodiscard]] QString stunServerUri(const QString &address, quint16 port);

/// The mid of each media section of `sdp`, in order ("" for a section without one).
[[nodiscard]] QStringList sdpMids(const QString &sdp);

/// The media line a candidate belongs to: the section whose mid is `sdpMid` when there is
/// one, otherwise `sdpMLineIndex`; -1 when neither names a section of `sdp`.
[[nodiscard]] int mediaLineIndex(const QString &sdp, const QString &sdpMid, int sdpMLineIndex);

/// "connecting", "open", "closing", "closed".
[[nodiscard]] const char *channelStateName(DataChannelState state);

} // namespace tablebee::hive::gst
