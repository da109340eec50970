// The peer handshake of HiveConnection over the in-process signalling server and a scripted
// WebRTC engine: which side offers, offers, answers and candidates in both message forms,
// candidates that overtake their description, link states, departures, the server's room
// events and pings, and what arrives on the offering side's data channel.

#include "connection_fixture.h"
#include "fake_webrtc_engine.h"

#include "services/file_transfer_service.h"
#include "services/media_service.h"
#include "util/clock.h"
#include "webrtc/data_channel_manager.h"

#include <QRegularExpression>

using namespace tablebee;
using namespace tablebee::hive;
using namespace tablebee::hive::testing;

// These two enums are registered with the meta-type system so that iceStates_data can use them as
// QTest data columns, which QFETCH then reads back by type.
Q_DECLARE_METATYPE(tablebee::hive::IceConnectionState)
Q_DECLARE_METATYPE(tablebee::hive::PeerConnectionState)

namespace {

// This is the fixed time the clock returns during each test. The offer's "weight" field is
// expected to equal it (see offeringSide), and pings moves it forward from here.
constexpr qint64 kNow = 1709622489000;

// Converts a QString literal from the data tables into Json by way of std::string, so each row can
// keep its message as readable JSON text.
Json parsed(const QString &text)
{
    return Json::parse(text.toStdString());
}

/// Sets `*done` once `task` has finished.
QCoro::Task<void> markWhenDone(QCoro::Task<void> task, bool *done)
{
    // The task is moved in and awaited before the flag is set, so `*done` stays false for as long
    // as the wrapped task is still suspended.
    co_await std::move(task);
    *done = true;
}

/// A joined connection with a fake engine; own weight as given.
struct Room {
    // The engine is shared with the fixture so that tests can inspect the links and channels it
    // has made. It is declared before `f` so that it exists when `f` is built from it.
    std::shared_ptr<FakeWebRtcEngine> engine = std::make_shared<FakeWebRtcEngine>();
    Fixture f{engine};

    // The default weight of 5.5 is heavier than the weight of 1 used by offerTo and answerTo, and
    // it differs from every whole-number weight in the tables.
    explicit Room(double weight = 5.5)
    {
        // The join reply carries this value as the "tieBreaker", which becomes this side's weight
        // in the offer/welcome decision.
        f.room.inRoom["tieBreaker"] = weight;
        const auto joined = f.join();
        // A failed join aborts the whole run through qFatal, not just the current test, because no
        // later check makes sense without a room.
        if (!joined)
            qFatal("join failed: %s", qPrintable(joined.error()));
        // The join's own events are cleared, so each test compares only the calls it causes
        // itself.
        f.recorder.calls.clear();
    }
    /// Makes this side the offerer of a link to `peer` (a lighter peer welcomes us).
    FakePeerLink *offerTo(const QString &peer)
    {
        // The welcome is addressed to this side ("peer-A") with weight 1, so a Room heavier than 1
        // offers. If no link was made the result is nullptr, which callers check with QVERIFY.
        f.handled(Json{{"type", "welcome"}, {"mid", toStd(peer)}, {"target", "peer-A"}, {"weight", 1}});
        return engine->links.empty() ? nullptr : engine->links.back().get();
    }
    /// Makes this side the answerer of a link to `peer`.
    FakePeerLink *answerTo(const QString &peer)
    {
        // An incoming offer addressed to this side makes the answering link. The returned link is
        // the newest one, so callers that make several links get each in turn.
        f.handled(Json{{"type", "offer"}, {"mid", toStd(peer)}, {"target", "peer-A"}, {"sdp", "remote-offer"}});
        return engine->links.empty() ? nullptr : engine->links.back().get();
    }
    [[nodiscard]] QStringList sentTypes() const
    {
        // Collects the "type" of every message sent through the socket, in send order. A message
        // without a type yields an empty string.
        QStringList out;
        for (const auto &m : f.room.sio.messages())
            out << fromStd(m.value("type", ""));
        return out;
    }
    [[nodiscard]] std::shared_ptr<FakeDataChannel> channelTo(int link = 0) const
    {
        // Uses at() on both containers, so asking for a link or channel that does not exist throws
        // instead of returning null.
        return engine->links.at(link)->channels.at(0);
    }
};

} // namespace

