#pragma once

#include <QSslConfiguration>

#include <functional>

class QNetworkAccessManager;
class QWebSocket;

namespace tablebee::hive {

/// Where the client's network objects come from. Tests hand in their own; the application
/// leaves both empty and gets a manager owned by the connection and plain websockets.
struct HiveNetwork {
    /// Used for the room API and for the polling transport. Not owned.
    QNetworkAccessManager *nam = nullptr;
    /// Makes a websocket for one connection attempt; the caller owns it.
    std::function<QWebSocket *()> makeWebSocket;
    /// Trust settings for every TLS connection (peer verification always on).
    QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
};

/// `ssl` with the certificates of the PEM file `caFile` added to its trusted authorities
/// (none added when it is empty; a file without certificates is logged) and peer
/// verification on.
[[nodiscard]] QSslConfiguration withCaFile(QSslConfiguration ssl, const QString &caFile);

} // namespace tablebee::hive
