/*
 * Builds and reads the JSON of the four catch-up messages and does the comparisons behind them. A
 * bill is reduced to a mark (line count, content digest, cooked count, paid flag). Marks are
 * hashed and summed into one digest per day, so two devices can compare whole days with a few
 * numbers before any bills move. compare then splits differing marks into bills to push and bills
 * to ask for. Each reader checks shape and size limits and fails the whole message with a reason.
 * The builders split lists into bounded messages.
 */
#include "catch_up_messages.h"

#include "bill_merge.h"
#include "records/record_rules.h"
#include "util/logging.h"

#include <QCryptographicHash>

#include <QSet>

namespace tablebee::sync {

namespace {

// 16 lowercase hex digits, zero-padded, so fromHex can demand an exact length.
QString hex(quint64 v) { return QStringLiteral("%1").arg(v, 16, 16, QLatin1Char('0')); }

// Accepts only a 16-character string that parses as base-16 unsigned; anything else is nullopt.
std::optional<quint64> fromHex(const Json &j)
{
    if (!j.is_string() || j.get_ref<const std::string &>().size() != 16)
        return std::nullopt;
    bool ok = false;
    const quint64 v = QString::fromStdString(j.get<std::string>()).toULongLong(&ok, 16);
    return ok ? std::optional<quint64>(v) : std::nullopt;
}

// SHA-1 over the order number and the mark's fields joined by a separator character. The first 8
// bytes of the hash are read big-endian into a 64-bit value.
quint64 markHash(const BillMark &m)
{
    QCryptographicHash h(QCryptographicHash::Sha1);
    h.addData(m.orderNumber.toUtf8());
    h.addData(QStringLiteral("\x1f%1\x1f%2\x1f%3\x1f%4").arg(m.lines).arg(hex(m.linesDigest)).arg(m.cookedLines).arg(m.paid).toUtf8());
    const QByteArray r = h.result();
    quint64 v = 0;
    for (int i = 0; i < 8; ++i)
        v = (v << 8) | quint8(r[i]);
    return v;
}

// A day must be a non-empty string of at most 16 UTF-16 code units.
std::optional<QString> dayText(const Json &j)
{
    if (!j.is_string())
        return std::nullopt;
    const QString day = fromStd(j.get_ref<const std::string &>());
    if (day.isEmpty() || day.size() > 16)
        return std::nullopt;
    return day;
}

// Null when info is not an object or lacks the key, so callers never index a non-object.
const Json *member(const Json &info, const char *key)
{
    if (!info.is_object())
        return nullptr;
    auto it = info.find(key);
    return it == info.end() ? nullptr : &*it;
}

Json withAction(const char *action)
{
    Json j = Json::object();
    j["action"] = action;
    return j;
}

// A count is an integer from 0 to 16777216 inclusive, small enough for the int casts that follow.
bool isCount(const Json &j) { return j.is_number_integer() && j.get<qint64>() >= 0 && j.get<qint64>() <= (1 << 24); }

} // namespace

// The digest also covers the note, so two copies differing only in their note still differ here.
BillMark markOf(const Bill &bill)
{
    return BillMark{bill.orderNumber, int(bill.orderedDishes.size()), contentDigest(bill),
                    bill.cookedLineCount(), bill.alreadyPaid};
}

// The mark hashes are added with 64-bit unsigned wraparound, so the day digest does not depend on
// mark order. A day with no marks gets count 0 and digest 0.
Summary summaryOf(const DayIndex &index)
{
    Summary out;
    for (const auto &[day, marks] : index) {
        DaySummary s;
        s.count = int(marks.size());
        for (const auto &m : marks)
            s.digest += markHash(m);
        out.emplace(day, s);
    }
    return out;
}

// A day missing from mine is listed only when the peer has bills for it. A day the peer reports
// with count 0 is treated as one both devices lack.
QStringList differingDays(const Summary &mine, const Summary &theirs)
{
    QStringList out;
    for (const auto &[day, s] : mine) {
        auto it = theirs.find(day);
        if (it == theirs.end() || !(it->second == s))
            out.append(day);
    }
    for (const auto &[day, s] : theirs)
        if (!mine.contains(day) && s.count > 0)
            out.append(day);
    return out;
}

// Only days present in theirs are examined. For each of those days, bills they lack are pushed and
// bills this device lacks are wanted.
Comparison compare(const DayIndex &mine, const DayIndex &theirs)
{
    Comparison out;
    for (const auto &[day, theirMarks] : theirs) {
        QHash<QString, const BillMark *> here;
        if (auto it = mine.find(day); it != mine.end())
            for (const auto &m : it->second)
                here.insert(m.orderNumber, &m);
        QSet<QString> seen;
        for (const auto &t : theirMarks) {
            seen.insert(t.orderNumber);
            const BillMark *m = here.value(t.orderNumber);
            if (!m) {
                out.want.append(t.orderNumber);
                continue;
            }
            // Equal marks need nothing in either direction.
            if (*m == t)
                continue;
            // Different lines: each side may hold one the other lacks.
            const bool linesDiffer = m->lines != t.lines || m->linesDigest != t.linesDigest;
            // A bill is pushed when this copy may be ahead: other lines, more cooked lines, or
            // paid here only. With other lines it is both pushed and wanted, since the merge keeps
            // the union.
            if (linesDiffer || m->cookedLines > t.cookedLines || (m->paid && !t.paid))
                out.push.append(t.orderNumber);
            if (linesDiffer || t.cookedLines > m->cookedLines || (t.paid && !m->paid))
                out.want.append(t.orderNumber);
        }
        // Bills this device holds for the day that the peer's index does not list are pushed.
        for (auto it = here.cbegin(); it != here.cend(); ++it)
            if (!seen.contains(it.key()))
                out.push.append(it.key());
    }
    return out;
}

Json summaryInfo(const Summary &summary)
{
    Json j = withAction(title::catchUpSummary);
    Json days = Json::array();
    for (const auto &[day, s] : summary)
        days.push_back(Json::array({toStd(day), s.count, toStd(hex(s.digest))}));
    j["days"] = std::move(days);
    return j;
}

Result<Summary> readSummary(const Json &userInfo)
{
    const Json *days = member(userInfo, "days");
    if (!days || !days->is_array())
        return fail(QStringLiteral("no \"days\" list"));
    // The day count is capped before any parsing, so an oversized list is refused cheaply.
    if (days->size() > size_t(kMaxDays))
        return fail(QStringLiteral("too many days"));
    Summary out;
    for (const Json &e : *days) {
        if (!e.is_array() || e.size() != 3)
            return fail(QStringLiteral("a day is not [date, count, digest]"));
        const auto day = dayText(e[0]);
        const auto digest = fromHex(e[2]);
        if (!day || !isCount(e[1]) || !digest)
            return fail(QStringLiteral("a day is not [date, count, digest]"));
        // A repeated day keeps its last entry.
        out[*day] = DaySummary{int(e[1].get<qint64>()), *digest};
    }
    return out;
}

// Whole days are packed into messages. A new message starts when the next day would exceed
// perMessage and the current one already has marks. With 2000 per message, days of 1500 and 800
// marks go into two messages. A single day of 2500 marks travels alone in one message of 2500. An
// empty index gives no message.
std::vector<Json> indexInfos(const DayIndex &index, int perMessage)
{
    std::vector<Json> out;
    Json days = Json::array();
    size_t inMessage = 0;
    auto close = [&] {
        Json j = withAction(title::catchUpIndex);
        j["days"] = std::move(days);
        out.push_back(std::move(j));
        days = Json::array();
        inMessage = 0;
    };
    for (const auto &[day, marks] : index) {
        if (inMessage > 0 && inMessage + marks.size() > size_t(perMessage))
            close();
        Json bills = Json::array();
        for (const auto &m : marks)
            bills.push_back(Json::array({toStd(m.orderNumber), m.lines, toStd(hex(m.linesDigest)), m.cookedLines, m.paid}));
        Json d = Json::object();
        d["date"] = toStd(day);
        d["bills"] = std::move(bills);
        days.push_back(std::move(d));
        inMessage += marks.size();
    }
    if (!days.empty())
        close();
    return out;
}

Result<DayIndex> readIndex(const Json &userInfo)
{
    const Json *days = member(userInfo, "days");
    if (!days || !days->is_array())
        return fail(QStringLiteral("no \"days\" list"));
    if (days->size() > size_t(kMaxDays))
        return fail(QStringLiteral("too many days"));
    DayIndex out;
    size_t total = 0;
    for (const Json &d : *days) {
        const Json *date = member(d, "date");
        const Json *bills = member(d, "bills");
        const auto day = date ? dayText(*date) : std::nullopt;
        if (!day || !bills || !bills->is_array())
            return fail(QStringLiteral("a day lacks its date or bills"));
        total += bills->size();
        // The bill limit is checked against the running total over all days, before the day's
        // marks are read.
        if (total > size_t(kMaxIndexBills))
            return fail(QStringLiteral("too many bills"));
        // A date listed twice adds its marks to the same day.
        auto &marks = out[*day];
        for (const Json &b : *bills) {
            if (!b.is_array() || b.size() != 5 || !b[0].is_string() || !isCount(b[1]) || !isCount(b[3]) || !b[4].is_boolean())
                return fail(QStringLiteral("a bill is not [number, lines, digest, cooked, paid]"));
            const auto digest = fromHex(b[2]);
            if (!digest)
                return fail(QStringLiteral("a bill's digest is not 16 hex digits"));
            marks.push_back(BillMark{fromStd(b[0].get<std::string>()), int(b[1].get<qint64>()), *digest,
                                     int(b[3].get<qint64>()), b[4].get<bool>()});
        }
    }
    return out;
}

// Fixed-size chunks: 1201 numbers at 500 per message give messages of 500, 500 and 201. An empty
// list gives no message.
std::vector<Json> wantInfos(const QStringList &orderNumbers, int perMessage)
{
    std::vector<Json> out;
    for (qsizetype from = 0; from < orderNumbers.size(); from += perMessage) {
        Json j = withAction(title::catchUpWant);
        Json list = Json::array();
        for (const auto &n : orderNumbers.mid(from, perMessage))
            list.push_back(toStd(n));
        j["orderNumbers"] = std::move(list);
        out.push_back(std::move(j));
    }
    return out;
}

Result<QStringList> readWant(const Json &userInfo)
{
    const Json *list = member(userInfo, "orderNumbers");
    if (!list || !list->is_array())
        return fail(QStringLiteral("no \"orderNumbers\" list"));
    if (list->size() > size_t(kMaxWanted))
        return fail(QStringLiteral("too many order numbers"));
    QStringList out;
    for (const Json &n : *list) {
        if (!n.is_string())
            return fail(QStringLiteral("an order number is not a text"));
        out.append(fromStd(n.get_ref<const std::string &>()));
    }
    return out;
}

// Chunked like wantInfos, with whole bills in JSON form.
std::vector<Json> billsInfos(const QList<Bill> &bills, int perMessage)
{
    std::vector<Json> out;
    for (qsizetype from = 0; from < bills.size(); from += perMessage) {
        Json j = withAction(title::catchUpBills);
        Json list = Json::array();
        for (const auto &b : bills.mid(from, perMessage))
            list.push_back(b.toJson());
        j["bills"] = std::move(list);
        out.push_back(std::move(j));
    }
    return out;
}

Result<QList<Bill>> readBills(const Json &userInfo)
{
    const Json *list = member(userInfo, "bills");
    if (!list || !list->is_array())
        return fail(QStringLiteral("no \"bills\" list"));
    if (list->size() > size_t(kMaxBillsPerMessage))
        return fail(QStringLiteral("too many bills"));
    QList<Bill> out;
    // A bill that cannot be parsed fails the whole message.
    for (const Json &j : *list) {
        auto bill = Bill::fromJson(j);
        if (!bill)
            return fail(bill.error());
        // A bill the rules refuse is left out alone: the batch's other bills are sound.
        if (auto valid = rules::checkBill(*bill); !valid) {
            qCWarning(lcSync).noquote() << "catchUpBills: bill refused:" << valid.error();
            continue;
        }
        // The list can come out shorter than the message, or empty when every bill was refused.
        out.append(std::move(bill).value());
    }
    return out;
}

} // namespace tablebee::sync
