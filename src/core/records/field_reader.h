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

// Row form
QString rowText(const QVariantMap &row, const char *key);
std::optional<QString> rowOptText(const QVariantMap &row, const char *key);
double rowNumber(const QVariantMap &row, const char *key);
std::optional<double> rowOptNumber(const QVariantMap &row, const char *key);
std::optional<qint64> rowOptInt(const QVariantMap &row, const char *key);
std::optional<QByteArray> rowOptBytes(const QVariantMap &row, const char *key);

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
