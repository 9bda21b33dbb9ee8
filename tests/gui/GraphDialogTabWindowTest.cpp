// Tab through the graph dialog in the window: the focus goes into the
// page that is shown, control after control in the template's order, as
// the layout of the window reports it ("focus control ID").

#include "WindowFixture.h"

namespace {

class GraphDialogTabWindowTest : public WindowFixture {};

TEST_F(GraphDialogTabWindowTest, TabMovesTheFocusThroughTheControlsOfThePageShown)
{
    const std::string record = path("tab.scr");
    WindowSession window(display_, folder_, {"--strict", "--record", record});
    ASSERT_TRUE(window.waitForPrompt("Command:")) << window.errors();
    window.enter("Wykres");
    ASSERT_TRUE(window.waitForPrompt("Dialog 25000")) << window.output();
    // The data page has the focus on opening, which its first tab stop
    // takes: the series tabs. Tab goes on to the point list, whose own
    // keys Tab is from then on (it moves from cell to cell).
    EXPECT_TRUE(window.waitForPart("focus control 25008")) << "the series tabs";
    window.key("Tab");
    ASSERT_TRUE(window.waitForPrompt("Dialog 25000"));
    EXPECT_TRUE(window.waitForPart("focus control 25009")) << "the point list";

    // The settings page shown by its tab: its buttons, the tree, the
    // list of profiles.
    ASSERT_TRUE(window.click("tab 25000 1"));
    ASSERT_TRUE(window.waitForPrompt("Dialog 25000"));
    const std::vector<std::string> order{"25025", "25026", "25002", "25003"};
    for (std::size_t i = 0; i < order.size(); ++i) {
        if (i > 0) {
            window.key("Tab");
            ASSERT_TRUE(window.waitForPrompt("Dialog 25000"));
        }
        EXPECT_TRUE(window.waitForPart("focus control " + order[i])) << order[i];
    }
    ASSERT_TRUE(window.click("control 2")); // "Close"
    ASSERT_TRUE(window.waitForPrompt("Command:")) << window.output();
    quit(window);

    // Replayed headless and strict, the record ends on the same focus.
    const std::string script = fileText(record);
    EXPECT_THAT(script, testing::HasSubstr("@dialog 25000\n@key Tab\n@tab 25000 1\n@key Tab\n@key Tab\n@key Tab\n@click 2\n")) << script;
    std::string checked = script;
    checked.replace(checked.find("@click 2\n"), 9, "@show\n@click 2\n");
    Run replay = runScript(checked);
    ASSERT_EQ(replay.exitCode, 0) << replay.output;
    EXPECT_THAT(replay.output, testing::ContainsRegex("25003  list [^\n]* focus\n")) << replay.output;
}

} // namespace
