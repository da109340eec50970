/*
 * Does all reading and writing of the SQLite file through one connection, on whichever thread
 * calls it, which is the database thread when DatabaseService calls it. ensureOpen is the gate
 * every operation passes. It opens the file lazily, creates or upgrades the schema by user_version
 * and hashes clear-text passwords, and it closes the connection again on any failure, so the next
 * call retries. Bills are read through bills(), which steps the statement on this thread and
 * decodes the rows in parallel. Writes go through write and change, which build statements from
 * fixed column lists and bind every value. The sync helpers compare lastModified stamps, so only a
 * newer copy replaces a stored one.
 */
#include "database_worker.h"

#include "branding_read.h"

#include "schema.h"
#include "util/clock.h"
#include "util/logging.h"

#include <QDir>
#include <QtConcurrent/QtConcurrentMap>

#include <cstring>
#include <filesystem>
#include <vector>
#include <QFileInfo>

namespace tablebee {

namespace {
// The columns every bill query selects. Its names match kBillColumnNames below, which CapturedRow
// copies out by name.
const QString kBillColumns = QStringLiteral(
    "id, billNmber, staffNumber, tableNumber, billPrice, generalSpecial, orderingDishesJsonData, alreadyPaid, "
    "isCooked, dateStr, createdAt, cookedLines");

// Column order used for inserts and updates; fixed here, never taken from input.
const QStringList kBillWriteColumns = {QStringLiteral("billNmber"),   QStringLiteral("staffNumber"),
                                       QStringLiteral("tableNumber"), QStringLiteral("billPrice"),
                                       QStringLiteral("generalSpecial"), QStringLiteral("orderingDishesJsonData"),
                                       QStringLiteral("alreadyPaid"), QStringLiteral("isCooked"),
                                       QStringLiteral("dateStr"),     QStringLiteral("createdAt"),
                                       QStringLiteral("cookedLines")};
// The dish columns, id included. Inserts use all of them; menu listings and updates that leave the
// photo out use the list without the photo.
const QStringList kDishColumns = {QStringLiteral("id"),
                                  QStringLiteral("dishName"),
                                  QStringLiteral("dishType"),
                                  QStringLiteral("dishPrice"),
                                  QStringLiteral("dishUnit"),
                                  QStringLiteral("dishPhoto"),
                                  QStringLiteral("dishPromoInfo"),
                                  QStringLiteral("dishPromoPeriod"),
                                  QStringLiteral("dishPromoPrice"),
                                  QStringLiteral("dishIsHot"),
                                  QStringLiteral("dishNoStock")};
// Built once from kDishColumns, so both lists keep the same order apart from the photo.
const QStringList kDishColumnsWithoutPhoto = [] {
    QStringList columns = kDishColumns;
    columns.removeOne(QStringLiteral("dishPhoto"));
    return columns;
}();
const QStringList kBrandingColumns = {QStringLiteral("logoData"),      QStringLiteral("primaryColor"),
                                      QStringLiteral("secondaryColor"), QStringLiteral("receiptHeader"),
                                      QStringLiteral("receiptFooter"), QStringLiteral("lastModified")};

// Table "t_x" with columns a and b gives "INSERT INTO t_x (a, b) VALUES (?, ?)". Table and column
// names come from this file's constants, never from input.
QString insertSql(const char *table, const QStringList &columns)
{
    QStringList marks(columns.size(), QStringLiteral("?"));
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
        .arg(QLatin1String(table), columns.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")));
}

// Columns a and b with where "id = ?" give "UPDATE t_x SET a = ?, b = ? WHERE id = ?". The caller
// appends the value for the WHERE mark after the column values.
QString updateSql(const char *table, const QStringList &columns, const char *where)
{
    QStringList sets;
    for (const auto &c : columns)
        sets.append(c + QStringLiteral(" = ?"));
    return QStringLiteral("UPDATE %1 SET %2 WHERE %3")
        .arg(QLatin1String(table), sets.join(QStringLiteral(", ")), QLatin1String(where));
}

// Gives the values in column order, as the marks from insertSql and updateSql expect. A column
// missing from the row becomes an empty QVariant.
QVariantList valuesOf(const QVariantMap &row, const QStringList &columns)
{
    QVariantList values;
    values.reserve(columns.size());
    for (const auto &c : columns)
        values.append(row.value(c));
    return values;
}

// A query failure is passed on as it is. The first row the reader refuses stops the loop, so one
// bad row fails the whole list rather than being skipped.
template<typename T>
Result<QList<T>> readAll(const Result<QList<QVariantMap>> &rows, Result<T> (*reader)(const QVariantMap &))
{
    if (!rows)
        return fail(rows.error());
    QList<T> out;
    out.reserve(rows->size());
    for (const auto &row : *rows) {
        auto rec = reader(row);
        if (!rec)
            return fail(rec.error());
        out.append(std::move(rec).value());
    }
    return out;
}
} // namespace

namespace {
// Same names and same order as kBillColumns. CapturedRow keeps a pointer to this array, which
// lasts for the whole program.
const char *const kBillColumnNames[] = {"id",        "billNmber",  "staffNumber", "tableNumber",
                                        "billPrice", "generalSpecial", "orderingDishesJsonData",
                                        "alreadyPaid", "isCooked", "dateStr",     "createdAt", "cookedLines"};

// A bill row copied out of the statement, so that it can be read on another thread.
class CapturedRow final : public fields::RowSource {
public:
    // Every value is read while the statement is on this row. The order lines are kept as raw
    // UTF-8 bytes when the source offers them, and in that case no QVariant copy is stored for
    // them.
    template<size_t N>
    CapturedRow(const fields::RowSource &row, const char *const (&names)[N]) : m_names(names), m_count(N)
    {
        m_values.reserve(N);
        for (size_t i = 0; i < N; ++i) {
            if (std::strcmp(names[i], "orderingDishesJsonData") == 0) {
                m_linesIndex = i;
                m_lines = row.utf8(names[i]);
                m_values.append(m_lines ? QVariant() : row.value(names[i]));
            } else {
                m_values.append(row.value(names[i]));
            }
        }
    }
    // A name not in the list gives index m_count, and so an empty QVariant. The order lines become
    // a QString only when they are read, on the thread doing the reading.
    QVariant value(const char *column) const override
    {
        const size_t i = index(column);
        if (i == m_linesIndex && m_lines)
            return QString::fromUtf8(*m_lines);
        return i < m_count ? m_values[qsizetype(i)] : QVariant();
    }
    // Only the order-lines column answers from the captured bytes; every other column takes the
    // base class's answer.
    std::optional<QByteArray> utf8(const char *column) const override
    {
        if (index(column) == m_linesIndex)
            return m_lines;
        return RowSource::utf8(column);
    }

private:
    // A linear scan over the N names; m_count stands for "not found".
    size_t index(const char *column) const
    {
        for (size_t i = 0; i < m_count; ++i)
            if (std::strcmp(m_names[i], column) == 0)
                return i;
        return m_count;
    }
    const char *const *m_names;
    size_t m_count;
    // size_t(-1) matches no index, so a name list without the order-lines column never takes the
    // byte path.
    size_t m_linesIndex = size_t(-1);
    QVariantList m_values;
    std::optional<QByteArray> m_lines;
};
} // namespace

// Only stores the options; the first ensureOpen opens the file.
DatabaseWorker::DatabaseWorker(DatabaseOptions options) : m_options(std::move(options)) {}

Status DatabaseWorker::ensureOpen()
{
    // Every operation calls this first, so an open connection costs one check.
    if (m_db.isOpen())
        return ok();

    const QFileInfo file(m_options.path);
    // The folder is created first, so a first run with a new data folder can still open the file.
    if (!QDir().mkpath(file.absolutePath()))
        return fail(QStringLiteral("cannot create the folder %1").arg(file.absolutePath()));
    if (auto s = m_db.open(file.absoluteFilePath()); !s)
        return s;

    // Reading the version is the first access to the file: a file that is not a database
    // fails here, before anything is written to it.
    auto version = m_db.scalar(QStringLiteral("PRAGMA user_version"));
    Status result = ok();
    // A file whose user_version is above kVersion is refused and closed untouched. Version 0 means
    // a new file, which gets the full schema; a lower non-zero version is upgraded.
    if (!version) {
        result = fail(QStringLiteral("cannot read %1: %2").arg(m_options.path, version.error()));
    } else {
        const int v = version->toInt();
        if (v > schema::kVersion)
            result = fail(QStringLiteral("the database %1 has version %2, newer than the %3 this program knows; "
                                         "it was left unchanged")
                              .arg(m_options.path)
                              .arg(v)
                              .arg(schema::kVersion));
        else if (v == 0)
            result = create();
        else if (v < schema::kVersion)
            result = upgrade(v);
        // Runs on every open, after any create or upgrade, so a clear-text password never outlasts
        // the opening.
        if (result)
            result = hashClearPasswords();
    }
    // Closing on failure leaves m_db closed, so the next operation retries the whole open rather
    // than using a half-prepared file.
    if (!result) {
        m_db.close();
        return result;
    }
    qCDebug(lcDatabase) << "opened" << m_options.path;
    return ok();
}

void DatabaseWorker::close()
{
    // The copy is dropped before the connection it reads from; a later stepCopy then reports that
    // no copy is under way.
    m_copy.reset();
    m_db.close();
}

Status DatabaseWorker::beginCopy(const QString &target)
{
    // Any earlier copy is abandoned, so only one copy exists at a time.
    m_copy.reset();
    if (auto s = ensureOpen(); !s)
        return s;
    auto copy = OnlineCopy::start(m_db, target);
    if (!copy)
        return fail(copy.error());
    m_copy = std::move(copy).value();
    return ok();
}

// Copies up to `pages` pages per call, so a caller can do other work between calls and show
// progress. The copy is dropped once it finishes or fails, so any further call fails.
Result<DatabaseWorker::CopyProgress> DatabaseWorker::stepCopy(int pages)
{
    if (!m_copy)
        return fail(QStringLiteral("no copy under way (the database was closed)"));
    auto done = m_copy->step(pages);
    if (!done) {
        m_copy.reset();
        return fail(done.error());
    }
    // Progress is read before a finished copy is released.
    const CopyProgress progress{m_copy->copied(), m_copy->total(), *done};
    if (*done)
        m_copy.reset();
    return progress;
}

// Swaps the live file for `replacement` and keeps the old one under `keptCopy`. On every path the
// connection is opened again where possible, so the service stays usable after a failed restore.
Status DatabaseWorker::replaceFile(const QString &replacement, const QString &keptCopy)
{
    const QString live = QFileInfo(m_options.path).absoluteFilePath();
    // The connection is closed before the file under it is renamed.
    close();
    // Tries to reopen whatever file now holds the path and returns the first reason. When that
    // reopen fails too, its reason is appended.
    const auto reopen = [this](const QString &why) -> Status {
        if (auto s = ensureOpen(); !s)
            return fail(why + QStringLiteral("; opening the database again failed too: ") + s.error());
        return fail(why);
    };
    // The current file stays under its own name until the rename: a second name for it (a
    // hard link, or a copy where links are not possible) is what is kept.
    std::error_code error;
    // A database that was never created has nothing to keep.
    if (std::filesystem::exists(live.toStdString(), error)) {
        // When the link fails, for example where links are not possible, a full copy is made
        // instead. The restore is abandoned only when both fail.
        std::filesystem::create_hard_link(live.toStdString(), keptCopy.toStdString(), error);
        if (error && !QFile::copy(live, keptCopy))
            return reopen(QStringLiteral("cannot keep the current database as %1").arg(keptCopy));
    }
    // A rename within one folder replaces the file whole: the path holds either the old
    // database or the new one, never a part of either.
    std::filesystem::rename(replacement.toStdString(), live.toStdString(), error);
    if (error)
        return reopen(QStringLiteral("cannot put the restored database in place: %1")
                          .arg(QString::fromStdString(error.message())));
    // A journal left by the old file must not be played into the new one.
    QFile::remove(live + QStringLiteral("-journal"));
    // The new file goes through ensureOpen's version check, upgrade and password hashing. If it
    // fails them, it is swapped back out.
    if (auto s = ensureOpen(); !s) {
        // Not openable after all: the kept file goes back.
        close();
        // Puts the kept file back under the live name; the reopen below then tries whatever file
        // holds the path.
        std::filesystem::rename(keptCopy.toStdString(), live.toStdString(), error);
        return reopen(QStringLiteral("the restored database cannot be opened: %1").arg(s.error()));
    }
    return ok();
}

Status DatabaseWorker::insertAdminPasswordRow()
{
    // The initial password from the options is stored only in hashed form; an empty result means
    // the hashing failed.
    const QString hashed = PasswordHash::hash(m_options.initialAdminPassword, m_options.passwordIterations);
    if (hashed.isEmpty())
        return fail(QStringLiteral("cannot hash the initial administrator password"));
    auto r = m_db.execute(QStringLiteral("INSERT INTO t_admin_password (password, lastModified) VALUES (?, ?)"),
                          {hashed, clock::nowMs()});
    if (!r)
        return fail(r.error());
    return ok();
}

Status DatabaseWorker::insertDefaultBrandingRow()
{
    const auto defaults = BrandingSettings::defaults();
    // The default branding values, bound in kBrandingColumns order.
    auto r = m_db.execute(insertSql("t_branding_settings", kBrandingColumns), valuesOf(defaults.toMap(), kBrandingColumns));
    if (!r)
        return fail(r.error());
    return ok();
}

// Builds a new file inside one transaction: the tables, the admin password row, the default
// branding row, the default categories and then the version. The commit is reached only when every
// earlier step succeeded.
Status DatabaseWorker::create()
{
    Transaction tx(m_db);
    if (auto s = tx.begin(); !s)
        return s;
    for (const char *sql : {schema::kCreateStaff, schema::kCreateDish, schema::kCreateCategory, schema::kCreateBill,
                            schema::kCreateAdminPassword, schema::kCreateBranding, schema::kCreateIndexes})
        if (auto s = m_db.exec(sql); !s)
            return fail(QStringLiteral("cannot create the schema: ") + s.error());
    if (auto s = insertAdminPasswordRow(); !s)
        return s;
    if (auto s = insertDefaultBrandingRow(); !s)
        return s;
    for (const char *name : schema::kDefaultCategories) {
        auto r = m_db.execute(QStringLiteral("INSERT INTO t_dish_category (categoryName) VALUES (?)"),
                              {QString::fromLatin1(name)});
        if (!r)
            return fail(r.error());
    }
    // The version is set last, inside the transaction, so a file is marked as created only
    // together with its content.
    if (auto s = m_db.exec("PRAGMA user_version = 6"); !s)
        return s;
    return tx.commit();
}

// Each "from < n" block brings the file from version n-1 to version n, and the blocks run in
// order. From 2, the blocks for 3, 4, 5 and 6 run; from 5, only the block for 6. All of it happens
// in one transaction.
Status DatabaseWorker::upgrade(int from)
{
    Transaction tx(m_db);
    if (auto s = tx.begin(); !s)
        return s;
    // Lets a block that creates a table add the default row only when the table is empty, so a
    // table that already existed keeps its rows.
    auto isEmpty = [this](const char *table) -> Result<bool> {
        auto n = m_db.scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table)));
        if (!n)
            return fail(n.error());
        return n->toLongLong() == 0;
    };
    // A failure gets the starting version as a prefix; a success passes through unchanged.
    auto step = [&](Status s) -> Status {
        return s ? s : fail(QStringLiteral("cannot upgrade from version %1: %2").arg(from).arg(s.error()));
    };

    if (from < 2) {
        if (auto s = step(m_db.exec(schema::kCreateAdminPassword)); !s)
            return s;
        auto empty = isEmpty("t_admin_password");
        if (!empty)
            return step(fail(empty.error()));
        if (*empty)
            if (auto s = step(insertAdminPasswordRow()); !s)
                return s;
    }
    if (from < 3)
        if (auto s = step(m_db.exec("ALTER TABLE t_bill ADD COLUMN isCooked INTEGER NOT NULL DEFAULT 0")); !s)
            return s;
    // Old bills have no creation time, so all of them are given the moment of the upgrade.
    if (from < 4) {
        if (auto s = step(m_db.exec("ALTER TABLE t_bill ADD COLUMN createdAt INTEGER")); !s)
            return s;
        // One time for all old bills; a bound integer, so no text reaches the statement.
        auto r = m_db.execute(QStringLiteral("UPDATE t_bill SET createdAt = ? WHERE createdAt IS NULL"),
                              {clock::nowMs()});
        if (!r)
            return step(fail(r.error()));
    }
    if (from < 5) {
        if (auto s = step(m_db.exec(schema::kCreateBranding)); !s)
            return s;
        auto empty = isEmpty("t_branding_settings");
        if (!empty)
            return step(fail(empty.error()));
        if (*empty)
            if (auto s = step(insertDefaultBrandingRow()); !s)
                return s;
    }
    // Bills cooked before counted lines keep isCooked; cookedLineCount() reads them as whole.
    if (from < 6)
        if (auto s = step(m_db.exec("ALTER TABLE t_bill ADD COLUMN cookedLines INTEGER NOT NULL DEFAULT 0")); !s)
            return s;
    // Runs on every upgrade, after all the columns exist.
    if (auto s = step(m_db.exec(schema::kCreateIndexes)); !s)
        return s;
    if (auto s = m_db.exec("PRAGMA user_version = 6"); !s)
        return s;
    qCInfo(lcDatabase) << "upgraded" << m_options.path << "from version" << from << "to" << schema::kVersion;
    return tx.commit();
}

