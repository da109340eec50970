// A browser as a peer of a device: a hive-server, a tablebee-device process and a headless
// Chromium running tests/webrtc/browser/peer.html, inside a network namespace of their own
// (in_netns.sh). The page speaks the room's signalling through the Socket.IO v2 browser
// client and enters lighter than the device, so the device offers and the browser answers;
// both sides must see the link's data channel open, and the browser must see it close when
// the device leaves.
//
// Exits 77 (skipped) without /usr/bin/chromium, without the Socket.IO client bundle (`npm ci`
// in tests/sio-client, which scripts/setup.sh runs) or without an address but loopback.

#include "../e2e/device_process.h"
#include "../server/hive_server_process.h"
#include "link_address.h"

#include <QElapsedTimer>
#include <QFileInfo>

#include <algorithm>
#include <csignal>
#include <unistd.h>

using e2e::DeviceProcess;

namespace {

const QString kChromium = QStringLiteral("/usr/bin/chromium");
const QString kPage = QStringLiteral(TESTS_SOURCE_DIR "/webrtc/browser/peer.html");
const QString kBundle = QStringLiteral(TESTS_SOURCE_DIR "/sio-client/node_modules/socket.io-client/dist/socket.io.js");

QJsonObject cmd(const char *name) { return {{QStringLiteral("cmd"), QString::fromLatin1(name)}}; }

/// A headless Chromium showing one page, in a process group of its own so that its helper
/// processes end with it; its console lines are read from its log file.
class Browser {
public:
    Browser()
    {
        m_process.setChildProcessModifier([] { ::setsid(); });
        m_process.setStandardOutputFile(QProcess::nullDevice());
        m_process.setStandardErrorFile(m_dir.filePath(QStringLiteral("chromium.log")));
        // Nothing of the browser's is written outside its temporary folder.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), m_dir.path());
        m_process.setProcessEnvironment(environment);
    }
    ~Browser() { kill(); }

    bool start(const QUrl &page)
    {
        m_process.start(kChromium, {
            QStringLiteral("--headless"), QStringLiteral("--no-sandbox"), QStringLiteral("--disable-gpu"),
            QStringLiteral("--disable-quic"), QStringLiteral("--no-first-run"),
            QStringLiteral("--disable-background-networking"), QStringLiteral("--disable-component-update"),
            QStringLiteral("--disable-sync"), QStringLiteral("--user-data-dir=") + m_dir.filePath(QStringLiteral("profile")),
            // Host candidates as addresses, not as mDNS names that the device cannot resolve.
            QStringLiteral("--disable-features=WebRtcHideLocalIpsWithMdns"),
            // The page, a file, reads the room API of another origin, which sends no CORS headers.
            QStringLiteral("--disable-web-security"), QStringLiteral("--allow-file-access-from-files"),
            QStringLiteral("--enable-logging=stderr"), QStringLiteral("--v=0"),
            page.toString(QUrl::FullyEncoded),
        });
        return m_process.waitForStarted(10000);
    }

    /// The page's own lines ("peer: ..."), in order.
    [[nodiscard]] QStringList pageLines() const
    {
        static const QRegularExpression line(QStringLiteral("\"peer: ([^\"]*)\""));
        QStringList found;
        for (auto it = line.globalMatch(log()); it.hasNext();)
            found << it.next().captured(1);
        return found;
    }

    /// Waits for a page line that starts with `prefix`; false on a page error or at the limit.
    bool waitForLine(const QString &prefix, int timeoutMs)
    {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < timeoutMs && m_process.state() == QProcess::Running) {
            const QStringList lines = pageLines();
            if (std::any_of(lines.begin(), lines.end(), [&](const QString &l) { return l.startsWith(prefix); }))
                return true;
            if (std::any_of(lines.begin(), lines.end(), [](const QString &l) { return l.startsWith(u"error"_qs); }))
                return false;
            QTest::qWait(100);
        }
        return false;
    }

    [[nodiscard]] QString log() const
    {
        QFile file(m_dir.filePath(QStringLiteral("chromium.log")));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    void kill()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        ::kill(-pid_t(m_process.processId()), SIGKILL);
        m_process.waitForFinished(10000);
    }

private:
    QTemporaryDir m_dir;
    QProcess m_process;
};

} // namespace

