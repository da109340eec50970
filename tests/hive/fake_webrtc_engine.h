#pragma once

// A scripted WebRTC engine for the room client's tests: records what the client asks of
// each link and channel, and lets the test raise the events a real engine would.

#include "webrtc/webrtc_engine.h"

#include <QFuture>
#include <QPromise>
#include <QStringList>

#include <QCoro/QCoroFuture>

#include <memory>
#include <vector>

namespace tablebee::hive::testing {

class FakeDataChannel final : public DataChannel {
public:
    FakeDataChannel(QString label, DataChannelOptions options) : m_label(std::move(label)), options(std::move(options)) {}

    QString m_label;
    DataChannelOptions options;
    DataChannelState m_state = DataChannelState::Open;
    Handlers handlers;
    bool closeCalled = false;

    QString label() const override { return m_label; }
    DataChannelState state() const override { return m_state; }
    void setHandlers(Handlers h) override { handlers = std::move(h); }
    Result<Done> sendText(const QString &) override { return fail(QStringLiteral("the client sends nothing")); }
    Result<Done> sendBinary(const QByteArray &) override { return fail(QStringLiteral("the client sends nothing")); }
    void close() override
    {
        closeCalled = true;
        m_state = DataChannelState::Closed;
    }

    // What the remote side does.
    void receiveText(const QString &text) const
    {
        if (handlers.text)
            handlers.text(text);
    }
    void receiveBinary(const QByteArray &bytes) const
    {
        if (handlers.binary)
            handlers.binary(bytes);
    }
    void closeRemotely()
    {
        m_state = DataChannelState::Closed;
        if (handlers.closed)
            handlers.closed();
    }
};

/// How new links behave; set on the engine before they are made.
struct FakeLinkScript {
    /// setRemoteDescription waits until release() is called on the link.
    bool holdRemoteDescription = false;
    /// close waits until releaseClose() is called on the link.
    bool holdClose = false;
    /// Local candidates raised inside setLocalDescription, before the description is back
    /// with its caller (as an engine that gathers at once may do).
    std::vector<IceCandidate> gatherOnLocalDescription;
};

class FakePeerLink final : public PeerLink {
public:
    FakePeerLink(PeerLinkConfiguration c, FakeLinkScript script, int number)
        : configuration(std::move(c)), script(std::move(script)), m_number(number)
    {
    }

    PeerLinkConfiguration configuration;
    FakeLinkScript script;
    Handlers handlers;
    /// Every call, in order: "createOffer", "createAnswer", "local offer <sdp>",
    /// "remote answer <sdp>", "candidate <line> <mid> <index>", "track <id>", "close".
    QStringList calls;
    std::vector<std::shared_ptr<FakeDataChannel>> channels;
    std::vector<MediaConstraints> constraints;
    bool remoteSet = false;

    void setHandlers(Handlers h) override { handlers = std::move(h); }

    QCoro::Task<Result<SessionDescription>> createOffer(MediaConstraints c) override
    {
        calls << QStringLiteral("createOffer");
        constraints.push_back(c);
        Result<SessionDescription> d = SessionDescription{QStringLiteral("offer"), QStringLiteral("offer-sdp-%1").arg(m_number)};
        co_return d;
    }
    QCoro::Task<Result<SessionDescription>> createAnswer(MediaConstraints c) override
    {
        calls << QStringLiteral("createAnswer");
        constraints.push_back(c);
        Result<SessionDescription> d = SessionDescription{QStringLiteral("answer"), QStringLiteral("answer-sdp-%1").arg(m_number)};
        co_return d;
    }
    QCoro::Task<Result<Done>> setLocalDescription(SessionDescription d) override
    {
        calls << QStringLiteral("local %1 %2").arg(d.type, d.sdp);
        for (const auto &c : script.gatherOnLocalDescription)
            if (handlers.localCandidate)
                handlers.localCandidate(c);
        Result<Done> done = Done{};
        co_return done;
    }
    QCoro::Task<Result<Done>> setRemoteDescription(SessionDescription d) override
    {
        calls << QStringLiteral("remote %1 %2").arg(d.type, d.sdp);
        if (script.holdRemoteDescription) {
            m_gate = std::make_shared<QPromise<void>>();
            m_gate->start();
            auto released = m_gate->future();
            co_await released;
        }
        remoteSet = true;
        calls << QStringLiteral("remote set");
        Result<Done> done = Done{};
        co_return done;
    }
    bool hasRemoteDescription() const override { return remoteSet; }
    QCoro::Task<Result<Done>> addIceCandidate(IceCandidate c) override
    {
        calls << QStringLiteral("candidate %1 %2 %3").arg(c.candidate, c.sdpMid).arg(c.sdpMLineIndex);
        Result<Done> done = Done{};
        co_return done;
    }
    Result<std::shared_ptr<DataChannel>> createDataChannel(const QString &label, const DataChannelOptions &options) override
    {
        auto c = std::make_shared<FakeDataChannel>(label, options);
        channels.push_back(c);
        return std::shared_ptr<DataChannel>(c);
    }
    Result<Done> addTrack(const MediaStreamTrack &track, const QString &) override
    {
        calls << QStringLiteral("track ") + track.id;
        return Done{};
    }
    IceConnectionState iceConnectionState() const override { return m_ice; }
    QCoro::Task<void> close() override
    {
        calls << QStringLiteral("close");
        if (script.holdClose) {
            m_closeGate = std::make_shared<QPromise<void>>();
            m_closeGate->start();
            auto released = m_closeGate->future();
            co_await released;
        }
        closed = true;
    }
    bool closed = false;

    /// Lets a held close end.
    void releaseClose()
    {
        if (m_closeGate)
            m_closeGate->finish();
    }

    /// Lets a held setRemoteDescription go on.
    void release()
    {
        if (m_gate)
            m_gate->finish();
    }

    // Events of the link.
    void raiseLocalCandidate(const IceCandidate &c) const { handlers.localCandidate(c); }
    void raiseIceState(IceConnectionState s)
    {
        m_ice = s;
        handlers.iceConnectionState(s);
    }
    void raiseTrack(const MediaStreamTrack &t, const std::vector<MediaStream> &streams) const { handlers.remoteTrack(t, streams); }
    std::shared_ptr<FakeDataChannel> raiseRemoteChannel(const QString &label = QStringLiteral("hiveData")) const
    {
        auto c = std::make_shared<FakeDataChannel>(label, DataChannelOptions{});
        handlers.dataChannel(c);
        return c;
    }

private:
    int m_number;
    IceConnectionState m_ice = IceConnectionState::New;
    std::shared_ptr<QPromise<void>> m_gate;
    std::shared_ptr<QPromise<void>> m_closeGate;
};

class FakeWebRtcEngine final : public WebRtcEngine {
public:
    FakeLinkScript script;
    /// Non-empty: every link fails to be made with this text.
    QString refusal;
    std::vector<std::shared_ptr<FakePeerLink>> links;

    Result<std::shared_ptr<PeerLink>> createPeerLink(const PeerLinkConfiguration &c) override
    {
        if (!refusal.isEmpty())
            return fail(refusal);
        links.push_back(std::make_shared<FakePeerLink>(c, script, int(links.size()) + 1));
        return std::shared_ptr<PeerLink>(links.back());
    }
};

} // namespace tablebee::hive::testing
