// The kitchen board's rules that QML only shows: the rows of cards follow the list they lay
// out, and its own colours keep their text readable in both brightnesses.

#include "card_rows.h"
#include "kitchen_colors.h"

#include "theme/contrast.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QStringListModel>
#include <QTest>

using namespace tablebee;

namespace {

/// Each row's cards as CardRange shows them, joined: "a b|c".
QString layout(const CardRows &rows, QAbstractItemModel &list)
{
    QStringList out;
    for (int r = 0; r < rows.rowCount(); ++r) {
        CardRange range;
        range.setSource(&list);
        range.setFirst(rows.index(r).data(CardRows::FirstRole).toInt());
        range.setSize(rows.columns());
        QStringList cards;
        for (int c = 0; c < range.rowCount(); ++c)
            cards.append(range.index(c).data(Qt::DisplayRole).toString());
        out.append(cards.join(u' '));
    }
    return out.join(u'|');
}

} // namespace

class TestKitchenRules : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void rowsFollowTheList()
    {
        QStringListModel list({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
        CardRows rows;
        QAbstractItemModelTester rowsTester(&rows, QAbstractItemModelTester::FailureReportingMode::QtTest);
        rows.setSource(&list);
        rows.setColumns(2);
        QCOMPARE(layout(rows, list), QStringLiteral("a b|c"));

        QSignalSpy reset(&rows, &QAbstractItemModel::modelReset);
        list.insertRows(3, 2);
        list.setData(list.index(3), QStringLiteral("d"));
        list.setData(list.index(4), QStringLiteral("e"));
        QCOMPARE(rows.rowCount(), 3);
        QCOMPARE(layout(rows, list), QStringLiteral("a b|c d|e"));
        list.removeRows(0, 2);
        QCOMPARE(layout(rows, list), QStringLiteral("c d|e"));
        QCOMPARE(reset.size(), 0); // rows came and went at the end, never all at once

        rows.setColumns(3);
        QCOMPARE(layout(rows, list), QStringLiteral("c d e"));
        rows.setColumns(0); // at least one column
        QCOMPARE(layout(rows, list), QStringLiteral("c|d|e"));
    }

    void aRangeShowsItsCardsAsTheListChanges()
    {
        QStringListModel list({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
        CardRange range; // the second row of two columns
        QAbstractItemModelTester tester(&range, QAbstractItemModelTester::FailureReportingMode::QtTest);
        range.setSource(&list);
        range.setSize(2);
        range.setFirst(2);
        const auto cards = [&] {
            QStringList out;
            for (int i = 0; i < range.rowCount(); ++i)
                out.append(range.index(i).data(Qt::DisplayRole).toString());
            return out.join(u' ');
        };
        QCOMPARE(cards(), QStringLiteral("c"));

        // A card after the range's last one joins it without the others being made again.
        QSignalSpy reset(&range, &QAbstractItemModel::modelReset);
        QSignalSpy inserted(&range, &QAbstractItemModel::rowsInserted);
        list.insertRows(3, 1);
        list.setData(list.index(3), QStringLiteral("d"));
        QCOMPARE(cards(), QStringLiteral("c d"));
        QCOMPARE(inserted.size(), 1);
        QCOMPARE(reset.size(), 0);

        // A change inside the range is passed on as a change of that card.
        QSignalSpy changed(&range, &QAbstractItemModel::dataChanged);
        list.setData(list.index(3), QStringLiteral("D"));
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.first().at(0).toModelIndex().row(), 1);
        list.setData(list.index(0), QStringLiteral("A")); // outside: nothing
        QCOMPARE(changed.size(), 1);

        // A card taken out before the range shifts the others in.
        list.removeRows(0, 1);
        QCOMPARE(cards(), QStringLiteral("D"));
        list.removeRows(0, 2);
        QCOMPARE(cards(), QString());
        QCOMPARE(range.rowCount(), 0);
    }

    void coloursKeepTheirTextReadable_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }
    void coloursKeepTheirTextReadable()
    {
        QFETCH(bool, dark);
        const KitchenPalette p = kitchenPalette(dark);
        const std::pair<const char *, std::pair<theme::Argb, theme::Argb>> pairs[] = {
            {"onAging/aging", {p.onAging, p.aging}},
            {"onLate/late", {p.onLate, p.late}},
            {"onAttention/attention", {p.onAttention, p.attention}},
        };
        for (const auto &[name, colours] : pairs) {
            const double ratio = theme::contrastRatio(colours.first, colours.second);
            QVERIFY2(ratio >= 4.5, qPrintable(QStringLiteral("%1: %2:1").arg(QLatin1String(name)).arg(ratio, 0, 'f', 2)));
        }
        // The three ages look different from one another.
        QVERIFY(p.aging != p.late && p.attention != p.late);

        KitchenColors colors;
        QSignalSpy changed(&colors, &KitchenColors::changed);
        colors.setDark(dark);
        QCOMPARE(changed.size(), dark ? 1 : 0);
        QCOMPARE(colors.late(), QColor::fromRgba(p.late));
    }
};

QTEST_GUILESS_MAIN(TestKitchenRules)
#include "tst_kitchen_rules.moc"
