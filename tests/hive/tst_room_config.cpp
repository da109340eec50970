// The signed room request: start time, credential, URL, headers, acceptance and its bound.

#include "fake_servers.h"

#include "config/program_settings.h"
#include "models/hive_connection_config.h"
#include "models/room_configuration.h"

#include <QElapsedTimer>
#include <QNetworkAccessManager>
#include <QTest>
#include <QTimeZone>

using namespace tablebee;
using namespace tablebee::hive;
using namespace tablebee::hive::testing;

namespace {

// One fixed UTC instant is passed to every request in this file, so the start-time path segment
// and the credential are the same on every run; 2024-03-05 07:08:09 UTC is written as
// "2024-03-05T07:08:09.0Z".
const QDateTime kInstant(QDate(2024, 3, 5), QTime(7, 8, 9), QTimeZone::utc());

// Starts from the default settings so the app key and secret are the real defaults, then points
// the API base at the fake server; "/api/" is why every request target below begins with that
// prefix.
HiveConnectionConfig configFor(const FakeHttpServer &server)
{
    HiveConnectionConfig c = HiveConnectionConfig::fromSettings(ProgramSettings{});
    c.apiBaseUrl = server.baseUrl() + QStringLiteral("/api/");
    // Set explicitly because requestLineAndHeaders expects the header "Hive_SDK_type=desktop".
    c.sdkTypeName = QStringLiteral("desktop");
    return c;
}

// QCoro::waitFor runs the event loop until the coroutine finishes, so the fake server in the same
// thread can answer while the test waits synchronously. The 5000 ms default is only the request
// bound; networkFailureAndSilence passes a shorter one.
Result<Json> fetch(QNetworkAccessManager &nam, const HiveConnectionConfig &config, const QString &room,
                   std::chrono::milliseconds timeout = std::chrono::milliseconds(5000))
{
    return QCoro::waitFor(room::fetchRoomConfiguration(nam, config, room, kInstant,
                                                       QSslConfiguration::defaultConfiguration(), timeout));
}

} // namespace

