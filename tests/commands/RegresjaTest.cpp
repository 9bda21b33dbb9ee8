#include "Regresja.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// Exact integers wide enough for the sums of products of the scaled
// coordinates (about 10^26).
__extension__ typedef __int128 Exact;

ZcGePoint3dArray pointsOf(const std::vector<ZcGePoint3d>& list)
{
    ZcGePoint3dArray points;
    for (const ZcGePoint3d& p : list) points.append(p);
    return points;
}

} // namespace

// The worked examples: the line, its correlation and the deviation of the
// residuals with the divisor n - 2; z takes no part.
TEST(RegresjaTest, WorkedExamplesWithAndWithoutZ)
{
    struct Case {
        const char* what;
        std::vector<ZcGePoint3d> points;
        double slope, intercept, correlation, deviation;
    } cases[] = {
        {"exact line 2x + 1", {{0, 1, 0}, {1, 3, 0}, {2, 5, 0}}, 2.0, 1.0, 1.0, 0.0},
        // Sx = 6, Sy = 5, Sxx = 14, Syy = 11, Sxy = 12: r = 18 / sqrt(20 * 19),
        // SSE = 0.7, s = sqrt(0.7 / 2).
        {"four points", {{0, 0, 0}, {1, 1, 0}, {2, 1, 0}, {3, 3, 0}}, 0.9, -0.1, 18.0 / std::sqrt(380.0),
         std::sqrt(0.35)},
        {"four points lifted in z", {{0, 0, 7}, {1, 1, -3}, {2, 1, 100}, {3, 3, 0.5}}, 0.9, -0.1,
         18.0 / std::sqrt(380.0), std::sqrt(0.35)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Regresja fit = fitLine(pointsOf(c.points));
        ASSERT_TRUE(fit.lineDefined && fit.correlationDefined && fit.deviationDefined);
        EXPECT_NEAR(c.slope, fit.slope, 1e-12);
        EXPECT_NEAR(c.intercept, fit.intercept, 1e-12);
        EXPECT_NEAR(c.correlation, fit.correlation, 1e-12);
        EXPECT_NEAR(c.deviation, fit.deviation, 1e-12);
    }
}

// Survey coordinates: x near 10^7 and y near 5 * 10^6, on eighths so that
// every coordinate is exact in a double. The reference is the exact
// rational value of each formula, in 128-bit integers of the coordinates
// times 8; the fit must agree to nine significant digits. Sums about the
// origin lose about four of them here.
TEST(RegresjaTest, SurveyCoordinatesMatchTheExactRationalFitToNineDigits)
{
    const std::vector<long long> xEighths{0, 3, 8, 13, 21, 30, 34, 47, 55, 60, 71, 80};
    const std::vector<long long> yEighths{5, 9, 14, 27, 30, 44, 51, 60, 69, 80, 84, 99};
    ZcGePoint3dArray points;
    Exact n = static_cast<Exact>(xEighths.size());
    Exact sx = 0, sy = 0, sxx = 0, syy = 0, sxy = 0;
    for (std::size_t i = 0; i < xEighths.size(); ++i) {
        Exact X = 80000000 + xEighths[i];
        Exact Y = 40000000 + yEighths[i];
        points.append(ZcGePoint3d(static_cast<double>(X) / 8.0, static_cast<double>(Y) / 8.0, 0.0));
        sx += X;
        sy += Y;
        sxx += X * X;
        syy += Y * Y;
        sxy += X * Y;
    }
    Exact numerator = n * sxy - sx * sy;
    Exact dx = n * sxx - sx * sx;
    Exact dy = n * syy - sy * sy;
    auto ld = [](Exact v) { return static_cast<long double>(v); };
    long double slope = ld(numerator) / ld(dx);
    long double intercept = ld(sy * sxx - sx * sxy) / ld(dx) / 8.0L;
    long double correlation = ld(numerator) / std::sqrt(ld(dx) * ld(dy));
    long double sse = ld(dx * dy - numerator * numerator) / ld(n * dx) / 64.0L;
    long double deviation = std::sqrt(sse / ld(n - 2));

    Regresja fit = fitLine(points);
    ASSERT_TRUE(fit.lineDefined && fit.correlationDefined && fit.deviationDefined);
    auto nineDigits = [](long double exact) { return static_cast<double>(std::fabs(exact) * 1e-9L); };
    EXPECT_NEAR(static_cast<double>(slope), fit.slope, nineDigits(slope));
    EXPECT_NEAR(static_cast<double>(intercept), fit.intercept, nineDigits(intercept));
    EXPECT_NEAR(static_cast<double>(correlation), fit.correlation, nineDigits(correlation));
    EXPECT_NEAR(static_cast<double>(deviation), fit.deviation, nineDigits(deviation));
}

// Degenerate sets: what is still defined, and never a value that is not
// finite.
TEST(RegresjaTest, DegenerateSetsSayWhatIsUndefined)
{
    struct Case {
        const char* what;
        std::vector<ZcGePoint3d> points;
        bool line, correlation, deviation;
    } cases[] = {
        {"no point", {}, false, false, false},
        {"one point", {{4, 5, 0}}, false, false, false},
        {"all on x = 4", {{4, 5, 0}, {4, 7, 0}, {4, 1, 0}}, false, false, false},
        {"the same point twice", {{4, 5, 0}, {4, 5, 0}}, false, false, false},
        {"all on y = 2", {{1, 2, 0}, {3, 2, 0}, {8, 2, 0}}, true, false, true},
        {"two points", {{1, 2, 0}, {3, 6, 0}}, true, true, false},
        {"two points on y = 2", {{1, 2, 0}, {3, 2, 0}}, true, false, false},
        {"survey x = 10^7 for all", {{1e7, 5, 0}, {1e7, 7, 0}, {1e7, 1, 0}}, false, false, false},
        // x values that only rounding tells apart are the same x.
        {"x one rounding step apart", {{1, 5, 0}, {1 + 0x1p-52, 7, 0}, {1, 1, 0}}, false, false, false},
        {"survey x a rounding step apart", {{1e7, 5, 0}, {1e7 + 0x1p-29, 7, 0}, {1e7, 1, 0}}, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ZcGePoint3dArray points;
        for (const ZcGePoint3d& p : c.points) points.append(p);
        Regresja fit = fitLine(points);
        EXPECT_EQ(c.line, fit.lineDefined);
        EXPECT_EQ(c.correlation, fit.correlationDefined);
        EXPECT_EQ(c.deviation, fit.deviationDefined);
        EXPECT_FALSE(fit.overflow);
        for (double v : {fit.slope, fit.intercept, fit.correlation, fit.deviation}) EXPECT_TRUE(std::isfinite(v));
    }
    Regresja flat = fitLine(pointsOf({{1, 2, 0}, {3, 2, 0}, {8, 2, 0}}));
    EXPECT_EQ(0.0, flat.slope);
    EXPECT_EQ(2.0, flat.intercept);
    EXPECT_EQ(0.0, flat.deviation);
}

// The fit holds at the data's own scale: x and y of 10^-300, whose
// squares are below the smallest double, and of 10^200, whose squares are
// beyond the largest, fit as their values scaled to 1 would.
TEST(RegresjaTest, FitsHoldAtTheScaleOfTheData)
{
    struct Case {
        const char* what;
        std::vector<ZcGePoint3d> points;
        double slope, intercept, correlation, deviation;
    } cases[] = {
        {"tiny x and y on y = x", {{1e-300, 1e-300, 0}, {2e-300, 2e-300, 0}, {3e-300, 3e-300, 0}}, 1.0, 0.0, 1.0, 0.0},
        {"tiny x, y of 1", {{1e-300, 1, 0}, {2e-300, 2, 0}, {3e-300, 3, 0}}, 1e300, 0.0, 1.0, 0.0},
        // The four-point example scaled by 10^-300 in x and y: the slope stays,
        // the intercept and the deviation scale with y.
        {"four points scaled down", {{0, 0, 0}, {1e-300, 1e-300, 0}, {2e-300, 1e-300, 0}, {3e-300, 3e-300, 0}}, 0.9,
         -0.1e-300, 18.0 / std::sqrt(380.0), std::sqrt(0.35) * 1e-300},
        // Mean x 0, mean y (1e200 + 3) / 3, Sxx = 2e400, Sxy = 1e400 - 3e200:
        // the slope is 0.5 to within 2e-200.
        {"x and y of 1e200", {{0, 0, 0}, {1e200, 1e200, 0}, {-1e200, 3, 0}}, 0.5, (1e200 + 3) / 3, std::sqrt(0.75),
         std::sqrt(1.0 / 6.0) * 1e200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Regresja fit = fitLine(pointsOf(c.points));
        ASSERT_TRUE(fit.lineDefined && fit.correlationDefined && fit.deviationDefined);
        EXPECT_FALSE(fit.overflow);
        // Twelve digits of the value, or of the largest y for the values
        // in y's units (an intercept or a deviation that is 0).
        double yScale = 0.0;
        for (const ZcGePoint3d& p : c.points) yScale = std::fmax(yScale, std::fabs(p.y));
        auto near = [](double expected, double actual, double scale) {
            EXPECT_NEAR(expected, actual, 1e-12 * std::fmax(std::fabs(expected), scale));
        };
        near(c.slope, fit.slope, 0.0);
        near(c.intercept, fit.intercept, yScale);
        near(c.correlation, fit.correlation, 0.0);
        near(c.deviation, fit.deviation, yScale);
    }
}

// Points whose distances from each other are beyond the largest double
// cannot be fitted; they are reported, not fitted.
TEST(RegresjaTest, CoordinatesBeyondTheRangeOfDistancesAreReportedNotFitted)
{
    Regresja fit = fitLine(pointsOf({{1e308, 0, 0}, {-1e308, 1, 0}, {0, 3, 0}}));
    EXPECT_TRUE(fit.overflow);
    EXPECT_FALSE(fit.lineDefined);
}
