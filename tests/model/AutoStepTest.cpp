// Automatic steps: a unit of 0 lets the data's range choose a step of 1, 2
// or 5 times a power of ten that gives 5 to 10 ticks, for any range a
// drafter's data may have.

#include "Wykres_AutoStep.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Whether the step is 1, 2, 2.5 or 5 times a power of ten.
bool isRoundStep(double step)
{
    const double power = std::pow(10.0, std::floor(std::log10(step) + 1e-9));
    const double mantissa = step / power;
    for (double m : {1.0, 2.0, 2.5, 5.0})
        if (std::fabs(mantissa - m) < 1e-9) return true;
    return false;
}

TEST(AutomaticStep, GivesFiveToTenTicksOverRangesOfEveryMagnitude)
{
    struct Case {
        double least, greatest, step;
    } cases[] = {
        {1700, 2008, 50},   // yearly counts over three centuries: 1700 ... 2000, 7 ticks
        {0, 190, 20},       // their values: 0 ... 180, 10 ticks (10 would give 19)
        {0, 24, 5},         // the hours of a day: 0 ... 20 (2 would give 12)
        {0, 1e-6, 1e-7},    // a micrometre
        {3e-6, 7.5e-6, 5e-7},
        {0, 1e9, 1e8},      // a billion
        {1e9, 1e9 + 300, 50}, // a small range far from 0
        {-300, -10, 50},    // wholly negative: -300 ... -50
        {-1, 1, 0.2},       // across 0: -1 ... 0.8, 10 ticks
        {-2.5e8, -1e8, 2e7},
        // 2e-7 would give 11 ticks (4e-7 ... 2.4e-6), 5e-7 only 4: 2.5e-7
        // gives 8.
        {5.8e-7, 2.46e-6, 2.5e-7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.least << " to " << c.greatest);
        const double step = automaticStep(c.least, c.greatest);
        EXPECT_DOUBLE_EQ(c.step, step);
        const double ticks = linesOver(step, c.least, c.greatest);
        EXPECT_GE(ticks, 5);
        EXPECT_LE(ticks, 10);
    }
}

// Every range from a millionth to a billion, at offsets on either side of
// 0, gets a round step and 5 to 10 ticks.
TEST(AutomaticStep, EveryRangeFromAMillionthToABillionGetsARoundStepAndFiveToTenTicks)
{
    for (double range = 1e-6; range <= 1e9; range *= 1.37) {
        for (double offset : {0.0, -0.5, 0.31, -1.0, 7.3, -123.0}) {
            const double least = offset * range;
            const double greatest = least + range;
            SCOPED_TRACE(testing::Message() << least << " to " << greatest);
            const double step = automaticStep(least, greatest);
            ASSERT_TRUE(isRoundStep(step)) << step;
            const double ticks = linesOver(step, least, greatest);
            ASSERT_GE(ticks, 5);
            ASSERT_LE(ticks, 10);
        }
    }
}

// Data of one value on an axis (a flat graph's Z, a single point) have a
// range of 0: the step is chosen as for the range from 0 to that value, so
// it stays a sensible size for the value and never 0.
TEST(AutomaticStep, ARangeOfZeroTakesTheRangeFromZeroToItsValue)
{
    struct Case {
        double value, step;
    } cases[] = {
        {0, 1},
        {5, 0.5},      // as 0 to 5
        {-3e-6, 5e-7}, // as -3e-6 to 0
        {2008, 500},   // as 0 to 2008: 0 ... 2000 (200 would give 11)
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_DOUBLE_EQ(c.step, automaticStep(c.value, c.value));
    }
    EXPECT_DOUBLE_EQ(1, automaticStep(0, INFINITY)) << "a range that is not a number";
    EXPECT_DOUBLE_EQ(1, automaticStep(NAN, 1));
}

TEST(AutomaticStep, AdditionalGridsTakeAFifthOrHalfWhenAFifthGivesMoreThanFiftyLines)
{
    EXPECT_DOUBLE_EQ(10, additionalGridStep(50, 1700, 2008)); // 31 lines
    EXPECT_DOUBLE_EQ(4, additionalGridStep(20, 0, 190));      // 48 lines
    EXPECT_DOUBLE_EQ(0.2, additionalGridStep(1, 0, 10));      // 50 lines, the most
    EXPECT_DOUBLE_EQ(0.5, additionalGridStep(1, -0.1, 10));   // a fifth would give 51
}

TEST(AutomaticStep, LabelsGetTheDecimalsTheStepNeeds)
{
    struct Case {
        double step;
        int decimals;
    } cases[] = {{50, 0}, {1e8, 0}, {1, 0}, {0.5, 1}, {2.5, 1}, {0.2, 1}, {0.1, 1}, {0.04, 2}, {2e-6, 6}, {5e-7, 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        EXPECT_EQ(c.decimals, decimalsOfStep(c.step));
    }
}

TEST(AutomaticStep, OnlyAUnitOfZeroIsAutomatic)
{
    EXPECT_TRUE(isAutomaticUnit(0.0));
    EXPECT_FALSE(isAutomaticUnit(1.0));
    EXPECT_FALSE(isAutomaticUnit(-1.0)) << "a negative unit still leaves the part out";
    EXPECT_FALSE(isAutomaticUnit(1e-9));
}

} // namespace
