/*
 * Checks what drawing a whole linear graph leaves in model space: where it lands, which entities
 * it makes, how they are tagged and stacked, and how they move and turn. A test adjusts the
 * settings if it needs to, hands series and a picked point to draw(), then asks the graph object
 * for the ids its series, axes and grids kept. Those ids are read back as snapshots, so the checks
 * see the drawn entities. Many distances are multiples of a size unit s, a tenth of the data's
 * height.
 */
#include "DrawingLayerFixture.h"

#include "Zc_Ids.h"
#include "Zc_Wykres.h"
#include "Zc_Wykres_Grid.h"
#include "Zc_Wykres_Os.h"
#include "Zc_Wykres_Rysuj.h"

#include "UI_Box.h"
#include "UI_SysVar.h"

#include <cmath>
#include <numbers>
#include <set>

namespace {

// Googletest builds a new fixture for each test, so a setting changed in one test does not reach
// the next. The graph is a local of the test and has to live as long as its ids are read.
class GraphTest : public DrawingLayerTest {
protected:
    void SetUp() override
    {
        // An override replaces the base's SetUp, so it is called by hand; the counts of model
        // space below rely on the empty drawing it gives.
        DrawingLayerTest::SetUp();
        settings.init();
    }

    // Draws the series with the settings at the point, as the dialog does.
    bool draw(Zc_Wykres& graph, std::vector<Wykres_Seria> list, UI_Point at = {0, 0, 0})
    {
        Wykres_ListaSerii series;
        for (const Wykres_Seria& s : list) series.add(s);
        // The list is moved into the graph, so the drawn ids are found through graph.getSeries(),
        // not in the series a test passed in.
        return drawGraph(graph, std::move(series), settings, at);
    }
    // Takes 0,0,0 of the current user coordinate system to world coordinates. Drawing moves that
    // system to the data origin, so this tells where the origin was put.
    static UI_Point ucsOrigin() { return UI_Point(0, 0, 0).toWorld(); }
    static ZcDbExtents boxOf(const Wykres_IdArray& ids)
    {
        ZcDbExtents box;
        boxOfIds(idArrayOf(ids), box);
        return box;
    }

