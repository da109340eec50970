/*
 * Builds a ServerConfig from JSON text, starting from the struct's defaults and replacing only the
 * members the text gives. parseConfig reads the sections in a fixed order and passes each member
 * through read. Any fault of type or range throws a ConfigError, which is caught once at the end,
 * so the first fault found becomes the error text and no configuration is returned. loadConfig
 * reads the whole file and passes its directory as the base for relative TLS paths.
 */
#include "server_config.h"
#include <boost/asio/ip/address.hpp>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

namespace tablebee::server {

namespace {

using Json = nlohmann::json;

// Carries the error text out of the nested reads; only parseConfig catches it, so it never leaves
// this file.
struct ConfigError {
    std::string what;
};

// An absent member leaves `target` at its default; a present one of the wrong type throws with
// `where` and the name joined, e.g. "listen." and "port" give "listen.port has the wrong type".
template <typename T>
void read(const Json &object, const char *name, T &target, const std::string &where)
{
    const auto it = object.find(name);
    if (it == object.end())
        return;
    try {
        target = it->get<T>();
    } catch (const Json::exception &) {
        throw ConfigError{where + name + " has the wrong type"};
    }
}

// An absolute path is kept as it is; a relative one is joined to `baseDir`, e.g. "certs/a.pem"
// under "/etc/hive" becomes "/etc/hive/certs/a.pem".
std::filesystem::path resolve(const std::filesystem::path &baseDir, const std::string &file)
{
    const std::filesystem::path p(file);
    return p.is_absolute() ? p : baseDir / p;
}

} // namespace

// Linear search that returns the first match or nullptr; parseConfig calls it before each
// push_back to reject a repeated key.
const AppKey *ServerConfig::findAppKey(std::string_view key) const
{
    for (const AppKey &app : appKeys) {
        if (app.key == key)
            return &app;
    }
    return nullptr;
}

LoadedConfig parseConfig(std::string_view text, const std::filesystem::path &baseDir)
{
    // With exceptions off, invalid JSON yields a discarded value rather than throwing, so it is
    // reported like a non-object root.
    const Json root = Json::parse(text.begin(), text.end(), nullptr, false);
    if (root.is_discarded() || !root.is_object())
        return {std::nullopt, "the configuration is not a JSON object"};
    ServerConfig config;
    try {
        if (const auto listen = root.find("listen"); listen != root.end()) {
            if (!listen->is_object())
                throw ConfigError{"listen is not an object"};
            read(*listen, "address", config.listenAddress, "listen.");
            read(*listen, "port", config.listenPort, "listen.");
        }
        // A null "tls" is treated like an absent one and leaves TLS off.
        if (const auto tls = root.find("tls"); tls != root.end() && !tls->is_null()) {
            if (!tls->is_object())
                throw ConfigError{"tls is not an object"};
            std::string cert;
            std::string key;
            read(*tls, "certificateFile", cert, "tls.");
            read(*tls, "privateKeyFile", key, "tls.");
            // The two files must be given together; with neither, both paths stay empty and tls()
            // is false.
            if (cert.empty() != key.empty())
                throw ConfigError{"tls needs both certificateFile and privateKeyFile"};
            if (!cert.empty()) {
                config.certificateFile = resolve(baseDir, cert);
                config.privateKeyFile = resolve(baseDir, key);
            }
        }
        read(root, "publicHost", config.publicHost, "");
        read(root, "publicPath", config.publicPath, "");
        read(root, "stunUrl", config.stunUrl, "");
        read(root, "tokenSecret", config.tokenSecret, "");
        read(root, "siteAddress", config.siteAddress, "");
        if (!config.siteAddress.empty()) {
            // The error_code overload reports a bad address in `ec` rather than throwing; both
            // IPv4 and IPv6 text pass.
            boost::system::error_code ec;
            boost::asio::ip::make_address(config.siteAddress, ec);
            if (ec)
                throw ConfigError{"siteAddress is not an IP address"};
        }
        // The check runs after read, so an absent member keeps the valid default, while an
        // explicit "" fails.
        if (config.publicPath.empty() || config.publicPath.front() != '/')
            throw ConfigError{"publicPath must start with /"};
        // Trailing slashes are trimmed but a lone "/" is kept: "/a//" becomes "/a".
        while (config.publicPath.size() > 1 && config.publicPath.back() == '/')
            config.publicPath.pop_back();

        const auto keys = root.find("appKeys");
        if (keys == root.end() || !keys->is_array() || keys->empty())
            throw ConfigError{"appKeys must be a non-empty array"};
        for (std::size_t i = 0; i < keys->size(); ++i) {
            const Json &entry = (*keys)[i];
            const std::string where = "appKeys[" + std::to_string(i) + "].";
            if (!entry.is_object())
                throw ConfigError{where + " is not an object"};
            AppKey app;
            read(entry, "key", app.key, where);
            read(entry, "secret", app.secret, where);
            read(entry, "owner", app.owner, where);
            if (app.key.empty() || app.secret.empty())
                throw ConfigError{where + "key and secret are required"};
            // Only entries already pushed are compared, so the error names the index of the second
            // occurrence.
            if (config.findAppKey(app.key))
                throw ConfigError{where + "key appears twice"};
            config.appKeys.push_back(std::move(app));
        }

        if (const auto limits = root.find("limits"); limits != root.end()) {
            if (!limits->is_object())
                throw ConfigError{"limits is not an object"};
            Limits &l = config.limits;
            read(*limits, "maxMessageBytes", l.maxMessageBytes, "limits.");
            read(*limits, "maxMessageBytesBeforeJoin", l.maxMessageBytesBeforeJoin, "limits.");
            read(*limits, "maxPeersPerRoom", l.maxPeersPerRoom, "limits.");
            read(*limits, "messagesPerSecond", l.messagesPerSecond, "limits.");
            read(*limits, "messageBurst", l.messageBurst, "limits.");
            read(*limits, "idleTimeoutSeconds", l.idleTimeoutSeconds, "limits.");
            read(*limits, "pingIntervalMs", l.pingIntervalMs, "limits.");
            read(*limits, "pingTimeoutMs", l.pingTimeoutMs, "limits.");
            read(*limits, "maxSessions", l.maxSessions, "limits.");
            // The whole Limits is checked only when the section is present; the defaults already
            // lie within these bounds.
            if (l.maxMessageBytes < 1024 || l.maxMessageBytesBeforeJoin < 1024 || l.maxMessageBytesBeforeJoin > l.maxMessageBytes
                || l.maxPeersPerRoom < 2 || l.messagesPerSecond <= 0 || l.messageBurst < 1
                || l.idleTimeoutSeconds < 1 || l.pingIntervalMs < 100 || l.pingTimeoutMs < 100 || l.maxSessions < 1)
                throw ConfigError{"limits holds a value out of range"};
        }
        // An absent or null "redis" leaves config.redis empty, which keeps the instance on its
        // own.
        if (const auto redis = root.find("redis"); redis != root.end() && !redis->is_null()) {
            if (!redis->is_object())
                throw ConfigError{"redis is not an object"};
            RedisConfig r;
            read(*redis, "host", r.host, "redis.");
            read(*redis, "port", r.port, "redis.");
            read(*redis, "password", r.password, "redis.");
            read(*redis, "instanceId", r.instanceId, "redis.");
            read(*redis, "heartbeatSeconds", r.heartbeatSeconds, "redis.");
            read(*redis, "expirySeconds", r.expirySeconds, "redis.");
            if (r.host.empty())
                throw ConfigError{"redis.host is empty"};
            if (r.port == 0)
                throw ConfigError{"redis.port must be 1 to 65535"};
            // all_of is true on an empty range, so an empty instanceId passes.
            const bool idOk = r.instanceId.size() <= 64
                && std::all_of(r.instanceId.begin(), r.instanceId.end(), [](char c) {
                       return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '_' || c == '-';
                   });
            if (!idOk)
                throw ConfigError{"redis.instanceId must be up to 64 letters, digits, '.', '_' or '-'"};
            if (r.heartbeatSeconds < 1 || r.heartbeatSeconds > 3600)
                throw ConfigError{"redis.heartbeatSeconds must be 1 to 3600"};
            // Expiry must cover at least two heartbeats: with heartbeatSeconds 2, expirySeconds
            // must be 4 or more; the defaults 2 and 6 pass.
            if (r.expirySeconds < 2 * r.heartbeatSeconds || r.expirySeconds > 7200)
                throw ConfigError{"redis.expirySeconds must be at least twice redis.heartbeatSeconds (and at most 7200)"};
            // Room keys and tokens are made with the token secret: instances with keys of their
            // own would neither share rooms nor accept each other's tokens.
            if (config.tokenSecret.empty())
                throw ConfigError{"redis needs tokenSecret, the same on every instance"};
            config.redis = std::move(r);
        }
    } catch (const ConfigError &e) {
        // The first fault ends parsing; the members read before it are discarded along with the
        // partial config.
        return {std::nullopt, e.what};
    }
    return {std::move(config), {}};
}

LoadedConfig loadConfig(const std::filesystem::path &path)
{
    // Binary mode keeps the bytes unchanged for the JSON parser.
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return {std::nullopt, "cannot read " + path.string()};
    std::ostringstream text;
    text << in.rdbuf();
    // For a bare file name the parent path is empty, and joining an empty base leaves relative TLS
    // paths relative to the working directory.
    return parseConfig(text.str(), path.parent_path());
}

} // namespace tablebee::server
