#pragma once

#include "sync/hive_service.h"

#include <QSslConfiguration>

namespace tablebee {

struct ProgramSettings;

/// Room clients for the messaging service, configured from the settings file.
[[nodiscard]] HiveRoomClientFactory roomClientFactory(const ProgramSettings &settings);

/// The TLS trust of the device: the system's authorities plus those of the settings' CA file.
[[nodiscard]] QSslConfiguration deviceSslConfiguration(const ProgramSettings &settings);

} // namespace tablebee