    Wykres settings;
};

TEST_F(GraphTest, InitGivesEveryGridItsDirectionPlaneAndDefaults)
{
    Zc_Wykres graph;
    graph.init();
    // Rows: direction, plane, unit, drawn; the colour is slot + 1.
    struct Row {
        Punkt direction;
        UI_Point plane;
        double unit;
        bool draw;
    };
    // Slots 0 to 5 are the additional grids, off; slots 6 to 11 are the base grids in the same
    // order, on, with ten times the unit. A plane is written as the axes it holds: slot 7 steps
    // along x in the xz plane (1, 0, 1), has unit 20, is drawn and gets colour 8.
    const Row rows[12] = {
        {{1, 0, 0}, {1, 1, 0}, 1, false},  {{1, 0, 0}, {1, 0, 1}, 2, false},  {{0, 1, 0}, {1, 1, 0}, 3, false},
        {{0, 1, 0}, {0, 1, 1}, 4, false},  {{0, 0, 1}, {0, 1, 1}, 5, false},  {{0, 0, 1}, {1, 0, 1}, 6, false},
        {{1, 0, 0}, {1, 1, 0}, 10, true},  {{1, 0, 0}, {1, 0, 1}, 20, true},  {{0, 1, 0}, {1, 1, 0}, 30, true},
        {{0, 1, 0}, {0, 1, 1}, 40, true},  {{0, 0, 1}, {0, 1, 1}, 50, true},  {{0, 0, 1}, {1, 0, 1}, 60, true},
    };
    for (int slot = 0; slot < 12; ++slot) {
        Zc_Wykres_Grid* grid = graph.drawnGrid(slot);
        ASSERT_NE(grid, nullptr);
        const Row& row = rows[slot];
        SCOPED_TRACE(slot);
        EXPECT_EQ(grid->getDirection().x, row.direction.x);
        EXPECT_EQ(grid->getDirection().y, row.direction.y);
        EXPECT_EQ(grid->getDirection().z, row.direction.z);
        EXPECT_EQ(grid->getPlane().x, row.plane.x);
        EXPECT_EQ(grid->getPlane().y, row.plane.y);
        EXPECT_EQ(grid->getPlane().z, row.plane.z);
        EXPECT_EQ(grid->getUnit(), row.unit);
        EXPECT_EQ(grid->getDraw(), row.draw);
        EXPECT_EQ(grid->getColour(), slot + 1);
        EXPECT_EQ(grid->getLayer(), "0");
        EXPECT_EQ(grid->getLinetype(), "Continuous");
        EXPECT_FALSE(grid->getDrawLabel());
        EXPECT_EQ(grid->getPrecision(), 0);
    }
    EXPECT_EQ(graph.drawnAxis(0)->getPlane().z, 0);
    EXPECT_EQ(graph.drawnAxis(2)->getPlane().y, 0);
    EXPECT_EQ(graph.drawnAxis(2)->getDirection().z, 1);
}

TEST_F(GraphTest, OneSeriesPickedAtAPointPutsItsLowerCornerThereAndTagsTheOrigin)
{
    // Data (0, 0) to (10, 5): s = 0.5. The label "A" at (0, 0) hangs
    // below its point by its height, so the series' box starts at
    // (0, -0.5) and the data origin lies at (100, 100.5).
    Zc_Wykres graph;
    int regens = zrx::regenCount();
    ASSERT_TRUE(draw(graph, {series("S", {{0, 0, 0, "A"}, {10, 5, 0}})}, UI_Point(100, 100, 0)));
    EXPECT_EQ(zrx::regenCount(), regens + 1);

    const Wykres_Seria& s = graph.getSeries().at(0);
    EXPECT_THAT(boxOf(s.entityIds).minPoint(), PointNear(100, 100, 0)) << "the lower corner on the picked point";
    std::vector<Drawn> line = snapshots(s.entityIds);
    EXPECT_THAT(line[0].points[0], PointNear(100, 100.5, 0)) << "data (0, 0)";

    UI_Point origin = ucsOrigin();
    EXPECT_NEAR(origin.x, 100, 1e-9);
    EXPECT_NEAR(origin.y, 100.5, 1e-9);

    // collectEntities leaves the legend out. Its count and the legend's must add up to the whole
    // of model space, so an entity that is drawn but not collected shows here.
    UI_Kolekcja tagged;
    graph.collectEntities(tagged);
    std::set<ZcDbObjectId> legend;
    for (INT_PTR i = 0; i < s.legendIds.GetSize(); ++i) legend.insert(idFromOld(s.legendIds[i]));
    ZcDbObjectIdArray all = modelSpaceIds();
    EXPECT_EQ(tagged.count() + static_cast<int>(legend.size()), all.length()) << "every entity but the legend";
    for (int i = 0; i < all.length(); ++i) {
        Drawn d = snapshot(all[i]);
        if (legend.count(all[i])) {
            EXPECT_FALSE(d.tagged) << "legend " << d.kind;
            continue;
        }
        ASSERT_EQ(d.tag.size(), 3u) << d.kind;
        EXPECT_NEAR(d.tag[0], 100, 1e-9);
        EXPECT_NEAR(d.tag[1], 100.5, 1e-9);
        EXPECT_NEAR(d.tag[2], 0, 1e-9);
    }
}

TEST_F(GraphTest, TheHostCommandsSentAreTheUcsOriginTheZoomAndTheRegen)
{
    Zc_Wykres graph;
    // The list belongs to one shared instance; commands sent before this test would shift the
    // indices below.
    zrx::HostCommands::instance().clearSent();
    ASSERT_TRUE(draw(graph, {series("S", {{0, 0, 0}, {10, 5, 0}})}, UI_Point(20, 30, 0)));
    const auto& sent = zrx::HostCommands::instance().sent();
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[0].name, "_UCS");
    // Without labels the series' box begins at data (0, 0), so the origin sent is the picked point
    // itself.
    EXPECT_EQ(sent[0].items, (std::vector<std::string>{"_O", "20.000000,30.000000"}));
    EXPECT_EQ(sent[1].name, "_Zoom");
    EXPECT_EQ(sent[2].name, "_REGEN");
    // Starts at -1, so that a read which leaves it unset cannot pass for an echo that is on.
    int echo = -1;
    getIntVar("cmdecho", echo);
    EXPECT_EQ(echo, 1) << "the command echo is back on";
}

TEST_F(GraphTest, WithEveryDrawFlagOffNothingIsDrawnAndTheUcsStays)
{
    Zc_Wykres graph;
    Wykres_Seria a = series("A", {{0, 0, 0}, {1, 1, 0}});
    Wykres_Seria b = series("B", {{0, 0, 0, "p"}, {2, 1, 0}});
    a.setDraw(0);
    b.setDraw(0);
    int regens = zrx::regenCount();
    // The point is away from 0,0 so that a moved coordinate system would show.
    EXPECT_FALSE(draw(graph, {a, b}, UI_Point(5, 5, 0)));
    EXPECT_EQ(modelSpaceIds().length(), 0);
    EXPECT_NEAR(ucsOrigin().x, 0, 1e-12);
    EXPECT_EQ(zrx::regenCount(), regens);
}

