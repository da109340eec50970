/*
 * Formats the current UTC time to the millisecond and writes it, a space and the given line to
 * standard error in one fprintf call.
 */
#include "log.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace tablebee::server {

void logLine(std::string_view line)
{
    const auto now = std::chrono::system_clock::now();
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count();
    const std::time_t seconds = std::time_t(ms / 1000);
    std::tm tm{};
    gmtime_r(&seconds, &tm);
    // The year and month fields of tm count from 1900 and from 0. The %.*s form prints exactly the
    // view's bytes, since a string_view need not end in a null.
    std::fprintf(stderr, "%04d-%02d-%02d %02d:%02d:%02d.%03d %.*s\n", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday,
                 tm.tm_hour, tm.tm_min, tm.tm_sec, int(ms % 1000), int(line.size()), line.data());
}

} // namespace tablebee::server
