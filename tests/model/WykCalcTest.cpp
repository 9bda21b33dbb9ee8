// The function generators: points over a range, the circle, random points,
// validation with its messages and repairs, and the fields they describe.

#include "Wyk_calc_10PowX.h"
#include "Wyk_calc_AxB.h"
#include "Wyk_calc_Circle.h"
#include "Wyk_calc_cosinus.h"
#include "Wyk_calc_log10.h"
#include "Wyk_calc_polynominal.h"
#include "Wyk_calc_random.h"
#include "Wyk_calc_sinus.h"
#include "Wyk_calc_xPowA.h"

#include "UI_Text.h"

#include "ModelTestSupport.h"

#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <numbers>

namespace {

// Runs a generator in the order parameters, step, generate. The coefficients are fixed at 2, 3, 4,
// 5, 6 and 7, and the expected values in the tests below are worked out from these.
Punkty generated(Wyk_calc& generator, double begin, double end, double step)
{
    generator.setParameters(begin, end, 2, 3, 4, 5, 6, 7);
    generator.setStep(step);
    Punkty points;
    generator.generate(points);
    return points;
}

// lastX is compared only when count is above 0.
struct RangeCase {
    std::function<Wyk_calc*()> make;
    const char* name;
    double begin, end, step;
    INT_PTR count;
    double lastX;
};

TEST(WykCalcRange, TheLoopVariableIsAccumulatedAndOnlyAxBExcludesTheEnd)
{
    auto sinus = [] { return static_cast<Wyk_calc*>(new Wyk_calc_sinus); };
    auto xPowA = [] { return static_cast<Wyk_calc*>(new Wyk_calc_xPowA); };
    auto axb = [] { return static_cast<Wyk_calc*>(new Wyk_calc_AxB); };
    auto log = [] { return static_cast<Wyk_calc*>(new Wyk_calc_log10); };
    // The log10 row starts at 0, a begin that validate refuses, and still gets its three points:
    // generate does not validate, so that is up to the caller. In the last row neighbouring
    // doubles lie 16 apart at 1e17, so adding 1 gives the same x again, and a loop that only
    // compared x with the end would not stop.
    const RangeCase cases[] = {
        // Ten additions of 0.1 make 0.9999999999999999, still below 1.
        {sinus, "sinus", 0, 1, 0.1, 11, 0.9999999999999999},
        // The fourth x, 0.30000000000000004, lies past 0.3.
        {sinus, "sinus", 0, 0.3, 0.1, 3, 0.2},
        {log, "log10", 0, 0.3, 0.1, 3, 0.2},
        {xPowA, "xPowA", 0, 3, 1, 4, 3},
        {axb, "AxB", 0, 3, 1, 3, 2},
        {xPowA, "xPowA", 2, 2, 1, 1, 2},
        {axb, "AxB", 2, 2, 1, 0, 0},
        {sinus, "sinus", 0, 1, 0, 0, 0},      // a step that is not positive makes nothing
        {sinus, "sinus", 0, 1, -1, 0, 0},
        {sinus, "sinus", 5, 1, 1, 0, 0},
        // Adding the step no longer moves x: one point, and the walk ends.
        {xPowA, "xPowA", 1e17, 2e17, 1, 1, 1e17},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.begin) + ".." + std::to_string(c.end));
        std::unique_ptr<Wyk_calc> generator(c.make());
        Punkty points = generated(*generator, c.begin, c.end, c.step);
        // Asserted, since the check below indexes with this count.
        ASSERT_EQ(points.GetSize(), c.count);
        if (c.count > 0) {
            // Compared exactly on purpose: computing x as 10 * 0.1 would give 1, while repeated
            // addition gives 0.9999999999999999.
            EXPECT_EQ(points[c.count - 1].x, c.lastX);
        }
    }
}

