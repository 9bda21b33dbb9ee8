// The data coordinate of a vertex of a graph drawn at its data origin.

#include "DataOffset.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(DataCoordinate, TheNumberDrawnComesBackWithTheFewestDigitsThatLandOnTheVertex)
{
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* what;
        double stored; // the vertex: the data plus the origin, rounded once
        double origin;
        double expected;
    } cases[] = {
        // The plain difference is 11.200000000000003.
        {"a file's number", 11.2 + 100.3, 100.3, 11.2},
        {"Pomiar.csv's 14.8 at 40.5 (14.799999999999997)", 14.8 + 40.5, 40.5, 14.8},
        {"four decimals far out", 148.9652 + 1e6, 1e6, 148.9652},
        {"below the origin", -0.1 + 0.3, 0.3, -0.1},
        {"a negative origin", 123456.789 + -987.654, -987.654, 123456.789},
        {"a strain at 250 (1.0000000003174137e-05)", 1e-5 + 250.0, 250.0, 1e-5},
        {"at the origin", 5.0, 5.0, 0.0},
        {"lost in the origin's last bit: the vertex is the origin", 1e-10 + 1e-30, 1e-10, 0.0},
        {"beyond the powers of ten a double holds exactly", 1.5e30 + 1e14, 1e14, 1.5e30},
        // 0.30000000000000004 + 0.1 is the double of 0.4, as 0.3 + 0.1 is.
        {"a number no shorter decimal holds, where a shorter one lands on the vertex too", 0.30000000000000004 + 0.1,
         0.1, 0.3},
        // No decimal of 16 digits lands on 10.333333333333334.
        {"a third: the 17-digit decimal nearest the difference", 1.0 / 3.0 + 10.0, 10.0, 0.33333333333333398},
        {"no origin: the vertex itself", 0.30000000000000004, 0.0, 0.30000000000000004},
        {"a difference beyond the range of numbers", 1e308, -1e308, inf},
    };
    for (const Case& c : cases) {
        const double d = dataCoordinate(c.stored, c.origin);
        EXPECT_EQ(d, c.expected) << c.what;
        if (std::isfinite(d)) {
            EXPECT_EQ(d + c.origin, c.stored) << c.what << ": the number lands on the vertex";
        }
    }
}

} // namespace
