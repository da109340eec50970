// Two real peer links of the GStreamer engine in one process, signalled by the test itself.
// Runs inside a network namespace of its own (in_netns.sh): the links gather the address of
// its only link, and their traffic never leaves the namespace.

#include "gst_data_channel.h"
#include "gst_webrtc_engine.h"
#include "linked_pair.h"

#include <QCoro/QCoroTask>
#include <QElapsedTimer>
#include <QProcess>
#include <QTest>
#include <QThread>

#include <algorithm>
#include <numeric>

using namespace tablebee;
using namespace tablebee::hive;
using webrtc_test::Peer;

namespace {

// Builds a configuration whose only ICE server has the given URL as its only entry. Every other
// setting keeps its default.
PeerLinkConfiguration withStun(const char *url)
{
    PeerLinkConfiguration configuration;
    configuration.iceServers.push_back(IceServer{{QString::fromLatin1(url)}});
    return configuration;
}

// main checks this environment variable. When it is set, the process runs endWithAChannelQueued
// instead of the test case, so the test can start its own binary as the child.
constexpr char kEndWithAChannelQueued[] = "TABLEBEE_TEST_END_WITH_A_CHANNEL_QUEUED";

// The child of theApplicationEndsWithAChannelStillQueued: links a pair, has the other side
// hear of a second channel while this thread runs no event loop (GStreamer queues the news
// for it), and ends the application with that event still queued.
int endWithAChannelQueued(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    auto engine = std::make_unique<hive::gst::GstWebRtcEngine>();
    auto offerer = std::make_unique<Peer>();
    auto answerer = std::make_unique<Peer>();
    // Each failure has its own exit code: 2 when the pair does not link and 3 when the channel is
    // refused. The parent test accepts only 0.
    if (const auto linked = webrtc_test::link(*engine, *offerer, *answerer); !linked) {
        std::fprintf(stderr, "not linked: %s\n", qPrintable(linked.error()));
        return 2;
    }
    // Opens a second channel on a pair that is already linked. The answerer learns of it while
    // this thread sleeps below, so the news waits in its queue.
    if (!offerer->link->createDataChannel(QStringLiteral("late"), DataChannelOptions{}))
        return 3;
    // Sleeping runs no event loop, so the event about the channel stays queued and is not
    // delivered before the application ends.
    QThread::sleep(2);
    // The peers are destroyed first, then the engine, while `app` still exists. All three are gone
    // before the application object ends at return.
    offerer.reset();
    answerer.reset();
    engine.reset();
    QThread::sleep(1); // the links' own threads end before the leak checker looks
    return 0;
}

} // namespace

class TestGstWebRtcEngine : public QObject {
    Q_OBJECT

    hive::gst::GstWebRtcEngine m_engine;
    std::unique_ptr<Peer> m_offerer;
    std::unique_ptr<Peer> m_answerer;

    // QVERIFY2 in a void helper returns only from this helper. Callers must check
    // QTest::currentTestFailed() themselves before going on.
    void link(Peer &offerer, Peer &answerer, const PeerLinkConfiguration &offererConfig = {},
              const PeerLinkConfiguration &answererConfig = {})
    {
        const auto linked = webrtc_test::link(m_engine, offerer, answerer, offererConfig, answererConfig);
        QVERIFY2(linked, qPrintable(linked.error()));
    }

    /// The linked pair that the message tests share.
    void ensureLinked()
    {
        // The pair is reused while both channels exist. m_answerer is dereferenced only after
        // m_offerer is non-null, because the two are always created together below. Reassigning
        // them destroys any earlier pair.
        if (m_offerer && m_offerer->channel && m_answerer->channel)
            return;
        m_offerer = std::make_unique<Peer>();
        m_answerer = std::make_unique<Peer>();
        link(*m_offerer, *m_answerer);
    }

    // sender and receiver always pick opposite peers. For example, fromOfferer = true sends from
    // the offerer to the answerer.
    Peer &sender(bool fromOfferer) { return fromOfferer ? *m_offerer : *m_answerer; }
    Peer &receiver(bool fromOfferer) { return fromOfferer ? *m_answerer : *m_offerer; }

private Q_SLOTS:
    void initTestCase()
    {
        // Skips every test of the case when the namespace has no address to gather.
        WEBRTC_TEST_SKIP_WITHOUT_ADDRESS();
    }

