// The point list of the graph dialog worked by lines: @scroll works its
// scroll bar (its arrows, its track, its thumb let go at a row), @wheel
// turns the wheel over it, a click at a point of a cell's editor puts the
// caret there; a mistake names what the line takes.

#include "CadHostTest.h"
#include "RowsShown.h"


namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class DialogPointListTest : public CadHostTest {
protected:
    // The graph dialog with sixty points (62 rows with the header's and
    // the insertion row; 19 in view), then the lines.
    Run withSixtyPoints(const std::string& lines, bool strict = true)
    {
        std::string csv = "x;y\n";
        for (int i = 0; i < 60; ++i) csv += std::to_string(i) + ";" + std::to_string(i % 7) + "\n";
        const std::string script = "Wykres\n@dialog 25000\n@click \"Load from file\"\n@file " + write("sixty.csv", csv) + "\n" + lines +
                                   "@close\n";
        return strict ? runScript(script) : runScriptWithErrors(script);
    }
};

TEST_F(DialogPointListTest, ScrollAndWheelLinesMoveTheListAsItsBarAndTheWheelDo)
{
    struct Step {
        const char* line;
        int first;
    } steps[] = {
        {"@wheel 25009 2", 6},      {"@scroll 25009 Down", 7}, {"@scroll 25009 PageDown", 26}, {"@scroll 25009 Up", 25},
        {"@wheel 25009 -1", 22},    {"@scroll 25009 pageup", 3}, {"@scroll 25009 40", 40},       {"@scroll 25009 Bottom", 43},
        {"@scroll 25009 1000", 43}, {"@wheel 25009 1", 43},    {"@scroll 25009 Top", 0},       {"@wheel 25009 -3", 0},
    };
    std::string lines;
    std::vector<int> expected;
    for (const Step& step : steps) {
        lines += std::string(step.line) + "\n@show\n";
        expected.push_back(step.first);
    }
    Run run = withSixtyPoints(lines);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(firstRowsShown(run.output), expected) << run.output;
}

TEST_F(DialogPointListTest, AScrollOrWheelLineNamesWhatItTakes)
{
    Run run = withSixtyPoints("@scroll 25017 Down\n@scroll 25009 sideways\n@wheel 25009 1000\n@scroll 25009 -4\n", false);
    EXPECT_EQ(run.exitCode, 3);
    EXPECT_THAT(run.errors,
                ElementsAre(HasSubstr("test.scr:5: expected a list or a tree, not control 25017 in dialog 25000"),
                            HasSubstr("test.scr:6: expected Up, Down, PageUp, PageDown, Top, Bottom or the first row to show (a number)"),
                            HasSubstr("test.scr:7: expected at most 100 notches either way, not 1000"),
                            HasSubstr("test.scr:8: expected a first row to show from 0, not -4"), "The session had 4 errors."))
        << run.output;
}

// The editor of row 3's X (66 pixels wide) holds "2.0000"; the text
// starts 2 pixels in, 6 pixels a character.
TEST_F(DialogPointListTest, AClickAtAPointOfACellsEditorPutsTheCaretThereAndItsMiddleIsAPlainClick)
{
    struct Case {
        const char* click;
        const char* value;
    } cases[] = {
        {"@click 99 3 5", "72.0000"},
        {"@click 99 16 5", "2.70000"},
        {"@click 99 60 5", "2.00007"}, // past the text: its end
        {"@click 99", "2.00070"},      // the middle, 33 pixels in
    };
    for (const Case& c : cases) {
        Run run = withSixtyPoints(std::string("@cell 25009 3 1\n") + c.click + "\n@type 7\n@key Enter\n@show\n");
        ASSERT_EQ(run.exitCode, 0) << c.click << "\n" << run.output;
        EXPECT_THAT(run.output, HasSubstr(std::string("\n           3:  | ") + c.value + " | 2.0000 |")) << c.click << "\n" << run.output;
    }
    // With the insertion row in view its "*" button shows too, with the
    // editor's id: the editor, which has the keyboard, is the one clicked.
    Run few = runScript("Wykres\n@dialog 25000\n@click \"Load from file\"\n@file " + write("three.csv", "1;1\n2;2\n3;3\n") +
                        "\n@cell 25009 1 1\n@click 99 60 5\n@type 7\n@key Enter\n@show\n@close\n");
    ASSERT_EQ(few.exitCode, 0) << few.output;
    EXPECT_THAT(few.output, HasSubstr("\n           1:  | 2.00007 | 2.0000 |")) << few.output;

    Run outside = withSixtyPoints("@cell 25009 3 1\n@click 99 300 5\n@key Escape\n", false);
    EXPECT_THAT(outside.errors.front(), HasSubstr("test.scr:6: expected a point inside control 99 (0 0 to ")) << outside.output;
}

} // namespace
