// The role selection's connection step, its refresh callbacks and its status line, over a
// fake messaging port and the real application state.

#include "role_selection.h"

#include "database/database_service.h"
#include "preferences/key_value_store.h"
#include "preferences/preferences_service.h"
#include "sync/hive_protocols.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <QCoro/QCoroSignal>
#include <QCoro/QCoroTask>

using namespace tablebee;

namespace {

class NoSender final : public MessageSender {
public:
    QCoro::Task<void> sendMessage(QString, QString, Json) override { co_return; }
};

class MemoryStore final : public KeyValueStore {
public:
    QHash<QString, QString> values;
    std::optional<QString> getString(const QString &key) override
    {
        return values.contains(key) ? std::optional<QString>(values[key]) : std::nullopt;
    }
    std::optional<qint64> getInt(const QString &key) override
    {
        return values.contains(key) ? std::optional<qint64>(values[key].toLongLong()) : std::nullopt;
    }
    bool setString(const QString &key, const QString &value) override
    {
        values[key] = value;
        return true;
    }
    bool setInt(const QString &key, qint64 value) override { return setString(key, QString::number(value)); }
    bool remove(const QString &key) override { return values.remove(key) > 0; }
};

/// The messaging service as the role selection sees it: records each join and answers it
/// when told to (`finish`), so that a test can act while a join is under way.
class FakeMessaging final : public MessagingPort {
    Q_OBJECT
public:
    MessagingBackend backend = MessagingBackend::none;
    int peers = 0;
    QList<std::optional<QString>> joins;
    RefreshCallbacks callbacks;
    int callbackInstalls = 0;

    MessagingBackend currentBackend() const override { return backend; }
    int peerCount() const override { return peers; }
    QCoro::Task<bool> connect(std::optional<QString> roomName) override
    {
        joins.append(roomName);
        auto answered = qCoro(this, &FakeMessaging::answered);
        const bool ok = co_await answered;
        if (ok)
            backend = MessagingBackend::hive;
        co_return ok;
    }
    void setRefreshCallbacks(RefreshCallbacks c) override
    {
        callbacks = std::move(c);
        ++callbackInstalls;
    }
    void finish(bool ok) { Q_EMIT answered(ok); }

Q_SIGNALS:
    void answered(bool ok);
};

struct Device {
    QTemporaryDir dir;
    DatabaseService db{DatabaseOptions{dir.filePath(QStringLiteral("ordersystem.db")), QStringLiteral("804927"), 1000}};
    MemoryStore store;
    PreferencesService prefs{store};
    NoSender sender;
    AppState state{db, sender, prefs};
    FakeMessaging messaging;
};

} // namespace

