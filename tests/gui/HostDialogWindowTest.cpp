// The host's own modal windows in the window: a message box, the file
// chooser and the colour dialog, answered by clicks and keys and recorded
// as the lines a script gives them.

#include "WindowFixture.h"

namespace {

class HostDialogWindowTest : public WindowFixture {
protected:
    // The graph dialog open; its buttons' middles in its window.
    static void openGraphDialog(WindowSession& window)
    {
        ASSERT_TRUE(window.waitForPrompt("Command:")) << window.errors();
        window.enter("Wykres");
        ASSERT_TRUE(window.waitForPrompt("Dialog 25000")) << window.output();
    }
    static constexpr std::pair<int, int> loadFromFile{461, 311}, colourButton{500, 91}, drawGraph{196, 469}, closeButton{512, 517};
    // A path typed into the location entry of the chooser once it shows,
    // a picture taken where one is asked for, then Enter.
    static void choose(WindowSession& window, const std::string& file, const std::string& picture = "")
    {
        (void)window.windowSize("Open");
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
    window.clickInWindow("Plotvik", loadFromFile);
    ASSERT_TRUE(window.waitForPrompt("file dialog")) << window.output();
    choose(window, missing);
    ASSERT_TRUE(window.waitForPrompt("message box")) << window.output();
    const auto [width, height] = window.windowSize("Open");
    window.capture(path("window-message-box.png"));
    window.clickInWindow("Open", {width - 14 - 40, height - 14 - 12}); // "OK", the last button
    ASSERT_TRUE(window.waitForPrompt("file dialog")) << window.output();
    (void)window.windowSize("Open");
    window.key("Escape");
    ASSERT_TRUE(window.waitForPrompt("Dialog 25000")) << window.output();
    window.clickInWindow("Plotvik", closeButton);
    ASSERT_TRUE(window.waitForPrompt("Command:")) << window.output();
    window.enter("QUIT");
    ASSERT_EQ(window.waitForExit(), 0) << window.output() << window.errors();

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
    window.clickInWindow("Plotvik", loadFromFile);
    ASSERT_TRUE(window.waitForPrompt("file dialog")) << window.output();
    choose(window, data, path("window-file-chooser.png"));
    ASSERT_TRUE(window.waitForPrompt("Dialog 25000")) << window.output();
    window.clickInWindow("Plotvik", colourButton); // the series' colour
    ASSERT_TRUE(window.waitForPrompt("colour dialog")) << window.output();
    // Colour 5 in the row of 1..9 under the 240 (cells 20 wide, 2 apart,
    // the palette 16 in from the window's edge and 184 down).
    window.clickInWindow("Select Color", {16 + 4 * 22 + 10, 16 + 166 + 10});
    const auto [width, height] = window.windowSize("Select Color");
    window.capture(path("window-colour-dialog.png"));
    window.clickInWindow("Select Color", {width - 8 - 80 - 8 - 40, height - 8 - 12}); // "OK"
    ASSERT_TRUE(window.waitForPrompt("Dialog 25000")) << window.output();
    window.clickInWindow("Plotvik", drawGraph);
    ASSERT_TRUE(window.waitForPrompt("insertion point")) << window.output();
    window.enter("0,0");
    ASSERT_TRUE(window.waitForPrompt("Dialog 25000")) << window.output();
    window.clickInWindow("Plotvik", closeButton);
    ASSERT_TRUE(window.waitForPrompt("Command:")) << window.output();
    saveAs(window, saved);
    window.enter("QUIT");
    ASSERT_EQ(window.waitForExit(), 0) << window.output() << window.errors();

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
