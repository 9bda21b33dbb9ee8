#include "DataOffset.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

namespace {

// The decimal mantissa * 10^exponent as the double it reads as. A mantissa
// below 2^53 and a power of ten of at most 22 are exact doubles, and one
// multiplication or division of them rounds once, as reading the text
// does; other decimals are read as text.
double decimal(long long mantissa, int exponent)
{
    static const double powers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                    1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    if (mantissa < (1LL << 53) && exponent >= -22 && exponent <= 22) {
        const double m = static_cast<double>(mantissa);
        return exponent >= 0 ? m * powers[exponent] : m / powers[-exponent];
    }
    char text[48];
    std::snprintf(text, sizeof text, "%llde%d", mantissa, exponent);
    double value = 0.0;
    std::from_chars(text, text + std::strlen(text), value);
    return value;
}

} // namespace

double dataCoordinate(double stored, double origin)
{
    const double difference = stored - origin;
    if (origin == 0.0 || !std::isfinite(difference)) return difference;
    if (difference == 0.0) return 0.0 + origin == stored ? 0.0 : difference;
    // The difference to 17 significant digits: its first p digits, and one
    // more in the last of them, are the p-digit decimals on either side of
    // it (one less as well when the digits after them are all 0, the
    // rounding having carried into them).
    char digits[40];
    const auto [end, error] = std::to_chars(digits, digits + sizeof digits, std::fabs(difference),
                                            std::chars_format::scientific, 16);
    if (error != std::errc()) return difference;
    *end = '\0';
    // "d.dddddddddddddddde±x": the 17 digits without the point, and the
    // exponent of the first.
    char mantissa[18];
    mantissa[0] = digits[0];
    std::memcpy(mantissa + 1, digits + 2, 16);
    mantissa[17] = '\0';
    const int exponent = std::atoi(std::strchr(digits, 'e') + 1);
    const double sign = difference < 0.0 ? -1.0 : 1.0;

    for (int p = 1; p <= 17; ++p) {
        long long head = 0;
        for (int i = 0; i < p; ++i) head = head * 10 + (mantissa[i] - '0');
        bool tailZero = true;
        for (int i = p; i < 17; ++i) tailZero = tailZero && mantissa[i] == '0';
        double best = 0.0;
        bool found = false;
        for (long long m : {head, head + 1, head - 1}) {
            if (m < 0 || (m == head - 1 && !tailZero)) continue;
            const double d = sign * decimal(m, exponent - p + 1);
            if (d + origin != stored) continue;
            if (!found || std::fabs(d - difference) < std::fabs(best - difference)) best = d;
            found = true;
        }
        if (found) return best;
    }
    return difference;
}