class TestBrowserPeerE2e : public QObject {
    Q_OBJECT

    hive_test::ServerProcess m_server;

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_server.start()); }

    void deviceOffersAndBrowserAnswers()
    {
        DeviceProcess device(QStringLiteral("device"));
        device.configure(m_server.port());
        QVERIFY(device.start(QStringLiteral("waiter")));
        QVERIFY2(device.waitFor({{QStringLiteral("connected"), true}}), qPrintable(device.log().right(3000)));
        const QString room = device.send(cmd("status"))[QStringLiteral("room")].toString();
        QVERIFY(!room.isEmpty());

        // The credentials as the device computes them; the page asks the room API itself.
        const QString start = hive_test::startTimeText(QDateTime::currentDateTimeUtc());
        const QByteArray mac = QMessageAuthenticationCode::hash((room + u"_24_"_qs + start).toUtf8(),
                                                                hive_test::kSecret.toUtf8(), QCryptographicHash::Sha1);
        // Every value percent-encoded: the page's URLSearchParams reads a bare "+" as a space.
        QStringList query;
        const QList<QPair<QString, QString>> items{
            {u"api"_qs, m_server.base() + u"/api/"_qs}, {u"key"_qs, hive_test::kAppKey}, {u"room"_qs, room},
            {u"start"_qs, start},                       {u"cred"_qs, QString::fromLatin1(mac.toBase64())},
        };
        for (const auto &[name, value] : items)
            query << name + u'=' + QString::fromLatin1(QUrl::toPercentEncoding(value));
        QUrl page = QUrl::fromLocalFile(kPage);
        page.setQuery(query.join(u'&'), QUrl::StrictMode);

        Browser browser;
        QElapsedTimer clock;
        clock.start();
        QVERIFY(browser.start(page));
        const auto browserLog = [&] { return (browser.pageLines().join(u"\n"_qs) + u"\n--\n"_qs + browser.log().right(3000)).toUtf8(); };
        QVERIFY2(browser.waitForLine(u"channel open hiveData"_qs, 60000), browserLog().constData());
        const QJsonObject linked{{QStringLiteral("connected"), true}, {QStringLiteral("peers"), 1}, {QStringLiteral("openLinks"), 1}};
        QVERIFY2(device.waitFor(linked, 30000), qPrintable(device.log().right(3000)));
        qInfo() << "from the browser's start to the channel open on both sides:" << clock.elapsed() << "ms";

        // The device offered (its link is the offerer's, with its own channel) and the page
        // answered that offer, not one of its own.
        const QJsonArray links = device.send(cmd("status"))[QStringLiteral("links")].toArray();
        QCOMPARE(links.size(), 1);
        const QString ice = links.first()[QStringLiteral("ice")].toString();
        QVERIFY2(ice == QLatin1String("connected") || ice == QLatin1String("completed"), qPrintable(ice));
        QCOMPARE(links.first()[QStringLiteral("openChannels")].toInt(), 1);
        const QStringList lines = browser.pageLines();
        QCOMPARE(lines.filter(QRegularExpression(u"^offer from "_qs)).size(), 1);
        QCOMPARE(lines.filter(QRegularExpression(u"^answered "_qs)).size(), 1);

        // Leaving closes the link's channel: the browser sees it close.
        QVERIFY(device.quit());
        QVERIFY2(browser.waitForLine(u"channel closed"_qs, 15000), browserLog().constData());
        qInfo().noquote() << "the page's steps:" << browser.pageLines().join(u"; "_qs);
        browser.kill();
    }
};

int main(int argc, char *argv[])
{
    for (const QString &needed : {kChromium, kBundle}) {
        if (!QFileInfo::exists(needed)) {
            std::printf("SKIP: %s is missing (Chromium: apt-get install chromium; the bundle: npm ci in tests/sio-client)\n",
                        qPrintable(needed));
            return 77;
        }
    }
    if (!webrtc_test::hasNonLoopbackAddress()) {
        std::printf("SKIP: no address but loopback, which no peer gathers: run the test through tests/webrtc/in_netns.sh\n");
        return 77;
    }
    QCoreApplication app(argc, argv);
    TestBrowserPeerE2e test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_browser_peer_e2e.moc"
