/*
 * Runs the order placement's send procedure against a real Station, one data row per case.
 * send_data pairs a Send, the waiter's input with defaults for the usual case, with an Expected
 * outcome. send gives table 4 a second open bill and fills the cart, then calls
 * OrderPlacement::send and answers choiceNeeded as the row says. After finished it compares the
 * outcome, the error signal count, the announced titles, the cart, the bills model's row changes
 * and, for a created or appended order, the stored bill.
 */
#include "appstate_fixture.h"
#include "model_watch.h"
#include "order_placement.h"

#include "util/date_utils.h"
#include "util/money.h"

#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

using namespace tablebee;
using namespace tablebee::testing;

namespace {

// A second open bill for table 4, added in send(); the choice list must name it first, as the
// newer one.
const QString kNewerOpenBill = QStringLiteral("20241123-004");

/// What the waiter does when asked to choose among the table's open bills.
enum class Answer { none, cancel, newOrder, older, olderCookedMeanwhile };

// Defaults describe a logged-in waiter sending two cart lines to table 4, which has open bills;
// each row overrides only what it tests, by designated initializers.
struct Send {
    int cartLines = 2;
    bool loggedIn = true;
    QString table = QStringLiteral("4");
    QString note = {};
    Answer answer = Answer::none;
    // When set, today's stored sequence becomes 999, so the next number would be the day's 1000th
    // and is refused.
    bool dayIsFull = false;
    std::optional<QString> billNote = {}; ///< the open bill's general note before
    bool numberTaken = false; ///< the next number is stored already (another device, this id)
    double soupPrice = 5.0;   ///< the second line's dish (an old menu may hold any price)
};

// Filled positionally in the rows; message must equal outcome.message exactly, translations
// included.
struct Expected {
    OrderOutcome::Status status;
    QString message;
    QStringList sent;   ///< titles announced
    bool cartKept;
    int billsInserted;  ///< rows the bills model gained
    int billsChanged;
    std::optional<QString> note = {}; ///< the stored (and announced) bill's general note
};

} // namespace

// QTest::addColumn and QFETCH carry the column values as QVariant, so both structs must be
// registered metatypes.
Q_DECLARE_METATYPE(Send)
Q_DECLARE_METATYPE(Expected)
Q_DECLARE_METATYPE(Answer)

