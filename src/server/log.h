#pragma once

#include <string_view>

namespace tablebee::server {

/// One line to standard error, prefixed with the UTC time. Callers never pass secrets,
/// credentials or message payloads.
void logLine(std::string_view line);

} // namespace tablebee::server
