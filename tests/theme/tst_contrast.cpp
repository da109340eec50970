// Every text colour the screens draw against the background it is drawn on, in the light and
// the dark theme, for the default seed and for brand colours a restaurant might pick.

#include "theme/contrast.h"

#include <QTest>

using namespace tablebee::theme;

// Each row of ratio checks contrastRatio against a known value. everyTextPairIsLegible builds
// every text pair of the tonal-spot scheme and the status colours for one seed and theme, and
// measures each pair.
class TestContrast : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void ratio_data()
    {
        QTest::addColumn<quint32>("a");
        QTest::addColumn<quint32>("b");
        QTest::addColumn<double>("expected");
        // The two ends of the range: black on white is the highest ratio there is (21) and a
        // colour on itself is the lowest (1).
        QTest::newRow("black on white") << 0xFF000000u << 0xFFFFFFFFu << 21.0;
        QTest::newRow("same colour") << 0xFF673AB7u << 0xFF673AB7u << 1.0;
        // The earlier green toast with white text, the case that started this check.
        QTest::newRow("white on #4CAF50") << 0xFFFFFFFFu << 0xFF4CAF50u << 2.78;
        // The ratio must not depend on which colour is the text, so swapping the arguments gives
        // the same 2.78.
        QTest::newRow("order does not matter") << 0xFF4CAF50u << 0xFFFFFFFFu << 2.78;
    }
    void ratio()
    {
        QFETCH(quint32, a);
        QFETCH(quint32, b);
        QFETCH(double, expected);
        // The expected values are given to two decimals, hence the 0.01 tolerance; on failure the
        // message shows the ratio actually computed.
        QVERIFY2(qAbs(contrastRatio(a, b) - expected) < 0.01, qPrintable(QString::number(contrastRatio(a, b))));
    }

    void everyTextPairIsLegible_data()
    {
        QTest::addColumn<quint32>("seed");
        QTest::addColumn<bool>("dark");
        const std::pair<const char *, quint32> seeds[] = {
            {"deep purple (default)", 0xFF673AB7u}, {"red brand", 0xFFD32F2Fu},    {"yellow brand", 0xFFFFEB3Bu},
            {"teal brand", 0xFF009688u},            {"near grey", 0xFF808080u},    {"black", 0xFF000000u},
            {"white", 0xFFFFFFFFu},                 {"green brand", 0xFF4CAF50u},
        };
        // Every seed gives two rows, light and dark, so the eight seeds make sixteen rows.
        for (const auto &[name, seed] : seeds) {
            QTest::addRow("%s, light", name) << seed << false;
            QTest::addRow("%s, dark", name) << seed << true;
        }
    }
    void everyTextPairIsLegible()
    {
        QFETCH(quint32, seed);
        QFETCH(bool, dark);
        const auto pairs = textPairs(schemeTonalSpot(seed, dark), statusColors(dark));
        // An empty or cut-short list would pass the 4.5 check with nothing checked; this count
        // keeps that from passing unnoticed.
        QVERIFY(pairs.size() > 40);
        QStringList below;
        // This starts at 21, the highest possible ratio, so the first pair below it takes its
        // place; if every pair were exactly 21, lowestName would stay empty.
        double lowest = 21;
        QString lowestName;
        for (const TextPair &pair : pairs) {
            const double ratio = contrastRatio(pair.text, pair.background);
            if (ratio < lowest) {
                lowest = ratio;
                lowestName = QString::fromStdString(pair.name);
            }
            // Every pair under 4.5:1 is collected rather than failing at the first one, so one run
            // reports all the illegible pairs with their colours.
            if (ratio < 4.5)
                below << QStringLiteral("%1 %2 on %3: %4")
                             .arg(QString::fromStdString(pair.name),
                                  QString::fromStdString(hexFromArgb(pair.text)),
                                  QString::fromStdString(hexFromArgb(pair.background)))
                             .arg(ratio, 0, 'f', 2);
        }
        QVERIFY2(below.isEmpty(), qPrintable(below.join(u'\n')));
        // This is logged on a pass too, showing how much margin the weakest pair has.
        qInfo("lowest pair %s at %.2f:1", qPrintable(lowestName), lowest);
    }
};

QTEST_GUILESS_MAIN(TestContrast)
#include "tst_contrast.moc"
