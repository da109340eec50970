#pragma once

#include "decoded.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// Socket.IO packets as carried in Engine.IO revision 3 message packets
/// ("<type>[<attachments>-][<namespace>,][<ack id>][<JSON data>]").
namespace tablebee::protocol::sio {

/// Key order matters on this wire (peers compare message texts), hence ordered_json.
using Json = nlohmann::ordered_json;

enum class PacketType : std::uint8_t { Connect = 0, Disconnect = 1, Event = 2, Ack = 3, Error = 4, BinaryEvent = 5, BinaryAck = 6 };

/// Deepest nesting of arrays and objects a decoder accepts. Deeper input is refused
/// before it is parsed, so that no recursive walk over it can exhaust the stack.
inline constexpr int kMaxJsonDepth = 64;

struct Packet {
    PacketType type = PacketType::Event;
    std::string nsp = "/";
    std::optional<std::uint64_t> ackId;
    /// Number of binary attachments that follow (binary event and binary ack only).
    std::uint32_t attachments = 0;
    std::optional<Json> data;
};

/// An event: its name and arguments (the JSON array [name, args...] taken apart).
struct Event {
    std::string name;
    Json args = Json::array();
    std::string nsp = "/";
    std::optional<std::uint64_t> ackId;
};

[[nodiscard]] std::string encode(const Packet &packet);
/// Refuses an unknown type, a malformed attachment count, namespace or ack id, data that
/// is not JSON or nests deeper than kMaxJsonDepth, and data of the wrong shape for the
/// type (an event needs a non-empty array whose first element is a text).
[[nodiscard]] Decoded<Packet> decode(std::string_view text);

[[nodiscard]] Packet makeEvent(std::string_view name, Json args = Json::array(), std::string nsp = "/");
/// The event of an Event packet; refuses other packet types.
[[nodiscard]] Decoded<Event> toEvent(const Packet &packet);

/// Whether the arrays and objects of JSON text nest deeper than `limit`, told without parsing
/// it (brackets inside texts do not count).
[[nodiscard]] bool nestsDeeperThan(std::string_view text, int limit);
/// Parses JSON text without throwing: refuses invalid JSON (including invalid UTF-8)
/// and nesting deeper than kMaxJsonDepth.
[[nodiscard]] Decoded<Json> parseJson(std::string_view text);
/// Compact JSON text; never throws (invalid UTF-8 in texts is replaced).
[[nodiscard]] std::string dumpJson(const Json &value);
/// Appends valid UTF-8 `text` as the inside of a JSON string: runs that need no escape are
/// copied whole, which a tree's writer (a character at a time) does not do for megabytes.
void appendJsonEscaped(std::string &out, std::string_view text);
/// The packet of an event with one text argument, `2["<event>","<text>"]`, as encode()
/// would write it for an event name and text of valid UTF-8.
[[nodiscard]] std::string encodeTextEvent(std::string_view event, std::string_view text);

} // namespace tablebee::protocol::sio