TEST_F(GraphTest, NoPointsInAnySeriesDrawsNothing)
{
    Zc_Wykres graph;
    EXPECT_FALSE(draw(graph, {series("A", {}), series("B", {})}));
    EXPECT_EQ(modelSpaceIds().length(), 0);
    ZcDbExtents box;
    // With no points there is no box to give, and dataExtents tells so by a return other than 0.
    EXPECT_EQ(graph.dataExtents(box), 374);
}

TEST_F(GraphTest, ThreeLegendsStackTwoUnitsApartRightOfTheSeriesAndCentredOnThem)
{
    Zc_Wykres graph;
    ASSERT_TRUE(draw(graph, {series("A", {{0, 0, 0}, {10, 10, 0}}), series("B", {{0, 5, 0}, {10, 0, 0}}),
                             series("C", {{0, 2, 0}, {10, 2, 0}})}));
    const double s = 1; // a tenth of the data height 10
    double y[3];
    for (int i = 0; i < 3; ++i) {
        std::vector<Drawn> legend = snapshots(graph.getSeries().at(i).legendIds);
        ASSERT_EQ(legend.size(), 2u);
        y[i] = legend[1].points[0].y;
    }
    // The first series has the top row: with s = 1 the rows lie at y, y - 2 and y - 4, in the
    // order of the list.
    EXPECT_NEAR(y[0] - y[1], 2 * s, 1e-9);
    EXPECT_NEAR(y[0] - y[2], 4 * s, 1e-9);

    ZcDbExtents seriesBox;
    ASSERT_EQ(graph.seriesExtents(seriesBox), 0);
    UI_Kolekcja legends;
    graph.collectLegends(legends);
    ZcDbExtents legendBox;
    legends.extents(legendBox);
    EXPECT_NEAR(legendBox.minPoint().x, seriesBox.maxPoint().x, 1e-9);
    // Equal sums of bottom and top mean equal middles: the series reach from 0 to 10, so the
    // legends' bottom and top must add up to 10 as well.
    EXPECT_NEAR(legendBox.minPoint().y + legendBox.maxPoint().y, seriesBox.minPoint().y + seriesBox.maxPoint().y, 1e-9);
}

TEST_F(GraphTest, TheSeriesLieOnTopOfAxesAndGrids)
{
    Zc_Wykres graph;
    ASSERT_TRUE(draw(graph, {series("A", {{0, 0, 0, "a"}, {10, 10, 0}}), series("B", {{0, 5, 0}, {10, 0, 0}})}));
    ZcDbObjectIdArray order = drawOrder();
    ZcDbObjectIdArray top;
    for (int i = 0; i < 2; ++i) appendIds(graph.getSeries().at(i).entityIds, top);
    // Keeps the index below from going negative. The order runs from bottom to top, so the series'
    // entities must be its last ones, with those of A beneath those of B.
    ASSERT_GE(order.length(), top.length());
    for (int i = 0; i < top.length(); ++i) EXPECT_EQ(order[order.length() - top.length() + i], top[i]) << i;
}

TEST_F(GraphTest, FlatDataGiveGridsOfNoLengthAcrossZAndAZAxisFourUnitsLong)
{
    settings.getGrid(0)->setDraw(true); // the additional X grid too
    Zc_Wykres graph;
    ASSERT_TRUE(draw(graph, {series("A", {{0, 0, 0}, {30, 20, 0}})}));
    const double s = 2;
    // These are the slots whose plane holds z. The data have no extent in z, so a line found there
    // must have no length. A slot without entities passes the loop too, which is why slot 1 is
    // checked for having some.
    for (int slot : {1, 3, 4, 5, 7, 9, 10, 11}) {
        for (const Drawn& d : snapshots(graph.drawnGrid(slot)->entities.idArray()))
            EXPECT_NEAR(d.points[0].distanceTo(d.points[1]), 0, 1e-9) << "slot " << slot;
    }
    EXPECT_EQ(graph.drawnGrid(4)->entities.count(), 0);
    EXPECT_GT(graph.drawnGrid(1)->entities.count(), 0);
    EXPECT_GT(graph.drawnGrid(6)->entities.count(), 0);
    // The Z axis has no data range to follow, so its length comes from the size unit: height 20
    // gives s = 2 and a leader of 8.
    Drawn leader = snapshot(graph.drawnAxis(2)->entities.idAt(0));
    ASSERT_EQ(leader.kind, "LEADER");
    EXPECT_NEAR(leader.points[0].distanceTo(leader.points[1]), 4 * s, 1e-9);
}

