#pragma once

// Typed access to the row form (column -> QVariant as the database returns it) and to the
// JSON form of records. A missing required key or a value of the wrong type throws
// FieldError; the public readers (fromMap, fromJson, fromSyncData) catch it and return a
// Result, so nothing throws across the layer.

#include "util/json.h"

#include <QByteArray>
#include <QString>
#include <QVariantMap>

#include <optional>

namespace tablebee::fields {

struct FieldError {
    QString message;
};

[[noreturn]] void missing(const char *key);
[[noreturn]] void mistyped(const char *key, const char *expected);

/// A row as the readers see it: one value per column, null when absent or NULL. The
/// database reads bills straight from its statement through this, without building a map.
class RowSource {
public:
    virtual ~RowSource() = default;
    [[nodiscard]] virtual QVariant value(const char *column) const = 0;
    /// The UTF-8 bytes of a text column; none when absent, NULL or not text.
    [[nodiscard]] virtual std::optional<QByteArray> utf8(const char *column) const;
};

/// The row form itself.
class MapRow final : public RowSource {
public:
    explicit MapRow(const QVariantMap &map) : m_map(map) {}
    QVariant value(const char *column) const override { return m_map.value(QLatin1String(column)); }

private:
    const QVariantMap &m_map;
};

// Row form
QString rowText(const RowSource &row, const char *key);
std::optional<QString> rowOptText(const RowSource &row, const char *key);
double rowNumber(const RowSource &row, const char *key);
std::optional<double> rowOptNumber(const RowSource &row, const char *key);
std::optional<qint64> rowOptInt(const RowSource &row, const char *key);
std::optional<QByteArray> rowOptBytes(const RowSource &row, const char *key);
/// UTF-8 bytes of a required text column.
QByteArray rowUtf8(const RowSource &row, const char *key);

// JSON form
const Json &requireObject(const Json &json, const char *key);
const Json &requireArray(const Json &json, const char *key);
QString jsonText(const Json &json, const char *key);
std::optional<QString> jsonOptText(const Json &json, const char *key);
double jsonNumber(const Json &json, const char *key);
std::optional<double> jsonOptNumber(const Json &json, const char *key);
qint64 jsonInt(const Json &json, const char *key);
std::optional<qint64> jsonOptInt(const Json &json, const char *key);
std::optional<bool> jsonOptBool(const Json &json, const char *key);

void requireJsonObject(const Json &json, const char *what);

} // namespace tablebee::fields
