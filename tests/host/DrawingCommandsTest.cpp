#include "CadHostTest.h"

namespace {

class DrawingCommandsTest : public CadHostTest {};

} // namespace

// A drafter's session: lines, a polyline with an arc segment, a circle on a
// new layer, then a window selection listed, an erase, and a UCS move that
// the listing follows.
TEST_F(DrawingCommandsTest, DrawsSelectsAndListsThroughTheScript)
{
    Run run = runScript("LINE\n0,0\n10,0\n@0,10\n\n"
                        "PLINE\n0,20\n10,20\nA\n20,30\nL\n30,30\n\n"
                        "LAYER\nM\nGraphs\nC\n3\nGraphs\n\n"
                        "CIRCLE\n50,50\n5\n"
                        "LIST\nW -1,-1 11,11\n\n"
                        "LIST\nC 9,19 11,21\n45,50\n\n"
                        "ERASE\nhandle 20\n\n"
                        "UCS\nO\n50,50\n"
                        "LIST\nALL\n\n",
                        {"--no-plugin"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output.find("error"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("left"), std::string::npos) << "no command left an object open\n" << run.output;

    // The window holds the two lines only; "@0,10" was relative to 10,0.
    EXPECT_NE(run.output.find("LINE         Layer: \"0\"  Handle: 20\n      Color: BYLAYER\n"
                              "      from point: X=0.0000  Y=0.0000  Z=0.0000\n"
                              "      to point:   X=10.0000  Y=0.0000  Z=0.0000"),
              std::string::npos) << run.output;
    EXPECT_NE(run.output.find("to point:   X=10.0000  Y=10.0000  Z=0.0000"), std::string::npos) << run.output;
    // The arc leaves (10,20) heading along +x and turns a quarter circle to
    // (20,30): bulge tan(90 degrees / 4).
    EXPECT_NE(run.output.find("at point: X=10.0000  Y=20.0000  Z=0.0000\n        bulge: 0.4142"), std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("CIRCLE       Layer: \"Graphs\""), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("radius: 5.0000"), std::string::npos) << run.output;

    // After the erase and the UCS move to (50,50), ALL lists the second line,
    // the polyline and the circle, in user coordinates.
    std::string last = run.output.substr(run.output.rfind("Command: LIST"));
    EXPECT_NE(last.find("3 found"), std::string::npos) << last;
    EXPECT_EQ(last.find("Handle: 20\n"), std::string::npos) << last;
    EXPECT_NE(last.find("center point: X=0.0000  Y=0.0000  Z=0.0000"), std::string::npos) << last;
}

TEST_F(DrawingCommandsTest, ABadAnswerIsAScriptErrorAndTheNextCommandRuns)
{
    Run run = runScript("CIRCLE\n0,0\nbig\nPOINT\n1,1\nLIST\nALL\n\n", {"--no-plugin"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("test.scr:3: expected a distance (a number or a point), got \"big\""), std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("POINT        Layer: \"0\""), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("CIRCLE       Layer"), std::string::npos) << "the circle was not drawn\n" << run.output;
}
