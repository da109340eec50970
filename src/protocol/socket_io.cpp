#include "socket_io.h"

namespace tablebee::protocol::sio {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Within the nesting limit and free of NUL bytes (the JSON parser would take a NUL byte as
// the end of the input and silently ignore what follows).
bool withinDepth(std::string_view text, int limit)
{
    return text.find('\0') == std::string_view::npos && !nestsDeeperThan(text, limit);
}

} // namespace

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
    if (!withinDepth(text, kMaxJsonDepth))
        return Decoded<Json>::failure("JSON nests too deeply or holds a NUL byte");
    Json value = Json::parse(text.begin(), text.end(), nullptr, false);
    if (value.is_discarded())
        return Decoded<Json>::failure("invalid JSON");
    return value;
}

std::string dumpJson(const Json &value) { return value.dump(-1, ' ', false, Json::error_handler_t::replace); }

std::string encode(const Packet &packet)
{
    std::string out(1, char('0' + int(packet.type)));
    if (packet.type == PacketType::BinaryEvent || packet.type == PacketType::BinaryAck) {
        out += std::to_string(packet.attachments);
        out += '-';
    }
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
    if (text.empty() || text[0] < '0' || text[0] > '6')
        return Result::failure("unknown Socket.IO packet type");
    Packet packet;
    packet.type = PacketType(text[0] - '0');
    std::size_t pos = 1;

    if (packet.type == PacketType::BinaryEvent || packet.type == PacketType::BinaryAck) {
        const std::size_t start = pos;
        std::uint64_t count = 0;
        while (pos < text.size() && isDigit(text[pos]) && pos - start < 6)
            count = count * 10 + std::uint64_t(text[pos++] - '0');
        if (pos == start || pos >= text.size() || text[pos] != '-')
            return Result::failure("malformed attachment count");
        packet.attachments = std::uint32_t(count);
        ++pos;
    }

    if (pos < text.size() && text[pos] == '/') {
        const std::size_t comma = text.find(',', pos);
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
            if (pos - start >= 15)
                return Result::failure("ack id is too long");
            id = id * 10 + std::uint64_t(text[pos++] - '0');
        }
        packet.ackId = id;
    }

    if (pos < text.size()) {
        auto data = parseJson(text.substr(pos));
        if (!data)
            return Result::failure(data.error());
        packet.data = std::move(data).value();
    }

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

} // namespace tablebee::protocol::sio
