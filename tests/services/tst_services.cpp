// The public-address lookup against a fake lookup server, and the messaging backend choice
// with a scripted room client: the room is named after the address, the one connection state
// follows the real room state, and a missing address is looked up again.

#include "../hive/fake_servers.h"
#include "fake_room_client.h"

#include "sync/sync_service.h"
#include "unified_messaging_service.h"
#include "wan_ip_service.h"

#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <QCoro/QCoroTimer>

using namespace tablebee;
using namespace tablebee::hive::testing;
using tablebee::testing::ScriptedRoomClient;
using Phase = tablebee::ConnectionState::Phase;
using namespace std::chrono_literals;

namespace {

// Drives a QCoro task to its end from a synchronous test slot by spinning the event loop through
// qWaitFor, for at most 15 seconds.
template<typename T>
T run(QCoro::Task<T> task)
{
    std::optional<T> out;
    // The continuation is kept in a local for the whole wait; its lambda writes `out` by
    // reference, so it must not outlive this frame.
    auto continuation = task.then([&](T value) { out.emplace(std::move(value)); });
    (void)QTest::qWaitFor([&] { return out.has_value(); }, 15000);
    return std::move(*out);
}

// The same as above for tasks without a value: a flag stands in for the optional.
void run(QCoro::Task<void> task)
{
    bool done = false;
    auto continuation = task.then([&] { done = true; });
    (void)QTest::qWaitFor([&] { return done; }, 15000);
}

/// Answers /json and /text as the test sets them.
struct LookupServer {
    FakeHttpServer http;
    // Both answers start as 404, so a test that sets nothing sees both lookups fail.
    HttpResponse json{404, "{}"};
    HttpResponse text{404, ""};
    LookupServer()
    {
        http.handle = [this](const HttpRequest &r, QTcpSocket *) -> std::optional<HttpResponse> {
            // Every path other than /json gets the text answer, /text included.
            return r.path() == QLatin1String("/json") ? json : text;
        };
    }
    [[nodiscard]] WanIpService::Options options() const
    {
        // The JSON address carries a query, yet the expected lists in lookup_data name it as
        // "/json", so the recorded path leaves the query out.
        return {http.baseUrl() + QStringLiteral("/json?format=json"), http.baseUrl() + QStringLiteral("/text"), 2000ms};
    }
    [[nodiscard]] QStringList paths() const
    {
        // One entry per request the fake server saw, in arrival order, so a repeated lookup shows
        // up as repeated paths.
        QStringList p;
        for (const auto &r : http.requests)
            p << r.path();
        return p;
    }
};

} // namespace

class TestServices : public QObject {
    Q_OBJECT

