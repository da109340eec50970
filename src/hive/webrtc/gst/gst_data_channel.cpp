/*
 * Wraps a webrtcbin data channel behind the DataChannel interface. create takes a reference to the
 * GStreamer channel and connects six of its signals. Their callbacks run on GStreamer threads,
 * copy what they carry and post a lambda through the shared UiPoster to the UI thread. There
 * changeStateFromEngine, deliverText and deliverBinary update the state and call the handlers. The
 * state only moves forward, and the opened handler runs at most once, either on the open report or
 * through refreshState. Sending checks state and size first, and the destructor detaches the
 * poster, disconnects the callbacks and drops the reference.
 */
#include "gst_data_channel.h"

#include "gst_logging.h"
#include "gst_support.h"

#include <gst/webrtc/webrtc.h>

namespace tablebee::hive::gst {

namespace {

using Target = SignalTarget<GstDataChannel>;

// "ready-state" is read from the element on each call. Any value other than open, closing and
// closed, the initial one included, maps to Connecting.
DataChannelState stateOf(GstWebRTCDataChannel *channel)
{
    GstWebRTCDataChannelState state = GST_WEBRTC_DATA_CHANNEL_STATE_CONNECTING;
    g_object_get(channel, "ready-state", &state, nullptr);
    switch (state) {
    case GST_WEBRTC_DATA_CHANNEL_STATE_OPEN:
        return DataChannelState::Open;
    case GST_WEBRTC_DATA_CHANNEL_STATE_CLOSING:
        return DataChannelState::Closing;
    case GST_WEBRTC_DATA_CHANNEL_STATE_CLOSED:
        return DataChannelState::Closed;
    default:
        return DataChannelState::Connecting;
    }
}

// GStreamer's threads from here to the end of the namespace: copy, then post.

void onStateSignal(GstWebRTCDataChannel *channel, gpointer data)
{
    // The state is read at the moment of the signal and only that value is posted, so on-open and
    // on-close need no arguments of their own.
    const auto state = stateOf(channel);
    static_cast<Target *>(data)->post([state](GstDataChannel &self) { self.changeStateFromEngine(state); });
}

void onReadyStateNotify(GObject *channel, GParamSpec *, gpointer data)
{
    // notify::ready-state hands over a GObject; it is cast and handled like on-open and on-close,
    // so every state change takes the same path.
    onStateSignal(GST_WEBRTC_DATA_CHANNEL(channel), data);
}

void onError(GstWebRTCDataChannel *, GError *error, gpointer data)
{
    // Only logged: an engine error neither changes the state nor calls a handler.
    const auto message = QString::fromUtf8(error ? error->message : "unknown");
    static_cast<Target *>(data)->post([message](GstDataChannel &self) {
        qCWarning(lcWebRtcGst) << "data channel" << self.label() << "failed:" << message;
    });
}

void onText(GstWebRTCDataChannel *, gchar *text, gpointer data)
{
    // The text becomes a QString before posting, so the lambda owns its own copy.
    static_cast<Target *>(data)->post([text = QString::fromUtf8(text)](GstDataChannel &self) { self.deliverText(text); });
}

void onBinary(GstWebRTCDataChannel *, GBytes *bytes, gpointer data)
{
    gsize size = 0;
    // A null GBytes gives an empty QByteArray, with raw null and size 0.
    const auto *raw = bytes ? static_cast<const char *>(g_bytes_get_data(bytes, &size)) : nullptr;
    static_cast<Target *>(data)->post(
        [bytes = QByteArray(raw, qsizetype(size))](GstDataChannel &self) { self.deliverBinary(bytes); });
}

} // namespace

std::shared_ptr<GstDataChannel> GstDataChannel::create(GstWebRTCDataChannel *channel, std::shared_ptr<QObject> dispatcher)
{
    // Not make_shared, because the constructor is private. Signals are connected only once the
    // shared_ptr exists, because connectSignals needs weak_from_this.
    std::shared_ptr<GstDataChannel> created(new GstDataChannel(channel, std::move(dispatcher)));
    created->connectSignals();
    return created;
}

GstDataChannel::GstDataChannel(GstWebRTCDataChannel *channel, std::shared_ptr<QObject> dispatcher)
    : m_channel(GST_WEBRTC_DATA_CHANNEL(gst_object_ref(channel)))
    , m_poster(std::make_shared<UiPoster>(std::move(dispatcher)))
{
    // The label is read once and cached; g_object_get hands over a copy, which g_free releases.
    gchar *label = nullptr;
    g_object_get(channel, "label", &label, nullptr);
    m_label = QString::fromUtf8(label);
    g_free(label);
}

void GstDataChannel::connectSignals()
{
    // Each connection gets the poster and a weak pointer, not a strong one, so the connections do
    // not keep this channel alive.
    const std::weak_ptr<GstDataChannel> self = weak_from_this();
    connectSignal(m_channel, "on-open", G_CALLBACK(onStateSignal), m_poster, self);
    connectSignal(m_channel, "on-close", G_CALLBACK(onStateSignal), m_poster, self);
    connectSignal(m_channel, "notify::ready-state", G_CALLBACK(onReadyStateNotify), m_poster, self);
    connectSignal(m_channel, "on-error", G_CALLBACK(onError), m_poster, self);
    connectSignal(m_channel, "on-message-string", G_CALLBACK(onText), m_poster, self);
    connectSignal(m_channel, "on-message-data", G_CALLBACK(onBinary), m_poster, self);
}

GstDataChannel::~GstDataChannel()
{
    m_poster->detach();
    // The signals' user data belongs to their connections; dropping them releases it.
    const gpointer callbacks[] = {reinterpret_cast<gpointer>(onStateSignal), reinterpret_cast<gpointer>(onReadyStateNotify),
                                  reinterpret_cast<gpointer>(onError), reinterpret_cast<gpointer>(onText),
                                  reinterpret_cast<gpointer>(onBinary)};
    // Handlers are matched by callback function alone. This removes every connection of each of
    // the five callbacks, including both that share onStateSignal (on-open and on-close).
    for (const gpointer callback : callbacks)
        g_signal_handlers_disconnect_matched(m_channel, G_SIGNAL_MATCH_FUNC, 0, 0, nullptr, callback, nullptr);
    // Drops the reference taken in the constructor, once no signal can reach a callback any more.
    gst_object_unref(m_channel);
}

void GstDataChannel::refreshState()
{
    changeStateFromEngine(stateOf(m_channel));
    // The channel may have opened before whoever holds it now set its handlers.
    if (m_state == DataChannelState::Open)
        announceOpen();
}

void GstDataChannel::announceOpen()
{
    // m_openAnnounced limits this to one run. Without an opened handler nothing is recorded, so a
    // refreshState after setHandlers can still announce.
    if (m_openAnnounced || !m_handlers.opened)
        return;
    m_openAnnounced = true;
    m_handlers.opened();
}

void GstDataChannel::changeStateFromEngine(DataChannelState state)
{
    // Reports from several GStreamer threads may overtake one another; a channel's states only
    // ever move forward, so a late report of an earlier state is ignored.
    if (int(state) <= int(m_state))
        return;
    m_state = state;
    qCDebug(lcWebRtcGst) << "data channel" << m_label << "is" << channelStateName(state);
    // A handler may drop the last reference to this channel: copy what runs after it.
    auto self = shared_from_this();
    if (state == DataChannelState::Open)
        announceOpen();
    else if (state == DataChannelState::Closed && m_handlers.closed)
        m_handlers.closed();
}

void GstDataChannel::deliverText(const QString &text)
{
    // Held for the same reason as in changeStateFromEngine: the handler may drop the last
    // reference to this channel.
    auto self = shared_from_this();
    if (m_handlers.text)
        m_handlers.text(text);
}

void GstDataChannel::deliverBinary(const QByteArray &bytes)
{
    auto self = shared_from_this();
    if (m_handlers.binary)
        m_handlers.binary(bytes);
}

Result<Done> GstDataChannel::checkSendable(qsizetype size) const
{
    // The checks run in this order, so a channel that is not open reports that even for an empty
    // message.
    if (m_state != DataChannelState::Open)
        return fail(QStringLiteral("Data channel %1 is not open").arg(m_label));
    if (size == 0)
        return fail(QStringLiteral("Empty message refused on data channel %1").arg(m_label));
    // For text the size is the UTF-8 byte count: 30000 three-byte characters make 90000 bytes and
    // are refused against 65536.
    if (size > maxMessageSize)
        return fail(QStringLiteral("Message of %1 bytes above the largest of %2 on data channel %3")
                        .arg(size)
                        .arg(maxMessageSize)
                        .arg(m_label));
    return Done{};
}

Result<Done> GstDataChannel::sendText(const QString &text)
{
    const auto utf8 = text.toUtf8();
    if (auto sendable = checkSendable(utf8.size()); !sendable)
        return sendable;
    GError *error = nullptr;
    if (!gst_webrtc_data_channel_send_string_full(m_channel, utf8.constData(), &error)) {
        const auto message = QString::fromUtf8(error ? error->message : "unknown");
        g_clear_error(&error);
        return fail(QStringLiteral("Sending on data channel %1 failed: %2").arg(m_label, message));
    }
    return Done{};
}

Result<Done> GstDataChannel::sendBinary(const QByteArray &bytes)
{
    if (auto sendable = checkSendable(bytes.size()); !sendable)
        return sendable;
    // g_bytes_new copies the bytes; the local reference is dropped right after the send, whether
    // or not it succeeded.
    GBytes *data = g_bytes_new(bytes.constData(), gsize(bytes.size()));
    GError *error = nullptr;
    const bool sent = gst_webrtc_data_channel_send_data_full(m_channel, data, &error);
    g_bytes_unref(data);
    if (!sent) {
        const auto message = QString::fromUtf8(error ? error->message : "unknown");
        g_clear_error(&error);
        return fail(QStringLiteral("Sending on data channel %1 failed: %2").arg(m_label, message));
    }
    return Done{};
}

void GstDataChannel::close()
{
    // A close already under way or finished is not repeated. The Closing and Closed states arrive
    // later through the signals, not here.
    if (m_state == DataChannelState::Closing || m_state == DataChannelState::Closed)
        return;
    qCDebug(lcWebRtcGst) << "closing data channel" << m_label;
    gst_webrtc_data_channel_close(m_channel);
}

} // namespace tablebee::hive::gst
