#pragma once

// The database side of sync: what a received message or a merged full-sync data set does to
// the local database. Each function runs on the database thread (DatabaseService::run), so
// the steps of one message are never interleaved with those of another.

#include "database/database_worker.h"
#include "bill_merge.h"
#include "catch_up_messages.h"
#include "full_sync_parts.h"
#include "sync_messages.h"

namespace tablebee::sync {

/// What storing a received bill did.
struct MergedBill {
    bool added = false;   ///< the order number was new here
    bool changed = false; ///< the stored bill took something from the received one
    /// The stored bill of that number is another bill (made at another time): two devices
    /// drew the same number. The two are merged all the same, so that no line is lost.
    bool clash = false;
    Bill here;            ///< the bill as it now stands here
};
/// Adds the bill, or merges it into the stored one with the same order number (mergeBills)
/// and writes the result when it differs from what was stored.
Result<MergedBill> storeReceivedBill(DatabaseWorker &db, const Bill &bill);

/// Stores each bill as storeReceivedBill does, in one transaction; a bill that cannot be
/// stored is logged and left out. The failure of the whole is an error.
Result<QList<MergedBill>> storeReceivedBills(DatabaseWorker &db, const QList<Bill> &bills, int *failed = nullptr);

/// The marks of the bills of `days`, or of every bill when `days` is empty, by day.
Result<DayIndex> dayIndex(DatabaseWorker &db, const QStringList &days = {});

/// "dishAdded": adds the dish unless one with its name exists. True when added. A dish in a
/// category unknown here (neither a category nor one a stored dish is in) is refused: an error,
/// nothing stored.
Result<bool> storeAddedDish(DatabaseWorker &db, const Dish &dish);
/// "dishUpdated": updates the dish found under the previous name and category when given and
/// present, else the first dish with the received name, else adds it. The stored id and photo
/// are kept (real-time messages carry no photo). A move into a category unknown here is
/// refused as storeAddedDish refuses it.
Status storeUpdatedDish(DatabaseWorker &db, const Dish &dish, const std::optional<QString> &previousName,
                        const std::optional<QString> &previousCategory);

/// "billAlreadyPaid": marks the stored bill paid. True when this made it paid; false when it
/// was paid already or is not stored here, so that a payment heard twice (two counters took
/// it at once, or the message came again) pays the bill once on this device.
Result<bool> storePaid(DatabaseWorker &db, const QString &orderNumber);

/// Adds the staff member unless the code is known. True when added.
Result<bool> storeNewStaff(DatabaseWorker &db, const Staff &staff);

/// This device's full-sync answer: dishes with photos, categories, staff, bills, the
/// administrator password and the branding settings. Fails when any of them cannot be read.
Result<Json> buildAnswer(DatabaseWorker &db);
/// What buildAnswer puts in the answer, as records (the answer in parts is built from it).
Result<AnswerData> readAnswerData(DatabaseWorker &db);
/// The digest of each dish's photo held here, by dish name (the first dish of a name).
Result<QHash<QString, QString>> heldPhotoDigests(DatabaseWorker &db);

/// What applying merged answers changed here.
struct MergeCounts {
    int dishesAdded = 0;
    int dishesChanged = 0;
    int categoriesAdded = 0;
    int staffAdded = 0;
    int billsAdded = 0;
    int billsChanged = 0;
    bool adminPasswordTaken = false;
    bool brandingTaken = false;
    [[nodiscard]] bool nothing() const
    {
        return dishesAdded + dishesChanged + categoriesAdded + staffAdded + billsAdded + billsChanged == 0 &&
               !adminPasswordTaken && !brandingTaken;
    }
};

/// Applies merged answers: nothing is deleted; known staff are kept; bills merge with the
/// stored ones (storeReceivedBill); records the rules refuse (`received_records.h`; a dish
/// also when its category is neither here nor in the answers) are skipped and logged; dishes are
/// overwritten by name (photo included); password and branding only when newer. Each kind
/// is applied in one transaction; a failure stops there and what was applied stays. `counts`,
/// when given, learns what changed (also up to a failure).
Status applyMerged(DatabaseWorker &db, const MergedSync &merged, MergeCounts *counts = nullptr);

} // namespace tablebee::sync