    /// Ends the services' own work (retries, waits, reconnection) so that nothing is left
    /// suspended when they are destroyed.
    static void settle(UnifiedMessagingService &unified, SyncService &sync)
    {
        // Stopping the unified service first keeps its retries from starting another join while
        // the sync service shuts down; the wait then makes sure neither is still mid-connection
        // before the objects are destroyed.
        unified.stop();
        run(sync.shutdown());
        QVERIFY(QTest::qWaitFor([&] { return !unified.isConnecting() && !sync.isJoining(); }, 5000));
        QCOMPARE(sync.connection().phase(), Phase::offline);
    }

private Q_SLOTS:
    void lookup_data()
    {
        QTest::addColumn<int>("jsonStatus");
        QTest::addColumn<QByteArray>("jsonBody");
        QTest::addColumn<QByteArray>("jsonType");
        QTest::addColumn<int>("textStatus");
        QTest::addColumn<QByteArray>("textBody");
        // An empty address means the lookup is expected to find none.
        QTest::addColumn<QString>("address"); // "" = none
        QTest::addColumn<QStringList>("asked");

        const QStringList both{"/json", "/text"};
        const QStringList first{"/json"};
        QTest::newRow("json answer") << 200 << QByteArray(R"({"ip":"203.0.113.7"})") << QByteArray("application/json") << 200
                                     << QByteArray("198.51.100.1") << "203.0.113.7" << first;
        // A successful JSON answer that lacks "ip" gives no address and the plain lookup is not
        // asked; the rows show /text being asked only when /json fails or is not JSON.
        QTest::newRow("json without ip: no address, plain not asked")
            << 200 << QByteArray(R"({"addr":"203.0.113.7"})") << QByteArray("application/json") << 200
            << QByteArray("198.51.100.1") << "" << first;
        QTest::newRow("json ip not an address") << 200 << QByteArray(R"({"ip":"<script>"})") << QByteArray("application/json")
                                                << 200 << QByteArray("198.51.100.1") << "" << first;
        QTest::newRow("json fails: plain, trimmed") << 503 << QByteArray("busy") << QByteArray("text/plain") << 200
                                                    << QByteArray(" 198.51.100.1\n") << "198.51.100.1" << both;
        QTest::newRow("json garbage: plain") << 200 << QByteArray("not json") << QByteArray("text/html") << 200
                                             << QByteArray("2001:db8::1") << "2001:db8::1" << both;
        // The byte 0xE9 is valid only as Latin-1, so this row needs the charset named in the type;
        // /text answers 404 but is never asked.
        QTest::newRow("latin-1 body") << 200 << QByteArray("{\"ip\":\"203.0.113.9\",\"note\":\"caf\xe9\"}")
                                      << QByteArray("application/json; charset=ISO-8859-1") << 404 << QByteArray()
                                      << "203.0.113.9" << first;
        QTest::newRow("both fail") << 500 << QByteArray() << QByteArray("text/plain") << 404 << QByteArray() << "" << both;
        QTest::newRow("plain not an address") << 500 << QByteArray() << QByteArray("text/plain") << 200
                                              << QByteArray("<html>hello</html>") << "" << both;
    }

    void lookup()
    {
        QFETCH(int, jsonStatus);
        QFETCH(QByteArray, jsonBody);
        QFETCH(QByteArray, jsonType);
        QFETCH(int, textStatus);
        QFETCH(QByteArray, textBody);
        QFETCH(QString, address);
        QFETCH(QStringList, asked);
        LookupServer server;
        server.json = {jsonStatus, jsonBody, jsonType};
        server.text = {textStatus, textBody, "text/plain"};
        QNetworkAccessManager nam;
        WanIpService wan(nam, server.options());
        const auto got = run(wan.fetchWanIp());
        QCOMPARE(got.value_or(QString()), address);
        QCOMPARE(server.paths(), asked);
        // A found address is kept; a missing one is looked up again next time.
        (void)run(wan.fetchWanIp());
        // A found address is cached: "json answer" stays at 1 request. A missing one repeats the
        // whole lookup: "both fail" goes from 2 requests to 4.
        QCOMPARE(server.paths().size(), address.isEmpty() ? asked.size() * 2 : asked.size());
    }

