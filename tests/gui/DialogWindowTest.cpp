// The plug-in's dialogs as windows of the screen over the drawing window:
// clicked and typed into as a person works them, hidden for a pick in the
// drawing and shown again, and recorded as the dialog lines that replay
// the session headless to the same drawing.

#include "WindowFixture.h"

namespace fs = std::filesystem;

namespace {

class DialogWindowTest : public WindowFixture {};

// Oznacz by clicks and keys: the prefix typed into its edit, "Mark", a
// point clicked in the drawing while the dialog is hidden, Escape, and
// "Close" in the dialog shown again.
TEST_F(DialogWindowTest, TheMarkingDialogIsWorkedByClicksAndItsRecordReplaysToTheSameDrawing)
{
    const std::string saved = path("marked.dxf"), record = path("marked.scr");
    WindowSession window(display_, folder_, {"--strict", "--record", record});
    ASSERT_TRUE(window.waitForPrompt("Command:")) << window.errors();
    window.enter("Oznacz");
    ASSERT_TRUE(window.waitForPrompt("Dialog 25007")) << window.output();
    ASSERT_TRUE(window.click("control 25058")); // the prefix edit
    ASSERT_TRUE(window.waitForPrompt("Dialog 25007"));
    window.type("P");
    ASSERT_TRUE(window.waitForPrompt("Dialog 25007"));
    ASSERT_TRUE(window.click("control 1")); // "Mark"
    ASSERT_TRUE(window.waitForPrompt("Pick point")) << window.output();
    window.clickAt(window.pixelOf(10, 20));
    ASSERT_TRUE(window.waitForPrompt("Pick point"));
    window.key("Escape");
    ASSERT_TRUE(window.waitForPrompt("Dialog 25007")) << window.output();
    window.capture(path("marking-dialog-window.png"));
    ASSERT_TRUE(window.click("control 2")); // "Close"
    ASSERT_TRUE(window.waitForPrompt("Command:")) << window.output();
    saveAs(window, saved);
    quit(window);

    const std::string script = fileText(record);
    for (const char* line : {"Oznacz\n@dialog 25007\n@click 25058\n@type P\n@click 1\n", "*cancel*\n@click 2\n"})
        EXPECT_THAT(script, testing::HasSubstr(line)) << script;
    const std::string drawn = fileText(saved);
    EXPECT_THAT(drawn, testing::HasSubstr("P1 \\Px = ")) << "the label has the prefix typed";

    // Replayed headless and strict, it saves the same drawing byte for byte.
    fs::rename(saved, path("window.dxf"));
    Run replay = runScript(script);
    ASSERT_EQ(replay.exitCode, 0) << replay.output;
    EXPECT_EQ(fileText(saved), drawn);
}

} // namespace
