#include "bill_merge.h"

#include <QCryptographicHash>

#include <algorithm>
#include <tuple>

namespace tablebee::sync {

namespace {

// What makes a line the same line on every device: the time it entered the cart, its dish,
// count and note. Prices are the dish's snapshot and travel with the line.
auto lineKey(const OrderedDish &line)
{
    return std::make_tuple(line.addedAt, line.dish.name, line.dish.category, line.count,
                           line.note.has_value(), line.note.value_or(QString()));
}

bool lineLess(const OrderedDish &a, const OrderedDish &b) { return lineKey(a) < lineKey(b); }

QList<OrderedDish> sortedLines(QList<OrderedDish> lines)
{
    std::stable_sort(lines.begin(), lines.end(), lineLess);
    return lines;
}

// The multiset union of two sorted line lists: a line held n times by one copy and m times by
// the other is held max(n, m) times.
QList<OrderedDish> unionOf(const QList<OrderedDish> &a, const QList<OrderedDish> &b)
{
    QList<OrderedDish> out;
    out.reserve(std::max(a.size(), b.size()));
    auto i = a.cbegin(), j = b.cbegin();
    while (i != a.cend() || j != b.cend()) {
        if (j == b.cend() || (i != a.cend() && lineLess(*i, *j)))
            out.append(*i++);
        else if (i == a.cend() || lineLess(*j, *i))
            out.append(*j++);
        else {
            out.append(*i++);
            ++j;
        }
    }
    return out;
}

bool sameLines(const QList<OrderedDish> &sortedA, const QList<OrderedDish> &sortedB)
{
    return std::equal(sortedA.cbegin(), sortedA.cend(), sortedB.cbegin(), sortedB.cend(),
                      [](const OrderedDish &x, const OrderedDish &y) { return lineKey(x) == lineKey(y); });
}

auto creationKey(const Bill &b)
{
    return std::make_tuple(b.createdAt, b.dateStr, b.staffCode, b.tableNumber, b.generalNote.has_value(),
                           b.generalNote.value_or(QString()));
}

} // namespace

Bill mergeBills(const Bill &a, const Bill &b)
{
    const QList<OrderedDish> linesA = sortedLines(a.orderedDishes);
    const QList<OrderedDish> linesB = sortedLines(b.orderedDishes);
    const bool same = sameLines(linesA, linesB);

    Bill merged = creationKey(b) < creationKey(a) ? b : a;
    merged.id = a.id ? a.id : b.id;
    if (same) {
        // The first copy's line order stays when nothing was added; the total too when both agree.
        merged.orderedDishes = a.orderedDishes;
        merged.billPrice = a.billPrice == b.billPrice ? a.billPrice : Bill::totalOf(linesA);
    } else {
        merged.orderedDishes = unionOf(linesA, linesB);
        merged.billPrice = Bill::totalOf(merged.orderedDishes);
    }
    const int lineCount = int(merged.orderedDishes.size());
    merged.cookedLines = std::min(std::max(a.cookedLineCount(), b.cookedLineCount()), lineCount);
    merged.isCooked = merged.cookedLines > 0 && merged.cookedLines >= lineCount;
    merged.alreadyPaid = a.alreadyPaid || b.alreadyPaid;
    return merged;
}

bool sameBillState(const Bill &a, const Bill &b)
{
    return a.alreadyPaid == b.alreadyPaid && a.isCooked == b.isCooked && a.cookedLineCount() == b.cookedLineCount()
        && sameLines(sortedLines(a.orderedDishes), sortedLines(b.orderedDishes));
}

quint64 linesDigest(const QList<OrderedDish> &lines)
{
    // A sum of per-line hashes: the same for any order of the same lines.
    quint64 sum = 0;
    for (const auto &line : lines) {
        QCryptographicHash h(QCryptographicHash::Sha1);
        const auto key = lineKey(line);
        h.addData(QByteArray::number(std::get<0>(key)));
        for (const QString *text : {&std::get<1>(key), &std::get<2>(key), &std::get<5>(key)}) {
            h.addData(QByteArrayView("\x1f", 1));
            h.addData(text->toUtf8());
        }
        h.addData(QByteArray::number(std::get<3>(key)) + (std::get<4>(key) ? "n" : "-"));
        const QByteArray r = h.result();
        quint64 v = 0;
        for (int i = 0; i < 8; ++i)
            v = (v << 8) | quint8(r[i]);
        sum += v;
    }
    return sum;
}

} // namespace tablebee::sync
