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

/// Room a message's text needs after its end for the JSON checker, which reads ahead.
inline constexpr std::size_t kMessageTextSlack = 64;

/// When `text`, a Socket.IO packet without its Engine.IO type, is the message event in the
/// form clients send it — `2["message","<message JSON>"]`, its argument free of \u escapes
/// and raw control characters — replaces it by the message's JSON text, unescaped in its own
/// memory, and gives true; otherwise gives false and leaves it as it was.
[[nodiscard]] bool takeMessageArgument(std::string &text);

/// Reads a message's JSON text when it is a valid JSON object (at most
/// protocol::sio::kMaxJsonDepth deep) whose "type" is a text without escapes, whose "target"
/// is absent, null or such a text, and whose top-level names are plain and unique; nullopt
/// otherwise (the caller then reads it through a JSON tree, which says what is wrong with it).
/// `message` keeps its text; its capacity may grow by kMessageTextSlack.
[[nodiscard]] std::optional<RelayText> readRelayText(std::string &message, std::string_view mid, std::string_view rid);

} // namespace tablebee::server
