// The keyboard of a dialog window beyond Tab: Shift+Tab and Alt with a
// caption's letter, pressed on the virtual display's keyboard, reach the
// dialog as the real system's keys, are recorded as the dialog lines that
// press them, and the record replays headless to the same result.

#include "WindowFixture.h"

namespace {

class DialogKeysWindowTest : public WindowFixture {
protected:
    // The test application, loaded by typing ZRXLOAD and its file.
    void loadTestApp(WindowSession& window)
    {
        ASSERT_TRUE(window.waitForPrompt("Command:")) << window.errors();
        window.enter("ZRXLOAD");
        ASSERT_TRUE(window.waitForPrompt("Application file to load"));
        window.enter(binary("TestApp.zrx"));
        ASSERT_TRUE(window.waitForPrompt("Command:")) << window.output();
    }
};

// The test application's KeysDialog: the focus starts on Name; its tab
// stops are Name, Flag, Apply, two edits, OK and Cancel.
TEST_F(DialogKeysWindowTest, ShiftTabAndAltLettersWorkTheDialogAndTheirRecordReplays)
{
    const std::string record = path("keys.scr");
    WindowSession window(display_, folder_, {"--strict", "--record", record});
    ASSERT_NO_FATAL_FAILURE(loadTestApp(window));
    window.enter("KeysDialog");
    ASSERT_TRUE(window.waitForPrompt("Dialog 700")) << window.output();
    // Back from Apply to Flag, ticked by Space; Name by its label's
    // letter; Apply and OK by theirs.
    for (const char* key : {"Tab", "Tab", "shift+Tab", "space", "alt+n"}) {
        window.key(key);
        ASSERT_TRUE(window.waitForPrompt("Dialog 700")) << key << "\n" << window.output();
    }
    window.type("xy");
    ASSERT_TRUE(window.waitForPrompt("Dialog 700"));
    window.key("alt+a");
    ASSERT_TRUE(window.waitForPrompt("Dialog 700")) << window.output();
    window.capture(path("keys-dialog-window.png"));
    window.key("alt+o");
    ASSERT_TRUE(window.waitForPrompt("Command:")) << window.output();
    window.enter("QUIT");
    ASSERT_EQ(window.waitForExit(), 0) << window.output() << window.errors();

    const std::string output = window.output();
    EXPECT_THAT(output, testing::HasSubstr("Keys: name=xy flag=1 first= second=")) << output;
    EXPECT_EQ(count(output, "Applied."), 1u) << output;
    const std::string script = fileText(record);
    EXPECT_THAT(script, testing::HasSubstr("@dialog 700\n@key Tab\n@key Tab\n@key Shift+Tab\n@key Space\n@key Alt+N\n"
                                           "@type x\n@type y\n@key Alt+A\n@key Alt+O\n"))
        << script;

    Run replay = runScript(script);
    ASSERT_EQ(replay.exitCode, 0) << replay.output;
    EXPECT_THAT(replay.output, testing::HasSubstr("Keys: name=xy flag=1 first= second=")) << replay.output;
    EXPECT_EQ(count(replay.output, "Applied."), 1u) << replay.output;
}

// A message box's Yes and No mark their first letters, as the system's
// do: Alt+N answers No.
TEST_F(DialogKeysWindowTest, AMessageBoxIsAnsweredByAltAndTheLetterOfItsButton)
{
    const std::string record = path("asked.scr");
    WindowSession window(display_, folder_, {"--strict", "--record", record});
    ASSERT_NO_FATAL_FAILURE(loadTestApp(window));
    window.enter("AskYesNo");
    ASSERT_TRUE(window.waitForPrompt("message box")) << window.output();
    ASSERT_TRUE(window.waitForPart("button No", "TestApp")) << "the message box shows";
    window.key("alt+n");
    ASSERT_TRUE(window.waitForPrompt("Command:")) << window.output();
    window.enter("QUIT");
    ASSERT_EQ(window.waitForExit(), 0) << window.output() << window.errors();
    EXPECT_THAT(fileText(record), testing::HasSubstr("AskYesNo\n@msgbox No\n"));
}

} // namespace
