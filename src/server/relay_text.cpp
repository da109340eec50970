#include "relay_text.h"

#include "protocol/socket_io.h"

#include <simdjson.h>

#include <cstring>
#include <vector>

namespace tablebee::server {

namespace {

constexpr std::string_view kEventHead = R"(2["message",")";
constexpr std::string_view kPacketHead = R"(42["message",")";
// Messages up to this size are checked by a parser each thread keeps; a larger one gets a
// parser of its own, so that no thread holds the memory of the largest message it once saw.
constexpr std::size_t kKeptParserBytes = 64 * 1024;

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

char unescaped(char c)
{
    switch (c) {
    case 'b': return '\b';
    case 'f': return '\f';
    case 'n': return '\n';
    case 'r': return '\r';
    case 't': return '\t';
    default: return c; // '"', '\\', '/'
    }
}

// ---- members of an object already known to be valid JSON

std::size_t skipSpace(std::string_view text, std::size_t i)
{
    while (i < text.size() && isSpace(text[i]))
        ++i;
    return i;
}

/// The position after the string that starts (with its quote) at `i`.
std::size_t endOfString(std::string_view text, std::size_t i)
{
    std::size_t from = i + 1;
    while (true) {
        const void *found = std::memchr(text.data() + from, '"', text.size() - from);
        if (!found)
            return text.size();
        const std::size_t quote = std::size_t(static_cast<const char *>(found) - text.data());
        std::size_t backslashes = 0;
        while (quote - backslashes > i + 1 && text[quote - backslashes - 1] == '\\')
            ++backslashes;
        if (backslashes % 2 == 0)
            return quote + 1;
        from = quote + 1;
    }
}

/// The position after the value that starts at `i`.
std::size_t endOfValue(std::string_view text, std::size_t i)
{
    if (i >= text.size())
        return text.size();
    if (text[i] == '"')
        return endOfString(text, i);
    if (text[i] == '{' || text[i] == '[') {
        int depth = 0;
        while (i < text.size()) {
            const char c = text[i];
            if (c == '"') {
                i = endOfString(text, i);
                continue;
            }
            if (c == '{' || c == '[')
                ++depth;
            else if ((c == '}' || c == ']') && --depth == 0)
                return i + 1;
            ++i;
        }
        return i;
    }
    while (i < text.size() && text[i] != ',' && text[i] != '}' && text[i] != ']' && !isSpace(text[i]))
        ++i;
    return i;
}

struct Member {
    std::string_view name;  ///< without its quotes
    std::string_view whole; ///< from the name's opening quote to the value's end
    std::string_view value;
};

/// The top-level members of a valid JSON object, in their order; nullopt when a name holds an
/// escape or comes twice.
std::optional<std::vector<Member>> membersOf(std::string_view object)
{
    std::vector<Member> members;
    std::size_t i = skipSpace(object, 0) + 1; // past '{'
    i = skipSpace(object, i);
    while (i < object.size() && object[i] == '"') {
        const std::size_t nameStart = i;
        const std::size_t nameEnd = endOfString(object, i);
        const std::string_view name = object.substr(nameStart + 1, nameEnd - nameStart - 2);
        if (name.find('\\') != std::string_view::npos)
            return std::nullopt;
        for (const Member &m : members)
            if (m.name == name)
                return std::nullopt;
        i = skipSpace(object, skipSpace(object, nameEnd) + 1); // past ':'
        const std::size_t valueStart = i;
        i = endOfValue(object, i);
        members.push_back({name, object.substr(nameStart, i - nameStart), object.substr(valueStart, i - valueStart)});
        i = skipSpace(object, i);
        if (i < object.size() && object[i] == ',')
            i = skipSpace(object, i + 1);
    }
    return members;
}

/// The inside of a string value without escapes, or nullopt.
std::optional<std::string_view> plainText(std::string_view value)
{
    if (value.size() < 2 || value.front() != '"' || value.find('\\') != std::string_view::npos)
        return std::nullopt;
    return value.substr(1, value.size() - 2);
}

