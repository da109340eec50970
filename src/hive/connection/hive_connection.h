#pragma once

#include "connection/hive_network.h"
#include "models/hive_connection_config.h"
#include "protocols/hive_delegates.h"
#include "services/signaling_client.h"
#include "sync/hive_protocols.h"
#include "util/result.h"

#include <QDateTime>
#include <QMap>

#include <QCoro/QCoroTask>

#include <memory>
#include <optional>

class QNetworkAccessManager;

namespace tablebee::hive {

struct HiveConnectionLimits {
    std::chrono::milliseconds roomRequest{15000};
    SignalingLimits signaling;
};

/// The room client: joins a named room (room API, signalling connection, join request) and
/// carries the application's messages through the signalling server. One per application,
/// owned by the messaging service.
///
/// Threads: the UI thread only. Delegates are not owned and must outlive the connection or
/// be unset first; they must not destroy the connection from inside a callback.
class HiveConnection final : public HiveRoomClient {
public:
    using Limits = HiveConnectionLimits;

    /// An empty `network` gets a network manager owned by the connection and plain
    /// websockets; the configuration's CA file is added to the trusted authorities.
    explicit HiveConnection(HiveConnectionConfig config, HiveNetwork network = {}, Limits limits = {});
    ~HiveConnection() override;

    void setLifecycleDelegate(HiveLifecycleDelegate *delegate) override { m_lifecycle = delegate; }
    void setRemotePeerDelegate(HiveRemotePeerDelegate *delegate) override { m_remotePeers = delegate; }
    void setMessagesDelegate(HiveMessagesDelegate *delegate) override { m_messages = delegate; }

    /// Joins `roomName`; `userData` travels in the announcements to the other devices. On
    /// failure the lifecycle delegate hears onConnectionFailed with the error text first.
    [[nodiscard]] QCoro::Task<Result<Done>> connectToRoom(QString roomName, QMap<QString, QString> userData) override;
    /// Leaves the room and closes the signalling connection.
    [[nodiscard]] QCoro::Task<void> disconnect() override;

    /// Hands `text` to the signalling client as a message for the whole room. False when there
    /// is no signalling socket (never connected, or released by disconnect).
    bool sendServerMessage(const QString &text) override;

    /// The room credential for `roomName` at `instant`; reads nothing but the secret.
    [[nodiscard]] QString calculateCredentials(const QString &roomName, const QDateTime &instant) const;

    [[nodiscard]] const HiveConnectionConfig &config() const { return m_config; }
    [[nodiscard]] const std::optional<QString> &ownPeerId() const { return m_ownPeerId; }
    [[nodiscard]] const std::optional<QString> &roomId() const { return m_roomId; }
    [[nodiscard]] double weight() const { return m_weight; }
    [[nodiscard]] bool isRoomLocked() const { return m_roomLocked; }
    [[nodiscard]] SignalingClient &signalingClient() { return *m_signaling; }

private:
    void registerHandlers();
    void handleInRoom(const Json &data);
    void handleEnter(const Json &data);
    void handleWelcome(const Json &data);
    void createPeerLinkAndOffer(const QString &peerId);
    void handlePeerLeft(const Json &data);
    void handleRedirect(const Json &data);
    void handlePing(const Json &data);
    void handleChatMessage(const Json &data);
    void handleLegacyChatMessage(const Json &data);
    [[nodiscard]] Json userInfo() const;
    /// "enter" or "welcome": the same members, with "target" after "rid" in a welcome and
    /// last in an addressed enter.
    [[nodiscard]] Json announcement(const char *type, const std::optional<QString> &target, bool targetAfterRoom,
                                    bool dataChannel) const;
    [[nodiscard]] Json enterMessage(const std::optional<QString> &target) const;
    [[nodiscard]] Json welcomeMessage(const QString &target) const;

    HiveConnectionConfig m_config;
    std::unique_ptr<QNetworkAccessManager> m_ownNam;
    HiveNetwork m_network;
    Limits m_limits;
    std::unique_ptr<SignalingClient> m_signaling;

    std::optional<QString> m_ownPeerId;
    std::optional<QString> m_roomId;
    bool m_roomLocked = false;
    std::optional<QMap<QString, QString>> m_userData;
    double m_weight = 0;

    HiveLifecycleDelegate *m_lifecycle = nullptr;
    HiveRemotePeerDelegate *m_remotePeers = nullptr;
    HiveMessagesDelegate *m_messages = nullptr;
};

} // namespace tablebee::hive
