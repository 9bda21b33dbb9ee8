// The graph dialog's point list (and its settings tree) in the window: a
// notch of the wheel, an arrow and the track clicked, the thumb dragged;
// a cell's editor opened where the cell is and clicked where the caret
// goes. Each is recorded as the dialog line that does the same (@wheel,
// @scroll, @cell, @click with a point), and the record replayed headless
// comes to the same place.

#include "RowsShown.h"
#include "WindowFixture.h"

#include <fstream>

namespace {

class PointListWindowTest : public WindowFixture {
protected:
    // The pointer to a pixel of a part's X window.
    void pointAt(WindowSession& window, const WindowSession::Part& part, int x, int y)
    {
        window.xdotoolDo("mousemove --window " + part.window + " " + std::to_string(x) + " " + std::to_string(y));
    }
    static std::pair<int, int> middle(const WindowSession::Part& part)
    {
        return {part.x + part.width / 2, part.y + part.height / 2};
    }
    // The graph dialog open with sixty points loaded through the file
    // chooser: 62 rows with the header's and the insertion row, 19 in view.
    void openWithSixtyPoints(WindowSession& window)
    {
        const std::string points = path("sixty.csv");
        {
            std::ofstream csv(points);
            csv << "x;y\n";
            for (int i = 0; i < 60; ++i) csv << i << ";" << i * i % 17 << "\n";
        }
        ASSERT_TRUE(window.waitForPrompt("Command:")) << window.errors();
        window.enter("Wykres");
        ASSERT_TRUE(window.waitForPrompt("Dialog 25000")) << window.output();
        ASSERT_TRUE(window.click("control 25017")); // "Load from file"
        ASSERT_TRUE(window.waitForPrompt("file dialog")) << window.output();
        ASSERT_TRUE(window.waitForPart("button Open", "Open")) << "the file chooser shows";
        window.key("ctrl+l");
        window.type(points);
        window.key("Return");
        ASSERT_TRUE(window.waitForPrompt("Dialog 25000")) << window.output();
    }
    void closeAndQuit(WindowSession& window)
    {
        ASSERT_TRUE(window.click("control 2")); // "Close"
        ASSERT_TRUE(window.waitForPrompt("Command:")) << window.output();
        window.enter("QUIT");
        ASSERT_EQ(window.waitForExit(), 0) << window.output() << window.errors();
    }
};

TEST_F(PointListWindowTest, TheWheelAndTheScrollBarsMoveTheRowsAndTheirRecordReplaysToTheSamePlace)
{
    const std::string record = path("scrolled.scr");
    WindowSession window(display_, folder_, {"--strict", "--record", record});
    openWithSixtyPoints(window);
    if (HasFatalFailure()) return;

    // The list's 62 rows (the header's, sixty points, the insertion row)
    // do not fit its 19: an arrow, two notches of the wheel, the track
    // below the thumb.
    ASSERT_TRUE(window.click("scroll 25009 down"));
    ASSERT_TRUE(window.waitForPrompt("Dialog 25000")) << window.output();
    auto list = window.waitForPart("control 25009");
    ASSERT_TRUE(list);
    pointAt(window, *list, middle(*list).first, middle(*list).second);
    for (int notch = 0; notch < 2; ++notch) {
        window.xdotoolDo("click 5");
        ASSERT_TRUE(window.waitForPrompt("Dialog 25000")) << window.output();
    }
    auto thumb = window.waitForPart("scroll 25009 thumb");
    ASSERT_TRUE(thumb);
    pointAt(window, *thumb, middle(*thumb).first, thumb->y + thumb->height + 4);
    window.xdotoolDo("click 1");
    ASSERT_TRUE(window.waitForPrompt("Dialog 25000")) << window.output();
    // 1 + 2 * 3 + 19 rows down.
    ASSERT_TRUE(window.waitForPart("cell 25009 26 0")) << window.output();
    EXPECT_FALSE(window.waitForPart("cell 25009 25 0", "", std::chrono::milliseconds(0)));

    // The thumb dragged 40 pixels back up.
    thumb = window.waitForPart("scroll 25009 thumb");
    ASSERT_TRUE(thumb);
    const auto [x, y] = middle(*thumb);
    pointAt(window, *thumb, x, y);
    window.xdotoolDo("mousedown 1");
    for (int step = 1; step <= 4; ++step) pointAt(window, *thumb, x, y - 10 * step);
    window.xdotoolDo("mouseup 1");
    ASSERT_TRUE(window.waitForPrompt("Dialog 25000")) << window.output();
    // Dragged back 40 of the track's 319 pixels less the thumb's 97: 40 *
    // 43 / 222 rows, rounded.
    ASSERT_TRUE(window.waitForPart("cell 25009 18 0")) << window.output();
    EXPECT_FALSE(window.waitForPart("cell 25009 17 0", "", std::chrono::milliseconds(0)));
    window.capture(path("scrolled-list.png"));

    // The settings tree, its branches all open, turned a notch down.
    ASSERT_TRUE(window.click("tab 25000 1"));
    ASSERT_TRUE(window.waitForPrompt("Dialog 25000"));
    ASSERT_TRUE(window.click("control 25026")); // "Axpand all"
    ASSERT_TRUE(window.waitForPrompt("Dialog 25000"));
    auto tree = window.waitForPart("control 25002");
    ASSERT_TRUE(tree);
    pointAt(window, *tree, middle(*tree).first, middle(*tree).second);
    window.xdotoolDo("click 5");
    ASSERT_TRUE(window.waitForPrompt("Dialog 25000")) << window.output();
    // Three rows down: below Settings, X Axis and its Draw, Draw label is the first shown.
    ASSERT_TRUE(window.waitForPart("item 25002 Settings/X Axis/Draw label"));
    ASSERT_FALSE(window.waitForPart("item 25002 Settings/X Axis/Draw", "", std::chrono::milliseconds(0)));
    closeAndQuit(window);
    if (HasFatalFailure()) return;

    std::string script = fileText(record);
    const std::string scrolled = "@scroll 25009 Down\n@wheel 25009 1\n@wheel 25009 1\n@scroll 25009 PageDown\n";
    ASSERT_THAT(script, testing::HasSubstr(scrolled + "@scroll 25009 18\n")) << script;
    EXPECT_THAT(script, testing::HasSubstr("@wheel 25002 1\n@click 2\n")) << script;

    // Replayed, with the list shown after each step.
    script.replace(script.find(scrolled), scrolled.size() + 17, scrolled + "@show\n@scroll 25009 18\n@show\n");
    Run replay = runScript(script);
    ASSERT_EQ(replay.exitCode, 0) << replay.output;
    EXPECT_EQ(firstRowsShown(replay.output), (std::vector<int>{26, 18})) << replay.output;
}

// Row 3's X clicked: its editor opens over that cell; clicked again near
// its right end, the caret goes to the end of "2.0000", where the 7 typed
// lands.
TEST_F(PointListWindowTest, ACellsEditorOpensOverTheCellClickedAndTakesTheCaretWhereItIsClicked)
{
    const std::string record = path("edited.scr");
    WindowSession window(display_, folder_, {"--strict", "--record", record});
    openWithSixtyPoints(window);
    if (HasFatalFailure()) return;
    auto cell = window.waitForPart("cell 25009 3 1");
    ASSERT_TRUE(cell);
    ASSERT_TRUE(window.click("cell 25009 3 1"));
    ASSERT_TRUE(window.waitForPrompt("Dialog 25000")) << window.output();
    auto editor = window.waitForPart("focus control 99"); // not the insertion row's "*", 99 too
    ASSERT_TRUE(editor);
    // The editor lies over the cell, a little inside its grid lines.
    EXPECT_EQ(editor->y, cell->y);
    EXPECT_GE(editor->x, cell->x);
    EXPECT_LE(editor->x + editor->width, cell->x + cell->width);
    EXPECT_GT(editor->width, cell->width - 8);
    pointAt(window, *editor, editor->x + editor->width - 4, editor->y + editor->height / 2);
    window.xdotoolDo("click 1");
    ASSERT_TRUE(window.waitForPrompt("Dialog 25000")) << window.output();
    window.type("7");
    ASSERT_TRUE(window.waitForPrompt("Dialog 25000"));
    window.key("Return");
    ASSERT_TRUE(window.waitForPrompt("Dialog 25000"));
    closeAndQuit(window);
    if (HasFatalFailure()) return;

    std::string script = fileText(record);
    const std::string edited = "@cell 25009 3 1\n@click 99 " + std::to_string(editor->width - 4) + " " +
                               std::to_string(editor->height / 2) + "\n@type 7\n@key Enter\n";
    ASSERT_THAT(script, testing::HasSubstr(edited)) << script;
    script.replace(script.find(edited), edited.size(), edited + "@show\n");
    Run replay = runScript(script);
    ASSERT_EQ(replay.exitCode, 0) << replay.output;
    EXPECT_THAT(replay.output, testing::HasSubstr("\n           3:  | 2.00007 | 4.0000 |")) << replay.output;
}

} // namespace
