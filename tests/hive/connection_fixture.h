/*
 * Fixture starts a FakeHttpServer as the room API and a RoomServer for signalling, then builds a
 * HiveConnection that points at both and routes all three delegate kinds into one Recorder. A test
 * calls join() first, then drives the session with deliver(), settle() or handled(). Each of these
 * sends through room.sio and returns only the slice of recorder.calls added since it began.
 * Because they all share that one list, they rely on lines only ever being appended.
 */
#pragma once

// A HiveConnection against the in-process room API and signalling server, with a recorder
// of every delegate call; optionally with a WebRTC engine.

#include "signaling_fixture.h"

#include "connection/hive_connection.h"

#include <QNetworkAccessManager>

namespace tablebee::hive::testing {

using namespace std::chrono_literals;

/// Records every delegate call as one line, in order.
struct Recorder final : HiveLifecycleDelegate, HiveRemotePeerDelegate, HiveMessagesDelegate {
    // deliver() and settle() note the size before sending and return what was added after it, so
    // nothing may remove lines while a test runs.
    QStringList calls;
    void onConnectedToRoom() override { calls << QStringLiteral("connected"); }
    void onDisconnectedFromRoom(const std::optional<QString> &r) override
    {
        calls << QStringLiteral("disconnected ") + r.value_or(QStringLiteral("<none>"));
    }
    void onConnectionFailed(const QString &e) override { calls << QStringLiteral("failed ") + e; }
    void onReceiveWarning(const HiveError &e) override { calls << QStringLiteral("warning ") + e.toString(); }
    void onReceiveError(const HiveError &e) override { calls << QStringLiteral("error ") + e.toString(); }
    void onRoomLockStatusChange(bool locked, const std::optional<QString> &by) override
    {
        calls << QStringLiteral("lock %1 %2").arg(locked).arg(by.value_or(QStringLiteral("<none>")));
    }
    // Only the peer id is recorded; the peer's data and the joined flag are dropped, so tests
    // cannot check them from these lines.
    void onReceiveRemotePeerInRoom(const QString &p, const Json &) override { calls << QStringLiteral("inRoom ") + p; }
    void onRemotePeerJoined(const QString &p, const Json &, bool) override { calls << QStringLiteral("joined ") + p; }
    void onRemotePeerLeftRoom(const QString &p) override { calls << QStringLiteral("left ") + p; }
    void onRemotePeerDisconnected(const QString &p) override { calls << QStringLiteral("peer disconnected ") + p; }
    void onRemotePeerConnectionError(const QString &p, const HiveError &e) override
    {
        calls << QStringLiteral("peer error ") + p + QLatin1Char(' ') + e.toString();
    }
    void onRemotePeerUserDataReceived(const QString &p, const Json &d) override
    {
        // The compact JSON dump makes tests compare exact text, including key order and spacing.
        calls << QStringLiteral("user data ") + p + QLatin1Char(' ') + dumped(d);
    }
    void onServerMessageReceived(Json payload, const QString &peer) override
    {
        calls << QStringLiteral("server ") + dumped(payload) + QLatin1Char(' ') + peer;
    }
    void onP2PMessageReceived(Json payload, const QString &peer) override
    {
        calls << QStringLiteral("p2p ") + dumped(payload) + QLatin1Char(' ') + peer;
    }
};

// Members are destroyed in reverse order, so conn goes before recorder, nam and both servers, and
// its delegates and sockets are still valid while it shuts down.
struct Fixture {
    FakeHttpServer api;
    RoomServer room;
    // The API handler dumps this value at each request, so a test may change it after construction
    // and before join().
    Json roomConfig = Json::parse(R"({"success":true,"ipSigserver":"127.0.0.1","ipSigserverPath":"/hive/socket.io",
        "room_key":"rk","roomCred":"rc","userCred":"uc","displayName":"dn","start":"s","len":24,
        "timeStamp":"ts","cid":"c1","apiOwner":"ao"})");
    QNetworkAccessManager nam;
    Recorder recorder;
    std::unique_ptr<HiveConnection> conn;
    // Counts settle() calls so each ping carries a new marker, such as "marker-2" on the second
    // call; an answer to an earlier ping then cannot end a later wait.
    int m_markers = 0;

