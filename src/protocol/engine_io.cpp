/*
 * Encodes and decodes Engine.IO packets in three forms: text frames, binary frames, and payloads
 * that carry several packets in one long-polling body. Every decoder returns a Decoded holding a
 * fixed-text reason instead of throwing. decodePayload splits the text by its length prefixes,
 * which count UTF-16 units measured with utf8Step, and hands each slice to decodePacket.
 * decodeBinaryPayload reads a kind byte and sends each body to decodePacket or decodeBinaryFrame.
 * Base64 carries binary packets inside text payloads.
 */
#include "engine_io.h"

#include <array>

namespace tablebee::protocol::eio {

namespace {

// A character's index in this text is its 6-bit value, so base64Decode gets each value with
// find().
constexpr std::string_view kBase64Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Length of the UTF-8 sequence at the start of `text` and the UTF-16 code units it stands
// for; bytes = 0 when the sequence is invalid (truncated, overlong, a surrogate, or past
// U+10FFFF).
struct Utf8Step {
    std::size_t bytes = 0;
    int units = 0;
};

// Callers pass non-empty text, since the first byte is read without a check.
Utf8Step utf8Step(std::string_view text)
{
    const auto b0 = static_cast<unsigned char>(text[0]);
    if (b0 < 0x80)
        return {1, 1};
    std::size_t length = 0;
    std::uint32_t cp = 0;
    // The lead byte gives the sequence length and its own payload bits; a continuation byte
    // (10xxxxxx) or 0xF8 and above cannot start a sequence.
    if ((b0 & 0xE0) == 0xC0) {
        length = 2;
        cp = b0 & 0x1F;
    } else if ((b0 & 0xF0) == 0xE0) {
        length = 3;
        cp = b0 & 0x0F;
    } else if ((b0 & 0xF8) == 0xF0) {
        length = 4;
        cp = b0 & 0x07;
    } else {
        return {};
    }
    // A sequence cut off by the end of the text is refused.
    if (text.size() < length)
        return {};
    for (std::size_t i = 1; i < length; ++i) {
        const auto b = static_cast<unsigned char>(text[i]);
        if ((b & 0xC0) != 0x80)
            return {};
        cp = (cp << 6) | (b & 0x3F);
    }
    // These are the smallest code points each length may encode, indexed by length. For example,
    // C0 80 decodes to 0, which is below 0x80, so the overlong form is refused.
    static constexpr std::array<std::uint32_t, 5> kSmallest = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < kSmallest[length] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return {};
    // Code points from U+10000 on need a surrogate pair in UTF-16. F0 9F 98 80 (U+1F600) is 4
    // bytes and 2 units.
    return {length, cp >= 0x10000 ? 2 : 1};
}

bool isPacketType(int value) { return value >= 0 && value <= 6; }

} // namespace

// Counts the units a JavaScript peer would report as the string length; the payload length
// prefixes depend on it.
std::int64_t utf16Length(std::string_view utf8)
{
    std::int64_t units = 0;
    while (!utf8.empty()) {
        const Utf8Step step = utf8Step(utf8);
        if (step.bytes == 0)
            return -1;
        units += step.units;
        utf8.remove_prefix(step.bytes);
    }
    return units;
}

std::string base64Encode(std::string_view bytes)
{
    std::string out;
    // Every started group of 3 bytes becomes 4 characters: 4 bytes give 2 groups, so 8.
    out.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        // Packs three bytes into 24 bits, which are then written as four 6-bit indexes, highest
        // first.
        const std::uint32_t v = (std::uint32_t(std::uint8_t(bytes[i])) << 16) | (std::uint32_t(std::uint8_t(bytes[i + 1])) << 8)
                                | std::uint8_t(bytes[i + 2]);
        out += kBase64Alphabet[(v >> 18) & 63];
        out += kBase64Alphabet[(v >> 12) & 63];
        out += kBase64Alphabet[(v >> 6) & 63];
        out += kBase64Alphabet[v & 63];
    }
    // One leftover byte gives two characters and "=="; two leftover bytes give three characters
    // and "=".
    const std::size_t rest = bytes.size() - i;
    if (rest > 0) {
        std::uint32_t v = std::uint32_t(std::uint8_t(bytes[i])) << 16;
        if (rest == 2)
            v |= std::uint32_t(std::uint8_t(bytes[i + 1])) << 8;
        out += kBase64Alphabet[(v >> 18) & 63];
        out += kBase64Alphabet[(v >> 12) & 63];
        out += rest == 2 ? kBase64Alphabet[(v >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

Decoded<std::string> base64Decode(std::string_view text)
{
    // Padding is optional; once it starts only padding may follow.
    std::size_t end = text.size();
    // Strips at most two trailing '=' characters, since a quartet never needs more.
    while (end > 0 && text[end - 1] == '=' && text.size() - end < 2)
        --end;
    // A lone character in the last quartet holds only 6 bits, too few for a byte.
    if (end % 4 == 1)
        return Decoded<std::string>::failure("Base64 text has an impossible length");
    // Padded text has to end on a whole quartet: "QQ==" passes, while "QQ=" is refused.
    if (text.size() != end && text.size() % 4 != 0)
        return Decoded<std::string>::failure("Base64 padding is misplaced");
    std::string out;
    out.reserve(end / 4 * 3 + 2);
    std::uint32_t acc = 0;
    int bits = 0;
    for (std::size_t i = 0; i < end; ++i) {
        const std::size_t index = kBase64Alphabet.find(text[i]);
        if (index == std::string_view::npos)
            return Decoded<std::string>::failure("Base64 text holds a character outside its alphabet");
        acc = (acc << 6) | std::uint32_t(index);
        bits += 6;
        // Every 8 gathered bits give one byte. Four characters give 24 bits and three bytes; fewer
        // than 8 bits left over at the end are dropped.
        if (bits >= 8) {
            bits -= 8;
            out += char((acc >> bits) & 0xFF);
        }
    }
    return out;
}

std::string encodePacket(const Packet &packet)
{
    // Writes the type as its ASCII digit, so Message is written as '4'.
    const char type = char('0' + int(packet.type));
    if (packet.binary)
        return std::string("b") + type + base64Encode(packet.data);
    std::string out;
    out.reserve(packet.data.size() + 1);
    out += type;
    out += packet.data;
    return out;
}

std::string encodeBinaryFrame(const Packet &packet)
{
    std::string out;
    out.reserve(packet.data.size() + 1);
    // A binary frame holds the type as the raw byte value, not an ASCII digit.
    out += char(packet.type);
    out += packet.data;
    return out;
}

Decoded<Packet> decodePacket(std::string_view text)
{
    if (text.empty())
        return Decoded<Packet>::failure("empty packet");
    // "b4..." is a binary packet of type 4 whose data is Base64; the decoded bytes are marked
    // binary.
    if (text[0] == 'b') {
        if (text.size() < 2 || !isPacketType(text[1] - '0'))
            return Decoded<Packet>::failure("unknown packet type");
        auto bytes = base64Decode(text.substr(2));
        if (!bytes)
            return Decoded<Packet>::failure(bytes.error());
        return Packet{PacketType(text[1] - '0'), std::move(bytes).value(), true};
    }
    if (!isPacketType(text[0] - '0'))
        return Decoded<Packet>::failure("unknown packet type");
    return Packet{PacketType(text[0] - '0'), std::string(text.substr(1)), false};
}

Decoded<Packet> decodeBinaryFrame(std::string_view bytes)
{
    if (bytes.empty())
        return Decoded<Packet>::failure("empty packet");
    // The type byte is read unsigned, so a byte of 0x80 and above falls outside the range and is
    // refused.
    if (!isPacketType(static_cast<unsigned char>(bytes[0])))
        return Decoded<Packet>::failure("unknown packet type");
    return Packet{PacketType(bytes[0]), std::string(bytes.substr(1)), true};
}

std::string encodePayload(const std::vector<Packet> &packets)
{
    std::string out;
    for (const Packet &packet : packets) {
        const std::string text = encodePacket(packet);
        // The prefix counts UTF-16 units, not bytes, which is how the decoder measures each
        // packet.
        out += std::to_string(utf16Length(text));
        out += ':';
        out += text;
    }
    return out;
}

Decoded<std::vector<Packet>> decodePayload(std::string_view utf8)
{
    using Result = Decoded<std::vector<Packet>>;
    if (utf8.empty())
        return Result::failure("empty payload");
    std::vector<Packet> packets;
    while (!utf8.empty()) {
        // Up to 15 digits: more than any payload we accept, and no overflow.
        std::int64_t units = 0;
        std::size_t digits = 0;
        // Reads at most 16 digits. A 16th digit makes the check below fail, so at most 15 digits
        // are accepted and units cannot overflow.
        while (digits < utf8.size() && utf8[digits] >= '0' && utf8[digits] <= '9' && digits <= 15) {
            units = units * 10 + (utf8[digits] - '0');
            ++digits;
        }
        if (digits == 0 || digits > 15 || digits >= utf8.size() || utf8[digits] != ':')
            return Result::failure("payload length is malformed");
        if (units == 0)
            return Result::failure("payload holds an empty packet");
        utf8.remove_prefix(digits + 1);
        std::size_t bytes = 0;
        std::int64_t counted = 0;
        // Walks whole characters until the declared unit count is reached, keeping the byte count
        // that the slice below needs.
        while (counted < units) {
            if (bytes >= utf8.size())
                return Result::failure("payload length runs past the end");
            const Utf8Step step = utf8Step(utf8.substr(bytes));
            if (step.bytes == 0)
                return Result::failure("payload is not valid UTF-8");
            bytes += step.bytes;
            counted += step.units;
        }
        // A surrogate pair adds 2 units at once. For example, "1:" followed by U+1F600 counts 2,
        // not 1, and is refused.
        if (counted != units)
            return Result::failure("payload length splits a character");
        auto packet = decodePacket(utf8.substr(0, bytes));
        if (!packet)
            return Result::failure(packet.error());
        packets.push_back(std::move(packet).value());
        utf8.remove_prefix(bytes);
    }
    return packets;
}

Decoded<std::vector<Packet>> decodeBinaryPayload(std::string_view bytes)
{
    using Result = Decoded<std::vector<Packet>>;
    if (bytes.empty())
        return Result::failure("empty payload");
    std::vector<Packet> packets;
    while (!bytes.empty()) {
        // Kind 0 marks a text packet and kind 1 a binary packet.
        const auto kind = static_cast<unsigned char>(bytes[0]);
        if (kind > 1)
            return Result::failure("payload packet kind is malformed");
        std::size_t pos = 1;
        std::size_t length = 0;
        // Length digits are raw byte values 0–9, not ASCII, and the byte 0xFF ends them. The pos
        // check allows at most 14 digits.
        while (pos < bytes.size() && static_cast<unsigned char>(bytes[pos]) != 0xFF) {
            const auto digit = static_cast<unsigned char>(bytes[pos]);
            if (digit > 9 || pos > 15)
                return Result::failure("payload length is malformed");
            length = length * 10 + digit;
            ++pos;
        }
        if (pos == 1 || pos >= bytes.size())
            return Result::failure("payload length is malformed");
        ++pos; // the 255 separator
        // Here the length counts bytes, and it must fit in the rest of the input.
        if (length == 0 || length > bytes.size() - pos)
            return Result::failure("payload length runs past the end");
        const std::string_view body = bytes.substr(pos, length);
        Decoded<Packet> packet = kind == 0 ? decodePacket(body) : decodeBinaryFrame(body);
        if (!packet)
            return Result::failure(packet.error());
        // Only a text body has to be valid UTF-8; decodePacket itself does not check this.
        if (kind == 0 && utf16Length(body) < 0)
            return Result::failure("payload is not valid UTF-8");
        packets.push_back(std::move(packet).value());
        bytes.remove_prefix(pos + length);
    }
    return packets;
}

} // namespace tablebee::protocol::eio
