/*
 * Runs a webrtcbin element in a pipeline of its own as a PeerLink. The callbacks in the anonymous
 * namespace run on GStreamer's threads. They copy what they were handed and post a lambda through
 * the SignalTarget, and the link's on… members act on it on the UI thread. Asynchronous requests
 * (create an offer or answer, set a description) carry a GstPromise whose reply fills a QPromise,
 * and the coroutines co_await its future. m_localSdp and m_remoteSdp translate between candidates'
 * media lines and mids. Candidates need the remote description first, setLocalDescription applies
 * the STUN server before the description, and close() closes the channels and waits for them
 * before stop() tears the pipeline down.
 */
#include "gst_peer_link.h"

#include "gst_data_channel.h"
#include "gst_logging.h"
#include "stun_resolver.h"

#include <gst/gst.h>
#include <gst/sdp/sdp.h>
#include <gst/webrtc/webrtc.h>

#include <QCoro/QCoroFuture>
#include <QCoro/QCoroTimer>
#include <QElapsedTimer>
#include <QFuture>
#include <QPromise>

#include <algorithm>

namespace tablebee::hive::gst {

namespace {

using Target = SignalTarget<GstPeerLink>;

// Longest time close() waits for open or closing channels before it stops the pipeline anyway.
constexpr auto channelCloseLimit = std::chrono::seconds(1);

IceConnectionState toIceState(GstWebRTCICEConnectionState state)
{
    switch (state) {
    case GST_WEBRTC_ICE_CONNECTION_STATE_NEW:
        return IceConnectionState::New;
    case GST_WEBRTC_ICE_CONNECTION_STATE_CHECKING:
        return IceConnectionState::Checking;
    case GST_WEBRTC_ICE_CONNECTION_STATE_CONNECTED:
        return IceConnectionState::Connected;
    case GST_WEBRTC_ICE_CONNECTION_STATE_COMPLETED:
        return IceConnectionState::Completed;
    case GST_WEBRTC_ICE_CONNECTION_STATE_FAILED:
        return IceConnectionState::Failed;
    case GST_WEBRTC_ICE_CONNECTION_STATE_DISCONNECTED:
        return IceConnectionState::Disconnected;
    case GST_WEBRTC_ICE_CONNECTION_STATE_CLOSED:
        return IceConnectionState::Closed;
    }
    // Values outside the listed cases fall back to Disconnected.
    return IceConnectionState::Disconnected;
}

// Gives a fixed text when no GError was given, so callers can log or return the result without a
// null check.
QString errorText(const GError *error) { return QString::fromUtf8(error ? error->message : "unknown error"); }

// ---- promises: webrtcbin answers on its own thread; the answer is copied into a QFuture, which
// resumes the awaiting coroutine on the UI thread.

struct PendingPromise {
    // Lives in a heap-allocated PendingPromise whose future makePromise hands out before webrtcbin
    // ever sees the GstPromise.
    QPromise<PromiseAnswer> promise;
    const char *field = nullptr; ///< the member holding a created description, if any
    // Set by answer() so that releasePromise knows whether the future still waits for a result.
    bool answered = false;

