#pragma once

#include "decoded.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// Engine.IO protocol revision 3: single packets (as websocket frames) and the payloads
/// that carry several packets in one long-polling request or answer.
namespace tablebee::protocol::eio {

enum class PacketType : std::uint8_t { Open = 0, Close = 1, Ping = 2, Pong = 3, Message = 4, Upgrade = 5, Noop = 6 };

struct Packet {
    PacketType type = PacketType::Noop;
    /// Text data, or the raw bytes when `binary` is set.
    std::string data;
    bool binary = false;

    friend bool operator==(const Packet &, const Packet &) = default;
};

/// Text form of one packet ("4hello"). A binary packet takes the "b4<Base64>" form used
/// inside text payloads.
[[nodiscard]] std::string encodePacket(const Packet &packet);
/// Binary websocket frame of a binary packet: the type as a byte, then the data.
[[nodiscard]] std::string encodeBinaryFrame(const Packet &packet);

/// One packet from a websocket text frame (also accepts the "b" Base64 form).
[[nodiscard]] Decoded<Packet> decodePacket(std::string_view text);
/// One packet from a websocket binary frame.
[[nodiscard]] Decoded<Packet> decodeBinaryFrame(std::string_view bytes);

/// Text payload "<length>:<packet>...", where each length counts UTF-16 code units of
/// the packet text (what a JavaScript peer calls the string's length). The result is
/// UTF-8. Binary packets are written in their "b" Base64 form.
[[nodiscard]] std::string encodePayload(const std::vector<Packet> &packets);
/// Decodes a UTF-8 text payload. Refuses invalid UTF-8, a length that does not end on a
/// character boundary or runs past the end, and empty payloads.
[[nodiscard]] Decoded<std::vector<Packet>> decodePayload(std::string_view utf8);
/// Decodes the binary payload form (each packet: 0 for text or 1 for binary, the length
/// as decimal digit bytes, 255, the packet).
[[nodiscard]] Decoded<std::vector<Packet>> decodeBinaryPayload(std::string_view bytes);

/// The number of UTF-16 code units of a UTF-8 text, or -1 when it is not valid UTF-8.
[[nodiscard]] std::int64_t utf16Length(std::string_view utf8);

[[nodiscard]] std::string base64Encode(std::string_view bytes);
[[nodiscard]] Decoded<std::string> base64Decode(std::string_view text);

} // namespace tablebee::protocol::eio
