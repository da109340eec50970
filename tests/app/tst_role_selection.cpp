// The role selection's connection step and its refresh callbacks, over a fake messaging port
// and the real application state. (Its status line is the shared connection indicator.)

#include "role_selection.h"

#include "fakes.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace tablebee;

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
