/*
 * Checks object selection by comparing the ids a selection set yields, in order, with those
 * expected from the mixed drawing. Selections arrive by two routes: typed lines, queued before the
 * call and read by a null mode, or a mode string with its points passed as arguments. Both end in
 * one helper that asks for the set, reads it out by index and frees it. Filters are result-buffer
 * lists built and released by the test that uses them.
 */
#include "MixedDrawing.h"

#include <algorithm>
#include <vector>

namespace {

class SSGetTest : public MixedDrawingTest {
protected:
    // The entities selected with that mode and filter, in selection order;
    // the set is freed.
    std::vector<ZcDbObjectId> select(const char* mode, const resbuf* filter, int expectedCode = RTNORM,
                                     const zds_point pt1 = nullptr, const zds_point pt2 = nullptr)
    {
        zds_name ss = {};
        int rc = zcedSSGet(mode, pt1, pt2, filter, ss);
        // EXPECT, not ASSERT: a fatal assertion needs a function returning void.
        EXPECT_EQ(rc, expectedCode);
        std::vector<ZcDbObjectId> ids;
        // Without RTNORM there is no set to read or free, so the caller gets an empty list.
        if (rc != RTNORM) return ids;
        std::int32_t length = 0;
        EXPECT_EQ(zcedSSLength(ss, &length), RTNORM);
        for (std::int32_t i = 0; i < length; ++i) {
            zds_name name;
            EXPECT_EQ(zcedSSName(ss, i, name), RTNORM);
            ids.push_back(idOf(name));
        }
        EXPECT_EQ(zcedSSFree(ss), RTNORM);
        return ids;
    }
    std::vector<ZcDbObjectId> selectFrom(const std::string& lines, const resbuf* filter = nullptr, int expectedCode = RTNORM)
    {
        // The answers are queued first because the selection reads them while it runs. A blank
        // line ends it, hence the double newline closing most scripts.
        answers(lines);
        return select(nullptr, filter, expectedCode);
    }
    using Ids = std::vector<ZcDbObjectId>;
};

TEST_F(SSGetTest, WindowTakesWhatIsWhollyInsideCrossingWhatTouches)
{
    EXPECT_EQ(selectFrom("W -1,-1 11,1\n\n"), (Ids{lineId}));
    EXPECT_EQ(selectFrom("W 11,1 -1,-1\n\n"), (Ids{lineId})) << "corners in either order";
    // The line ends inside this box and the circle, spanning x 18 to 22, is cut by its right edge
    // at 19: a window would take neither.
    EXPECT_EQ(selectFrom("C 9,-1 19,1\n\n"), (Ids{lineId, circleId}));
    // The corner of the circle's box lies outside the circle itself.
    selectFrom("C 18.1,1.8 18.3,2\n\n", nullptr, RTERROR);
    EXPECT_EQ(selectFrom("W -5,-5 60,60\n\n"), (Ids{lineId, pointId, circleId, poly3dId, textId}))
        << "entities on layers that are off or frozen are not in windows";
}

TEST_F(SSGetTest, EachLineAddsToTheSetUntilEnter)
{
    // The second 5,0 finds the line again; it is counted as a duplicate and keeps its first place.
    EXPECT_EQ(selectFrom("5,0\n" + handleText(circleId) + "\n5,0\n" + handleText(offPointId) + "\n\n"),
              (Ids{lineId, circleId, offPointId}));
    EXPECT_NE(transcript().find("1 found, 1 duplicate"), std::string::npos) << transcript();
    // Cancelling gives up the whole selection, including the line already picked.
    selectFrom("5,0\n*cancel*", nullptr, RTCAN);
    selectFrom("100,100\n\n", nullptr, RTERROR);
    selectFrom("5,0", nullptr, RTCAN); // the end of the input is Escape
}

TEST_F(SSGetTest, RRemovesFromTheSetAndAAddsAgain)
{
    // The crossing takes the line and the circle; the pick after R takes
    // the line out, the one after A puts it back at the end.
    EXPECT_EQ(selectFrom("C 9,-1 19,1\nR\n5,0\n\n"), (Ids{circleId}));
    EXPECT_NE(transcript().find("Remove objects: "), std::string::npos) << transcript();
    EXPECT_NE(transcript().find("1 found, 1 removed"), std::string::npos) << transcript();
    EXPECT_EQ(selectFrom("C 9,-1 19,1\nR\n5,0\nA\n5,0\n\n"), (Ids{circleId, lineId}));
    // Removing what is not in the set removes nothing; a set left empty selects nothing.
    EXPECT_EQ(selectFrom("5,0\nR\n" + handleText(circleId) + "\n\n"), (Ids{lineId}));
    selectFrom("5,0\nR\n5,0\n\n", nullptr, RTERROR);
}

TEST_F(SSGetTest, FiltersByTypeAndLayer)
{
    resbuf* points = zcutBuildList(RTDXF0, "POINT", RTNONE);
    EXPECT_EQ(selectFrom("ALL\n\n", points), (Ids{pointId, offPointId}))
        << "ALL reaches layers that are off but not frozen ones";
    // Filters apply to picks too: 5,0 hits the line, which is dropped, and 5,5 hits the point.
    EXPECT_EQ(selectFrom("5,0\n5,5\n\n", points), (Ids{pointId}));
    EXPECT_NE(transcript().find("1 found, 1 filtered out"), std::string::npos) << transcript();
    zcutRelRb(points);

    // Commas separate alternative types, matched whatever their case; the layer in group 8 must
    // match as well.
    resbuf* curves = zcutBuildList(RTDXF0, "line,CIRCLE", 8, "0", RTNONE);
    EXPECT_EQ(select("X", curves), (Ids{lineId, circleId}));
    zcutRelRb(curves);

    resbuf* onOff = zcutBuildList(8, "O*", RTNONE);
    EXPECT_EQ(select("_X", onOff), (Ids{offPointId}));
    zcutRelRb(onOff);

    resbuf* colour = zcutBuildList(62, 1, RTNONE);
    select("X", colour, RTERROR);
    EXPECT_NE(transcript().find("filter item of group 62"), std::string::npos) << transcript();
    zcutRelRb(colour);
}

TEST_F(SSGetTest, ModesWithPointsSelectWithoutAsking)
{
    zds_point a = {-1, -1, 0}, b = {11, 1, 0};
    // No answers are queued here: the corners come from the arguments.
    EXPECT_EQ(select("W", nullptr, RTNORM, a, b), (Ids{lineId}));
    zds_point c = {9, -1, 0}, d = {19, 1, 0};
    EXPECT_EQ(select("C", nullptr, RTNORM, c, d), (Ids{lineId, circleId}));
    select("W", nullptr, RTERROR, a, nullptr);
    select("Q", nullptr, RTERROR);
}

TEST_F(SSGetTest, WindowCornersAreInTheUcs)
{
    ZcGeMatrix3d ucs;
    // UCS x runs along world Y and UCS y along world -X, so corner 3,-3 lands at world 23,3. The
    // window covers world x 17 to 23, around the circle; read as world coordinates it would hold
    // nothing whole.
    ucs.setCoordSystem({20, 0, 0}, {0, 1, 0}, {-1, 0, 0}, {0, 0, 1});
    zcedSetCurrentUCS(ucs);
    // In this UCS the circle (world centre 20,0) is at the origin.
    EXPECT_EQ(selectFrom("W -3,-3 3,3\n\n"), (Ids{circleId}));
}

TEST_F(SSGetTest, BadSelectionLinesAndSetNames)
{
    EXPECT_THROW(selectFrom("W 0,0\n\n"), ui::ScriptError);
    zds_name ss = {};
    answers("ALL\n\n");
    ASSERT_EQ(zcedSSGet(nullptr, nullptr, nullptr, nullptr, ss), RTNORM);
    std::int32_t length = 0;
    zds_name name;
    // Indexes start at 0, so 6 is the first past the end; the entity on the frozen layer is not
    // among the six.
    EXPECT_EQ(zcedSSName(ss, 6, name), RTERROR) << "six entities: 0..5";
    EXPECT_EQ(zcedSSName(ss, -1, name), RTERROR);
    EXPECT_EQ(zcedSSFree(ss), RTNORM);
    EXPECT_EQ(zcedSSFree(ss), RTERROR) << "freed twice";
    EXPECT_EQ(zcedSSLength(ss, &length), RTERROR);
    zds_name entity;
    // Entities and sets share the zds_name type, so only the call itself can tell them apart.
    zcdbGetZdsName(entity, lineId);
    EXPECT_EQ(zcedSSLength(entity, &length), RTERROR) << "an entity name is no set";
    EXPECT_EQ(zcedSSGet(nullptr, nullptr, nullptr, nullptr, nullptr), RTERROR);
}

} // namespace
