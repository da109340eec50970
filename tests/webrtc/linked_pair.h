#pragma once

// Two peer links of one engine in one process, signalled directly: offer, answer and
// trickled candidates both ways, the offerer opening "hiveData" as the room client does.
// Shared by the engine test and the benchmark; waits with nested event loops (test code only).

#include "webrtc/webrtc_engine.h"

#include <QCoro/QCoroTask>
#include "link_address.h"

#include <QElapsedTimer>
#include <QFile>
#include <QStringList>
#include <QTest>

#include <memory>
#include <vector>

namespace webrtc_test {

using namespace tablebee;
using namespace tablebee::hive;

inline int threadCount()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("Threads:"))
            return line.mid(8).trimmed().toInt();
    return -1;
}

/// A released link lets go of its GStreamer objects only once the events queued for it have
/// run, and its ICE thread ends some time after that. Called once everything is released, at
/// the end of a test: waits (running the event loop) until the thread count has not changed
/// for half a second, at most five seconds, so that the process does not end while threads
/// are ending (the leak checker's stop-the-world cannot cope with that).
inline void letEngineThreadsEnd()
{
    QElapsedTimer total;
    total.start();
    QElapsedTimer steady;
    steady.start();
    int last = threadCount();
    while (total.elapsed() < 5000 && steady.elapsed() < 500) {
        QTest::qWait(50);
        const int now = threadCount();
        if (now != last) {
            last = now;
            steady.restart();
        }
    }
}

/// One side of a link and everything it saw.
struct Peer {
    std::shared_ptr<PeerLink> link;
    Peer *remote = nullptr;
    std::vector<IceCandidate> earlyCandidates; ///< from the remote side, before its description
    QStringList candidateErrors;
    std::vector<IceConnectionState> iceStates;
    std::shared_ptr<DataChannel> channel;
    int opened = 0;
    int closed = 0;
    QStringList texts;
    QList<QByteArray> binaries;

    void watch(const std::shared_ptr<DataChannel> &dataChannel)
    {
        channel = dataChannel;
        channel->setHandlers({
            .opened = [this] { ++opened; },
            .closed = [this] { ++closed; },
            .text = [this](const QString &text) { texts.append(text); },
            .binary = [this](const QByteArray &bytes) { binaries.append(bytes); },
        });
    }

    void addRemoteCandidate(const IceCandidate &candidate)
    {
        if (!link->hasRemoteDescription()) {
            earlyCandidates.push_back(candidate);
            return;
        }
        auto added = QCoro::waitFor(link->addIceCandidate(candidate));
        if (!added)
            candidateErrors.append(added.error());
    }

    void setUp(std::shared_ptr<PeerLink> peerLink)
    {
        link = std::move(peerLink);
        link->setHandlers({
            .localCandidate = [this](const IceCandidate &candidate) { remote->addRemoteCandidate(candidate); },
            .iceConnectionState = [this](IceConnectionState state) { iceStates.push_back(state); },
            .remoteTrack = {},
            .dataChannel = [this](std::shared_ptr<DataChannel> dataChannel) { watch(dataChannel); },
        });
    }

    [[nodiscard]] Result<Done> applyRemote(const SessionDescription &description)
    {
        auto applied = QCoro::waitFor(link->setRemoteDescription(description));
        if (!applied)
            return applied;
        for (const auto &candidate : std::exchange(earlyCandidates, {}))
            addRemoteCandidate(candidate);
        return Done{};
    }

    [[nodiscard]] bool connected() const
    {
        const auto state = link->iceConnectionState();
        return state == IceConnectionState::Connected || state == IceConnectionState::Completed;
    }
};

/// Links `offerer` and `answerer` with new links of `engine` until both are connected with
/// the channel open on both sides; the error of the first step that failed otherwise.
inline Result<Done> link(WebRtcEngine &engine, Peer &offerer, Peer &answerer, const PeerLinkConfiguration &offererConfig = {},
                         const PeerLinkConfiguration &answererConfig = {}, int timeoutMs = 15000)
{
    offerer.remote = &answerer;
    answerer.remote = &offerer;
    auto offererLink = engine.createPeerLink(offererConfig);
    if (!offererLink)
        return fail(offererLink.error());
    auto answererLink = engine.createPeerLink(answererConfig);
    if (!answererLink)
        return fail(answererLink.error());
    offerer.setUp(offererLink.value());
    answerer.setUp(answererLink.value());

    auto channel = offerer.link->createDataChannel(QStringLiteral("hiveData"), DataChannelOptions{});
    if (!channel)
        return fail(channel.error());
    offerer.watch(channel.value());

    const auto offer = QCoro::waitFor(offerer.link->createOffer({}));
    if (!offer)
        return fail(offer.error());
    if (offer->type != QLatin1String("offer"))
        return fail(QStringLiteral("an offer of type %1").arg(offer->type));
    if (auto set = QCoro::waitFor(offerer.link->setLocalDescription(*offer)); !set)
        return set;
    if (auto applied = answerer.applyRemote(*offer); !applied)
        return applied;
    const auto answer = QCoro::waitFor(answerer.link->createAnswer({}));
    if (!answer)
        return fail(answer.error());
    if (answer->type != QLatin1String("answer"))
        return fail(QStringLiteral("an answer of type %1").arg(answer->type));
    if (auto set = QCoro::waitFor(answerer.link->setLocalDescription(*answer)); !set)
        return set;
    if (auto applied = offerer.applyRemote(*answer); !applied)
        return applied;

    if (!QTest::qWaitFor([&] { return offerer.connected() && answerer.connected(); }, timeoutMs))
        return fail(QStringLiteral("ICE did not connect"));
    if (!QTest::qWaitFor([&] { return offerer.opened == 1 && answerer.opened == 1; }, timeoutMs))
        return fail(QStringLiteral("the channel did not open on both sides"));
    return Done{};
}

} // namespace webrtc_test