// Files written before passwords were hashed hold them in the clear; hash them in place
// once, so that verification and sync only ever see the hash form.
Status DatabaseWorker::hashClearPasswords()
{
    // Both tables have id and password columns. The table names are constants, never input.
    for (const char *table : {"t_admin_password", "t_allStaff"}) {
        auto rows = m_db.query(QStringLiteral("SELECT id, password FROM %1").arg(QLatin1String(table)));
        if (!rows)
            return fail(rows.error());
        for (const auto &row : *rows) {
            const QString stored = row.value(QStringLiteral("password")).toString();
            // Empty passwords and values already in hash form are left alone, so running this
            // again changes nothing.
            if (stored.isEmpty() || PasswordHash::isHashForm(stored))
                continue;
            const QString hashed = PasswordHash::hash(stored, m_options.passwordIterations);
            if (hashed.isEmpty())
                return fail(QStringLiteral("cannot hash a stored password"));
            auto r = m_db.execute(QStringLiteral("UPDATE %1 SET password = ? WHERE id = ?").arg(QLatin1String(table)),
                                  {hashed, row.value(QStringLiteral("id"))});
            if (!r)
                return fail(r.error());
        }
    }
    return ok();
}

// Fails as a whole when any row cannot be read as a dish.
Result<QList<Dish>> DatabaseWorker::getAllDishes()
{
    if (auto s = ensureOpen(); !s)
        return fail(s.error());
    return readAll<Dish>(m_db.query(QStringLiteral("SELECT * FROM t_dish ORDER BY dishType ASC, dishName ASC")),
                         &Dish::fromMap);
}

