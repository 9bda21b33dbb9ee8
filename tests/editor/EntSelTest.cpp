#include "MixedDrawing.h"

namespace {

class EntSelTest : public MixedDrawingTest {
protected:
    // The entity picked by one answer; null when the pick gave another code.
    ZcDbObjectId pick(const std::string& answer, int expectedCode = RTNORM)
    {
        answers(answer);
        zds_name name = {};
        zds_point at = {};
        EXPECT_EQ(zcedEntSel("\nSelect object: ", name, at), expectedCode) << answer;
        return expectedCode == RTNORM ? idOf(name) : ZcDbObjectId();
    }
};

TEST_F(EntSelTest, APointPicksTheNearestEntityWithinThePickBox)
{
    // The pick box of the sheet view reaches 2.97 units (1% of 297).
    EXPECT_DOUBLE_EQ(zrx::pickBoxSize(), 2.97);
    struct Case {
        const char* answer;
        ZcDbObjectId expected;
    } cases[] = {
        {"5,0.5", lineId},
        {"5,4", pointId},    // 1 from the point, 4 from the line
        {"22.5,0", circleId}, // 0.5 outside the circle
        {"5,10.5", poly3dId}, // its z does not matter in the plan view
        {"51,9", textId},     // inside the text's box
        {"10,2.9", lineId},   // last distance inside the pick box
    };
    for (const Case& c : cases) EXPECT_EQ(pick(c.answer), c.expected) << c.answer;
}

TEST_F(EntSelTest, MissesGiveRtError)
{
    pick("10,3", RTERROR); // just outside the pick box
    pick("100,100", RTERROR);
    pick("30,30", RTERROR) ; // a point on a layer that is off
    pick("40,40", RTERROR);  // on a frozen layer
    pick("\n", RTERROR);     // Enter picks nothing
    pick("*cancel*", RTCAN);
}

TEST_F(EntSelTest, AHandleNamesAnyEntityOfModelSpace)
{
    EXPECT_EQ(pick(handleText(circleId)), circleId);
    EXPECT_EQ(pick(handleText(offPointId)), offPointId) << "a handle reaches layers that are off";
    pick("handle FFFF", RTERROR);
    EXPECT_NE(transcript().find("No entity of model space has the handle FFFF."), std::string::npos) << transcript();
    pick(handleText(db->modelSpaceId()), RTERROR); // an object that is no entity of model space
}

TEST_F(EntSelTest, PicksAreTypedInTheUcsAndReportedThere)
{
    ZcGeMatrix3d ucs;
    ucs.setCoordSystem({5, 5, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1});
    zcedSetCurrentUCS(ucs);
    answers("0,0");
    zds_name name;
    zds_point at;
    ASSERT_EQ(zcedEntSel("\nSelect object: ", name, at), RTNORM);
    EXPECT_EQ(idOf(name), pointId);
    EXPECT_EQ(at[0], 0);
    EXPECT_EQ(at[1], 0);
}

TEST_F(EntSelTest, KeywordsAndBadAnswers)
{
    answers("p\nsomething");
    zcedInitGet(0, "Point Active");
    zds_name name;
    zds_point at;
    ASSERT_EQ(zcedEntSel("\nSelect graph line:[Point/Active]:", name, at), RTKWORD);
    char keyword[16];
    zcedGetInput(keyword, sizeof keyword);
    EXPECT_STREQ(keyword, "Point");
    EXPECT_THROW(zcedEntSel("\nSelect object: ", name, at), ui::ScriptError);
    EXPECT_EQ(zcedEntSel("\nSelect object: ", nullptr, at), RTERROR);
}

// Lightweight polylines are measured segment by segment as the pick walks
// them, passing over segments far from the point: the pick must still find
// the nearest segment, the closing one and the chords of arcs among them.
class PolylinePickTest : public EditorTest {
protected:
    static ZcDbPolyline* straight(double y, double fromX, double toX, double step)
    {
        auto* pline = new ZcDbPolyline();
        for (double x = fromX; x <= toX; x += step) pline->addVertexAt(pline->numVerts(), ZcGePoint2d(x, y));
        return pline;
    }

    ZcDbObjectId pick(const std::string& answer)
    {
        answers(answer);
        zds_name name = {};
        zds_point at = {};
        if (zcedEntSel("\nSelect object: ", name, at) != RTNORM) return {};
        return idOf(name);
    }
};

TEST_F(PolylinePickTest, TheNearestSegmentOfLongPolylinesWins)
{
    // Two long lines 1.5 apart where they run side by side, a closed square
    // and a half circle below its chord (bulge 1 from (20,0) to (30,0):
    // centre (25,0), radius 5).
    ZcDbObjectId low = append(straight(100.0, 0.0, 1000.0, 0.5));
    ZcDbObjectId high = append(straight(101.5, 0.0, 400.0, 0.25));
    auto* square = new ZcDbPolyline();
    for (auto [x, y] : {std::pair{0.0, 0.0}, {10.0, 0.0}, {10.0, 10.0}, {0.0, 10.0}})
        square->addVertexAt(square->numVerts(), ZcGePoint2d(x, y));
    square->setClosed(true);
    ZcDbObjectId closed = append(square);
    auto* halfCircle = new ZcDbPolyline();
    halfCircle->addVertexAt(0, ZcGePoint2d(20.0, 0.0), 1.0);
    halfCircle->addVertexAt(1, ZcGePoint2d(30.0, 0.0));
    ZcDbObjectId arc = append(halfCircle);

    struct Case {
        const char* answer;
        ZcDbObjectId expected;
    } cases[] = {
        {"200.3,100.7", low},   // 0.7 from the lower, 0.8 from the upper
        {"200.3,100.8", high},  // 0.8 and 0.7
        {"200.3,100.75", high}, // a tie: the one drawn last
        {"700,102.97", low},    // the last distance inside the pick box (2.97)
        {"700,102.98", {}},     // the first outside it
        {"-1,5", closed},       // 1 from the closing segment, 5.1 from the next
        {"25,-6", arc},         // 1 below the arc, 6 below its chord
        {"25,-2", {}},          // 3 above the arc, 2 below its chord, which is not drawn
    };
    for (const Case& c : cases) EXPECT_EQ(pick(c.answer), c.expected) << c.answer;
}

} // namespace
