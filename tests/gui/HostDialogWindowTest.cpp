// The host's own modal windows in the window: a message box, the file
// chooser and the colour dialog, answered by clicks and keys and recorded
// as the lines a script gives them.

#include "WindowFixture.h"

namespace {

class HostDialogWindowTest : public WindowFixture {
protected:
    // The graph dialog open.
    static void openGraphDialog(WindowSession& window)
    {
        ASSERT_TRUE(window.waitForPrompt("Command:")) << window.errors();
        window.enter("Wykres");
        ASSERT_TRUE(window.waitForPrompt("Dialog 25000")) << window.output();
    }
    // A path typed into the location entry of the chooser once it shows,
    // a picture taken where one is asked for, then Enter.
    static void choose(WindowSession& window, const std::string& file, const std::string& picture = "")
    {
        ASSERT_TRUE(window.waitForPart("button Open", "Open")) << "the file chooser shows";
        window.key("ctrl+l");
        window.type(file);
        if (!picture.empty()) window.capture(picture);
        window.key("Return");
    }
};

// A path that is not there: the chooser's "File not found" box, its OK
// clicked; the chooser asks again and Escape cancels it.
TEST_F(HostDialogWindowTest, AMessageBoxIsAnsweredByAClickOnItsButton)
{
    const std::string record = path("box.scr"), missing = path("missing.csv");
    WindowSession window(display_, folder_, {"--strict", "--record", record});
    openGraphDialog(window);
    ASSERT_TRUE(window.click("control 25017")); // "Load from file"
    ASSERT_TRUE(window.waitForPrompt("file dialog")) << window.output();
    choose(window, missing);
    ASSERT_TRUE(window.waitForPrompt("message box")) << window.output();
    ASSERT_TRUE(window.waitForPart("button OK", "Open")) << "the box shows";
    window.capture(path("window-message-box.png"));
    ASSERT_TRUE(window.click("button OK", "Open"));
    ASSERT_TRUE(window.waitForPrompt("file dialog")) << window.output();
    ASSERT_TRUE(window.waitForPart("button Open", "Open")) << "the file chooser shows again";
    window.key("Escape");
    ASSERT_TRUE(window.waitForPrompt("Dialog 25000")) << window.output();
    ASSERT_TRUE(window.click("control 2")); // "Close"
    ASSERT_TRUE(window.waitForPrompt("Command:")) << window.output();
    quit(window);

    const std::string script = fileText(record);
    EXPECT_THAT(script, testing::HasSubstr("@file " + missing + "\n@msgbox OK\n@file *cancel*\n@click 2\n")) << script;
    EXPECT_THAT(window.output(), testing::HasSubstr("File not found.")) << "the box the chooser showed";
}

// A file chosen in the chooser and a colour picked from the palette: the
// graph drawn has the file's points in that colour, and the record
// replayed headless draws the same.
TEST_F(HostDialogWindowTest, AFileChosenAndAColourPickedDrawTheirGraph)
{
    const std::string record = path("graph.scr"), data = path("points.csv"), saved = path("graph.dxf");
    std::ofstream(data) << "1;2\n3;5\n6;4\n";
    WindowSession window(display_, folder_, {"--strict", "--record", record});
    openGraphDialog(window);
    ASSERT_TRUE(window.click("control 25017")); // "Load from file"
    ASSERT_TRUE(window.waitForPrompt("file dialog")) << window.output();
    choose(window, data, path("window-file-chooser.png"));
    ASSERT_TRUE(window.waitForPrompt("Dialog 25000")) << window.output();
    ASSERT_TRUE(window.click("control 25012")); // the series' colour
    ASSERT_TRUE(window.waitForPrompt("colour dialog")) << window.output();
    ASSERT_TRUE(window.click("color 5", "Select Color"));
    window.capture(path("window-colour-dialog.png"));
    ASSERT_TRUE(window.click("button OK", "Select Color"));
    ASSERT_TRUE(window.waitForPrompt("Dialog 25000")) << window.output();
    ASSERT_TRUE(window.click("control 25022")); // "Draw graph"
    ASSERT_TRUE(window.waitForPrompt("insertion point")) << window.output();
    window.enter("0,0");
    ASSERT_TRUE(window.waitForPrompt("Dialog 25000")) << window.output();
    ASSERT_TRUE(window.click("control 2")); // "Close"
    ASSERT_TRUE(window.waitForPrompt("Command:")) << window.output();
    saveAs(window, saved);
    quit(window);

    const std::string script = fileText(record);
    for (const std::string& line : {"@click 25017\n@file " + data + "\n", std::string("@click 25012\n@color 5\n")})
        EXPECT_THAT(script, testing::HasSubstr(line)) << script;
    const std::string drawn = fileText(saved);
    EXPECT_THAT(drawn, testing::HasSubstr(" 62\n5\n100\nAcDb3dPolyline\n")) << "the series drawn in colour 5";

    std::filesystem::rename(saved, path("window.dxf"));
    Run replay = runScript(script);
    ASSERT_EQ(replay.exitCode, 0) << replay.output;
    EXPECT_EQ(fileText(saved), drawn);
}

} // namespace
