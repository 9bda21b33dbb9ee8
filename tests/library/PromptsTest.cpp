/*
 * Exercises the prompt, system variable, zoom, coordinate and pick helpers against a scripted
 * host. A test queues user input with answers(), calls a helper, then checks its return code, its
 * output arguments and what the host saw: the prompt text through transcript(), or the commands
 * through HostCommands::sent(). Several tests first install a turned user coordinate system, so
 * that a missing or reversed conversion gives visibly different numbers. A second fixture adds the
 * keyword list and the output variables that the keyword picks share.
 */
#include "LibraryFixture.h"

#include "UI_Box.h"
#include "UI_CommandLine.h"
#include "UI_HostCommands.h"
#include "UI_Pick.h"
#include "UI_Point.h"
#include "UI_SysVar.h"
#include "UI_SysVarGuard.h"

#include "zced.h"
#include "zceducs.h"

#include <cmath>

namespace {

class PromptsTest : public LibraryTest {
protected:
    // A user coordinate system at (10, 20, 0) turned by 90 degrees: user x
    // runs along world y, user y along world -x.
    static void moveAndTurnUcs()
    {
        ZcGeMatrix3d ucs;
        // A user point (u, v) lies at world (10 - v, 20 + u): user (1, 0) is world (10, 21).
        ucs.setCoordSystem(ZcGePoint3d(10, 20, 0), ZcGeVector3d(0, 1, 0), ZcGeVector3d(-1, 0, 0), ZcGeVector3d::kZAxis);
        // A fatal assertion needs a void function and leaves only this helper, so the calling test
        // continues after a failure here.
        ASSERT_EQ(zcedSetCurrentUCS(ucs), Zcad::eOk);
    }
    static int cmdecho()
    {
        int value = -1;
        getIntVar("cmdecho", value);
        return value;
    }
};

TEST_F(PromptsTest, PrintLinePutsALineBreakInFront)
{
    printLine("Done");
    printLine("\nPick points:");
    EXPECT_EQ(transcript(), "\nDone\n\nPick points:");
}

TEST_F(PromptsTest, SystemVariablesReadAndWritten)
{
    EXPECT_EQ(cmdecho(), 1);
    // Neither 0 nor a likely setting, so the check below proves that the argument was overwritten.
    int missing = 77;
    EXPECT_TRUE(getIntVar("NoSuchVariable", missing));
    EXPECT_EQ(missing, 0); // the cleared result buffer
    double size = 0.0;
    getRealVar("TextSize", size);
    EXPECT_DOUBLE_EQ(size, 2.5);
    CString style;
    getStringVar("TextStyle", style);
    EXPECT_EQ(style, CString("Standard"));
    EXPECT_EQ(setShortVar("pickstyle", 3), RTNORM);
    int pickstyle = 0;
    getIntVar("pickstyle", pickstyle);
    EXPECT_EQ(pickstyle, 3);
}

TEST_F(PromptsTest, GuardRestoresWhatItSaved)
{
    // Starts from 1 so that both the clearing and the restoring are visible changes.
    setShortVar("filedia", 1);
    UI_SysVarGuard guard;
    guard.saveAndClearFileDia();
    int during = -1;
    getIntVar("filedia", during);
    EXPECT_EQ(during, 0);
    guard.restoreFileDia();
    int after = -1;
    getIntVar("filedia", after);
    EXPECT_EQ(after, 1);
}

TEST_F(PromptsTest, ZoomToBoxSendsTheCornersInUserCoordinatesWithEchoOff)
{
    moveAndTurnUcs();
    // The host records what was sent; cmdecho is read when the command runs.
    short echoWhileZooming = -1;
    // The handler that add returns is registered again after the zoom: this lambda refers to a
    // local variable and must not stay registered beyond the test.
    zrx::HostCommand zoom = zrx::HostCommands::instance().add("ZOOM", [&](zrx::CommandInput& input) {
        auto value = zrx::SystemVariables::instance().get("CMDECHO");
        echoWhileZooming = std::get<short>(*value);
        // Takes the three items the command is sent: the window option and two corners.
        for (int i = 0; i < 3; ++i) input.answer("");
        return RTNORM;
    });
    ZcDbExtents box(ZcGePoint3d(10, 20, 0), ZcGePoint3d(12, 25, 0));
    // The corners are converted one by one and not sorted again, so the second may have the
    // smaller user y, as here.
    zoomToBox(box);
    zrx::HostCommands::instance().add("ZOOM", zoom);

    EXPECT_EQ(echoWhileZooming, 0);
    EXPECT_EQ(cmdecho(), 1);
    ASSERT_EQ(zrx::HostCommands::instance().sent().size(), 1u);
    const auto& sent = zrx::HostCommands::instance().sent()[0];
    EXPECT_EQ(sent.name, "_Zoom");
    // World (12, 25) is 5 along the user x axis and 2 along minus user y.
    std::vector<std::string> expected = {"_W", "0.000000,0.000000", "5.000000,-2.000000"};
    EXPECT_EQ(sent.items, expected);
}

TEST_F(PromptsTest, SetUcsOriginAndRegenSendTheirCommands)
{
    // The count is compared with its value before the call, so earlier regenerations do not
    // matter.
    int regens = zrx::regenCount();
    regen();
    EXPECT_EQ(zrx::regenCount(), regens + 1);

    setUcsOrigin(UI_Point(3, 4, 5));
    // The user origin taken to world coordinates is the origin of the current user coordinate
    // system.
    UI_Point origin = UI_Point(0, 0, 0).toWorld();
    EXPECT_NEAR(origin.x, 3, 1e-9);
    EXPECT_NEAR(origin.y, 4, 1e-9);
    EXPECT_NEAR(origin.z, 0, 1e-9); // z is not sent
    const auto& sent = zrx::HostCommands::instance().sent();
    // The regeneration is the first command sent, which puts the origin command at index 1.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1].name, "_UCS");
    EXPECT_EQ(sent[1].items, (std::vector<std::string>{"_O", "3.000000,4.000000"}));
}

TEST_F(PromptsTest, ToUcsAndToWorldAreInverse)
{
    moveAndTurnUcs();
    // From the origin (10, 20, 0) the point is 1 along world y, which is user x; z passes through
    // unchanged.
    UI_Point user = UI_Point(10, 21, 7).toUcs();
    EXPECT_NEAR(user.x, 1, 1e-9);
    EXPECT_NEAR(user.y, 0, 1e-9);
    EXPECT_NEAR(user.z, 7, 1e-9);
    UI_Point world = user.toWorld();
    EXPECT_NEAR(world.x, 10, 1e-9);
    EXPECT_NEAR(world.y, 21, 1e-9);
}

TEST_F(PromptsTest, PickPointConvertsTheAnswerToWorld)
{
    moveAndTurnUcs();
    answers("1,0");
    UI_Point p;
    ASSERT_EQ(p.pickPoint("Insertion point"), RTNORM);
    EXPECT_NEAR(p.x, 10, 1e-9);
    EXPECT_NEAR(p.y, 21, 1e-9);
    EXPECT_NE(transcript().find("\nInsertion point: "), std::string::npos);

    answers("1,0");
    UI_Point user;
    // With false as the third argument the answer stays in user coordinates.
    ASSERT_EQ(user.pickPoint("Point", nullptr, false), RTNORM);
    EXPECT_NEAR(user.x, 1, 1e-9);
    EXPECT_NEAR(user.y, 0, 1e-9);
}

TEST_F(PromptsTest, PickPointRelativeToABasePoint)
{
    // The "@" makes the answer an offset from the base point: (10 + 2, 10 + 3).
    answers("@2,3");
    UI_Point base(10, 10, 0);
    UI_Point p;
    ASSERT_EQ(p.pickPoint("Second point", &base), RTNORM);
    EXPECT_NEAR(p.x, 12, 1e-9);
    EXPECT_NEAR(p.y, 13, 1e-9);
}

TEST_F(PromptsTest, PickPointAnsweredWithEnterOrEscapeKeepsThePoint)
{
    // Both answers give the same code, so a caller cannot tell Enter from Escape by it.
    for (const char* answer : {"\n", "*cancel*"}) {
        answers(answer);
        UI_Point p(4, 5, 6);
        EXPECT_EQ(p.pickPoint("Insertion point"), RTERROR) << answer;
        EXPECT_EQ(p.x, 4);
        EXPECT_EQ(p.y, 5);
        EXPECT_EQ(p.z, 6);
    }
}

class PickWithKeywordsTest : public PromptsTest {
protected:
    void SetUp() override
    {
        PromptsTest::SetUp();
        // The order matters: the default argument of the pick is an index into this list, with
        // Point 0 and Active 1.
        keywords.Add("Point");
        keywords.Add("Active");
    }
    CStringArray keywords;
    ZcDbObjectId id;
    CString keyword;
};

TEST_F(PickWithKeywordsTest, ShowsTheKeywordsInBrackets)
{
    answers("*cancel*");
    // An index of -1 means no default, so no angle brackets appear; the keywords go in front of
    // the prompt's own colon.
    pickEntityWithKeywords("\nSelect graph line:", keywords, -1, id, keyword);
    EXPECT_NE(transcript().find("Select graph line [Point/Active]: "), std::string::npos) << transcript();

    answers("*cancel*");
    pickEntityWithKeywords("\nSelect graph line:", keywords, 1, id, keyword);
    EXPECT_NE(transcript().find("Select graph line [Point/Active] <Active>: "), std::string::npos) << transcript();
}

TEST_F(PickWithKeywordsTest, ReturnsTheKeywordOrTheEntity)
{
    // An abbreviation is enough, and the keyword comes back in full.
    answers("a");
    EXPECT_EQ(pickEntityWithKeywords("\nSelect graph line:", keywords, 0, id, keyword), RTKWORD);
    EXPECT_EQ(keyword, CString("Active"));

    ZcDbObjectId lineId = line(0, 0, 10, 0);
    answers(handleText(lineId));
    EXPECT_EQ(pickEntityWithKeywords("\nSelect graph line:", keywords, 0, id, keyword), RTNORM);
    EXPECT_EQ(id, lineId);

    // Enter does not choose the default keyword: the pick's own result.
    answers("\n");
    EXPECT_EQ(pickEntityWithKeywords("\nSelect graph line:", keywords, 0, id, keyword), RTERROR);
}

} // namespace
