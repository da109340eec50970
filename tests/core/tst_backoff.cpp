// The delays between attempts: doubling from the first to the cap, a fifth either way with
// jitter, counted, and started again after a reset.

#include "util/backoff.h"

#include <QTest>

using namespace tablebee;
using namespace std::chrono_literals;

class TestBackoff : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void delays_data()
    {
        QTest::addColumn<int>("firstMs");
        QTest::addColumn<int>("capMs");
        QTest::addColumn<QList<int>>("nominal");
        QTest::newRow("reconnection") << 3000 << 60000 << QList<int>{3000, 6000, 12000, 24000, 48000, 60000, 60000};
        QTest::newRow("cap below the second") << 10 << 15 << QList<int>{10, 15, 15};
        QTest::newRow("first at the cap") << 40 << 40 << QList<int>{40, 40};
    }
    void delays()
    {
        QFETCH(int, firstMs);
        QFETCH(int, capMs);
        QFETCH(QList<int>, nominal);
        const std::chrono::milliseconds first(firstMs), cap(capMs);
        // Without jitter the nominal delays; with it, the draw's ends give nominal ∓ a fifth.
        Backoff plain(first, cap, false);
        Backoff low(first, cap, true, [](qint64) { return qint64(0); });
        Backoff high(first, cap, true, [](qint64 bound) { return bound; });
        for (int i = 0; i < nominal.size(); ++i) {
            const qint64 n = nominal[i];
            QCOMPARE(plain.next().count(), n);
            QCOMPARE(low.next().count(), n - n / 5);
            QCOMPARE(high.next().count(), n + n / 5);
            QCOMPARE(plain.attempts(), i + 1);
            QCOMPARE(plain.last().count(), n);
        }
        // Many attempts later the delay stays at the cap (no overflow past twenty doublings).
        for (int i = 0; i < 100; ++i)
            (void)plain.next();
        QCOMPARE(plain.next(), cap);
        plain.reset();
        QCOMPARE(plain.attempts(), 0);
        QCOMPARE(plain.next(), first);
    }

    void realJitterStaysWithinAFifth()
    {
        Backoff b(1000ms, 1000ms, true);
        for (int i = 0; i < 200; ++i) {
            const auto d = b.next();
            QVERIFY2(d >= 800ms && d <= 1200ms, qPrintable(QString::number(d.count())));
        }
    }
};

QTEST_GUILESS_MAIN(TestBackoff)
#include "tst_backoff.moc"
