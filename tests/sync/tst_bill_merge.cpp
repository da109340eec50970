// Two copies of a bill merged in any order and any number of times give one bill.

#include "sync/bill_merge.h"

#include <QTest>

#include <algorithm>
#include <numeric>

using namespace tablebee;
using namespace tablebee::sync;

namespace {

constexpr qint64 kT0 = 1765800000000;

OrderedDish line(const char *name, qint64 addedAt, int count = 1, std::optional<QString> note = std::nullopt)
{
    Dish d;
    d.name = QString::fromLatin1(name);
    d.category = QStringLiteral("Main");
    d.price = 2.5;
    d.unit = QStringLiteral("plate");
    return OrderedDish{d, count, std::move(note), addedAt};
}

Bill bill(QList<OrderedDish> lines, bool paid = false, int cooked = 0, bool isCooked = false,
          std::optional<QString> note = std::nullopt)
{
    Bill b;
    b.orderNumber = QStringLiteral("20251215-AAA-001");
    b.staffCode = QStringLiteral("W01");
    b.tableNumber = QStringLiteral("4");
    b.dateStr = QStringLiteral("20251215");
    b.createdAt = kT0;
    b.orderedDishes = std::move(lines);
    b.billPrice = Bill::totalOf(b.orderedDishes);
    b.alreadyPaid = paid;
    b.cookedLines = cooked;
    b.isCooked = isCooked;
    b.generalNote = std::move(note);
    return b;
}

Bill noted(QList<OrderedDish> lines, const char *note)
{
    return bill(std::move(lines), false, 0, false, QString::fromUtf8(note));
}

// The bill as every device should hold it: lines by their identity, flags, count, total.
QString canonical(const Bill &b)
{
    QStringList lines;
    for (const auto &l : b.orderedDishes)
        lines.append(QStringLiteral("%1/%2x%3/%4").arg(l.addedAt).arg(l.dish.name).arg(l.count).arg(l.note.value_or("-")));
    lines.sort();
    return QStringLiteral("%1 paid=%2 cooked=%3 (%4 lines) total=%5 note=%6")
        .arg(lines.join(QLatin1Char(',')))
        .arg(b.alreadyPaid)
        .arg(b.isCooked)
        .arg(b.cookedLineCount())
        .arg(b.billPrice)
        .arg(b.generalNote ? QStringLiteral("[%1]").arg(*b.generalNote) : QStringLiteral("none"));
}

Bill foldAll(const QList<Bill> &copies)
{
    Bill acc = copies.first();
    for (qsizetype i = 1; i < copies.size(); ++i)
        acc = mergeBills(acc, copies[i]);
    return acc;
}

} // namespace

