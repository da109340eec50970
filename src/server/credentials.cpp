/*
 * Issues room credentials over HTTP and checks them again when a client joins a room.
 * answerRoomRequest parses /api/<key>/<room>/<start>/<hours> and verifies the application's
 * HMAC-SHA1 credential. It then answers JSON holding a room key and room and user credentials that
 * TokenSigner signs with HMAC-SHA256. checkJoin recomputes those tokens from the fields a joinRoom
 * request returns, so nothing is stored between the two calls. The helpers parse UTC start times,
 * percent-decode text and draw random strings and UUIDs from OpenSSL.
 */
#include "credentials.h"

#include "protocol/engine_io.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <array>
#include <cstdio>
#include <ctime>
#include <stdexcept>

namespace tablebee::server {

namespace {

using protocol::sio::Json;

void randomBytes(unsigned char *out, std::size_t n)
{
    // RAND_bytes reports success with 1; any other result throws, so callers never use unfilled
    // bytes.
    if (RAND_bytes(out, int(n)) != 1)
        throw std::runtime_error("the random source failed");
}

bool equalInConstantTime(std::string_view a, std::string_view b)
{
    // Lengths are compared first because CRYPTO_memcmp compares equal-sized buffers; only the
    // content comparison takes constant time.
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

std::string base64Url(const unsigned char *data, std::size_t n)
{
    std::string text = protocol::eio::base64Encode(std::string_view(reinterpret_cast<const char *>(data), n));
    // This produces unpadded base64url. For example a 32-byte SHA-256 MAC encodes to 44 characters
    // ending in one '=', which becomes 43 characters.
    while (!text.empty() && text.back() == '=')
        text.pop_back();
    for (char &c : text) {
        if (c == '+')
            c = '-';
        else if (c == '/')
            c = '_';
    }
    return text;
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

std::optional<int> parseHours(std::string_view text)
{
    // A leading zero is refused so that each duration has one spelling; the hours text is signed
    // as given, and "08" would sign differently from "8". Four digits at most keep the sum far
    // from int overflow.
    if (text.empty() || text.size() > 4 || text[0] == '0')
        return std::nullopt;
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    if (value < 1 || value > kMaxRoomHours)
        return std::nullopt;
    return value;
}

HttpAnswer refuse(unsigned status, int code, std::string message)
{
    Json body;
    body["success"] = false;
    body["code"] = code;
    body["message"] = message;
    // The HTTP status and the JSON code are passed separately. The log line carries only the
    // message.
    return {status, body.dump(), "room request refused: " + message};
}

std::string formatTimestamp(SystemClock::time_point time)
{
    // The fraction comes from the millisecond count. For example 1700000000123 ms gives 1700000000
    // seconds and ".123".
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(time.time_since_epoch()).count();
    const std::time_t seconds = std::time_t(ms / 1000);
    std::tm tm{};
    gmtime_r(&seconds, &tm);
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday,
                  tm.tm_hour, tm.tm_min, tm.tm_sec, int(ms % 1000));
    return text;
}

} // namespace

std::string hmacSha1Base64(std::string_view key, std::string_view text)
{
    // EVP_MAX_MD_SIZE fits any digest. SHA-1 fills 20 bytes, which encode to 28 characters with
    // their '=' padding kept, unlike base64Url.
    unsigned char mac[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    HMAC(EVP_sha1(), key.data(), int(key.size()), reinterpret_cast<const unsigned char *>(text.data()), text.size(), mac,
         &length);
    return protocol::eio::base64Encode(std::string_view(reinterpret_cast<const char *>(mac), length));
}

std::optional<SystemClock::time_point> parseStartTime(std::string_view text)
{
    // yyyy-MM-ddTHH:mm:ss.f+Z
    if (text.size() < 22 || text.size() > 32 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':'
        || text[16] != ':' || text[19] != '.' || text.back() != 'Z')
        return std::nullopt;
    auto number = [&](std::size_t pos, std::size_t digits) -> int {
        int value = 0;
        for (std::size_t i = pos; i < pos + digits; ++i) {
            if (text[i] < '0' || text[i] > '9')
                return -1;
            value = value * 10 + (text[i] - '0');
        }
        return value;
    };
    // Fraction digits must be digits but are otherwise ignored: the result is in whole seconds.
    for (std::size_t i = 20; i + 1 < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9')
            return std::nullopt;
    }
    // number returns -1 for a non-digit, and each range test below rejects -1.
    const int year = number(0, 4), month = number(5, 2), day = number(8, 2);
    const int hour = number(11, 2), minute = number(14, 2), second = number(17, 2);
    // The system clock counts nanoseconds in 64 bits: it ends in 2262. A start past 2200
    // cannot be genuine, and refusing it keeps every sum with it in range.
    if (year < 1970 || year > 2200 || month < 1 || month > 12 || day < 1 || hour < 0 || hour > 23 || minute < 0 || minute > 59
        || second < 0 || second > 59)
        return std::nullopt;
    const std::chrono::year_month_day date{std::chrono::year(year), std::chrono::month(unsigned(month)),
                                           std::chrono::day(unsigned(day))};
    // The day's upper bound is left to ok(), which for example refuses February 29 in a year that
    // is not a leap year.
    if (!date.ok())
        return std::nullopt;
    return std::chrono::sys_days(date) + std::chrono::hours(hour) + std::chrono::minutes(minute)
           + std::chrono::seconds(second);
}

std::string formatStartTime(SystemClock::time_point time)
{
    // to_time_t drops sub-second parts, so the output always ends ".0Z".
    const std::time_t seconds = SystemClock::to_time_t(time);
    std::tm tm{};
    gmtime_r(&seconds, &tm);
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.0Z", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday,
                  tm.tm_hour, tm.tm_min, tm.tm_sec);
    return text;
}

bool isValidRoomName(std::string_view room)
{
    if (room.empty() || room.size() > kMaxRoomNameLength)
        return false;
    for (char c : room) {
        if (c < 0x20 || c > 0x7E || c == '/')
            return false;
    }
    return true;
}

std::string randomAlphanumeric(std::size_t length, std::string_view alphabet)
{
    // Rejection sampling keeps every character equally likely.
    const unsigned limit = 256 - 256 % unsigned(alphabet.size());
    std::string out;
    out.reserve(length);
    std::array<unsigned char, 64> pool{};
    while (out.size() < length) {
        // Bytes are drawn 64 at a time; those left once the length is reached are discarded.
        randomBytes(pool.data(), pool.size());
        for (unsigned char b : pool) {
            if (b < limit && out.size() < length)
                out += alphabet[b % alphabet.size()];
        }
    }
    return out;
}

std::string newUuid()
{
    std::array<unsigned char, 16> b{};
    randomBytes(b.data(), b.size());
    // These bits mark the value as a random UUID: version nibble 4 and variant bits 10, as RFC
    // 4122 sets them.
    b[6] = (b[6] & 0x0F) | 0x40;
    b[8] = (b[8] & 0x3F) | 0x80;
    char text[37];
    std::snprintf(text, sizeof text, "%02x%02x%02x%02x-%02x%02x-%02x%02x-%02x%02x-%02x%02x%02x%02x%02x%02x", b[0], b[1],
                  b[2], b[3], b[4], b[5], b[6], b[7], b[8], b[9], b[10], b[11], b[12], b[13], b[14], b[15]);
    return text;
}

std::string newAppSecret() { return randomAlphanumeric(13, "abcdefghijklmnopqrstuvwxyz0123456789"); }

TokenSigner::TokenSigner(std::string key) : m_key(std::move(key))
{
    // A random key lives only as long as this signer, so tokens issued by a signer with another
    // key do not verify here.
    if (m_key.empty()) {
        std::array<unsigned char, 32> bytes{};
        randomBytes(bytes.data(), bytes.size());
        m_key.assign(reinterpret_cast<const char *>(bytes.data()), bytes.size());
    }
}

std::string TokenSigner::sign(std::initializer_list<std::string_view> fields) const
{
    // Fields are joined with the unit separator, which none of them can hold.
    std::string text;
    for (std::string_view field : fields) {
        text += field;
        // A separator follows every field. Each token kind starts with its own label, so the kinds
        // never sign the same text.
        text += '\x1f';
    }
    unsigned char mac[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    HMAC(EVP_sha256(), m_key.data(), int(m_key.size()), reinterpret_cast<const unsigned char *>(text.data()), text.size(),
         mac, &length);
    return base64Url(mac, length);
}

std::string TokenSigner::roomKey(std::string_view appKey, std::string_view room) const
{
    // The room key is the first 24 of the 43 characters. It depends only on the app key and room,
    // so every request for a room gets the same key.
    return sign({"room-key", appKey, room}).substr(0, 24);
}

std::string TokenSigner::roomCred(std::string_view appKey, std::string_view roomKey, std::string_view start,
                                  std::string_view hours) const
{
    return sign({"room-cred", appKey, roomKey, start, hours});
}

std::string TokenSigner::userCred(std::string_view appKey, std::string_view roomKey, std::string_view start,
                                  std::string_view hours, std::string_view cid) const
{
    return sign({"user-cred", appKey, roomKey, start, hours, cid});
}

std::optional<std::string> percentDecode(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out += text[i];
            continue;
        }
        // Two characters must follow the '%': "%4" at the end is refused, while "%41" gives 'A'. A
        // '+' stays a '+'.
        if (i + 2 >= text.size())
            return std::nullopt;
        const int hi = hexValue(text[i + 1]);
        const int lo = hexValue(text[i + 2]);
        if (hi < 0 || lo < 0)
            return std::nullopt;
        out += char(hi * 16 + lo);
        i += 2;
    }
    return out;
}

std::optional<std::string> queryValue(std::string_view query, std::string_view key)
{
    while (!query.empty()) {
        const std::size_t amp = query.find('&');
        const std::string_view pair = query.substr(0, amp);
        const std::size_t eq = pair.find('=');
        // Keys are compared undecoded and the first match wins. A bare key without '=' yields "".
        // For example "a=1&cred=x%2B" gives "x+" for cred.
        if (pair.substr(0, eq) == key)
            return eq == std::string_view::npos ? std::string() : percentDecode(pair.substr(eq + 1));
        if (amp == std::string_view::npos)
            break;
        query.remove_prefix(amp + 1);
    }
    return std::nullopt;
}

HttpAnswer answerRoomRequest(std::string_view target, const ServerConfig &config, const TokenSigner &signer,
                             SystemClock::time_point now)
{
    const std::size_t questionMark = target.find('?');
    std::string_view path = target.substr(0, questionMark);
    // The query stays encoded; queryValue decodes only the value it returns.
    const std::string_view query = questionMark == std::string_view::npos ? std::string_view() : target.substr(questionMark + 1);
    constexpr std::string_view kPrefix = "/api/";
    if (!path.starts_with(kPrefix))
        return refuse(404, 404, "not a room request");
    path.remove_prefix(kPrefix.size());

    std::vector<std::string> segments;
    while (true) {
        const std::size_t slash = path.find('/');
        // Each segment is decoded on its own after splitting, so an encoded "%2F" stays inside the
        // room name, which isValidRoomName then refuses. A trailing slash makes a fifth, empty
        // segment and gets 404.
        auto segment = percentDecode(path.substr(0, slash));
        if (!segment)
            return refuse(400, 400, "the request path is not well encoded");
        segments.push_back(std::move(*segment));
        if (slash == std::string_view::npos)
            break;
        path.remove_prefix(slash + 1);
    }
    if (segments.size() != 4)
        return refuse(404, 404, "the request path needs application key, room, start and duration");
    const std::string &appKey = segments[0];
    const std::string &room = segments[1];
    const std::string &start = segments[2];
    const std::string &hoursText = segments[3];

    const AppKey *app = config.findAppKey(appKey);
    if (!app)
        return refuse(403, 403, "unknown application key");
    if (!isValidRoomName(room))
        return refuse(400, 400, "the room name must be 1 to 128 printable characters without /");
    const auto hours = parseHours(hoursText);
    if (!hours)
        return refuse(400, 400, "the duration must be a whole number of hours from 1 to 720");
    const auto startTime = parseStartTime(start);
    if (!startTime)
        return refuse(400, 400, "the start time is malformed");
    if (*startTime < now - kStartTolerance || *startTime > now + kStartTolerance)
        return refuse(403, 403, "the start time is not within 15 minutes of the server's clock");
    const auto cred = queryValue(query, "cred");
    // The application signs room, hours and start joined by '_', as decoded from the path. For
    // example room "r1", hours "2" and start S give "r1_2_S". The credential is compared with its
    // base64 padding.
    if (!cred || !equalInConstantTime(*cred, hmacSha1Base64(app->secret, room + "_" + hoursText + "_" + start)))
        return refuse(401, 401, "the credential does not match");

    // Clients send this key back as "rid" when they join.
    const std::string roomKey = signer.roomKey(appKey, room);
    const std::string cid = newUuid();
    Json body;
    body["success"] = true;
    body["ipSigserver"] = config.publicHost;
    body["ipSigserverPath"] = config.publicPath;
    body["room_key"] = roomKey;
    // Both credentials sign the start and hours texts exactly as received; checkJoin needs the
    // same texts to verify them.
    body["roomCred"] = signer.roomCred(appKey, roomKey, start, hoursText);
    body["userCred"] = signer.userCred(appKey, roomKey, start, hoursText, cid);
    // The display name uses the first 8 hex digits of the fresh cid.
    body["displayName"] = "guest-" + cid.substr(0, 8);
    body["start"] = start;
    body["len"] = *hours;
    body["timeStamp"] = formatTimestamp(now);
    body["cid"] = cid;
    body["apiOwner"] = app->owner;
    body["isPrivileged"] = 0;
    // Only the first 8 characters of the room key reach the log.
    return {200, body.dump(), "room configuration issued for room " + roomKey.substr(0, 8)};
}

std::variant<JoinGrant, JoinRefusal> checkJoin(const Json &request, const ServerConfig &config, const TokenSigner &signer,
                                               SystemClock::time_point now)
{
    if (!request.is_object())
        return JoinRefusal{400, "joinRoom is not an object"};
    auto text = [&](const char *name) -> const std::string * {
        const auto it = request.find(name);
        // Yields null unless the field is present and is a string. The pointer refers into
        // `request`.
        return it != request.end() && it->is_string() ? it->get_ptr<const std::string *>() : nullptr;
    };
    const std::string *key = text("key");
    if (!key)
        return JoinRefusal{400, "joinRoom lacks a text \"key\""};
    const AppKey *app = config.findAppKey(*key);
    if (!app)
        return JoinRefusal{401, "unknown application key"};
    // All five fields are required to be strings here, so the later *text(...) dereferences are
    // never null.
    for (const char *name : {"rid", "roomCred", "userCred", "start", "cid"}) {
        if (!text(name))
            return JoinRefusal{400, std::string("joinRoom lacks a text \"") + name + "\""};
    }
    std::string hours;
    // len may be an integer or a string. 24 and "24" sign alike, while "024", fractions and other
    // types end in refusal.
    if (const auto len = request.find("len"); len != request.end() && len->is_number_integer())
        hours = std::to_string(len->get<std::int64_t>());
    else if (len != request.end() && len->is_string())
        hours = len->get<std::string>();
    const auto hourCount = parseHours(hours);
    if (!hourCount)
        return JoinRefusal{400, "joinRoom lacks a valid \"len\""};
    const auto startTime = parseStartTime(*text("start"));
    if (!startTime)
        return JoinRefusal{400, "joinRoom has a malformed \"start\""};

    const std::string &rid = *text("rid");
    // The rid is checked only through roomCred: a rid not issued for this key, start and hours
    // fails here.
    if (!equalInConstantTime(*text("roomCred"), signer.roomCred(*key, rid, *text("start"), hours)))
        return JoinRefusal{401, "the room credential is not valid"};
    if (!equalInConstantTime(*text("userCred"), signer.userCred(*key, rid, *text("start"), hours, *text("cid"))))
        return JoinRefusal{401, "the user credential is not valid"};
    // Joining is allowed from 15 minutes before the start until start plus len hours, that end
    // excluded. For example start 10:00 with len 2 admits 09:45 up to 12:00.
    const auto expires = *startTime + std::chrono::hours(*hourCount);
    if (now >= expires)
        return JoinRefusal{401, "the credentials have expired"};
    if (now < *startTime - kStartTolerance)
        return JoinRefusal{401, "the credentials are not valid yet"};
    return JoinGrant{*key, rid, *text("cid"), expires};
}

} // namespace tablebee::server
