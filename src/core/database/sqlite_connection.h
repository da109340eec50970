#pragma once

#include "records/field_reader.h"
#include "util/result.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <functional>
#include <variant>

struct sqlite3;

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
    /// The first column of the first row, or null.
    [[nodiscard]] Result<QVariant> scalar(const QString &sql, const QVariantList &params = {});

    [[nodiscard]] qint64 lastInsertRowId() const;

private:
    [[nodiscard]] QString lastError() const;
    sqlite3 *m_db = nullptr;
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
