// The pure helpers of the GStreamer engine: STUN URLs and the media lines of an SDP.

#include "gst_support.h"
#include "stun_resolver.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QTest>

#include <atomic>
#include <memory>
#include <thread>

using namespace tablebee::hive::gst;

// Without these declarations, QTest cannot hold the optional types as data columns or fetch them.
Q_DECLARE_METATYPE(std::optional<StunServer>)
Q_DECLARE_METATYPE(std::optional<QString>)

namespace {

/// A name lookup that answers `address` after `delay`, counting its calls.
struct ScriptedLookUp {
    // The lambda captures the pointer by value, so every copy of the LookUp counts into the one
    // integer the test reads. It is atomic because the lookup may run on a thread other than the
    // test's.
    std::shared_ptr<std::atomic_int> calls = std::make_shared<std::atomic_int>(0);
    // The returned function ignores the name it is asked for: it counts the call, sleeps for
    // `delay`, then answers `address`.
    StunResolver::LookUp lookUp(QString address, std::chrono::milliseconds delay) const
    {
        return [calls = calls, address, delay](const QString &) {
            ++*calls;
            std::this_thread::sleep_for(delay);
            return address;
        };
    }
};

} // namespace

class TestGstSupport : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void stunUrls_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<std::optional<StunServer>>("server");
        const auto server = [](const char *host, quint16 port) { return std::optional(StunServer{QString::fromLatin1(host), port}); };
        QTest::newRow("settings form") << "stun:stun.example.org:19302" << server("stun.example.org", 19302);
        QTest::newRow("with slashes") << "stun://stun.example.org:3479" << server("stun.example.org", 3479);
        // With no port given, the result uses 3478, in the plain and in the bracketed IPv6 form.
        QTest::newRow("default port") << "stun:198.51.100.7" << server("198.51.100.7", 3478);
        // The brackets around an IPv6 host are dropped in the parsed host; the port after them is
        // still read.
        QTest::newRow("ipv6") << "stun:[2001:db8::1]:3479" << server("2001:db8::1", 3479);
        QTest::newRow("ipv6 default port") << "stun:[2001:db8::1]" << server("2001:db8::1", 3478);
        // A query after the port is ignored rather than rejected.
        QTest::newRow("transport parameter") << "stun:stun.example.org:3478?transport=udp" << server("stun.example.org", 3478);
        QTest::newRow("upper-case scheme") << "STUN:stun.example.org" << server("stun.example.org", 3478);
        // Only the stun scheme, in any case, gives a server: turn and stuns give none, as do a
        // missing host, a port outside 1 to 65535, a non-numeric port and an unclosed bracket.
        QTest::newRow("turn") << "turn:turn.example.org:3478" << std::optional<StunServer>();
        QTest::newRow("tls stun") << "stuns:stun.example.org:5349" << std::optional<StunServer>();
        QTest::newRow("no host") << "stun::3478" << std::optional<StunServer>();
        QTest::newRow("port zero") << "stun:stun.example.org:0" << std::optional<StunServer>();
        QTest::newRow("port too large") << "stun:stun.example.org:65536" << std::optional<StunServer>();
        QTest::newRow("port not a number") << "stun:stun.example.org:x" << std::optional<StunServer>();
        QTest::newRow("unclosed bracket") << "stun:[2001:db8::1:3478" << std::optional<StunServer>();
        QTest::newRow("empty") << "" << std::optional<StunServer>();
    }
    void stunUrls()
    {
        QFETCH(QString, url);
        QFETCH(std::optional<StunServer>, server);
        // Comparing optionals checks that a server was or was not found, and when found, its host
        // and port.
        QCOMPARE(parseStunUrl(url), server);
    }

    void stunServerUris()
    {
        // webrtcbin ignores the "stun:host:port" form without a word; only this one works.
        QCOMPARE(stunServerUri(QStringLiteral("198.51.100.7"), 19302), QStringLiteral("stun://198.51.100.7:19302"));
        // An IPv6 host gets its brackets back in the URI, so the port stays apart from the
        // address's colons.
        QCOMPARE(stunServerUri(QStringLiteral("2001:db8::1"), 3478), QStringLiteral("stun://[2001:db8::1]:3478"));
    }

    void stunNamesResolveWithinTheLimit_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<int>("delayMs");
        QTest::addColumn<std::optional<QString>>("uri");
        QTest::newRow("in time") << "198.51.100.7" << 0 << std::optional(QStringLiteral("stun://198.51.100.7:19302"));
        QTest::newRow("ipv6") << "2001:db8::7" << 0 << std::optional(QStringLiteral("stun://[2001:db8::7]:19302"));
        QTest::newRow("no address") << "" << 0 << std::optional<QString>();
        // A resolver that hangs must not hold the link's gathering back: left out at the limit.
        QTest::newRow("too late") << "198.51.100.7" << 1500 << std::optional<QString>();
    }
    void stunNamesResolveWithinTheLimit()
    {
        QFETCH(QString, address);
        QFETCH(int, delayMs);
        QFETCH(std::optional<QString>, uri);
        ScriptedLookUp script;
        // The resolver waits at most 100 ms. The "too late" row's 1500 ms lookup is far past that,
        // while the other rows answer at once.
        StunResolver resolver(std::chrono::milliseconds(100), script.lookUp(address, std::chrono::milliseconds(delayMs)));
        const StunServer server{QStringLiteral("stun.example.org"), 19302};

        // A warning is expected only on the rows with no result; ignoreMessage both hides it and
        // fails the test if it never comes.
        if (!uri)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("STUN server .* did not resolve")));
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(QCoro::waitFor(resolver.resolve(server)), uri);
        // In the "too late" row the lookup still sleeps for 1500 ms, so staying under 1000 ms
        // shows that resolve gives up at its limit instead of waiting for the lookup.
        QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed())));
        // The answer, good or bad, is remembered: the next link does not wait again.
        QCOMPARE(QCoro::waitFor(resolver.resolve(server)), uri);
        // One call even in the "too late" row: the count goes up before the sleep, and the second
        // resolve is answered from the remembered result without a new lookup.
        QCOMPARE(script.calls->load(), 1);
    }

    void numericStunServersAreNotLookedUp()
    {
        ScriptedLookUp script;
        // A numeric address becomes a URI directly, so the lookup, which would answer nothing, is
        // never called.
        StunResolver resolver(std::chrono::milliseconds(100), script.lookUp(QString(), std::chrono::milliseconds(0)));
        QCOMPARE(QCoro::waitFor(resolver.resolve({QStringLiteral("198.51.100.7"), 3478})),
                 std::optional(QStringLiteral("stun://198.51.100.7:3478")));
        QCOMPARE(script.calls->load(), 0);
    }

    void mediaLines_data()
    {
        // A description as webrtcbin writes it: the data channel's section first, then audio.
        const QString sdp = QStringLiteral("v=0\r\no=- 1 0 IN IP4 0.0.0.0\r\ns=-\r\nt=0 0\r\n"
                                           "a=group:BUNDLE application0 audio1\r\n"
                                           "m=application 9 UDP/DTLS/SCTP webrtc-datachannel\r\n"
                                           "c=IN IP4 0.0.0.0\r\na=mid:application0\r\n"
                                           "m=audio 9 UDP/TLS/RTP/SAVPF 96\r\na=mid:audio1\r\n"
                                           "m=video 0 UDP/TLS/RTP/SAVPF 97\r\n");
        QTest::addColumn<QString>("sdp");
        QTest::addColumn<QString>("mid");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("line");
        // A known mid decides the section whatever the index: "audio1" is the second m= line, so
        // index 0 gives 1.
        QTest::newRow("mid decides") << sdp << "audio1" << 0 << 1;
        QTest::newRow("mid of the first") << sdp << "application0" << 1 << 0;
        // With an empty or unknown mid, the index is used; a section with no mid line, like the
        // video one, is still counted.
        QTest::newRow("no mid: index") << sdp << "" << 1 << 1;
        QTest::newRow("section without mid") << sdp << "" << 2 << 2;
        QTest::newRow("unknown mid: index") << sdp << "data" << 0 << 0;
        // An index outside the m= lines, a negative one, or an empty description gives -1.
        QTest::newRow("index past the end") << sdp << "" << 3 << -1;
        QTest::newRow("negative index") << sdp << "" << -1 << -1;
        QTest::newRow("no description") << QString() << "application0" << 0 << -1;
        // Sections are found with bare line feeds as well as with CRLF.
        QTest::newRow("bare line feeds") << QStringLiteral("v=0\nm=application 9 x\na=mid:0\nm=audio 9 x\na=mid:1\n") << "1" << 0 << 1;
    }
    void mediaLines()
    {
        QFETCH(QString, sdp);
        QFETCH(QString, mid);
        QFETCH(int, index);
        QFETCH(int, line);
        QCOMPARE(mediaLineIndex(sdp, mid, index), line);
    }
};

// The tests run with a core application and no GUI; QCoro::waitFor spins its event loop while a
// resolve or lookup is pending.
QTEST_GUILESS_MAIN(TestGstSupport)
#include "tst_gst_support.moc"
