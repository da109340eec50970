/*
 * Wraps one SQLite handle: opening and closing it, running statements with bound values, and
 * reading their rows as name-keyed maps, by column position, or through a by-name RowSource.
 * prepare keeps up to 128 compiled statements keyed by their exact SQL text; the Prepared handle
 * it returns marks a kept statement in use and, when destroyed, resets it and frees it for the
 * next caller, while a statement that is not kept is finalized. Transaction pairs BEGIN IMMEDIATE
 * with COMMIT and rolls back on destruction while still active. OnlineCopy drives SQLite's backup
 * API a few pages at a time to copy the open database into another file.
 */
#include "sqlite_connection.h"

#include "util/json.h"

#include <sqlite3.h>

#include <cstring>
#include <memory>
#include <vector>

namespace tablebee {
namespace {

// Binds by the variant's type: null as SQL NULL, booleans and integer types as 64-bit integers,
// floating types as doubles, byte arrays as blobs, and anything else as the UTF-8 text of
// toString. SQLITE_TRANSIENT makes SQLite copy the bytes, which is needed because the local
// QByteArray dies when this returns.
bool bindValue(sqlite3_stmt *stmt, int index, const QVariant &value)
{
    if (value.isNull())
        return sqlite3_bind_null(stmt, index) == SQLITE_OK;
    switch (value.typeId()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return sqlite3_bind_int64(stmt, index, value.toLongLong()) == SQLITE_OK;
    case QMetaType::Double:
    case QMetaType::Float:
        return sqlite3_bind_double(stmt, index, value.toDouble()) == SQLITE_OK;
    case QMetaType::QByteArray: {
        const QByteArray bytes = value.toByteArray();
        return sqlite3_bind_blob64(stmt, index, bytes.constData(), sqlite3_uint64(bytes.size()), SQLITE_TRANSIENT)
            == SQLITE_OK;
    }
    default: {
        const QByteArray utf8 = value.toString().toUtf8();
        return sqlite3_bind_text64(stmt, index, utf8.constData(), sqlite3_uint64(utf8.size()), SQLITE_TRANSIENT,
                                   SQLITE_UTF8)
            == SQLITE_OK;
    }
    }
}

// Maps the column's storage class to a variant: integer to qint64, float to double, text through
// fromUtf8Exact, blob to a byte copy, and NULL (or any other class) to an invalid QVariant.
QVariant columnValue(sqlite3_stmt *stmt, int i)
{
    switch (sqlite3_column_type(stmt, i)) {
    case SQLITE_INTEGER:
        return QVariant(qint64(sqlite3_column_int64(stmt, i)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(stmt, i));
    case SQLITE_TEXT: {
        const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(stmt, i));
        return QVariant(fromUtf8Exact(QByteArrayView(text, sqlite3_column_bytes(stmt, i))));
    }
    case SQLITE_BLOB: {
        const auto *blob = static_cast<const char *>(sqlite3_column_blob(stmt, i));
        return QVariant(QByteArray(blob, sqlite3_column_bytes(stmt, i)));
    }
    default:
        return QVariant();
    }
}

} // namespace

SqliteConnection::~SqliteConnection() { close(); }

Status SqliteConnection::open(const QString &path)
{
    // Any handle already open is closed first, so open may be called again on the same object.
    close();
    const int rc = sqlite3_open_v2(path.toUtf8().constData(), &m_db,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        // sqlite3_open_v2 can return a handle even on failure; the message is read from it, and it
        // is then closed so m_db ends up null.
        const QString why = m_db ? lastError() : QString::fromUtf8(sqlite3_errstr(rc));
        close();
        return fail(QStringLiteral("cannot open %1: %2").arg(path, why));
    }
    sqlite3_extended_result_codes(m_db, 1);
    // Waits up to 5000 ms for a lock held by another connection before a step reports busy.
    sqlite3_busy_timeout(m_db, 5000);
    // Read pages through a memory map rather than a copy per page: listing every bill reads
    // the whole table. Writes still go through the journal as usual.
    (void)exec("PRAGMA mmap_size = 268435456; PRAGMA cache_size = -16384;");
    return ok();
}

void SqliteConnection::close()
{
    // Kept statements are finalized before the handle is closed; sqlite3_close_v2 would otherwise
    // leave the connection open until they were.
    for (const Kept &k : std::as_const(m_kept))
        sqlite3_finalize(k.stmt);
    m_kept.clear();
    if (m_db) {
        sqlite3_close_v2(m_db);
        m_db = nullptr;
    }
}

QString SqliteConnection::lastError() const
{
    return m_db ? QString::fromUtf8(sqlite3_errmsg(m_db)) : QStringLiteral("database is not open");
}

Status SqliteConnection::exec(const char *sql)
{
    if (!m_db)
        return fail(lastError());
    char *err = nullptr;
    // Runs every semicolon-separated statement in `sql`, with no bound values and no rows
    // returned; the error text is allocated by SQLite and must be released with sqlite3_free.
    if (sqlite3_exec(m_db, sql, nullptr, nullptr, &err) != SQLITE_OK) {
        const QString why = err ? QString::fromUtf8(err) : lastError();
        sqlite3_free(err);
        return fail(why);
    }
    return ok();
}

namespace {
// Statements kept per connection; a program runs a few dozen different ones.
constexpr qsizetype kMaxKept = 128;
} // namespace

Result<SqliteConnection::Prepared> SqliteConnection::prepare(const QString &sql, const QVariantList &params)
{
    sqlite3_stmt *raw = nullptr;
    bool kept = false;
    auto found = m_kept.find(sql);
    // A cached statement is reused only while no other Prepared holds it.
    if (found != m_kept.end() && !found->inUse) {
        raw = found->stmt;
        found->inUse = true;
        kept = true;
    } else {
        // A statement in use (a query run again from inside its own visit) is not shared.
        const QByteArray utf8 = sql.toUtf8();
        // Kept only when no entry exists for this text and the cache has room; a second concurrent
        // use of the same SQL gets a one-off statement that its Prepared finalizes.
        const bool keep = found == m_kept.end() && m_kept.size() < kMaxKept;
        if (sqlite3_prepare_v3(m_db, utf8.constData(), int(utf8.size()), keep ? SQLITE_PREPARE_PERSISTENT : 0, &raw,
                               nullptr)
            != SQLITE_OK)
            return fail(lastError());
        if (keep && raw) {
            m_kept.insert(sql, Kept{raw, true});
            kept = true;
        }
    }
    // Wrapped before the parameter checks, so that if the count or a bind fails, the destructor
    // still resets a kept statement and marks it free.
    Prepared stmt(this, raw, kept);
    // The count must match exactly; for example, the two placeholders of a period query need a
    // two-value list.
    if (sqlite3_bind_parameter_count(raw) != params.size())
        return fail(QStringLiteral("statement expects %1 values, got %2")
                        .arg(sqlite3_bind_parameter_count(raw))
                        .arg(params.size()));
    for (int i = 0; i < params.size(); ++i)
        if (!bindValue(raw, i + 1, params[i]))
            return fail(lastError());
    return stmt;
}

SqliteConnection::Prepared::~Prepared()
{
    if (!m_stmt)
        return;
    if (!m_kept) {
        sqlite3_finalize(m_stmt);
        return;
    }
    // Ready for its next use, holding no read of the database and no values meanwhile.
    sqlite3_reset(m_stmt);
    sqlite3_clear_bindings(m_stmt);
    // The Prepared does not hold the cache key, so the entry is found by its statement pointer.
    for (auto &k : m_owner->m_kept)
        if (k.stmt == m_stmt) {
            k.inUse = false;
            break;
        }
}

Result<int> SqliteConnection::execute(const QString &sql, const QVariantList &params)
{
    if (!m_db)
        return fail(lastError());
    auto stmt = prepare(sql, params);
    if (!stmt)
        return fail(stmt.error());
    int rc;
    // Any rows are stepped through and discarded; the result counts the rows changed by the most
    // recent INSERT, UPDATE or DELETE on this connection.
    while ((rc = sqlite3_step(stmt->get())) == SQLITE_ROW) {
    }
    if (rc != SQLITE_DONE)
        return fail(lastError());
    return sqlite3_changes(m_db);
}

Result<QList<QVariantMap>> SqliteConnection::query(const QString &sql, const QVariantList &params)
{
    if (!m_db)
        return fail(lastError());
    auto prepared = prepare(sql, params);
    if (!prepared)
        return fail(prepared.error());
    sqlite3_stmt *stmt = prepared->get();
    int columns = 0;
    QList<QString> names;
    QList<QVariantMap> rows;
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        if (rows.isEmpty()) {
            // Named after the first step, which prepares a kept statement again after a
            // change of the schema.
            columns = sqlite3_column_count(stmt);
            for (int i = 0; i < columns; ++i)
                names.append(QString::fromUtf8(sqlite3_column_name(stmt, i)));
        }
        QVariantMap row;
        for (int i = 0; i < columns; ++i)
            row.insert(names[i], columnValue(stmt, i));
        rows.append(std::move(row));
    }
    if (rc != SQLITE_DONE)
        return fail(lastError());
    return rows;
}

