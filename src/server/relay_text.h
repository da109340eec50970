#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace tablebee::server {

/// A peer's message read and rewritten for its recipients without a JSON tree of it: the
/// message stays the text its sender wrote, its members in their order and its values as
/// written, but for "mid" and "rid", which the server sets.
struct RelayText {
    std::string type;                  ///< the message's "type"
    std::optional<std::string> target; ///< its "target", when that is a text
    /// The Engine.IO packet its recipients get: the "message" event with the rewritten text.
    std::shared_ptr<const std::string> packet;
};

/// Reads `text`, a Socket.IO packet without its Engine.IO type, when it is the message event
/// in the form clients send it — `2["message","<message JSON>"]` — and its message is a valid
/// JSON object (at most protocol::sio::kMaxJsonDepth deep) whose "type" is a text without
/// escapes, whose "target" is absent, null or such a text, and whose top-level names are
/// plain and unique. Anything else gives nullopt: the caller reads it the general way,
/// which says what is wrong with it.
[[nodiscard]] std::optional<RelayText> readRelayText(std::string_view text, std::string_view mid, std::string_view rid);

} // namespace tablebee::server