    explicit Fixture(std::shared_ptr<WebRtcEngine> engine = nullptr)
    {
        // Ignores method and path: every request, whatever its URL, gets 200 with the current
        // roomConfig.
        api.handle = [this](const HttpRequest &, QTcpSocket *) {
            return std::optional<HttpResponse>(HttpResponse{200, QByteArray::fromStdString(roomConfig.dump())});
        };
        HiveConnectionConfig c;
        c.appKey = QStringLiteral("4c6f7265-6d20-4970-7375-6d2064616e63");
        c.appSecret = QStringLiteral("tb7f3k9q2m8x4");
        c.apiBaseUrl = api.baseUrl() + QStringLiteral("/api/");
        c.defaultSignalingHost = QStringLiteral("127.0.0.1");
        c.stunServerUrl = QStringLiteral("stun:stun.example.test:3478");
        c.sdkTypeName = QStringLiteral("desktop");
        c.signalingScheme = QStringLiteral("http");
        c.signalingPort = room.sio.http.port();
        // The factory returns a new QWebSocket on each call.
        HiveNetwork network{&nam, [] { return new QWebSocket(); }, QSslConfiguration::defaultConfiguration()};
        // With the default argument this leaves network.webrtc empty.
        network.webrtc = std::move(engine);
        conn = std::make_unique<HiveConnection>(c, network, HiveConnectionLimits{1000ms, SignalingLimits{500ms, 500ms}});
        conn->setLifecycleDelegate(&recorder);
        conn->setRemotePeerDelegate(&recorder);
        conn->setMessagesDelegate(&recorder);
    }
    Result<Done> join() { return run(conn->connectToRoom(QStringLiteral("Kv382_1.2.3.4"), {{QStringLiteral("role"), QStringLiteral("waiter")}})); }
    /// Sends `message` and waits until the delegates heard `calls` more calls.
    QStringList deliver(const Json &message, int calls)
    {
        const auto before = recorder.calls.size();
        room.sio.sendMessage(message);
        // On timeout the single line "<timeout>" comes back, so a comparison against the expected
        // calls fails with a readable value.
        if (!QTest::qWaitFor([&] { return recorder.calls.size() >= before + calls; }, 5000))
            return {QStringLiteral("<timeout>")};
        // The extra wait lets later calls arrive, so the slice may hold more than `calls` lines
        // and a test sees unexpected extras.
        QTest::qWait(20); // nothing more follows
        return recorder.calls.mid(before);
    }
    /// Waits until everything the server sent so far has been handled and what the client
    /// sent meanwhile has arrived: a ping follows, and its answer comes back behind them.
    /// Returns the delegate calls made meanwhile.
    QStringList settle()
    {
        const auto before = recorder.calls.size();
        const std::string marker = "marker-" + std::to_string(++m_markers);
        room.sio.sendMessage(Json{{"type", "ping"}, {"mid", marker}});
        const auto answered = [&] {
            // Rescans every ping the client has sent so far on each poll, so the answer counts
            // even if it came before the first check.
            for (const auto &m : room.sent("ping"))
                if (m.value("target", "") == marker)
                    return true;
            return false;
        };
        if (!QTest::qWaitFor(answered, 5000))
            return {QStringLiteral("<timeout>")};
        // Unlike deliver(), this expects no particular count: it may return an empty list.
        return recorder.calls.mid(before);
    }
    /// Sends `message`, then settles.
    QStringList handled(const Json &message)
    {
        room.sio.sendMessage(message);
        return settle();
    }
};

} // namespace tablebee::hive::testing
