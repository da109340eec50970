/*
 * Keeps each peer's current data channel in m_channels and routes that channel's events to
 * per-peer Broadcast streams, made lazily by getMessageStream and getDataStream. The route goes
 * through the handlers installed by attach. Every handler first checks that the manager still
 * exists, through a weak copy of m_alive, and that its channel is still the peer's current one, so
 * a replaced or closed channel's late events do nothing. cleanUp is where a peer's entry and
 * streams are removed and the streams closed. It runs when the current channel reports closed or
 * when closeDataChannel is called.
 */
#include "data_channel_manager.h"

#include "hive_logging.h"
#include "util/json.h"

namespace tablebee::hive {

DataChannelOptions DataChannelManager::channelOptions()
{
    DataChannelOptions o;
    o.ordered = true;
    o.maxRetransmits = -1;
    o.maxPacketLifeTime = -1;
    o.protocol = QStringLiteral("sctp");
    o.negotiated = false;
    o.id = 0;
    return o;
}

DataChannelManager::~DataChannelManager() = default;

Result<std::shared_ptr<DataChannel>> DataChannelManager::createDataChannel(PeerLink &link, const QString &peerId)
{
    // A second call for the same peer returns the stored channel and leaves `link` untouched.
    if (auto existing = channel(peerId))
        return existing;
    auto made = link.createDataChannel(kLabel, channelOptions());
    if (!made)
        return fail(QStringLiteral("Data channel to %1 not opened: %2").arg(peerId, made.error()));
    std::shared_ptr<DataChannel> created = *made;
    // Handlers go on before the channel becomes current; an event arriving in between would fail
    // isCurrent and be ignored.
    attach(created, peerId);
    m_channels[peerId] = created;
    qCDebug(lcHive).noquote() << "data channel to" << peerId << "opened";
    return created;
}

void DataChannelManager::registerDataChannel(std::shared_ptr<DataChannel> channel, const QString &peerId)
{
    if (!channel)
        return;
    std::shared_ptr<DataChannel> previous;
    // Registering the channel that is already current leaves previous empty, so the channel is not
    // closed on itself.
    if (auto it = m_channels.find(peerId); it != m_channels.end() && it->second != channel)
        previous = it->second;
    attach(channel, peerId);
    m_channels[peerId] = channel;
    qCDebug(lcHive).noquote() << "data channel" << channel->label() << "from" << peerId << "registered";
    // The replaced channel is no longer current, so its closing cleans nothing up.
    if (previous)
        previous->close();
}

void DataChannelManager::attach(const std::shared_ptr<DataChannel> &channel, const QString &peerId)
{
    const DataChannel *raw = channel.get(); // compared only: the channel holds its handlers
    // A weak copy, so handlers do not keep the token alive; once the manager is destroyed,
    // expired() is true and `this` is never touched.
    std::weak_ptr<char> alive = m_alive;
    DataChannel::Handlers h;
    h.opened = [] {};
    h.text = [this, alive, raw, peerId](const QString &text) {
        if (!alive.expired() && isCurrent(peerId, raw))
            onText(peerId, text);
    };
    h.binary = [this, alive, raw, peerId](const QByteArray &bytes) {
        if (!alive.expired() && isCurrent(peerId, raw))
            onBinary(peerId, bytes);
    };
    // Only the current channel's closing cleans up. A channel replaced in registerDataChannel
    // therefore leaves the peer's new channel and streams in place when it closes.
    h.closed = [this, alive, raw, peerId] {
        if (alive.expired() || !isCurrent(peerId, raw))
            return;
        qCDebug(lcHive).noquote() << "data channel of" << peerId << "closed";
        cleanUp(peerId);
    };
    channel->setHandlers(std::move(h));
}

bool DataChannelManager::isCurrent(const QString &peerId, const DataChannel *channel) const
{
    auto it = m_channels.find(peerId);
    return it != m_channels.end() && it->second.get() == channel;
}

void DataChannelManager::onText(QString peerId, const QString &text)
{
    // No stream was requested for this peer, so the text is dropped without being parsed.
    auto it = m_messageStreams.find(peerId);
    if (it == m_messageStreams.end())
        return;
    Json decoded = parseOutsideJson(text.toStdString());
    if (decoded.is_discarded())
        decoded = Json(text.toStdString()); // not JSON: delivered as the text itself
    auto stream = it->second; // a listener may end the stream while it runs
    stream->deliver(decoded);
}

void DataChannelManager::onBinary(QString peerId, const QByteArray &bytes)
{
    auto it = m_dataStreams.find(peerId);
    if (it == m_dataStreams.end())
        return;
    // A copy of the pointer, as in onText, keeps the stream alive if a listener closes the channel
    // and cleanUp erases the map entry.
    auto stream = it->second;
    stream->deliver(bytes);
}

std::shared_ptr<DataChannelManager::MessageStream> DataChannelManager::getMessageStream(const QString &peerId)
{
    // operator[] inserts an empty pointer for a new peer, which is then filled. Later calls return
    // the same stream until cleanUp removes it.
    auto &stream = m_messageStreams[peerId];
    if (!stream)
        stream = std::make_shared<MessageStream>(QStringLiteral("messages of ") + peerId);
    return stream;
}

std::shared_ptr<DataChannelManager::DataStream> DataChannelManager::getDataStream(const QString &peerId)
{
    auto &stream = m_dataStreams[peerId];
    if (!stream)
        stream = std::make_shared<DataStream>(QStringLiteral("data of ") + peerId);
    return stream;
}

void DataChannelManager::closeDataChannel(const QString &peerId)
{
    auto it = m_channels.find(peerId);
    if (it == m_channels.end())
        return;
    // Out of the table first: the channel's own "closed" then finds nothing to clean.
    std::shared_ptr<DataChannel> closing = std::move(it->second);
    m_channels.erase(it);
    closing->close();
    // Called here directly because the channel's own closed handler now fails isCurrent; it also
    // closes the peer's streams.
    cleanUp(peerId);
}

void DataChannelManager::closeAll()
{
    // The peer ids are copied first because closeDataChannel erases from m_channels, which would
    // invalidate a loop over the map itself.
    std::vector<QString> peers;
    for (const auto &[peer, channel] : m_channels)
        peers.push_back(peer);
    for (const auto &peer : peers)
        closeDataChannel(peer);
}

std::shared_ptr<DataChannel> DataChannelManager::channel(const QString &peerId) const
{
    auto it = m_channels.find(peerId);
    return it == m_channels.end() ? nullptr : it->second;
}

void DataChannelManager::cleanUp(QString peerId)
{
    // Erasing an absent key does nothing, so this serves both the closed handler, where the entry
    // is still present, and closeDataChannel, which has already erased it.
    m_channels.erase(peerId);
    if (auto it = m_messageStreams.find(peerId); it != m_messageStreams.end()) {
        // The stream leaves its map before it is closed. Holders of the pointer then see a closed
        // stream, and a later getMessageStream makes a fresh one.
        auto stream = std::move(it->second);
        m_messageStreams.erase(it);
        stream->close();
    }
    if (auto it = m_dataStreams.find(peerId); it != m_dataStreams.end()) {
        auto stream = std::move(it->second);
        m_dataStreams.erase(it);
        stream->close();
    }
}

} // namespace tablebee::hive