class TestRoleSelection : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void roomName_data()
    {
        QTest::addColumn<std::optional<QString>>("wanIp");
        QTest::addColumn<std::optional<QString>>("room");
        QTest::newRow("address") << std::optional<QString>(QStringLiteral("203.0.113.5"))
                                 << std::optional<QString>(QStringLiteral("Kv382_203.0.113.5"));
        QTest::newRow("already a room") << std::optional<QString>(QStringLiteral("Kv382_203.0.113.5"))
                                        << std::optional<QString>(QStringLiteral("Kv382_203.0.113.5"));
        QTest::newRow("empty") << std::optional<QString>(QString()) << std::optional<QString>();
        QTest::newRow("none") << std::optional<QString>() << std::optional<QString>();
    }
    void roomName()
    {
        QFETCH(std::optional<QString>, wanIp);
        QFETCH(std::optional<QString>, room);
        QCOMPARE(roomNameFor(wanIp), room);
    }

    // The eight rules of the step, case by case: what is joined, what the state records
    // afterwards and whether the refresh callbacks were installed.
    void connectionStep_data()
    {
        QTest::addColumn<MessagingBackend>("recorded");
        QTest::addColumn<MessagingBackend>("serviceBackend");
        QTest::addColumn<std::optional<QString>>("wanIp");
        QTest::addColumn<int>("answer"); // -1: the screen goes before the answer
        QTest::addColumn<int>("joins");
        QTest::addColumn<MessagingBackend>("after");
        QTest::addColumn<bool>("callbacks");

        const auto ip = std::optional<QString>(QStringLiteral("203.0.113.5"));
        const auto none = MessagingBackend::none;
        const auto hive = MessagingBackend::hive;
        QTest::newRow("already connected: skipped") << hive << hive << ip << 1 << 0 << hive << false;
        QTest::newRow("service connected: copied") << none << hive << ip << 1 << 0 << hive << false;
        QTest::newRow("joins and installs") << none << none << ip << 1 << 1 << hive << true;
        QTest::newRow("join fails") << none << none << ip << 0 << 1 << none << false;
        QTest::newRow("no address: service names the room") << none << none << std::optional<QString>() << 1 << 1 << hive
                                                             << true;
        QTest::newRow("screen gone while joining") << none << none << ip << -1 << 1 << none << false;
    }
    void connectionStep()
    {
        QFETCH(MessagingBackend, recorded);
        QFETCH(MessagingBackend, serviceBackend);
        QFETCH(std::optional<QString>, wanIp);
        QFETCH(int, answer);
        QFETCH(int, joins);
        QFETCH(MessagingBackend, after);
        QFETCH(bool, callbacks);

        Device d;
        d.state.setMessagingBackend(recorded);
        d.state.setHiveConnected(recorded == MessagingBackend::hive);
        d.state.setWanIp(wanIp);
        d.messaging.backend = serviceBackend;
        auto *screen = new QObject;
        auto *selection = new RoleSelection(d.state, d.messaging, screen);
        QSignalSpy finished(selection, &RoleSelection::connectionStepFinished);
        selection->start();
        selection->start(); // once per screen

        QCOMPARE(d.messaging.joins.size(), joins);
        if (joins > 0) {
            QCOMPARE(d.messaging.joins.constFirst(), roomNameFor(wanIp));
            if (answer < 0)
                delete screen;
            d.messaging.finish(answer > 0);
        }
        // The join's answer reaches the step through the event loop.
        if (answer >= 0)
            QTRY_COMPARE(finished.size(), 1);
        else
            QTest::qWait(20);
        QCOMPARE(d.state.messagingBackend(), after);
        QCOMPARE(d.state.hiveConnected(), after == MessagingBackend::hive);
        QCOMPARE(d.messaging.callbackInstalls, callbacks ? 1 : 0);
        if (answer >= 0)
            delete screen;
    }

    // A callback invalidates its list only while the screen that installed it is shown.
    void callbacksActOnlyWhileShown()
    {
        Device d;
        d.state.setWanIp(QStringLiteral("203.0.113.5"));
        auto *screen = new QObject;
        auto *selection = new RoleSelection(d.state, d.messaging, screen);
        selection->start();
        d.messaging.finish(true);
        QTRY_COMPARE(d.messaging.callbackInstalls, 1);

        d.state.dishes();
        d.state.categories();
        d.state.staff();
        d.state.bills();
        QSignalSpy dishes(&d.state, &AppState::dishesReplaced);
        QSignalSpy categories(&d.state, &AppState::categoriesReplaced);
        QSignalSpy staff(&d.state, &AppState::staffReplaced);
        QSignalSpy bills(&d.state, &AppState::billsReplaced);
        const auto fireAll = [&] {
            d.messaging.callbacks.dishes();
            d.messaging.callbacks.categories();
            d.messaging.callbacks.staff();
            d.messaging.callbacks.bills();
        };
        fireAll();
        QCOMPARE(dishes.size(), 1);
        QCOMPARE(categories.size(), 1);
        QCOMPARE(staff.size(), 1);
        QCOMPARE(bills.size(), 1);

        delete screen;
        fireAll();
        QCOMPARE(dishes.size(), 1);
        QCOMPARE(categories.size(), 1);
        QCOMPARE(staff.size(), 1);
        QCOMPARE(bills.size(), 1);
    }

    void status_data()
    {
        QTest::addColumn<MessagingBackend>("backend");
        QTest::addColumn<std::optional<QString>>("wanIp");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("peerLine");
        const auto ip = std::optional<QString>(QStringLiteral("203.0.113.5"));
        QTest::newRow("hive") << MessagingBackend::hive << ip << QStringLiteral("Online") << true;
        QTest::newRow("local") << MessagingBackend::multipeer << ip << QStringLiteral("Local Network") << true;
        QTest::newRow("none with address") << MessagingBackend::none << ip << QStringLiteral("Connecting...") << false;
        QTest::newRow("none without address") << MessagingBackend::none << std::optional<QString>()
                                              << QStringLiteral("Offline") << false;
    }
    void status()
    {
        QFETCH(MessagingBackend, backend);
        QFETCH(std::optional<QString>, wanIp);
        QFETCH(QString, text);
        QFETCH(bool, peerLine);
        Device d;
        RoleSelection selection(d.state, d.messaging);
        QSignalSpy changed(&selection, &RoleSelection::statusChanged);
        d.state.setWanIp(wanIp);
        d.state.setMessagingBackend(backend);
        d.messaging.peers = 3;
        Q_EMIT d.messaging.peerCountChanged();
        QVERIFY(!changed.isEmpty());
        QCOMPARE(selection.statusText(), text);
        QCOMPARE(selection.showsPeerCount(), peerLine);
        QCOMPARE(selection.peerCountText(), QStringLiteral("3 device(s) connected"));
    }

    void choosingARole()
    {
        Device d;
        RoleSelection selection(d.state, d.messaging);
        const QStringList roles{QStringLiteral("waiter"), QStringLiteral("cook"), QStringLiteral("casher"),
                                QStringLiteral("admin")};
        QStringList offered;
        for (const QVariant &card : RoleSelection::cards())
            offered.append(card.toMap().value(QStringLiteral("role")).toString());
        QCOMPARE(offered, roles);
        for (const QString &role : roles) {
            QVERIFY(selection.navigateToRole(role));
            QCOMPARE(userRoleName(*d.state.currentRole()), role);
        }
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("No station for the role")));
        QVERIFY(!selection.navigateToRole(QStringLiteral("manager")));
        QCOMPARE(userRoleName(*d.state.currentRole()), QStringLiteral("admin"));
    }
};

QTEST_GUILESS_MAIN(TestRoleSelection)
#include "tst_role_selection.moc"