class TestBillMerge : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each row: the copies a device may hear of, and the one bill they must make. Every order
    // of arrival, with every copy heard twice, must make the same bill.
    void anyOrderAnyRepeatOneResult_data()
    {
        QTest::addColumn<QList<Bill>>("copies");
        QTest::addColumn<QString>("expected");

        const auto a = line("Soup", kT0), b = line("Tea", kT0 + 10), c = line("Cake", kT0 + 20),
                   d = line("Rice", kT0 + 20, 2, QStringLiteral("no salt"));
        QTest::newRow("two devices add at once") << QList<Bill>{bill({a}), bill({a, b}), bill({a, c})}
                                                 << canonical(bill({a, b, c}));
        QTest::newRow("same moment, different dish") << QList<Bill>{bill({a, c}), bill({a, d})}
                                                     << canonical(bill({a, c, d}));
        QTest::newRow("a dish ordered twice stays twice") << QList<Bill>{bill({a, b, b}), bill({a, b})}
                                                          << canonical(bill({a, b, b}));
        QTest::newRow("paid stays paid") << QList<Bill>{bill({a}, true), bill({a, b})}
                                         << canonical(bill({a, b}, true));
        QTest::newRow("cooked stays cooked") << QList<Bill>{bill({a, b}, false, 2, true), bill({a, b})}
                                             << canonical(bill({a, b}, false, 2, true));
        QTest::newRow("older device's cooked counts its lines")
            << QList<Bill>{bill({a, b}, false, 0, true), bill({a, b})} << canonical(bill({a, b}, false, 2, true));
        QTest::newRow("a line after ready reopens") << QList<Bill>{bill({a, b}, false, 2, true), bill({a, b, c})}
                                                    << canonical(bill({a, b, c}, false, 2, false));
        QTest::newRow("paid before cooked, cooked later")
            << QList<Bill>{bill({a}, true), bill({a}, false, 1, true), bill({a})} << canonical(bill({a}, true, 1, true));
        // A waiter adding to an open bill appends the note typed in the cart to the bill's.
        QTest::newRow("a note where there was none") << QList<Bill>{bill({a}), noted({a, b}, "no ice")}
                                                     << canonical(noted({a, b}, "no ice"));
        QTest::newRow("an empty note is none") << QList<Bill>{noted({a}, ""), bill({a})} << canonical(bill({a}));
        QTest::newRow("the longer note that starts with the other")
            << QList<Bill>{noted({a}, "window seat"), noted({a, b}, "window seat\nno ice")}
            << canonical(noted({a, b}, "window seat\nno ice"));
        QTest::newRow("two devices add notes at once")
            << QList<Bill>{noted({a}, "window seat"), noted({a, c}, "window seat\nno nuts"),
                           noted({a, b}, "window seat\nno ice")}
            << canonical(noted({a, b, c}, "window seat\nno ice\nno nuts"));
        QTest::newRow("the same note added on both") << QList<Bill>{noted({a, b}, "hot\nhot"), noted({a, c}, "hot\nhot")}
                                                     << canonical(noted({a, b, c}, "hot\nhot"));
        QTest::newRow("the same lines in another order")
            << QList<Bill>{noted({a}, "vegan\nbirthday"), noted({a}, "birthday\nvegan")}
            << canonical(noted({a}, "birthday\nvegan"));
    }
    void anyOrderAnyRepeatOneResult()
    {
        QFETCH(QList<Bill>, copies);
        QFETCH(QString, expected);
        QList<int> order(copies.size());
        std::iota(order.begin(), order.end(), 0);
        do {
            QList<Bill> arrival;
            for (int i : order)
                arrival.append(copies[i]);
            QCOMPARE(canonical(foldAll(arrival)), expected);
            // Every copy again, late: nothing changes.
            arrival.append(arrival);
            const Bill twice = foldAll(arrival);
            QCOMPARE(canonical(twice), expected);
            // Merging in any grouping (one device's merge handed to another) is the same too.
            QCOMPARE(canonical(mergeBills(copies[order.first()], foldAll(arrival.mid(1)))), expected);
            QVERIFY(sameBillState(twice, foldAll(copies)));
        } while (std::next_permutation(order.begin(), order.end()));
    }

    // Three devices that add notes at the same moment: every grouping keeps every line, and
    // the results, merged once more (as the catch-up does), are one note.
    void notesOfThreeAtOnceSettle()
    {
        const std::optional<QString> p = QStringLiteral("window seat"), x = QStringLiteral("window seat\nno ice"),
                                     y = QStringLiteral("window seat\nno nuts"),
                                     z = QStringLiteral("window seat\nno salt\nextra bread");
        const QList<std::optional<QString>> results{
            mergeNotes(mergeNotes(x, y), z), mergeNotes(x, mergeNotes(y, z)), mergeNotes(mergeNotes(x, z), y),
            mergeNotes(mergeNotes(mergeNotes(p, z), y), x)};
        for (const auto &r : results) {
            QStringList lines = r->split(QLatin1Char('\n'));
            QCOMPARE(lines.first(), QStringLiteral("window seat"));
            lines.sort();
            QCOMPARE(lines, (QStringList{"extra bread", "no ice", "no nuts", "no salt", "window seat"}));
            // Within one device's note its lines keep their order.
            QVERIFY(r->indexOf(QStringLiteral("no salt\nextra bread")) > 0);
        }
        const auto settled = mergeNotes(results[0], results[2]);
        for (const auto &r : results) {
            QCOMPARE(mergeNotes(settled, r), settled);
            QCOMPARE(mergeNotes(r, settled), settled);
        }
        QCOMPARE(mergeNotes(results[2], results[0]), settled);
        QCOMPARE(mergeNotes(std::nullopt, std::nullopt), std::nullopt);
        QCOMPARE(mergeNotes(QString(), std::nullopt), std::nullopt);
    }

    void keepsWhatWasStored()
    {
        const auto a = line("Soup", kT0 + 50), b = line("Tea", kT0);
        Bill stored = bill({a, b});
        stored.id = 7;
        stored.billPrice = 99.0; // a total this device wrote stays while the lines agree
        const Bill received = bill({b, a});
        const Bill merged = mergeBills(stored, received);
        QCOMPARE(merged.id, std::optional<qint64>(7));
        QCOMPARE(merged.orderedDishes.first().dish.name, QStringLiteral("Soup"));
        QCOMPARE(merged.billPrice, 2.5 * 2); // the copies disagree on the total: the lines' sum
        QCOMPARE(mergeBills(stored, stored).billPrice, 99.0);
        QVERIFY(sameBillState(merged, received));
        QCOMPARE(linesDigest(stored.orderedDishes), linesDigest(received.orderedDishes));
        QVERIFY(linesDigest({a}) != linesDigest({a, a}));
        QVERIFY(linesDigest({line("Soup", kT0, 1)}) != linesDigest({line("Soup", kT0, 2)}));
        // The catch-up compares the note too; a bill without one keeps the digest of its lines.
        QCOMPARE(contentDigest(stored), linesDigest(stored.orderedDishes));
        QCOMPARE(contentDigest(noted({a, b}, "")), linesDigest(stored.orderedDishes));
        QVERIFY(contentDigest(noted({a, b}, "no ice")) != contentDigest(noted({a, b}, "no ice\nno salt")));
        QVERIFY(!sameBillState(noted({a, b}, "no ice"), received));
    }
};

QTEST_GUILESS_MAIN(TestBillMerge)
#include "tst_bill_merge.moc"
