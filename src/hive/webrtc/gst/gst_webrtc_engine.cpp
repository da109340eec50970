#include "gst_webrtc_engine.h"

#include "gst_logging.h"
#include "gst_peer_link.h"
#include "stun_resolver.h"
#include "util/background_thread.h"

#include <gst/gst.h>

#include <QCoreApplication>
#include <QtConcurrent/QtConcurrentRun>
#include <QThread>

Q_LOGGING_CATEGORY(lcWebRtcGst, "tablebee.webrtc")

namespace tablebee::hive::gst {

GstWebRtcEngine::GstWebRtcEngine()
    : m_dispatcher(std::make_shared<QObject>())
    , m_resolver(std::make_shared<StunResolver>())
{
    // Reading GStreamer's plugin registry and loading the plugins a link uses (webrtcbin and
    // what it makes: ICE, DTLS, SRTP, SCTP) take 40-50 ms. The first link is made on the UI
    // thread as the device meets the others in its room, often as its full sync starts: so
    // the loading is done ahead, on the pool. A link made before that ends waits for it in
    // GStreamer's own locks.
    (void)QtConcurrent::run([] {
        runAsBackgroundThread();
        gst_init(nullptr, nullptr);
        for (const char *name : {"webrtcbin", "nicesrc", "nicesink", "dtlssrtpenc", "dtlssrtpdec", "sctpenc", "sctpdec"}) {
            GstElementFactory *factory = gst_element_factory_find(name);
            if (!factory)
                continue; // a link fails later, with its own error
            if (GstPluginFeature *loaded = gst_plugin_feature_load(GST_PLUGIN_FEATURE(factory)))
                gst_object_unref(loaded);
            gst_object_unref(factory);
        }
    });
}

GstWebRtcEngine::~GstWebRtcEngine()
{
    // A channel that arrived from the other side travels to this thread inside a queued event,
    // and the channel keeps the dispatcher alive: an event still queued when the application
    // ends would be deleted by Qt under its own lock, and the dispatcher going with it would
    // wait for that lock forever. So the links still running stop posting here, and what
    // they posted and nobody will run goes now, outside that lock.
    for (const auto &known : m_links)
        if (const auto link = known.lock())
            link->stop();
    QCoreApplication::removePostedEvents(m_dispatcher.get());
}

Result<std::shared_ptr<PeerLink>> GstWebRtcEngine::createPeerLink(const PeerLinkConfiguration &configuration)
{
    Q_ASSERT(QThread::currentThread() == m_dispatcher->thread());
    // Done by the loading ahead in most cases; this waits for it if it is still running, and
    // gst_init is safe to call again.
    gst_init(nullptr, nullptr);
    std::vector<StunServer> stunServers;
    for (const auto &server : configuration.iceServers) {
        for (const auto &url : server.urls) {
            if (auto stun = parseStunUrl(url))
                stunServers.push_back(*stun);
            else
                qCWarning(lcWebRtcGst) << "ICE server left out (only STUN is supported):" << url;
        }
    }
    auto link = GstPeerLink::create(std::move(stunServers), m_dispatcher, m_resolver);
    if (!link)
        return fail(link.error());
    std::erase_if(m_links, [](const auto &known) { return known.expired(); });
    m_links.push_back(link.value());
    return std::shared_ptr<PeerLink>(std::move(link).value());
}

std::vector<GstWebRtcEngine::LinkSummary> GstWebRtcEngine::links() const
{
    std::vector<LinkSummary> summaries;
    for (const auto &known : m_links) {
        const auto link = known.lock();
        if (link && !link->isClosed())
            summaries.push_back({link->iceConnectionState(), link->openChannelCount()});
    }
    return summaries;
}

} // namespace tablebee::hive::gst
