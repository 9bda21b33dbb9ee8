/*
 * Checks where an axis puts its leader, name, ticks and tick values for a given data box, and how
 * UI_Arrow behaves by itself. The axis tests set the size unit s with setScale() and any other
 * settings first, then call draw(), and read the entities back as Drawn snapshots that ofKind()
 * sorts by DXF name. The expected positions are multiples of s: the axis ends lie 2 · s beyond the
 * data and a tick reaches s to either side of the axis.
 */
#include "DrawingLayerFixture.h"

#include "UI_Arrow.h"
#include "Zc_Wykres_Os.h"

namespace {

class AxisTest : public DrawingLayerTest {
protected:
    static ZcDbExtents box(double x0, double y0, double z0, double x1, double y1, double z1)
    {
        return ZcDbExtents(ZcGePoint3d(x0, y0, z0), ZcGePoint3d(x1, y1, z1));
    }
    // Reads the drawing at the moment of the call, so it has to come after draw().
    static std::vector<Drawn> drawnOf(const Zc_Wykres_Os& axis) { return snapshots(axis.entities.idArray()); }
    // Keeps the order of the input, which the tests rely on: among the MTEXT entities index 0 is
    // the axis name and the tick values follow in ascending order.
    static std::vector<Drawn> ofKind(const std::vector<Drawn>& all, const char* kind)
    {
        std::vector<Drawn> out;
        for (const Drawn& d : all)
            if (d.kind == kind) out.push_back(d);
        return out;
    }
};

TEST_F(AxisTest, TheXAxisRunsTwoUnitsBeyondTheDataWithItsNameAndTicks)
{
    Zc_Wykres_Os axis(0);
    axis.setScale(1);
    // With s = 1 the x range 0 to 3 grows to -2 to 5. The y range grows to -3 to 10, which
    // contains 0, so the axis stays at y = 0.
    axis.draw(box(0, -1, 0, 3, 8, 0));
    std::vector<Drawn> all = drawnOf(axis);

    std::vector<Drawn> leaders = ofKind(all, "LEADER");
    ASSERT_EQ(leaders.size(), 1u);
    ASSERT_EQ(leaders[0].points.size(), 2u);
    EXPECT_THAT(leaders[0].points[0], PointNear(5, 0, 0)) << "the arrowhead at the far end";
    EXPECT_THAT(leaders[0].points[1], PointNear(-2, 0, 0));

    std::vector<Drawn> texts = ofKind(all, "MTEXT");
    ASSERT_EQ(texts.size(), 4u); // the name, then 0, 1, 2
    EXPECT_EQ(texts[0].text, "X");
    EXPECT_THAT(texts[0].points[0], PointNear(5, 0, 0));
    EXPECT_EQ(texts[0].attachment, ZcDbMText::kMiddleLeft);
    EXPECT_DOUBLE_EQ(texts[0].height, 1);
    EXPECT_EQ(texts[3].text, "2");
    EXPECT_THAT(texts[3].points[0], PointNear(2, -1, 0)) << "hanging below the tick";
    // Tick values are written at 0.3 · s, the name at the full s.
    EXPECT_DOUBLE_EQ(texts[3].height, 0.3);

    std::vector<Drawn> ticks = ofKind(all, "LINE");
    // The upper edge of the data takes no tick: 0 to 3 in steps of 1 gives 0, 1 and 2.
    ASSERT_EQ(ticks.size(), 3u);
    EXPECT_THAT(ticks[1].points[0], PointNear(1, -1, 0));
    EXPECT_THAT(ticks[1].points[1], PointNear(1, 1, 0));
    for (const Drawn& d : all) EXPECT_EQ(d.colour, 2) << d.kind << " in the axis colour";
}

TEST_F(AxisTest, AnAxisBesideTheDataMovesToTheirLowerEdge)
{
    // Data y from 2 to 8 with s = 0.6: the enlarged box runs from 0.8 to
    // 9.2, all above 0, so the X axis goes down to y = 0.8; from -1 it
    // reaches over 0 and the axis stays at y = 0.
    for (auto [least, expectedY] : {std::pair{2.0, 0.8}, std::pair{-1.0, 0.0}}) {
        // Each case gets a fresh axis, so an offset from the first drawing cannot carry over into
        // the second.
        Zc_Wykres_Os axis(0);
        axis.setScale(0.6);
        axis.draw(box(0, least, 0, 3, 8, 0));
        EXPECT_NEAR(axis.getOffset().y, expectedY, 1e-12);
        for (const Drawn& d : drawnOf(axis)) {
            // The first point of a tick is its lower end, s below the axis: 0.8 - 0.6 = 0.2 in the
            // first case and -0.6 in the second. The tick values hang from the same height.
            if (d.kind == "LINE") EXPECT_NEAR(d.points[0].y, expectedY - 0.6, 1e-12) << "tick";
            else if (d.text == "X" || d.kind == "LEADER") EXPECT_NEAR(d.points[0].y, expectedY, 1e-12) << d.kind;
            else EXPECT_NEAR(d.points[0].y, expectedY - 0.6, 1e-12) << "tick label " << d.text;
        }
    }
}

TEST_F(AxisTest, TheZAxisOfFlatDataStandsUpWithItsArrowheadBelow)
{
    Zc_Wykres_Os axis(2);
    axis.setScale(1);
    // The z range 0 to 0 grows to -2 to 2. The product of the ends has the size 4, too large for
    // the flat form of a short axis, so vertex 0, the arrowhead, is the lower end.
    axis.draw(box(0, 0, 0, 3, 3, 0));
    std::vector<Drawn> all = drawnOf(axis);
    std::vector<Drawn> leaders = ofKind(all, "LEADER");
    ASSERT_EQ(leaders.size(), 1u);
    EXPECT_THAT(leaders[0].points[0], PointNear(0, 0, -2)) << "arrowhead";
    EXPECT_THAT(leaders[0].points[1], PointNear(0, 0, 2));
    std::vector<Drawn> texts = ofKind(all, "MTEXT");
    ASSERT_GE(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "Z");
    EXPECT_THAT(texts[0].points[0], PointNear(0, 0, 2));
    // Flat data give the ticks no room: a tick stands only below the end.
    EXPECT_TRUE(ofKind(all, "LINE").empty());
}

TEST_F(AxisTest, TheZAxisOfDataInDepthTicksAcrossXAndLiesFlatWhenShort)
{
    // z from 0 to 0.2 with s = 0.1: the enlarged box reaches from -0.2 to
    // 0.4, |-0.2 · 0.4| is below 0.1, so the leader is drawn flat from its
    // far end (arrowhead) to its near end; ticks at 0 and 0.1.
    Zc_Wykres_Os axis(2);
    axis.setScale(0.1);
    // The default step of 1 would leave only the tick at 0 in a range of 0.2.
    axis.setUnit(0.1);
    axis.draw(box(-1, -1, 0, 1, 1, 0.2));
    std::vector<Drawn> all = drawnOf(axis);
    std::vector<Drawn> leaders = ofKind(all, "LEADER");
    ASSERT_EQ(leaders.size(), 1u);
    EXPECT_THAT(leaders[0].points[0], PointNear(0, 0, 0.4)) << "arrowhead";
    EXPECT_THAT(leaders[0].points[1], PointNear(0, 0, -0.2));
    std::vector<Drawn> ticks = ofKind(all, "LINE");
    ASSERT_EQ(ticks.size(), 2u);
    // The second tick stands at z = 0.1 and reaches s = 0.1 to either side along x. The data edge
    // z = 0.2 takes none.
    EXPECT_THAT(ticks[1].points[0], PointNear(-0.1, 0, 0.1));
    EXPECT_THAT(ticks[1].points[1], PointNear(0.1, 0, 0.1));
}

TEST_F(AxisTest, TheYAxisTicksRunAcrossXWithValuesOnTheLeft)
{
    Zc_Wykres_Os axis(1);
    axis.setScale(0.5);
    axis.setUnit(2);
    // The upper end lies at 4 + 2 · 0.5 = 5, where the name is expected. Steps of 2 give ticks at
    // 0 and 2 but none at the data edge 4.
    axis.draw(box(-1, 0, 0, 1, 4, 0));
    std::vector<Drawn> all = drawnOf(axis);
    std::vector<Drawn> ticks = ofKind(all, "LINE");
    ASSERT_EQ(ticks.size(), 2u); // at 0 and 2
    EXPECT_THAT(ticks[1].points[0], PointNear(-0.5, 2, 0));
    EXPECT_THAT(ticks[1].points[1], PointNear(0.5, 2, 0));
    std::vector<Drawn> texts = ofKind(all, "MTEXT");
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0].text, "Y");
    EXPECT_EQ(texts[0].attachment, ZcDbMText::kBottomCenter) << "above the arrowhead, clear of it";
    EXPECT_THAT(texts[0].points[0], PointNear(0, 5, 0));
    EXPECT_EQ(texts[2].text, "2");
    EXPECT_EQ(texts[2].attachment, ZcDbMText::kMiddleRight);
}