// Reads every column except the photo, plus the photo's size as dishPhotoSize, which is 0 when the
// photo is null or not a blob.
Result<QList<Dish>> DatabaseWorker::getMenuDishes()
{
    if (auto s = ensureOpen(); !s)
        return fail(s.error());
    // length() and typeof() of a column read its size from the row's header: the photo's
    // pages are never loaded.
    auto rows = m_db.query(QStringLiteral("SELECT %1, CASE WHEN typeof(dishPhoto) = 'blob' THEN length(dishPhoto) "
                                          "ELSE 0 END AS dishPhotoSize FROM t_dish ORDER BY dishType ASC, dishName ASC")
                               .arg(kDishColumnsWithoutPhoto.join(QStringLiteral(", "))));
    if (!rows)
        return fail(rows.error());
    QList<Dish> out;
    out.reserve(rows->size());
    for (const auto &row : *rows) {
        auto read = Dish::fromMap(row);
        if (!read)
            return fail(read.error());
        Dish dish = std::move(read).value();
        // The stored photo's size in bytes, 0 for none.
        dish.storedPhotoSize = row.value(QStringLiteral("dishPhotoSize")).toLongLong();
        out.append(std::move(dish));
    }
    return out;
}

Result<std::optional<QByteArray>> DatabaseWorker::getDishPhoto(qint64 id)
{
    if (auto s = ensureOpen(); !s)
        return fail(s.error());
    auto rows = m_db.query(QStringLiteral("SELECT dishPhoto FROM t_dish WHERE id = ?"), {id});
    if (!rows)
        return fail(rows.error());
    // An unknown id and a photo that is null or not bytes both give no value; only a query failure
    // is an error.
    if (rows->isEmpty())
        return std::optional<QByteArray>();
    const QVariant photo = rows->first().value(QStringLiteral("dishPhoto"));
    if (photo.isNull() || photo.typeId() != QMetaType::QByteArray)
        return std::optional<QByteArray>();
    return std::optional<QByteArray>(photo.toByteArray());
}

