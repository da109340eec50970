#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace tablebee::server {

struct AppKey {
    std::string key;    ///< UUID text, as the devices send it
    std::string secret; ///< HMAC key of the room credential; never logged
    std::string owner;  ///< answered as "apiOwner"
};

struct Limits {
    /// One Engine.IO packet, either transport. A full-sync answer with 200 photos and 20,000
    /// bills is about 90 MB of cipher text; the devices accept up to 128 MiB.
    std::uint64_t maxMessageBytes = 128ull << 20;
    /// One Engine.IO packet of a session that has joined no room: enough for a join request,
    /// so that a connection without credentials cannot make the server read a large message.
    std::uint64_t maxMessageBytesBeforeJoin = 16 * 1024;
    std::uint32_t maxPeersPerRoom = 32;
    double messagesPerSecond = 200;   ///< sustained Socket.IO events per connection
    double messageBurst = 400;        ///< events allowed at once before the rate applies
    std::uint32_t idleTimeoutSeconds = 60; ///< a connection that sends no request, or a socket that joins no room
    /// A client pings this often and gives up when the pong is this late; a session silent for
    /// both together is closed: a connection cut without a close is noticed within 15 s.
    std::uint32_t pingIntervalMs = 5000;
    std::uint32_t pingTimeoutMs = 10000;
    std::uint32_t maxSessions = 20000;
};

/// Several instances sharing rooms through a Redis server; off unless the section is given.
struct RedisConfig {
    std::string host = "127.0.0.1";
    std::uint16_t port = 6379;
    std::string password; ///< AUTH when set; never logged
    /// This instance among the others: letters, digits, ".", "_" and "-". Empty: a random one per run.
    std::string instanceId;
    /// The instance renews its liveness key this often; the key expires after `expirySeconds`,
    /// and the others then announce its peers as gone.
    std::uint32_t heartbeatSeconds = 2;
    std::uint32_t expirySeconds = 6;
};

struct ServerConfig {
    std::string listenAddress = "127.0.0.1";
    std::uint16_t listenPort = 8443;
    /// TLS is on when both files are given (paths relative to the configuration file).
    std::optional<std::filesystem::path> certificateFile;
    std::optional<std::filesystem::path> privateKeyFile;
    std::string publicHost = "localhost"; ///< answered as "ipSigserver"
    std::string publicPath = "/hive/socket.io"; ///< answered as "ipSigserverPath"; served here too
    std::string stunUrl = "stun:localhost:3478";
    /// What the public-IP lookup answers callers on the server's own network (loopback,
    /// private, link-local). Empty: the server address each of them connected to.
    std::string siteAddress;
    std::vector<AppKey> appKeys;
    /// Key of the room and user tokens. Empty: a random key per run (tokens then do not
    /// outlive a restart, which only makes devices fetch a new room configuration).
    std::string tokenSecret;
    Limits limits;
    std::optional<RedisConfig> redis;

    [[nodiscard]] const AppKey *findAppKey(std::string_view key) const;
    [[nodiscard]] bool tls() const { return certificateFile && privateKeyFile; }
};

/// Reads the configuration file; the error text names the member at fault (never a value).
struct LoadedConfig {
    std::optional<ServerConfig> config;
    std::string error;
};
[[nodiscard]] LoadedConfig loadConfig(const std::filesystem::path &path);
[[nodiscard]] LoadedConfig parseConfig(std::string_view text, const std::filesystem::path &baseDir);

} // namespace tablebee::server
