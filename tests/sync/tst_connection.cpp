// The sync service's connection side with a scripted room client: joining one room at a
// time, the peer list, reconnection that never gives up, and the offline queue that survives
// a restart, is flushed once and in order, and whose replay changes nothing on a receiver.

#include "sync_fixture.h"

#include "memory_store.h"

#include "sync/sync_messages.h"
#include "util/clock.h"

#include <QCoro/QCoroTimer>

#include <deque>

using namespace tablebee;
using namespace tablebee::testing;
using namespace std::chrono_literals;

namespace {

struct Station {
    QTemporaryDir dir;
    DatabaseService db{DatabaseOptions{dir.filePath(QStringLiteral("ordersystem.db")), QStringLiteral("804927"), 1000}};
    SyncService sync;
    RoomMembership &membership = sync.membership();
    ScriptedRoomClient *client = nullptr;

    explicit Station(KeyValueStore *store = nullptr, std::chrono::milliseconds delay = 10ms,
                     std::chrono::milliseconds maxDelay = 40ms, std::chrono::milliseconds catchUpDelay = 1000ms)
        : sync(db, SyncServiceOptions{kPassPhrase, 64 * 1024 * 1024, 5000ms, delay, maxDelay, 10 * 60s, 30s, catchUpDelay})
    {
        sync.setRoomClientFactory([this] {
            auto c = std::make_unique<ScriptedRoomClient>();
            client = c.get();
            return c;
        });
        sync.setQueueStore(store);
        (void)run(sync.initialize());
    }

    template<typename T>
    static T run(QCoro::Task<T> task)
    {
        std::optional<T> out;
        auto continuation = task.then([&](T value) { out.emplace(std::move(value)); });
        (void)QTest::qWaitFor([&] { return out.has_value(); }, 10000);
        return std::move(*out);
    }
    Result<Done> join(std::optional<UserRole> role = UserRole::waiter)
    {
        return run(sync.connectToRoom(QStringLiteral("Kv382_1.2.3.4"), role));
    }
    void send(const char *title, const QString &body, Json info)
    {
        auto task = sync.sendMessage(body, QString::fromLatin1(title), std::move(info));
        QVERIFY(QTest::qWaitFor([&] { return task.isReady(); }, 10000));
    }
    /// What the client was handed, in order.
    [[nodiscard]] std::vector<Json> sentMessages() const
    {
        std::vector<Json> out;
        for (const QString &c : client->sent)
            out.push_back(Json::parse(CryptoJSAES::decryptString(c, kPassPhrase).value().toStdString()));
        return out;
    }
    [[nodiscard]] QStringList sentTitles() const
    {
        QStringList titles;
        for (const Json &m : sentMessages())
            titles << QString::fromStdString(m["title"].get<std::string>());
        return titles;
    }
    /// The roles the summaries handed over so far announced ("" for none).
    [[nodiscard]] QStringList summaryRoles() const
    {
        QStringList roles;
        for (const Json &m : sentMessages())
            if (m["title"] == "catchUpSummary")
                roles << QString::fromStdString(m["userInfo"].value("role", std::string()));
        return roles;
    }
};

} // namespace