Result<QStringList> DatabaseWorker::getAllCategories()
{
    if (auto s = ensureOpen(); !s)
        return fail(s.error());
    auto rows = m_db.query(QStringLiteral("SELECT categoryName FROM t_dish_category ORDER BY categoryName ASC"));
    if (!rows)
        return fail(rows.error());
    QStringList names;
    for (const auto &row : *rows) {
        const QVariant v = row.value(QStringLiteral("categoryName"));
        // One name that is not text fails the whole list.
        if (v.typeId() != QMetaType::QString)
            return fail(QStringLiteral("category row: field \"categoryName\" is not text"));
        names.append(v.toString());
    }
    return names;
}

Result<QList<Staff>> DatabaseWorker::getAllStaff()
{
    if (auto s = ensureOpen(); !s)
        return fail(s.error());
    return readAll<Staff>(m_db.query(QStringLiteral("SELECT * FROM t_allStaff ORDER BY staffCode ASC")),
                          &Staff::fromMap);
}

// `where` and `order` are SQL text built in this file from constants; values always arrive through
// `params`.
Result<QList<Bill>> DatabaseWorker::bills(const QString &where, const QVariantList &params, const char *order)
{
    if (auto s = ensureOpen(); !s)
        return fail(s.error());
    QString sql = QStringLiteral("SELECT %1 FROM t_bill").arg(kBillColumns);
    if (!where.isEmpty())
        sql += QStringLiteral(" WHERE ") + where;
    sql += QStringLiteral(" ORDER BY ") + QLatin1String(order);

    // Step the statement here, on the database thread, and read the rows into bills on the
    // thread pool: reading the order lines of thousands of bills is the costly part.
    std::vector<CapturedRow> rows;
    // Each row is copied into a CapturedRow so its values outlive this step of the statement;
    // returning true asks for the next row.
    auto status = m_db.forEachRow(sql, params, [&](const fields::RowSource &row) {
        rows.emplace_back(row, kBillColumnNames);
        return true;
    });
    if (!status)
        return fail(status.error());

    // Sized in advance, so the parallel tasks write separate slots without any reallocation, and
    // the result keeps the statement's order.
    std::vector<Result<Bill>> read(rows.size());
    auto readRange = [&](size_t begin, size_t end) {
        for (size_t i = begin; i < end; ++i)
            read[i] = Bill::fromRow(rows[i]);
    };
    // Up to 512 rows are read on this thread. 1300 rows become ranges starting at 0, 512 and 1024,
    // the last ending at 1300, and blockingMap returns only when all three are done.
    constexpr size_t kChunk = 512;
    if (rows.size() <= kChunk) {
        readRange(0, rows.size());
    } else {
        std::vector<size_t> starts;
        for (size_t begin = 0; begin < rows.size(); begin += kChunk)
            starts.push_back(begin);
        QtConcurrent::blockingMap(starts, [&](size_t begin) { readRange(begin, std::min(begin + kChunk, rows.size())); });
    }

    QList<Bill> out;
    out.reserve(qsizetype(read.size()));
    // The first refused row, in listing order, fails the whole list.
    for (auto &bill : read) {
        if (!bill)
            return fail(bill.error());
        out.append(std::move(bill).value());
    }
    return out;
}

