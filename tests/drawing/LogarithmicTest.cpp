/*
 * Checks graphs whose x is logarithmic, from the mapping of single points up to whole drawings.
 * The first tests build a series or a grid by hand, give it a size unit, draw it and read the
 * entities back; the later ones go through drawGraph with settings, as the linear graph's tests
 * do. Series points are mapped to log10 of x less an offset, and grids and the X axis work on
 * those mapped places, so an x of 1 in a grid's box means one decade and not a data value.
 */
#include "DrawingLayerFixture.h"

#include "Zc_Ids.h"
#include "Zc_Wykres_Grid_Logarytm.h"
#include "Zc_Wykres_Logarytmiczny.h"
#include "Zc_Wykres_Os.h"
#include "Zc_Wykres_Rysuj.h"
#include "Zc_Wykres_Seria_Logarytm.h"

#include <cmath>

namespace {

class LogarithmicTest : public DrawingLayerTest {
protected:
    // Keeps the order of drawing, so labels[i] can be matched with lines[i].
    static std::vector<Drawn> ofKind(const std::vector<Drawn>& all, const char* kind)
    {
        std::vector<Drawn> out;
        for (const Drawn& d : all)
            if (d.kind == kind) out.push_back(d);
        return out;
    }
    // The exact MTEXT contents of a power of ten: the exponent is a stacked upper text at 0.7 of
    // the height. The tests compare it character for character, so decade(2, 0) stands for 2*10
    // with a raised 0.
    static std::string decade(int mantissa, int exponent)
    {
        return "{\\A1;" + std::to_string(mantissa) + "*10{\\H0.7x;\\S" + std::to_string(exponent) + "^;}}";
    }
};

TEST_F(LogarithmicTest, MappingTakesTheLogarithmLessTheOffsetOfTheSmallestIntegerPart)
{
    // Rows: the x of the points, the offset, the mapped x.
    struct Row {
        std::vector<double> xs;
        double offset;
        std::vector<double> mapped;
    };
    const double l2 = std::log10(2.0), l5 = std::log10(5.0);
    // The offset is the logarithm of the integer part nearest to 0, not of x itself: 10.7 has the
    // integer part 10, so the offset is 1 and the point maps to 0.029, not to 0. For negative x
    // both the offset and the result change sign: with offset -1, -100 maps to -(2 - (-1)) = -3.
    const Row rows[] = {
        {{1, 10, 100}, 0, {0, 1, 2}},
        {{10, 100, 1000}, 1, {0, 1, 2}},
        {{20, 5000}, 1 + l2, {0, std::log10(5000.0) - 1 - l2}},   // up to 2.398
        {{-100, -10}, -1, {-3, -2}},                              // minus the mapping of the magnitude
        {{0.5, 0.2}, 0, {-l2, -l5}},                              // every |x| below 1: no offset
        {{0.5, 10}, 0, {-l2, 1}},                                 // an integer part 0 has no logarithm
        {{10.7, 30, 10.2}, 1, {std::log10(10.7) - 1, std::log10(30.0) - 1, std::log10(10.2) - 1}}, // tie: the first
    };
    for (const Row& row : rows) {
        std::vector<Punkt> points;
        for (double x : row.xs) points.push_back(Punkt(x, 0, 0));
        Zc_Wykres_Seria_Logarytm s(series("S", points));
        Punkty mapped;
        s.mapPoints(mapped);
        SCOPED_TRACE(row.xs[0]);
        EXPECT_NEAR(s.getLogOffset(), row.offset, 1e-12);
        ASSERT_EQ(mapped.GetSize(), static_cast<INT_PTR>(row.mapped.size()));
        for (std::size_t i = 0; i < row.mapped.size(); ++i) EXPECT_NEAR(mapped[i].x, row.mapped[i], 1e-12) << i;
    }
}

TEST_F(LogarithmicTest, APointAtZeroBreaksTheLineAndHasNoLabel)
{
    // The integer part 0 of the second point leaves the offset at 0, so x = 1, 10 and 100 map to
    // 0, 1 and 2. The gap leaves a polyline of one vertex before it and one of two vertices after
    // it, but the series still has a single legend of two entities.
    Zc_Wykres_Seria_Logarytm s(series("S", {{1, 1, 0, "a"}, {0, 5, 0, "b"}, {10, 2, 0, "c"}, {100, 3, 0, "d"}}));
    s.setScale(0.1);
    s.drawSeries();
    std::vector<Drawn> drawn = snapshots(s.entityIds);
    std::vector<Drawn> lines = ofKind(drawn, "POLYLINE");
    ASSERT_EQ(lines.size(), 2u);
    ASSERT_EQ(lines[0].points.size(), 1u);
    EXPECT_THAT(lines[0].points[0], PointNear(0, 1, 0));
    ASSERT_EQ(lines[1].points.size(), 2u);
    EXPECT_THAT(lines[1].points[0], PointNear(1, 2, 0));
    EXPECT_THAT(lines[1].points[1], PointNear(2, 3, 0));
    std::vector<Drawn> labels = ofKind(drawn, "MTEXT");
    ASSERT_EQ(labels.size(), 3u);
    EXPECT_EQ(labels[0].text, "a");
    EXPECT_EQ(labels[1].text, "c");
    EXPECT_THAT(labels[1].points[0], PointNear(1, 2, 0)) << "at the mapped place";
    EXPECT_EQ(s.legendIds.GetSize(), 2);
}

TEST_F(LogarithmicTest, ASeriesWhoseEveryXIsZeroDrawsNothing)
{
    Zc_Wykres_Seria_Logarytm s(series("S", {{0, 1, 0, "a"}, {0, 2, 0}}));
    s.setScale(1);
    s.drawSeries();
    EXPECT_EQ(s.entityIds.GetSize(), 0);
    EXPECT_EQ(s.legendIds.GetSize(), 0);
    // The id lists alone would not show an entity that was appended and then not recorded, so
    // model space is counted as well.
    EXPECT_EQ(modelSpaceIds().length(), 0);
}

TEST_F(LogarithmicTest, TheDecadeGridHasNineLinesADecadeLabelledInPowersOfTen)
{
    struct Row {
        double from, to;
        std::vector<double> lines;
    };
    // From 1.5 to 2.2 the grid starts at the whole decade below, so the lines at 1, 1.301 and
    // 1.477 are drawn although they lie before 1.5. It stops at 2, as the next line, 2.301, is
    // past the end.
    std::vector<double> ones, twos;
    for (int m = 1; m <= 9; ++m) ones.push_back(1 + std::log10(double(m)));
    ones.push_back(2);
    // From 0.3 the decade below starts at 0, and that place gets no line. This leaves 8 lines in
    // the first decade, 9 in the second and 5 in the third, whose last is at 2.699: 22 in all.
    std::vector<double> fromPoint3;
    for (int d = 0; d <= 2; ++d)
        for (int m = 1; m <= 9; ++m)
            if (d + std::log10(double(m)) > 0 && d + std::log10(double(m)) < 2.7) fromPoint3.push_back(d + std::log10(double(m)));
    const Row rows[] = {{1.5, 2.2, ones}, {0.3, 2.7, fromPoint3}};
    for (const Row& row : rows) {
        Zc_Wykres_Grid_Logarytm grid(UI_Point(1, 1, 1), Punkt(1, 0, 0), 1, true, 3, "0", "Continuous", true, 0);
        grid.setScale(0.2);
        grid.draw(ZcDbExtents(ZcGePoint3d(row.from, 0, 0), ZcGePoint3d(row.to, 4, 0)));
        std::vector<Drawn> drawn = snapshots(grid.entities.idArray());
        std::vector<Drawn> lines = ofKind(drawn, "LINE");
        SCOPED_TRACE(row.from);
        ASSERT_EQ(lines.size(), row.lines.size());
        for (std::size_t i = 0; i < lines.size(); ++i) {
            EXPECT_NEAR(lines[i].points[0].x, row.lines[i], 1e-12) << i;
            EXPECT_THAT(lines[i].points[1], PointNear(lines[i].points[0].x, 4, 0)) << "across the data";
        }
    }
    // The first row's labels: 1*10¹ ... 9*10¹, then 1*10².
    Zc_Wykres_Grid_Logarytm grid(UI_Point(1, 1, 1), Punkt(1, 0, 0), 1, true, 3, "0", "Continuous", true, 0);
    grid.setScale(0.2);
    grid.draw(ZcDbExtents(ZcGePoint3d(1.5, 0, 0), ZcGePoint3d(2.2, 4, 0)));
    std::vector<Drawn> labels = ofKind(snapshots(grid.entities.idArray()), "MTEXT");
    ASSERT_EQ(labels.size(), 10u);
    for (int m = 1; m <= 9; ++m) EXPECT_EQ(labels[m - 1].text, decade(m, 1));
    EXPECT_EQ(labels[9].text, decade(1, 2));
    EXPECT_EQ(labels[9].attachment, ZcDbMText::kTopCenter);
    EXPECT_DOUBLE_EQ(labels[9].height, 0.2);
}

TEST_F(LogarithmicTest, TheNegativeSideCountsTheMantissaDownAndLabelsZeroSo)
{
    // From -1 to -0.5: the decade -1 begins with its own line at -1, then
    // lines at 1 - log10(m) - 1 for m = 8 ... 1, the last on 0.
    Zc_Wykres_Grid_Logarytm grid(UI_Point(1, 1, 1), Punkt(1, 0, 0), 1, true, 3, "0", "Continuous", true, 0);
    grid.setScale(0.2);
    // Since 1 - log10(m) - 1 is -log10(m), the lines fall at -0.903 for m = 8, -0.301 for m = 2
    // and 0 for m = 1. The decade is drawn to its end, so the last three lie past the box's edge
    // at -0.5.
    grid.draw(ZcDbExtents(ZcGePoint3d(-1, 0, 0), ZcGePoint3d(-0.5, 1, 0)));
    std::vector<Drawn> drawn = snapshots(grid.entities.idArray());
    std::vector<Drawn> lines = ofKind(drawn, "LINE");
    std::vector<Drawn> labels = ofKind(drawn, "MTEXT");
    ASSERT_EQ(lines.size(), 9u);
    EXPECT_NEAR(lines[0].points[0].x, -1, 1e-12);
    EXPECT_EQ(labels[0].text, decade(-9, -1));
    EXPECT_NEAR(lines[1].points[0].x, -std::log10(8.0), 1e-12);
    EXPECT_EQ(labels[1].text, decade(-8, -1));
    EXPECT_NEAR(lines[8].points[0].x, 0, 1e-12);
    EXPECT_EQ(labels[8].text, "0");
}

TEST_F(LogarithmicTest, TheSizeUnitIsATenthOfTheLinearGraphs)
{
    Zc_Wykres_Logarytmiczny graph;
    graph.init();
    graph.setScale(3);
    // setScale divides by ten once and hands the result on, so the axes, the grids and the series
    // list must hold the same 0.3 as the graph.
    EXPECT_DOUBLE_EQ(graph.getScale(), 0.3);
    EXPECT_DOUBLE_EQ(graph.getAxisZ()->getScale(), 0.3);
    EXPECT_DOUBLE_EQ(graph.getGrid(11)->getScale(), 0.3);
    EXPECT_DOUBLE_EQ(graph.getSeries().getScale(), 0.3);
}

// Adds the settings and a logarithmic graph as members, both new for each test, so a test can read
// the graph's ids after draw() has returned.
class LogarithmicGraphTest : public LogarithmicTest {
protected:
    void SetUp() override
    {
        LogarithmicTest::SetUp();
        settings.init();
    }
    bool draw(std::vector<Wykres_Seria> list, UI_Point at = {0, 0, 0})
    {
        Wykres_ListaSerii series;
        for (const Wykres_Seria& s : list) series.add(s);
        return drawGraph(graph, std::move(series), settings, at);
    }
    Wykres settings;
    Zc_Wykres_Logarytmiczny graph;
};

TEST_F(LogarithmicGraphTest, TheBaseXGridIsNeverDrawnAndTheAdditionalOneGivesTheDecades)
{
    makeLayer("Dekady");
    Wykres_Grid* additional = settings.getGrid(0);
    additional->setDraw(true);
    additional->setColour(5);
    additional->setLayer("Dekady");
    additional->setLinetype("DOT");
    // The base X grid is switched on here on purpose: it and its twin in slot 7 must stay empty
    // even so.
    settings.getGrid(6)->setDraw(true);
    ASSERT_TRUE(draw({series("S", {{1, 0, 0}, {10, 10, 0}, {100, 20, 0}})}));
    EXPECT_EQ(graph.drawnGrid(6)->entities.count(), 0);
    EXPECT_EQ(graph.drawnGrid(7)->entities.count(), 0);
    std::vector<Drawn> decades = snapshots(graph.drawnGrid(0)->entities.idArray());
    // An empty list would pass the loop below without checking anything.
    ASSERT_FALSE(decades.empty());
    for (const Drawn& d : decades) {
        EXPECT_EQ(d.colour, 5);
        EXPECT_EQ(d.layer, "Dekady");
        EXPECT_EQ(d.linetype, "DOT");
    }
    EXPECT_FALSE(graph.drawnGrid(1)->entities.count() == 0);
}

TEST_F(LogarithmicGraphTest, TheXAxisTicksSitAtTheDecadeLinesAndShowTheMappedDecade)
{
    // x from 20 to 5000: the decade that begins at 20 carries exponent 0.
    // Data height 10 gives s = 0.1.
    ASSERT_TRUE(draw({series("S", {{20, -5, 0}, {5000, 5, 0}})}));
    std::vector<Drawn> axis = snapshots(graph.drawnAxis(0)->entities.idArray());
    std::vector<Drawn> texts = ofKind(axis, "MTEXT");
    ASSERT_GE(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, "X");
    EXPECT_DOUBLE_EQ(texts[0].height, 0.1);
    // The offset is log10(20) = 1.301, so the data run from 0 to 2.398 in mapped places. The first
    // labelled tick is at 0.301, mantissa 2 of the mapped decade 0, and its exponent counts from
    // the offset.
    EXPECT_EQ(texts[1].text, decade(2, 0)); // 0 itself carries no tick
    std::vector<Drawn> ticks = ofKind(axis, "LINE");
    ASSERT_FALSE(ticks.empty());
    EXPECT_NEAR(ticks[0].points[1].y - ticks[0].points[0].y, 0.2, 1e-9) << "from -s to s";
    // Tick labels are 0.3 of the size unit, 0.3 * 0.1, while the axis' name above takes the whole
    // unit.
    EXPECT_DOUBLE_EQ(texts[1].height, 0.03);
}

TEST_F(LogarithmicGraphTest, EveryTaggedEntityCarriesTheSameOrigin)
{
    // Series B has a point at x = 0, so the entities of a broken line are among those compared.
    ASSERT_TRUE(draw({series("A", {{1, 1, 0, "p"}, {1000, 5, 0}}), series("B", {{2, 3, 0}, {0, 4, 0}, {50, 2, 0}})},
                     UI_Point(10, 20, 0)));
    UI_Kolekcja tagged;
    graph.collectEntities(tagged);
    ASSERT_GT(tagged.count(), 10);
    Drawn first = snapshot(tagged.idAt(0));
    ASSERT_EQ(first.tag.size(), 3u);
    // The tags are compared exactly, without a tolerance, as the same three reals must be on the
    // axes, the grids and the series.
    for (int i = 0; i < tagged.count(); ++i) EXPECT_EQ(snapshot(tagged.idAt(i)).tag, first.tag) << i;
    UI_Point origin = UI_Point(0, 0, 0).toWorld();
    EXPECT_NEAR(origin.x, first.tag[0], 1e-9);
    EXPECT_NEAR(origin.y, first.tag[1], 1e-9);
}

} // namespace

namespace {

TEST_F(LogarithmicGraphTest, TheXAxisDrawLabelSettingSwitchesItsDecadeValues)
{
    settings.getAxisX()->setDrawLabel(false);
    ASSERT_TRUE(draw({series("S", {{1, 0, 0}, {1000, 10, 0}})}));
    std::vector<Drawn> axis = snapshots(graph.drawnAxis(0)->entities.idArray());
    std::vector<Drawn> texts = ofKind(axis, "MTEXT");
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "X");
    // x from 1 to 1000 spans three decades. Without the place 0 they hold 8 + 9 + 9 = 26 ticks, so
    // more than 20 shows that the ticks did not go with their values.
    EXPECT_GT(ofKind(axis, "LINE").size(), 20u) << "the ticks stay";
}

} // namespace
