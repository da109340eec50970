// What a client can put in front of hive-server before any check of who it is: polling
// payloads, websocket frames, Socket.IO packets, and the join request. The first byte picks
// the decoder; the rest is the input. Beyond "no crash, no leak, no hang", encoding what was
// decoded must decode to the same thing, and a message the relay reads as text must reach
// its recipients as the reading through a JSON tree makes it.

#include "credentials.h"
#include "relay_text.h"
#include "signalling.h"
#include "protocol/engine_io.h"
#include "protocol/socket_io.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

using namespace tablebee;
namespace eio = protocol::eio;
namespace sio = protocol::sio;

namespace {

void require(bool condition)
{
    if (!condition)
        std::abort();
}

const server::ServerConfig &config()
{
    static const server::ServerConfig c = [] {
        server::ServerConfig c;
        c.appKeys.push_back({"4c6f7265-6d20-4970-7375-6d2064616e63", "tb7f3k9q2m8x4", "fuzz"});
        return c;
    }();
    return c;
}

void payload(std::string_view input, bool binary)
{
    auto decoded = binary ? eio::decodeBinaryPayload(input) : eio::decodePayload(input);
    if (!decoded)
        return;
    auto again = eio::decodePayload(eio::encodePayload(decoded.value()));
    require(again.ok() && again.value() == decoded.value());
}

void frame(std::string_view input, bool binary)
{
    auto decoded = binary ? eio::decodeBinaryFrame(input) : eio::decodePacket(input);
    if (!decoded)
        return;
    auto again = binary ? eio::decodeBinaryFrame(eio::encodeBinaryFrame(decoded.value()))
                        : eio::decodePacket(eio::encodePacket(decoded.value()));
    require(again.ok() && again.value() == decoded.value());
}

void socketIo(std::string_view input)
{
    auto decoded = sio::decode(input);
    if (!decoded)
        return;
    const sio::Packet &packet = decoded.value();
    // Data that starts with a digit reads back as (part of) the ack id: the Socket.IO
    // format cannot carry it, and the server never sends such a packet.
    const std::string data = packet.data ? sio::dumpJson(*packet.data) : std::string();
    if (!data.empty() && data[0] >= '0' && data[0] <= '9')
        return;
    auto again = sio::decode(sio::encode(packet));
    require(again.ok());
    require(again.value().type == packet.type && again.value().nsp == packet.nsp && again.value().ackId == packet.ackId
            && again.value().data == packet.data);
    (void)sio::toEvent(packet);
}

/// The message a relayed packet carries, as a tree.
sio::Json messageOf(const std::string &packet)
{
    auto event = sio::decode(std::string_view(packet).substr(1));
    require(event.ok() && event.value().data && event.value().data->size() == 2);
    auto message = sio::parseJson((*event.value().data)[1].get<std::string>());
    require(message.ok());
    return std::move(message).value();
}

void relay(std::string_view input)
{
    static const server::Sender sender{"peer-A", "room-1"};
    std::string message(input);
    if (!server::takeMessageArgument(message)) {
        require(message == input); // left for the tree as it was
        return;
    }
    const auto text = server::readRelayText(message, sender.peerId, sender.rid);
    if (!text || text->type == "joinRoom" || text->type == "leaveRoom" || server::isServerOnlyType(text->type))
        return;
    const server::Inbound tree = server::decodeInboundTree(input, sender);
    require(tree.kind == server::Inbound::Kind::Relay && tree.target == text->target);
    require(messageOf(*tree.packet) == messageOf(*text->packet)); // members in their order
}

void join(std::string_view input)
{
    auto request = sio::parseJson(input);
    if (!request)
        return;
    static const server::TokenSigner signer("fuzz");
    const auto now = server::SystemClock::time_point(std::chrono::seconds(1709622489));
    (void)server::checkJoin(request.value(), config(), signer, now);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::string_view input(reinterpret_cast<const char *>(data) + 1, size - 1);
    switch (data[0] % 6) {
    case 0: payload(input, false); break;
    case 1: payload(input, true); break;
    case 2: frame(input, false); break;
    case 3: frame(input, true); break;
    case 4:
        socketIo(input);
        relay(input);
        break;
    case 5: join(input); break;
    }
    return 0;
}