class TestRoomConfig : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void startTime_data()
    {
        QTest::addColumn<QDateTime>("instant");
        QTest::addColumn<QString>("expected");
        // Whole seconds in UTC come out unchanged, with a literal ".0" before the "Z".
        QTest::newRow("utc") << QDateTime(QDate(2024, 1, 2), QTime(3, 4, 5), QTimeZone::utc()) << "2024-01-02T03:04:05.0Z";
        // 23:59:59.999 gives "23:59:59.0Z": milliseconds are dropped, not rounded, so the second
        // and the date do not roll over.
        QTest::newRow("fraction dropped") << QDateTime(QDate(2024, 12, 31), QTime(23, 59, 59, 999), QTimeZone::utc())
                                          << "2024-12-31T23:59:59.0Z";
        // The device's zone does not matter: Berlin is UTC+1 in January.
        QTest::newRow("local zone") << QDateTime(QDate(2024, 1, 2), QTime(4, 4, 5), QTimeZone("Europe/Berlin"))
                                    << "2024-01-02T03:04:05.0Z";
        // Berlin is UTC+2 in July, so 01:30 on 1 July is 23:30 on 30 June in UTC. The date in the
        // path follows UTC, not the device's calendar day.
        QTest::newRow("day changes in UTC") << QDateTime(QDate(2024, 7, 1), QTime(1, 30, 0), QTimeZone("Europe/Berlin"))
                                            << "2024-06-30T23:30:00.0Z";
    }
    void startTime()
    {
        QFETCH(QDateTime, instant);
        QFETCH(QString, expected);
        QCOMPARE(room::formatStartTime(instant), expected);
    }

    void credential_data()
    {
        // Expected values computed independently with `openssl dgst -sha1 -hmac ... | base64`.
        QTest::addColumn<QString>("roomName");
        QTest::addColumn<QString>("expected");
        // The secret passed in credential() is fixed, so each row pins the whole credential for
        // that room name at kInstant.
        QTest::newRow("documented example") << "Kv382_1.2.3.4" << "Vyz3VjxSso6RAOY3rgppHto4eSU=";
        // This credential contains '+' and '/', which requestLineAndHeaders needs to show that the
        // query percent-encodes them.
        QTest::newRow("with + and /") << "Kv382_192.168.1.20" << "abQJpNl1IoGUjG/+kKOLaBP7Vao=";
    }
    void credential()
    {
        QFETCH(QString, roomName);
        QFETCH(QString, expected);
        // The credential depends on the instant, not on how it is labelled: the second check
        // passes the same moment expressed in New York time.
        QCOMPARE(room::calculateCredentials(roomName, kInstant, QStringLiteral("tb7f3k9q2m8x4")), expected);
        // The same instant seen from another zone gives the same credential.
        QCOMPARE(room::calculateCredentials(roomName, kInstant.toTimeZone(QTimeZone("America/New_York")),
                                            QStringLiteral("tb7f3k9q2m8x4")),
                 expected);
    }

    void requestLineAndHeaders()
    {
        FakeHttpServer server;
        // Any request gets a minimal accepted body, because this test checks only what was sent.
        server.handle = [](const HttpRequest &, QTcpSocket *) { return HttpResponse{200, R"({"success":true})"}; };
        QNetworkAccessManager nam;
        const auto config = configFor(server);
        QVERIFY(fetch(nam, config, QStringLiteral("Kv382_192.168.1.20")).ok());

        QCOMPARE(server.requests.size(), size_t(1));
        const HttpRequest &req = server.requests.front();
        QCOMPARE(req.method, QByteArray("GET"));
        // The path is appKey, room name, start time and a literal 24. In the query the
        // credential's '/', '+' and '=' appear as %2F, %2B and %3D, and room_size=small is
        // appended after it.
        QCOMPARE(QString::fromLatin1(req.target),
                 QStringLiteral("/api/%1/Kv382_192.168.1.20/2024-03-05T07:08:09.0Z/24"
                                "?cred=abQJpNl1IoGUjG%2F%2BkKOLaBP7Vao%3D&room_size=small")
                     .arg(config.appKey));
        // The three headers, in this order.
        QStringList order;
        // Only headers with the "Hive_" prefix are kept, and in the order they arrived.
        // QStringList comparison is ordered, so this checks both the header values and their
        // sequence.
        for (const auto &[name, value] : req.headers)
            if (name.startsWith("Hive_"))
                order << QString::fromLatin1(name + "=" + value);
        QCOMPARE(order, (QStringList{"Hive_API_version=9.0.0", "Hive_SDK_type=desktop", "Hive_SDK_version=0.1.0"}));
    }

    void roomNameUnescaped()
    {
        // A bare config with no settings: base URL, key and secret are all the URL builder needs.
        HiveConnectionConfig c;
        c.apiBaseUrl = QStringLiteral("https://api.example/api/");
        c.appKey = QStringLiteral("k");
        c.appSecret = QStringLiteral("s");
        // requestUrl builds the text without a network call. The colons in the room name stay
        // literal in the path, while the credential query is still appended.
        const QString url = room::requestUrl(c, QStringLiteral("Kv382_::1"), kInstant);
        QVERIFY2(url.startsWith(QStringLiteral("https://api.example/api/k/Kv382_::1/2024-03-05T07:08:09.0Z/24?cred=")), qPrintable(url));
    }

    void acceptance_data()
    {
        // Each row is an HTTP status, a response body, and either an empty string for acceptance
        // or the exact expected error text.
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("error"); // empty: accepted
        // Rejections that had a parseable JSON object append that object to this prefix. Failures
        // with no usable object (a bad status, non-JSON, an array, invalid UTF-8) append "null".
        const QString prefix = QStringLiteral("Failed to get room configuration from API: ");
        QTest::newRow("success true") << 200 << QByteArray(R"({"success":true,"room_key":"r"})") << QString();
        // Both boolean true and the number 1 count as success.
        QTest::newRow("success 1") << 200 << QByteArray(R"({"success":1})") << QString();
        // The string "true", false, 2 and a missing member are all rejected, and the parsed body
        // is echoed in the error.
        QTest::newRow("success text") << 200 << QByteArray(R"({"success":"true"})") << prefix + R"({"success":"true"})";
        QTest::newRow("success false") << 200 << QByteArray(R"({"success":false,"error":"bad cred"})")
                                       << prefix + R"({"success":false,"error":"bad cred"})";
        QTest::newRow("success 2") << 200 << QByteArray(R"({"success":2})") << prefix + R"({"success":2})";
        QTest::newRow("no success") << 200 << QByteArray(R"({})") << prefix + "{}";
        // A 500 is rejected even though the body says success, so the status is checked as well as
        // the body.
        QTest::newRow("status 500") << 500 << QByteArray(R"({"success":true})") << prefix + "null";
        QTest::newRow("status 404") << 404 << QByteArray() << prefix + "null";
        QTest::newRow("not json") << 200 << QByteArray("<html>") << prefix + "null";
        QTest::newRow("array") << 200 << QByteArray(R"([{"success":true}])") << prefix + "null";
        // The \xff\xfe bytes make the body invalid UTF-8. It is rejected as unparseable ("null")
        // rather than as a failed answer.
        QTest::newRow("not utf-8") << 200 << QByteArray("{\"success\":true,\"x\":\"\xff\xfe\"}") << prefix + "null";
    }
    void acceptance()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, error);
        FakeHttpServer server;
        // Captures the row's status and body by reference. Both outlive the request, because fetch
        // waits before this function returns.
        server.handle = [&](const HttpRequest &, QTcpSocket *) { return HttpResponse{status, body}; };
        QNetworkAccessManager nam;
        const auto result = fetch(nam, configFor(server), QStringLiteral("Kv382_1.2.3.4"));
        if (error.isEmpty()) {
            QVERIFY2(result.ok(), qPrintable(result.error()));
            // Comparing re-serialised JSON shows that the accepted result is the whole parsed
            // body, including members such as room_key, rather than a subset.
            QCOMPARE(result->dump(), Json::parse(body.toStdString()).dump());
        } else {
            QVERIFY(!result.ok());
            QCOMPARE(result.error(), error);
        }
    }

    void networkFailureAndSilence()
    {
        QNetworkAccessManager nam;
        {
            // Nothing listens on this port any more.
            quint16 closedPort = 0;
            {
                // The server's port is read and the server is then destroyed at the end of this
                // scope, so the request targets a port with no listener.
                FakeHttpServer gone;
                closedPort = gone.port();
            }
            HiveConnectionConfig c = HiveConnectionConfig::fromSettings(ProgramSettings{});
            c.apiBaseUrl = QStringLiteral("http://127.0.0.1:%1/api/").arg(closedPort);
            const auto result = fetch(nam, c, QStringLiteral("Kv382_1.2.3.4"));
            // A connection failure yields the same "null" error as a bad status.
            QCOMPARE(result.error(), QStringLiteral("Failed to get room configuration from API: null"));
        }
        {
            FakeHttpServer silent;
            // Returning an empty optional makes the fake server accept the request but never
            // answer.
            silent.handle = [](const HttpRequest &, QTcpSocket *) { return std::optional<HttpResponse>(); };
            QElapsedTimer timer;
            timer.start();
            // The 300 ms bound, not the 5000 ms default, has to end this request. The elapsed
            // check below fails if the bound is ignored.
            const auto result = fetch(nam, configFor(silent), QStringLiteral("Kv382_1.2.3.4"), std::chrono::milliseconds(300));
            QCOMPARE(result.error(), QStringLiteral("Failed to get room configuration from API: null"));
            QVERIFY2(timer.elapsed() < 5000, "the bound ends the request");
        }
    }

    void joinRequestAndLocation()
    {
        HiveConnectionConfig c;
        c.appKey = QStringLiteral("app-key");
        c.defaultSignalingHost = QStringLiteral("signal.example");
        // An answer with every member the join uses, plus "extra", which must not appear in the
        // join request.
        const Json answer = Json::parse(R"({"success":true,"cid":"c1","room_key":"rk","displayName":"dn",
            "roomCred":"rc","userCred":"uc","start":"s","len":24,"timeStamp":"ts","apiOwner":"ao","extra":1})");
        const auto req = room::joinRequest(c, answer);
        QVERIFY(req.ok());
        // A string comparison of the dump pins both the member names and their order. room_key
        // becomes rid, displayName becomes uid, autoIntroduce is always true here, isPrivileged
        // defaults to 0, and "extra" is dropped.
        QCOMPARE(req->dump(), std::string(R"({"type":"joinRoom","key":"app-key","rid":"rk","uid":"dn","roomCred":"rc",)"
                                          R"("userCred":"uc","start":"s","len":24,"timeStamp":"ts","cid":"c1",)"
                                          R"("apiOwner":"ao","autoIntroduce":true,"isPrivileged":0})"));
        // Absent members travel as null; isPrivileged is passed through when present.
        const auto sparse = room::joinRequest(c, Json::parse(R"({"success":true,"isPrivileged":true})"));
        // Every mapped member is present as null even when the answer lacks it. Only isPrivileged
        // takes the answer's value (true) instead of its default.
        QCOMPARE(sparse->dump(), std::string(R"({"type":"joinRoom","key":"app-key","rid":null,"uid":null,"roomCred":null,)"
                                             R"("userCred":null,"start":null,"len":null,"timeStamp":null,"cid":null,)"
                                             R"("apiOwner":null,"autoIntroduce":true,"isPrivileged":true})"));
        // A member that must be text but is not ends the join.
        const auto wrong = room::joinRequest(c, Json::parse(R"({"success":true,"room_key":5})"));
        QVERIFY(!wrong.ok());
        // The error names the offending member, so a maintainer can tell which field was
        // malformed.
        QVERIFY(wrong.error().contains(QStringLiteral("room_key")));

        const auto defaults = room::signalingLocation(c, answer);
        // With no ipSigserver in the answer, the host comes from the config's defaultSignalingHost
        // and the path defaults to "/hive/socket.io".
        QCOMPARE(defaults->host, QStringLiteral("signal.example"));
        QCOMPARE(defaults->path, QStringLiteral("/hive/socket.io"));
        // When the answer names a server and path, both replace the defaults.
        const auto named = room::signalingLocation(c, Json::parse(R"({"ipSigserver":"h","ipSigserverPath":"/p"})"));
        QCOMPARE(named->host, QStringLiteral("h"));
        QCOMPARE(named->path, QStringLiteral("/p"));
        // A non-text ipSigserver fails rather than falling back to the default host.
        QVERIFY(!room::signalingLocation(c, Json::parse(R"({"ipSigserver":1})")).ok());
    }

    void configFromSettings()
    {
        // Defaults keep the hosted service's scheme and port; a restaurant's own server is
        // named by the settings file.
        const auto defaults = HiveConnectionConfig::fromSettings(ProgramSettings{});
        QCOMPARE(defaults.signalingScheme, QStringLiteral("https"));
        QCOMPARE(defaults.signalingPort, 443);
        QVERIFY(defaults.caFile.isEmpty());
        // Audio, video and the data channel are all off by default.
        QVERIFY(!defaults.audio && !defaults.video && !defaults.enableDataChannel);

        QStringList warnings;
        // The settings file's "sdkFamily" key becomes sdkTypeName in the connection config.
        const auto s = ProgramSettings::fromJsonText(
            R"({"signalingScheme":"http","signalingPort":8080,"caFile":"/etc/tablebee/ca.pem","sdkFamily":"desk"})", &warnings);
        QVERIFY(s.ok());
        const auto c = HiveConnectionConfig::fromSettings(*s);
        QCOMPARE(c.signalingScheme, QStringLiteral("http"));
        QCOMPARE(c.signalingPort, 8080);
        QCOMPARE(c.caFile, QStringLiteral("/etc/tablebee/ca.pem"));
        QCOMPARE(c.sdkTypeName, QStringLiteral("desk"));
        QVERIFY(warnings.isEmpty());
        // Written and read back unchanged.
        QCOMPARE(ProgramSettings::fromJsonText(s->toJsonText())->signalingPort, 8080);

        // A port given as text, one above 65535, and a negative one are each rejected. The rows
        // below show that the field falls back to 443 and that exactly one warning is added per
        // bad value.
        for (const char *bad : {R"({"signalingPort":"8080"})", R"({"signalingPort":70000})", R"({"signalingPort":-1})"}) {
            QStringList w;
            const auto parsed = ProgramSettings::fromJsonText(bad, &w);
            QCOMPARE(parsed->signalingPort, 443);
            QCOMPARE(w.size(), 1);
        }
    }
};

// Runs the slots under a QCoreApplication, so networking and the event loop work without a GUI.
QTEST_GUILESS_MAIN(TestRoomConfig)
#include "tst_room_config.moc"