namespace {
// The bills' listing order: newest day first, and within a day the later number first.
constexpr const char *kListingOrder = "dateStr DESC, billNmber DESC";
} // namespace

Result<QList<Bill>> DatabaseWorker::getAllBills()
{
    return bills({}, {}, kListingOrder);
}

// Returns up to `count` of the latest bills plus up to `count` of the latest unpaid ones, so open
// bills still appear beyond the first page. Both subqueries bind the same count. With count 50 the
// result holds at most 100 bills, fewer where the two sets overlap.
Result<QList<Bill>> DatabaseWorker::getFirstBills(int count)
{
    const QString first = QStringLiteral("SELECT id FROM t_bill %1 ORDER BY %2 LIMIT ?");
    return bills(QStringLiteral("id IN (%1) OR id IN (%2)")
                     .arg(first.arg(QString(), QLatin1String(kListingOrder)),
                          first.arg(QStringLiteral("WHERE alreadyPaid = 0"), QLatin1String(kListingOrder))),
                 {count, count}, kListingOrder);
}

Result<QList<Bill>> DatabaseWorker::getCookingBills()
{
    // Paid or not: a customer who pays first still gets the food.
    return bills(QStringLiteral("isCooked = 0"), {}, "id ASC");
}

Result<QList<Bill>> DatabaseWorker::getCookedBills()
{
    // Bills that are cooked but still unpaid, oldest first.
    return bills(QStringLiteral("isCooked = 1 AND alreadyPaid = 0"), {}, "id ASC");
}

Result<QList<Bill>> DatabaseWorker::getModifiableBillsForTable(const QString &tableNumber)
{
    // Only bills that can still change: neither cooked nor paid.
    return bills(QStringLiteral("tableNumber = ? AND isCooked = 0 AND alreadyPaid = 0"), {tableNumber}, "id DESC");
}

namespace {
// Runs `query` over `values` in slices that stay far below SQLite's limit of bound values.
template<typename Query>
Result<QList<Bill>> inSlices(const QStringList &values, Query query)
{
    // 1200 values are queried as slices of 500, 500 and 200 marks. Each slice is ordered by id and
    // the slices are appended in turn, so the result is ordered only within each slice. An empty
    // list runs no query and gives an empty list.
    constexpr qsizetype kSlice = 500;
    QList<Bill> out;
    for (qsizetype from = 0; from < values.size(); from += kSlice) {
        const QStringList slice = values.mid(from, kSlice);
        QVariantList params;
        for (const auto &v : slice)
            params.append(v);
        // One mark per value, joined by commas: "?,?,?" for three values.
        const QString marks = QStringList(slice.size(), QStringLiteral("?")).join(QLatin1Char(','));
        auto part = query(marks, params);
        if (!part)
            return fail(part.error());
        out.append(std::move(part).value());
    }
    return out;
}
} // namespace

