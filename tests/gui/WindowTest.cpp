// cadhost --gui as a drafter uses it: points clicked in the view, commands
// typed into the command line, Escape in the middle of a pick, selections
// by window and crossing, and the record of the session replayed headless
// to the same drawing.

#include "WindowFixture.h"

#include <cstdlib>

namespace fs = std::filesystem;

namespace {

// The entities of a DXF file's ENTITIES section by kind, in order.
std::vector<std::string> entityKinds(const std::string& dxf)
{
    std::vector<std::string> kinds;
    std::istringstream in(dxf);
    bool inEntities = false;
    for (std::string code, value; std::getline(in, code) && std::getline(in, value);) {
        while (!value.empty() && value.back() == '\r') value.pop_back();
        if (code.find_first_not_of(" ") == std::string::npos) continue;
        if (std::stoi(code) != 0 && !(std::stoi(code) == 2 && value == "ENTITIES")) continue;
        if (std::stoi(code) == 2) {
            inEntities = true;
        } else if (inEntities && value == "ENDSEC") {
            break;
        } else if (inEntities) {
            kinds.push_back(value);
        }
    }
    return kinds;
}

class WindowTest : public WindowFixture {};

TEST_F(WindowTest, WithoutADisplayTheWindowSaysSoAndEnds)
{
    // Unset, and naming a display no server listens on. What the toolkit
    // kept while it tried the display is its own, as in every window run.
    const std::string lsan = " LSAN_OPTIONS=" + WindowSession::toolkitLeakOptions();
    for (const char* setting : {"env -u DISPLAY", "env DISPLAY=:4093"}) {
        prefix_ = setting + lsan;
        Run run = cadhost({"--gui", "--no-plugin"});
        EXPECT_EQ(run.exitCode, 2) << setting;
        EXPECT_THAT(run.output, testing::HasSubstr("--gui")) << setting;
        EXPECT_THAT(run.output, testing::HasSubstr("display")) << setting;
    }
}

TEST_F(WindowTest, LineAndCircleByClicksReplayToTheSameDrawing)
{
    const std::string saved = path("clicked.dxf"), record = path("clicked.scr");
    WindowSession window(display_, folder_, {"--no-plugin", "--strict", "--record", record});
    ASSERT_TRUE(window.waitForPrompt("Command:")) << window.errors();
    window.enter("LINE");
    ASSERT_TRUE(window.waitForPrompt("first point"));
    const auto a = window.pixelOf(50, 50), b = window.pixelOf(150, 100), centre = window.pixelOf(250, 150),
               rim = window.pixelOf(280, 150);
    window.clickAt(a);
    ASSERT_TRUE(window.waitForPrompt("next point"));
    window.clickAt(b);
    ASSERT_TRUE(window.waitForPrompt("next point"));
    window.clickAt(b, 3); // the right button is Enter
    ASSERT_TRUE(window.waitForPrompt("Command:"));
    window.enter("CIRCLE");
    ASSERT_TRUE(window.waitForPrompt("center"));
    window.clickAt(centre);
    ASSERT_TRUE(window.waitForPrompt("radius"));
    window.moveTo(window.pixelOf(270, 170));
    window.capture(path("rubber.png"));
    window.clickAt(rim);
    ASSERT_TRUE(window.waitForPrompt("Command:"));
    saveAs(window, saved);
    window.enter("QUIT");
    ASSERT_EQ(window.waitForExit(), 0) << window.output() << window.errors();

    // The record holds the clicked points with every digit.
    const std::string script = fileText(record);
    for (auto pixel : {a, b, centre, rim}) EXPECT_THAT(script, testing::HasSubstr(pointLine(window.worldOf(pixel)) + "\n"));
    const std::string drawn = fileText(saved);
    EXPECT_EQ(entityKinds(drawn), (std::vector<std::string>{"LINE", "CIRCLE"}));

    // Replayed headless, it saves the same drawing byte for byte.
    fs::rename(saved, path("window.dxf"));
    Run replay = runScript(script, {"--no-plugin"});
    ASSERT_EQ(replay.exitCode, 0);
    EXPECT_EQ(fileText(saved), drawn);
}

TEST_F(WindowTest, EscapeInTheMiddleOfAPickEndsTheCommandAndDrawsNothing)
{
    const std::string saved = path("escaped.dxf");
    WindowSession window(display_, folder_, {"--no-plugin", "--strict"});
    ASSERT_TRUE(window.waitForPrompt("Command:")) << window.errors();
    window.enter("LINE");
    ASSERT_TRUE(window.waitForPrompt("first point"));
    window.clickAt(window.pixelOf(50, 50));
    ASSERT_TRUE(window.waitForPrompt("next point"));
    window.key("Escape");
    ASSERT_TRUE(window.waitForPrompt("Command:"));
    saveAs(window, saved);
    window.enter("QUIT");
    ASSERT_EQ(window.waitForExit(), 0) << window.output();
    EXPECT_TRUE(entityKinds(fileText(saved)).empty());
    EXPECT_THAT(window.output(), testing::HasSubstr("*Cancel*"));
}

TEST_F(WindowTest, AWindowErasesWhatItHoldsWhollyAndACrossingWhatItTouches)
{
    // Three lines: two side by side and one above them. The window holds
    // the first wholly and the second in part; the line above, picked and
    // removed again, stays; the crossing then touches the second only.
    const std::string start = path("three.dxf"), saved = path("erased.dxf");
    runScript("LINE\n10,10\n30,10\n\nLINE\n50,10\n90,10\n\nLINE\n10,60\n90,60\n\nZOOM\n0,0\n100,70\nSAVEAS\n" + start + "\n", {"--no-plugin"});
    WindowSession window(display_, folder_, {"--no-plugin", "--strict", "--open", start});
    ASSERT_TRUE(window.waitForPrompt("Command:")) << window.errors();
    window.enter("ERASE");
    ASSERT_TRUE(window.waitForPrompt("Select objects"));
    window.dragFrom(window.pixelOf(5, 5), window.pixelOf(60, 20));
    ASSERT_TRUE(window.waitForPrompt("Select objects"));
    // The top line, picked and taken out again with Shift and a click.
    window.clickAt(window.pixelOf(50, 60));
    ASSERT_TRUE(window.waitForPrompt("Select objects"));
    window.xdotoolDo("keydown shift");
    window.clickAt(window.pixelOf(50, 60));
    window.xdotoolDo("keyup shift");
    ASSERT_TRUE(window.waitForPrompt("Select objects"));
    window.key("Return");
    ASSERT_TRUE(window.waitForPrompt("Command:"));
    window.enter("ERASE");
    ASSERT_TRUE(window.waitForPrompt("Select objects"));
    // Two clicks on nothing, right to left: a crossing.
    window.clickAt(window.pixelOf(70, 20));
    window.moveTo(window.pixelOf(60, 5));
    window.capture(path("crossing.png"));
    window.clickAt(window.pixelOf(60, 5));
    ASSERT_TRUE(window.waitForPrompt("Select objects"));
    window.key("Return");
    ASSERT_TRUE(window.waitForPrompt("Command:"));
    saveAs(window, saved);
    window.enter("QUIT");
    ASSERT_EQ(window.waitForExit(), 0) << window.output();
    EXPECT_EQ(entityKinds(fileText(saved)), (std::vector<std::string>{"LINE"}));
    EXPECT_THAT(window.output(), testing::HasSubstr("1 found, 1 removed"));
}

TEST_F(WindowTest, ThePluginsMenuIsAMenuOfTheWindowAndItsToggleHidesAndShowsIt)
{
    // The menu bar stands above the view: the view's top is below it while
    // the menu is there and at the window's top when it is gone.
    WindowSession window(display_, folder_, {"--strict"});
    ASSERT_TRUE(window.waitForPrompt("Command:")) << window.errors();
    const double withMenu = window.state().areaY;
    EXPECT_GT(withMenu, 0.0);
    // The Plotvik menu opened by a click on its title, "Hide menu" by its
    // mnemonic: the item runs PlotvikMenu.
    window.clickAt({static_cast<int>(window.state().areaX) + 20, static_cast<int>(withMenu / 2)});
    window.key("h");
    ASSERT_TRUE(window.waitForPrompt("Command:"));
    EXPECT_EQ(window.state().areaY, 0.0);
    window.enter("PlotvikMenu");
    ASSERT_TRUE(window.waitForPrompt("Command:"));
    EXPECT_EQ(window.state().areaY, withMenu);
}

} // namespace

