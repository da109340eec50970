/*
 * Finds the device's public IP address through two HTTP lookups: a JSON service first, then a
 * plain-text one. get() makes one request with the configured timeout and TLS settings, and
 * collects the status, content type, error text and at most 64 KiB of body. decodeBody turns that
 * body into text according to its charset, and plausibleAddress accepts only text that parses as
 * an IP address. Only an address found this way is cached, and later calls return it without any
 * network request.
 */
#include "wan_ip_service.h"

#include "services_logging.h"
#include "util/json.h"

#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>

#include <QCoro/QCoroNetworkReply>

namespace tablebee {

QString decodeBody(const QByteArray &body, const QByteArray &contentType)
{
    // Lowercased so that, for example, "Charset=UTF-8" still matches.
    const QByteArray type = contentType.toLower();
    const qsizetype at = type.indexOf("charset=");
    // Takes the text after "charset=". For "text/plain; charset=utf-8; x" this gives "utf-8; x",
    // which the next step cuts to "utf-8".
    QByteArray charset = at >= 0 ? type.mid(at + 8).trimmed() : QByteArray();
    if (const qsizetype end = charset.indexOf(';'); end >= 0)
        charset = charset.left(end).trimmed();
    // Removes quotes so that charset="utf-8" matches too.
    charset.replace('"', QByteArray());
    if (charset == "utf-8" || charset == "utf8")
        return QString::fromUtf8(body);
    if (charset == "iso-8859-1" || charset == "latin1" || charset == "latin-1")
        return QString::fromLatin1(body);
    QString text;
    text.reserve(body.size());
    for (const char c : body)
        text.append((static_cast<unsigned char>(c) < 0x80) ? QChar(c) : QChar(QChar::ReplacementCharacter));
    return text;
}

std::optional<QString> plausibleAddress(const QString &text)
{
    const QString trimmed = text.trimmed();
    QHostAddress address;
    // 45 characters is the longest textual IPv6 form, including one with embedded IPv4. setAddress
    // rejects anything that is not an address. The trimmed input is returned as given, not
    // normalised.
    if (trimmed.isEmpty() || trimmed.size() > 45 || !address.setAddress(trimmed))
        return std::nullopt;
    return trimmed;
}

WanIpService::WanIpService(QNetworkAccessManager &network, Options options, QObject *parent)
    : QObject(parent), m_network(network), m_options(std::move(options))
{
}

QCoro::Task<WanIpService::Reply> WanIpService::get(QString url)
{
    QNetworkRequest request{QUrl(url)};
    request.setTransferTimeout(int(m_options.limit.count()));
    request.setSslConfiguration(m_options.ssl);
    QNetworkReply *reply = m_network.get(request);
    // If the reply object is deleted during the wait, the result is a Reply with status 0 and no
    // error text.
    QPointer<QNetworkReply> guard(reply);
    auto finished = qCoro(reply).waitForFinished();
    co_await finished;
    Reply out;
    if (!guard)
        co_return out;
    out.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // Error text is set only when no HTTP status arrived, so an HTTP error answer is reported by
    // its status instead.
    if (reply->error() != QNetworkReply::NoError && out.status == 0)
        out.error = reply->errorString();
    out.contentType = reply->header(QNetworkRequest::ContentTypeHeader).toByteArray();
    // An address is a few dozen bytes; a large answer is not one.
    out.body = reply->read(64 * 1024);
    // Deleted only after all its data has been read.
    reply->deleteLater();
    co_return out;
}

QCoro::Task<std::optional<QString>> WanIpService::fetchWanIp()
{
    // Only successful lookups are cached, so a failed lookup is tried again in full on the next
    // call.
    if (m_cached)
        co_return m_cached;
    QPointer<WanIpService> alive(this);

    if (!m_options.jsonUrl.isEmpty()) {
        auto asking = get(m_options.jsonUrl);
        const Reply reply = co_await asking;
        // Returns at once if the service was destroyed while the request was running.
        if (!alive)
            co_return std::nullopt;
        if (reply.status == 200) {
            const Json answer = parseOutsideJson(decodeBody(reply.body, reply.contentType).toStdString());
            // A non-object answer falls through to the plain-text service; an object without a
            // usable "ip" returns none without asking it.
            if (answer.is_object()) {
                // An answer without a usable "ip" gives no address; the second service is not asked.
                std::optional<QString> ip;
                if (auto it = answer.find("ip"); it != answer.end() && it->is_string())
                    ip = plausibleAddress(QString::fromStdString(it->get<std::string>()));
                if (ip)
                    m_cached = ip;
                else
                    qCWarning(lcServices) << "the address lookup answered without a usable address";
                co_return ip;
            }
            qCWarning(lcServices) << "the address lookup answered something that is not a JSON object";
        } else {
            qCWarning(lcServices).noquote() << "the address lookup failed:"
                                            << (reply.error.isEmpty() ? QStringLiteral("status %1").arg(reply.status) : reply.error);
        }
    }

    if (!m_options.textUrl.isEmpty()) {
        auto asking = get(m_options.textUrl);
        const Reply reply = co_await asking;
        if (!alive)
            co_return std::nullopt;
        if (reply.status == 200) {
            if (auto ip = plausibleAddress(decodeBody(reply.body, reply.contentType))) {
                m_cached = ip;
                co_return ip;
            }
            qCWarning(lcServices) << "the plain address lookup answered something that is not an address";
        } else {
            qCWarning(lcServices).noquote() << "the plain address lookup failed:"
                                            << (reply.error.isEmpty() ? QStringLiteral("status %1").arg(reply.status) : reply.error);
        }
    }
    // Neither service gave an address. Nothing is cached, so the next call looks up again.
    co_return std::nullopt;
}

} // namespace tablebee
