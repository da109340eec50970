/*
 * Implements the typed readers for both record forms. Row readers fetch a column through
 * RowSource::value, treat a null QVariant as absent, and check the QVariant's exact type id, so a
 * numeric string is not a number and a number is not text. JSON readers first look the key up with
 * member, which treats a JSON null like a missing key. Required readers throw FieldError through
 * missing when the value is absent, and every reader throws it through mistyped on a wrong type.
 */
#include "field_reader.h"

#include <cmath>
#include <limits>

namespace tablebee::fields {
namespace {


// Float counts as a number, but bool and numeric text do not, so rowNumber rejects them.
bool isNumberType(const QVariant &v)
{
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
        return true;
    default:
        return false;
    }
}

// Floating types are left out, so rowOptInt rejects a double such as 3.0 even though it is whole.
bool isIntegerType(const QVariant &v)
{
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return true;
    default:
        return false;
    }
}

// A JSON member that is present and not null, or nullptr.
const Json *member(const Json &json, const char *key)
{
    // The returned pointer points into json and is valid only while json is alive and unchanged.
    auto it = json.find(key);
    if (it == json.end() || it->is_null())
        return nullptr;
    return &*it;
}

} // namespace

void missing(const char *key)
{
    // For example, missing("dishName") throws the message: missing required field "dishName".
    throw FieldError{QStringLiteral("missing required field \"%1\"").arg(QLatin1String(key))};
}

void mistyped(const char *key, const char *expected)
{
    throw FieldError{QStringLiteral("field \"%1\" is not %2").arg(QLatin1String(key), QLatin1String(expected))};
}

std::optional<QByteArray> RowSource::utf8(const char *column) const
{
    // Being virtual, a source can supply the bytes directly; this default converts through
    // QVariant and QString.
    const QVariant v = value(column);
    if (v.typeId() != QMetaType::QString)
        return std::nullopt;
    return v.toString().toUtf8();
}

QString rowText(const RowSource &row, const char *key)
{
    const QVariant v = row.value(key);
    if (v.isNull())
        missing(key);
    if (v.typeId() != QMetaType::QString)
        mistyped(key, "text");
    return v.toString();
}

QByteArray rowUtf8(const RowSource &row, const char *key)
{
    // Trying the bytes first takes one lookup when the column holds text; only on failure does a
    // second lookup tell an absent column from a mistyped one.
    if (auto bytes = row.utf8(key))
        return *bytes;
    if (row.value(key).isNull())
        missing(key);
    // mistyped never returns, so control cannot reach the end of this function without a value.
    mistyped(key, "text");
}

std::optional<QString> rowOptText(const RowSource &row, const char *key)
{
    const QVariant v = row.value(key);
    if (v.isNull())
        return std::nullopt;
    if (v.typeId() != QMetaType::QString)
        mistyped(key, "text");
    return v.toString();
}

double rowNumber(const RowSource &row, const char *key)
{
    const QVariant v = row.value(key);
    if (v.isNull())
        missing(key);
    if (!isNumberType(v))
        mistyped(key, "a number");
    // Integer types are converted to double, so an integer beyond 2^53 loses precision.
    return v.toDouble();
}

std::optional<double> rowOptNumber(const RowSource &row, const char *key)
{
    const QVariant v = row.value(key);
    if (v.isNull())
        return std::nullopt;
    if (!isNumberType(v))
        mistyped(key, "a number");
    return v.toDouble();
}

std::optional<qint64> rowOptInt(const RowSource &row, const char *key)
{
    const QVariant v = row.value(key);
    if (v.isNull())
        return std::nullopt;
    if (!isIntegerType(v))
        mistyped(key, "an integer");
    return v.toLongLong();
}

std::optional<QByteArray> rowOptBytes(const RowSource &row, const char *key)
{
    const QVariant v = row.value(key);
    if (v.isNull())
        return std::nullopt;
    // Only a QByteArray is accepted; a text column holding the same data is rejected.
    if (v.typeId() != QMetaType::QByteArray)
        mistyped(key, "bytes");
    return v.toByteArray();
}

void requireJsonObject(const Json &json, const char *what)
{
    if (!json.is_object())
        throw FieldError{QStringLiteral("%1 is not a JSON object").arg(QLatin1String(what))};
}

const Json &requireObject(const Json &json, const char *key)
{
    // The returned reference points into json, so it must not outlive it.
    const Json *v = member(json, key);
    if (!v)
        missing(key);
    if (!v->is_object())
        mistyped(key, "an object");
    return *v;
}

const Json &requireArray(const Json &json, const char *key)
{
    const Json *v = member(json, key);
    if (!v)
        missing(key);
    if (!v->is_array())
        mistyped(key, "an array");
    return *v;
}

QString jsonText(const Json &json, const char *key)
{
    const Json *v = member(json, key);
    if (!v)
        missing(key);
    if (!v->is_string())
        mistyped(key, "text");
    return fromStd(v->get_ref<const std::string &>());
}

std::optional<QString> jsonOptText(const Json &json, const char *key)
{
    const Json *v = member(json, key);
    if (!v)
        return std::nullopt;
    if (!v->is_string())
        mistyped(key, "text");
    return fromStd(v->get_ref<const std::string &>());
}

double jsonNumber(const Json &json, const char *key)
{
    const Json *v = member(json, key);
    if (!v)
        missing(key);
    if (!v->is_number())
        mistyped(key, "a number");
    return v->get<double>();
}

std::optional<double> jsonOptNumber(const Json &json, const char *key)
{
    const Json *v = member(json, key);
    if (!v)
        return std::nullopt;
    if (!v->is_number())
        mistyped(key, "a number");
    return v->get<double>();
}

static qint64 toInt64(const Json &v, const char *key)
{
    // An unsigned value is checked first because is_number_integer is also true for unsigned
    // numbers; one above the qint64 maximum, such as 9223372036854775808, fails instead of
    // wrapping negative.
    if (v.is_number_unsigned()) {
        const auto u = v.get<std::uint64_t>();
        if (u > std::uint64_t(std::numeric_limits<qint64>::max()))
            mistyped(key, "an integer in range");
        return qint64(u);
    }
    // A floating JSON number, even 2.0, fails here as not an integer.
    if (!v.is_number_integer())
        mistyped(key, "an integer");
    return v.get<std::int64_t>();
}

qint64 jsonInt(const Json &json, const char *key)
{
    const Json *v = member(json, key);
    if (!v)
        missing(key);
    // The null check above makes dereferencing v here valid: missing never returns.
    return toInt64(*v, key);
}

std::optional<qint64> jsonOptInt(const Json &json, const char *key)
{
    const Json *v = member(json, key);
    if (!v)
        return std::nullopt;
    return toInt64(*v, key);
}

std::optional<bool> jsonOptBool(const Json &json, const char *key)
{
    const Json *v = member(json, key);
    if (!v)
        return std::nullopt;
    // No coercion is done: 0, 1 or the text "true" fail as not a boolean.
    if (!v->is_boolean())
        mistyped(key, "a boolean");
    return v->get<bool>();
}

} // namespace tablebee::fields
