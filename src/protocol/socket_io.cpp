/*
 * Encodes and decodes Socket.IO packets carried inside Engine.IO message packets, and parses JSON
 * under a depth guard. decode reads the fields in their fixed order: type, attachment count,
 * namespace, ack id, JSON data. It then checks that the data has the shape the type requires.
 * encode writes the fields in the same order. parseJson refuses deep nesting and NUL bytes before
 * any parse, sends large texts through simdjson, and falls back to nlohmann's parser.
 * encodeTextEvent and appendJsonEscaped write a one-text event straight into a string, without
 * building a tree.
 */
#include "socket_io.h"

#include <simdjson.h>

namespace tablebee::protocol::sio {

namespace {

// Texts from this size on are parsed by simdjson and the tree built from its document: a
// large message (a sync answer's megabytes of cipher text) is read many times faster than
// a character at a time. What simdjson refuses is parsed again by the tree's own parser,
// which decides as it always has.
constexpr std::size_t kFastParseBytes = 64 * 1024;

// Recursion here is bounded because parseJson checks the nesting depth before fastParse runs.
Json treeOf(simdjson::dom::element element)
{
    using Type = simdjson::dom::element_type;
    switch (element.type()) {
    case Type::ARRAY: {
        Json out = Json::array();
        const simdjson::dom::array items = element.get_array().value_unsafe();
        for (simdjson::dom::element item : items)
            out.push_back(treeOf(item));
        return out;
    }
    case Type::OBJECT: {
        Json out = Json::object();
        const simdjson::dom::object members = element.get_object().value_unsafe();
        // The ordered tree keeps members in document order.
        for (simdjson::dom::key_value_pair member : members)
            out[std::string(member.key)] = treeOf(member.value); // a repeated key: the last value
        return out;
    }
    case Type::INT64: {
        // As the tree's parser has it: a number without sign or fraction is unsigned.
        const std::int64_t n = element.get_int64().value_unsafe();
        // For example, 5 becomes unsigned 5 while -5 stays signed, so a tree built here equals one
        // from Json::parse.
        return n >= 0 ? Json(std::uint64_t(n)) : Json(n);
    }
    case Type::UINT64: return Json(element.get_uint64().value_unsafe());
    case Type::DOUBLE: return Json(element.get_double().value_unsafe());
    case Type::STRING: return Json(std::string(element.get_string().value_unsafe()));
    case Type::BOOL: return Json(element.get_bool().value_unsafe());
    case Type::NULL_VALUE: return Json(nullptr);
    }
    return Json(nullptr);
}

std::optional<Json> fastParse(std::string_view text)
{
    // A fresh parser is created for each call.
    simdjson::dom::parser parser; // one per large text: no thread keeps a large one's memory
    simdjson::dom::element root;
    // Any simdjson error returns nullopt, and parseJson then lets Json::parse decide.
    if (parser.parse(text.data(), text.size()).get(root) != simdjson::SUCCESS)
        return std::nullopt;
    return treeOf(root);
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Within the nesting limit and free of NUL bytes (the JSON parser would take a NUL byte as
// the end of the input and silently ignore what follows).
bool withinDepth(std::string_view text, int limit)
{
    // Runs the NUL check and the depth check in one call, so parseJson makes a single test before
    // parsing.
    return text.find('\0') == std::string_view::npos && !nestsDeeperThan(text, limit);
}

} // namespace

// Counts openers outside strings and stops early once the limit is passed. A backslash skips the
// next character, so \" does not end a string. Closers only decrement, and whether the brackets
// balance is left to the parser.
bool nestsDeeperThan(std::string_view text, int limit)
{
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > limit)
                return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

Decoded<Json> parseJson(std::string_view text)
{
    // This guard runs before either parser, so the recursion in treeOf and in the tree's parser
    // stays within kMaxJsonDepth.
    if (!withinDepth(text, kMaxJsonDepth))
        return Decoded<Json>::failure("JSON nests too deeply or holds a NUL byte");
    if (text.size() >= kFastParseBytes) {
        if (auto value = fastParse(text))
            return std::move(*value);
    }
    // With exceptions turned off, invalid input yields a discarded value instead of throwing.
    Json value = Json::parse(text.begin(), text.end(), nullptr, false);
    if (value.is_discarded())
        return Decoded<Json>::failure("invalid JSON");
    return value;
}

// -1 gives compact output, and replace swaps invalid UTF-8 instead of throwing.
std::string dumpJson(const Json &value) { return value.dump(-1, ' ', false, Json::error_handler_t::replace); }

std::string encode(const Packet &packet)
{
    std::string out(1, char('0' + int(packet.type)));
    if (packet.type == PacketType::BinaryEvent || packet.type == PacketType::BinaryAck) {
        out += std::to_string(packet.attachments);
        out += '-';
    }
    // The default namespace "/" is left out, and decode turns an absent namespace back into "/".
    if (!packet.nsp.empty() && packet.nsp != "/") {
        out += packet.nsp;
        out += ',';
    }
    if (packet.ackId)
        out += std::to_string(*packet.ackId);
    if (packet.data)
        out += dumpJson(*packet.data);
    return out;
}

Decoded<Packet> decode(std::string_view text)
{
    using Result = Decoded<Packet>;
    // Types run 0 to 6, matching PacketType.
    if (text.empty() || text[0] < '0' || text[0] > '6')
        return Result::failure("unknown Socket.IO packet type");
    Packet packet;
    packet.type = PacketType(text[0] - '0');
    std::size_t pos = 1;

    if (packet.type == PacketType::BinaryEvent || packet.type == PacketType::BinaryAck) {
        const std::size_t start = pos;
        std::uint64_t count = 0;
        // Reads at most 6 digits. A 7th digit is then not '-', so "51234567-[...]" is refused.
        while (pos < text.size() && isDigit(text[pos]) && pos - start < 6)
            count = count * 10 + std::uint64_t(text[pos++] - '0');
        if (pos == start || pos >= text.size() || text[pos] != '-')
            return Result::failure("malformed attachment count");
        packet.attachments = std::uint32_t(count);
        ++pos;
    }

    // A namespace is present only when the text after the type (and count) starts with '/'.
    if (pos < text.size() && text[pos] == '/') {
        const std::size_t comma = text.find(',', pos);
        // Without a comma, the namespace runs to the end of the text and nothing follows it.
        const std::size_t end = comma == std::string_view::npos ? text.size() : comma;
        std::string_view nsp = text.substr(pos, end - pos);
        // A namespace may carry a query ("/chat?token=1"); it names the same namespace.
        nsp = nsp.substr(0, nsp.find('?'));
        if (nsp.size() > 256)
            return Result::failure("namespace is too long");
        packet.nsp = std::string(nsp);
        pos = comma == std::string_view::npos ? text.size() : comma + 1;
    }

    if (pos < text.size() && isDigit(text[pos])) {
        const std::size_t start = pos;
        std::uint64_t id = 0;
        while (pos < text.size() && isDigit(text[pos])) {
            // A 15-digit cap keeps the id below 10^15, far from uint64 overflow.
            if (pos - start >= 15)
                return Result::failure("ack id is too long");
            id = id * 10 + std::uint64_t(text[pos++] - '0');
        }
        packet.ackId = id;
    }

    // Everything after the ack id is parsed as one JSON value.
    if (pos < text.size()) {
        auto data = parseJson(text.substr(pos));
        if (!data)
            return Result::failure(data.error());
        packet.data = std::move(data).value();
    }

    // Decoding has already succeeded; these checks refuse data whose shape does not fit the type.
    switch (packet.type) {
    case PacketType::Event:
    case PacketType::BinaryEvent:
        if (!packet.data || !packet.data->is_array() || packet.data->empty() || !(*packet.data)[0].is_string())
            return Result::failure("event is not an array starting with its name");
        break;
    case PacketType::Ack:
    case PacketType::BinaryAck:
        if (!packet.ackId || !packet.data || !packet.data->is_array())
            return Result::failure("ack lacks its id or argument array");
        break;
    case PacketType::Connect:
    case PacketType::Disconnect:
        if (packet.ackId)
            return Result::failure("unexpected ack id");
        break;
    case PacketType::Error:
        break;
    }
    return packet;
}

// Spreads an array of arguments into the event; any other value becomes the single argument.
// makeEvent("x", 5) gives ["x",5], and makeEvent("x", [1,2]) gives ["x",1,2].
Packet makeEvent(std::string_view name, Json args, std::string nsp)
{
    Json data = Json::array();
    data.push_back(std::string(name));
    if (args.is_array()) {
        for (auto &arg : args)
            data.push_back(std::move(arg));
    } else {
        data.push_back(std::move(args));
    }
    Packet packet;
    packet.type = PacketType::Event;
    packet.nsp = std::move(nsp);
    packet.data = std::move(data);
    return packet;
}

// Only plain Event packets are accepted; a BinaryEvent is refused here.
Decoded<Event> toEvent(const Packet &packet)
{
    if (packet.type != PacketType::Event || !packet.data || !packet.data->is_array() || packet.data->empty()
        || !(*packet.data)[0].is_string())
        return Decoded<Event>::failure("not an event");
    Event event;
    event.name = (*packet.data)[0].get<std::string>();
    for (std::size_t i = 1; i < packet.data->size(); ++i)
        event.args.push_back((*packet.data)[i]);
    event.nsp = packet.nsp;
    event.ackId = packet.ackId;
    return event;
}

void appendJsonEscaped(std::string &out, std::string_view text)
{
    // run marks where the pending stretch of unescaped bytes begins.
    std::size_t run = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        // Bytes from 0x20 up are copied unchanged, apart from the quote and backslash. That
        // includes every byte of a multi-byte UTF-8 sequence, since all of them are 0x80 or above.
        if (c >= 0x20 && c != '"' && c != '\\')
            continue;
        out.append(text.substr(run, i - run));
        run = i + 1;
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default: {
            static constexpr char kHex[] = "0123456789abcdef";
            const char escaped[] = {'\\', 'u', '0', '0', kHex[c >> 4], kHex[c & 15]};
            out.append(escaped, sizeof escaped);
        }
        }
    }
    // Appends the unescaped tail after the last escape, or the whole text when nothing needed
    // escaping.
    out.append(text.substr(run));
}

// Writes no namespace and no ack id, which matches encode() for nsp "/" and no id.
std::string encodeTextEvent(std::string_view event, std::string_view text)
{
    std::string packet;
    // Reserves room for the fixed characters plus a few escapes; longer output simply grows the
    // string.
    packet.reserve(text.size() + event.size() + 16);
    packet += "2[\"";
    appendJsonEscaped(packet, event);
    packet += "\",\"";
    appendJsonEscaped(packet, text);
    packet += "\"]";
    return packet;
}

} // namespace tablebee::protocol::sio