    void linksConnectAndTheChannelOpensOnBothSides()
    {
        Peer offerer;
        Peer answerer;
        // A STUN server by number (unanswered here: gathering goes on with host candidates)
        // and one by a name that does not resolve (left out after a short wait).
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("STUN server .* did not resolve")));
        QElapsedTimer clock;
        clock.start();
        // Each side gets a different STUN server. The offerer gets the unanswered numeric one, and
        // the answerer gets the unresolvable name that raises the warning ignored above.
        link(offerer, answerer, withStun("stun:198.51.100.200:3478"), withStun("stun:stun.tablebee.invalid:3478"));
        if (QTest::currentTestFailed())
            return;
        qInfo() << "connected with the channel open on both sides in" << clock.elapsed() << "ms";

        QCOMPARE(offerer.channel->label(), QStringLiteral("hiveData"));
        QCOMPARE(answerer.channel->label(), QStringLiteral("hiveData"));
        QCOMPARE(answerer.channel->state(), DataChannelState::Open);
        QVERIFY2(offerer.candidateErrors.isEmpty() && answerer.candidateErrors.isEmpty(),
                 qPrintable((offerer.candidateErrors + answerer.candidateErrors).join(u'\n')));

        // Each side goes forward through the states, ending connected (or completed), never failing.
        for (const Peer *peer : {&offerer, &answerer}) {
            const auto &states = peer->iceStates;
            QVERIFY(!states.empty());
            // Sorted with no two equal neighbours means strictly increasing in the enum's order.
            // New, Checking, Connected passes; Checking, Connected, Checking fails.
            QVERIFY(std::is_sorted(states.begin(), states.end()));
            QVERIFY(std::adjacent_find(states.begin(), states.end()) == states.end());
            // Any state ordered after Completed in the enum fails the check.
            QVERIFY(std::all_of(states.begin(), states.end(),
                                [](IceConnectionState s) { return s <= IceConnectionState::Completed; }));
            QVERIFY(std::find(states.begin(), states.end(), IceConnectionState::Connected) != states.end());
        }
    }

    void messagesBothWays_data()
    {
        QTest::addColumn<bool>("fromOfferer");
        QTest::addColumn<bool>("binary");
        QTest::addColumn<QByteArray>("payload");
        // Exactly the largest size that is accepted. The refusal test uses one byte more.
        const QByteArray largest(hive::gst::GstDataChannel::maxMessageSize, 'x');
        QByteArray allBytes(256, '\0');
        // Counts up from 0 through all 256 slots, so each byte value appears once.
        std::iota(allBytes.begin(), allBytes.end(), char(0));
        QTest::newRow("text, offerer to answerer") << true << false << QByteArray("{\"order\":12,\"dish\":\"Käsespätzle\"}");
        QTest::newRow("text, answerer to offerer") << false << false << QByteArray("ready ✓");
        QTest::newRow("binary, offerer to answerer") << true << true << allBytes;
        QTest::newRow("binary, answerer to offerer") << false << true << allBytes;
        QTest::newRow("largest binary") << true << true << largest;
        // All ASCII, so the character count equals the byte count at the limit.
        QTest::newRow("largest text") << false << false << largest;
    }
    void messagesBothWays()
    {
        QFETCH(bool, fromOfferer);
        QFETCH(bool, binary);
        QFETCH(QByteArray, payload);
        ensureLinked();
        if (QTest::currentTestFailed())
            return;
        auto &to = receiver(fromOfferer);
        // The pair is shared between rows, so the lists are cleared. The size check then counts
        // only this row's message.
        to.texts.clear();
        to.binaries.clear();

        const auto sent = binary ? sender(fromOfferer).channel->sendBinary(payload)
                                 : sender(fromOfferer).channel->sendText(QString::fromUtf8(payload));
        QVERIFY2(sent, qPrintable(sent.error()));
        if (binary) {
            // Polls while running the event loop until exactly one message has arrived or the
            // default timeout passes.
            QTRY_COMPARE(to.binaries.size(), 1);
            QCOMPARE(to.binaries.first(), payload);
            // The message must also arrive as the kind it was sent as.
            QVERIFY(to.texts.isEmpty());
        } else {
            QTRY_COMPARE(to.texts.size(), 1);
            QCOMPARE(to.texts.first(), QString::fromUtf8(payload));
            QVERIFY(to.binaries.isEmpty());
        }
    }

    void refusedMessagesLeaveTheChannelWorking_data()
    {
        QTest::addColumn<bool>("binary");
        QTest::addColumn<QByteArray>("payload");
        // Shows the limit is counted in bytes: the last row's 40000 'ä' are 40000 characters but
        // 80000 bytes in UTF-8.
        const QByteArray tooLarge(hive::gst::GstDataChannel::maxMessageSize + 1, 'x');
        QTest::newRow("empty text") << false << QByteArray();
        QTest::newRow("empty binary") << true << QByteArray();
        QTest::newRow("text above 64 KiB") << false << tooLarge;
        QTest::newRow("binary above 64 KiB") << true << tooLarge;
        // Counted in bytes as sent (UTF-8), not in characters.
        QTest::newRow("text above 64 KiB in UTF-8 only") << false << QString(40000, QChar(0xe4)).toUtf8();
    }
    void refusedMessagesLeaveTheChannelWorking()
    {
        QFETCH(bool, binary);
        QFETCH(QByteArray, payload);
        ensureLinked();
        if (QTest::currentTestFailed())
            return;
        auto &from = *m_offerer;
        auto &to = *m_answerer;
        to.texts.clear();
        to.binaries.clear();

        const auto refused = binary ? from.channel->sendBinary(payload) : from.channel->sendText(QString::fromUtf8(payload));
        // The refusal is immediate and must carry a non-empty reason.
        QVERIFY(!refused);
        QVERIFY(!refused.error().isEmpty());

        // A normal text afterwards still arrives. It must be the only message, and neither side
        // may have seen a close.
        QVERIFY(from.channel->sendText(QStringLiteral("after")));
        QTRY_COMPARE(to.texts, QStringList{QStringLiteral("after")});
        QVERIFY(to.binaries.isEmpty());
        QCOMPARE(from.channel->state(), DataChannelState::Open);
        QCOMPARE(from.closed + to.closed, 0);
    }

    void closingOneSideIsSeenByTheOtherAtOnce_data()
    {
        QTest::addColumn<bool>("offererCloses");
        QTest::newRow("offerer closes") << true;
        QTest::newRow("answerer closes") << false;
    }
    void closingOneSideIsSeenByTheOtherAtOnce()
    {
        QFETCH(bool, offererCloses);
        Peer offerer;
        Peer answerer;
        link(offerer, answerer);
        if (QTest::currentTestFailed())
            return;
        auto &closing = offererCloses ? offerer : answerer;
        auto &remaining = offererCloses ? answerer : offerer;
        // Counts the ICE states so far, to show below that no state handler runs after the close.
        const auto statesBefore = closing.iceStates.size();

        QElapsedTimer clock;
        clock.start();
        // waitFor drives the close coroutine to completion before the clock is read below.
        QCoro::waitFor(closing.link->close());
        // The wait allows 5 s but the check below requires under 2 s. A slow close still logs its
        // time before failing.
        QTRY_COMPARE_WITH_TIMEOUT(remaining.closed, 1, 5000);
        const auto seenAfter = clock.elapsed();
        qInfo() << "the other side saw the channel closed after" << seenAfter << "ms";
        QVERIFY2(seenAfter < 2000, qPrintable(QString::number(seenAfter)));

        QCOMPARE(closing.closed, 1);
        QCOMPARE(closing.channel->state(), DataChannelState::Closed);
        QCOMPARE(closing.link->iceConnectionState(), IceConnectionState::Closed);
        QVERIFY(!closing.channel->sendText(QStringLiteral("late")));
        // No link handler after close, even while the other side goes on.
        QTest::qWait(200);
        QCOMPARE(closing.iceStates.size(), statesBefore);
        // The remaining side's channel also refuses to send once the other side has closed.
        QVERIFY(!remaining.channel->sendText(QStringLiteral("to nobody")));
    }

    void aCandidateBeforeTheRemoteDescriptionIsRefused()
    {
        // A fresh link with no remote description, so the candidate has nothing to attach to and
        // must be refused.
        auto link = m_engine.createPeerLink({});
        QVERIFY(link);
        const auto added = QCoro::waitFor(link.value()->addIceCandidate(
            {QStringLiteral("candidate:1 1 UDP 2015363327 198.51.100.9 40000 typ host"), QStringLiteral("application0"), 0}));
        QVERIFY(!added);
        QVERIFY(!link.value()->hasRemoteDescription());
    }

    // A device that quits just as a channel arrives ends: the news of the channel, still
    // queued for the UI thread when the application goes, does not hold up its end.
    void theApplicationEndsWithAChannelStillQueued()
    {
        // The child is this same binary. The environment variable makes main run
        // endWithAChannelQueued.
        QProcess child;
        // Forwarding lets the child's stderr, such as the "not linked" reason, appear in this
        // test's output.
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(kEndWithAChannelQueued), QStringLiteral("1"));
        child.setProcessEnvironment(environment);
        child.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(child.waitForStarted());
        // Waits up to 90 s. On timeout the child is killed and reaped, so it does not outlive the
        // test.
        const bool ended = child.waitForFinished(90000);
        if (!ended) {
            child.kill();
            child.waitForFinished();
        }
        QVERIFY2(ended, "the application did not end within 90 s");
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);
    }

    void cleanupTestCase()
    {
        // The shared links are closed before their Peer objects are destroyed.
        if (m_offerer)
            QCoro::waitFor(m_offerer->link->close());
        if (m_answerer)
            QCoro::waitFor(m_answerer->link->close());
        m_offerer.reset();
        m_answerer.reset();
        // Called only after every peer is gone, so the engine's threads can finish before the
        // process ends.
        webrtc_test::letEngineThreadsEnd();
    }
};

int main(int argc, char **argv)
{
    // Checked before any QCoreApplication exists, because the child creates its own.
    if (qEnvironmentVariableIsSet(kEndWithAChannelQueued))
        return endWithAChannelQueued(argc, argv);
    QCoreApplication app(argc, argv);
    TestGstWebRtcEngine test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_gst_webrtc_engine.moc"