Result<QList<Bill>> DatabaseWorker::getBillsOfDays(const QStringList &days)
{
    return inSlices(days, [this](const QString &marks, const QVariantList &params) {
        return bills(QStringLiteral("dateStr IN (%1)").arg(marks), params, "id ASC");
    });
}

Result<QList<Bill>> DatabaseWorker::getBillsByOrderNumbers(const QStringList &orderNumbers)
{
    return inSlices(orderNumbers, [this](const QString &marks, const QVariantList &params) {
        return bills(QStringLiteral("billNmber IN (%1)").arg(marks), params, "id ASC");
    });
}

Result<QStringList> DatabaseWorker::getAllOrderNumbers()
{
    if (auto s = ensureOpen(); !s)
        return fail(s.error());
    // Every order number, in no particular order; each value is converted to text.
    auto rows = m_db.query(QStringLiteral("SELECT billNmber FROM t_bill"));
    if (!rows)
        return fail(rows.error());
    QStringList numbers;
    numbers.reserve(rows->size());
    for (const auto &row : *rows)
        numbers.append(row.value(QStringLiteral("billNmber")).toString());
    return numbers;
}

Result<std::optional<Bill>> DatabaseWorker::getBillByOrderNumber(const QString &orderNumber)
{
    // If several rows share the order number, the one with the lowest id is returned.
    auto found = bills(QStringLiteral("billNmber = ?"), {orderNumber}, "id ASC");
    if (!found)
        return fail(found.error());
    if (found->isEmpty())
        return std::optional<Bill>();
    return std::optional<Bill>(found->first());
}

std::optional<AdminPassword> DatabaseWorker::getAdminPassword()
{
    // A read failure and an empty table both come back as none; only the failure is logged.
    auto fetch = [this]() -> Result<std::optional<AdminPassword>> {
        if (auto s = ensureOpen(); !s)
            return fail(s.error());
        auto rows = m_db.query(QStringLiteral("SELECT * FROM t_admin_password LIMIT 1"));
        if (!rows)
            return fail(rows.error());
        if (rows->isEmpty())
            return std::optional<AdminPassword>();
        auto rec = AdminPassword::fromMap(rows->first());
        if (!rec)
            return fail(rec.error());
        return std::optional<AdminPassword>(std::move(rec).value());
    };
    auto r = fetch();
    if (!r) {
        qCWarning(lcDatabase).noquote() << "Error getting admin password: " + r.error();
        return std::nullopt;
    }
    return *r;
}

std::optional<BrandingSettings> DatabaseWorker::getBrandingSettings()
{
    // Works as readBrandingSettings does, but a failure is logged and then reported as none.
    auto r = readBrandingSettings(*this);
    if (!r) {
        qCWarning(lcDatabase).noquote() << "Error getting branding settings: " + r.error();
        return std::nullopt;
    }
    return *r;
}

// The result is the count of rows the statement changed; some callers use it to tell whether the
// statement matched anything.
Result<int> DatabaseWorker::write(const QString &sql, const QVariantList &params)
{
    if (auto s = ensureOpen(); !s)
        return fail(s.error());
    return m_db.execute(sql, params);
}

// A failure is logged under logPrefix and reported as false. A statement that matches no row still
// counts as a success.
bool DatabaseWorker::change(const char *logPrefix, const QString &sql, const QVariantList &params)
{
    auto r = write(sql, params);
    if (!r) {
        qCWarning(lcDatabase).noquote() << QLatin1String(logPrefix) + r.error();
        return false;
    }
    return true;
}

bool DatabaseWorker::addBill(const Bill &bill)
{
    QStringList columns = kBillWriteColumns;
    QVariantMap row = bill.toMap();
    // A bill that carries an id is stored under that id; otherwise the database assigns one.
    if (bill.id)
        columns.prepend(QStringLiteral("id"));
    return change("Error adding bill: ", insertSql("t_bill", columns), valuesOf(row, columns));
}

bool DatabaseWorker::updateBill(const Bill &bill)
{
    // The bill is matched by its order number, appended after the column values for the WHERE
    // mark; its id is not written.
    QVariantList values = valuesOf(bill.toMap(), kBillWriteColumns);
    values.append(bill.orderNumber);
    return change("Error updating bill: ", updateSql("t_bill", kBillWriteColumns, "billNmber = ?"), values);
}

bool DatabaseWorker::markBillAsPaid(const QString &orderNumber)
{
    return change("Error marking bill as paid: ", QStringLiteral("UPDATE t_bill SET alreadyPaid = 1 WHERE billNmber = ?"),
                  {orderNumber});
}

// True only when a row went from unpaid to paid. A bill already paid or not found gives false, and
// so does a failure, which is also logged.
bool DatabaseWorker::markOpenBillAsPaid(const QString &orderNumber)
{
    auto changed = write(QStringLiteral("UPDATE t_bill SET alreadyPaid = 1 WHERE billNmber = ? AND alreadyPaid = 0"),
                         {orderNumber});
    if (!changed) {
        qCWarning(lcDatabase).noquote() << "Error marking bill as paid: " + changed.error();
        return false;
    }
    return *changed > 0;
}

