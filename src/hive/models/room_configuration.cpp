/*
 * Builds the signed request for a room, fetches the room configuration from the room API, and
 * turns an accepted answer into the signalling location and the join request. The start instant is
 * formatted once and used both in the URL path and in the HMAC credential. fetchRoomConfiguration
 * runs first. signalingLocation and joinRequest then read the JSON it returned, and each fails
 * when a member that must be text holds another type.
 */
#include "room_configuration.h"

#include "hive_logging.h"

#include "util/json.h"

#include <QMessageAuthenticationCode>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QStringDecoder>
#include <QTimeZone>
#include <QTimer>
#include <QUrl>

#include <QCoro/QCoroNetworkReply>

namespace tablebee::hive::room {

QString formatStartTime(const QDateTime &instant)
{
    // The format drops milliseconds, so instants within the same second give the same text and
    // therefore the same credential.
    return instant.toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")) + QStringLiteral(".0Z");
}

QString calculateCredentials(const QString &roomName, const QDateTime &instant, const QString &appSecret)
{
    // The signed text is the room, the duration and the start joined by underscores; for example,
    // room "lobby" gives "lobby_24_" followed by the formatted start.
    const QString text = roomName + QLatin1Char('_') + QLatin1String(kRoomDuration) + QLatin1Char('_')
        + formatStartTime(instant);
    const QByteArray mac =
        QMessageAuthenticationCode::hash(text.toUtf8(), appSecret.toUtf8(), QCryptographicHash::Sha1);
    // An SHA-1 MAC is 20 bytes, which base64 encodes as 28 characters ending in one padding sign.
    return QString::fromLatin1(mac.toBase64());
}

QString requestUrl(const HiveConnectionConfig &config, const QString &roomName, const QDateTime &instant)
{
    const QString cred = calculateCredentials(roomName, instant, config.appSecret);
    // A URI component: everything but letters, digits and - _ . ! ~ * ' ( ) is escaped.
    const QString escaped = QString::fromLatin1(QUrl::toPercentEncoding(cred, "!*'()"));
    // The path is the app key, room, start and duration under the base URL. The room name is
    // inserted as it stands, so characters with URL meaning stay unescaped in the path.
    return config.apiBaseUrl + config.appKey + QLatin1Char('/') + roomName + QLatin1Char('/')
        + formatStartTime(instant) + QLatin1Char('/') + QLatin1String(kRoomDuration) + QStringLiteral("?cred=")
        + escaped + QStringLiteral("&room_size=") + QLatin1String(kRoomSize);
}

namespace {

Error refused(const std::optional<Json> &answer)
{
    // The answer is dumped compactly with invalid UTF-8 replaced, so any JSON value can be quoted
    // in the error text.
    return fail(QStringLiteral("Failed to get room configuration from API: ")
                + (answer ? fromStd(answer->dump(-1, ' ', false, Json::error_handler_t::replace))
                          : QStringLiteral("null")));
}

bool accepted(const Json &answer)
{
    // Only a boolean true or a number equal to 1 counts as success; a missing member, text or any
    // other value refuses the answer.
    auto it = answer.find("success");
    if (it == answer.end())
        return false;
    if (it->is_boolean())
        return it->get<bool>();
    return it->is_number() && it->get<double>() == 1.0;
}

Result<Json> readAnswer(QNetworkReply &reply, bool timedOut, std::chrono::milliseconds timeout)
{
    // The status attribute converts to 0 when there was no HTTP response, which also lands in the
    // failure branch.
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply.error() != QNetworkReply::NoError || status != 200) {
        // errorString() quotes the URL, credential included: only the error code is logged.
        qCWarning(lcHive).noquote() << "room configuration request failed:"
                                    << (timedOut ? QStringLiteral("no answer in %1 ms").arg(timeout.count())
                                                 : QStringLiteral("network error %1").arg(int(reply.error())))
                                    << "status" << status;
        return refused(std::nullopt);
    }
    const QByteArray body = reply.readAll();
    // Decoding here checks that the body is valid UTF-8; the parser below reads the raw bytes.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(body);
    if (utf8.hasError()) {
        qCWarning(lcHive) << "room configuration answer is not UTF-8";
        return refused(std::nullopt);
    }
    Json answer = parseOutsideJson(std::string_view(body.data(), size_t(body.size())));
    if (answer.is_discarded() || !answer.is_object()) {
        qCWarning(lcHive) << "room configuration answer is not a JSON object";
        return refused(std::nullopt);
    }
    // A well-formed object that the server did not accept is quoted in full in the error.
    if (!accepted(answer))
        return refused(answer);
    return answer;
}

} // namespace