TEST_F(AxisTest, TheDrawLabelSettingSwitchesTheTickValuesButNotTheName)
{
    Zc_Wykres_Os axis(0);
    axis.setScale(1);
    axis.setDrawLabel(false);
    axis.draw(box(0, 0, 0, 3, 1, 0));
    std::vector<Drawn> texts = ofKind(drawnOf(axis), "MTEXT");
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "X");
    // The ticks at 0, 1 and 2 stay, because the setting concerns their texts alone.
    EXPECT_EQ(ofKind(drawnOf(axis), "LINE").size(), 3u);
}

TEST_F(AxisTest, ColourZeroAndAMissingLayerLeaveTheCreationProperties)
{
    Zc_Wykres_Os axis(0);
    axis.setScale(1);
    axis.setColour(0);
    axis.setLayer("Osie");
    // The drawing has no layer "Osie" at this point, so the entities stay on "0". 256 is the
    // colour index for ByLayer.
    axis.draw(box(0, 0, 0, 1, 1, 0));
    for (const Drawn& d : drawnOf(axis)) {
        EXPECT_EQ(d.colour, 256) << d.kind;
        EXPECT_EQ(d.layer, "0") << d.kind;
    }

    // The layer has to be in the drawing before draw() for its name to take effect.
    makeLayer("Osie");
    Zc_Wykres_Os onLayer(1);
    onLayer.setScale(1);
    onLayer.setLayer("Osie");
    onLayer.draw(box(0, 0, 0, 1, 1, 0));
    for (const Drawn& d : drawnOf(onLayer)) EXPECT_EQ(d.layer, "Osie") << d.kind;
}

