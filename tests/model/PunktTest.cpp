// Points, point arrays and their runs, series.

#include "Seria.h"

#include "ModelTestSupport.h"

#include "gept3dar.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <memory>
#include <random>
#include <vector>

namespace {

// The arguments of one toText call and the exact text it must give.
struct TextCase {
    Punkt point;
    const char* separator;
    const char* decimalMark;
    const char* expected;
};

// A separator follows each of the three numbers, even when the label is empty, so the text of an
// unlabelled point ends in a separator. The decimal mark is applied to the label as well as to the
// numbers.
TEST(PunktText, FourDecimalsSeparatorAfterZAndDecimalMarkEverywhere)
{
    const TextCase cases[] = {
        {Punkt(1, 2.5, -3, "A"), ";", ".", "1.0000;2.5000;-3.0000;A"},
        {Punkt(1, 2.5, -3), ";", ".", "1.0000;2.5000;-3.0000;"},
        // The label's dot is a dot like any other.
        {Punkt(1.5, 0, 0, "P.1"), ";", ",", "1,5000;0,0000;0,0000;P,1"},
        // Rounded to four decimals; a negative value keeps its sign.
        {Punkt(0.00004, -0.00004, 0.00005, ""), ";", ".", "0.0000;-0.0000;0.0001;"},
        {Punkt(1, 2.5, -3), ",", ".", "1.0000,2.5000,-3.0000,"},
        {Punkt(-0.5, 0, 0), "\t", ".", "-0.5000\t0.0000\t0.0000\t"},
        // A decimal mark of other than one character replaces every dot too.
        {Punkt(1.5, 0, 0, "a.b"), ";", "", "15000;00000;00000;ab"},
        {Punkt(1.5, 0, 0), ";", "<>", "1<>5000;0<>0000;0<>0000;"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.point.toText(c.separator, c.decimalMark), c.expected) << c.expected;
    }
}

// The numbers of a series file are formatted without the C library's
// formatted output; its "%.4f" stays the reference, to the byte.
TEST(PunktText, EveryNumberAsTheCLibrarysFourDecimals)
{
    // Edge values: both zeros, numbers at or near half of the fourth decimal, the smallest and
    // largest doubles, the infinities and NaN.
    std::vector<double> values = {0.0, -0.0, 0.00005, 0.00015, 0.00025, -0.00005, 1e-300, 4.9e-324, 0.5, 1.00005,
        123456.78905, 2.5e15, 1e22, 1e300, -1e308, 1.7976931348623157e308, std::numeric_limits<double>::infinity(),
        -std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()};
    // A fixed seed repeats the same numbers from run to run, so a failure can be reproduced.
    std::mt19937_64 random(20261215);
    for (int i = 0; i < 20000; ++i) {
        double mantissa = std::uniform_real_distribution<double>(-10, 10)(random);
        // Scaling by 2^-40 to 2^80 spreads the magnitudes from numbers that round to zero up to
        // about 1e25.
        values.push_back(std::ldexp(mantissa, std::uniform_int_distribution<int>(-40, 80)(random)));
    }
    for (double v : values) {
        // The largest double has 309 digits before the point; with sign, point, four decimals and
        // separator that is at most 316 characters, so three take up to 948 and fit.
        char expected[1200];
        // Negating tests both signs of a value, and the third part brings in fractions that seldom
        // end within four decimals.
        std::snprintf(expected, sizeof expected, "%.4f;%.4f;%.4f;", v, -v, v / 3);
        ASSERT_EQ(Punkt(v, -v, v / 3).toText(";", "."), expected) << v;
    }
}

TEST(PunktVector, LengthAndNormalise)
{
    // A 3-4-5 triangle: the length is 5, so normalising gives 3/5 and 4/5. The label and the break
    // flag must survive the change of coordinates.
    Punkt v(3, 4, 0, "kept");
    v.setBreakAfter(1);
    EXPECT_DOUBLE_EQ(v.length(), 5.0);
    v.normalise();
    EXPECT_DOUBLE_EQ(v.x, 0.6);
    EXPECT_DOUBLE_EQ(v.y, 0.8);
    EXPECT_DOUBLE_EQ(v.z, 0.0);
    EXPECT_EQ(v.label(), "kept");
    EXPECT_EQ(v.getBreakAfter(), 1);

    v.set(7, 8, 9);
    EXPECT_EQ(v.label(), "kept") << "set moves the point only";
    EXPECT_EQ(v.getBreakAfter(), 1);
}

Punkty pointsOf(std::initializer_list<Punkt> points)
{
    Punkty array;
    for (const auto& p : points) array.Add(p);
    return array;
}

TEST(PunktValue, ACopyTakesAllFiveFieldsAndKeepsThemApart)
{
    // A million points of a series take 32 MB: a label and the flag are
    // held only by the points that have them.
    static_assert(sizeof(Punkt) <= 32);
    Punkt labelled(1, 2, 3, "A");
    labelled.setBreakAfter(1);
    Punkt copy = labelled;
    // The three targets cover copy construction, assignment over an existing label and assignment
    // to a point without one.
    Punkt assigned(9, 9, 9, "old");
    assigned = labelled;
    Punkt plain;
    plain = labelled;
    // The source is changed only after the copies are made: a copy that shared its label or flag
    // with the source would lose "A" and 1 here.
    labelled.setLabel("");
    labelled.setBreakAfter(0);
    for (const Punkt* p : {&copy, &assigned, &plain}) {
        EXPECT_EQ(p->x, 1.0);
        EXPECT_EQ(p->z, 3.0);
        EXPECT_EQ(p->label(), "A");
        EXPECT_EQ(p->getBreakAfter(), 1);
    }
    EXPECT_EQ(labelled.label(), "");
    EXPECT_EQ(labelled.getBreakAfter(), 0);
    assigned = Punkt(4, 5, 6);
    EXPECT_EQ(assigned.label(), "") << "a plain point assigned leaves no label behind";
    EXPECT_EQ(assigned.getBreakAfter(), 0);
    EXPECT_EQ(Punkt(0, 0, 0, nullptr).label(), "");
}

TEST(PunktyExtents, BoxCornersCoordinateByCoordinate)
{
    // The corners start outside the later boxes, so extents must replace them: widening the old
    // box would keep -9 and 9.
    Punkt min(-9, -9, -9), max(9, 9, 9);
    EXPECT_FALSE(Punkty().extents(min, max));
    EXPECT_EQ(min.x, -9) << "an empty array leaves the corners untouched";
    EXPECT_EQ(max.z, 9);

    ASSERT_TRUE(pointsOf({Punkt(1, 2, 3)}).extents(min, max));
    EXPECT_EQ(min.toText(",", "."), "1.0000,2.0000,3.0000,");
    EXPECT_EQ(max.toText(",", "."), "1.0000,2.0000,3.0000,");

    // The corners still hold the box of the previous call; a z of 3 left over from it would show
    // in the maximum, which must be 1. The minimum takes x from the first point and y from the
    // second.
    ASSERT_TRUE(pointsOf({Punkt(0, 5, 1), Punkt(2, -1, 1)}).extents(min, max));
    EXPECT_EQ(min.toText(",", "."), "0.0000,-1.0000,1.0000,") << "a corner, not a point of the array";
    EXPECT_EQ(max.toText(",", "."), "2.0000,5.0000,1.0000,");
}

// The runs as lists of the x values of their points.
std::vector<std::vector<double>> runsOf(const std::vector<int>& flags)
{
    Punkty points;
    for (std::size_t i = 0; i < flags.size(); ++i) {
        // The x value is the point's index, so a run's list shows which points it holds.
        Punkt p(static_cast<double>(i), 0, 0);
        p.setBreakAfter(flags[i]);
        points.Add(p);
    }
    std::vector<std::vector<double>> runs;
    // The caller owns the iterator, and also each array that nextRun returns, hence the two smart
    // pointers.
    std::unique_ptr<Punkty_Iterator> walk(points.runs());
    while (!walk->atEnd()) {
        std::unique_ptr<Punkty> run(walk->nextRun());
        std::vector<double> xs;
        for (INT_PTR i = 0; i < run->GetSize(); ++i) xs.push_back((*run)[i].x);
        runs.push_back(xs);
        // A run holds at least one point, so n points give at most n runs; one more proves that
        // the walk does not end.
        if (runs.size() > flags.size()) break; // a walk that never ends fails here
    }
    return runs;
}

TEST(PunktyRuns, AFlaggedPointClosesItsRun)
{
    using Runs = std::vector<std::vector<double>>;
    // Point 2 carries the flag and still belongs to the run it closes; the next run starts at
    // point 3.
    EXPECT_EQ(runsOf({0, 0, 1, 0, 0}), (Runs{{0, 1, 2}, {3, 4}}));
    EXPECT_EQ(runsOf({1, 1, 0}), (Runs{{0}, {1}, {2}}));
    EXPECT_EQ(runsOf({0, 0, 0}), (Runs{{0, 1, 2}}));
    EXPECT_EQ(runsOf({0, 0, 1}), (Runs{{0, 1, 2}})) << "a flag on the last point opens no empty run";
    EXPECT_EQ(runsOf({}), Runs{});
}

TEST(PunktyIndexes, OutsideTheArrayIsTheFrameworksInvalidArgument)
{
    Punkty points = pointsOf({Punkt(1, 1, 1)});
    // With one point held, 1 is the first index past the end. The call sits in a lambda so that
    // the helper can catch the exception and delete it.
    EXPECT_TRUE(throwsFrameworkError<CInvalidArgException>([&] { (void)points[1]; }));
    EXPECT_TRUE(throwsFrameworkError<CInvalidArgException>([&] { (void)points[-1]; }));
    EXPECT_TRUE(throwsFrameworkError<CInvalidArgException>([&] { points.SetAtGrow(-1, Punkt()); }));
    // An array does not accept itself as the source of an append.
    EXPECT_TRUE(throwsFrameworkError<CInvalidArgException>([&] { points.Append(points); }));

    // Index 3 in an array of one point makes the size 4 and leaves indexes 1 and 2 to be filled.
    points.SetAtGrow(3, Punkt(4, 4, 4, "last"));
    ASSERT_EQ(points.GetSize(), 4);
    EXPECT_EQ(points[2].toText(";", "."), "0.0000;0.0000;0.0000;") << "growing fills with default points";
    EXPECT_EQ(points[3].label(), "last");
}

// Gives the tests a view of the points a series holds. It is a reference and not a copy, so the
// result can be handed back to setPoints as the series' own array.
class SeriaPoints : public Seria {
public:
    const Punkty& pointsHeld() const { return points; }
};

TEST(SeriaValues, CopyTakesAllSixFieldsAndSetPointsSurvivesItsOwnPoints)
{
    SeriaPoints series;
    // A scale of -1 is what a new series starts with.
    EXPECT_EQ(series.getScale(), -1.0);
    series.setName("Pomiar");
    series.setColour(3);
    series.setLayer("Wykres");
    series.setScale(0.5);
    series.setDraw(0);
    series.setPoints(pointsOf({Punkt(1, 2, 3, "A"), Punkt(4, 5, 6)}));

    SeriaPoints copy(series);
    EXPECT_EQ(copy.getName(), "Pomiar");
    EXPECT_EQ(copy.getColour(), 3);
    EXPECT_EQ(copy.getLayer(), "Wykres");
    EXPECT_EQ(copy.getScale(), 0.5);
    EXPECT_EQ(copy.getDraw(), 0);
    ASSERT_EQ(copy.pointsHeld().GetSize(), 2);
    EXPECT_EQ(copy.pointsHeld()[0].label(), "A");

    // Source and destination are the same array here, so clearing first would leave nothing to
    // copy.
    series.setPoints(series.pointsHeld());
    EXPECT_EQ(series.pointsHeld().GetSize(), 2) << "the source is copied before the series is cleared";

    Punkty target = pointsOf({Punkt(9, 9, 9)});
    series.appendPointsTo(target);
    EXPECT_EQ(target.GetSize(), 3);
    // One point was there before and two are appended, so index 2 is the second point of the
    // series.
    EXPECT_EQ(target[2].x, 4);
}

TEST(SeriaHostPoints, EveryPointInOrderAfterWhatTheListHeld)
{
    Seria series;
    series.setPoints(pointsOf({Punkt(1, 2, 3, "A"), Punkt(-4, 5, -6)}));
    ZcGePoint3dArray list;
    // A point already in the list shows that the series is appended and does not overwrite: 1 + 2
    // gives 3, with the old point still at index 0.
    list.append(ZcGePoint3d(0, 0, 7));
    series.toHostPoints(list);
    ASSERT_EQ(list.length(), 3);
    EXPECT_EQ(list[0].z, 7);
    EXPECT_EQ(list[1].x, 1);
    EXPECT_EQ(list[2].x, -4);
    EXPECT_EQ(list[2].y, 5);
    EXPECT_EQ(list[2].z, -6);
}

} // namespace
