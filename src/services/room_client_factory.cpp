#include "room_client_factory.h"

#include "config/program_settings.h"
#include "connection/hive_connection.h"
#include "models/hive_connection_config.h"
#include "services_logging.h"

#include <QSslCertificate>
#include <QSslConfiguration>

namespace tablebee {

HiveRoomClientFactory roomClientFactory(const ProgramSettings &settings)
{
    return [config = hive::HiveConnectionConfig::fromSettings(settings)]() -> std::unique_ptr<HiveRoomClient> {
        return std::make_unique<hive::HiveConnection>(config);
    };
}

QSslConfiguration deviceSslConfiguration(const ProgramSettings &settings)
{
    QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
    if (!settings.caFile.isEmpty()) {
        const auto extra = QSslCertificate::fromPath(settings.caFile, QSsl::Pem);
        if (extra.isEmpty()) {
            qCWarning(lcServices).noquote() << "no certificate could be read from the CA file" << settings.caFile;
        } else {
            auto cas = ssl.caCertificates();
            cas.append(extra);
            ssl.setCaCertificates(cas);
        }
    }
    ssl.setPeerVerifyMode(QSslSocket::VerifyPeer);
    return ssl;
}

} // namespace tablebee
