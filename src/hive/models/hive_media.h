#pragma once

#include "webrtc/webrtc_engine.h"

#include <QString>

namespace tablebee::hive {

enum class HiveMediaType { audio, videoCamera };
enum class HiveMediaState { active };

[[nodiscard]] QString nameOf(HiveMediaType type);   ///< "HiveMediaType.audio"
[[nodiscard]] QString nameOf(HiveMediaState state); ///< "HiveMediaState.active"

/// One media track of a peer (remote) or of this device (local; this application has none).
struct HiveMedia {
    QString id;
    HiveMediaType type = HiveMediaType::audio;
    HiveMediaState state = HiveMediaState::active;
    MediaStream stream;
    MediaStreamTrack track;
    QString peerId;

    /// "HiveMedia(id: …, type: HiveMediaType.audio, state: HiveMediaState.active, peerId: …)".
    [[nodiscard]] QString toString() const;
};

} // namespace tablebee::hive