bool DatabaseWorker::markBillAsCooked(const QString &orderNumber, std::optional<int> lines)
{
    // The bill is read first to learn its line count and the lines already counted as cooked.
    auto found = getBillByOrderNumber(orderNumber);
    if (!found) {
        qCWarning(lcDatabase).noquote() << "Error marking bill as cooked: " + found.error();
        return false;
    }
    if (!found->has_value())
        return true; // nothing to mark, as an update that matches no row
    const Bill &bill = **found;
    const int count = int(bill.orderedDishes.size());
    // Counts only grow; lines added after the ones the kitchen saw keep the bill open.
    const int cooked = std::max(bill.cookedLineCount(), std::clamp(lines.value_or(count), 0, count));
    const bool isCooked = cooked > 0 && cooked >= count;
    return change("Error marking bill as cooked: ",
                  QStringLiteral("UPDATE t_bill SET isCooked = ?, cookedLines = ? WHERE billNmber = ?"),
                  {qint64(isCooked ? 1 : 0), qint64(cooked), orderNumber});
}

bool DatabaseWorker::addDish(const Dish &dish)
{
    return change("Error adding dish: ", insertSql("t_dish", kDishColumns), valuesOf(dish.toMap(), kDishColumns));
}

bool DatabaseWorker::updateDish(const Dish &dish)
{
    // When the dish leaves its photo out, the photo column is not written and the stored photo
    // stays as it is.
    const QStringList &columns = dish.photoLeftOut() ? kDishColumnsWithoutPhoto : kDishColumns;
    QVariantList values = valuesOf(dish.toMap(), columns);
    // A dish without an id binds null, which matches no row and is then reported below as a
    // missing dish.
    values.append(dish.id ? QVariant(*dish.id) : QVariant());
    auto r = write(updateSql("t_dish", columns, "id = ?"), values);
    if (!r) {
        qCWarning(lcDatabase).noquote() << "Error updating dish: " + r.error();
        return false;
    }
    // A dish deleted meanwhile (by another device) is not brought back by a change.
    if (*r == 0) {
        qCWarning(lcDatabase).noquote() << "Error updating dish: no dish" << dish.id.value_or(-1);
        return false;
    }
    return true;
}

bool DatabaseWorker::deleteDish(qint64 id)
{
    // Deleting an unknown id is not an error.
    return change("Error deleting dish: ", QStringLiteral("DELETE FROM t_dish WHERE id = ?"), {id});
}

bool DatabaseWorker::addCategory(const QString &name)
{
    return change("Error adding category: ", QStringLiteral("INSERT INTO t_dish_category (categoryName) VALUES (?)"),
                  {name});
}

bool DatabaseWorker::deleteCategory(const QString &name)
{
    return change("Error deleting category: ", QStringLiteral("DELETE FROM t_dish_category WHERE categoryName = ?"),
                  {name});
}

bool DatabaseWorker::addStaff(const Staff &staff)
{
    // A hashing failure counts only when there was a password to hash; an empty password passes
    // this check.
    const QString password = PasswordHash::ensureHashed(staff.password, m_options.passwordIterations);
    if (password.isEmpty() && !staff.password.isEmpty()) {
        qCWarning(lcDatabase).noquote() << "Error adding staff: cannot hash the password";
        return false;
    }
    QVariantList values{staff.staffName, staff.staffCode, password};
    QString sql = QStringLiteral("INSERT INTO t_allStaff (staffName, staffCode, password) VALUES (?, ?, ?)");
    // A staff member who carries an id is stored under that id; the id goes first to match the
    // column list.
    if (staff.id) {
        sql = QStringLiteral("INSERT INTO t_allStaff (id, staffName, staffCode, password) VALUES (?, ?, ?, ?)");
        values.prepend(*staff.id);
    }
    return change("Error adding staff: ", sql, values);
}

bool DatabaseWorker::deleteStaff(const QString &staffCode)
{
    return change("Error deleting staff: ", QStringLiteral("DELETE FROM t_allStaff WHERE staffCode = ?"), {staffCode});
}

bool DatabaseWorker::verifyAdminPassword(const QString &text)
{
    // The open is tried separately so its failure is logged here; otherwise getAdminPassword would
    // report it only as no password.
    if (auto s = ensureOpen(); !s) {
        qCWarning(lcDatabase).noquote() << "Error verifying admin password: " + s.error();
        return false;
    }
    const auto stored = getAdminPassword();
    // When no password is stored, or the stored one cannot be read, nothing verifies.
    return stored && PasswordHash::verify(text, stored->password);
}

bool DatabaseWorker::changeAdminPassword(const QString &current, const QString &next)
{
    // The current password has to verify first; a wrong one changes nothing.
    if (!verifyAdminPassword(current))
        return false;
    const QString hashed = PasswordHash::hash(next, m_options.passwordIterations);
    if (hashed.isEmpty()) {
        qCWarning(lcDatabase).noquote() << "Error changing admin password: cannot hash the new password";
        return false;
    }
    // Updates every row of the table, since there is no WHERE. The result is true when at least
    // one row changed and false when the table is empty.
    auto r = write(QStringLiteral("UPDATE t_admin_password SET password = ?, lastModified = ?"),
                   {hashed, clock::nowMs()});
    if (!r) {
        qCWarning(lcDatabase).noquote() << "Error changing admin password: " + r.error();
        return false;
    }
    return *r > 0;
}

