// The pure helpers of the GStreamer engine: STUN URLs and the media lines of an SDP.

#include "gst_support.h"

#include <QTest>

using namespace tablebee::hive::gst;

Q_DECLARE_METATYPE(std::optional<StunServer>)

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
        QTest::newRow("default port") << "stun:198.51.100.7" << server("198.51.100.7", 3478);
        QTest::newRow("ipv6") << "stun:[2001:db8::1]:3479" << server("2001:db8::1", 3479);
        QTest::newRow("ipv6 default port") << "stun:[2001:db8::1]" << server("2001:db8::1", 3478);
        QTest::newRow("transport parameter") << "stun:stun.example.org:3478?transport=udp" << server("stun.example.org", 3478);
        QTest::newRow("upper-case scheme") << "STUN:stun.example.org" << server("stun.example.org", 3478);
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
        QCOMPARE(parseStunUrl(url), server);
    }

    void stunServerUris()
    {
        // webrtcbin ignores the "stun:host:port" form without a word; only this one works.
        QCOMPARE(stunServerUri(QStringLiteral("198.51.100.7"), 19302), QStringLiteral("stun://198.51.100.7:19302"));
        QCOMPARE(stunServerUri(QStringLiteral("2001:db8::1"), 3478), QStringLiteral("stun://[2001:db8::1]:3478"));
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
        QTest::newRow("mid decides") << sdp << "audio1" << 0 << 1;
        QTest::newRow("mid of the first") << sdp << "application0" << 1 << 0;
        QTest::newRow("no mid: index") << sdp << "" << 1 << 1;
        QTest::newRow("section without mid") << sdp << "" << 2 << 2;
        QTest::newRow("unknown mid: index") << sdp << "data" << 0 << 0;
        QTest::newRow("index past the end") << sdp << "" << 3 << -1;
        QTest::newRow("negative index") << sdp << "" << -1 << -1;
        QTest::newRow("no description") << QString() << "application0" << 0 << -1;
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

QTEST_GUILESS_MAIN(TestGstSupport)
#include "tst_gst_support.moc"