    // Fills and finishes the future in one step; the answered flag keeps onPromiseChanged and
    // releasePromise from both answering the same PendingPromise.
    void answer(PromiseAnswer value)
    {
        answered = true;
        promise.addResult(std::move(value));
        promise.finish();
    }
};

// Change function of the GstPromise, run on whichever thread replies; only the copied QStrings
// cross to the UI thread.
void onPromiseChanged(GstPromise *promise, gpointer data)
{
    auto *pending = static_cast<PendingPromise *>(data);
    // Any result but REPLIED becomes an error answer instead of a read of the reply.
    if (gst_promise_wait(promise) != GST_PROMISE_RESULT_REPLIED) {
        pending->answer({QStringLiteral("the request was interrupted"), {}});
        return;
    }
    const GstStructure *reply = gst_promise_get_reply(promise);
    PromiseAnswer answer;
    // An "error" field wins over any description, and its message becomes the answer's error.
    if (reply && gst_structure_has_field_typed(reply, "error", G_TYPE_ERROR)) {
        GError *error = nullptr;
        gst_structure_get(reply, "error", G_TYPE_ERROR, &error, nullptr);
        answer.error = errorText(error);
        g_clear_error(&error);
    } else if (pending->field) {
        GstWebRTCSessionDescription *description = nullptr;
        if (reply)
            gst_structure_get(reply, pending->field, GST_TYPE_WEBRTC_SESSION_DESCRIPTION, &description, nullptr);
        // A reply lacking the expected field, or no reply structure at all, becomes an error
        // rather than an empty SDP.
        if (description) {
            // The SDP is rendered to text and the native description freed here, on GStreamer's
            // thread.
            gchar *text = gst_sdp_message_as_text(description->sdp);
            answer.sdp = QString::fromUtf8(text);
            g_free(text);
            gst_webrtc_session_description_free(description);
        } else {
            answer.error = QStringLiteral("no description in the answer");
        }
    }
    pending->answer(std::move(answer));
}

// Destroy-notify of the GstPromise: a promise released without a reply still finishes its future
// with an error, so no coroutine waits forever.
void releasePromise(gpointer data)
{
    auto *pending = static_cast<PendingPromise *>(data);
    if (!pending->answered)
        pending->answer({QStringLiteral("the request was dropped"), {}});
    delete pending;
}

/// A promise for webrtcbin; `answer` becomes the future of what it answers.
GstPromise *makePromise(QFuture<PromiseAnswer> &answer, const char *field = nullptr)
{
    // Owned by the GstPromise from here on and deleted in releasePromise.
    auto *pending = new PendingPromise;
    pending->field = field;
    // Started before the future is taken, so the future reports running until answer() finishes
    // it.
    pending->promise.start();
    answer = pending->promise.future();
    return gst_promise_new_with_change_func(onPromiseChanged, pending, releasePromise);
}

// ---- webrtcbin's signals, on GStreamer's threads: copy, then post.

void onIceCandidate(GstElement *, guint mediaLine, gchar *candidate, gpointer data)
{
    // The candidate string is copied into a QString here, and only that copy is captured for the
    // UI thread.
    static_cast<Target *>(data)->post(
        [mediaLine, text = QString::fromUtf8(candidate)](GstPeerLink &self) { self.onLocalCandidate(int(mediaLine), text); });
}

// Notify handler for the ICE transport's "state" property; it reads the state back from the
// transport, converts it, and posts it.
void onIceTransportState(GObject *transport, GParamSpec *, gpointer data)
{
    GstWebRTCICEConnectionState state = GST_WEBRTC_ICE_CONNECTION_STATE_NEW;
    g_object_get(transport, "state", &state, nullptr);
    static_cast<Target *>(data)->post([state = toIceState(state)](GstPeerLink &self) { self.onIceState(state); });
}

void onDataChannel(GstElement *, GstWebRTCDataChannel *channel, gpointer data)
{
    auto *target = static_cast<Target *>(data);
    // Without a dispatcher from the poster, neither a channel wrapper is made nor anything posted.
    auto dispatcher = target->poster->dispatcher();
    if (!dispatcher)
        return;
    // Made here, so that the channel's own signals are followed before it can say anything.
    auto created = GstDataChannel::create(channel, std::move(dispatcher));
    // The shared_ptr is captured by value, which keeps the wrapper alive until onRemoteChannel
    // takes it.
    target->post([created](GstPeerLink &self) { self.onRemoteChannel(created); });
}

void onPadAdded(GstElement *webrtc, GstPad *pad, gpointer data)
{
    // Only source pads carry received media; sink pads are left alone.
    if (GST_PAD_DIRECTION(pad) != GST_PAD_SRC)
        return;
    // Media nobody asked for still has to flow somewhere, or the pipeline stops with an error.
    GstElement *sink = gst_element_factory_make("fakesink", nullptr);
    // webrtcbin's parent is the pipeline made in start().
    auto *pipeline = GST_BIN(GST_ELEMENT_PARENT(webrtc));
    if (!sink || !pipeline)
        return;
    gst_bin_add(pipeline, sink);
    // The pipeline is already running when pads appear, so the new sink has to be raised to its
    // parent's state explicitly.
    gst_element_sync_state_with_parent(sink);
    GstPad *sinkPad = gst_element_get_static_pad(sink, "sink");
    gst_pad_link(pad, sinkPad);
    gst_object_unref(sinkPad);

    // The track id is the pad's name; its kind is the "media" field of the first caps structure,
    // left empty when the caps are empty.
    MediaStreamTrack track;
    gchar *name = gst_pad_get_name(pad);
    track.id = QString::fromUtf8(name);
    g_free(name);
    if (GstCaps *caps = gst_pad_query_caps(pad, nullptr)) {
        if (!gst_caps_is_empty(caps)) {
            const gchar *media = gst_structure_get_string(gst_caps_get_structure(caps, 0), "media");
            track.kind = QString::fromUtf8(media ? media : "");
        }
        gst_caps_unref(caps);
    }
    // The stream id is the transceiver's mid, empty without a transceiver; onRemoteTrack then
    // reports the track in no stream.
    QString streamId;
    GstWebRTCRTPTransceiver *transceiver = nullptr;
    g_object_get(pad, "transceiver", &transceiver, nullptr);
    if (transceiver) {
        gchar *mid = nullptr;
        g_object_get(transceiver, "mid", &mid, nullptr);
        streamId = QString::fromUtf8(mid ? mid : "");
        g_free(mid);
        gst_object_unref(transceiver);
    }
    static_cast<Target *>(data)->post([track, streamId](GstPeerLink &self) { self.onRemoteTrack(track, streamId); });
}

// Sync handler: errors and warnings are logged on the thread that posts them, and every message is
// dropped so none queue on the bus.
GstBusSyncReply onBusMessage(GstBus *, GstMessage *message, gpointer)
{
    if (GST_MESSAGE_TYPE(message) == GST_MESSAGE_ERROR || GST_MESSAGE_TYPE(message) == GST_MESSAGE_WARNING) {
        GError *error = nullptr;
        if (GST_MESSAGE_TYPE(message) == GST_MESSAGE_ERROR)
            gst_message_parse_error(message, &error, nullptr);
        else
            gst_message_parse_warning(message, &error, nullptr);
        qCWarning(lcWebRtcGst) << "pipeline" << GST_MESSAGE_SRC_NAME(message) << "reports:" << errorText(error);
        g_clear_error(&error);
    }
    return GST_BUS_DROP;
}

template<typename F>
void disconnectAll(gpointer instance, F callback)
{
    // Removes each handler on instance whose callback is that function, whatever its user data;
    // stop() uses it to cut webrtcbin's and the transport's signals.
    g_signal_handlers_disconnect_matched(instance, G_SIGNAL_MATCH_FUNC, 0, 0, nullptr, reinterpret_cast<gpointer>(callback),
                                         nullptr);
}

// Any text other than these three gives nullopt, and startSetDescription refuses the description.
std::optional<GstWebRTCSDPType> sdpType(const QString &type)
{
    if (type == QLatin1String("offer"))
        return GST_WEBRTC_SDP_TYPE_OFFER;
    if (type == QLatin1String("answer"))
        return GST_WEBRTC_SDP_TYPE_ANSWER;
    if (type == QLatin1String("pranswer"))
        return GST_WEBRTC_SDP_TYPE_PRANSWER;
    return std::nullopt;
}

bool hasProperty(gpointer object, const char *name)
{
    // Lets callers skip a property that the object's class lacks instead of passing its name to
    // g_object_get or g_object_set.
    return g_object_class_find_property(G_OBJECT_GET_CLASS(object), name) != nullptr;
}

} // namespace

// The link is owned by a shared_ptr before start() runs, because start() needs weak_from_this(),
// which is empty until then.
Result<std::shared_ptr<GstPeerLink>> GstPeerLink::create(std::vector<StunServer> stunServers,
                                                         std::shared_ptr<QObject> dispatcher,
                                                         std::shared_ptr<StunResolver> resolver)
{
    // Plain new, since the constructor is private and out of make_shared's reach.
    std::shared_ptr<GstPeerLink> link(new GstPeerLink(std::move(stunServers), std::move(dispatcher), std::move(resolver)));
    if (!link->start())
        return fail(QStringLiteral("webrtcbin could not be started (are GStreamer's bad plugins and its nice plugin installed?)"));
    return link;
}

GstPeerLink::GstPeerLink(std::vector<StunServer> stunServers, std::shared_ptr<QObject> dispatcher,
                         std::shared_ptr<StunResolver> resolver)
    : m_dispatcher(std::move(dispatcher))
    , m_poster(std::make_shared<UiPoster>(m_dispatcher))
    , m_resolver(std::move(resolver))
    , m_stunServers(std::move(stunServers))
{
}

bool GstPeerLink::start()
{
    // ref_sink takes the floating reference, so m_pipeline holds the one reference that stop()
    // releases.
    m_pipeline = GST_ELEMENT(gst_object_ref_sink(gst_pipeline_new(nullptr)));
    m_webrtc = gst_element_factory_make("webrtcbin", nullptr);
    // create() then drops the link, and its destructor's stop() releases the pipeline made above.
    if (!m_webrtc)
        return false; // the plugin is missing
    // The bin owns webrtcbin from here on; m_webrtc only borrows it, so stop() clears it without
    // an unref.
    gst_bin_add(GST_BIN(m_pipeline), m_webrtc);
    g_object_set(m_webrtc, "bundle-policy", GST_WEBRTC_BUNDLE_POLICY_MAX_BUNDLE, nullptr);
    GstBus *bus = gst_pipeline_get_bus(GST_PIPELINE(m_pipeline));
    // Installed as a sync handler, so onBusMessage runs on whichever thread posts the message.
    gst_bus_set_sync_handler(bus, onBusMessage, nullptr, nullptr);
    gst_object_unref(bus);

    // The handlers are given a weak reference, so they do not keep the link alive.
    const std::weak_ptr<GstPeerLink> self = weak_from_this();
    connectSignal(m_webrtc, "on-ice-candidate", G_CALLBACK(onIceCandidate), m_poster, self);
    connectSignal(m_webrtc, "on-data-channel", G_CALLBACK(onDataChannel), m_poster, self);
    connectSignal(m_webrtc, "pad-added", G_CALLBACK(onPadAdded), m_poster, self);
    tuneIceAgent();

    // Only an outright failure counts; an asynchronous state change is success.
    return gst_element_set_state(m_pipeline, GST_STATE_PLAYING) != GST_STATE_CHANGE_FAILURE;
}

void GstPeerLink::tuneIceAgent()
{
    // The ICE library's defaults suit neither a restaurant's network nor a quiet peer: without
    // keep-alive checks a peer that vanished is never noticed (with them, after about 50 s), and
    // UPnP announces itself to the whole network and slows gathering down.
    GstWebRTCICE *ice = nullptr;
    g_object_get(m_webrtc, "ice-agent", &ice, nullptr);
    if (!ice)
        return;
    GObject *agent = nullptr;
    // When the ICE object has no "agent" property or it is null, the warning below is logged and
    // the library's defaults stay.
    if (hasProperty(ice, "agent"))
        g_object_get(ice, "agent", &agent, nullptr);
    if (agent) {
        if (hasProperty(agent, "keepalive-conncheck"))
            g_object_set(agent, "keepalive-conncheck", TRUE, nullptr);
        if (hasProperty(agent, "upnp"))
            g_object_set(agent, "upnp", FALSE, nullptr);
        g_object_unref(agent);
    } else {
        qCWarning(lcWebRtcGst) << "the ICE agent cannot be tuned: a dead peer may go unnoticed";
    }
    gst_object_unref(ice);
}

GstPeerLink::~GstPeerLink() { stop(); }

void GstPeerLink::stop()
{
    m_poster->detach();
    // Emptying the handlers means on… members that still run afterwards report to nobody.
    m_handlers = {};
    // Each channel is told, whether or not close() ran first.
    for (const auto &channel : m_channels)
        channel->linkStopped();
    // The transport's reference came from g_object_get in followIceTransport; its handler goes
    // before that reference is dropped.
    if (m_iceTransport) {
        disconnectAll(m_iceTransport, onIceTransportState);
        gst_object_unref(m_iceTransport);
        m_iceTransport = nullptr;
    }
    // Handlers are cut but webrtcbin is not unreffed: the pipeline owns it.
    if (m_webrtc) {
        disconnectAll(m_webrtc, onIceCandidate);
        disconnectAll(m_webrtc, onDataChannel);
        disconnectAll(m_webrtc, onPadAdded);
        m_webrtc = nullptr;
    }
    if (m_pipeline) {
        // The pipeline is brought to NULL before its last reference goes, as GStreamer expects of
        // an element being disposed.
        gst_element_set_state(m_pipeline, GST_STATE_NULL);
        gst_object_unref(m_pipeline);
        m_pipeline = nullptr;
    }
}

// Emits the named action signal with a promise and awaits the reply; field both names the reply's
// description and becomes the result's type, so "offer" yields a SessionDescription of type
// "offer".
QCoro::Task<Result<SessionDescription>> GstPeerLink::createDescription(const char *signal, const char *field)
{
    // Results are returned from named locals: a value converted inside `co_return` can land in
    // the wrong alternative of the task's storage (Done converts to its empty state).
    auto self = shared_from_this();
    Result<SessionDescription> created = fail(QStringLiteral("The peer link is closed"));
    if (!m_webrtc)
        co_return created;
    QFuture<PromiseAnswer> answer;
    GstPromise *promise = makePromise(answer, field);
    g_signal_emit_by_name(m_webrtc, signal, nullptr, promise);
    // The local reference goes here; when the last one goes, releasePromise answers if the reply
    // never came.
    gst_promise_unref(promise);
    const PromiseAnswer result = co_await answer;
    // A failure names the signal, for example "create-offer failed: the request was dropped".
    if (result.error.isEmpty())
        created = SessionDescription{QString::fromLatin1(field), result.sdp};
    else
        created = fail(QStringLiteral("%1 failed: %2").arg(QString::fromLatin1(signal), result.error));
    co_return created;
}

QCoro::Task<Result<SessionDescription>> GstPeerLink::createOffer(MediaConstraints constraints)
{
    // Receiving media, if asked for, needs a transceiver of that kind in the offer.
    const auto addReceiver = [this](const char *caps) {
        // Each receiver is a recvonly transceiver with fixed caps; the transceiver returned is
        // only released.
        GstCaps *parsed = gst_caps_from_string(caps);
        GstWebRTCRTPTransceiver *transceiver = nullptr;
        g_signal_emit_by_name(m_webrtc, "add-transceiver", GST_WEBRTC_RTP_TRANSCEIVER_DIRECTION_RECVONLY, parsed,
                              &transceiver);
        gst_caps_unref(parsed);
        if (transceiver)
            gst_object_unref(transceiver);
    };
    // A closed link skips the receivers and gets its error from createDescription.
    if (m_webrtc && constraints.offerToReceiveAudio)
        addReceiver("application/x-rtp,media=audio,encoding-name=OPUS,payload=96,clock-rate=48000");
    if (m_webrtc && constraints.offerToReceiveVideo)
        addReceiver("application/x-rtp,media=video,encoding-name=VP8,payload=97,clock-rate=90000");
    auto task = createDescription("create-offer", "offer");
    const Result<SessionDescription> offer = co_await task;
    co_return offer;
}

// The constraints are not read here.
QCoro::Task<Result<SessionDescription>> GstPeerLink::createAnswer(MediaConstraints)
{
    // What an answer receives follows the offer.
    auto task = createDescription("create-answer", "answer");
    const Result<SessionDescription> answer = co_await task;
    co_return answer;
}

QCoro::Task<void> GstPeerLink::applyStunServer()
{
    // m_stunApplied is set before the first await, so a second call made while a name is still
    // resolving returns at once instead of starting another pass.
    if (m_stunApplied)
        co_return;
    m_stunApplied = true;
    // webrtcbin takes one STUN server: the first whose name resolves.
    for (const auto &server : m_stunServers) {
        // Servers are tried in order, each awaited; if none resolves, no STUN server is set.
        auto lookup = m_resolver->resolve(server);
        const auto uri = co_await lookup;
        // m_webrtc is checked after the await because stop() may have run meanwhile.
        if (uri && m_webrtc) {
            g_object_set(m_webrtc, "stun-server", uri->toUtf8().constData(), nullptr);
            qCDebug(lcWebRtcGst) << "STUN server" << *uri;
            co_return;
        }
    }
}

// The synchronous half of setDescription: an empty return means the request went out and answer
// now waits for webrtcbin.
QString GstPeerLink::startSetDescription(bool local, const SessionDescription &description,
                                         QFuture<PromiseAnswer> &answer)
{
    if (!m_webrtc)
        return QStringLiteral("The peer link is closed");
    const auto type = sdpType(description.type);
    if (!type)
        return QStringLiteral("Unknown description type: %1").arg(description.type);
    GstSDPMessage *sdp = nullptr;
    // Text that does not parse is refused before webrtcbin sees it.
    if (gst_sdp_message_new_from_text(description.sdp.toUtf8().constData(), &sdp) != GST_SDP_OK) {
        gst_sdp_message_free(sdp);
        return QStringLiteral("The %1 is not valid SDP").arg(description.type);
    }
    // The new description takes over sdp, so only native is freed afterwards.
    GstWebRTCSessionDescription *native = gst_webrtc_session_description_new(*type, sdp);
    // Candidates are found while the description is being applied, before its answer comes:
    // their media lines are read against the description from now on.
    (local ? m_localSdp : m_remoteSdp) = description.sdp;
    // Without a field, the answer carries only an error or nothing.
    GstPromise *promise = makePromise(answer);
    g_signal_emit_by_name(m_webrtc, local ? "set-local-description" : "set-remote-description", native, promise);
    gst_promise_unref(promise);
    gst_webrtc_session_description_free(native);
    return {};
}

QCoro::Task<Result<Done>> GstPeerLink::setDescription(bool local, SessionDescription description)
{
    auto self = shared_from_this();
    // Kept so that a failed apply can restore the old SDP, since startSetDescription already
    // stored the new one.
    const QString previous = local ? m_localSdp : m_remoteSdp;
    QFuture<PromiseAnswer> answer;
    const QString refused = startSetDescription(local, description, answer);
    // Starts as the refusal and is replaced by Done or by webrtcbin's error once the answer comes.
    Result<Done> applied = fail(refused);
    if (!refused.isEmpty())
        co_return applied;
    const PromiseAnswer result = co_await answer;
    if (result.error.isEmpty()) {
        applied = Done{};
        // The SCTP transport exists only once a description is applied; followIceTransport returns
        // early while none exists or one is already followed, so calling it after every success is
        // harmless.
        followIceTransport();
    } else {
        (local ? m_localSdp : m_remoteSdp) = previous;
        applied = fail(QStringLiteral("Setting the %1 description failed: %2")
                           .arg(local ? QStringLiteral("local") : QStringLiteral("remote"), result.error));
    }
    co_return applied;
}

QCoro::Task<Result<Done>> GstPeerLink::setLocalDescription(SessionDescription description)
{
    // Before gathering starts: candidates found without a STUN server stay host candidates.
    auto stun = applyStunServer();
    co_await stun;
    auto task = setDescription(true, std::move(description));
    const Result<Done> applied = co_await task;
    co_return applied;
}

QCoro::Task<Result<Done>> GstPeerLink::setRemoteDescription(SessionDescription description)
{
    // Hands back setDescription's task directly, with no coroutine frame of its own.
    return setDescription(false, std::move(description));
}

QCoro::Task<Result<Done>> GstPeerLink::addIceCandidate(IceCandidate candidate)
{
    // The work is synchronous; the task only keeps the interface awaitable.
    const Result<Done> added = addIceCandidateNow(candidate);
    co_return added;
}

Result<Done> GstPeerLink::addIceCandidateNow(const IceCandidate &candidate)
{
    if (!m_webrtc)
        return fail(QStringLiteral("The peer link is closed"));
    QString text = candidate.candidate.trimmed();
    // An SDP attribute prefix is stripped, so "a=candidate:1 1 UDP …" becomes "candidate:1 1 UDP
    // …".
    if (text.startsWith(QLatin1String("a=")))
        text = text.mid(2);
    if (text.isEmpty())
        return Done{}; // the end of the remote side's candidates: nothing to do
    if (m_remoteSdp.isEmpty())
        return fail(QStringLiteral("A candidate before the remote description"));
    // webrtcbin knows candidates only by media line; the mid, when given, decides.
    const int mediaLine = mediaLineIndex(m_remoteSdp, candidate.sdpMid, candidate.sdpMLineIndex);
    if (mediaLine < 0)
        return fail(QStringLiteral("A candidate for no media of the remote description (mid %1, line %2)")
                        .arg(candidate.sdpMid)
                        .arg(candidate.sdpMLineIndex));
    g_signal_emit_by_name(m_webrtc, "add-ice-candidate", guint(mediaLine), text.toUtf8().constData());
    return Done{};
}

Result<std::shared_ptr<DataChannel>> GstPeerLink::createDataChannel(const QString &label, const DataChannelOptions &options)
{
    // m_closing keeps close() from having to wait for channels created while it runs.
    if (!m_webrtc || m_closing)
        return fail(QStringLiteral("The peer link is closed"));
    GstStructure *init = gst_structure_new("application/x-data-channel-init", "ordered", G_TYPE_BOOLEAN,
                                           gboolean(options.ordered), "protocol", G_TYPE_STRING,
                                           options.protocol.toUtf8().constData(), "negotiated", G_TYPE_BOOLEAN,
                                           gboolean(options.negotiated), nullptr);
    // Negative values mean unset, so the field is left out.
    if (options.maxRetransmits >= 0)
        gst_structure_set(init, "max-retransmits", G_TYPE_INT, options.maxRetransmits, nullptr);
    if (options.maxPacketLifeTime >= 0)
        gst_structure_set(init, "max-packet-lifetime", G_TYPE_INT, options.maxPacketLifeTime, nullptr);
    // The id is sent only for a negotiated channel.
    if (options.negotiated)
        gst_structure_set(init, "id", G_TYPE_INT, options.id, nullptr);
    GstWebRTCDataChannel *native = nullptr;
    g_signal_emit_by_name(m_webrtc, "create-data-channel", label.toUtf8().constData(), init, &native);
    gst_structure_free(init);
    if (!native)
        return fail(QStringLiteral("webrtcbin refused the data channel %1").arg(label));
    // Kept in m_channels so that close(), stop() and openChannelCount reach it; the reference the
    // signal returned is released once the wrapper exists.
    auto channel = GstDataChannel::create(native, m_dispatcher);
    gst_object_unref(native);
    m_channels.push_back(channel);
    return std::shared_ptr<DataChannel>(channel);
}

Result<Done> GstPeerLink::addTrack(const MediaStreamTrack &track, const QString &)
{
    // Every call fails.
    return fail(QStringLiteral("Local media is not supported (track %1)").arg(track.id));
}

void GstPeerLink::followIceTransport()
{
    // webrtcbin's ICE state stays "new" when the link carries only a data channel, so the
    // transport under the SCTP association is followed instead.
    if (m_iceTransport || !m_webrtc)
        return;
    // webrtcbin's own ICE state is computed from its media transceivers only and stays "new"
    // for a link that carries a data channel alone; the transport under the channels has the
    // real state.
    GstWebRTCSCTPTransport *sctp = nullptr;
    // Walks SCTP, then DTLS, then ICE transport, dropping each reference once the next is read;
    // only the ICE transport's reference is kept, in m_iceTransport.
    g_object_get(m_webrtc, "sctp-transport", &sctp, nullptr);
    if (!sctp)
        return;
    GstWebRTCDTLSTransport *dtls = nullptr;
    g_object_get(sctp, "transport", &dtls, nullptr);
    gst_object_unref(sctp);
    if (!dtls)
        return;
    GstWebRTCICETransport *ice = nullptr;
    g_object_get(dtls, "transport", &ice, nullptr);
    gst_object_unref(dtls);
    if (!ice)
        return;
    m_iceTransport = GST_OBJECT(ice);
    // The state is read right after connecting, so a change that came before the handler existed
    // is not missed; onIceState ignores it when unchanged.
    connectSignal(m_iceTransport, "notify::state", G_CALLBACK(onIceTransportState), m_poster, weak_from_this());
    GstWebRTCICEConnectionState state = GST_WEBRTC_ICE_CONNECTION_STATE_NEW;
    g_object_get(m_iceTransport, "state", &state, nullptr);
    onIceState(toIceState(state));
}

void GstPeerLink::onLocalCandidate(int mediaLine, const QString &candidate)
{
    const auto mids = sdpMids(m_localSdp);
    IceCandidate local{candidate, mids.value(mediaLine), mediaLine};
    if (m_handlers.localCandidate)
        m_handlers.localCandidate(local);
}

void GstPeerLink::onIceState(IceConnectionState state)
{
    // Repeats are dropped, so the handler sees each change once.
    if (state == m_iceState)
        return;
    qCDebug(lcWebRtcGst) << "ICE" << iceStateName(m_iceState) << "->" << iceStateName(state);
    m_iceState = state;
    if (m_handlers.iceConnectionState)
        m_handlers.iceConnectionState(state);
}

void GstPeerLink::onRemoteChannel(const std::shared_ptr<GstDataChannel> &channel)
{
    // A channel the remote side opens during close is closed at once and not kept.
    if (m_closing) {
        channel->close();
        return;
    }
    m_channels.push_back(channel);
    qCDebug(lcWebRtcGst) << "remote data channel" << channel->label();
    if (m_handlers.dataChannel)
        m_handlers.dataChannel(channel);
    // Its "open" may have come before the handler above gave it handlers.
    channel->refreshState();
}

void GstPeerLink::onRemoteTrack(const MediaStreamTrack &track, const QString &streamId)
{
    std::vector<MediaStream> streams;
    if (!streamId.isEmpty())
        streams.push_back(MediaStream{streamId, {track}});
    if (m_handlers.remoteTrack)
        m_handlers.remoteTrack(track, streams);
}

int GstPeerLink::openChannelCount() const
{
    // Counts only channels in the Open state.
    return int(std::count_if(m_channels.begin(), m_channels.end(),
                             [](const auto &channel) { return channel->state() == DataChannelState::Open; }));
}

QCoro::Task<void> GstPeerLink::close()
{
    // A second close, or a close after stop(), does nothing.
    if (m_closing || !m_pipeline)
        co_return;
    // Keeps the link alive across the sleeps below.
    auto self = shared_from_this();
    m_closing = true;
    // Cleared first, so no handler fires while closing.
    m_handlers = {};
    // Closing the channels first lets the remote side see them close at once, rather than when
    // its keep-alive checks give up on this side.
    for (const auto &channel : m_channels)
        channel->close();
    // Only a channel that opened has a remote side to tell; one that never did is not waited for.
    QElapsedTimer waited;
    waited.start();
    const auto closing = [this] {
        return std::any_of(m_channels.begin(), m_channels.end(), [](const auto &channel) {
            return channel->state() == DataChannelState::Open || channel->state() == DataChannelState::Closing;
        });
    };
    // Polls every 5 ms: with no open channel it does not wait, and a channel stuck in Closing
    // holds it for about one second.
    while (closing() && std::chrono::milliseconds(waited.elapsed()) < channelCloseLimit) {
        auto pause = QCoro::sleepFor(std::chrono::milliseconds(5));
        co_await pause;
    }
    stop();
    // Set directly rather than through onIceState, so nothing is logged and no handler runs.
    m_iceState = IceConnectionState::Closed;
}

} // namespace tablebee::hive::gst
