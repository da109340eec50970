/*
 * Applies what sync receives to the local database and reads what this device sends back.
 * Real-time messages go through the single-record functions, each of which reads the current rows
 * first and writes only when the record is new or differs. A merged full sync goes through
 * applyMerged. It applies dishes, categories, staff and bills in that order, each kind in its own
 * transaction through inTransaction, then the administrator password and branding outside any
 * transaction. readAnswerData, buildAnswer and heldPhotoDigests read the other way, for the answer
 * this device gives.
 */
#include "sync_store.h"

#include "received_records.h"
#include "util/logging.h"

#include <QHash>
#include <QSet>

namespace tablebee::sync {

namespace {

// Without the photos' bytes (each dish's stored photo size instead): a round of a full sync
// runs once per answer part, and reading every photo each time made a fresh device's sync
// read its photos dozens of times.
Result<QHash<QString, Dish>> firstDishByName(DatabaseWorker &db)
{
    auto dishes = db.getMenuDishes();
    if (!dishes)
        return fail(dishes.error());
    // Only the first dish of each name in listing order is kept, and applyMerged matches received
    // dishes by name against this map, so a later namesake here is never updated from sync.
    QHash<QString, Dish> byName;
    for (const auto &d : *dishes)
        if (!byName.contains(d.name))
            byName.insert(d.name, d);
    return byName;
}

// Runs `apply` inside one transaction; the transaction is what keeps a data set of thousands
// of bills from costing one disk flush each.
template<typename Fn>
Status inTransaction(DatabaseWorker &db, const char *what, Fn apply)
{
    // The database is opened first so that connection() below is used on an open database; this
    // failure is returned as it is, without the `what` prefix.
    if (auto s = db.ensureOpen(); !s)
        return s;
    Transaction tx(db.connection());
    if (auto s = tx.begin(); !s)
        return fail(QStringLiteral("%1: %2").arg(QLatin1String(what), s.error()));
    // A failure of apply returns before commit. Per-record problems that callers log and skip
    // return ok() and never reach this branch.
    if (auto s = apply(); !s)
        return fail(QStringLiteral("%1: %2").arg(QLatin1String(what), s.error()));
    if (auto s = tx.commit(); !s)
        return fail(QStringLiteral("%1: %2").arg(QLatin1String(what), s.error()));
    return ok();
}

// Whether a received dish's category is one this device can place it in: a category here, or
// one a stored dish is in already (a category deleted since keeps its dishes).
Status knownCategory(DatabaseWorker &db, const QString &category, const QList<Dish> &dishes)
{
    // The categories are read even when a stored dish settles the question; they are only
    // consulted when no stored dish is in `category`.
    auto categories = db.getAllCategories();
    if (!categories)
        return fail(categories.error());
    for (const Dish &d : dishes)
        if (d.category == category)
            return ok();
    // Otherwise the rules decide against this device's category list; their error text becomes the
    // refusal that callers prefix with the dish name.
    return rules::checkDishCategory(category, *categories);
}

} // namespace

Result<MergedBill> storeReceivedBill(DatabaseWorker &db, const Bill &bill)
{
    // The bill is looked up by order number only; the creation time below decides whether the
    // match is a clash, never whether to merge.
    auto existing = db.getBillByOrderNumber(bill.orderNumber);
    if (!existing)
        return fail(existing.error());
    MergedBill out;
    if (!existing->has_value()) {
        // Normalised on the way in: a count of cooked lines that covers them all is cooked.
        out.here = mergeBills(bill, bill);
        // An id carried by the received bill is not put into the local row.
        out.here.id.reset();
        if (!db.addBill(out.here))
            return fail(QStringLiteral("cannot add bill %1").arg(bill.orderNumber));
        // A new bill is both added and changed; applyMerged tests added first, so such a bill is
        // counted once.
        out.added = out.changed = true;
        return out;
    }
    const Bill &stored = **existing;
    // One bill keeps the time it was made on every device; another time is another bill.
    out.clash = stored.createdAt != bill.createdAt && stored.createdAt != 0 && bill.createdAt != 0;
    if (out.clash)
        qCWarning(lcSync).noquote() << "two different bills are numbered" << bill.orderNumber << "(made at"
                                    << stored.createdAt << "and" << bill.createdAt << "); merged";
    // A clash does not stop the merge; the pair goes through mergeBills like any other.
    out.here = mergeBills(stored, bill);
    // Nothing is written when the merged bill matches the stored state and price. out then has
    // added and changed false, and here still holds the merged bill.
    if (sameBillState(out.here, stored) && out.here.billPrice == stored.billPrice)
        return out;
    // A failed update fails this bill only; callers inside a transaction log it and go on with the
    // rest.
    if (!db.updateBill(out.here))
        return fail(QStringLiteral("cannot store bill %1").arg(bill.orderNumber));
    out.changed = true;
    return out;
}

Result<QList<MergedBill>> storeReceivedBills(DatabaseWorker &db, const QList<Bill> &bills, int *failed)
{
    QList<MergedBill> out;
    int failures = 0;
    // The lambda always returns ok(), so a batch with failed bills is still committed; only
    // opening, beginning or committing fails the whole.
    auto s = inTransaction(db, "bills", [&]() -> Status {
        for (const auto &bill : bills) {
            auto stored = storeReceivedBill(db, bill);
            if (stored) {
                out.append(std::move(stored).value());
            } else {
                ++failures;
                qCWarning(lcSync).noquote() << "could not store received bill:" << stored.error();
            }
        }
        return ok();
    });
    // failed is written before the overall status is checked, so the caller gets the per-bill
    // count even when the batch as a whole failed.
    if (failed)
        *failed = failures;
    if (!s)
        return fail(s.error());
    return out;
}

Result<DayIndex> dayIndex(DatabaseWorker &db, const QStringList &days)
{
    auto bills = days.isEmpty() ? db.getAllBills() : db.getBillsOfDays(days);
    if (!bills)
        return fail(bills.error());
    DayIndex index;
    for (const auto &d : days)
        index[d]; // a day asked for and empty here is listed empty
    // Bills are grouped by their stored dateStr. With an empty day list the keys are only the days
    // that have bills; for example, bills on two days give two keys.
    for (const auto &b : *bills)
        index[b.dateStr].push_back(markOf(b));
    return index;
}

Result<bool> storeAddedDish(DatabaseWorker &db, const Dish &dish)
{
    // One listing serves both the name test and knownCategory, which scans the same dishes for
    // their categories.
    auto dishes = db.getAllDishes();
    if (!dishes)
        return fail(dishes.error());
    // A name already stored, in any category, makes the message a no-op: false, not an error.
    if (std::any_of(dishes->cbegin(), dishes->cend(), [&dish](const Dish &d) { return d.name == dish.name; }))
        return false;
    if (auto known = knownCategory(db, dish.category, *dishes); !known)
        return fail(QStringLiteral("dish %1 refused: ").arg(dish.name) + known.error());
    if (!db.addDish(dish.copyWith()))
        return fail(QStringLiteral("cannot add dish %1").arg(dish.name));
    return true;
}

Status storeUpdatedDish(DatabaseWorker &db, const Dish &dish, const std::optional<QString> &previousName,
                        const std::optional<QString> &previousCategory)
{
    auto dishes = db.getAllDishes();
    if (!dishes)
        return fail(dishes.error());
    const Dish *target = nullptr;
    // The old name and category locate the dish only together; if either is missing, the search
    // falls back to the received name.
    if (previousName && previousCategory)
        for (const auto &d : *dishes)
            if (d.name == *previousName && d.category == *previousCategory) {
                target = &d;
                break;
            }
    // The fallback is the first stored dish with the new name, which also covers a message whose
    // old identity is no longer stored here.
    if (!target)
        for (const auto &d : *dishes)
            if (d.name == dish.name) {
                target = &d;
                break;
            }
    // A dish staying in its own category skips the check. A move, or a dish not found, must pass
    // knownCategory; for example, a move into a category neither listed here nor used by any
    // stored dish is refused.
    if (target && target->category == dish.category) {
        // Its own category, even one deleted since.
    } else if (auto known = knownCategory(db, dish.category, *dishes); !known) {
        return fail(QStringLiteral("dish %1 refused: ").arg(dish.name) + known.error());
    }
    // When no dish matched, the update is stored as a new dish with no id and no photo.
    if (!target) {
        Dish fresh = dish;
        fresh.id.reset();
        fresh.photo.reset();
        return db.addDish(fresh) ? ok() : fail(QStringLiteral("cannot add dish %1").arg(dish.name));
    }
    // The received fields win except id and photo, which come from the stored row.
    Dish updated = dish;
    updated.id = target->id;
    updated.photo = target->photo;
    return db.updateDish(updated) ? ok() : fail(QStringLiteral("cannot update dish %1").arg(dish.name));
}

Result<bool> storePaid(DatabaseWorker &db, const QString &orderNumber)
{
    auto stored = db.getBillByOrderNumber(orderNumber);
    if (!stored)
        return fail(stored.error());
    // A payment for a bill this device does not hold is dropped, not kept for a later arrival of
    // the bill.
    if (!*stored || (*stored)->alreadyPaid)
        return false;
    if (!db.markBillAsPaid(orderNumber))
        return fail(QStringLiteral("cannot mark bill %1 as paid").arg(orderNumber));
    return true;
}

Result<bool> storeNewStaff(DatabaseWorker &db, const Staff &staff)
{
    auto all = db.getAllStaff();
    if (!all)
        return fail(all.error());
    // Staff are matched by code alone, so a known code with another name or password changes
    // nothing.
    for (const auto &s : *all)
        if (s.staffCode == staff.staffCode)
            return false;
    Staff fresh = staff;
    fresh.id.reset();
    if (!db.addStaff(fresh))
        return fail(QStringLiteral("cannot add staff %1").arg(staff.staffCode));
    return true;
}

Result<AnswerData> readAnswerData(DatabaseWorker &db)
{
    // The four listings are read in turn, and the first failure ends the read. The password and
    // branding are optional and never fail it.
    AnswerData data;
    auto dishes = db.getAllDishes();
    if (!dishes)
        return fail(dishes.error());
    data.dishes = std::move(dishes).value();
    auto categories = db.getAllCategories();
    if (!categories)
        return fail(categories.error());
    data.categories = std::move(categories).value();
    auto staff = db.getAllStaff();
    if (!staff)
        return fail(staff.error());
    data.staff = std::move(staff).value();
    auto bills = db.getAllBills();
    if (!bills)
        return fail(bills.error());
    data.bills = std::move(bills).value();
    // Without an administrator password, adminPassword stays unset. With one but no lastModified,
    // the entry carries null for the time.
    if (const auto admin = db.getAdminPassword()) {
        Json entry = Json::object();
        entry["password"] = toStd(admin->password);
        entry["lastModified"] = admin->lastModified ? Json(admin->lastModifiedMs()) : Json(nullptr);
        data.adminPassword = std::move(entry);
    }
    const auto branding = db.getBrandingSettings();
    // Missing branding settings travel as JSON null rather than being left out.
    data.brandingSettings = branding ? brandingToSyncMap(*branding) : Json(nullptr);
    return data;
}

Result<Json> buildAnswer(DatabaseWorker &db)
{
    auto data = readAnswerData(db);
    if (!data)
        return fail(data.error());
    // wholeAnswer turns the records into the single JSON answer; the answer in parts starts from
    // readAnswerData instead.
    return wholeAnswer(*data);
}

Result<QHash<QString, QString>> heldPhotoDigests(DatabaseWorker &db)
{
    // The query runs on connection() directly, so the database is opened first, as inTransaction
    // does.
    if (auto open = db.ensureOpen(); !open)
        return fail(open.error());
    // Each photo digested where SQLite holds it: no dish read whole, no photo copied. Of dishes
    // sharing a name, the first with a photo in the listing order gives it.
    QHash<QString, QString> out;
    // The SQL filter keeps only non-empty blob photos, so a dish with no photo, or with a non-blob
    // value, is absent from the map.
    const Status read = db.connection().forEachColumnRow(
        QStringLiteral("SELECT dishName, dishPhoto FROM t_dish WHERE typeof(dishPhoto) = 'blob' AND length(dishPhoto) > 0 "
                       "ORDER BY dishType ASC, dishName ASC"),
        {}, [&out](const SqliteConnection::ColumnRow &row) {
            const QString name = QString::fromUtf8(row.text(0));
            // Rows come sorted by dishType, then dishName, so of two dishes with the same name,
            // the one with the lower dishType gives the digest.
            if (!out.contains(name))
                out.insert(name, photoDigest(row.blob(1)));
            return true;
        });
    if (!read)
        return fail(read.error());
    return out;
}

Status applyMerged(DatabaseWorker &db, const MergedSync &merged, MergeCounts *counts)
{
    // A local MergeCounts takes the counts when the caller passes none, so the body counts without
    // null checks.
    MergeCounts ignored;
    MergeCounts &count = counts ? *counts : ignored;
    // Dishes are applied before categories, so a dish whose category arrives in the same answers
    // is checked against the list built below, not against the table.
    if (!merged.dishes.empty()) {
        auto s = inTransaction(db, "dishes", [&]() -> Status {
            auto byName = firstDishByName(db);
            if (!byName)
                return fail(byName.error());
            // The categories a received dish may be in: those here, those the answers bring
            // (stored after the dishes) and those of the dishes here.
            auto local = db.getAllCategories();
            if (!local)
                return fail(local.error());
            QStringList categories = *local + merged.categories;
            for (const Dish &d : std::as_const(*byName))
                categories << d.category;
            for (const auto &map : merged.dishes) {
                bool photoDropped = false;
                // checkedReceived applies the record rules. A photo that is not Base64 is dropped
                // and flagged through photoDropped; it does not refuse the dish.
                auto read = checkedReceived(dishFromSyncMap(map, &photoDropped));
                if (read) {
                    if (auto known = rules::checkDishCategory(read->category, categories); !known)
                        read = fail(QStringLiteral("dish refused: ") + known.error());
                }
                // A refused dish is logged and skipped; only a failed database write aborts the
                // dish transaction.
                if (!read) {
                    qCWarning(lcSync).noquote() << "skipped a received dish:" << read.error();
                    continue;
                }
                Dish received = std::move(read).value();
                Dish *dish = &received;
                if (photoDropped)
                    qCWarning(lcSync).noquote() << "received photo of" << dish->name << "is not Base64; stored without";
                const auto local = byName->constFind(dish->name);
                // A name not held here is added as received and counted as added.
                if (local == byName->constEnd()) {
                    if (!db.addDish(*dish))
                        return fail(QStringLiteral("cannot store dish %1").arg(dish->name));
                    ++count.dishesAdded;
                    continue;
                }
                // A device without the photo does not take it away from one that has it; the
                // stored bytes are read only to tell a photo of the same size apart.
                bool samePhoto = !dish->photo;
                // Photos can only be equal when their sizes match, so the stored bytes are read
                // only then. For example, a stored size of 40000 against a received 52000 skips
                // the read and writes the new photo.
                if (dish->photo && local->storedPhotoSize.value_or(0) == dish->photo->size()) {
                    auto stored = db.getDishPhoto(local->id.value_or(-1));
                    if (!stored)
                        return fail(stored.error());
                    // When no photo is stored here, the received one counts as different and is
                    // written.
                    samePhoto = stored->has_value() && **stored == *dish->photo;
                }
                // The update targets the local row's id.
                Dish updated = dish->copyWith(local->id);
                // When the photo is the same or absent, the update carries no photo bytes and
                // takes the local size.
                if (samePhoto) {
                    updated.photo.reset();
                    updated.storedPhotoSize = local->storedPhotoSize.value_or(0);
                }
                // An unchanged dish is neither written nor counted; a new photo always writes,
                // even when every other field matches.
                if (samePhoto && updated.toMap() == local->toMap())
                    continue;
                if (!db.updateDish(updated))
                    return fail(QStringLiteral("cannot store dish %1").arg(dish->name));
                ++count.dishesChanged;
            }
            return ok();
        });
        if (!s)
            return s;
    }
    if (!merged.categories.isEmpty()) {
        auto s = inTransaction(db, "categories", [&]() -> Status {
            auto local = db.getAllCategories();
            if (!local)
                return fail(local.error());
            const QSet<QString> known(local->cbegin(), local->cend());
            for (const auto &name : merged.categories) {
                if (known.contains(name))
                    continue;
                if (auto valid = rules::checkCategoryName(name); !valid) {
                    qCWarning(lcSync).noquote() << "skipped a received category:" << valid.error();
                    continue;
                }
                if (!db.addCategory(name))
                    return fail(QStringLiteral("cannot add category %1").arg(name));
                ++count.categoriesAdded;
            }
            return ok();
        });
        if (!s)
            return s;
    }
    if (!merged.staff.empty()) {
        auto s = inTransaction(db, "staff", [&]() -> Status {
            auto local = db.getAllStaff();
            if (!local)
                return fail(local.error());
            QSet<QString> codes;
            for (const auto &st : *local)
                codes.insert(st.staffCode);
            for (const auto &map : merged.staff) {
                auto name = map.find("name");
                auto code = map.find("code");
                // A staff map without a string name and a string code is skipped without a log
                // line; a missing or non-string password leaves the default.
                if (name == map.end() || !name->is_string() || code == map.end() || !code->is_string())
                    continue;
                Staff staff;
                staff.staffName = fromStd(name->get_ref<const std::string &>());
                staff.staffCode = fromStd(code->get_ref<const std::string &>());
                if (auto pw = map.find("password"); pw != map.end() && pw->is_string())
                    staff.password = fromStd(pw->get_ref<const std::string &>());
                // A known code is skipped before validation, so the local member keeps its name
                // and password.
                if (codes.contains(staff.staffCode))
                    continue;
                if (auto valid = rules::checkStaff(staff); !valid) {
                    qCWarning(lcSync).noquote() << "skipped a received staff member:" << valid.error();
                    continue;
                }
                if (!db.addStaff(staff))
                    return fail(QStringLiteral("cannot add staff %1").arg(staff.staffCode));
                // codes grows as members are added, so a code repeated within the answers is added
                // once.
                codes.insert(staff.staffCode);
                ++count.staffAdded;
            }
            return ok();
        });
        if (!s)
            return s;
    }
    if (!merged.bills.empty()) {
        auto s = inTransaction(db, "bills", [&]() -> Status {
            // Each bill takes the same path as a real-time bill; an unreadable or unstorable bill
            // is logged and the rest continue.
            for (const auto &json : merged.bills) {
                auto bill = readReceivedBill(json);
                if (!bill) {
                    qCWarning(lcSync).noquote() << "skipped a received bill:" << bill.error();
                    continue;
                }
                auto stored = storeReceivedBill(db, *bill);
                if (!stored)
                    qCWarning(lcSync).noquote() << "could not store received bill:" << stored.error();
                else if (stored->added)
                    ++count.billsAdded;
                else if (stored->changed)
                    ++count.billsChanged;
            }
            return ok();
        });
        if (!s)
            return s;
    }
    // The password is applied outside any transaction, after the four kinds. An entry without a
    // string password and an integer lastModified is ignored silently, and adminPasswordTaken is
    // whatever updateAdminPasswordFromSync returns.
    if (merged.adminPassword) {
        const Json &entry = *merged.adminPassword;
        auto pw = entry.find("password");
        auto time = entry.find("lastModified");
        if (pw != entry.end() && pw->is_string() && time != entry.end() && time->is_number_integer())
            count.adminPasswordTaken =
                db.updateAdminPasswordFromSync(fromStd(pw->get_ref<const std::string &>()), time->get<qint64>());
    }
    if (merged.branding) {
        // Unlike a bad record, branding that cannot be read or is refused fails applyMerged, and
        // everything applied before it stays.
        auto settings = BrandingSettings::fromSyncData(*merged.branding);
        if (!settings)
            return fail(settings.error());
        if (auto valid = rules::checkBranding(*settings); !valid)
            return fail(QStringLiteral("branding settings refused: ") + valid.error());
        count.brandingTaken = db.updateBrandingSettingsFromSync(*settings);
    }
    return ok();
}

} // namespace tablebee::sync
