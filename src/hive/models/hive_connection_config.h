#pragma once

#include <QString>

namespace tablebee {
struct ProgramSettings;
}

namespace tablebee::hive {

/// Settings of the room client, fixed at construction.
struct HiveConnectionConfig {
    bool audio = false;
    bool offerToReceiveAudio = false;
    bool video = false;
    bool offerToReceiveVideo = false;
    bool enableDataChannel = false;
    QString appKey;
    /// HMAC key of the room credential; never sent and never logged.
    QString appSecret;
    /// Room API base URL, ending in "/api/".
    QString apiBaseUrl;
    /// Signalling host used when the room configuration names none.
    QString defaultSignalingHost;
    QString stunServerUrl;
    QString sdkTypeName;
    /// Scheme and port of the signalling URL ("https" and 443 unless the restaurant runs its
    /// own server).
    QString signalingScheme = QStringLiteral("https");
    int signalingPort = 443;
    /// Extra trusted CA certificates (PEM); empty for the system's trust store only.
    QString caFile;

    /// The values the application passes: no media, no data channel, the rest from settings.
    [[nodiscard]] static HiveConnectionConfig fromSettings(const ProgramSettings &settings);
};

} // namespace tablebee::hive