TEST(WykCalcRange, EachFunctionsPoints)
{
    // The expected y is computed from the x stored in the point, so rounding gathered along the
    // range does not matter here.
    struct Case {
        std::function<Wyk_calc*()> make;
        std::function<double(double)> y; // with the coefficients 2, 3, 4, 5
    };
    const Case cases[] = {
        {[] { return new Wyk_calc_10PowX; }, [](double x) { return std::pow(10.0, x); }},
        {[] { return new Wyk_calc_AxB; }, [](double x) { return 2 * x + 3; }},
        {[] { return new Wyk_calc_cosinus; }, [](double x) { return 2 * std::cos(3 * x); }},
        {[] { return new Wyk_calc_log10; }, [](double x) { return std::log10(x); }},
        {[] { return new Wyk_calc_polynominal; }, [](double x) { return 2 * x * x * x + 3 * x * x + 4 * x + 5; }},
        {[] { return new Wyk_calc_sinus; }, [](double x) { return 2 * std::sin(3 * x); }},
        {[] { return new Wyk_calc_xPowA; }, [](double x) { return std::pow(x, 2); }},
    };
    for (const auto& c : cases) {
        std::unique_ptr<Wyk_calc> generator(c.make());
        SCOPED_TRACE(generator->formula().GetString());
        // Halves are exact in binary, so the walk gives 0.5, 1, 1.5, 2 and 2.5. AxB leaves out the
        // end and has four points, hence the lower bound of 4 below. Starting above 0 keeps log10
        // finite.
        Punkty points = generated(*generator, 0.5, 2.5, 0.5);
        ASSERT_GE(points.GetSize(), 4);
        for (INT_PTR i = 0; i < points.GetSize(); ++i) {
            // Equal to within a few units in the last place, as a power and a chain of products
            // may round differently.
            EXPECT_DOUBLE_EQ(points[i].y, c.y(points[i].x));
            EXPECT_EQ(points[i].z, 0.0);
            EXPECT_EQ(points[i].label(), "");
            EXPECT_EQ(points[i].getBreakAfter(), 0);
        }
    }
}

TEST(WykCalcCircle, CountsOfPointsAroundTheCircle)
{
    struct Case {
        double step;
        INT_PTR count;
        double lastDegrees;
    };
    // The step is an angle in degrees and 360 is left out, as it would repeat the first point. A
    // step of 7 gives 0, 7 and so on up to 357, which is 52 points; 400 leaves only the point at
    // 0; a step of 0 gives none.
    const Case cases[] = {{1, 360, 359}, {7, 52, 357}, {400, 1, 0}, {0, 0, 0}};
    for (const auto& c : cases) {
        Wyk_calc_Circle circle;
        // Neither this range nor the 50 and 60 passed below may change the count.
        circle.setRange(-100, 100); // the range plays no part
        Punkty points = generated(circle, 50, 60, c.step); // r = 2
        ASSERT_EQ(points.GetSize(), c.count) << c.step;
        if (c.count == 0) continue;
        EXPECT_DOUBLE_EQ(points[0].x, 2.0);
        EXPECT_DOUBLE_EQ(points[0].y, 0.0);
        double angle = c.lastDegrees * std::numbers::pi / 180;
        // The tolerance is absolute because a coordinate can lie close to zero, where a comparison
        // relative to its size would be too strict.
        EXPECT_NEAR(points[c.count - 1].x, 2 * std::cos(angle), 1e-12);
        EXPECT_NEAR(points[c.count - 1].y, 2 * std::sin(angle), 1e-12);
    }
}

TEST(WykCalcRandom, ValuesComeFromTwoDrawsScaledAndFolded)
{
    // With a = 3 and b = -3: y = 3 * r2 is 0..153, or 156..297 negated;
    // z = -3 * r1 is -297..0; both multiples of 3.
    Wyk_calc_random generator;
    // With a step of 1 and the end included, 0 to 999 makes 1000 points.
    generator.setParameters(0, 999, 3, -3);
    generator.setStep(1);
    Punkty points;
    generator.generate(points);
    ASSERT_EQ(points.GetSize(), 1000);
    bool folded = false;
    for (INT_PTR i = 0; i < points.GetSize(); ++i) {
        const Punkt& p = points[i];
        EXPECT_EQ(p.x, static_cast<double>(i));
        // The fold looks at the scaled value, not the draw: 51 gives 153 and stays, 52 gives 156
        // and becomes -156, and 99 gives -297.
        EXPECT_TRUE((p.y >= 0 && p.y <= 153) || (p.y >= -297 && p.y <= -156)) << p.y;
        EXPECT_TRUE(p.z >= -297 && p.z <= 0) << p.z;
        EXPECT_EQ(std::fmod(p.y, 3.0), 0.0);
        EXPECT_EQ(std::fmod(p.z, 3.0), 0.0);
        folded = folded || p.y < 0;
    }
    EXPECT_TRUE(folded) << "a thousand draws include a y above 153";
}