bool isValidObject(const std::string &padded)
{
    simdjson::dom::element root;
    if (padded.size() <= kKeptParserBytes) {
        thread_local simdjson::dom::parser kept = [] {
            simdjson::dom::parser p;
            if (p.allocate(kKeptParserBytes, protocol::sio::kMaxJsonDepth) != simdjson::SUCCESS)
                throw std::bad_alloc();
            return p;
        }();
        if (kept.parse(padded.data(), padded.size(), false).get(root))
            return false;
        return root.type() == simdjson::dom::element_type::OBJECT;
    }
    simdjson::dom::parser own;
    if (own.allocate(padded.size(), protocol::sio::kMaxJsonDepth))
        return false;
    if (own.parse(padded.data(), padded.size(), false).get(root))
        return false;
    return root.type() == simdjson::dom::element_type::OBJECT;
}

} // namespace

bool takeMessageArgument(std::string &text)
{
    if (!std::string_view(text).starts_with(kEventHead))
        return false;
    // First only read: the text stays as it was unless the whole argument is one we take.
    const std::size_t from = kEventHead.size();
    std::size_t end = from;
    for (; end < text.size(); ++end) {
        const auto c = static_cast<unsigned char>(text[end]);
        if (c >= 0x20 && c != '"' && c != '\\')
            continue;
        if (c != '\\')
            break;
        if (end + 1 == text.size() || !std::strchr("\"\\/bfnrt", text[end + 1]) || text[end + 1] == '\0')
            return false; // a \u escape is rare in what clients send; the tree reads it
        ++end;
    }
    if (end >= text.size() || text[end] != '"' || std::string_view(text).substr(end + 1) != "]")
        return false;
    // Then unescaped to the front, a run between escapes at a time.
    char *data = text.data();
    std::size_t out = 0;
    for (std::size_t at = from; at < end;) {
        const void *found = std::memchr(data + at, '\\', end - at);
        const std::size_t escape = found ? std::size_t(static_cast<const char *>(found) - data) : end;
        std::memmove(data + out, data + at, escape - at);
        out += escape - at;
        if (escape == end)
            break;
        data[out++] = unescaped(data[escape + 1]);
        at = escape + 2;
    }
    text.resize(out);
    return true;
}

std::optional<RelayText> readRelayText(std::string &message, std::string_view mid, std::string_view rid)
{
    static_assert(kMessageTextSlack >= simdjson::SIMDJSON_PADDING);
    if (message.capacity() < message.size() + kMessageTextSlack)
        message.reserve(message.size() + kMessageTextSlack);
    if (!isValidObject(message))
        return std::nullopt;
    const std::size_t size = message.size();
    const std::string_view object(message);
    const auto members = membersOf(object);
    if (!members)
        return std::nullopt;

    RelayText relay;
    bool typed = false, hasMid = false, hasRid = false;
    for (const Member &m : *members) {
        if (m.name == "type") {
            const auto type = plainText(m.value);
            if (!type)
                return std::nullopt;
            relay.type = std::string(*type);
            typed = true;
        } else if (m.name == "target" && m.value != "null") {
            const auto target = plainText(m.value);
            if (!target)
                return std::nullopt;
            relay.target = std::string(*target);
        }
        hasMid = hasMid || m.name == "mid";
        hasRid = hasRid || m.name == "rid";
    }
    if (!typed)
        return std::nullopt;

    // The server speaks for the sender: its "mid" and "rid" take the place of the claimed
    // ones, or follow the members when there were none.
    const std::string midMember = R"("mid":)" + protocol::sio::dumpJson(protocol::sio::Json(mid));
    const std::string ridMember = R"("rid":)" + protocol::sio::dumpJson(protocol::sio::Json(rid));
    auto packet = std::make_shared<std::string>();
    packet->reserve(kPacketHead.size() + size + size / 8 + midMember.size() + ridMember.size() + 16);
    packet->append(kPacketHead);
    packet->append("{");
    bool first = true;
    auto add = [&](std::string_view member) {
        if (!first)
            packet->append(",");
        first = false;
        protocol::sio::appendJsonEscaped(*packet, member);
    };
    for (const Member &m : *members)
        add(m.name == "mid" ? std::string_view(midMember) : m.name == "rid" ? std::string_view(ridMember) : m.whole);
    if (!hasMid)
        add(midMember);
    if (!hasRid)
        add(ridMember);
    packet->append("}\"]");
    relay.packet = std::move(packet);
    return relay;
}

} // namespace tablebee::server
