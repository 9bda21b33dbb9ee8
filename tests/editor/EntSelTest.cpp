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

} // namespace