bool DatabaseWorker::updateBrandingSettingsFromSync(const BrandingSettings &settings)
{
    // The newer lastModified wins. A stored 1000 against an incoming 1000 keeps the stored row and
    // gives false; an incoming 1001 replaces it and gives true. When no row is stored, the stored
    // stamp counts as 0.
    auto apply = [&]() -> Result<bool> {
        if (auto s = ensureOpen(); !s)
            return fail(s.error());
        const auto current = getBrandingSettings();
        const qint64 currentModified = current ? current->lastModified : 0;
        if (currentModified >= settings.lastModified)
            return false;
        // The first row's id, or null when the table is empty, in which case the settings are
        // inserted instead.
        auto first = m_db.scalar(QStringLiteral("SELECT id FROM t_branding_settings LIMIT 1"));
        if (!first)
            return fail(first.error());
        const QVariantList values = valuesOf(settings.toMap(), kBrandingColumns);
        Result<int> r;
        if (first->isNull()) {
            r = m_db.execute(insertSql("t_branding_settings", kBrandingColumns), values);
        } else {
            QVariantList withId = values;
            withId.append(*first);
            r = m_db.execute(updateSql("t_branding_settings", kBrandingColumns, "id = ?"), withId);
        }
        if (!r)
            return fail(r.error());
        return true;
    };
    auto r = apply();
    if (!r) {
        qCWarning(lcDatabase).noquote() << "Error updating branding settings from sync: " + r.error();
        return false;
    }
    return *r;
}

bool DatabaseWorker::saveBrandingSettings(const BrandingSettings &settings)
{
    // Replaces the table's contents with this one row in a single transaction, so after success
    // the table holds exactly one row, whatever it held before.
    auto apply = [&]() -> Status {
        if (auto s = ensureOpen(); !s)
            return s;
        Transaction tx(m_db);
        if (auto s = tx.begin(); !s)
            return s;
        if (auto r = m_db.execute(QStringLiteral("DELETE FROM t_branding_settings")); !r)
            return fail(r.error());
        auto r = m_db.execute(insertSql("t_branding_settings", kBrandingColumns),
                              valuesOf(settings.toMap(), kBrandingColumns));
        if (!r)
            return fail(r.error());
        // No lastModified comparison is made here, unlike updateBrandingSettingsFromSync, so a
        // local save always replaces the stored row.
        return tx.commit();
    };
    if (auto s = apply(); !s) {
        qCWarning(lcDatabase).noquote() << "Error saving branding settings: " + s.error();
        return false;
    }
    return true;
}

bool DatabaseWorker::deleteDishByNameAndCategory(const QString &name, const QString &category)
{
    // Deletes every dish that has both this name and this category; when none matches, that is not
    // an error.
    return change("Error deleting dish: ", QStringLiteral("DELETE FROM t_dish WHERE dishName = ? AND dishType = ?"),
                  {name, category});
}

// The password is stored only when the incoming stamp is strictly newer: a stored 1000 against an
// incoming 1000 gives false. An empty password is never stored.
bool DatabaseWorker::updateAdminPasswordFromSync(const QString &password, qint64 lastModified)
{
    const auto current = getAdminPassword();
    const qint64 currentModified = current ? current->lastModifiedMs() : 0;
    if (password.isEmpty() || lastModified <= currentModified)
        return false;
    const QString hashed = PasswordHash::ensureHashed(password, m_options.passwordIterations);
    if (hashed.isEmpty())
        return false;
    // The peer's stamp is stored as given rather than the current time, so the devices that have
    // synced hold the same stamp.
    auto r = write(QStringLiteral("UPDATE t_admin_password SET password = ?, lastModified = ?"), {hashed, lastModified});
    if (!r) {
        qCWarning(lcDatabase).noquote() << "Error updating admin password from sync: " + r.error();
        return false;
    }
    return *r > 0;
}

std::optional<Bill> DatabaseWorker::addDishesToBill(const QString &orderNumber, const QList<OrderedDish> &lines,
                                                    const QString &addedNote)
{
    // The bill is read first so its lines can be extended and its state checked.
    auto found = getBillByOrderNumber(orderNumber);
    if (!found) {
        qCWarning(lcDatabase).noquote() << "❌ Error adding dishes to bill: " + found.error();
        return std::nullopt;
    }
    if (!found->has_value()) {
        qCWarning(lcDatabase).noquote() << "❌ Bill not found: " + orderNumber;
        return std::nullopt;
    }
    const Bill &bill = **found;
    // Lines are added only to a bill that is neither cooked nor paid; each refusal is logged and
    // gives none.
    if (bill.isCooked) {
        qCWarning(lcDatabase).noquote() << "❌ Cannot add items - order already cooked: " + orderNumber;
        return std::nullopt;
    }
    if (bill.alreadyPaid) {
        qCWarning(lcDatabase).noquote() << "❌ Cannot add items - order already paid: " + orderNumber;
        return std::nullopt;
    }
    QList<OrderedDish> all = bill.orderedDishes;
    all.append(lines);
    // The total is worked out again over the old and new lines together, and the added note is
    // merged into the bill's own note.
    Bill updated = bill.copyWith(all, Bill::totalOf(all));
    updated.generalNote = Bill::noteWithAdded(bill.generalNote, addedNote);
    QVariantList values = valuesOf(updated.toMap(), kBillWriteColumns);
    values.append(orderNumber);
    // Written back by order number. The bill returned is the one built here, not one read back
    // from the file.
    auto r = write(updateSql("t_bill", kBillWriteColumns, "billNmber = ?"), values);
    if (!r) {
        qCWarning(lcDatabase).noquote() << "❌ Error adding dishes to bill: " + r.error();
        return std::nullopt;
    }
    qCInfo(lcDatabase).noquote() << QStringLiteral("✅ Added %1 dishes to bill %2").arg(lines.size()).arg(orderNumber);
    return updated;
}

} // namespace tablebee
