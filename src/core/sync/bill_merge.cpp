#include "bill_merge.h"

#include <QCryptographicHash>
#include <QHash>
#include <QStringList>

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
    return std::make_tuple(b.createdAt, b.dateStr, b.staffCode, b.tableNumber);
}

quint64 first8(const QByteArray &r)
{
    quint64 v = 0;
    for (int i = 0; i < 8; ++i)
        v = (v << 8) | quint8(r[i]);
    return v;
}

using LineCounts = QHash<QString, int>;

LineCounts countsOf(const QStringList &lines)
{
    LineCounts out;
    for (const auto &l : lines)
        ++out[l];
    return out;
}

// Whether `big` holds every line of `small` at least as many times.
bool holds(const LineCounts &big, const LineCounts &small)
{
    for (auto it = small.cbegin(); it != small.cend(); ++it)
        if (big.value(it.key()) < it.value())
            return false;
    return true;
}

QString noteText(const std::optional<QString> &note) { return note.value_or(QString()); }

} // namespace

std::optional<QString> mergeNotes(const std::optional<QString> &a, const std::optional<QString> &b)
{
    const QString ta = noteText(a), tb = noteText(b);
    if (ta.isEmpty() && tb.isEmpty())
        return std::nullopt;
    if (tb.isEmpty() || ta == tb)
        return ta;
    if (ta.isEmpty())
        return tb;
    const QStringList la = ta.split(QLatin1Char('\n')), lb = tb.split(QLatin1Char('\n'));
    const LineCounts ca = countsOf(la), cb = countsOf(lb);
    const bool aHoldsB = holds(ca, cb), bHoldsA = holds(cb, ca);
    if (aHoldsB && bHoldsA)
        return ta < tb ? ta : tb;
    if (aHoldsB)
        return ta;
    if (bHoldsA)
        return tb;

    qsizetype common = 0;
    while (common < la.size() && common < lb.size() && la[common] == lb[common])
        ++common;
    const QStringList restA = la.mid(common), restB = lb.mid(common);
    const bool aFirst = restA.join(QLatin1Char('\n')) < restB.join(QLatin1Char('\n'));
    QStringList out = la.mid(0, common) + (aFirst ? restA : restB);
    const QStringList &second = aFirst ? restB : restA;
    // The union of the two as line counts: a line of the other rest goes in when the note
    // holds it fewer times than the other does up to there.
    LineCounts have = countsOf(out);
    LineCounts wanted = countsOf(la.mid(0, common));
    for (const auto &line : second) {
        if (++wanted[line] > have.value(line)) {
            out.append(line);
            ++have[line];
        }
    }
    return out.join(QLatin1Char('\n'));
}

namespace {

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
    merged.generalNote = mergeNotes(a.generalNote, b.generalNote);
    return merged;
}

bool sameBillState(const Bill &a, const Bill &b)
{
    return a.alreadyPaid == b.alreadyPaid && a.isCooked == b.isCooked && a.cookedLineCount() == b.cookedLineCount()
        && noteText(a.generalNote) == noteText(b.generalNote)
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
        sum += first8(h.result());
    }
    return sum;
}

quint64 contentDigest(const Bill &bill)
{
    const QString note = noteText(bill.generalNote);
    if (note.isEmpty())
        return linesDigest(bill.orderedDishes);
    return linesDigest(bill.orderedDishes)
        + first8(QCryptographicHash::hash("note\x1f" + note.toUtf8(), QCryptographicHash::Sha1));
}

} // namespace tablebee::sync