namespace {
class StatementRow final : public fields::RowSource {
public:
    explicit StatementRow(sqlite3_stmt *stmt) : m_stmt(stmt) {}
    QVariant value(const char *column) const override
    {
        const int i = index(column);
        return i < 0 ? QVariant() : columnValue(m_stmt, i);
    }
    std::optional<QByteArray> utf8(const char *column) const override
    {
        const int i = index(column);
        // A NULL or non-text column gives nullopt rather than an empty array.
        if (i < 0 || sqlite3_column_type(m_stmt, i) != SQLITE_TEXT)
            return std::nullopt;
        const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(m_stmt, i));
        return QByteArray(text, sqlite3_column_bytes(m_stmt, i));
    }

private:
    int index(const char *column) const
    {
        // Named once a row is in: a kept statement is prepared again by its first step when
        // the schema changed since, and its names before that step are gone with it.
        if (!m_named) {
            const int n = sqlite3_column_count(m_stmt);
            for (int i = 0; i < n; ++i)
                m_names.push_back(sqlite3_column_name(m_stmt, i));
            m_named = true;
        }
        // Lookup is linear and by exact, case-sensitive match against the statement's column
        // names.
        for (size_t i = 0; i < m_names.size(); ++i)
            if (std::strcmp(m_names[i], column) == 0)
                return int(i);
        return -1;
    }
    sqlite3_stmt *m_stmt;
    mutable std::vector<const char *> m_names; // owned by the statement, valid while it steps
    mutable bool m_named = false;
};
} // namespace

