#pragma once

// The catch-up messages: how devices find out, with little traffic, which bills one of them
// lacks or holds in an older state, and hand those over. Pure functions: no database.
//
// 1. "catchUpSummary", to the room: per day, the number of bills and a digest of their states.
// 2. "catchUpIndex", to the summary's sender alone: for each day whose digest differs, every
//    bill's state (order number, line count, digest of the lines and the general note, cooked
//    line count, paid).
// 3. "catchUpWant", to the index's sender alone: the order numbers it should send.
// 4. "catchUpBills", to one device: bills in their JSON form, a bounded number per message,
//    merged on arrival.

#include "records/bill.h"
#include "util/json.h"
#include "util/result.h"

#include <QHash>
#include <QStringList>

#include <map>
#include <vector>

namespace tablebee::sync {

namespace title {
inline constexpr char catchUpSummary[] = "catchUpSummary";
inline constexpr char catchUpIndex[] = "catchUpIndex";
inline constexpr char catchUpWant[] = "catchUpWant";
inline constexpr char catchUpBills[] = "catchUpBills";
} // namespace title

/// What one device holds of one bill, as far as catching up needs to know.
struct BillMark {
    QString orderNumber;
    int lines = 0;
    quint64 linesDigest = 0; ///< contentDigest: the lines and the general note
    int cookedLines = 0;
    bool paid = false;
    friend bool operator==(const BillMark &, const BillMark &) = default;
};
[[nodiscard]] BillMark markOf(const Bill &bill);

/// One day of bills: how many and a digest of their marks, the same for the same bills in any
/// order.
struct DaySummary {
    int count = 0;
    quint64 digest = 0;
    friend bool operator==(const DaySummary &, const DaySummary &) = default;
};
using Summary = std::map<QString, DaySummary>; // by yyyyMMdd
using DayIndex = std::map<QString, std::vector<BillMark>>;

[[nodiscard]] Summary summaryOf(const DayIndex &index);
/// The days whose digests differ between the two summaries, or that one of them lacks.
[[nodiscard]] QStringList differingDays(const Summary &mine, const Summary &theirs);

/// What comparing a peer's index with this device's says for the days it covers.
struct Comparison {
    QStringList push; ///< this device's bills that the peer lacks or holds in an older state
    QStringList want; ///< the peer's bills that this device lacks or holds in an older state
};
[[nodiscard]] Comparison compare(const DayIndex &mine, const DayIndex &theirs);

// Limits a receiver holds incoming catch-up messages to.
inline constexpr int kMaxDays = 20000;
inline constexpr int kMaxIndexBills = 100000;
inline constexpr int kMaxWanted = 5000;
inline constexpr int kMaxBillsPerMessage = 500;

[[nodiscard]] Json summaryInfo(const Summary &summary);
[[nodiscard]] Result<Summary> readSummary(const Json &userInfo);
/// Index messages for the given days, whole days per message, each message about `perMessage`
/// bills or fewer unless one day holds more.
[[nodiscard]] std::vector<Json> indexInfos(const DayIndex &index, int perMessage);
[[nodiscard]] Result<DayIndex> readIndex(const Json &userInfo);
[[nodiscard]] std::vector<Json> wantInfos(const QStringList &orderNumbers, int perMessage);
[[nodiscard]] Result<QStringList> readWant(const Json &userInfo);
[[nodiscard]] std::vector<Json> billsInfos(const QList<Bill> &bills, int perMessage);
/// The bills of a "catchUpBills"; an unreadable bill fails the message, one the record rules
/// refuse is left out (logged).
[[nodiscard]] Result<QList<Bill>> readBills(const Json &userInfo);

} // namespace tablebee::sync
