// The role selection's connection step over a fake messaging port (with its connection state)
// and the real application state. (Its status line is the shared connection indicator.)

#include "role_selection.h"

#include "fakes.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace tablebee;

// Tests the role selection with no screen shown: how a room name comes from the public address,
// the connection step a screen starts, and switching the current role. Each test builds its own
// Device.
class TestRoleSelection : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each row pairs the address the messaging side reports with the room expected. A bare address
    // gets the shared prefix, a name that already carries it comes back unchanged rather than
    // prefixed twice, and an empty or absent address gives no room.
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
        // Comparing optionals means the empty and absent rows demand std::nullopt, so an empty
        // QString would fail here.
        QCOMPARE(roomNameFor(wanIp), room);
    }

    // The rules of the step, case by case: what is joined and how the step ends.
    void connectionStep_data()
    {
        using Phase = ConnectionState::Phase;
        QTest::addColumn<Phase>("before");
        QTest::addColumn<std::optional<QString>>("address");
        QTest::addColumn<int>("answer"); // -1: the screen goes before the answer
        QTest::addColumn<int>("joins");
        QTest::addColumn<Phase>("after");

        const auto ip = std::optional<QString>(QStringLiteral("203.0.113.5"));
        // Already in the room: no join is made, yet the step still finishes once and the phase
        // stays joined.
        QTest::newRow("in the room: skipped") << Phase::joined << ip << 1 << 0 << Phase::joined;
        QTest::newRow("joins") << Phase::offline << ip << 1 << 1 << Phase::joined;
        QTest::newRow("joins while reconnecting") << Phase::connecting << ip << 1 << 1 << Phase::joined;
        QTest::newRow("join fails") << Phase::offline << ip << 0 << 1 << Phase::offline;
        // With no address a join is still attempted once, for roomNameFor of nothing, and
        // answering it as failed leaves the port offline.
        QTest::newRow("no address: the service finds none") << Phase::offline << std::optional<QString>() << 0 << 1
                                                              << Phase::offline;
        QTest::newRow("screen gone while joining") << Phase::offline << ip << -1 << 1 << Phase::offline;
    }
    void connectionStep()
    {
        using Phase = ConnectionState::Phase;
        QFETCH(Phase, before);
        QFETCH(std::optional<QString>, address);
        QFETCH(int, answer);
        QFETCH(int, joins);
        QFETCH(Phase, after);

        Device d;
        d.messaging.state.setPhase(before);
        d.messaging.address = address;
        auto *screen = new QObject;
        auto *selection = new RoleSelection(d.state, d.messaging, screen);
        QSignalSpy finished(selection, &RoleSelection::connectionStepFinished);
        selection->start();
        // The second call must not join again, since every row expects at most one join.
        selection->start(); // once per screen

        QCOMPARE(d.messaging.joins.size(), joins);
        if (joins > 0) {
            QCOMPARE(d.messaging.joins.constFirst(), roomNameFor(address));
            // Whatever the starting phase, a pending join puts the port into connecting until
            // finish answers it.
            QCOMPARE(d.messaging.state.phase(), Phase::connecting);
            // For the -1 row the screen is deleted before finish(false) is called, so the answer
            // arrives after its screen is gone.
            if (answer < 0)
                delete screen;
            d.messaging.finish(answer > 0);
        }
        // The join's answer reaches the step through the event loop; a step whose screen went
        // ends without a word.
        if (answer >= 0) {
            QTRY_COMPARE(finished.size(), 1);
            delete screen;
        } else {
            // A short wait lets any queued answer run, and the spy must still count nothing.
            QTest::qWait(20);
            QCOMPARE(finished.size(), 0);
        }
        QCOMPARE(d.messaging.state.phase(), after);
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
        // The cards offer the four roles in this order, each read from the card map's "role" key.
        QCOMPARE(offered, roles);
        for (const QString &role : roles) {
            QVERIFY(selection.navigateToRole(role));
            QCOMPARE(userRoleName(*d.state.currentRole()), role);
        }
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("No station for the role")));
        // An unknown role is refused with a warning, and admin, set by the last successful call,
        // stays the current role.
        QVERIFY(!selection.navigateToRole(QStringLiteral("manager")));
        QCOMPARE(userRoleName(*d.state.currentRole()), QStringLiteral("admin"));
    }
};

// QTEST_GUILESS_MAIN gives a QCoreApplication, whose event loop carries the join answers that
// QTRY_COMPARE and qWait wait on.
QTEST_GUILESS_MAIN(TestRoleSelection)
#include "tst_role_selection.moc"
