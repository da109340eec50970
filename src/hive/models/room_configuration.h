#pragma once

#include "models/hive_connection_config.h"
#include "util/json.h"
#include "util/result.h"

#include <QDateTime>
#include <QSslConfiguration>
#include <QString>

#include <QCoro/QCoroTask>

#include <chrono>

class QNetworkAccessManager;

namespace tablebee::hive::room {

inline constexpr auto kApiVersion = "9.0.0";
inline constexpr auto kSdkVersion = "0.1.0";
inline constexpr auto kRoomDuration = "24";
inline constexpr auto kRoomSize = "small";
inline constexpr auto kDefaultSignalingPath = "/hive/socket.io";
/// Our own bound on the room request: without one a silent server would hang the join.
inline constexpr std::chrono::milliseconds kRequestTimeout{15000};

/// "2024-03-05T07:08:09.0Z": the instant in UTC, whole seconds, ".0Z" as fixed text.
[[nodiscard]] QString formatStartTime(const QDateTime &instant);

/// Base64 of HMAC-SHA1(secret, room + "_24_" + start time): always 28 characters.
[[nodiscard]] QString calculateCredentials(const QString &roomName, const QDateTime &instant, const QString &appSecret);

/// The signed room request URL; the room name goes into the path unescaped, the credential
/// into the query escaped as a URI component.
[[nodiscard]] QString requestUrl(const HiveConnectionConfig &config, const QString &roomName, const QDateTime &instant);

/// Asks the room API for a room configuration, bounded by `timeout`. Fails with
/// "Failed to get room configuration from API: " and the answer's JSON text, or "null" when
/// there was no usable answer (network failure, non-200 status, body not UTF-8 or not a
/// JSON object, timeout).
[[nodiscard]] QCoro::Task<Result<Json>> fetchRoomConfiguration(QNetworkAccessManager &nam, HiveConnectionConfig config,
                                                                QString roomName, QDateTime instant,
                                                                QSslConfiguration ssl,
                                                                std::chrono::milliseconds timeout = kRequestTimeout);

/// Where to connect for signalling, from an accepted room configuration.
struct SignalingLocation {
    QString host;
    QString path;
};
/// Fails when "ipSigserver" or "ipSigserverPath" is present but not text.
[[nodiscard]] Result<SignalingLocation> signalingLocation(const HiveConnectionConfig &config, const Json &roomConfig);

/// The join request, keys in the order the server expects. Fails when a member that must be
/// text holds another type.
[[nodiscard]] Result<Json> joinRequest(const HiveConnectionConfig &config, const Json &roomConfig);

} // namespace tablebee::hive::room
