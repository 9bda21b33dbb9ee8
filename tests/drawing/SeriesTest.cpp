/*
 * Checks what one data series puts into the drawing and what can be done with it afterwards.
 * drawSeries fills two lists, entityIds with the line followed by the point labels, and legendIds
 * with the name followed by a short line; Zc_Wykres_SeriaEntities then tags, moves or collects the
 * entities through these lists. The tests depend on that order when they pick an entity by index.
 * The last two tests cover the origin tag by itself, as written to an entity and read back with
 * readOrigin.
 */
#include "DrawingLayerFixture.h"

#include "Zc_Ids.h"
#include "Zc_Wykres_Seria.h"
#include "Zc_Wykres_SeriaEntities.h"
#include "Zc_Wykres_Tag.h"

#include "UI_HostCommands.h"
#include "UI_Kolekcja.h"

#include "zcutmem.h"

namespace {

class SeriesTest : public DrawingLayerTest {
protected:
    // The series drawn with size unit s; its ids are read back from it.
    Zc_Wykres_Seria drawn(const Wykres_Seria& model, double s)
    {
        Zc_Wykres_Seria series(model);
        // The size unit has to be set before drawing, because text heights and legend distances
        // are worked out from it as the entities are made.
        series.setScale(s);
        series.drawSeries();
        return series;
    }
};

TEST_F(SeriesTest, TwoPointsGiveALineAndALegendInTheSeriesColourAndLayer)
{
    makeLayer("Pomiary");
    // With s = 0.5 the legend line ends at 2 * 0.5 = 1 and the name starts at 3 * 0.5 = 1.5, which
    // leaves a gap of one size unit between them.
    Zc_Wykres_Seria s = drawn(series("Pomiar", {{0, 0, 0}, {10, 5, 2}}, 3, "Pomiary"), 0.5);

    std::vector<Drawn> line = snapshots(s.entityIds);
    ASSERT_EQ(line.size(), 1u);
    EXPECT_EQ(line[0].kind, "POLYLINE");
    ASSERT_EQ(line[0].points.size(), 2u);
    EXPECT_THAT(line[0].points[1], PointNear(10, 5, 2));

    std::vector<Drawn> legend = snapshots(s.legendIds);
    ASSERT_EQ(legend.size(), 2u);
    EXPECT_EQ(legend[0].kind, "MTEXT");
    EXPECT_EQ(legend[0].text, "Pomiar");
    EXPECT_THAT(legend[0].points[0], PointNear(1.5, 0, 0)) << "the name 3·s from the origin";
    EXPECT_EQ(legend[0].attachment, ZcDbMText::kMiddleLeft);
    EXPECT_DOUBLE_EQ(legend[0].height, 0.5);
    EXPECT_EQ(legend[1].kind, "LINE");
    EXPECT_THAT(legend[1].points[0], PointNear(0, 0, 0));
    EXPECT_THAT(legend[1].points[1], PointNear(1, 0, 0)) << "a line 2·s long";

    for (const Drawn& d : {line[0], legend[0], legend[1]}) {
        EXPECT_EQ(d.colour, 3) << d.kind;
        EXPECT_EQ(d.layer, "Pomiary") << d.kind;
        EXPECT_FALSE(d.tagged) << "only the graph tags";
    }
}

TEST_F(SeriesTest, PointLabelsHangAtTheirPointsWithTheHostsAttachment)
{
    // The middle point has no text, so it gets a vertex in the line but no label. Labels therefore
    // cannot be matched to points by index: drawnIds[2] belongs to the third point.
    Zc_Wykres_Seria s = drawn(series("S", {{1, 2, 3, "A"}, {4, 5, 6}, {7, 8, 9, "C"}}), 0.25);
    std::vector<Drawn> drawnIds = snapshots(s.entityIds);
    ASSERT_EQ(drawnIds.size(), 3u); // the line, then the two labels
    EXPECT_EQ(drawnIds[0].kind, "POLYLINE");
    EXPECT_EQ(drawnIds[0].points.size(), 3u);
    EXPECT_EQ(drawnIds[1].text, "A");
    EXPECT_THAT(drawnIds[1].points[0], PointNear(1, 2, 3));
    EXPECT_EQ(drawnIds[1].attachment, ZcDbMText::kTopLeft);
    EXPECT_DOUBLE_EQ(drawnIds[1].height, 0.25);
    EXPECT_EQ(drawnIds[2].text, "C");
    EXPECT_THAT(drawnIds[2].points[0], PointNear(7, 8, 9));
}

// A line needs two points, and the legend goes with the line. A single point still shows its
// label, and that label can be tagged like any other entity of the series.
TEST_F(SeriesTest, OneLabelledPointHasNoLineAndNoLegend)
{
    Zc_Wykres_Seria s = drawn(series("Sam", {{4, 4, 0, "P1"}}), 1);
    std::vector<Drawn> ids = snapshots(s.entityIds);
    ASSERT_EQ(ids.size(), 1u);
    EXPECT_EQ(ids[0].kind, "MTEXT");
    EXPECT_EQ(s.legendIds.GetSize(), 0);
    EXPECT_EQ(modelSpaceIds().length(), 1);

    Zc_Wykres_SeriaEntities(s).tagEntities(UI_Point(1, 2, 3));
    EXPECT_EQ(snapshot(modelSpaceIds()[0]).tag, (std::vector<double>{1, 2, 3}));
}

TEST_F(SeriesTest, ASeriesNotToBeDrawnDrawsNothing)
{
    Wykres_Seria model = series("S", {{0, 0, 0, "a"}, {1, 1, 0}});
    // The switch covers labels as well as the line: the point "a" would otherwise leave a text
    // behind.
    model.setDraw(0);
    Zc_Wykres_Seria s = drawn(model, 1);
    EXPECT_EQ(s.entityIds.GetSize(), 0);
    EXPECT_EQ(modelSpaceIds().length(), 0);
}

TEST_F(SeriesTest, UnusableLayersAndColourZeroLeaveTheCreationProperties)
{
    // Rows: the series' layer and colour, the layer and colour the line ends on.
    makeLayer("Zamrozona", true, false);
    makeLayer("Wylaczona", false, true);
    struct Row {
        const char* layer;
        int colour;
        const char* expectedLayer;
        int expectedColour;
    };
    // Layer and colour are applied independently: a layer that is missing, frozen or off leaves
    // the line on layer 0, but colour 5 is still set.
    const Row rows[] = {
        {"Brak", 5, "0", 5},           // no such layer
        {"Zamrozona", 5, "0", 5},      // frozen
        {"Wylaczona", 5, "0", 5},      // off
        {"0", 0, "0", 256},            // colour 0 keeps ByLayer, the drawing's default
    };
    for (const Row& row : rows) {
        Zc_Wykres_Seria s = drawn(series("S", {{0, 0, 0}, {1, 1, 0}}, row.colour, row.layer), 1);
        // The series keeps ids in the old integer form, so they go through idFromOld before an
        // entity can be opened.
        Drawn line = snapshot(idFromOld(s.entityIds[0]));
        EXPECT_EQ(line.layer, row.expectedLayer) << row.layer;
        EXPECT_EQ(line.colour, row.expectedColour) << row.layer;
    }
}

// Entities are moved in list order, the line, the labels and then the legend, and the first failed
// open ends the move. What was moved before it is not put back, so after a failure the series can
// be left partly shifted.
TEST_F(SeriesTest, MovingStopsAtTheFirstEntityThatCannotBeOpened)
{
    Zc_Wykres_Seria s = drawn(series("S", {{0, 0, 0, "a"}, {1, 1, 0}}), 1);
    Zc_Wykres_SeriaEntities(s).moveBy(UI_Point(10, 0, 0));
    EXPECT_THAT(snapshot(idFromOld(s.entityIds[0])).points[0], PointNear(10, 0, 0)) << "line";
    EXPECT_THAT(snapshot(idFromOld(s.entityIds[1])).points[0], PointNear(10, 0, 0)) << "label";
    EXPECT_THAT(snapshot(idFromOld(s.legendIds[1])).points[0], PointNear(10, 0, 0)) << "legend line";

    // The label is held open by someone else: it and the legend stay.
    ZcDbEntity* held = nullptr;
    ASSERT_EQ(zcdbOpenObject(held, idFromOld(s.entityIds[1]), ZcDb::kForWrite), Zcad::eOk);
    Zc_Wykres_SeriaEntities(s).moveBy(UI_Point(0, 5, 0));
    // The label must be closed before the snapshots below, since an object open for write cannot
    // be opened for reading.
    held->close();
    EXPECT_THAT(snapshot(idFromOld(s.entityIds[0])).points[0], PointNear(10, 5, 0)) << "line";
    EXPECT_THAT(snapshot(idFromOld(s.entityIds[1])).points[0], PointNear(10, 0, 0)) << "label";
    EXPECT_THAT(snapshot(idFromOld(s.legendIds[1])).points[0], PointNear(10, 0, 0)) << "legend line";
}

TEST_F(SeriesTest, CollectedLegendAndAppendedIdsFollowTheLists)
{
    Zc_Wykres_Seria s = drawn(series("S", {{0, 0, 0, "a"}, {1, 1, 0}}), 1);
    UI_Kolekcja legend;
    Zc_Wykres_SeriaEntities(s).collectLegend(legend);
    ASSERT_EQ(legend.count(), 2);
    EXPECT_EQ(legend.idAt(0), idFromOld(s.legendIds[0]));
    ZcDbObjectIdArray ids;
    Zc_Wykres_SeriaEntities(s).appendEntityIds(ids);
    Zc_Wykres_SeriaEntities(s).appendLegendIds(ids);
    // Both calls add to the end of the same array and do not clear it: two entities and two legend
    // parts make four ids, with the label at index 1.
    EXPECT_EQ(ids.length(), 4);
    EXPECT_EQ(ids[1], idFromOld(s.entityIds[1]));
}

TEST_F(SeriesTest, ReadOriginGivesTheTagTheUcsOriginOrTheWorldOrigin)
{
    ZcDbObjectId tagged = line(0, 0, 1, 1);
    ZcDbObjectId plain = line(0, 0, 2, 2);
    UI_Kolekcja one;
    one.add(tagged);
    tagEntities(one, UI_Point(7.5, -2, 0.25));

    UI_Point origin = readOrigin(tagged);
    EXPECT_EQ(origin.x, 7.5);
    EXPECT_EQ(origin.y, -2);
    EXPECT_EQ(origin.z, 0.25);

    // An entity without a tag falls back to the current UCS origin. The null id below gives the
    // world origin instead, although the UCS is still at (3, 4, 0) at that point.
    setUcsOrigin(UI_Point(3, 4, 0));
    origin = readOrigin(plain);
    EXPECT_NEAR(origin.x, 3, 1e-12);
    EXPECT_NEAR(origin.y, 4, 1e-12);

    origin = readOrigin(ZcDbObjectId::kNull);
    EXPECT_EQ(origin.x, 0);
    EXPECT_EQ(origin.y, 0);
}

TEST_F(SeriesTest, ACutShortTagGivesZeroForTheMissingReals)
{
    // Another program may have written fewer reals: a missing one must not
    // take the value of the one before it.
    ZcDbObjectId id = line(0, 0, 1, 1);
    // The application name must be registered in the drawing before setXData, which refuses
    // extended data under an unknown name.
    zcdbRegApp("Plotvik");
    ZcDbEntity* entity = nullptr;
    ASSERT_EQ(zcdbOpenObject(entity, id, ZcDb::kForWrite), Zcad::eOk);
    // The tag holds one real, 6.0, where a full one holds three, and the closing 0 ends the
    // argument list. If the reader carried the last value on, y and z would come out as 6.
    resbuf* tag = zcutBuildList(1001, "Plotvik", 1040, 6.0, 0);
    entity->setXData(tag);
    // setXData copies the list into the entity, so the caller still owns the buffer and has to
    // release it.
    zcutRelRb(tag);
    entity->close();
    UI_Point origin = readOrigin(id);
    EXPECT_EQ(origin.x, 6);
    EXPECT_EQ(origin.y, 0);
    EXPECT_EQ(origin.z, 0);
}

} // namespace
