// The writer's reals against the C++ library's shortest form, which the
// saved files have always held: every text must be the same, byte for byte.

#include "dxf/ShortestReal.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>

namespace {

std::string ours(double value)
{
    char text[dxf::kShortestRealRoom];
    return std::string(text, dxf::writeShortestReal(text, value));
}

std::string library(double value)
{
    char text[64];
    return std::string(text, std::to_chars(text, text + sizeof text, value).ptr);
}

// Stops at the first difference, so that a fault shows one line.
void expectSame(double value)
{
    ASSERT_EQ(ours(value), library(value)) << "for the double with bits " << std::hex
                                           << [&] { std::uint64_t b; std::memcpy(&b, &value, 8); return b; }();
}

} // namespace

TEST(ShortestReal, ChosenValuesAreWrittenAsTheLibraryWritesThem)
{
    const double cases[] = {0.0, -0.0, 1.0, -1.0, 0.5, 0.001, 0.0001, 0.00012, 1e-5, 1.5e-7, 1e-7, 9.99e-8, 10.0, 100.0,
        1000.0, 10000.0, 100000.0, 120000.0, 123456.0, 1e14, 1e15, 9.99999999999999e14, 999999999999999.0,
        123456789012345.0, 0.1, 0.2, 0.3, 0.1 + 0.2, 1.001, 184.164, -20.003140000000002, 146.9529, 1.0 / 3.0,
        2.0 / 3.0, 1e300, 5e-324, std::numeric_limits<double>::max(), std::numeric_limits<double>::min(),
        std::numeric_limits<double>::epsilon(), 4503599627370496.0, 9007199254740993.0, 0.30000000000000004,
        123.456e10, 1.25e-6, 0.015625, 3.0517578125e-05, 1e22, 1e21, 1e23};
    for (double value : cases) {
        expectSame(value);
        expectSame(-value);
        expectSame(std::nextafter(value, 0.0));
        expectSame(std::nextafter(value, 1e308));
    }
    for (int exponent = -9; exponent <= 16; ++exponent) {
        const double power = std::pow(10.0, exponent);
        for (double value : {power, std::nextafter(power, 0.0), std::nextafter(power, 1e308), 9.5 * power,
                 1.5 * power, 99.0 * power / 10.0})
            expectSame(value);
    }
}

TEST(ShortestReal, NumbersOfFewDecimalsAreWrittenAsTheLibraryWritesThem)
{
    // What drawings hold: coordinates of a few decimals, scaled and offset.
    std::mt19937_64 random(20261219);
    std::uniform_int_distribution<std::int64_t> units(-100'000'000'000LL, 100'000'000'000LL);
    std::uniform_int_distribution<int> decimals(0, 22);
    for (int i = 0; i < 2'000'000; ++i) {
        const int places = decimals(random);
        const double value = static_cast<double>(units(random)) / std::pow(10.0, places);
        expectSame(value);
        expectSame(value * 3.7 + 0.25);
    }
}

TEST(ShortestReal, AnyDoubleIsWrittenAsTheLibraryWritesIt)
{
    std::mt19937_64 random(7);
    for (int i = 0; i < 2'000'000; ++i) {
        const std::uint64_t bits = random();
        double value;
        std::memcpy(&value, &bits, sizeof value);
        if (!std::isfinite(value)) continue;
        expectSame(value);
    }
    // Magnitudes of drawings, every bit of the fraction random.
    std::uniform_real_distribution<double> exponents(-9.0, 16.0);
    for (int i = 0; i < 2'000'000; ++i) expectSame(std::pow(10.0, exponents(random)));
}
