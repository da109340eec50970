#pragma once

#include <QSslConfiguration>

#include <functional>
#include <memory>

class QNetworkAccessManager;
class QWebSocket;

namespace tablebee::hive {

class WebRtcEngine;

/// Where the client's network objects come from. Tests hand in their own; the application
/// leaves the first two empty and gets a manager owned by the connection and plain websockets.
struct HiveNetwork {
    /// Used for the room API and for the polling transport. Not owned.
    QNetworkAccessManager *nam = nullptr;
    /// Makes a websocket for one connection attempt; the caller owns it.
    std::function<QWebSocket *()> makeWebSocket;
    /// Trust settings for every TLS connection (peer verification always on).
    QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
    /// Makes the peer links. None: the device makes no links (application messages travel
    /// through the signalling server all the same).
    std::shared_ptr<WebRtcEngine> webrtc = nullptr;
};

/// `ssl` with the certificates of the PEM file `caFile` added to its trusted authorities
/// (none added when it is empty; a file without certificates is logged) and peer
/// verification on.
[[nodiscard]] QSslConfiguration withCaFile(QSslConfiguration ssl, const QString &caFile);

} // namespace tablebee::hive
