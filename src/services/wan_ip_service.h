#pragma once

#include <QObject>
#include <QSslConfiguration>
#include <QString>

#include <QCoro/QCoroTask>

#include <chrono>
#include <optional>

class QNetworkAccessManager;

namespace tablebee {

/// Finds the public IP address of the device: the restaurant's room is named after it.
///
/// Threads: the UI thread. The network manager is not owned.
class WanIpService : public QObject {
    Q_OBJECT
public:
    struct Options {
        /// Answers {"ip": "<address>"}.
        QString jsonUrl;
        /// Answers the address as plain text.
        QString textUrl;
        std::chrono::milliseconds limit{10000};
        /// Trust for HTTPS lookups (a private CA may be added).
        QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
    };

    WanIpService(QNetworkAccessManager &network, Options options, QObject *parent = nullptr);

    /// The cached address, or a lookup: the JSON service first, the plain one when the
    /// first fails. None when neither gave an address; a later call looks up again.
    QCoro::Task<std::optional<QString>> fetchWanIp();
    [[nodiscard]] const std::optional<QString> &cached() const { return m_cached; }

private:
    struct Reply {
        int status = 0;
        QByteArray body;
        QByteArray contentType;
        QString error;
    };
    QCoro::Task<Reply> get(QString url);

    QNetworkAccessManager &m_network;
    Options m_options;
    std::optional<QString> m_cached;
};

/// The body of a lookup answer as text, in the character set its Content-Type names: UTF-8,
/// Latin-1, otherwise ASCII (other bytes become U+FFFD).
[[nodiscard]] QString decodeBody(const QByteArray &body, const QByteArray &contentType);

/// A lookup's address when it is one (IPv4 or IPv6 text, nothing else); none otherwise.
[[nodiscard]] std::optional<QString> plausibleAddress(const QString &text);

} // namespace tablebee