namespace {

// Steps through a statement's rows, handing each to `visit` until it returns false: SQLITE_DONE
// when all were visited or `visit` stopped, else the step's error code.
template <typename Row, typename Visit>
int stepRows(sqlite3_stmt *statement, const Row &row, const Visit &visit)
{
    int rc;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
        if (!visit(row))
            return SQLITE_DONE;
    }
    return rc;
}

} // namespace

Status SqliteConnection::forEachRow(const QString &sql, const QVariantList &params,
                                    const std::function<bool(const fields::RowSource &)> &visit)
{
    if (!m_db)
        return fail(lastError());
    auto prepared = prepare(sql, params);
    if (!prepared)
        return fail(prepared.error());
    // A visit that stops early still counts as success; the Prepared's destructor then resets the
    // half-read statement.
    if (stepRows(prepared->get(), StatementRow(prepared->get()), visit) != SQLITE_DONE)
        return fail(lastError());
    return ok();
}

bool SqliteConnection::ColumnRow::isNull(int column) const
{
    // Columns are addressed by position here, with no name lookup; the index must lie within the
    // result's columns.
    return sqlite3_column_type(m_stmt, column) == SQLITE_NULL;
}

QByteArrayView SqliteConnection::ColumnRow::text(int column) const
{
    // NULL gives an empty view; the view points into the statement's memory and holds only until
    // the next step or reset, so anything kept must be copied.
    const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(m_stmt, column));
    return text ? QByteArrayView(text, sqlite3_column_bytes(m_stmt, column)) : QByteArrayView();
}

QByteArrayView SqliteConnection::ColumnRow::blob(int column) const
{
    const auto *bytes = static_cast<const char *>(sqlite3_column_blob(m_stmt, column));
    return bytes ? QByteArrayView(bytes, sqlite3_column_bytes(m_stmt, column)) : QByteArrayView();
}

double SqliteConnection::ColumnRow::number(int column) const
{
    // Converted by SQLite's own rules, so NULL reads as 0.0 and text is parsed as a number.
    return sqlite3_column_double(m_stmt, column);
}

qint64 SqliteConnection::ColumnRow::integer(int column) const
{
    return sqlite3_column_int64(m_stmt, column);
}

Status SqliteConnection::forEachColumnRow(const QString &sql, const QVariantList &params,
                                          const std::function<bool(const ColumnRow &)> &visit)
{
    if (!m_db)
        return fail(lastError());
    auto prepared = prepare(sql, params);
    if (!prepared)
        return fail(prepared.error());
    if (stepRows(prepared->get(), ColumnRow(prepared->get()), visit) != SQLITE_DONE)
        return fail(lastError());
    return ok();
}

