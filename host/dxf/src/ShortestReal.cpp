#include "dxf/ShortestReal.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace dxf {

namespace {

// 10^0 to 10^22, every one an exact double.
constexpr double kPowers[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
    1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr int kLargestPower = 22;

// The magnitude as digits * 10^-scale with digits of at most 15 figures
// (or 10^15) when such a decimal reads back to it exactly; false when the
// shortest text needs 16 or 17 figures.
//
// Why this gives the shortest digits: two different decimals of at most 15
// figures never read as the same double (a double keeps 15 decimal figures),
// so when the 15-figure decimal nearest to the magnitude reads back to it,
// that decimal, without its trailing zeros, is the only decimal of 15
// figures or fewer that does, and the shortest one. The digits are
// magnitude * 10^scale rounded: both factors are exact, the product is
// below 2^50, so it is within 0.2 of the exact product and the rounding
// finds the decimal. The check is one division of two exact doubles,
// rounded once, as any exact reader rounds the decimal.
bool fifteenFigures(double magnitude, std::uint64_t& digits, int& scale)
{
    // The decade of the magnitude, from its binary exponent: log10(2) is
    // 1233 / 4096 to within 1e-5, so the guess is at most one off, which
    // the tries below mend.
    std::uint64_t bits;
    std::memcpy(&bits, &magnitude, sizeof bits);
    const int exponent = static_cast<int>((bits >> 52) & 0x7FF) - 1023;
    scale = 14 - ((exponent * 1233) >> 12);
    for (int tries = 0; tries < 3; ++tries) {
        if (scale < 0 || scale > kLargestPower) return false;
        const double product = magnitude * kPowers[scale];
        if (product >= 1e15 + 0.5) {
            --scale;
            continue;
        }
        // Below 2^50 adding a half is exact, so this rounds the product.
        const auto rounded = static_cast<std::uint64_t>(product + 0.5);
        if (rounded < 100'000'000'000'000ULL) {
            ++scale;
            continue;
        }
        digits = rounded;
        return static_cast<double>(rounded) / kPowers[scale] == magnitude;
    }
    return false;
}

int figures(std::uint64_t digits)
{
    int count = 1;
    while (digits >= 10) {
        digits /= 10;
        ++count;
    }
    return count;
}

// The figures of digits, two at a time, exactly count of them (leading
// zeros included).
char* writeDigits(char* out, std::uint64_t digits, int count)
{
    static constexpr char kPairs[] = "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
                                     "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
                                     "8081828384858687888990919293949596979899";
    char* end = out + count;
    char* p = end;
    for (; p - out >= 2; digits /= 100) {
        p -= 2;
        std::memcpy(p, kPairs + 2 * (digits % 100), 2);
    }
    if (p != out) *--p = static_cast<char>('0' + digits % 10);
    return end;
}

} // namespace

char* writeShortestReal(char* out, double value)
{
    if (value == 0.0) {
        if (std::signbit(value)) *out++ = '-';
        *out++ = '0';
        return out;
    }
    const double magnitude = std::fabs(value);
    std::uint64_t digits = 0;
    int scale = 0;
    if (!(magnitude >= 1e-7 && magnitude < 1e15) || !fifteenFigures(magnitude, digits, scale))
        return std::to_chars(out, out + kShortestRealRoom, value).ptr;

    while (digits % 10'000 == 0) {
        digits /= 10'000;
        scale -= 4;
    }
    while (digits % 10 == 0) {
        digits /= 10;
        --scale;
    }
    // The value is digits * 10^-scale, digits without a trailing zero.
    const int count = figures(digits);
    const int fixedLength = scale <= 0 ? count - scale : scale < count ? count + 1 : scale + 2;
    const int exponent = count - 1 - scale;
    const int scientificLength = count + (count > 1 ? 1 : 0) + 2 + (exponent >= 100 || exponent <= -100 ? 3 : 2);

    if (std::signbit(value)) *out++ = '-';
    if (fixedLength <= scientificLength) {
        if (scale <= 0) {
            out = writeDigits(out, digits, count);
            for (int i = 0; i < -scale; ++i) *out++ = '0';
        } else if (scale < count) {
            char* point = writeDigits(out, digits / static_cast<std::uint64_t>(kPowers[scale]), count - scale);
            *point = '.';
            out = writeDigits(point + 1, digits % static_cast<std::uint64_t>(kPowers[scale]), scale);
        } else {
            *out++ = '0';
            *out++ = '.';
            for (int i = 0; i < scale - count; ++i) *out++ = '0';
            out = writeDigits(out, digits, count);
        }
        return out;
    }
    // Scientific: d[.ddd]e+XX, the exponent with two figures at least.
    char figuresText[20];
    writeDigits(figuresText, digits, count);
    *out++ = figuresText[0];
    if (count > 1) {
        *out++ = '.';
        for (int i = 1; i < count; ++i) *out++ = figuresText[i];
    }
    *out++ = 'e';
    *out++ = exponent < 0 ? '-' : '+';
    const int shown = exponent < 0 ? -exponent : exponent;
    if (shown >= 100) *out++ = static_cast<char>('0' + shown / 100);
    *out++ = static_cast<char>('0' + shown / 10 % 10);
    *out++ = static_cast<char>('0' + shown % 10);
    return out;
}

} // namespace dxf