// Ctrl+Z undoes the last command and Ctrl+Y redoes it, as U and REDO typed
// at the command line do.
TEST_F(WindowTest, CtrlZUndoesAndCtrlYRedoes)
{
    const std::string undone = path("undone.dxf"), redone = path("redone.dxf");
    WindowSession window(display_, folder_, {"--no-plugin", "--strict"});
    ASSERT_TRUE(window.waitForPrompt("Command:")) << window.errors();
    window.enter("LINE");
    ASSERT_TRUE(window.waitForPrompt("first point"));
    window.enter("10,10");
    ASSERT_TRUE(window.waitForPrompt("next point"));
    window.enter("40,30");
    ASSERT_TRUE(window.waitForPrompt("next point"));
    window.key("Return");
    ASSERT_TRUE(window.waitForPrompt("Command:"));
    window.key("ctrl+z");
    ASSERT_TRUE(window.waitForPrompt("Command:"));
    saveAs(window, undone);
    window.key("ctrl+y");
    ASSERT_TRUE(window.waitForPrompt("Command:"));
    saveAs(window, redone);
    window.enter("QUIT");
    ASSERT_EQ(window.waitForExit(), 0) << window.output() << window.errors();
    EXPECT_TRUE(entityKinds(fileText(undone)).empty());
    EXPECT_EQ(entityKinds(fileText(redone)), (std::vector<std::string>{"LINE"}));
    // Each names the step it undid or redid; the window's transcript shows
    // the keys' commands as typed ones.
    EXPECT_THAT(window.output(), testing::HasSubstr("Command: U\nLINE\nCommand: SAVEAS"));
    EXPECT_THAT(window.output(), testing::HasSubstr("Command: REDO\nLINE\nCommand: SAVEAS"));
}