TEST(WykCalcRandom, TheFirstDrawIsZAndTheSecondY)
{
    Wyk_calc_random generator;
    // Begin equals end, so there is a single point and just two draws; coefficients of 1 leave the
    // draws unscaled.
    generator.setParameters(0, 0, 1, 1);
    std::srand(7);
    int first = std::rand() % 100;
    int second = std::rand() % 100;
    // The same seed replays the same sequence, so generate must take its two draws first and in
    // this order. Any further call of rand before them would shift the values.
    std::srand(7);
    Punkty points;
    generator.generate(points);
    ASSERT_EQ(points.GetSize(), 1);
    EXPECT_EQ(points[0].z, first);
    // A draw is at most 99, so with a coefficient of 1 it stays below the fold.
    EXPECT_EQ(points[0].y, second > 153 ? -second : second);
}

// The last two fields are what getBegin and getStep must return after validate, which may change
// the generator as well as report on it.
struct ValidationCase {
    std::function<Wyk_calc*()> make;
    double begin, end, step, coefficient;
    UINT message; // 0: valid
    double beginAfter, stepAfter;
};

TEST(WykCalcValidation, MessagesAndRepairs)
{
    auto sinus = [] { return static_cast<Wyk_calc*>(new Wyk_calc_sinus); };
    auto log = [] { return static_cast<Wyk_calc*>(new Wyk_calc_log10); };
    auto circle = [] { return static_cast<Wyk_calc*>(new Wyk_calc_Circle); };
    // validate reports one problem per call and repairs only that one. In the third row begin goes
    // from 5 to 2 but the step stays at 0. The circle checks its step before its radius, as the
    // row with -1 for both shows.
    const ValidationCase cases[] = {
        {sinus, 5, 2, 1, 1, 45043, 2, 1},     // begin repaired to the end
        {sinus, 0, 2, 0, 1, 45044, 0, 1},     // step repaired to 1
        {sinus, 5, 2, 0, 1, 45043, 2, 0},     // the range is looked at first
        {sinus, 2, 2, 0.5, 1, 0, 2, 0.5},     // begin equal to end is valid
        {log, -1, 5, 1, 1, 45050, 0, 1},      // begin repaired to 0 ...
        {log, 0, 5, 1, 1, 45050, 0, 1},       // ... which is reported again
        {log, 5, 2, 1, 1, 45043, 2, 1},
        {log, 0.5, 5, 1, 1, 0, 0.5, 1},
        {circle, 5, 2, 0, 1, 45048, 5, 0},    // nothing repaired, range not looked at
        {circle, 5, 2, 1, 0, 45049, 5, 1},
        {circle, 5, 2, -1, -1, 45048, 5, -1},
        {circle, 5, 2, 1, 0.5, 0, 5, 1},
    };
    for (const auto& c : cases) {
        std::unique_ptr<Wyk_calc> generator(c.make());
        SCOPED_TRACE(generator->formula().GetString() + std::string(" ") + std::to_string(c.begin));
        // Needed for the circle, which takes no range from setParameters; without this call
        // getBegin would not return the 5 its rows expect.
        generator->setRange(c.begin, c.end);
        generator->setParameters(c.begin, c.end, c.coefficient);
        generator->setStep(c.step);
        // The marker text shows that a valid generator leaves the caller's message alone.
        CString message = "unchanged";
        BOOL valid = generator->validate(message);
        EXPECT_EQ(valid != FALSE, c.message == 0);
        EXPECT_EQ(message, c.message == 0 ? CString("unchanged") : loadText(c.message));
        EXPECT_EQ(generator->getBegin(), c.beginAfter);
        EXPECT_EQ(generator->getStep(), c.stepAfter);
    }
}

TEST(WykCalcValidation, TheMessagesAreTheModulesTexts)
{
    // The texts are compared letter by letter, so any change of wording in the resources has to be
    // made here as well.
    EXPECT_EQ(loadText(45043), "Error: Begin of range must me smaller than end");
    EXPECT_EQ(loadText(45044), "Error: Density of calculation must be positive number");
    EXPECT_EQ(loadText(45048), "Error: Accuracy of angle calculation bust be positive number");
    EXPECT_EQ(loadText(45049), "Error: Radius must be positive number");
    EXPECT_EQ(loadText(45050), "Error: Begin of range must be positive number");
}

