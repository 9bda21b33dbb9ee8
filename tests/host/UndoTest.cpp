// Undo and redo in cadhost: every command that changes the drawing is one
// step; U puts the drawing back as it was before the step, byte for byte
// as saved, and REDO as it was after it.

#include "CadHostTest.h"

#include <fstream>
#include <sstream>

namespace {

class UndoTest : public CadHostTest {
protected:
    std::string bytes(const std::string& name)
    {
        std::ifstream in(folder_ / name, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    std::string path(const std::string& name) { return (folder_ / name).string(); }
    // The series of the README's first graph, with its header line removed.
    static std::string loadTemperatures()
    {
        return "@text 25054 ,\n@click \"Load from file\"\n@file " + std::string(PLOTVIK_SOURCE_DIR) +
               "/examples/first-graph/temperatures.csv\n@cell 25009 0 0\n@click \"Remove selected\"\n";
    }
};

// What every case draws on first: points, a graph line crossing the X
// axis, a line to erase, a layer to change, and a graph to draw into.
std::string materials()
{
    return "POINT\n1,1\nPOINT\n2,3\nPOINT\n4,4\n"
           "3DPOLY\n0,0\n40,20\n80,0\n120,-20\n160,0\n\n"
           "LINE\n300,300\n310,310\n\n"
           "LAYER\nM\nExtra\nS\n0\n\n";
}

} // namespace

// The table: each command of the host and of the plug-in that changes the
// drawing, the name U gives its step, and the lines that run it.
TEST_F(UndoTest, EveryCommandThatChangesTheDrawingIsUndoneAndRedoneByteForByte)
{
    struct Case {
        const char* step;
        std::string lines;
    };
    const std::string temperatures = loadTemperatures();
    const Case cases[] = {
        {"POINT", "POINT\n5,5\n"},
        {"LINE", "LINE\n0,50\n10,50\n20,60\n\n"},
        {"PLINE", "PLINE\n0,70\n10,70\nA\n20,80\nL\n30,80\n\n"},
        {"3DPOLY", "3DPOLY\n0,90\n10,95\n20,90\n\n"},
        {"CIRCLE", "CIRCLE\n50,50\n5\n"},
        {"ARC", "ARC\n60,60\n65,65\n70,60\n"},
        {"ERASE", "ERASE\nW 299,299 311,311\n\n"},
        {"LAYER", "LAYER\nM\nGraphs\n\n"},
        {"LAYER", "LAYER\nC\n3\nExtra\nF\nExtra\nOFF\nExtra\n\n"},
        {"LAYER", "LAYER\nS\nExtra\n\n"}, // the current layer alone
        {"UCS", "UCS\nO\n50,50\n"},
        {"ZOOM", "ZOOM\n0,0\n100,100\n"},
        {"Aproksymacja", "Aproksymacja\nALL\n\n"},
        {"Powierzchnia", "Powierzchnia\n40,20\n20,10\n140,-10\n"},
        {"Oznacz", "Oznacz\n@dialog 25007\n@click \"Mark\"\n10,20\n\n@close\n"},
        {"Wykres: Draw graph", "Wykres\n@dialog 25000\n" + temperatures + "@click \"Draw graph\"\n0,0\n@close\n"},
        {"Wykres: Draw graph", "Wykres\n@dialog 25000\n" + temperatures + "@tick 25023\n@click \"Draw graph\"\n200,0\n@close\n"},
        {"Wykres: Draw seria", "Wykres\n@dialog 25000\n" + temperatures + "@click \"Draw seria\"\n\n@close\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines);
        Run run = runScript(materials() + "SAVEAS " + path("before.dxf") + "\n" + c.lines + "SAVEAS " + path("after.dxf") +
                            "\nU\nSAVEAS " + path("undone.dxf") + "\nREDO\nSAVEAS " + path("redone.dxf") + "\n");
        ASSERT_THAT(run, IsClean());
        EXPECT_NE(run.output.find(std::string("Command: U\n") + c.step + "\n"), std::string::npos) << run.output;
        EXPECT_NE(run.output.find(std::string("Command: REDO\n") + c.step + "\n"), std::string::npos) << run.output;
        ASSERT_NE(bytes("before.dxf"), bytes("after.dxf")) << "the command changed the drawing";
        EXPECT_TRUE(bytes("undone.dxf") == bytes("before.dxf")) << "U gives the drawing saved before the command";
        EXPECT_TRUE(bytes("redone.dxf") == bytes("after.dxf")) << "REDO gives the drawing saved after it";
    }
}

// The dialog stays open while the user draws: each "Draw graph" is a step,
// so U after closing it takes the second graph only, and the UCS and the
// view go back to where the first graph put them. The drawing is then the
// one a session that drew the first graph alone saves.
TEST_F(UndoTest, TwoGraphsFromOneDialogAreTwoStepsWithTheirUcsAndView)
{
    const std::string first = "Wykres\n@dialog 25000\n" + loadTemperatures() + "@click \"Draw graph\"\n50,40\n";
    ASSERT_THAT(runScript(first + "@close\nSAVEAS " + path("one.dxf") + "\n"), IsClean());
    Run run = runScript(first + "@click \"Draw graph\"\n100,100\n@close\nU\nSAVEAS " + path("undone.dxf") +
                        "\nU\nU\nSAVEAS " + path("empty.dxf") + "\n");
    ASSERT_THAT(run, IsClean());
    EXPECT_TRUE(bytes("undone.dxf") == bytes("one.dxf"));
    EXPECT_NE(bytes("undone.dxf").find("$UCSORG\n 10\n50\n 20\n36.9\n"), std::string::npos)
        << "the UCS origin is where the first graph put it, at its data's origin (the lowest temperature, 3.1, lies at the picked 50,40)";
    EXPECT_NE(run.output.find("Command: U\nWykres: Draw graph\nCommand: SAVEAS"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("Command: U\nWykres: Draw graph\nCommand: U\nEverything has been undone\n"), std::string::npos)
        << run.output;
}

// Commands that change nothing are no step: U after them undoes the command
// before; so is a command cancelled before it changed anything.
TEST_F(UndoTest, ListHelpAndACancelledCommandAreNoStep)
{
    Run run = runScript("LINE\n0,0\n10,0\n\nLIST\nALL\n\nHELP\nLINE\nCIRCLE\n*cancel*\nREGEN\nU\nU\n");
    ASSERT_THAT(run, IsClean());
    EXPECT_NE(run.output.find("Command: U\nLINE\nCommand: U\nEverything has been undone\n"), std::string::npos) << run.output;
}

// UNDO with a number, marks, groups and the control modes, with what each
// says on the command line.
TEST_F(UndoTest, UndoTakesANumberMarksGroupsAndControl)
{
    struct Case {
        const char* what;
        std::string lines;
        std::string said; // the transcript from the last UNDO, U or REDO on
    };
    const Case cases[] = {
        {"a number undoes that many, latest first", "POINT\n1,1\nLINE\n0,0\n1,1\n\nCIRCLE\n0,0\n1\nUNDO\n2\n",
         "undo or [Control/BEgin/End/Mark/Back] <1>: 2\nCIRCLE\nLINE\n"},
        {"more than there are: it says so", "POINT\n1,1\nUNDO\n5\n",
         "undo or [Control/BEgin/End/Mark/Back] <1>: 5\nPOINT\nEverything has been undone\n"},
        {"Back goes to the last mark", "POINT\n1,1\nUNDO\nM\nLINE\n0,0\n1,1\n\nCIRCLE\n0,0\n1\nUNDO\nB\n",
         "<1>: B\nCIRCLE\nLINE\nMark encountered\n"},
        {"Back without a mark asks first", "POINT\n1,1\nUNDO\nB\nN\nU\n",
         "This will undo everything. OK? [Yes/No] <Y>: N\nCommand: U\nPOINT\n"},
        {"a group is one step", "POINT\n1,1\nUNDO\nBE\nLINE\n0,0\n1,1\n\nCIRCLE\n0,0\n1\nUNDO\nE\nU\n",
         "Command: U\nGROUP\n"},
        {"REDO takes back all one UNDO undid", "POINT\n1,1\nPOINT\n2,2\nUNDO\n2\nREDO\n", "Command: REDO\nPOINT\nPOINT\n"},
        {"REDO after a change has nothing to redo", "POINT\n1,1\nU\nPOINT\n2,2\nREDO\n",
         "Command: REDO\nNothing to redo: REDO follows U or UNDO before anything else changes the drawing.\n"},
        {"Control None turns recording off", "POINT\n1,1\nUNDO\nC\nN\nPOINT\n2,2\nU\n",
         "Command: U\nU command disabled. Use UNDO command to turn it on.\n"},
        {"Control All turns it on again", "UNDO\nC\nN\nPOINT\n2,2\nUNDO\nA\nLINE\n0,0\n1,1\n\nU\nU\n",
         "Command: U\nLINE\nCommand: U\nEverything has been undone\n"},
        {"Control One keeps the last step only", "UNDO\nC\nO\nPOINT\n1,1\nPOINT\n2,2\nUNDO\n\nU\n",
         "undo or [Control] <1>: \nPOINT\nCommand: U\nEverything has been undone\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Run run = runScript(c.lines, {"--no-plugin"});
        ASSERT_THAT(run, IsClean());
        EXPECT_NE(run.output.find(c.said), std::string::npos) << run.output;
    }
}

// The record survives saving: U after SAVEAS undoes the step before it, and
// the next save writes the undone drawing. It ends when another drawing is
// opened.
TEST_F(UndoTest, TheRecordSurvivesSavingAndEndsAtOpen)
{
    ASSERT_THAT(runScript("POINT\n1,1\nSAVEAS " + path("empty-point.dxf") + "\nLINE\n0,0\n1,1\n\nSAVEAS " +
                              path("saved.dxf") + "\nU\nSAVEAS " + path("undone.dxf") + "\n",
                          {"--no-plugin"}),
                IsClean());
    EXPECT_TRUE(bytes("undone.dxf") == bytes("empty-point.dxf"));
    Run run = runScript("POINT\n5,5\nOPEN\n" + path("saved.dxf") + "\nU\n", {"--no-plugin"});
    ASSERT_THAT(run, IsClean());
    EXPECT_NE(run.output.find("Command: U\nEverything has been undone\n"), std::string::npos) << run.output;
}

// The host's variables of sizes are part of the step that set them.
TEST_F(UndoTest, SetvarOfASizeIsUndoneAndRedone)
{
    Run run = runScript("SETVAR\nTEXTSIZE\n7\nU\nTEXTSIZE\n\nREDO\nTEXTSIZE\n\n", {"--no-plugin"});
    ASSERT_THAT(run, IsClean());
    EXPECT_NE(run.output.find("Command: U\nSETVAR\nCommand: TEXTSIZE\nEnter new value for TEXTSIZE <2.5000>: "),
              std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("Command: REDO\nSETVAR\nCommand: TEXTSIZE\nEnter new value for TEXTSIZE <7.0000>: "),
              std::string::npos)
        << run.output;
}

// A drawing saved, undone and drawn anew holds as many objects as the
// saved one but not the same: ending the session says it is not saved.
TEST_F(UndoTest, SavedThenUndoneAndDrawnAnewIsNotSaved)
{
    Run run = runScript("LINE\n0,0\n1,1\n\nSAVEAS " + path("saved.dxf") + "\nU\nPOINT\n5,5\nQUIT\n", {"--no-plugin"});
    ASSERT_THAT(run, IsClean());
    EXPECT_NE(run.output.find("The changes to " + path("saved.dxf") + " since it was opened or saved are not saved."),
              std::string::npos)
        << run.output;
    run = runScript("LINE\n0,0\n1,1\n\nSAVEAS " + path("saved.dxf") + "\nQUIT\n", {"--no-plugin"});
    ASSERT_THAT(run, IsClean());
    EXPECT_EQ(run.output.find("are not saved"), std::string::npos) << run.output;
}