QCoro::Task<Result<Json>> fetchRoomConfiguration(QNetworkAccessManager &nam, HiveConnectionConfig config,
                                                  QString roomName, QDateTime instant, QSslConfiguration ssl,
                                                  std::chrono::milliseconds timeout)
{
    // One reading of the clock serves both the path and the credential.
    const QDateTime start = instant.toUTC();
    const QUrl url(requestUrl(config, roomName, start), QUrl::StrictMode);
    QNetworkRequest req(url);
    req.setRawHeader("Hive_API_version", kApiVersion);
    req.setRawHeader("Hive_SDK_type", config.sdkTypeName.toUtf8());
    req.setRawHeader("Hive_SDK_version", kSdkVersion);
    req.setSslConfiguration(ssl);
    // Redirects are not followed, so a 3xx answer has a status other than 200 and fails in
    // readAnswer.
    req.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    // Removing the path and query keeps the app key and the credential out of the log.
    qCDebug(lcHive).noquote() << "requesting room configuration from" << url.toString(QUrl::RemoveQuery | QUrl::RemovePath)
                              << "for room" << roomName;

    QNetworkReply *reply = nam.get(req);
    QPointer<QNetworkReply> guard(reply);
    // The flag is shared with the timer lambda so that readAnswer can tell a timeout abort from
    // other network errors.
    auto timedOut = std::make_shared<bool>(false);
    // The timer is parented to the reply, so it goes away with the reply and cannot fire on a
    // deleted object.
    QTimer::singleShot(timeout, reply, [reply, timedOut] {
        *timedOut = true;
        reply->abort();
    });
    co_await reply;
    // Named results only: GCC 12 mishandles temporaries converted in a co_return.
    Result<Json> outcome = guard ? readAnswer(*reply, *timedOut, timeout) : Result<Json>(refused(std::nullopt));
    if (guard)
        reply->deleteLater();
    co_return outcome;
}

namespace {

/// A member that must be text or absent; null counts as absent.
Result<Json> textMember(const Json &roomConfig, const char *key)
{
    // Absent and null both give a null Json, which callers replace with a default or copy into the
    // request as null.
    auto it = roomConfig.find(key);
    if (it == roomConfig.end() || it->is_null())
        return Json();
    if (!it->is_string())
        return fail(QStringLiteral("type error: room configuration \"%1\" is %2, not text")
                        .arg(QLatin1String(key), QLatin1String(it->type_name())));
    return *it;
}

} // namespace

Result<SignalingLocation> signalingLocation(const HiveConnectionConfig &config, const Json &roomConfig)
{
    auto host = textMember(roomConfig, "ipSigserver");
    if (!host)
        return fail(host.error());
    auto path = textMember(roomConfig, "ipSigserverPath");
    if (!path)
        return fail(path.error());
    SignalingLocation loc;
    // When "ipSigserver" is absent or null, the configured default host is used; when the path is
    // absent or null, the default socket path is used.
    loc.host = host->is_null() ? config.defaultSignalingHost : fromStd(host->get<std::string>());
    loc.path = path->is_null() ? QString::fromLatin1(kDefaultSignalingPath) : fromStd(path->get<std::string>());
    return loc;
}

Result<Json> joinRequest(const HiveConnectionConfig &config, const Json &roomConfig)
{
    Json req = Json::object();
    req["type"] = "joinRoom";
    req["key"] = toStd(config.appKey);
    // Each pair is a request key and the configuration member it is read from; for example, "rid"
    // comes from "room_key" and "uid" from "displayName".
    const std::pair<const char *, const char *> texts[] = {
        {"rid", "room_key"}, {"uid", "displayName"}, {"roomCred", "roomCred"}, {"userCred", "userCred"},
        {"start", "start"},
    };
    for (const auto &[key, from] : texts) {
        auto value = textMember(roomConfig, from);
        if (!value)
            return fail(value.error());
        req[key] = *value;
    }
    // "len" is copied with whatever type it has, or null when absent, unlike the text members
    // around it.
    req["len"] = roomConfig.contains("len") ? roomConfig["len"] : Json();
    for (const char *key : {"timeStamp", "cid", "apiOwner"}) {
        auto value = textMember(roomConfig, key);
        if (!value)
            return fail(value.error());
        req[key] = *value;
    }
    req["autoIntroduce"] = true;
    auto privileged = roomConfig.find("isPrivileged");
    // A missing or null "isPrivileged" sends 0; any other value, of any type, is passed through
    // unchanged.
    req["isPrivileged"] = privileged == roomConfig.end() || privileged->is_null() ? Json(0) : *privileged;
    return req;
}

} // namespace tablebee::hive::room