// names holds one character per visible field, in field order; the fields after them have an empty
// caption and the value 1.
struct DescribeCase {
    std::function<Wyk_calc*()> make;
    const char* formula;
    const char* names; // the captions of the six fields, "" for hidden ones
    double values[6];
};

TEST(WykCalcDescribe, FormulasCaptionsAndValues)
{
    // All made with setParameters(1, 9, 2, 3, 4, 5, 6, 7).
    const DescribeCase cases[] = {
        {[] { return new Wyk_calc_10PowX; }, "Y = 10^X", "", {1, 1, 1, 1, 1, 1}},
        {[] { return new Wyk_calc_AxB; }, "Y = a * x + b)", "AB", {1, 1, 1, 1, 1, 1}}, // not a and b
        {[] { return new Wyk_calc_Circle; }, "X = r*cos(alfa)\nY = r*sin(alfa) ", "R", {2, 1, 1, 1, 1, 1}},
        {[] { return new Wyk_calc_cosinus; }, "Y = a * cos(b * alfa)", "AB", {2, 3, 1, 1, 1, 1}},
        {[] { return new Wyk_calc_log10; }, "Y = log10(X)", "", {1, 1, 1, 1, 1, 1}},
        {[] { return new Wyk_calc_polynominal; }, "a*x^3+b*x^2+c*x+d", "ABCD", {2, 3, 4, 5, 1, 1}},
        {[] { return new Wyk_calc_random; }, "Pseudo randomized points", "AB", {2, 3, 1, 1, 1, 1}},
        {[] { return new Wyk_calc_sinus; }, "Y = a * sin(b * x)", "AB", {2, 3, 1, 1, 1, 1}},
        {[] { return new Wyk_calc_xPowA; }, "Y = X^A", "A", {2, 1, 1, 1, 1, 1}},
    };
    for (const auto& c : cases) {
        std::unique_ptr<Wyk_calc> generator(c.make());
        EXPECT_EQ(generator->formula(), c.formula);
        // This range differs from the 1 and 9 passed next, so begin and end below show which call
        // the generator took them from.
        generator->setRange(-3, -2);
        generator->setParameters(1, 9, 2, 3, 4, 5, 6, 7);
        generator->setStep(0.25);
        // The caller owns the returned description; the unique_ptr deletes it.
        std::unique_ptr<Wyk_calc_Param> param(generator->describeParameters());
        SCOPED_TRACE(c.formula);
        for (int i = 0; i < Wyk_calc_Param::fieldCount; ++i) {
            // For "AB" the fields 0 and 1 get A and B, and the fields 2 to 5 get an empty caption.
            CString caption = i < static_cast<int>(std::strlen(c.names)) ? CString(c.names[i]) : CString();
            EXPECT_EQ(param->names[i], caption) << i;
            EXPECT_EQ(param->values[i], c.values[i]) << i;
        }
        EXPECT_EQ(param->rangeLabel, "Range");
        EXPECT_EQ(param->step, 0.25);
        // The circle is recognised by its two-line formula. The cosine formula also ends in
        // "alfa)" but has no line break after it.
        bool circle = std::string(c.formula).find("alfa)\n") != std::string::npos;
        EXPECT_EQ(param->begin, circle ? -3 : 1) << "the circle takes no range from its parameters";
        EXPECT_EQ(param->end, circle ? -2 : 9);
    }
}

TEST(WykCalcShift, MovesEveryPointByTheOffset)
{
    Punkty points;
    points.Add(Punkt(0, 0, 5, "L"));
    points.Add(Punkt(1, 1, 1));
    // The offset has z = 0, so both z values stay: the first point goes from (0, 0, 5) to (2, -1,
    // 5) and keeps its label.
    Wyk_calc::shift(points, Punkt(2, -1, 0));
    EXPECT_EQ(points[0].toText(",", "."), "2.0000,-1.0000,5.0000,L");
    // An empty label still leaves its separator at the end of the text.
    EXPECT_EQ(points[1].toText(",", "."), "3.0000,0.0000,1.0000,");
}

} // namespace
