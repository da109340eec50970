#pragma once

#include "sync/room_membership.h"

#include <QSslConfiguration>

#include <memory>

namespace tablebee {

namespace hive {
class WebRtcEngine;
}

struct ProgramSettings;

/// Room clients for the sync service, configured from the settings file; their peer
/// links come from `webrtc` (none: no links are made).
[[nodiscard]] HiveRoomClientFactory roomClientFactory(const ProgramSettings &settings,
                                                      std::shared_ptr<hive::WebRtcEngine> webrtc = nullptr);

/// The TLS trust of the device: the system's authorities plus those of the settings' CA file.
[[nodiscard]] QSslConfiguration deviceSslConfiguration(const ProgramSettings &settings);

} // namespace tablebee
