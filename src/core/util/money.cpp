/*
 * Turns a price held as a double into whole cents by rounding its shortest decimal text rather
 * than the binary value, and prints cents as dollar text. Both functions work on the magnitude and
 * put the sign back at the end.
 */
#include "money.h"

#include <charconv>
#include <cmath>
#include <string_view>

namespace tablebee::money {

Cents fromDouble(double amount)
{
    if (!std::isfinite(amount))
        return 0;
    // The shortest round-trip form is the decimal the price was typed as (or the nearest
    // one to a computed sum); rounding that text avoids 1.005 * 100 = 100.49999...
    char buffer[64];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(amount), std::chars_format::fixed);
    // The 64-byte buffer is too short for the fixed form of a very large magnitude; only then is
    // the binary value scaled and rounded directly.
    if (written.ec != std::errc())
        return std::llround(amount * 100.0);
    const std::string_view digits(buffer, size_t(written.ptr - buffer));
    const size_t point = digits.find('.');
    const std::string_view whole = digits.substr(0, point);
    const std::string_view fraction = point == std::string_view::npos ? std::string_view() : digits.substr(point + 1);

    Cents cents = 0;
    for (const char c : whole)
        cents = cents * 10 + (c - '0');
    // Takes the first two fraction digits, padding with zeros. For 12.345 the text is "12.345":
    // whole gives 12, then 1200 + 30 + 4 = 1234, and the third digit '5' raises it to 1235.
    for (size_t i = 0; i < 2; ++i)
        cents = cents * 10 + (i < fraction.size() ? fraction[i] - '0' : 0);
    if (fraction.size() > 2 && fraction[2] >= '5')
        ++cents;
    // The digits were read from the absolute value, so the sign is applied last and -12.345 gives
    // -1235.
    return amount < 0 ? -cents : cents;
}

QString text(Cents cents)
{
    const Cents magnitude = cents < 0 ? -cents : cents;
    // The magnitude is split so the sign is printed once, before "$": -75 prints "-$0.75".
    return QString::asprintf("%s$%lld.%02lld", cents < 0 ? "-" : "", static_cast<long long>(magnitude / 100),
                             static_cast<long long>(magnitude % 100));
}

} // namespace tablebee::money