TEST_F(GraphTest, ASizeUnitOfZeroFallsBackToTheDefaultTextHeightAndStacksNothing)
{
    Zc_Wykres graph;
    // Both series lie at y = 3, so the data height is 0 and s with it. The text height then falls
    // back to 2.5, while the step between legend rows, 2 * s, stays 0.
    ASSERT_TRUE(draw(graph, {series("A", {{0, 3, 0}, {10, 3, 0}}), series("B", {{0, 3, 0}, {5, 3, 0}})}));
    std::vector<Drawn> a = snapshots(graph.getSeries().at(0).legendIds);
    std::vector<Drawn> b = snapshots(graph.getSeries().at(1).legendIds);
    EXPECT_DOUBLE_EQ(a[0].height, 2.5);
    EXPECT_NEAR(a[0].points[0].y, b[0].points[0].y, 1e-9) << "the legends lie on each other";
}

TEST_F(GraphTest, TheSettingsOfTheDialogReachThePrimariesAndTheirTwins)
{
    settings.getAxisX()->setColour(5);
    settings.getAxisX()->setUnit(2.5);
    settings.getGrid(8)->setColour(44);
    settings.getGrid(8)->setLinetype("DASHED");
    settings.getGrid(9)->setColour(99); // twins follow their primaries
    Zc_Wykres graph;
    graph.init();
    graph.takeSettings(settings);
    EXPECT_EQ(graph.getAxisX()->getColour(), 5);
    EXPECT_EQ(graph.getAxisX()->getUnit(), 2.5);
    EXPECT_EQ(graph.getAxisX()->getDirection().x, 1);
    // Slot 9 is the twin of slot 8: its own 99 gives way to the primary's 44, while the direction
    // and plane from init, which has to run first, remain.
    EXPECT_EQ(graph.getGrid(9)->getColour(), 44);
    EXPECT_EQ(graph.getGrid(9)->getLinetype(), "DASHED");
    EXPECT_EQ(graph.drawnGrid(9)->getPlane().x, 0);
    EXPECT_EQ(graph.getGrid(9)->getDirection().y, 1);
}

TEST_F(GraphTest, MovingTheGraphMovesLegendsAxesAndGridsAlike)
{
    Zc_Wykres graph;
    ASSERT_TRUE(draw(graph, {series("A", {{0, 0, 0}, {10, 10, 0}})}));
    // Both snapshots follow the order of appending, so index i means the same entity before and
    // after the move.
    std::vector<Drawn> before = snapshots(modelSpaceIds());
    graph.moveBy(UI_Point(1, 2, 3));
    std::vector<Drawn> after = snapshots(modelSpaceIds());
    ASSERT_EQ(before.size(), after.size());
    for (std::size_t i = 0; i < before.size(); ++i) {
        ASSERT_FALSE(before[i].points.empty());
        const ZcGePoint3d& was = before[i].points[0];
        EXPECT_THAT(after[i].points[0], PointNear(was.x + 1, was.y + 2, was.z + 3)) << before[i].kind;
    }
}

} // namespace

namespace {

TEST_F(GraphTest, TransformingTheGraphTurnsSeriesAxesAndGridsAlike)
{
    Zc_Wykres graph;
    // The series' corner (1, 0) goes to the picked 0,0, so data (10, 10) lies at (9, 10) and the
    // turn takes it to (-10, 9).
    ASSERT_TRUE(draw(graph, {series("A", {{1, 0, 0}, {10, 10, 0}})}));
    ZcDbObjectIdArray ids = modelSpaceIds();
    std::vector<Drawn> before = snapshots(ids);
    // A quarter turn about z: (x, y) becomes (-y, x).
    graph.transformBy(ZcGeMatrix3d::rotation(std::numbers::pi / 2, ZcGeVector3d::kZAxis));
    std::vector<Drawn> after = snapshots(ids);
    for (std::size_t i = 0; i < before.size(); ++i) {
        if (before[i].kind == "MTEXT") continue; // texts turn about their own location
        const ZcGePoint3d& was = before[i].points[0];
        EXPECT_THAT(after[i].points[0], PointNear(-was.y, was.x, was.z)) << before[i].kind;
    }
}

} // namespace
