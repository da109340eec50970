#pragma once

#include <nlohmann/json.hpp>

#include <QByteArrayView>
#include <QString>

#include <string_view>

namespace tablebee {

/// Every wire form is an ordered_json so that keys travel in the order the records define.
using Json = nlohmann::ordered_json;

/// UTF-8 to text, kept exactly: a leading U+FEFF stays (QString::fromUtf8 drops it, and a
/// name or note is kept as it was typed or received).
[[nodiscard]] QString fromUtf8Exact(QByteArrayView utf8);

inline std::string toStd(const QString &s) { return s.toStdString(); }
inline QString fromStd(const std::string &s) { return fromUtf8Exact(s); }

/// Parses JSON text that came from outside (a deciphered message, a peer's frame, a web
/// answer, a stored queue): a discarded value when it is not JSON, holds a NUL byte or nests
/// deeper than the wire's limit — refused before parsing, so that no recursive walk over the
/// value (copying, dumping, reading) can exhaust a thread's stack. Never throws.
[[nodiscard]] Json parseOutsideJson(std::string_view text);

} // namespace tablebee
