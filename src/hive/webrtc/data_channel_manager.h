#pragma once

#include "util/broadcast.h"
#include "util/json.h"
#include "webrtc/webrtc_engine.h"

#include <QByteArray>
#include <QString>

#include <map>
#include <memory>

namespace tablebee::hive {

/// One data channel per peer, and the per-peer streams its traffic goes to: texts decoded as
/// JSON (or the text itself when it is not JSON) to the message stream, binary messages to
/// the data stream. A peer's streams are made on first request and end with its channel.
///
/// Threads: the UI thread only. Events of a channel that is no longer the peer's current one
/// (replaced or closed here) are ignored.
class DataChannelManager {
public:
    using MessageStream = Broadcast<Json>;
    using DataStream = Broadcast<QByteArray>;

    static inline const QString kLabel = QStringLiteral("hiveData");
    /// Ordered, no limit on retransmissions or lifetime, sub-protocol "sctp", not
    /// pre-negotiated (the engine chooses the stream id).
    [[nodiscard]] static DataChannelOptions channelOptions();

    DataChannelManager() = default;
    ~DataChannelManager();
    DataChannelManager(const DataChannelManager &) = delete;
    DataChannelManager &operator=(const DataChannelManager &) = delete;

    /// The peer's channel when it has one; otherwise opens one on `link`, stores it and
    /// returns it. Fails when the engine refuses the channel.
    [[nodiscard]] Result<std::shared_ptr<DataChannel>> createDataChannel(PeerLink &link, const QString &peerId);
    /// A channel the remote peer opened; replaces (and closes) any other channel of the peer.
    void registerDataChannel(std::shared_ptr<DataChannel> channel, const QString &peerId);

    /// The peer's streams, made when absent.
    [[nodiscard]] std::shared_ptr<MessageStream> getMessageStream(const QString &peerId);
    [[nodiscard]] std::shared_ptr<DataStream> getDataStream(const QString &peerId);

    /// Closes the peer's channel, when it has one, and ends its streams.
    void closeDataChannel(const QString &peerId);
    void closeAll();

    [[nodiscard]] std::shared_ptr<DataChannel> channel(const QString &peerId) const;

private:
    void attach(const std::shared_ptr<DataChannel> &channel, const QString &peerId);
    [[nodiscard]] bool isCurrent(const QString &peerId, const DataChannel *channel) const;
    // Peer ids by value: cleaning up may drop the channel whose handler holds the caller's copy.
    void onText(QString peerId, const QString &text);
    void onBinary(QString peerId, const QByteArray &bytes);
    void cleanUp(QString peerId);

    std::map<QString, std::shared_ptr<DataChannel>> m_channels;
    std::map<QString, std::shared_ptr<MessageStream>> m_messageStreams;
    std::map<QString, std::shared_ptr<DataStream>> m_dataStreams;
    /// Channel handlers hold a weak reference: a late event after our end does nothing.
    std::shared_ptr<char> m_alive = std::make_shared<char>();
};

} // namespace tablebee::hive
