#pragma once

#include "records/field_reader.h"
#include "util/result.h"

#include <QByteArrayView>
#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <functional>
#include <memory>
#include <utility>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;
struct sqlite3_backup;

namespace tablebee {

using Status = Result<std::monostate>;
inline Status ok() { return std::monostate{}; }

/// One SQLite connection. Belongs to the thread that opened it; not shareable.
/// Every statement takes its values as bound parameters: no value is ever spliced into SQL.
class SqliteConnection {
public:
    SqliteConnection() = default;
    ~SqliteConnection();
    SqliteConnection(const SqliteConnection &) = delete;
    SqliteConnection &operator=(const SqliteConnection &) = delete;

    [[nodiscard]] Status open(const QString &path);
    void close();
    [[nodiscard]] bool isOpen() const { return m_db != nullptr; }

    /// Runs one or more statements without parameters (schema, pragmas, transactions).
    [[nodiscard]] Status exec(const char *sql);
    /// Runs one statement with bound values; the result is the number of rows changed.
    [[nodiscard]] Result<int> execute(const QString &sql, const QVariantList &params = {});
    /// Runs one query; each row maps column name to value (qint64, double, QString,
    /// QByteArray or null).
    [[nodiscard]] Result<QList<QVariantMap>> query(const QString &sql, const QVariantList &params = {});
    /// Runs one query and hands each row to `visit` as it is stepped, without building a
    /// map per row; `visit` returns false to stop early.
    [[nodiscard]] Status forEachRow(const QString &sql, const QVariantList &params,
                                    const std::function<bool(const fields::RowSource &)> &visit);
    /// One row of forEachColumnRow: its columns by position, read in place (valid during the
    /// visit only). For long scans that need a few columns of every row.
    class ColumnRow {
    public:
        explicit ColumnRow(sqlite3_stmt *stmt) : m_stmt(stmt) {}
        [[nodiscard]] bool isNull(int column) const;
        /// The text's UTF-8 bytes (a number as its text); empty for NULL.
        [[nodiscard]] QByteArrayView text(int column) const;
        /// A blob's bytes where SQLite holds them (valid until the next row); empty for NULL.
        [[nodiscard]] QByteArrayView blob(int column) const;
        [[nodiscard]] double number(int column) const;
        [[nodiscard]] qint64 integer(int column) const;

    private:
        sqlite3_stmt *m_stmt;
    };
    /// forEachRow with the columns read by position.
    [[nodiscard]] Status forEachColumnRow(const QString &sql, const QVariantList &params,
                                          const std::function<bool(const ColumnRow &)> &visit);
    /// The first column of the first row, or null.
    [[nodiscard]] Result<QVariant> scalar(const QString &sql, const QVariantList &params = {});

    [[nodiscard]] qint64 lastInsertRowId() const;

    /// A statement ready to step, its values bound: one kept from an earlier use of the same
    /// text when there is one free, else a new one. Handed back (reset) when it goes.
    class Prepared {
    public:
        Prepared(SqliteConnection *owner, sqlite3_stmt *stmt, bool kept) : m_owner(owner), m_stmt(stmt), m_kept(kept) {}
        Prepared(Prepared &&other) noexcept
            : m_owner(other.m_owner), m_stmt(std::exchange(other.m_stmt, nullptr)), m_kept(other.m_kept)
        {
        }
        Prepared &operator=(Prepared &&) = delete;
        ~Prepared();
        [[nodiscard]] sqlite3_stmt *get() const { return m_stmt; }

    private:
        SqliteConnection *m_owner;
        sqlite3_stmt *m_stmt;
        bool m_kept; // one of the connection's kept statements: reset, not finalized
    };

private:
    friend class OnlineCopy;
    [[nodiscard]] QString lastError() const;
    [[nodiscard]] Result<Prepared> prepare(const QString &sql, const QVariantList &params);
    sqlite3 *m_db = nullptr;
    // Statements kept for their next use, by SQL text: parsing and planning a statement
    // costs more than running the small ones that the sync runs by the thousand.
    struct Kept {
        sqlite3_stmt *stmt = nullptr;
        bool inUse = false;
    };
    QHash<QString, Kept> m_kept;
};

/// A consistent copy of an open database written to a new file while the database stays in
/// use (SQLite's online backup), a number of pages at a time. Changes made through the same
/// connection between steps reach the copy as well; a change through another connection
/// makes the copy start again. Lives on the connection's thread and must end before the
/// connection closes.
class OnlineCopy {
public:
    ~OnlineCopy();
    OnlineCopy(const OnlineCopy &) = delete;
    OnlineCopy &operator=(const OnlineCopy &) = delete;

    /// Starts copying the main database of `source` to `target` (created or overwritten).
    [[nodiscard]] static Result<std::unique_ptr<OnlineCopy>> start(SqliteConnection &source, const QString &target);
    /// Copies up to `pages` more pages; true when the copy is complete (and closed).
    [[nodiscard]] Result<bool> step(int pages);
    /// Pages copied and pages in all, as of the last step.
    [[nodiscard]] int copied() const { return m_total - m_remaining; }
    [[nodiscard]] int total() const { return m_total; }

private:
    OnlineCopy() = default;
    void finish();
    sqlite3 *m_target = nullptr;
    sqlite3_backup *m_backup = nullptr;
    int m_total = 0;
    int m_remaining = 0;
};

/// Rolls back unless committed; keeps a failed multi-step change from leaving half a file.
class Transaction {
public:
    explicit Transaction(SqliteConnection &db) : m_db(db) {}
    ~Transaction();
    [[nodiscard]] Status begin();
    [[nodiscard]] Status commit();

private:
    SqliteConnection &m_db;
    bool m_active = false;
};

} // namespace tablebee
