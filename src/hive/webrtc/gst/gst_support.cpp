#include "gst_support.h"

#include <QHostAddress>

namespace tablebee::hive::gst {

// For example, "stun:host:3478?transport=udp" gives host "host" and port 3478, and "stun:[::1]"
// gives host "::1" with the port left at StunServer's default.
std::optional<StunServer> parseStunUrl(const QString &url)
{
    QString rest;
    if (url.startsWith(QLatin1String("stun://"), Qt::CaseInsensitive))
        rest = url.mid(7);
    else if (url.startsWith(QLatin1String("stun:"), Qt::CaseInsensitive))
        rest = url.mid(5);
    else
        return std::nullopt;
    // Query parameters (";transport=udp" or "?transport=udp") do not apply to STUN.
    rest = rest.section(QLatin1Char('?'), 0, 0).section(QLatin1Char(';'), 0, 0);

    StunServer server;
    QString portText;
    // A bracketed IPv6 literal keeps its colons; anything after the bracket must be ":port".
    if (rest.startsWith(QLatin1Char('['))) {
        const auto close = rest.indexOf(QLatin1Char(']'));
        if (close < 0)
            return std::nullopt;
        server.host = rest.mid(1, close - 1);
        const auto after = rest.mid(close + 1);
        if (!after.isEmpty()) {
            if (!after.startsWith(QLatin1Char(':')))
                return std::nullopt;
            portText = after.mid(1);
        }
    } else {
        const auto colon = rest.indexOf(QLatin1Char(':'));
        server.host = colon < 0 ? rest : rest.left(colon);
        if (colon >= 0)
            portText = rest.mid(colon + 1);
    }
    // A slash means a path, which a STUN URL cannot have.
    if (server.host.isEmpty() || server.host.contains(QLatin1Char('/')))
        return std::nullopt;
    // A null portText means no colon was given; "stun:host:" leaves it empty but not null, so
    // toUInt fails and the URL is refused.
    if (!portText.isNull()) {
        bool ok = false;
        const auto port = portText.toUInt(&ok);
        if (!ok || port == 0 || port > 65535)
            return std::nullopt;
        server.port = quint16(port);
    }
    return server;
}

QString stunServerUri(const QString &address, quint16 port)
{
    const bool ipv6 = QHostAddress(address).protocol() == QAbstractSocket::IPv6Protocol;
    return QStringLiteral("stun://%1:%2").arg(ipv6 ? QLatin1Char('[') + address + QLatin1Char(']') : address).arg(port);
}

QStringList sdpMids(const QString &sdp)
{
    // One entry per m= line, empty when no a=mid follows it; trimming each line also strips the
    // '\r' of CRLF endings, and an a=mid before any m= line is ignored.
    QStringList mids;
    const auto lines = sdp.split(QLatin1Char('\n'));
    for (auto line : lines) {
        line = line.trimmed();
        if (line.startsWith(QLatin1String("m=")))
            mids.append(QString());
        else if (line.startsWith(QLatin1String("a=mid:")) && !mids.isEmpty())
            mids.last() = line.mid(6);
    }
    return mids;
}

int mediaLineIndex(const QString &sdp, const QString &sdpMid, int sdpMLineIndex)
{
    const auto mids = sdpMids(sdp);
    // The mid wins when it names a media line; otherwise the index is used only when it lies
    // within range, and -1 means neither matched.
    if (!sdpMid.isEmpty()) {
        const auto index = mids.indexOf(sdpMid);
        if (index >= 0)
            return int(index);
    }
    return sdpMLineIndex >= 0 && sdpMLineIndex < mids.size() ? sdpMLineIndex : -1;
}

const char *channelStateName(DataChannelState state)
{
    switch (state) {
    case DataChannelState::Connecting:
        return "connecting";
    case DataChannelState::Open:
        return "open";
    case DataChannelState::Closing:
        return "closing";
    case DataChannelState::Closed:
        return "closed";
    }
    // Reached only for values outside the enum's listed cases.
    return "unknown";
}

} // namespace tablebee::hive::gst
