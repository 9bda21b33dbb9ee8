#include "DataOffset.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

namespace {

constexpr double kPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                              1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// The decimal mantissa * 10^exponent as the double it reads as. A mantissa
// below 2^53 and a power of ten of at most 22 are exact doubles, and one
// multiplication or division of them rounds once, as reading the text
// does; other decimals are read as text.
double decimal(long long mantissa, int exponent)
{
    if (mantissa < (1LL << 53) && exponent >= -22 && exponent <= 22) {
        const double m = static_cast<double>(mantissa);
        return exponent >= 0 ? m * kPowers[exponent] : m / kPowers[-exponent];
    }
    char text[48];
    std::snprintf(text, sizeof text, "%llde%d", mantissa, exponent);
    double value = 0.0;
    std::from_chars(text, text + std::strlen(text), value);
    return value;
}

// The search below on the decimals of the difference's own digits, for
// what the quicker search cannot take.
double byDigits(double stored, double origin, double difference);

// The same search on the grid of p-digit decimals about the difference,
// taken from the difference times a power of ten: no text. False when the
// difference lies too near a power of ten to be sure of its first digit's
// place, or a grid needs more than the exact powers and mantissas.
bool byGrid(double stored, double origin, double difference, double& result)
{
    const double a = std::fabs(difference);
    const double sign = difference < 0.0 ? -1.0 : 1.0;
    int exponent = static_cast<int>(std::floor(std::log10(a)));
    if (exponent < -22 || exponent > 21) return false;
    auto power = [](int e) { return e >= 0 ? kPowers[e] : 1.0 / kPowers[-e]; };
    if (a < power(exponent)) --exponent;
    else if (a >= power(exponent + 1)) ++exponent;
    if (exponent < -22 || exponent > 21) return false;
    // 10^exponent <= a < 10^(exponent + 1), unless a lies within rounding
    // of either bound.
    if (std::fabs(a / power(exponent) - 1.0) < 1e-12 || std::fabs(a / power(exponent + 1) - 1.0) < 1e-12) return false;
    for (int p = 1; p <= 15; ++p) {
        const int fraction = p - 1 - exponent; // decimals after the point
        if (fraction > 22 || fraction < -22) return false;
        const double scaled = fraction >= 0 ? a * kPowers[fraction] : a / kPowers[-fraction];
        const long long nearest = std::llround(scaled);
        double best = 0.0;
        bool found = false;
        for (long long m : {nearest - 1, nearest, nearest + 1}) {
            if (m < 0) continue;
            // A mantissa below 2^53 and an exact power: one rounding, as
            // reading the decimal's text gives.
            const double md = static_cast<double>(m);
            const double d = sign * (fraction >= 0 ? md / kPowers[fraction] : md * kPowers[-fraction]);
            if (d + origin != stored) continue;
            if (!found || std::fabs(d - difference) < std::fabs(best - difference)) best = d;
            found = true;
        }
        if (found) {
            result = best;
            return true;
        }
    }
    return false;
}

} // namespace

double dataCoordinate(double stored, double origin)
{
    const double difference = stored - origin;
    if (origin == 0.0 || !std::isfinite(difference)) return difference;
    if (difference == 0.0) return 0.0 + origin == stored ? 0.0 : difference;
    double result = 0.0;
    if (byGrid(stored, origin, difference, result)) return result;
    return byDigits(stored, origin, difference);
}

namespace {

double byDigits(double stored, double origin, double difference)
{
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

} // namespace