TEST_F(AxisTest, AnAxisNotToBeDrawnDrawsNothing)
{
    Zc_Wykres_Os axis(0);
    axis.setScale(1);
    // The size unit and the box would do for a drawing, so the flag alone keeps model space empty.
    axis.setDraw(false);
    axis.draw(box(0, 0, 0, 1, 1, 0));
    EXPECT_EQ(modelSpaceIds().length(), 0);
}

TEST_F(AxisTest, TheArrowRefusesPointsTooCloseAndTakesTheArrowSize)
{
    UI_Arrow tooShort;
    // The points are 0.000001 apart: draw() answers 2 instead of 0 and must leave no entity
    // behind.
    EXPECT_EQ(tooShort.draw(UI_Point(1, 1, 0), UI_Point(1, 1.000001, 0)), 2);
    EXPECT_EQ(modelSpaceIds().length(), 0);

    UI_Arrow arrow;
    EXPECT_DOUBLE_EQ(arrow.arrowSize, 2.5); // the drawing's "Dimasz"
    arrow.setArrowSize(0.4);
    ASSERT_EQ(arrow.draw(UI_Point(0, 0, 0), UI_Point(3, 0, 0)), 0);
    ZcDbLeader* leader = nullptr;
    ASSERT_EQ(zcdbOpenObject(leader, arrow.objectId(), ZcDb::kForRead), Zcad::eOk);
    // These checks are EXPECT and not ASSERT, so a failing one does not return early and skip the
    // close() below.
    EXPECT_DOUBLE_EQ(leader->arrowLength(), 0.4);
    EXPECT_TRUE(leader->hasArrowHead());
    leader->close();
}

TEST_F(AxisTest, AZeroSizeUnitGivesTicksOfNoLengthAndTextsOfTheDefaultHeight)
{
    Zc_Wykres_Os axis(0);
    axis.setScale(0);
    axis.draw(box(0, 0, 0, 2, 0, 0));
    std::vector<Drawn> all = drawnOf(axis);
    // With s = 0 a tick reaches 0 to either side, so its two ends are compared for exact equality,
    // without a tolerance.
    for (const Drawn& d : ofKind(all, "LINE")) EXPECT_EQ(d.points[0], d.points[1]);
    for (const Drawn& d : ofKind(all, "MTEXT")) EXPECT_DOUBLE_EQ(d.height, 2.5) << d.text; // "TextSize"
}

} // namespace
