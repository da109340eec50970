#pragma once

#include "ui_poster.h"
#include "webrtc/webrtc_engine.h"

#include <memory>

typedef struct _GstWebRTCDataChannel GstWebRTCDataChannel;

namespace tablebee::hive::gst {

/// A data channel of webrtcbin. Its GStreamer signals arrive on GStreamer's threads and are
/// carried to the UI thread, where the state is kept and the handlers run.
class GstDataChannel final : public DataChannel, public std::enable_shared_from_this<GstDataChannel> {
public:
    /// The largest message sent or accepted for sending, in bytes.
    static constexpr qsizetype maxMessageSize = 64 * 1024;

    /// Any thread (a remote channel is made inside webrtcbin's signal); takes a reference to
    /// `channel` and connects its signals at once, so that nothing it says is missed.
    [[nodiscard]] static std::shared_ptr<GstDataChannel> create(GstWebRTCDataChannel *channel,
                                                                std::shared_ptr<QObject> dispatcher);
    ~GstDataChannel() override;

    GstDataChannel(const GstDataChannel &) = delete;
    GstDataChannel &operator=(const GstDataChannel &) = delete;

    [[nodiscard]] QString label() const override { return m_label; }
    [[nodiscard]] DataChannelState state() const override { return m_state; }
    void setHandlers(Handlers handlers) override { m_handlers = std::move(handlers); }
    Result<Done> sendText(const QString &text) override;
    Result<Done> sendBinary(const QByteArray &bytes) override;
    void close() override;

    /// UI thread: its link has stopped. No handler runs any more and the channel counts as
    /// closed (nothing can be sent on it).
    void linkStopped()
    {
        m_handlers = {};
        m_state = DataChannelState::Closed;
    }

    /// UI thread: takes the state webrtcbin reports now (for a channel that was already open
    /// when it was handed over).
    void refreshState();

    // UI thread: what the GStreamer signals carried over.
    void changeStateFromEngine(DataChannelState state);
    void deliverText(const QString &text);
    void deliverBinary(const QByteArray &bytes);

private:
    GstDataChannel(GstWebRTCDataChannel *channel, std::shared_ptr<QObject> dispatcher);
    void connectSignals();
    void announceOpen();
    Result<Done> checkSendable(qsizetype size) const;

    GstWebRTCDataChannel *m_channel;
    std::shared_ptr<UiPoster> m_poster;
    QString m_label;
    DataChannelState m_state = DataChannelState::Connecting;
    bool m_openAnnounced = false;
    Handlers m_handlers;
};

} // namespace tablebee::hive::gst
