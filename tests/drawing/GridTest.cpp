/*
 * Checks where a linear grid puts its lines and labels, and when it draws nothing at all. A
 * drawing test builds a Zc_Wykres_Grid, sets its scale and passes draw a box with the extents of
 * the data; the grid then keeps the ids of what it made in its entities collection, and snapshots
 * turns those ids into plain Drawn records to compare. Lines and labels share that collection, so
 * the tests rely on its order: with one line and one label, the line comes first. The last test
 * draws nothing and checks only what the constructor and the copy keep.
 */
#include "DrawingLayerFixture.h"

#include "Zc_Wykres_Grid.h"

#include <cmath>

namespace {

class GridTest : public DrawingLayerTest {
protected:
    static ZcDbExtents box(double x0, double y0, double z0, double x1, double y1, double z1)
    {
        return ZcDbExtents(ZcGePoint3d(x0, y0, z0), ZcGePoint3d(x1, y1, z1));
    }
    // Labels are switched off here (the false before the precision), so the grid's entities are
    // lines alone and a test can count them directly. The scale is already set on return, and the
    // caller only has to draw.
    static Zc_Wykres_Grid xGrid(double unit, UI_Point plane = {1, 1, 0})
    {
        Zc_Wykres_Grid grid(plane, Punkt(1, 0, 0), unit, true, 7, "0", "Continuous", false, 2);
        grid.setScale(1);
        return grid;
    }
    // The x of every line the grid drew, in order.
    static std::vector<double> lineXs(const Zc_Wykres_Grid& grid)
    {
        std::vector<double> xs;
        for (const Drawn& d : snapshots(grid.entities.idArray()))
            if (d.kind == "LINE") xs.push_back(d.points[0].x);
        return xs;
    }
    static void expectValues(const std::vector<double>& actual, const std::vector<double>& expected)
    {
        // A failed ASSERT_EQ returns from this helper, not from the calling test. It keeps the
        // loop from indexing past the end of expected when the counts differ.
        ASSERT_EQ(actual.size(), expected.size());
        for (std::size_t i = 0; i < actual.size(); ++i) EXPECT_NEAR(actual[i], expected[i], 1e-9) << "line " << i;
    }
};

// The expected lines start at floor(from / unit) * unit and follow one unit apart while they stay
// below the end. For from -3 and unit 2.5, floor(-1.2) is -2, so the first line is at -5; after
// 2.5 the next would be 5, past the end at 3. Rounding toward zero would start at -2.5 and leave
// the data's left edge uncovered.
TEST_F(GridTest, LinesStartAtTheUnitBelowTheDataAndStopBeforeItsEnd)
{
    // Rows: the data's x range, the unit, the x of the lines.
    struct Row {
        double from, to, unit;
        std::vector<double> lines;
    };
    const Row rows[] = {
        {0.5, 3, 1, {0, 1, 2}},             // the first line left of the data
        {0, 3, 1, {0, 1, 2}},               // no line at the end itself
        {-3, 3, 2.5, {-5, -2.5, 0, 2.5}},
        {2, 2, 1, {}},                      // a box of no width
    };
    for (const Row& row : rows) {
        Zc_Wykres_Grid grid = xGrid(row.unit);
        grid.draw(box(row.from, -1, 0, row.to, 4, 0));
        SCOPED_TRACE(row.from);
        expectValues(lineXs(grid), row.lines);
    }
}

TEST_F(GridTest, AnXGridInTheXyPlaneSpansTheDataInY)
{
    Zc_Wykres_Grid grid = xGrid(1);
    grid.draw(box(0.5, -1, 2, 1.5, 4, 3));
    std::vector<Drawn> lines = snapshots(grid.entities.idArray());
    // The data start at 0.5, so the lines are at x = 0 and x = 1, and index 1 is the one inside
    // the box.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_THAT(lines[1].points[0], PointNear(1, -1, 2));
    EXPECT_THAT(lines[1].points[1], PointNear(1, 4, 2)) << "to the box's upper side, at its lower z";
}

TEST_F(GridTest, AGridInAPlaneTheFlatDataDoNotSpanHasLinesOfNoLength)
{
    // In the xz plane the lines of an x grid run along z. The box goes from z 0 to z 0, so both
    // ends of a line coincide, but the three lines at x 0, 1 and 2 are still made.
    Zc_Wykres_Grid grid = xGrid(1, {1, 0, 1});
    grid.draw(box(0, -1, 0, 3, 4, 0));
    std::vector<Drawn> lines = snapshots(grid.entities.idArray());
    ASSERT_EQ(lines.size(), 3u);
    for (const Drawn& d : lines) EXPECT_EQ(d.points[0], d.points[1]);
}

TEST_F(GridTest, NoLinesWithoutDrawingOrWithoutAPositiveUnit)
{
    // NaN compares false with every number, so a guard written as unit <= 0 would let it through.
    // It needs a test that NaN fails as well, such as !(unit > 0).
    for (double unit : {0.0, -1.0, std::nan("")}) {
        Zc_Wykres_Grid grid = xGrid(unit);
        grid.draw(box(0, 0, 0, 3, 3, 0));
        EXPECT_EQ(grid.entities.count(), 0) << unit;
    }
    Zc_Wykres_Grid off = xGrid(1);
    off.setDraw(false);
    off.draw(box(0, 0, 0, 3, 3, 0));
    EXPECT_EQ(off.entities.count(), 0);
    // Model space is checked once for all four grids: nothing may have been added to the drawing,
    // not even an entity missing from the grid's collection.
    EXPECT_EQ(modelSpaceIds().length(), 0);
}

// The least unit is the range divided by 10,000 lines, rounded up to a round number: 10001 / 10000
// = 1.0001 becomes 2, 1e6 / 10000 is 100, and 1 / 10000 is 1e-4.
TEST_F(GridTest, AUnitTooSmallForTheDataLeavesTheGridOutInsteadOfFillingTheDrawing)
{
    struct Case {
        const char* what;
        double unit;
        double from, to;
        int lines;         // drawn
        double leastUnit;  // the round unit named when the grid is left out
    } cases[] = {
        // The last grid drawn: lines at 0 to 9999 (not at 10000).
        {"10,000 lines", 1, 0, 10000, 10000, 0},
        {"10,001 lines", 1, 0, 10001, 0, 2},
        // 1e-3 over 1e6 would be a billion lines.
        {"a billion lines", 1e-3, 0, 1e6, 0, 100},
        // 1e-20 cannot even move a position of 1e5.
        {"a unit below the rounding of the data", 1e-20, 1e5, 1e5 + 1, 0, 1e-4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Zc_Wykres_Grid grid = xGrid(c.unit);
        grid.draw(box(c.from, 0, 0, c.to, 1, 0));
        EXPECT_EQ(grid.entities.count(), c.lines);
        EXPECT_EQ(grid.leftOut(), c.lines == 0);
        if (c.lines == 0) {
            EXPECT_DOUBLE_EQ(grid.leastUnit(), c.leastUnit);
        }
    }
}

TEST_F(GridTest, LabelsShowThePositionInThePrecisionOfTheGrid)
{
    // A line at 2.7 (unit 0.9): "3" with no decimals, "2.700" with three.
    for (auto [precision, expected] : {std::pair{0, "3"}, std::pair{3, "2.700"}}) {
        Zc_Wykres_Grid grid(UI_Point(1, 1, 0), Punkt(1, 0, 0), 0.9, true, 7, "0", "Continuous", true, precision);
        grid.setScale(0.3);
        // After 2.7 the next line would be at 3.6, past the end at 3, so there is one line and one
        // label, and drawn[1] is the label.
        grid.draw(box(2.7, 0, 0, 3, 1, 0));
        std::vector<Drawn> drawn = snapshots(grid.entities.idArray());
        ASSERT_EQ(drawn.size(), 2u);
        EXPECT_EQ(drawn[1].text, expected);
        EXPECT_EQ(drawn[1].attachment, ZcDbMText::kTopCenter);
        EXPECT_DOUBLE_EQ(drawn[1].height, 0.3);
        EXPECT_THAT(drawn[1].points[0], PointNear(2.7, 0, 0));
    }
}

TEST_F(GridTest, YAndZLabelsEndLeftOfTheirLine)
{
    struct Row {
        Punkt direction;
        UI_Point plane;
        const char* text;
    };
    const Row rows[] = {{{0, 1, 0}, {1, 1, 0}, "2"}, {{0, 0, 1}, {1, 0, 1}, "2"}};
    for (const Row& row : rows) {
        Zc_Wykres_Grid grid(row.plane, row.direction, 2, true, 7, "0", "Continuous", true, 0);
        grid.setScale(1);
        // The box runs from 2 to 3 in both y and z, so either row gets the single line at 2 and
        // its label.
        grid.draw(box(0, 2, 2, 1, 3, 3));
        std::vector<Drawn> drawn = snapshots(grid.entities.idArray());
        ASSERT_EQ(drawn.size(), 2u);
        EXPECT_EQ(drawn[1].text, row.text);
        EXPECT_EQ(drawn[1].attachment, ZcDbMText::kMiddleRight);
    }
}

TEST_F(GridTest, PropertiesWithALinetypeLoadedFromTheHostsFile)
{
    makeLayer("Siatka");
    Zc_Wykres_Grid grid = xGrid(1);
    grid.setColour(9);
    grid.setLayer("Siatka");
    grid.setLinetype("DASHED");
    grid.draw(box(0, 0, 0, 2, 1, 0));
    for (const Drawn& d : snapshots(grid.entities.idArray())) {
        EXPECT_EQ(d.colour, 9);
        EXPECT_EQ(d.layer, "Siatka");
        EXPECT_EQ(d.linetype, "DASHED");
    }

    // Colour 0 and a linetype that cannot be found are both passed over, and the line keeps 256,
    // which is ByLayer. The box from 0 to 1 gives one line, at 0, so idAt(0) is that line.
    Zc_Wykres_Grid unknown = xGrid(1);
    unknown.setColour(0);
    unknown.setLinetype("NoSuchLinetype");
    unknown.draw(box(0, 0, 0, 1, 1, 0));
    Drawn d = snapshot(unknown.entities.idAt(0));
    EXPECT_EQ(d.colour, 256); // as created
    EXPECT_EQ(d.linetype, "ByLayer");
}

// The linetype given to the constructor does not show in getLinetype; it takes setLinetype to
// change it. A copy takes over linetype, unit, scale and plane, but its direction is the zero
// vector and its labels are off although the source was built with them on.
TEST_F(GridTest, TheFullConstructionKeepsTheDefaultLinetypeAndTheCopyNoDirection)
{
    Zc_Wykres_Grid grid(UI_Point(1, 0, 1), Punkt(0, 0, 1), 5, true, 3, "L", "DASHED", true, 4);
    EXPECT_EQ(grid.getLinetype(), "Continuous");
    grid.setLinetype("DOT");
    grid.setScale(2);
    Zc_Wykres_Grid copy(grid);
    EXPECT_EQ(copy.getLinetype(), "DOT");
    EXPECT_EQ(copy.getUnit(), 5);
    EXPECT_EQ(copy.getScale(), 2);
    EXPECT_EQ(copy.getPlane().z, 1);
    EXPECT_EQ(copy.getDirection().length(), 0);
    EXPECT_FALSE(copy.getDrawLabel());
}

} // namespace
