#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

namespace tablebee::textform {

/// Shortest text that reads back as the same double; integral values keep a ".0"
/// so that 10.0 reads "10.0" in diagnostics.
QString number(double value);
inline QString boolean(bool value) { return value ? QStringLiteral("true") : QStringLiteral("false"); }
QString optionalText(const std::optional<QString> &value);
QString optionalInt(const std::optional<qint64> &value);
QString dateTime(const std::optional<QDateTime> &value);

} // namespace tablebee::textform