class TestOrderPlacement : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        // Standard paths point at test locations, so the database and settings the fixture creates
        // stay apart from a user's own.
        QStandardPaths::setTestModeEnabled(true);
        // The English catalogue is loaded so the qtTrId texts built in the rows match what the
        // placement reports.
        QVERIFY(useCatalogue(QStringLiteral("en")));
    }

    // The send procedure as the waiter's Send button runs it, over the cart: checks, the
    // table's open bills, the choice, a new or appended bill, and what the screen shows.
    void send_data()
    {
        QTest::addColumn<Send>("send");
        QTest::addColumn<Expected>("expected");
        using S = OrderOutcome::Status;
        const QStringList none;
        // Detailed failures are this text, then ": ", then the detail.
        const QString failed = qtTrId("orderFailed");

        // Every refusal leaves the cart as it was, adds no bill and changes none.
        QTest::newRow("empty cart") << Send{.cartLines = 0}
                                    << Expected{S::Refused, qtTrId("cartIsEmpty"), none, true, 0, 0};
        QTest::newRow("blank table") << Send{.table = QStringLiteral("   ")}
                                     << Expected{S::Refused, qtTrId("pleaseEnterTableNumber"), none, true, 0, 0};
        QTest::newRow("nobody logged in") << Send{.loggedIn = false}
                                          << Expected{S::Refused, qtTrId("noStaffSelected"), none, true, 0, 0};
        // " 12 " is trimmed to a table with no open bill, so no choice is asked; a note of spaces
        // only stores no note, as expected.note stays empty.
        QTest::newRow("new table, trimmed") << Send{.table = QStringLiteral(" 12 "), .note = QStringLiteral("  ")}
                                            << Expected{S::Created, qtTrId("orderSucceeded"), {"orderMade"}, false, 1, 0};
        // Table numbers are compared as text, so "04" finds none of table 4's open bills and a new
        // bill is made.
        QTest::newRow("05 is not 5") << Send{.table = QStringLiteral("04")}
                                     << Expected{S::Created, qtTrId("orderSucceeded"), {"orderMade"}, false, 1, 0};
        QTest::newRow("append to the older open bill")
            << Send{.answer = Answer::older}
            << Expected{S::Appended, qtTrId("itemsAddedToOrder").arg(kOpenBill), {"orderChanged"}, false, 0, 1};
        // The note loses its outer spaces and newline before it becomes the bill's first note.
        QTest::newRow("append a note to a bill without one")
            << Send{.note = QStringLiteral("  no ice \n"), .answer = Answer::older}
            << Expected{S::Appended, qtTrId("itemsAddedToOrder").arg(kOpenBill), {"orderChanged"}, false, 0, 1,
                        QStringLiteral("no ice")};
        // An appended note goes after the bill's existing one, separated by a newline.
        QTest::newRow("append a note to the bill's note")
            << Send{.note = QStringLiteral("no ice"), .answer = Answer::older, .billNote = QStringLiteral("window seat")}
            << Expected{S::Appended, qtTrId("itemsAddedToOrder").arg(kOpenBill), {"orderChanged"}, false, 0, 1,
                        QStringLiteral("window seat\nno ice")};
        QTest::newRow("a blank note keeps the bill's note")
            << Send{.note = QStringLiteral("   "), .answer = Answer::older, .billNote = QStringLiteral("window seat")}
            << Expected{S::Appended, qtTrId("itemsAddedToOrder").arg(kOpenBill), {"orderChanged"}, false, 0, 1,
                        QStringLiteral("window seat")};
        QTest::newRow("new order with a note")
            << Send{.table = QStringLiteral("12"), .note = QStringLiteral(" no ice ")}
            << Expected{S::Created, qtTrId("orderSucceeded"), {"orderMade"}, false, 1, 0, QStringLiteral("no ice")};
        QTest::newRow("new order although bills are open")
            << Send{.answer = Answer::newOrder}
            << Expected{S::Created, qtTrId("orderSucceeded"), {"orderMade"}, false, 1, 0};
        // Cancelling yields no message and no error, and the cart is kept for another try.
        QTest::newRow("choice cancelled") << Send{.answer = Answer::cancel}
                                          << Expected{S::Cancelled, QString(), none, true, 0, 0};
        // The chosen bill is marked cooked after the choice was offered, so appending to it fails.
        QTest::newRow("bill cooked while choosing") << Send{.answer = Answer::olderCookedMeanwhile}
                                                    << Expected{S::Failed, failed, none, true, 0, 0};
        // A new id is expected, ending in -001, while the stored bill keeps its table.
        QTest::newRow("next number stored already: a new id")
            << Send{.table = QStringLiteral("12"), .numberTaken = true}
            << Expected{S::Created, qtTrId("orderSucceeded"), {"orderMade"}, false, 1, 0};
        // What the rules of every device refuse is not sent from here either.
        const QString invalid = failed + QStringLiteral(": ") + qtTrId("invalid");
        // 51 characters against a limit of 50; the note's limit is 2000.
        QTest::newRow("table number too long") << Send{.table = QString(51, u'4')}
                                               << Expected{S::Refused, qtTrId("textTooLong").arg(50), none, true, 0, 0};
        QTest::newRow("note too long") << Send{.table = QStringLiteral("12"), .note = QString(2001, u'n')}
                                       << Expected{S::Refused, qtTrId("textTooLong").arg(2000), none, true, 0, 0};
        // Prices below zero or as large as 1e308 are refused before anything is stored.
        QTest::newRow("a dish of a negative price") << Send{.table = QStringLiteral("12"), .soupPrice = -5.0}
                                                    << Expected{S::Refused, invalid, none, true, 0, 0};
        QTest::newRow("a dish of a 1e308 price") << Send{.table = QStringLiteral("12"), .soupPrice = 1e308}
                                                 << Expected{S::Refused, invalid, none, true, 0, 0};
        QTest::newRow("the 1000th order of the day")
            << Send{.table = QStringLiteral("12"), .dayIsFull = true}
            << Expected{S::Failed, failed + QStringLiteral(": ") + qtTrId("dailyOrderLimitReached"), none, true, 0, 0};
    }

    void send()
    {
        QFETCH(Send, send);
        QFETCH(Expected, expected);
        Station here;
        QVERIFY(here.prepare());
        // With this bill, table 4 has two open bills, so rows that answer a choice get one.
        QVERIFY(wait(here.db.addBill(makeBill(kNewerOpenBill)))); // table 4 has two open bills
        if (send.billNote) {
            Bill open = makeBill(kOpenBill);
            open.generalNote = send.billNote;
            QVERIFY(wait(here.db.updateBill(open)));
        }
        // The number this device would take first today under id ABC; it is stored beforehand for
        // table 77 to force a collision.
        const QString taken = AppDateUtils::getCurrentDateStr() + QStringLiteral("-ABC-001");
        if (send.numberTaken) {
            here.store.values[QStringLiteral("device_id")] = QStringLiteral("ABC");
            QVERIFY(wait(here.db.addBill(makeBill(taken, QStringLiteral("77")))));
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("device id ABC is another device's too")));
        }
        // The bills are reloaded and awaited, one row more when the taken number was stored, so
        // the ModelWatch below starts from a settled model and counts only what sending does.
        here.app.invalidateBills();
        QTRY_COMPARE(here.app.bills().items().size(), send.numberTaken ? 4 : 3);
        if (send.dayIsFull) {
            here.store.values[QStringLiteral("order_last_date")] = AppDateUtils::getCurrentDateStr();
            here.store.values[QStringLiteral("order_sequence")] = QStringLiteral("999");
        }
        OrderNumberGenerator numbers(here.store);
        OrderPlacement placement(here.app, numbers);
        if (send.loggedIn)
            here.app.setCurrentStaff(Staff{{}, QStringLiteral("Ana"), QStringLiteral("W01"), {}});
        CurrentOrderNotifier &cart = here.app.currentOrder();
        // The cake's 4.35 menu price gives way to its 2.675 promo price, which exercises rounding
        // to cents.
        Dish cake = makeDish(QStringLiteral("Cake"), QStringLiteral("Dessert"), 4.35);
        cake.promoPrice = 2.675;
        if (send.cartLines > 0) {
            cart.addDish(cake);
            cart.addDish(cake);
        }
        if (send.cartLines > 1)
            cart.addDish(makeDish(QStringLiteral("Soup"), QStringLiteral("Main"), send.soupPrice));
        // The cart is copied before sending, because a successful send empties it.
        const QList<OrderedDish> lines = cart.lines();
        ModelWatch bills(here.app.bills().model());

        QSignalSpy choice(&placement, &OrderPlacement::choiceNeeded);
        QSignalSpy finished(&placement, &OrderPlacement::finished);
        QSignalSpy errors(&here.app, &AppState::errorOccurred);
        // send returns a positive id for this request; a second call while the first is busy
        // returns 0 and starts nothing.
        const int id = placement.send(send.table, send.note);
        QVERIFY(id > 0);
        QVERIFY(placement.busy());
        QCOMPARE(placement.send(send.table, send.note), 0); // a second tap while busy
        if (send.answer != Answer::none) {
            QTRY_COMPARE(choice.size(), 1);
            // The first argument of choiceNeeded lists the open bills to choose from.
            const QVariantList open = choice.first().first().toList();
            QCOMPARE(open.size(), 2);
            QCOMPARE(open.at(0).value<Bill>().orderNumber, kNewerOpenBill); // newest first
            QVERIFY(placement.busy());
            switch (send.answer) {
            case Answer::cancel: placement.cancelChoice(); break;
            case Answer::newOrder: placement.chooseNewOrder(); break;
            // The bill becomes cooked before it is chosen; the warning this provokes is accepted
            // whatever its text, and the case then goes on as an ordinary choice of that bill.
            case Answer::olderCookedMeanwhile:
                QVERIFY(wait(here.db.markBillAsCooked(kOpenBill)));
                QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(".")));
                [[fallthrough]];
            case Answer::older: placement.chooseBill(kOpenBill); break;
            case Answer::none: break;
            }
        }
        QTRY_COMPARE(finished.size(), 1);
        QCOMPARE(choice.size(), send.answer == Answer::none ? 0 : 1);
        // finished carries the request id and whether the order was created or appended.
        QCOMPARE(finished.first(), (QList<QVariant>{id, expected.status == OrderOutcome::Status::Created ||
                                                          expected.status == OrderOutcome::Status::Appended}));
        QVERIFY(!placement.busy());
        const OrderOutcome &outcome = placement.outcome();
        QCOMPARE(outcome.status, expected.status);
        QCOMPARE(outcome.message, expected.message);
        // Failures reach the one error sink; success and a cancelled choice do not.
        QCOMPARE(errors.size(), outcome.ok() || expected.status == OrderOutcome::Status::Cancelled ? 0 : 1);
        QStringList sent;
        for (const auto &m : here.sender.sent)
            sent << m.title;
        QCOMPARE(sent, expected.sent);
        QCOMPARE(cart.lines().size(), expected.cartKept ? lines.size() : 0);
        QCOMPARE(bills.inserted, expected.billsInserted);
        QCOMPARE(bills.changed, expected.billsChanged);
        // A placed order only inserts or changes rows; a reset or removal would lose the list's
        // position.
        QCOMPARE(bills.resets + bills.removed, 0);

        if (expected.status == OrderOutcome::Status::Created) {
            const auto stored = storedBill(here.db, outcome.orderNumber);
            QVERIFY(stored);
            QCOMPARE(stored->tableNumber, send.table.trimmed());
            QCOMPARE(stored->generalNote, expected.note);
            QCOMPARE(stored->staffCode, QStringLiteral("W01"));
            QCOMPARE(stored->orderedDishes.size(), lines.size());
            // Cake twice at 2.675 (2.68) and, with two lines, soup at 5: added in cents.
            QCOMPARE(stored->billPrice, send.cartLines == 2 ? 10.36 : 5.36);
            QCOMPARE(outcome.totalText(), money::text(stored->billPrice));
        }
        if (expected.status == OrderOutcome::Status::Appended) {
            const auto stored = storedBill(here.db, kOpenBill);
            // The open bill already held one dish worth 4.0, so the appended cart adds its lines
            // and 10.36.
            QCOMPARE(stored->orderedDishes.size(), 1 + lines.size());
            // Appended dishes keep the times they were added to the cart, not the time of sending.
            QCOMPARE(stored->orderedDishes.last().addedAt, lines.last().addedAt); // the cart's own times
            QCOMPARE(stored->billPrice, 4.0 + 10.36);
            QCOMPARE(stored->generalNote, expected.note);
            // The announcement carries the bill as JSON under "bill", and its note must match the
            // stored one.
            const auto announced = Bill::fromJson(here.sender.sent.first().userInfo["bill"]);
            QVERIFY(announced);
            QCOMPARE(announced->generalNote, expected.note);
        }
        if (send.dayIsFull)
            QCOMPARE(outcome.detail, OrderNumberGenerator::limitMessage());
        if (send.numberTaken) {
            QVERIFY(outcome.orderNumber != taken);
            // The number clash is resolved by another device id, so the sequence still starts at
            // -001.
            QVERIFY(outcome.orderNumber.endsWith(QLatin1String("-001")));
            QCOMPARE(storedBill(here.db, taken)->tableNumber, QStringLiteral("77")); // left as it was
        }
    }
};

QTEST_GUILESS_MAIN(TestOrderPlacement)
#include "tst_order_placement.moc"
