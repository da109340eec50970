#pragma once

#include "protocol/socket_io.h"
#include "server_config.h"

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace tablebee::server {

using SystemClock = std::chrono::system_clock;

/// How far a room request's start time may lie from the server's clock, either way.
inline constexpr auto kStartTolerance = std::chrono::minutes(15);
inline constexpr std::size_t kMaxRoomNameLength = 128;
inline constexpr int kMaxRoomHours = 24 * 30;

/// Base64 of HMAC-SHA1(key, text): the device's room credential.
[[nodiscard]] std::string hmacSha1Base64(std::string_view key, std::string_view text);
/// "2024-03-05T07:08:09.0Z" (any number of fraction digits, at least one) as UTC.
[[nodiscard]] std::optional<SystemClock::time_point> parseStartTime(std::string_view text);
/// The same form with one fraction digit, always ".0".
[[nodiscard]] std::string formatStartTime(SystemClock::time_point time);
/// Printable ASCII (space to tilde) without "/", 1 to 128 characters.
[[nodiscard]] bool isValidRoomName(std::string_view room);

[[nodiscard]] std::string randomAlphanumeric(std::size_t length, std::string_view alphabet);
/// A version-4 UUID in lower-case text form.
[[nodiscard]] std::string newUuid();
/// A fresh application secret: 13 lower-case letters and digits.
[[nodiscard]] std::string newAppSecret();

/// Signs the tokens the room API hands out and the join request gives back. The key
/// stays in the server; a token proves that this server answered that room request.
class TokenSigner {
public:
    /// An empty key draws a random one.
    explicit TokenSigner(std::string key);

    [[nodiscard]] std::string roomKey(std::string_view appKey, std::string_view room) const;
    [[nodiscard]] std::string roomCred(std::string_view appKey, std::string_view roomKey, std::string_view start,
                                       std::string_view hours) const;
    [[nodiscard]] std::string userCred(std::string_view appKey, std::string_view roomKey, std::string_view start,
                                       std::string_view hours, std::string_view cid) const;

private:
    [[nodiscard]] std::string sign(std::initializer_list<std::string_view> fields) const;
    std::string m_key;
};

struct HttpAnswer {
    unsigned status = 200;
    std::string body;
    /// For the log: what was decided, without secrets or credentials.
    std::string logLine;
};

/// Answers GET "/api/<app key>/<room>/<start>/<hours>?cred=...&room_size=..." (`target`
/// is the request target, path and query, still percent-encoded).
[[nodiscard]] HttpAnswer answerRoomRequest(std::string_view target, const ServerConfig &config, const TokenSigner &signer,
                                           SystemClock::time_point now);

struct JoinGrant {
    std::string appKey;
    std::string roomKey;
    std::string cid;
    SystemClock::time_point expires;
};
struct JoinRefusal {
    int code = 400;
    std::string message;
};
/// Checks a "joinRoom" request against the tokens the room API gave out.
[[nodiscard]] std::variant<JoinGrant, JoinRefusal> checkJoin(const protocol::sio::Json &request, const ServerConfig &config,
                                                             const TokenSigner &signer, SystemClock::time_point now);

/// Percent-decoding of one path segment or query value; none when malformed.
[[nodiscard]] std::optional<std::string> percentDecode(std::string_view text);
/// The value of `key` in a query string ("a=1&b=2"), percent-decoded.
[[nodiscard]] std::optional<std::string> queryValue(std::string_view query, std::string_view key);

} // namespace tablebee::server
