/*
 * Builds the room client's configuration from program settings by copying the app key and secret,
 * the room API and signalling addresses, the STUN URL, the SDK name and the CA file. The media and
 * data-channel flags keep their defaults.
 */
#include "hive_connection_config.h"

#include "config/program_settings.h"

namespace tablebee::hive {

HiveConnectionConfig HiveConnectionConfig::fromSettings(const ProgramSettings &s)
{
    HiveConnectionConfig c;
    c.appKey = s.hiveAppKey;
    c.appSecret = s.hiveAppSecret;
    c.apiBaseUrl = s.roomApiBaseUrl;
    c.defaultSignalingHost = s.signalingHost;
    c.stunServerUrl = s.stunUrl;
    c.sdkTypeName = s.sdkFamily;
    c.signalingScheme = s.signalingScheme;
    c.signalingPort = s.signalingPort;
    c.caFile = s.caFile;
    return c;
}

} // namespace tablebee::hive
