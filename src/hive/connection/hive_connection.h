#pragma once

#include "connection/hive_network.h"
#include "models/hive_connection_config.h"
#include "protocols/hive_delegates.h"
#include "services/signaling_client.h"
#include "sync/hive_protocols.h"
#include "util/result.h"
#include "webrtc/peer_connection_manager.h"

#include <QDateTime>
#include <QMap>

#include <QCoro/QCoroTask>

#include <map>
#include <memory>
#include <optional>
#include <set>

class QNetworkAccessManager;

namespace tablebee::hive {

class DataChannelManager;
class FileTransferService;
class MediaService;

struct HiveConnectionLimits {
    std::chrono::milliseconds roomRequest{15000};
    SignalingLimits signaling;
};

/// The room client: joins a named room (room API, signalling connection, join request),
/// carries the application's messages through the signalling server, and negotiates a peer
/// link with each other device of the room (the heavier side of each pair offers and opens a
/// data channel). One per application, owned by the messaging service.
///
/// Threads: the UI thread only. Delegates are not owned and must outlive the connection or
/// be unset first; they must not destroy the connection from inside a callback. Link work
/// that waits on the engine is started without waiting for it; its failures are logged, and
/// it stops at its next step once the connection is gone.
class HiveConnection final : public HiveRoomClient {
public:
    using Limits = HiveConnectionLimits;

    /// An empty `network` gets a network manager owned by the connection and plain
    /// websockets; the configuration's CA file is added to the trusted authorities. Without
    /// `network.webrtc` no peer link is made (logged once).
    explicit HiveConnection(HiveConnectionConfig config, HiveNetwork network = {}, Limits limits = {});
    ~HiveConnection() override;

    void setLifecycleDelegate(HiveLifecycleDelegate *delegate) override { m_lifecycle = delegate; }
    void setRemotePeerDelegate(HiveRemotePeerDelegate *delegate) override { m_remotePeers = delegate; }
    void setMessagesDelegate(HiveMessagesDelegate *delegate) override { m_messages = delegate; }

    /// Joins `roomName`; `userData` travels in the announcements to the other devices. On
    /// failure the lifecycle delegate hears onConnectionFailed with the error text first.
    [[nodiscard]] QCoro::Task<Result<Done>> connectToRoom(QString roomName, QMap<QString, QString> userData) override;
    /// Closes every peer link with its data channel, drops the media, leaves the room and
    /// closes the signalling connection.
    [[nodiscard]] QCoro::Task<void> disconnect() override;

    /// Hands `text` to the signalling client as a message for the whole room. False when there
    /// is no signalling socket (never connected, or released by disconnect).
    bool sendServerMessage(const QString &text) override;
    /// The same for one device of the room; the server relays it to that device only.
    bool sendServerMessageTo(const QString &peerId, const QString &text) override;

    /// The room credential for `roomName` at `instant`; reads nothing but the secret.
    [[nodiscard]] QString calculateCredentials(const QString &roomName, const QDateTime &instant) const;

    [[nodiscard]] const HiveConnectionConfig &config() const { return m_config; }
    [[nodiscard]] const std::optional<QString> &ownPeerId() const { return m_ownPeerId; }
    [[nodiscard]] const std::optional<QString> &roomId() const { return m_roomId; }
    [[nodiscard]] double weight() const { return m_weight; }
    [[nodiscard]] bool isRoomLocked() const { return m_roomLocked; }
    [[nodiscard]] SignalingClient &signalingClient() { return *m_signaling; }
    [[nodiscard]] PeerConnectionManager &peerConnections() { return *m_peerLinks; }
    [[nodiscard]] DataChannelManager &dataChannels() { return *m_dataChannels; }
    [[nodiscard]] FileTransferService &fileTransfers() { return *m_fileTransfers; }
    [[nodiscard]] MediaService &media() { return *m_media; }

private:
    void registerHandlers();
    void handleInRoom(const Json &data);
    void handleEnter(const Json &data);
    void handleWelcome(const Json &data);
    void handlePeerJoined(const Json &data);
    void handlePeerLeft(const Json &data);
    void handleApproach(const Json &data);
    void handleRedirect(const Json &data);
    void handleOfferMessage(const Json &data);
    void handleAnswerMessage(const Json &data);
    void handleLegacyAnswer(const Json &data);
    void handleAnswerAck(const Json &data);
    void handleCandidateMessage(const Json &data);
    void handleLegacyCandidate(const Json &data);
    void handlePing(const Json &data);
    void handleChatMessage(const Json &data);
    void handleLegacyChatMessage(const Json &data);
    void handleStoredMessages(const Json &data);

    // Peer links.
    [[nodiscard]] QCoro::Task<Result<Done>> createPeerConnectionAndOffer(QString peerId);
    [[nodiscard]] QCoro::Task<Result<Done>> handleOffer(QString peerId, QString sdp);
    /// Creates our offer or answer, sets it locally and sends it to the peer.
    [[nodiscard]] QCoro::Task<Result<Done>> sendLocalDescription(QString peerId, bool offer);
    void setupPeerDataChannelListeners(const QString &peerId);
    void handleIceCandidate(const QString &peerId, const IceCandidate &candidate);
    void handleConnectionStateChange(const QString &peerId, PeerConnectionState state);
    void handleRemoteStream(const QString &peerId, const MediaStream &stream);
    /// Our offer or answer went to `peerId`: the local candidates held for it follow.
    void descriptionSent(const QString &peerId);
    /// A link that could not be made: the first is a warning, later ones (a device without
    /// an engine) are not repeated.
    Result<Done> linkNotMade(const QString &peerId, const QString &error);
    void closePeerLink(const QString &peerId);
    [[nodiscard]] std::vector<IceServer> iceServers() const;
    /// True when "target" names a peer other than us.
    [[nodiscard]] bool addressedElsewhere(const Json &data) const;
    /// Runs `task` without waiting for it; a failure is logged with `what`.
    void startDetached(QCoro::Task<Result<Done>> task, QString what);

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
    std::shared_ptr<WebRtcEngine> m_engine;
    bool m_hasEngine = false;
    bool m_linkFailureLogged = false;
    // Declared in dependency order: links use the channels, channels feed the transfers.
    std::unique_ptr<MediaService> m_media;
    std::unique_ptr<FileTransferService> m_fileTransfers;
    std::unique_ptr<DataChannelManager> m_dataChannels;
    std::unique_ptr<PeerConnectionManager> m_peerLinks;
    /// Local candidates gathered before our offer or answer went out to that peer: sent
    /// after it, so that they never overtake the description they belong to.
    std::map<QString, std::vector<IceCandidate>> m_heldCandidates;
    std::set<QString> m_descriptionSent;
    /// When we last answered a ping of each peer: a ping from that peer just after is its
    /// answer to ours and is not answered again.
    std::map<QString, qint64> m_pingsAnswered;

    std::optional<QString> m_ownPeerId;
    std::optional<QString> m_roomId;
    bool m_roomLocked = false;
    std::optional<QMap<QString, QString>> m_userData;
    double m_weight = 0;

    HiveLifecycleDelegate *m_lifecycle = nullptr;
    HiveRemotePeerDelegate *m_remotePeers = nullptr;
    HiveMessagesDelegate *m_messages = nullptr;

    /// Waiting link work holds a weak reference and stops once the connection is gone.
    std::shared_ptr<char> m_alive = std::make_shared<char>();
};

} // namespace tablebee::hive
