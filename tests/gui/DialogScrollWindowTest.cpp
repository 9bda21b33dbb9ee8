// The wheel and the scroll bars of a dialog's list and tree in the window:
// a notch of the wheel, an arrow and the track clicked, the thumb dragged,
// each recorded as the dialog line that does the same (@wheel, @scroll),
// and the record replayed headless scrolls the rows to the same place.

#include "RowsShown.h"
#include "WindowFixture.h"

#include <fstream>

namespace {

class DialogScrollWindowTest : public WindowFixture {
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
};

TEST_F(DialogScrollWindowTest, TheWheelAndTheScrollBarsMoveTheRowsAndTheirRecordReplaysToTheSamePlace)
{
    const std::string record = path("scrolled.scr"), points = path("sixty.csv");
    {
        std::ofstream csv(points);
        csv << "x;y\n";
        for (int i = 0; i < 60; ++i) csv << i << ";" << i * i % 17 << "\n";
    }
    WindowSession window(display_, folder_, {"--strict", "--record", record});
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
    ASSERT_TRUE(window.click("control 2")); // "Close"
    ASSERT_TRUE(window.waitForPrompt("Command:")) << window.output();
    window.enter("QUIT");
    ASSERT_EQ(window.waitForExit(), 0) << window.output() << window.errors();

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

} // namespace
