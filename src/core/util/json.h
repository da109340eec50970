#pragma once

#include <nlohmann/json.hpp>

#include <QString>

namespace tablebee {

/// Every wire form is an ordered_json so that keys travel in the order the records define.
using Json = nlohmann::ordered_json;

inline std::string toStd(const QString &s) { return s.toStdString(); }
inline QString fromStd(const std::string &s) { return QString::fromStdString(s); }

} // namespace tablebee
