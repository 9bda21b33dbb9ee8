// The README's first graph done in the window as a person does it, by
// clicks and keys only: the command typed, the column separator set, the
// file chosen in the file chooser, the header's row selected and removed,
// "Draw graph", the insertion point clicked, the dialog closed. Every
// click lands where the window's own layout puts the control.

#include "WindowFixture.h"

namespace fs = std::filesystem;

namespace {

class FirstGraphWindowTest : public WindowFixture {};

TEST_F(FirstGraphWindowTest, TheReadmeFirstGraphByClicksSavesTheScriptedDrawingAndItsRecordReplaysToIt)
{
    const std::string record = path("first-graph.scr"), saved = path("first-graph.dxf");
    const std::string data = std::string(PLOTVIK_SOURCE_DIR) + "/examples/first-graph/temperatures.csv";
    WindowSession window(display_, folder_, {"--strict", "--record", record});
    ASSERT_TRUE(window.waitForPrompt("Command:")) << window.errors();
    window.enter("Wykres");
    ASSERT_TRUE(window.waitForPrompt("Dialog 25000")) << window.output();

    // The "Column" box holds ';': the caret to its end, the ';' rubbed
    // out, ',' typed.
    ASSERT_TRUE(window.click("control 25054"));
    ASSERT_TRUE(window.waitForPrompt("Dialog 25000"));
    for (const char* key : {"End", "BackSpace"}) {
        window.key(key);
        ASSERT_TRUE(window.waitForPrompt("Dialog 25000"));
    }
    window.type(",");
    ASSERT_TRUE(window.waitForPrompt("Dialog 25000"));

    ASSERT_TRUE(window.click("control 25017")); // "Load from file"
    ASSERT_TRUE(window.waitForPrompt("file dialog")) << window.output();
    ASSERT_TRUE(window.waitForPart("button Open", "Open")) << "the file chooser shows";
    window.key("ctrl+l");
    window.type(data);
    window.key("Return");
    ASSERT_TRUE(window.waitForPrompt("Dialog 25000")) << window.output();

    // The header's row, a point at 0,0, selected by its first cell once
    // the list shows the file's rows, then "Remove selected".
    ASSERT_TRUE(window.waitForPart("cell 25009 14 0")) << "the list shows the 15 rows the file gave";
    ASSERT_TRUE(window.click("cell 25009 0 0"));
    ASSERT_TRUE(window.waitForPrompt("Dialog 25000"));
    ASSERT_TRUE(window.click("control 25019"));
    ASSERT_TRUE(window.waitForPrompt("Dialog 25000"));

    ASSERT_TRUE(window.click("control 25022")); // "Draw graph"
    ASSERT_TRUE(window.waitForPrompt("insertion point")) << window.output();
    // The pixel nearest to 0,0; the point is the one under it, with all
    // its digits.
    const auto pixel = window.pixelOf(0, 0);
    const std::string picked = pointLine(window.worldOf(pixel));
    window.clickAt(pixel);
    ASSERT_TRUE(window.waitForPrompt("Dialog 25000")) << window.output();
    window.capture(path("window-first-graph.png"));
    ASSERT_TRUE(window.click("control 2")); // "Close"
    ASSERT_TRUE(window.waitForPrompt("Command:")) << window.output();
    saveAs(window, saved);
    quit(window);

    const std::string script = fileText(record);
    for (const std::string& line : {std::string("Wykres\n@dialog 25000\n@click 25054\n@key End\n@key Back\n@type ,\n"),
                                    "@click 25017\n@file " + data + "\n@cell 25009 0 0\n@click 25019\n@click 25022\n" + picked + "\n@click 2\n"})
        EXPECT_THAT(script, testing::HasSubstr(line)) << script;
    const std::string drawn = fileText(saved);

    // The README's script, its insertion point the one clicked, run
    // headless from the repository's folder, saves the same drawing byte
    // for byte.
    fs::rename(saved, path("window.dxf"));
    std::string readme = fileText(std::string(PLOTVIK_SOURCE_DIR) + "/examples/first-graph.scr");
    ASSERT_NE(readme.find("\n0,0\n"), std::string::npos) << readme;
    readme.replace(readme.find("\n0,0\n"), 5, "\n" + picked + "\n");
    runIn_ = PLOTVIK_SOURCE_DIR;
    Run scripted = runScript(readme, {"--save", saved});
    ASSERT_EQ(scripted.exitCode, 0) << scripted.output;
    EXPECT_EQ(fileText(saved), drawn) << "the scripted drawing";

    // So does the record of the window's session, replayed headless and strict.
    fs::remove(saved);
    Run replay = runScript(script);
    ASSERT_EQ(replay.exitCode, 0) << replay.output;
    EXPECT_EQ(fileText(saved), drawn) << "the replayed drawing";
}

} // namespace
