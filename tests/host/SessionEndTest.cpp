// QUIT and EXIT end a session, saying so; the message names the drawing
// when objects were added to it since it was opened or saved. The lines
// after QUIT are not run. A script is never asked whether to save (the
// terminal's question is in TerminalTest).

#include "CadHostTest.h"

namespace {

class SessionEndTest : public CadHostTest {};

TEST_F(SessionEndTest, QuitSaysWhetherTheDrawingHasUnsavedObjects)
{
    const std::string saved = (folder_ / "kept.dxf").string();
    struct Case {
        std::string lines;
        std::string said;
    } cases[] = {
        {"QUIT\n", "End of the session.\n"},
        {"POINT\n1,1\nEXIT\n", "End of the session. The new drawing is not saved.\n"},
        {"POINT\n1,1\nSAVEAS\n" + saved + "\nQUIT\n", "End of the session.\n"},
        {"POINT\n1,1\nSAVEAS\n" + saved + "\nPOINT\n2,2\nQUIT\n",
         "End of the session. The changes to " + saved + " since it was opened or saved are not saved.\n"},
        {"OPEN\n" + saved + "\nQUIT\n", "End of the session.\n"},
    };
    for (const Case& c : cases) {
        Run run = runScript(c.lines + "CIRCLE\n0,0\n5\n", {"--no-plugin"});
        EXPECT_EQ(run.exitCode, 0) << run.output;
        EXPECT_NE(run.output.find(c.said), std::string::npos) << c.lines << "\n" << run.output;
        EXPECT_EQ(run.output.find("CIRCLE"), std::string::npos) << "the lines after QUIT are not run\n" << run.output;
        EXPECT_EQ(run.output.find("Save changes"), std::string::npos) << "a script is never asked\n" << run.output;
    }
}

} // namespace
