// HELP as a person reads it: every command with its purpose, and one
// command's prompts and keywords, named on the same line or after.

#include "CadHostTest.h"

#include <sstream>

namespace {

class HelpTest : public CadHostTest {};

TEST_F(HelpTest, TellsOfOneCommandByNameOnTheSameLineOrAfter)
{
    struct Case {
        const char* lines;
        const char* said;
        int exitCode; // asking about a command there is not is a failed command
    } cases[] = {
        {"HELP LINE\n", "LINE: draws line segments.\n  Prompts: Specify first point: ; Specify next point or [Close/Undo]: until Enter", 0},
        {"help\nzoom\n", "ZOOM: shows a window of the drawing, or its extents.\n  Prompts: Specify corner of window or [Extents/Window]: ", 0},
        {"HELP Powierzchnia\n", "Powierzchnia: hatches and measures the areas between a graph line and the X axis.", 0},
        {"HELP NOSUCH\n", "There is no command \"NOSUCH\". Type HELP for the list.", 3},
    };
    for (const Case& c : cases) {
        Run run = runScriptWithErrors(c.lines);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.lines << "\n" << run.output;
        EXPECT_NE(run.output.find(c.said), std::string::npos) << c.lines << "\n" << run.output;
    }
}

// A command without its one line of purpose would stand in the list alone:
// every row of the list has one.
TEST_F(HelpTest, TheListGivesEveryCommandItsPurpose)
{
    Run run = runScript("HELP\n\n");
    const std::size_t start = run.output.find("Commands of Plotvik:\n");
    const std::size_t end = run.output.find("Type HELP, then a command's name, for its prompts and keywords.");
    ASSERT_NE(start, std::string::npos) << run.output;
    ASSERT_NE(end, std::string::npos) << run.output;
    std::istringstream list(run.output.substr(start, end - start));
    int rows = 0;
    for (std::string line; std::getline(list, line);) {
        if (line.starts_with("Commands of ")) continue;
        ++rows;
        EXPECT_GT(line.size(), 17u) << "\"" << line << "\" has no purpose";
    }
    EXPECT_GT(rows, 20) << run.output;
    for (const char* command : {"QUIT", "EXIT", "SETVAR", "Wykres"})
        EXPECT_NE(run.output.find(std::string("  ") + command + " "), std::string::npos) << command;
}

} // namespace
