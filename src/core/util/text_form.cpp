/*
 * Renders values as fixed diagnostic text: doubles in shortest round-trip form, and absent
 * optionals as "null".
 */
#include "text_form.h"

#include <charconv>
#include <cmath>

namespace tablebee::textform {

QString number(double value)
{
    if (std::isnan(value))
        return QStringLiteral("NaN");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("Infinity") : QStringLiteral("-Infinity");
    char buf[64];
    // Without a format argument, to_chars gives the shortest text that parses back to the same
    // double, in fixed or scientific form.
    const auto res = std::to_chars(buf, buf + sizeof buf, value);
    QString text = QString::fromLatin1(buf, int(res.ptr - buf));
    // Only integral values lack both '.' and 'e': 10 becomes "10.0", while 1e+20 and 0.5 stay as
    // they are.
    if (!text.contains(u'.') && !text.contains(u'e'))
        text += QStringLiteral(".0");
    return text;
}

QString optionalText(const std::optional<QString> &value)
{
    return value ? *value : QStringLiteral("null");
}

QString optionalInt(const std::optional<qint64> &value)
{
    return value ? QString::number(*value) : QStringLiteral("null");
}

QString dateTime(const std::optional<QDateTime> &value)
{
    // Millisecond precision, in the QDateTime's own time spec.
    return value ? value->toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")) : QStringLiteral("null");
}

} // namespace tablebee::textform