class TestConnection : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void joinAnnouncesRoleOnce_data()
    {
        QTest::addColumn<bool>("accepted");
        QTest::newRow("joined") << true;
        QTest::newRow("refused") << false;
    }
    void joinAnnouncesRoleOnce()
    {
        QFETCH(bool, accepted);
        Station s;
        QList<ConnectionState::Phase> phases;
        QObject::connect(&s.sync.connection(), &ConnectionState::phaseChanged,
                         [&] { phases << s.sync.connection().phase(); });
        s.client->joinTime = 50ms;
        s.client->outcomes = {accepted};
        s.sync.shutdown(); // no reconnection after a refusal
        // Two connection steps at once: one join, both told its outcome.
        auto first = s.sync.connectToRoom(QStringLiteral("Kv382_1.2.3.4"), UserRole::cook);
        auto second = s.sync.connectToRoom(QStringLiteral("Kv382_1.2.3.4"), UserRole::cook);
        const auto secondResult = Station::run(std::move(second));
        const auto firstResult = Station::run(std::move(first));
        QCOMPARE(secondResult.ok(), accepted);
        QCOMPARE(firstResult.ok(), accepted);
        QCOMPARE(secondResult.error(), firstResult.error());
        QCOMPARE(s.client->joins, 1);
        QCOMPARE(s.client->userData.at(0), (QMap<QString, QString>{{QStringLiteral("role"), QStringLiteral("cook")}}));
        QCOMPARE(s.sync.isConnected(), accepted);
        using Phase = ConnectionState::Phase;
        const QList<Phase> expected{Phase::connecting, accepted ? Phase::joined : Phase::offline};
        QCOMPARE(phases, expected);
        QVERIFY(!s.sync.connection().linkLost()); // a first join that fails lost no link
    }

    // The station's role is the station's: joins without one (the connection step, which
    // comes late or again, and the service's own reconnection) keep it, every join announces
    // it, and one chosen in the room reaches the others in the next summary.
    void stationRoleOutlivesJoins()
    {
        Station s(nullptr, 10ms, 40ms, 20ms);
        const QMap<QString, QString> cook{{QStringLiteral("role"), QStringLiteral("cook")}};
        s.sync.setCurrentRole(UserRole::cook); // chosen before the room was joined
        QVERIFY(s.join(std::nullopt).ok());
        QCOMPARE(s.sync.currentRole(), UserRole::cook);
        s.client->drop();
        QVERIFY(QTest::qWaitFor([&] { return s.sync.isConnected(); }, 5000));
        QVERIFY(s.join(std::nullopt).ok()); // a late connection step
        QCOMPARE(s.client->userData, (QList<QMap<QString, QString>>{cook, cook, cook}));
        QCOMPARE(s.sync.currentRole(), UserRole::cook);

        s.membership.onRemotePeerJoined(QStringLiteral("B"), Json::object(), false);
        QTRY_COMPARE(s.summaryRoles(), QStringList{QStringLiteral("cook")});
        s.sync.setCurrentRole(UserRole::casher);
        QTRY_COMPARE(s.summaryRoles(), (QStringList{QStringLiteral("cook"), QStringLiteral("casher")}));
        s.sync.setCurrentRole(UserRole::casher); // the same station: nothing to tell
        QTest::qWait(60);
        QCOMPARE(s.summaryRoles().size(), 2);

        // A join given a role makes it the station's.
        s.client->drop();
        QVERIFY(s.join(UserRole::waiter).ok());
        QCOMPARE(s.client->userData.last(), (QMap<QString, QString>{{QStringLiteral("role"), QStringLiteral("waiter")}}));
        QCOMPARE(s.sync.currentRole(), UserRole::waiter);
    }

    void peersCountedOnce()
    {
        Station s;
        QVERIFY(s.join().ok());
        QList<int> seen;
        QObject::connect(&s.sync.connection(), &ConnectionState::peerCountChanged,
                         [&] { seen << s.sync.connection().peerCount(); });
        s.membership.onReceiveRemotePeerInRoom(QStringLiteral("B"), Json::object());
        s.membership.onRemotePeerJoined(QStringLiteral("B"), Json::object(), false);
        s.membership.onRemotePeerJoined(QStringLiteral("C"), Json::object(), false);
        QCOMPARE(s.sync.connectedPeers(), (QStringList{"B", "C"}));
        s.membership.onRemotePeerLeftRoom(QStringLiteral("B"));
        s.membership.onRemotePeerDisconnected(QStringLiteral("B")); // already gone
        s.membership.onReceiveRemotePeerInRoom(QStringLiteral("B"), Json::object());
        QCOMPARE(s.sync.connectedPeers(), (QStringList{"C", "B"}));
        // A failed connection keeps the list; a disconnection empties it.
        s.membership.onConnectionFailed(QStringLiteral("x"));
        QCOMPARE(s.sync.peerCount(), 2);
        s.membership.onDisconnectedFromRoom(QStringLiteral("y"));
        QCOMPARE(s.sync.peerCount(), 0);
        QCOMPARE(seen, (QList<int>{1, 2, 1, 2, 0}));
    }

    void reconnectionNeverGivesUp()
    {
        Station s; // 10 ms doubling to 40 ms
        QVERIFY(s.join().ok());
        s.client->outcomes = {false, false, false, false, false, false, false};
        QList<qint64> delays;
        QList<bool> lost; // what the status line shows through the attempts
        QObject::connect(&s.sync.connection(), &ConnectionState::linkLostChanged,
                         [&] { lost << s.sync.connection().linkLost(); });
        s.client->drop(); // the server went, or the heartbeat ran out on a silent connection
        QVERIFY(!s.sync.isConnected());
        QVERIFY(s.sync.isReconnecting());
        QCOMPARE(s.sync.connection().phase(), ConnectionState::Phase::connecting);
        QVERIFY(s.sync.connection().linkLost());
        // Watch each scheduled delay until the eighth attempt succeeds.
        QVERIFY(QTest::qWaitFor(
            [&] {
                if (s.sync.isReconnecting() && (delays.isEmpty() || s.sync.reconnectAttempts() > delays.size()))
                    delays << s.membership.pendingReconnectDelay().count();
                return s.sync.isConnected();
            },
            10000));
        QCOMPARE(s.client->joins, 1 + 8);
        QCOMPARE(lost, (QList<bool>{true, false})); // lost through every failed attempt, until joined
        QCOMPARE(s.sync.reconnectAttempts(), 0);
        QVERIFY(!s.sync.isReconnecting());
        QCOMPARE(delays.size(), 8);
        const QList<qint64> nominal{10, 20, 40, 40, 40, 40, 40, 40};
        for (int i = 0; i < delays.size(); ++i)
            QVERIFY2(delays[i] >= nominal[i] * 4 / 5 && delays[i] <= nominal[i] * 6 / 5,
                     qPrintable(QStringLiteral("attempt %1 after %2 ms").arg(i + 1).arg(delays[i])));

        // The next loss starts again from the first delay.
        s.client->drop();
        QVERIFY(s.membership.pendingReconnectDelay() <= 12ms);
        QVERIFY(QTest::qWaitFor([&] { return s.sync.isConnected(); }, 5000));
    }

    void connectionStepTakesOverPendingAttempt()
    {
        Station s(nullptr, 10s, 60s);
        QVERIFY(s.join().ok());
        s.client->drop();
        QVERIFY(s.sync.isReconnecting());
        const int before = s.client->joins;
        QVERIFY(s.join().ok()); // at once, not after ten seconds
        QCOMPARE(s.client->joins, before + 1);
        QTest::qWait(50);
        QCOMPARE(s.client->joins, before + 1);
    }

    void queueSurvivesRestartAndIsFlushedOnce()
    {
        MemoryStore store;
        const Bill bill = makeBill(QStringLiteral("20241123-001-001"));
        {
            Station offline(&store);
            offline.send(sync::title::orderMade, QString::fromStdString(bill.toJson().dump()), sync::orderInfo("orderMade", bill));
            offline.send(sync::title::checkout, bill.orderNumber, sync::orderNumberInfo("checkout", bill.orderNumber));
            // A full-sync answer is of no use later: not kept.
            offline.send(sync::title::syncAnswer, QString(), Json::object());
            QCOMPARE(offline.sync.messageQueue().size(), size_t(2));
        }
        const Json stored = Json::parse(store.values.value(QStringLiteral("hive_message_queue")).toString().toStdString());
        QCOMPARE(int(stored.size()), 2);
        QCOMPARE(QString::fromStdString(stored[0].dump()).left(24), QStringLiteral("{\"title\":\"orderMade\",\"bo"));
        QStringList keys;
        for (const auto &[k, v] : stored[1].items())
            keys << QString::fromStdString(k);
        QCOMPARE(keys, (QStringList{"title", "body", "userInfo", "targetPeerId", "timestamp"}));

        // The next run: loaded, then flushed in order once in the room; a message sent meanwhile
        // goes after them.
        Station next(&store);
        QCOMPARE(next.sync.messageQueue().size(), size_t(2));
        QVERIFY(next.join().ok());
        next.send(sync::title::billAlreadyPaid, bill.orderNumber, sync::orderNumberInfo("billAlreadyPaid", bill.orderNumber));
        QVERIFY(QTest::qWaitFor([&] { return next.client->sent.size() == 3; }, 5000));
        QCOMPARE(next.sentTitles(), (QStringList{"orderMade", "checkout", "billAlreadyPaid"}));
        QVERIFY(next.sync.messageQueue().empty());
        QCOMPARE(store.values.value(QStringLiteral("hive_message_queue")).toString(), QStringLiteral("[]"));

        // Back again: nothing is sent twice.
        next.client->drop();
        QVERIFY(QTest::qWaitFor([&] { return next.sync.isConnected(); }, 5000));
        QTest::qWait(50);
        QCOMPARE(next.client->sent.size(), 3);

        // Replaying what was flushed, twice, leaves a receiver as after the first time.
        Device kitchen(UserRole::cook);
        for (int round = 0; round < 2; ++round) {
            for (const QString &cipher : next.client->sent)
                kitchen.receive(cipher);
            QVERIFY(kitchen.settle(3 * (round + 1)));
            const auto bills = kitchen.wait(kitchen.db.getAllBills()).value();
            QCOMPARE(bills.size(), 1);
            QVERIFY(bills.at(0).isCooked && bills.at(0).alreadyPaid);
        }
    }

    // What went out while other devices may have been away is sent again when one arrives,
    // for a while; what was heard by a device at the time is not.
    void recentMessagesForArrivingDevices()
    {
        qint64 now = 1'700'000'000'000;
        clock::setForTesting([&] { return now; });
        Station s;
        s.send(sync::title::dishCategoryAdded, QStringLiteral("Queued"), sync::categoryInfo("dishCategoryAdded", QStringLiteral("Queued")));
        QVERIFY(s.join().ok());
        QVERIFY(QTest::qWaitFor([&] { return s.client->sent.size() == 1; }, 5000)); // flushed to an empty room
        s.send(sync::title::dishCategoryAdded, QStringLiteral("Alone"), sync::categoryInfo("dishCategoryAdded", QStringLiteral("Alone")));
        s.membership.onRemotePeerJoined(QStringLiteral("B"), Json::object(), false);
        QVERIFY(QTest::qWaitFor([&] { return s.client->sent.size() == 4; }, 5000));
        s.send(sync::title::dishCategoryAdded, QStringLiteral("Heard"), sync::categoryInfo("dishCategoryAdded", QStringLiteral("Heard")));
        s.send(sync::title::syncAnswer, QString(), Json::object());
        QCOMPARE(s.client->sent.size(), 6);

        // Another arrival within the window: the first two again, not the one B heard.
        now += 9 * 60 * 1000;
        s.membership.onReceiveRemotePeerInRoom(QStringLiteral("C"), Json::object());
        QVERIFY(QTest::qWaitFor([&] { return s.client->sent.size() == 8; }, 5000));
        QStringList bodies;
        for (const QString &c : s.client->sent)
            bodies << QString::fromStdString(
                Json::parse(CryptoJSAES::decryptString(c, kPassPhrase).value().toStdString())["body"].get<std::string>());
        QCOMPARE(bodies, (QStringList{"Queued", "Alone", "Queued", "Alone", "Heard", "", "Queued", "Alone"}));

        // After the window nothing more.
        now += 2 * 60 * 1000;
        s.membership.onReceiveRemotePeerInRoom(QStringLiteral("D"), Json::object());
        QTest::qWait(100);
        QCOMPARE(s.client->sent.size(), 8);
        clock::setForTesting({});
    }

    void failedFlushKeepsTheRest()
    {
        MemoryStore store;
        Station s(&store);
        for (const char *name : {"Soups", "Salads", "Desserts"})
            s.send(sync::title::dishCategoryAdded, QString::fromLatin1(name),
                   sync::categoryInfo("dishCategoryAdded", QString::fromLatin1(name)));
        // The client takes one message, then refuses (its socket is going away).
        s.client->acceptBudget = 1;
        QVERIFY(s.join().ok());
        QVERIFY(QTest::qWaitFor([&] { return s.sync.messageQueue().size() == 2; }, 5000));
        QTest::qWait(50);
        QCOMPARE(s.client->sent.size(), 1);
        QCOMPARE(int(Json::parse(store.values.value(QStringLiteral("hive_message_queue")).toString().toStdString()).size()), 2);

        // The next connection sends the rest, in order.
        s.client->acceptBudget = -1;
        s.client->drop();
        QVERIFY(QTest::qWaitFor([&] { return s.client->sent.size() == 3; }, 5000));
        QStringList bodies;
        for (const QString &c : s.client->sent)
            bodies << QString::fromStdString(
                Json::parse(CryptoJSAES::decryptString(c, kPassPhrase).value().toStdString())["body"].get<std::string>());
        QCOMPARE(bodies, (QStringList{"Soups", "Salads", "Desserts"}));
    }
};

QTEST_GUILESS_MAIN(TestConnection)
#include "tst_connection.moc"
