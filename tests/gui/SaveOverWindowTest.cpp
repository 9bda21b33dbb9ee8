// Saving over a file that is there, in the window: the file chooser asks
// whether to replace it, and the dialog's own "Confirm Save As" takes
// that answer instead of asking again; the record holds the answer as the
// line a script gives, so it replays headless.

#include "WindowFixture.h"

#include <fstream>

namespace {

class SaveOverWindowTest : public WindowFixture {};

TEST_F(SaveOverWindowTest, TheChooserAsksOnceAndTheRecordAnswersTheDialogsQuestion)
{
    const std::string record = path("saved-over.scr"), points = path("points.csv");
    std::ofstream(points) << "an older file\n";
    WindowSession window(display_, folder_, {"--strict", "--record", record});
    ASSERT_TRUE(window.waitForPrompt("Command:")) << window.errors();
    window.enter("Wykres");
    ASSERT_TRUE(window.waitForPrompt("Dialog 25000")) << window.output();
    ASSERT_TRUE(window.click("control 25018")); // "Save to file"
    ASSERT_TRUE(window.waitForPrompt("file dialog")) << window.output();
    ASSERT_TRUE(window.waitForPart("button Save")) << "the file chooser shows";
    window.key("ctrl+a");
    window.type(points);
    window.key("Return");
    // The chooser's question, answered by a click on "Replace": that one
    // answer takes the dialog back to its prompt, the dialog's own
    // question answered with it.
    ASSERT_TRUE(window.click("button Replace")) << "the chooser asks whether to replace the file";
    ASSERT_TRUE(window.waitForPrompt("Dialog 25000")) << window.output();
    ASSERT_TRUE(window.click("control 2")); // "Close"
    ASSERT_TRUE(window.waitForPrompt("Command:")) << window.output();
    window.enter("QUIT");
    ASSERT_EQ(window.waitForExit(), 0) << window.output() << window.errors();

    const std::string saved = fileText(points), script = fileText(record);
    EXPECT_NE(saved, "an older file\n") << "the file is replaced";
    EXPECT_THAT(script, testing::HasSubstr("@click 25018\n@file " + points + "\n@msgbox Yes\n@click 2\n")) << script;
    EXPECT_THAT(window.output(), testing::HasSubstr("[Message box \"Confirm Save As\", warning] points.csv already exists."));

    // Headless and strict, the record answers the dialog's question itself.
    std::ofstream(points) << "an older file\n";
    Run replay = runScript(script);
    ASSERT_EQ(replay.exitCode, 0) << replay.output;
    EXPECT_EQ(fileText(points), saved);
}

} // namespace