Result<QVariant> SqliteConnection::scalar(const QString &sql, const QVariantList &params)
{
    if (!m_db)
        return fail(lastError());
    // Only the first column of the first row is read; no row gives an invalid QVariant rather than
    // a failure, and any later rows are left unstepped.
    auto prepared = prepare(sql, params);
    if (!prepared)
        return fail(prepared.error());
    sqlite3_stmt *stmt = prepared->get();
    const int rc = sqlite3_step(stmt);
    if (rc == SQLITE_ROW)
        return columnValue(stmt, 0);
    if (rc == SQLITE_DONE)
        return QVariant();
    return fail(lastError());
}

qint64 SqliteConnection::lastInsertRowId() const
{
    return m_db ? sqlite3_last_insert_rowid(m_db) : 0;
}

Transaction::~Transaction()
{
    // Rolls back only while active: after a failed begin or a successful commit, nothing is sent.
    if (m_active)
        (void)m_db.exec("ROLLBACK");
}

Status Transaction::begin()
{
    // IMMEDIATE takes the write lock at the start, so a busy writer is met here, after the busy
    // timeout, instead of at the first write inside the transaction.
    auto s = m_db.exec("BEGIN IMMEDIATE");
    m_active = s.ok();
    return s;
}

Status Transaction::commit()
{
    auto s = m_db.exec("COMMIT");
    // A failed COMMIT leaves the transaction active, so the destructor rolls it back.
    if (s.ok())
        m_active = false;
    return s;
}

OnlineCopy::~OnlineCopy() { finish(); }

// Each handle is nulled once released, so finish may run again, as the destructor does after step
// has already finished.
void OnlineCopy::finish()
{
    if (m_backup)
        sqlite3_backup_finish(m_backup);
    m_backup = nullptr;
    if (m_target)
        sqlite3_close_v2(m_target);
    m_target = nullptr;
}

Result<std::unique_ptr<OnlineCopy>> OnlineCopy::start(SqliteConnection &source, const QString &target)
{
    if (!source.isOpen())
        return fail(QStringLiteral("the database is not open"));
    // If any later check fails, the unique_ptr destroys the copy, and its destructor closes the
    // target handle.
    std::unique_ptr<OnlineCopy> copy(new OnlineCopy);
    const int rc = sqlite3_open_v2(target.toUtf8().constData(), &copy->m_target,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        const QString why = QString::fromUtf8(copy->m_target ? sqlite3_errmsg(copy->m_target) : sqlite3_errstr(rc));
        return fail(QStringLiteral("cannot create %1: %2").arg(target, why));
    }
    copy->m_backup = sqlite3_backup_init(copy->m_target, "main", source.m_db, "main");
    // sqlite3_backup_init reports its error on the destination handle, which is why the message is
    // read from m_target.
    if (!copy->m_backup)
        return fail(QStringLiteral("cannot start copying to %1: %2")
                        .arg(target, QString::fromUtf8(sqlite3_errmsg(copy->m_target))));
    return copy;
}

// Returns true once every page is copied (or when no copy is running) and false while pages
// remain; m_remaining and m_total give the progress after each call.
Result<bool> OnlineCopy::step(int pages)
{
    if (!m_backup)
        return true;
    const int rc = sqlite3_backup_step(m_backup, pages);
    m_remaining = sqlite3_backup_remaining(m_backup);
    m_total = sqlite3_backup_pagecount(m_backup);
    if (rc == SQLITE_DONE) {
        // Finishing writes nothing more; closing the copy's connection flushes it.
        const int finished = sqlite3_backup_finish(m_backup);
        m_backup = nullptr;
        // sqlite3_close fails while the target still has statements open; the handle is then kept
        // so that finish closes it later.
        const int closed = sqlite3_close(m_target);
        m_target = closed == SQLITE_OK ? nullptr : m_target;
        if (finished != SQLITE_OK || closed != SQLITE_OK)
            return fail(QStringLiteral("cannot complete the copy: %1").arg(QString::fromUtf8(sqlite3_errstr(finished != SQLITE_OK ? finished : closed))));
        m_remaining = 0;
        return true;
    }
    // Another connection holding a lock: the next step tries again.
    if (rc == SQLITE_OK || rc == SQLITE_BUSY || rc == SQLITE_LOCKED)
        return false;
    const QString why = QString::fromUtf8(sqlite3_errstr(rc));
    finish();
    return fail(QStringLiteral("copying failed: %1").arg(why));
}

} // namespace tablebee
