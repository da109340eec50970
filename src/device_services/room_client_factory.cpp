/*
 * Builds the sync service's room-client factory and the device's TLS settings from the program
 * settings; every client the factory makes shares the same derived config and the same engine.
 */
#include "room_client_factory.h"

#include "config/program_settings.h"
#include "connection/hive_connection.h"
#include "models/hive_connection_config.h"

#include <QSslConfiguration>

namespace tablebee {

HiveRoomClientFactory roomClientFactory(const ProgramSettings &settings, std::shared_ptr<hive::WebRtcEngine> webrtc)
{
    // The config is derived once, when the factory is made; each call copies it and the shared
    // engine into a new connection.
    return [config = hive::HiveConnectionConfig::fromSettings(settings),
            webrtc = std::move(webrtc)]() -> std::unique_ptr<HiveRoomClient> {
        hive::HiveNetwork network;
        network.webrtc = webrtc;
        return std::make_unique<hive::HiveConnection>(config, std::move(network));
    };
}

QSslConfiguration deviceSslConfiguration(const ProgramSettings &settings)
{
    return hive::withCaFile(QSslConfiguration::defaultConfiguration(), settings.caFile);
}

} // namespace tablebee
