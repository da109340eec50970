/*
 * Reads the fields of simdjson DOM objects for the templated dish and line readers. Each public
 * reader looks its key up through member, which treats null like an absent key. Required forms
 * then report the missing key, and optional forms give nullopt. Present values are converted by
 * text, number or integer, which report the key and the expected kind on a type mismatch.
 */
#include "json_readers.h"

#include "util/json.h"

#include <string>
#include <unordered_map>

namespace tablebee::fields {
namespace {


// The member `key` when present and not null.
std::optional<SimdValue> member(const SimdValue &json, const char *key)
{
    SimdValue value;
    // A failed lookup (an absent key, or json not being an object) and an explicit null both give
    // nullopt, so null reads as absent in every optional reader.
    if (json[key].get(value) != simdjson::SUCCESS || value.is_null())
        return std::nullopt;
    return value;
}

SimdValue required(const SimdValue &json, const char *key)
{
    auto v = member(json, key);
    if (!v)
        missing(key);
    return *v;
}

// Bills repeat the same few dish names, categories and units thousands of times; sharing one
// QString per distinct short text saves most of the allocations of a bill listing.
QString shared(std::string_view s)
{
    constexpr size_t kMaxLength = 64;
    constexpr size_t kMaxEntries = 4096;
    // A text longer than 64 bytes, such as a long note, skips the cache and is converted on every
    // call.
    if (s.size() > kMaxLength)
        return fromUtf8Exact(QByteArrayView(s.data(), qsizetype(s.size())));
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view v) const noexcept { return std::hash<std::string_view>{}(v); }
    };
    // The cache is per thread, so lookups need no lock. The transparent hash with equal_to<> lets
    // find take the string_view without building a std::string.
    thread_local std::unordered_map<std::string, QString, Hash, std::equal_to<>> texts;
    if (auto it = texts.find(s); it != texts.end())
        return it->second;
    // At 4096 entries the whole cache is dropped rather than one entry evicted, which keeps its
    // size bounded.
    if (texts.size() >= kMaxEntries)
        texts.clear();
    QString text = fromUtf8Exact(QByteArrayView(s.data(), qsizetype(s.size())));
    texts.emplace(std::string(s), text);
    return text;
}

QString text(const SimdValue &v, const char *key)
{
    std::string_view s;
    if (v.get_string().get(s) != simdjson::SUCCESS)
        mistyped(key, "text");
    return shared(s);
}

double number(const SimdValue &v, const char *key)
{
    switch (v.type()) {
    // Integers become doubles, so a price written 12 reads as 12.0; a quoted "12" is refused.
    case simdjson::dom::element_type::DOUBLE:
        return double(v.get_double());
    case simdjson::dom::element_type::INT64:
        return double(int64_t(v.get_int64()));
    case simdjson::dom::element_type::UINT64:
        return double(uint64_t(v.get_uint64()));
    default:
        mistyped(key, "a number");
    }
}

qint64 integer(const SimdValue &v, const char *key)
{
    // Only integer types pass: 3.0 is refused even though it is whole.
    switch (v.type()) {
    case simdjson::dom::element_type::INT64:
        return int64_t(v.get_int64());
    case simdjson::dom::element_type::UINT64: {
        const uint64_t u = v.get_uint64();
        // An unsigned value above 9223372036854775807 does not fit a qint64 and is refused.
        if (u > uint64_t(std::numeric_limits<qint64>::max()))
            mistyped(key, "an integer in range");
        return qint64(u);
    }
    default:
        mistyped(key, "an integer");
    }
}

} // namespace

void requireJsonObject(const SimdValue &json, const char *what)
{
    if (!json.is_object())
        throw FieldError{QStringLiteral("%1 is not a JSON object").arg(QLatin1String(what))};
}

SimdValue requireObject(const SimdValue &json, const char *key)
{
    SimdValue v = required(json, key);
    if (!v.is_object())
        mistyped(key, "an object");
    return v;
}

QString jsonText(const SimdValue &json, const char *key) { return text(required(json, key), key); }

std::optional<QString> jsonOptText(const SimdValue &json, const char *key)
{
    auto v = member(json, key);
    return v ? std::optional<QString>(text(*v, key)) : std::nullopt;
}

double jsonNumber(const SimdValue &json, const char *key) { return number(required(json, key), key); }

std::optional<double> jsonOptNumber(const SimdValue &json, const char *key)
{
    auto v = member(json, key);
    return v ? std::optional<double>(number(*v, key)) : std::nullopt;
}

qint64 jsonInt(const SimdValue &json, const char *key) { return integer(required(json, key), key); }

std::optional<qint64> jsonOptInt(const SimdValue &json, const char *key)
{
    auto v = member(json, key);
    return v ? std::optional<qint64>(integer(*v, key)) : std::nullopt;
}

std::optional<bool> jsonOptBool(const SimdValue &json, const char *key)
{
    auto v = member(json, key);
    if (!v)
        return std::nullopt;
    bool b = false;
    // Only JSON true or false pass; 1 or "true" is refused.
    if (v->get_bool().get(b) != simdjson::SUCCESS)
        mistyped(key, "a boolean");
    return b;
}

} // namespace tablebee::fields
