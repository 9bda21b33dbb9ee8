/*
 * Sends host commands as zcedCommand item lists, and once as a typed script, then reads back the
 * state they changed: the current UCS, the view, the regen count and the transcript. Within a test
 * the effects add up, since each command starts from the UCS or view left by the one before, so
 * the order of the calls matters. Failing commands are checked for their return code, their
 * message and for leaving that state alone.
 */
#include "EditorFixture.h"

#include "zced.h"
#include "zrx/HostCommands.h"
#include "zrx/SystemVariables.h"

namespace {

// The host commands the plug-in sends: "_UCS", "_Zoom" and "_REGEN", with
// their answers as items of zcedCommand, and typed from a script.
class EditorCommandsTest : public EditorTest {
protected:
    // Multiplying the origin by the current UCS matrix gives the place of the UCS origin in world
    // coordinates, so the expected points below are world points.
    static ZcGePoint3d ucsOrigin()
    {
        ZcGeMatrix3d ucs;
        zcedGetCurrentUCS(ucs);
        return ucs * ZcGePoint3d::kOrigin;
    }
};

TEST_F(EditorCommandsTest, UcsOriginMovesByAPointInTheCurrentUcs)
{
    ASSERT_EQ(zcedCommand(RTSTR, "_UCS", RTSTR, "_O", RTSTR, "50.000000,20.000000", RTNONE), RTNORM);
    EXPECT_TRUE(ucsOrigin().isEqualTo({50, 20, 0}));
    // The second move is relative to the first: the point is in the moved UCS.
    ASSERT_EQ(zcedCommand(RTSTR, "_UCS", RTSTR, "_O", RTSTR, "1,2", RTNONE), RTNORM);
    // 50 + 1 and 20 + 2: had the second point been read as a world point, the origin would be at
    // 1,2.
    EXPECT_TRUE(ucsOrigin().isEqualTo({51, 22, 0}));
    ASSERT_EQ(zcedCommand(RTSTR, "_UCS", RTSTR, "_W", RTNONE), RTNORM);
    EXPECT_TRUE(ucsOrigin().isEqualTo({0, 0, 0}));
}

TEST_F(EditorCommandsTest, UcsTurnsAboutZ)
{
    ASSERT_EQ(zcedCommand(RTSTR, "UCS", RTSTR, "Z", RTREAL, 90.0, RTNONE), RTNORM);
    resbuf ucs = {}, world = {};
    ucs.restype = world.restype = RTSHORT;
    // The zeroed world buffer keeps rint 0, so the translation runs from the UCS to the world.
    // After the quarter turn, the UCS point 1,0 lies on the world Y axis.
    ucs.resval.rint = 1;
    zds_point in = {1, 0, 0}, out;
    ASSERT_EQ(zcedTrans(in, &ucs, &world, 0, out), RTNORM);
    EXPECT_TRUE(ZcGePoint3d(out[0], out[1], out[2]).isEqualTo({0, 1, 0}));
}

TEST_F(EditorCommandsTest, ZoomWindowSetsTheViewFromCornersInTheUcs)
{
    ASSERT_EQ(zcedCommand(RTSTR, "_UCS", RTSTR, "_O", RTSTR, "100,0", RTNONE), RTNORM);
    ASSERT_EQ(zcedCommand(RTSTR, "_Zoom", RTSTR, "_W", RTSTR, "-10.000000,0.000000", RTSTR, "30.000000,20.000000", RTNONE),
              RTNORM);
    zrx::View view = zrx::currentView();
    // With the UCS origin at 100,0 the corners are 90,0 and 130,20 in the world, which gives the
    // centre 110,10 and the size 40 by 20.
    EXPECT_DOUBLE_EQ(view.center.x, 110);
    EXPECT_DOUBLE_EQ(view.center.y, 10);
    EXPECT_DOUBLE_EQ(view.width, 40);
    EXPECT_DOUBLE_EQ(view.height, 20);
    EXPECT_DOUBLE_EQ(zrx::pickBoxSize(), 0.2) << "the pick box follows the view";
}

TEST_F(EditorCommandsTest, ZoomExtentsFitsTheDrawing)
{
    line(-5, 0, 15, 4);
    circle(0, 0, 1);
    ASSERT_EQ(zcedCommand(RTSTR, "_Zoom", RTSTR, "_E", RTNONE), RTNORM);
    zrx::View view = zrx::currentView();
    // Together the line and the circle span x from -5 to 15 and y from -1 to 4. The circle only
    // adds the lower edge, and the view has no margin.
    EXPECT_DOUBLE_EQ(view.center.x, 5);
    EXPECT_DOUBLE_EQ(view.center.y, 1.5);
    EXPECT_DOUBLE_EQ(view.width, 20);
    EXPECT_DOUBLE_EQ(view.height, 5);
}

TEST_F(EditorCommandsTest, RegenIsCounted)
{
    EXPECT_EQ(zrx::regenCount(), 0);
    zcedCommand(RTSTR, "_REGEN", RTNONE);
    zcedCommand(RTSTR, "_REGEN", RTNONE);
    EXPECT_EQ(zrx::regenCount(), 2);
}

TEST_F(EditorCommandsTest, BadArgumentsFailTheCommandAndSaySo)
{
    struct Case {
        const char* option;
        const char* argument;
        const char* message;
    } cases[] = {
        {"_O", "north", "Invalid argument \"north\": expected a point"},
        {"_Q", nullptr, "Invalid argument \"_Q\": expected a point"},
    };
    for (const Case& c : cases) {
        // Cleared for each case, so that a message found below comes from this case.
        ui::Transcript::instance().clear();
        int rc = c.argument ? zcedCommand(RTSTR, "_UCS", RTSTR, c.option, RTSTR, c.argument, RTNONE)
                            : zcedCommand(RTSTR, "_UCS", RTSTR, c.option, RTNONE);
        EXPECT_EQ(rc, RTERROR) << c.option;
        EXPECT_NE(transcript().find(c.message), std::string::npos) << transcript();
    }
    EXPECT_TRUE(ucsOrigin().isEqualTo({0, 0, 0})) << "the UCS stayed";

    ui::Transcript::instance().clear();
    EXPECT_EQ(zcedCommand(RTSTR, "_Zoom", RTSTR, "_W", RTSTR, "0,0", RTSTR, "0,10", RTNONE), RTERROR);
    EXPECT_NE(transcript().find("The window has no area"), std::string::npos) << transcript();
    // Running out of answers cancels the command, while a wrong answer gives RTERROR.
    EXPECT_EQ(zcedCommand(RTSTR, "_Zoom", RTSTR, "_W", RTSTR, "0,0", RTNONE), RTCAN) << "too few answers";
    EXPECT_DOUBLE_EQ(zrx::currentView().height, 297) << "the view stayed";
}

TEST_F(EditorCommandsTest, TypedCommandsTakeTheirAnswersFromTheScript)
{
    // One line of the script is one answer: the option first, then the new origin.
    answers("O\n5,5");
    zrx::UserInput typed;
    ASSERT_EQ(zrx::HostCommands::instance().run("UCS", typed), RTNORM);
    EXPECT_TRUE(ucsOrigin().isEqualTo({5, 5, 0}));
}

} // namespace
