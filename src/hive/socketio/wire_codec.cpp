#include "wire_codec.h"

namespace tablebee::hive::wire {

QString encodeEio(EioType type, const QString &data)
{
    return QChar(QLatin1Char(static_cast<char>(type))) + data;
}

std::optional<EioPacket> decodeEio(const QString &packet)
{
    if (packet.isEmpty())
        return std::nullopt;
    const QChar c = packet.at(0);
    if (c < QLatin1Char('0') || c > QLatin1Char('6'))
        return std::nullopt;
    return EioPacket{static_cast<EioType>(c.toLatin1()), packet.mid(1)};
}

QString encodePayload(const std::vector<QString> &packets)
{
    QString out;
    for (const auto &p : packets)
        out += QString::number(p.size()) + QLatin1Char(':') + p;
    return out;
}

std::optional<std::vector<QString>> decodePayload(const QString &payload)
{
    std::vector<QString> packets;
    qsizetype i = 0;
    while (i < payload.size()) {
        const qsizetype colon = payload.indexOf(QLatin1Char(':'), i);
        if (colon <= i || colon - i > 10)
            return std::nullopt;
        bool ok = false;
        const qint64 length = payload.mid(i, colon - i).toLongLong(&ok);
        if (!ok || length < 0 || length > payload.size() - colon - 1)
            return std::nullopt;
        packets.push_back(payload.mid(colon + 1, length));
        i = colon + 1 + length;
    }
    return packets;
}

std::optional<OpenInfo> decodeOpen(const QString &data)
{
    const std::string text = toStd(data);
    const Json json = Json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object())
        return std::nullopt;
    auto sid = json.find("sid");
    if (sid == json.end() || !sid->is_string())
        return std::nullopt;
    OpenInfo info;
    info.sid = fromStd(sid->get<std::string>());
    if (auto it = json.find("pingInterval"); it != json.end() && it->is_number_unsigned() && it->get<qint64>() > 0)
        info.pingIntervalMs = int(std::min<qint64>(it->get<qint64>(), 3600000));
    if (auto it = json.find("pingTimeout"); it != json.end() && it->is_number_unsigned() && it->get<qint64>() > 0)
        info.pingTimeoutMs = int(std::min<qint64>(it->get<qint64>(), 3600000));
    if (auto it = json.find("upgrades"); it != json.end() && it->is_array())
        for (const auto &u : *it)
            if (u.is_string())
                info.upgrades.push_back(fromStd(u.get<std::string>()));
    return info;
}

std::optional<SioPacket> decodeSio(const QString &data)
{
    if (data.isEmpty() || data.at(0) < QLatin1Char('0') || data.at(0) > QLatin1Char('6'))
        return std::nullopt;
    SioPacket p;
    p.type = static_cast<SioType>(data.at(0).toLatin1());
    qsizetype i = 1;
    if (p.type == SioType::BinaryEvent || p.type == SioType::BinaryAck) {
        // Attachment count then "-"; we never ask for binary, so the packet is only skipped
        // by the caller, but its header is still read to stay well-formed.
        const qsizetype dash = data.indexOf(QLatin1Char('-'), i);
        if (dash < 0)
            return std::nullopt;
        i = dash + 1;
    }
    if (i < data.size() && data.at(i) == QLatin1Char('/')) {
        const qsizetype comma = data.indexOf(QLatin1Char(','), i);
        if (comma < 0) {
            p.nsp = data.mid(i);
            return p;
        }
        p.nsp = data.mid(i, comma - i);
        i = comma + 1;
    }
    const qsizetype idStart = i;
    while (i < data.size() && data.at(i).isDigit() && i - idStart < 18)
        ++i;
    if (i > idStart)
        p.id = data.mid(idStart, i - idStart).toLongLong();
    if (i < data.size()) {
        const std::string text = toStd(data.mid(i));
        p.data = Json::parse(text, nullptr, false);
        if (p.data.is_discarded())
            return std::nullopt;
    }
    return p;
}

QString encodeEvent(const QString &name, const Json &arg)
{
    Json array = Json::array({toStd(name), arg});
    return QChar(QLatin1Char(static_cast<char>(SioType::Event)))
        + fromStd(array.dump(-1, ' ', false, Json::error_handler_t::replace));
}

} // namespace tablebee::hive::wire