    void decoding_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QByteArray>("type");
        QTest::addColumn<QString>("text");
        QTest::newRow("utf-8") << QByteArray("caf\xc3\xa9") << QByteArray("text/plain; charset=utf-8") << QStringLiteral("café");
        QTest::newRow("quoted latin-1") << QByteArray("caf\xe9") << QByteArray("text/plain; charset=\"latin1\"") << QStringLiteral("café");
        // With no charset named the body is read as ASCII, so each of the two UTF-8 bytes of é
        // becomes its own U+FFFD.
        QTest::newRow("none named: ascii") << QByteArray("caf\xc3\xa9") << QByteArray("text/plain")
                                           << QStringLiteral("caf\uFFFD\uFFFD");
    }

    void decoding()
    {
        QFETCH(QByteArray, body);
        QFETCH(QByteArray, type);
        QFETCH(QString, text);
        QCOMPARE(decodeBody(body, type), text);
    }

    void connectionStateFollowsTheRoom()
    {
        LookupServer server;
        QNetworkAccessManager nam;
        WanIpService wan(nam, server.options());
        QTemporaryDir dir;
        DatabaseService db{DatabaseOptions{dir.filePath(QStringLiteral("ordersystem.db")), QStringLiteral("804927"), 1000}};
        SyncServiceOptions options;
        // Short reconnect delays let the rejoin after the simulated loss below happen well within
        // the 5-second wait.
        options.reconnectDelay = 10ms;
        options.reconnectMaxDelay = 20ms;
        SyncService sync(db, options);
        ScriptedRoomClient *client = nullptr;
        // `client` always points at the most recently made room client; the sync service owns it
        // through the returned unique_ptr.
        sync.setRoomClientFactory([&] {
            auto c = std::make_unique<ScriptedRoomClient>();
            client = c.get();
            return c;
        });
        // These options differ from those in roomNameGivenButNoAddress only in the second member,
        // true here and false there.
        UnifiedMessagingService unified(sync, wan, {20ms, true, 20ms, 40ms});
        const ConnectionState &connection = sync.connection();

        // No address yet: no join, and it is looked up again on its own; connecting meanwhile.
        QVERIFY(!run(unified.connect()));
        QCOMPARE(connection.phase(), Phase::connecting);
        QCOMPARE(connection.backend(), MessagingBackend::none);
        QVERIFY(client && client->rooms.isEmpty());
        // Only the answer changes; connect is not called again, so the join that follows comes
        // from the service looking up the address again by itself.
        server.json = {200, R"({"ip":"203.0.113.7"})", "application/json"};
        QVERIFY(QTest::qWaitFor([&] { return connection.joined(); }, 5000));
        // The room name is "Kv382_" followed by the looked-up address.
        QCOMPARE(client->rooms, QStringList{"Kv382_203.0.113.7"});
        QCOMPARE(connection.roomName(), QStringLiteral("Kv382_203.0.113.7"));
        QCOMPARE(connection.backend(), MessagingBackend::hive);

        // Peers are counted while in the room; a loss shows none and connecting until the room
        // is back.
        sync.membership().onRemotePeerJoined(QStringLiteral("B"), Json::object(), false);
        QCOMPARE(connection.peerCount(), 1);
        // Reported as the real client reports a dropped transport, with the same reason text as
        // ScriptedRoomClient::drop.
        sync.membership().onDisconnectedFromRoom(QStringLiteral("transport close"));
        QCOMPARE(connection.phase(), Phase::connecting);
        QCOMPARE(connection.backend(), MessagingBackend::none);
        QCOMPARE(connection.peerCount(), 0);
        QVERIFY(QTest::qWaitFor([&] { return connection.joined(); }, 5000));
        // The second room entry on the same client shows the rejoin after the loss went through
        // it.
        QCOMPARE(client->rooms.size(), 2);

        // A second connection step while in the room joins nothing more and stays joined.
        QSignalSpy phases(&connection, &ConnectionState::phaseChanged);
        QVERIFY(run(unified.connect()));
        QCOMPARE(client->rooms.size(), 2);
        QCOMPARE(phases.size(), 0);
        settle(unified, sync);
    }

    void roomNameGivenButNoAddress()
    {
        LookupServer server;
        QNetworkAccessManager nam;
        WanIpService wan(nam, server.options());
        QTemporaryDir dir;
        DatabaseService db{DatabaseOptions{dir.filePath(QStringLiteral("ordersystem.db")), QStringLiteral("804927"), 1000}};
        SyncService sync(db, SyncServiceOptions{});
        ScriptedRoomClient *client = nullptr;
        sync.setRoomClientFactory([&] {
            auto c = std::make_unique<ScriptedRoomClient>();
            client = c.get();
            return c;
        });
        UnifiedMessagingService unified(sync, wan, {20ms, false, 20ms, 40ms});
        // Even with a room name given, connect returns false while no address can be found, and
        // nothing is joined.
        QVERIFY(!run(unified.connect(QStringLiteral("Kv382_198.51.100.1"))));
        QVERIFY(client->rooms.isEmpty());
        // Not looking again: offline, not connecting.
        QCOMPARE(sync.connection().phase(), Phase::offline);
        settle(unified, sync);
    }
};

QTEST_GUILESS_MAIN(TestServices)
#include "tst_services.moc"
