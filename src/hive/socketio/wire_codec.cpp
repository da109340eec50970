/*
 * Adapts the protocol library's Engine.IO and Socket.IO codecs to the client's QString types,
 * converting through toStd and fromStd at each boundary. Packet types cross as their ASCII digit:
 * the client's enums hold '0' to '6' and the library's hold the numeric value, so each direction
 * adds or subtracts '0'. Binary packets are dropped when decoding, and encoding a payload first
 * decodes each text packet so the library gets a typed list.
 */
#include "wire_codec.h"

#include "protocol/engine_io.h"
#include "protocol/socket_io.h"

// The client's view of the shared packet codecs: QString in and out, text packets only.

namespace tablebee::hive::wire {

namespace eio = tablebee::protocol::eio;
namespace sio = tablebee::protocol::sio;

QString encodeEio(EioType type, const QString &data)
{
    // Subtracting '0' maps the digit to the library's type, so Message ('4') becomes type 4; the
    // false marks the packet as text.
    return fromStd(eio::encodePacket({eio::PacketType(static_cast<char>(type) - '0'), toStd(data), false}));
}

std::optional<EioPacket> decodeEio(const QString &packet)
{
    auto decoded = eio::decodePacket(toStd(packet));
    // A binary packet has no counterpart in EioPacket, so it gives none, the same as a malformed
    // one.
    if (!decoded || decoded.value().binary)
        return std::nullopt;
    return EioPacket{static_cast<EioType>('0' + int(decoded.value().type)), fromStd(decoded.value().data)};
}

QString encodePayload(const std::vector<QString> &packets)
{
    std::vector<eio::Packet> typed;
    typed.reserve(packets.size());
    for (const auto &p : packets) {
        // A packet that fails to decode is left out of the payload without failing the whole
        // encode.
        auto decoded = eio::decodePacket(toStd(p));
        if (decoded)
            typed.push_back(std::move(decoded).value());
    }
    return fromStd(eio::encodePayload(typed));
}

std::optional<std::vector<QString>> decodePayload(const QString &payload)
{
    auto decoded = eio::decodePayload(toStd(payload));
    if (!decoded)
        return std::nullopt;
    std::vector<QString> packets;
    for (const auto &p : decoded.value())
        if (!p.binary) // we never ask for binary packets
            packets.push_back(fromStd(eio::encodePacket(p)));
    return packets;
}

std::optional<OpenInfo> decodeOpen(const QString &data)
{
    auto json = sio::parseJson(toStd(data));
    if (!json || !json.value().is_object())
        return std::nullopt;
    const Json &open = json.value();
    auto sid = open.find("sid");
    if (sid == open.end() || !sid->is_string())
        return std::nullopt;
    OpenInfo info;
    info.sid = fromStd(sid->get<std::string>());
    // Only positive unsigned numbers replace the defaults of 25000 and 20000 ms. The cap of
    // 3600000 keeps the int cast in range, so 5000000 becomes 3600000.
    if (auto it = open.find("pingInterval"); it != open.end() && it->is_number_unsigned() && it->get<qint64>() > 0)
        info.pingIntervalMs = int(std::min<qint64>(it->get<qint64>(), 3600000));
    if (auto it = open.find("pingTimeout"); it != open.end() && it->is_number_unsigned() && it->get<qint64>() > 0)
        info.pingTimeoutMs = int(std::min<qint64>(it->get<qint64>(), 3600000));
    // Entries of the upgrades array that are not text are skipped.
    if (auto it = open.find("upgrades"); it != open.end() && it->is_array())
        for (const auto &u : *it)
            if (u.is_string())
                info.upgrades.push_back(fromStd(u.get<std::string>()));
    return info;
}

std::optional<SioPacket> decodeSio(const QString &data)
{
    auto decoded = sio::decode(toStd(data));
    if (!decoded)
        return std::nullopt;
    const sio::Packet &p = decoded.value();
    SioPacket out;
    out.type = static_cast<SioType>('0' + int(p.type));
    out.nsp = fromStd(p.nsp);
    // id stays empty when the packet had no ack id, and data stays null when it carried none.
    if (p.ackId)
        out.id = qint64(*p.ackId);
    if (p.data)
        out.data = *p.data;
    return out;
}

QString encodeEvent(const QString &name, const Json &arg)
{
    return fromStd(sio::encode(sio::makeEvent(toStd(name), Json::array({arg}))));
}

QString encodeTextEvent(const QString &name, std::string_view text)
{
    return fromStd(sio::encodeTextEvent(toStd(name), text));
}

} // namespace tablebee::hive::wire
