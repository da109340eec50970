/*
 * Builds, from the program settings, the factory of messaging room clients and the TLS
 * configuration for devices.
 */
#include "room_client_factory.h"

#include "config/program_settings.h"
#include "connection/hive_connection.h"
#include "models/hive_connection_config.h"

#include <QSslConfiguration>

namespace tablebee {

HiveRoomClientFactory roomClientFactory(const ProgramSettings &settings)
{
    // The connection config is read once, when the factory is made. Each call of the returned
    // callable builds a new connection from the captured config.
    return [config = hive::HiveConnectionConfig::fromSettings(settings)]() -> std::unique_ptr<HiveRoomClient> {
        return std::make_unique<hive::HiveConnection>(config);
    };
}

QSslConfiguration deviceSslConfiguration(const ProgramSettings &settings)
{
    return hive::withCaFile(QSslConfiguration::defaultConfiguration(), settings.caFile);
}

} // namespace tablebee
