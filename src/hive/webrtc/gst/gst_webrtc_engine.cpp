#include "gst_webrtc_engine.h"

#include "gst_logging.h"
#include "gst_peer_link.h"
#include "stun_resolver.h"

#include <gst/gst.h>

#include <QCoreApplication>
#include <QThread>

Q_LOGGING_CATEGORY(lcWebRtcGst, "tablebee.webrtc")

namespace tablebee::hive::gst {

GstWebRtcEngine::GstWebRtcEngine()
    : m_dispatcher(std::make_shared<QObject>())
    , m_resolver(std::make_shared<StunResolver>())
{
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
    // Only when the first link is made: a device that never meets another pays nothing for
    // GStreamer at start-up (its plugin registry is read, or built on a first run, here).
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