class TestPeerHandshake : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each test starts with the clock frozen at kNow. cleanup clears the override with an empty
    // function, so one test's clock never leaks into the next.
    void init() { clock::setForTesting([] { return kNow; }); }
    void cleanup() { clock::setForTesting({}); }

    // The heavier side of a pair offers; the lighter one welcomes back; equal weights, a
    // welcome for someone else or our own welcome make nothing.
    void whoOffers_data()
    {
        QTest::addColumn<double>("ownWeight");
        QTest::addColumn<QString>("welcome");
        QTest::addColumn<int>("welcomesBack");
        QTest::addColumn<int>("offers");
        // With own weight 5 and a welcome of weight 7, the remote is heavier, so this side only
        // welcomes back and the remote is left to offer.
        QTest::newRow("own 5, remote 7") << 5.0 << R"({"type":"welcome","mid":"B","target":"peer-A","weight":7})" << 1 << 0;
        QTest::newRow("own 7, remote 5") << 7.0 << R"({"type":"welcome","mid":"B","target":"peer-A","weight":5})" << 0 << 1;
        QTest::newRow("equal") << 5.0 << R"({"type":"welcome","mid":"B","target":"peer-A","weight":5})" << 0 << 0;
        // A welcome without a weight is treated as coming from a lighter peer, so weight 5 still
        // offers.
        QTest::newRow("without weight") << 5.0 << R"({"type":"welcome","mid":"B","target":"peer-A"})" << 0 << 1;
        // The target "C" is not this side, so the welcome is ignored even though this side would
        // be the heavier one.
        QTest::newRow("for another peer") << 7.0 << R"({"type":"welcome","mid":"B","target":"C","weight":5})" << 0 << 0;
        // A welcome whose mid is this side's own id is an echo and makes neither a welcome nor an
        // offer.
        QTest::newRow("from ourselves") << 7.0 << R"({"type":"welcome","mid":"peer-A","weight":5})" << 0 << 0;
    }
    void whoOffers()
    {
        QFETCH(double, ownWeight);
        QFETCH(QString, welcome);
        QFETCH(int, welcomesBack);
        QFETCH(int, offers);
        Room r(ownWeight);
        r.f.handled(parsed(welcome));
        // A welcome back and an offer exclude each other in every row: at most one of the two
        // counts is 1.
        QCOMPARE(int(r.f.room.sent("welcome").size()), welcomesBack);
        QCOMPARE(int(r.f.room.sent("offer").size()), offers);
        // A link exists exactly when an offer was sent, so the number of links must match the
        // number of offers.
        QCOMPARE(int(r.engine->links.size()), offers);
        QCOMPARE(r.f.conn->peerConnections().hasPeerConnection(QStringLiteral("B")), offers == 1);
    }

    void offeringSide()
    {
        // A weight of 7 against the welcome's weight of 1 makes this side the offerer.
        Room r(7);
        // An engine that gathers at once raises a candidate before the offer is back.
        r.engine->script.gatherOnLocalDescription = {IceCandidate{QStringLiteral("early"), QStringLiteral("0"), 0}};
        FakePeerLink *link = r.offerTo(QStringLiteral("B"));
        QVERIFY(link);

        QCOMPARE(int(link->configuration.iceServers.size()), 1);
        // The link is configured with exactly one STUN server, taken from the fixture's settings.
        QCOMPARE(link->configuration.iceServers[0].urls, QStringList{"stun:stun.example.test:3478"});
        QCOMPARE(link->configuration.sdpSemantics, QStringLiteral("unified-plan"));
        QCOMPARE(int(link->channels.size()), 1);
        const auto &channel = *link->channels[0];
        QCOMPARE(channel.label(), QStringLiteral("hiveData"));
        // The data channel is ordered and negotiated in-band, so it reaches the other side through
        // the link as a remote channel (see answeringSide).
        QVERIFY(channel.options.ordered && !channel.options.negotiated);
        // Both reliability limits are expected to be -1. The test only pins these values down; it
        // does not say what they mean.
        QCOMPARE(channel.options.maxRetransmits, -1);
        QCOMPARE(channel.options.maxPacketLifeTime, -1);
        QCOMPARE(channel.options.protocol, QStringLiteral("sctp"));
        // The local description is set right after createOffer, with the engine's generated sdp
        // "offer-sdp-1", and nothing else is called on the link.
        QCOMPARE(link->calls, (QStringList{"createOffer", "local offer offer-sdp-1"}));
        // The offer asks to receive neither audio nor video, so the link starts as data only.
        QVERIFY(!link->constraints.at(0).offerToReceiveAudio && !link->constraints.at(0).offerToReceiveVideo);

        // The early candidate follows the offer on the wire, never before it.
        QCOMPARE(r.sentTypes().filter(QRegularExpression("offer|candidate")), (QStringList{"offer", "candidate"}));
        // Field order is part of the expected text: type, mid, rid, target, sdp, then weight. The
        // weight is the current clock time, for example 1709622489000 from kNow.
        QCOMPARE(dumped(r.f.room.sent("offer").at(0)),
                 QStringLiteral("{\"type\":\"offer\",\"mid\":\"peer-A\",\"rid\":\"room-1\",\"target\":\"B\",\"sdp\":\"offer-sdp-1\",\"weight\":%1}").arg(kNow));
        link->raiseLocalCandidate(IceCandidate{QStringLiteral("later"), QStringLiteral("data"), 1});
        // Sending a candidate is asynchronous, so the test waits for the event loop to reach two
        // sent candidates, allowing up to 5 seconds.
        QVERIFY(QTest::qWaitFor([&] { return r.f.room.sent("candidate").size() == 2; }, 5000));
        // The candidate's sdpMid is sent as "id" and its line index as "label". Unlike the offer,
        // no weight is added.
        QCOMPARE(dumped(r.f.room.sent("candidate").at(1)),
                 QStringLiteral("{\"type\":\"candidate\",\"mid\":\"peer-A\",\"rid\":\"room-1\",\"target\":\"B\",\"candidate\":\"later\",\"id\":\"data\",\"label\":1}"));

        // A second announcement does not renegotiate the link.
        r.f.handled(Json{{"type", "welcome"}, {"mid", "B"}, {"weight", 1}});
        // A second welcome from B, even with no target, finds an existing link and neither makes a
        // second link nor sends a second offer.
        QCOMPARE(int(r.engine->links.size()), 1);
        QCOMPARE(int(r.f.room.sent("offer").size()), 1);
    }

    void answeringSide()
    {
        Room r;
        // The engine keeps setRemoteDescription pending until release(), which lets candidates
        // arrive while the offer is still being applied.
        r.engine->script.holdRemoteDescription = true;
        FakePeerLink *link = r.answerTo(QStringLiteral("B"));
        QVERIFY(link);
        // Candidates overtaking the offer's application wait, in arrival order, both forms.
        r.f.handled(Json{{"type", "candidate"}, {"mid", "B"}, {"target", "peer-A"}, {"candidate", "c1"}, {"id", "0"}, {"label", 0}});
        // This is the older nested form: "peerId" names the sender, and the candidate is an object
        // with sdpMid and sdpMLineIndex.
        r.f.handled(Json{{"type", "candidate"}, {"peerId", "B"}, {"candidate", {{"candidate", "c2"}, {"sdpMid", "1"}, {"sdpMLineIndex", 1}}}});
        // Both candidates are queued per peer instead of being added to a link whose remote
        // description is not yet set.
        QCOMPARE(r.f.conn->peerConnections().pendingCandidateCount(QStringLiteral("B")), 2);
        // Only the remote offer has been started; no candidate has reached the link yet.
        QCOMPARE(link->calls, QStringList{"remote offer remote-offer"});

        link->release();
        QVERIFY(QTest::qWaitFor([&] { return r.f.room.sent("answer").size() == 1; }, 5000));
        // The remote description completes first. The queued candidates are then added in arrival
        // order (c1, then c2), and only then are the answer created and set.
        QCOMPARE(link->calls, (QStringList{"remote offer remote-offer", "remote set", "candidate c1 0 0", "candidate c2 1 1",
                                           "createAnswer", "local answer answer-sdp-1"}));
        // The answer carries no "weight", unlike the offer.
        QCOMPARE(dumped(r.f.room.sent("answer").at(0)),
                 QStringLiteral("{\"type\":\"answer\",\"mid\":\"peer-A\",\"rid\":\"room-1\",\"target\":\"B\",\"sdp\":\"answer-sdp-1\"}"));
        // The queue is emptied once it has been flushed to the link.
        QCOMPARE(r.f.conn->peerConnections().pendingCandidateCount(QStringLiteral("B")), 0);

        // Later candidates go straight to the link.
        r.f.handled(Json{{"type", "candidate"}, {"mid", "B"}, {"candidate", "c3"}, {"id", "0"}, {"label", 0}});
        QCOMPARE(link->calls.last(), QStringLiteral("candidate c3 0 0"));

        // The answering side opens no channel; the offerer's arrives through the link and
        // nothing listens to it here.
        QVERIFY(link->channels.empty());
        // The remote channel is registered under B's id even though this side opened no channel of
        // its own.
        const auto remote = link->raiseRemoteChannel();
        QCOMPARE(r.f.conn->dataChannels().channel(QStringLiteral("B")), std::shared_ptr<DataChannel>(remote));
        remote->receiveText(QStringLiteral("\"unheard\""));
        // settle reports no recorder calls, so text arriving on the answering side's channel is
        // not passed to the application.
        QCOMPARE(r.f.settle(), QStringList{});
    }

    // Answers and candidates for an existing link (this side offered to B).
    void linkMessages_data()
    {
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QStringList>("calls");
        const QString answer = R"({"type":"answer","mid":"B","target":"peer-A","sdp":"s"})";
        const QString candidate = R"({"type":"candidate","mid":"B","candidate":"c","id":"0","label":1})";
        // The answer is applied first, so the candidate that follows goes straight to the link
        // after "remote set".
        QTest::newRow("answer, then candidate") << QStringList{answer, candidate}
                                                << QStringList{"remote answer s", "remote set", "candidate c 0 1"};
        // The candidate arrives while the link has no remote description. It waits and is added
        // after "remote set", which gives the same calls as the previous row.
        QTest::newRow("candidate before the answer") << QStringList{candidate, answer}
                                                     << QStringList{"remote answer s", "remote set", "candidate c 0 1"};
        // In the older forms, the sender is "peerId", the answer's sdp is an object holding type
        // and sdp, and the candidate is nested.
        QTest::newRow("older forms") << QStringList{R"({"type":"candidate","peerId":"B","candidate":{"candidate":"o","sdpMid":"m","sdpMLineIndex":2}})",
                                                    R"({"type":"answer","peerId":"B","sdp":{"type":"answer","sdp":"old"}})"}
                                     << QStringList{"remote answer old", "remote set", "candidate o m 2"};
        // Messages whose target is "C" are not for this side, so neither reaches the link.
        QTest::newRow("addressed to another peer") << QStringList{R"({"type":"answer","mid":"B","target":"C","sdp":"s"})",
                                                                  R"({"type":"candidate","mid":"B","target":"C","candidate":"c"})"}
                                                   << QStringList{};
        // An answer without sdp and a candidate without a candidate field leave the link
        // untouched.
        QTest::newRow("no description or candidate") << QStringList{R"({"type":"answer","mid":"B"})", R"({"type":"candidate","mid":"B"})"}
                                                     << QStringList{};
    }
    void linkMessages()
    {
        QFETCH(QStringList, messages);
        QFETCH(QStringList, calls);
        Room r(7);
        FakePeerLink *link = r.offerTo(QStringLiteral("B"));
        QVERIFY(link);
        // The offer's own calls are cleared, so only the calls caused by the row's messages are
        // compared.
        link->calls.clear();
        for (const auto &m : messages)
            r.f.room.sio.sendMessage(parsed(m));
        // Nothing in these rows reaches the application's recorder; only the link's calls change.
        QCOMPARE(r.f.settle(), QStringList{});
        QCOMPARE(link->calls, calls);
    }

    void noPeerConnection_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("what");
        // Peer Z has no link in any of these rows, so every message should end in a warning
        // instead of a new link.
        QTest::newRow("answer") << R"({"type":"answer","mid":"Z","sdp":"s"})" << "answer";
        QTest::newRow("answer, older form") << R"({"type":"answer","peerId":"Z","sdp":{"type":"answer","sdp":"s"}})" << "answer";
        QTest::newRow("candidate") << R"({"type":"candidate","mid":"Z","candidate":"c","id":"0","label":0})" << "candidate";
        QTest::newRow("candidate, older form") << R"({"type":"candidate","mid":"Z","candidate":{"candidate":"c"}})" << "candidate";
    }
    void noPeerConnection()
    {
        QFETCH(QString, message);
        QFETCH(QString, what);
        Room r;
        // The warning names the message type and the sender, and it must end with the manager's
        // error text. QTest fails if this message is not emitted.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(what + " from Z: No peer connection for: Z$"));
        QCOMPARE(r.f.handled(parsed(message)), QStringList{});
        // An answer or candidate from an unknown peer never creates a link on its own.
        QVERIFY(r.engine->links.empty());
    }

    void managerRefusesUnknownPeers()
    {
        FakeWebRtcEngine engine;
        DataChannelManager channels;
        // The engine lives on the stack, so the shared_ptr gets a deleter that does nothing.
        // Otherwise the manager would delete an object it does not own.
        PeerConnectionManager m(std::shared_ptr<WebRtcEngine>(&engine, [](WebRtcEngine *) {}), {}, channels, {});
        const QString expected = QStringLiteral("No peer connection for: Z");
        // Every operation on an unknown peer fails with the same "No peer connection for: Z" text.
        QCOMPARE(run(m.createOffer(QStringLiteral("Z"))).error(), expected);
        QCOMPARE(run(m.createAnswer(QStringLiteral("Z"))).error(), expected);
        QCOMPARE(run(m.setRemoteDescription(QStringLiteral("Z"), {QStringLiteral("answer"), QStringLiteral("s")})).error(), expected);
        QCOMPARE(run(m.addIceCandidate(QStringLiteral("Z"), {})).error(), expected);
        QCOMPARE(m.addStream(QStringLiteral("Z"), {}).error(), expected);
        // Closing a peer that has no link completes without an error.
        run(m.closePeerConnection(QStringLiteral("Z"))); // not an error
        engine.refusal = QStringLiteral("no engine");
        // When the engine refuses to make a link, its own message is passed through unchanged as
        // the error.
        QCOMPARE(m.createPeerConnection(QStringLiteral("Z"), {}).error(), QStringLiteral("no engine"));
    }

    void closeAllWaitsForClosesUnderWay()
    {
        // A departed peer's link is still closing when the connection is taken down: the
        // take-down waits for it, so no close is left running at exit.
        FakeWebRtcEngine engine;
        // With holdClose set, a link's close stays pending until releaseClose() is called.
        engine.script.holdClose = true;
        DataChannelManager channels;
        PeerConnectionManager m(std::shared_ptr<WebRtcEngine>(&engine, [](WebRtcEngine *) {}), {}, channels, {});
        QVERIFY(m.createPeerConnection(QStringLiteral("B"), {}).ok());
        // The close task is kept in `departing` so that it stays alive while it is suspended on
        // the held close.
        auto departing = m.closePeerConnection(QStringLiteral("B"));
        // The peer is removed from the manager as soon as its close starts, before that close has
        // finished.
        QVERIFY(!m.hasPeerConnection(QStringLiteral("B")));
        bool allClosed = false;
        auto closingAll = markWhenDone(m.closeAll(), &allClosed);
        // Letting the event loop run for 50 ms shows that closeAll is still waiting on the held
        // close rather than returning early.
        QTest::qWait(50);
        QVERIFY(!allClosed);
        engine.links.at(0)->releaseClose();
        // QTRY_VERIFY polls until closeAll has finished, which can only happen after the released
        // close completes.
        QTRY_VERIFY(allClosed);
        QVERIFY(engine.links.at(0)->closed);
    }

    void iceStates_data()
    {
        QTest::addColumn<IceConnectionState>("ice");
        QTest::addColumn<PeerConnectionState>("state");
        QTest::addColumn<QStringList>("calls");
        QTest::newRow("new") << IceConnectionState::New << PeerConnectionState::Connecting << QStringList{};
        QTest::newRow("checking") << IceConnectionState::Checking << PeerConnectionState::Connecting << QStringList{};
        // Both Connected and Completed map to Connected.
        QTest::newRow("connected") << IceConnectionState::Connected << PeerConnectionState::Connected << QStringList{};
        QTest::newRow("completed") << IceConnectionState::Completed << PeerConnectionState::Connected << QStringList{};
        QTest::newRow("disconnected") << IceConnectionState::Disconnected << PeerConnectionState::Disconnected
                                      << QStringList{"peer disconnected B"};
        // Both Disconnected and Closed report "peer disconnected", while only Failed reports an
        // error.
        QTest::newRow("closed") << IceConnectionState::Closed << PeerConnectionState::Closed << QStringList{"peer disconnected B"};
        QTest::newRow("failed") << IceConnectionState::Failed << PeerConnectionState::Failed
                                << QStringList{"peer error B HiveError(-1): Peer connection failed"};
    }
    void iceStates()
    {
        QFETCH(IceConnectionState, ice);
        QFETCH(PeerConnectionState, state);
        QFETCH(QStringList, calls);
        // The state mapping is checked on its own first, then through a live link.
        QCOMPARE(peerConnectionState(ice), state);
        Room r(7);
        FakePeerLink *link = r.offerTo(QStringLiteral("B"));
        QVERIFY(link);
        r.f.recorder.calls.clear();
        // Raising a state on the link reports only the disconnected, closed and failed states to
        // the application; new, checking and connected states pass silently.
        link->raiseIceState(ice);
        QCOMPARE(r.f.recorder.calls, calls);
        // The link stays whatever its state.
        QVERIFY(r.f.conn->peerConnections().hasPeerConnection(QStringLiteral("B")));
        // No state, not even Failed or Closed, makes the connection close or drop the link itself.
        QVERIFY(!link->calls.contains(QStringLiteral("close")));
    }

    // A departure closes the link of the peer the server names in "mid" (never the one a
    // "publisherId" names: the sender writes that), with its channel.
    void departures_data()
    {
        QTest::addColumn<QString>("event");
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("left");
        QTest::newRow("bye") << "message" << R"({"type":"bye","mid":"B"})" << "B";
        // Here "mid" is X, so only X is reported as having left. B's link stays open even though B
        // is named as "publisherId".
        QTest::newRow("bye of another with B as publisherId") << "message" << R"({"type":"bye","mid":"X","publisherId":"B"})" << "X";
        // The older "peerLeft" event names the peer in "peerId".
        QTest::newRow("peerLeft") << "peerLeft" << R"({"peerId":"B"})" << "B";
        QTest::newRow("bye of B with another publisherId") << "message" << R"({"type":"bye","mid":"B","publisherId":"C"})" << "B";
    }
    void departures()
    {
        QFETCH(QString, event);
        QFETCH(QString, data);
        QFETCH(QString, left);
        // B's link should close only in rows where B is the peer that left.
        const bool closesB = left == QLatin1String("B");
        Room r(7);
        FakePeerLink *link = r.offerTo(QStringLiteral("B"));
        QVERIFY(link);
        // B's link raises a local candidate before the departure arrives.
        link->raiseLocalCandidate(IceCandidate{QStringLiteral("c"), QStringLiteral("0"), 0});
        r.f.recorder.calls.clear();
        if (event == QLatin1String("message"))
            r.f.room.sio.sendMessage(parsed(data));
        else
            r.f.room.sio.sendEvent(event, parsed(data));
        const QStringList calls = r.f.settle();
        // "left X" is reported even for X, which has no link.
        QCOMPARE(calls, QStringList{QStringLiteral("left ") + left});
        QCOMPARE(link->calls.contains(QStringLiteral("close")), closesB);
        // The channel opened toward B is closed together with B's link.
        QCOMPARE(r.channelTo()->closeCalled, closesB);
        QCOMPARE(r.f.conn->peerConnections().hasPeerConnection(QStringLiteral("B")), !closesB);
        QCOMPARE(r.f.conn->dataChannels().channel(QStringLiteral("B")) == nullptr, closesB);
        if (closesB) {
            // Late events of the closed link reach nobody.
            link->raiseIceState(IceConnectionState::Failed);
            // Once B's link is closed, even a Failed state from it is no longer reported.
            QCOMPARE(r.f.recorder.calls, calls);
        }
    }

    // The older "peerJoined" announcement offers whatever the weights.
    void peerJoinedOffers()
    {
        // A weight of 1 would normally make this side welcome back instead of offer; peerJoined
        // offers anyway.
        Room r(1);
        r.f.room.sio.sendEvent(QStringLiteral("peerJoined"), Json{{"peerId", "B"}, {"userInfo", Json::object()}, {"hasDataChannel", true}});
        // A peerJoined that names this side's own id is ignored, so it adds neither a "joined"
        // call nor a link.
        r.f.room.sio.sendEvent(QStringLiteral("peerJoined"), Json{{"mid", "peer-A"}});
        QCOMPARE(r.f.settle(), QStringList{"joined B"});
        QCOMPARE(int(r.engine->links.size()), 1);
        // The single offer made is addressed to B.
        QCOMPARE(dumped(r.f.room.sent("offer").at(0)["target"]), QStringLiteral("\"B\""));
    }

    void answerAck_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QStringList>("calls");
        QTest::newRow("refused") << R"({"type":"answerAck","mid":"B","success":false})"
                                 << QStringList{"peer error B HiveError(0): Answer not accepted"};
        QTest::newRow("accepted") << R"({"type":"answerAck","mid":"B","success":true})" << QStringList{};
        // An acknowledgement without "success" is treated as accepted and reports nothing.
        QTest::newRow("without success") << R"({"type":"answerAck","mid":"B"})" << QStringList{};
    }
    void answerAck()
    {
        QFETCH(QString, message);
        QFETCH(QStringList, calls);
        Room r;
        QCOMPARE(r.f.handled(parsed(message)), calls);
    }

    void roomState_data()
    {
        QTest::addColumn<QString>("event");
        QTest::addColumn<QStringList>("data");
        QTest::addColumn<QStringList>("calls");
        // The first lock is reported. A second lock from C leaves the state unchanged, so it is
        // not reported again.
        QTest::newRow("lock, then the same again") << "message"
                                                   << QStringList{R"({"type":"roomLockEvent","mid":"B","lock":true})",
                                                                  R"({"type":"roomLockEvent","mid":"C","lock":true})"}
                                                   << QStringList{"lock 1 B"};
        // A missing "lock" field counts as unlocked, which is also the starting state, so nothing
        // is reported.
        QTest::newRow("lock absent is unlocked") << "message" << QStringList{R"({"type":"roomLockEvent","mid":"B"})"} << QStringList{};
        // The older "roomLock" event is reported every time, even when the state does not change.
        QTest::newRow("older lock, every time") << "roomLock"
                                                << QStringList{R"({"lock":false,"peerId":"B"})", R"({"lock":false,"peerId":"B"})"}
                                                << QStringList{"lock 0 B", "lock 0 B"};
        // User data is passed on as compact JSON text, together with the sender's id.
        QTest::newRow("user data") << "message" << QStringList{R"({"type":"updateUserEvent","mid":"B","userData":{"x":1}})"}
                                   << QStringList{"user data B {\"x\":1}"};
        // Without a sender ("mid"), the user data is dropped.
        QTest::newRow("user data without sender") << "message" << QStringList{R"({"type":"updateUserEvent","userData":{}})"}
                                                  << QStringList{};
        // The older event names the sender in "peerId", and its userData may be any JSON value,
        // such as an array.
        QTest::newRow("older user data") << "updateUserData" << QStringList{R"({"peerId":"B","userData":[2]})"}
                                         << QStringList{"user data B [2]"};
    }
    void roomState()
    {
        QFETCH(QString, event);
        QFETCH(QStringList, data);
        QFETCH(QStringList, calls);
        Room r;
        for (const auto &d : data) {
            if (event == QLatin1String("message"))
                r.f.room.sio.sendMessage(parsed(d));
            else
                r.f.room.sio.sendEvent(event, parsed(d));
        }
        QCOMPARE(r.f.settle(), calls);
    }

    void wrongTypesAreLoggedNotFatal()
    {
        Room r;
        // Each wrongly typed field is logged as an error in that event's callback. The warnings
        // must appear, but the test goes on.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Error in callback for event roomLockEvent"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Error in callback for event offer"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Error in callback for event candidate"));
        // Because "lock" is a string here, the room must stay unlocked (checked at the end).
        r.f.room.sio.sendMessage(Json{{"type", "roomLockEvent"}, {"lock", "yes"}});
        // A numeric "mid" makes the offer fail before any link is made.
        r.f.room.sio.sendMessage(Json{{"type", "offer"}, {"mid", 5}, {"sdp", "s"}});
        // A string "label" makes the candidate fail.
        r.f.room.sio.sendMessage(Json{{"type", "candidate"}, {"mid", "B"}, {"candidate", "c"}, {"label", "one"}});
        QCOMPARE(r.f.settle(), QStringList{});
        QVERIFY(r.engine->links.empty());
        QVERIFY(!r.f.conn->isRoomLocked());
    }

    void approachSendsAddressedEnter()
    {
        Room r;
        // An "approach" naming "C" makes this side send another "enter", addressed to C.
        r.f.handled(Json{{"type", "approach"}, {"target", "C"}});
        const auto enters = r.f.room.sent("enter");
        // There are two enters: the first from joining and the second caused by the approach.
        QCOMPARE(int(enters.size()), 2);
        // The first key of the addressed enter is "type" and its last key is "target". This checks
        // that the JSON keeps insertion order.
        QCOMPARE(fromStd(enters[1].items().begin().key()), QStringLiteral("type"));
        QCOMPARE(fromStd((--enters[1].end()).key()), QStringLiteral("target"));
        QCOMPARE(dumped(enters[1]["target"]), QStringLiteral("\"C\""));
        // The enter sent while joining has no target.
        QVERIFY(!enters[0].contains("target"));
    }

    // Pings are answered, but not our own, not one for another peer, and not a peer's ping
    // that comes right after our answer to it (its echo of ours).
    void pings()
    {
        qint64 now = kNow;
        // The clock reads a local variable by reference, so the test can move time forward between
        // pings.
        clock::setForTesting([&now] { return now; });
        Room r;
        // Collects this side's sent pings, but leaves out those whose target starts with "marker",
        // so that only replies are counted.
        const auto answers = [&] {
            QStringList out;
            for (const auto &m : r.f.room.sent("ping"))
                if (!fromStd(m.value("target", "")).startsWith(QLatin1String("marker")))
                    out << dumped(m);
            return out;
        };
        const Json ping{{"type", "ping"}, {"mid", "B"}, {"target", "peer-A"}};
        r.f.handled(ping);
        const QStringList first = answers();
        // The reply swaps the addressing: mid is this side, target is B, and the room id is added.
        QCOMPARE(first, QStringList{"{\"type\":\"ping\",\"mid\":\"peer-A\",\"target\":\"B\",\"rid\":\"room-1\"}"});
        // A ping from B that arrives right after our reply is taken as B answering us, so it gets
        // no reply.
        r.f.handled(ping); // B answering our answer
        QCOMPARE(answers().size(), 1);
        now += 30000;
        // Thirty seconds later the same ping is answered again.
        r.f.handled(ping);
        QCOMPARE(answers().size(), 2);
        // Our own ping, and a ping from C meant for D, are both ignored.
        r.f.handled(Json{{"type", "ping"}, {"mid", "peer-A"}});
        r.f.handled(Json{{"type", "ping"}, {"mid", "C"}, {"target", "D"}});
        QCOMPARE(answers().size(), 2);
    }

    // What arrives on the offering side's channel: control messages with a "type" go to the
    // file transfers, everything else to the application, decoded or as text.
    void channelMessages_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<int>("transfers");
        // A JSON string is handed to the application as its JSON text, for example "hello" with
        // its quotes, followed by the sender B.
        QTest::newRow("JSON text") << R"("hello")" << QStringList{"p2p \"hello\" B"} << 0;
        QTest::newRow("object without type") << R"({"a":1})" << QStringList{"p2p {\"a\":1} B"} << 0;
        // A null "type" counts as no type, so the object goes to the application.
        QTest::newRow("object with null type") << R"({"type":null})" << QStringList{"p2p {\"type\":null} B"} << 0;
        // Text that is not valid JSON is handed on as a JSON string that holds the raw text.
        QTest::newRow("not JSON") << "not json {" << QStringList{"p2p \"not json {\" B"} << 0;
        // A transfer request creates one transfer and reaches no application listener.
        QTest::newRow("transfer request")
            << R"({"type":"fileTransferRequest","transferId":"123e4567-e89b-12d3-a456-426614174000","fileName":"menu.pdf","fileSize":4})"
            << QStringList{} << 1;
        // Any other object with a type is taken as a control message. The file transfers do not
        // take it, so it reaches neither the application nor the transfers.
        QTest::newRow("other typed object") << R"({"type":"chat","text":"hi"})" << QStringList{} << 0;
    }
    void channelMessages()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, calls);
        QFETCH(int, transfers);
        Room r(7);
        // Only the offering side's channel is listened to, so the link is made by offering to B.
        QVERIFY(r.offerTo(QStringLiteral("B")));
        r.f.recorder.calls.clear();
        r.channelTo()->receiveText(text);
        QCOMPARE(r.f.recorder.calls, calls);
        QCOMPARE(int(r.f.conn->fileTransfers().transfers().size()), transfers);
    }

    void channelFramesDriveTransfer()
    {
        Room r(7);
        QVERIFY(r.offerTo(QStringLiteral("B")));
        const QByteArray id = "123e4567-e89b-12d3-a456-426614174000";
        const auto channel = r.channelTo();
        // The request announces 6 bytes, so the transfer completes only after two 3-byte frames.
        channel->receiveText(QStringLiteral(R"({"type":"fileTransferRequest","transferId":"%1","fileName":"menu.pdf","fileSize":6})")
                                 .arg(QString::fromLatin1(id)));
        // Each binary frame starts with the transfer id as ASCII bytes, followed by the payload.
        // Here the payload is "abc", which leaves the transfer still transferring.
        channel->receiveBinary(id + "abc");
        QCOMPARE(r.f.conn->fileTransfers().transfer(QString::fromLatin1(id))->status(), FileTransferStatus::transferring);
        // The second payload "def" brings the total to 6, which completes the transfer. The file
        // data is "abcdef".
        channel->receiveBinary(id + "def");
        const auto done = r.f.conn->fileTransfers().transfer(QString::fromLatin1(id));
        QCOMPARE(done->status(), FileTransferStatus::completed);
        QCOMPARE(done->fileData().value_or(QByteArray()), QByteArray("abcdef"));
        QCOMPARE(done->peerId(), QStringLiteral("B"));

        // Once the channel closes, its streams end: nothing more reaches the application.
        channel->closeRemotely();
        // A remote close removes B's channel from the manager.
        QVERIFY(!r.f.conn->dataChannels().channel(QStringLiteral("B")));
        r.f.recorder.calls.clear();
        channel->receiveText(QStringLiteral("\"late\""));
        // Text raised on the closed channel no longer reaches the recorder.
        QCOMPARE(r.f.recorder.calls, QStringList{});
    }

    void remoteMediaAndLeaving()
    {
        Room r(7);
        // B gets an offering link and C an answering link, so the take-down covers both roles.
        FakePeerLink *b = r.offerTo(QStringLiteral("B"));
        FakePeerLink *c = r.answerTo(QStringLiteral("C"));
        QVERIFY(b && c && b != c);
        const MediaStream stream{QStringLiteral("s"), {{QStringLiteral("v1"), QStringLiteral("video")}, {QStringLiteral("a1"), QStringLiteral("audio")}}};
        // A track that comes with a stream adds remote media for every track of that stream. Each
        // media id is the peer id, an underscore, and the track id, for example B_v1 and B_a1.
        b->raiseTrack(stream.tracks[0], {stream});
        b->raiseTrack(stream.tracks[0], {}); // a track without a stream adds nothing
        const auto &media = r.f.conn->media().remoteMedia();
        // The repeated track without a stream leaves the count at the two entries added by the
        // stream.
        QCOMPARE(int(media.size()), 2);
        QCOMPARE(media.at(QStringLiteral("B_v1")).toString(),
                 QStringLiteral("HiveMedia(id: B_v1, type: HiveMediaType.videoCamera, state: HiveMediaState.active, peerId: B)"));
        QCOMPARE(media.at(QStringLiteral("B_a1")).type, HiveMediaType::audio);
        // destroyMedia does not find remote media: B_a1 exists in remoteMedia, yet it is reported
        // as not found.
        QCOMPARE(r.f.conn->media().destroyMedia(QStringLiteral("B_a1")).error(), QStringLiteral("Media not found: B_a1"));

        // Disconnecting closes both links, closes B's channel and clears all remote media.
        run(r.f.conn->disconnect());
        QCOMPARE(b->calls.last(), QStringLiteral("close"));
        QCOMPARE(c->calls.last(), QStringLiteral("close"));
        QVERIFY(r.channelTo()->closeCalled);
        QVERIFY(!r.f.conn->peerConnections().hasPeerConnection(QStringLiteral("B")));
        QVERIFY(!r.f.conn->peerConnections().hasPeerConnection(QStringLiteral("C")));
        QVERIFY(r.f.conn->media().remoteMedia().empty());
    }

    // Without an engine the device stays in the room without links; it says so once.
    void withoutEngine()
    {
        // This fixture is built without an engine, so no link can be made.
        Fixture f;
        f.room.inRoom["tieBreaker"] = 7;
        QVERIFY(f.join().ok());
        // The warning is expected only for B. The welcome from C must not log it again.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Peer link to B not made: No WebRTC engine on this device"));
        f.handled(Json{{"type", "welcome"}, {"mid", "B"}, {"weight", 1}});
        f.handled(Json{{"type", "welcome"}, {"mid", "C"}, {"weight", 1}}); // not logged again
        // A candidate for B, which has no link, produces no recorder call.
        f.handled(Json{{"type", "candidate"}, {"mid", "B"}, {"candidate", "c"}});
        QVERIFY(f.room.sent("offer").empty());
        QCOMPARE(f.settle(), QStringList{});
        // Messages to the signalling server still go out even without peer links.
        QVERIFY(f.conn->sendServerMessage(QStringLiteral("still works")));
    }
};

// QTest's GUI-less main supplies a QCoreApplication event loop, which the waits, timers and
// coroutine resumptions in these tests rely on.
QTEST_GUILESS_MAIN(TestPeerHandshake)
#include "tst_peer_handshake.moc"
