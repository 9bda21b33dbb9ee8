/*
 * Lets scripted lines press the buttons of MessageBox and checks which button code comes back.
 * Each test loads its lines into the shared UserActions, opens a box and looks at the result, at
 * the lines still waiting or at the transcript. A box without an answer takes its default button,
 * but in strict mode it throws a ScriptError instead. The script must be loaded before the box is
 * opened.
 */
#include "ProcessState.h"
#include "windows.h"

#include "ui/Transcript.h"
#include "ui/UserActions.h"

#include <gtest/gtest.h>

namespace {

class MessageBoxAnswers : public ::testing::Test {
protected:
    // Script and transcript are shared instances, so what one test leaves in them could otherwise
    // decide the next.
    void SetUp() override { resetProcessState(); }
};

TEST_F(MessageBoxAnswers, ScriptAnswerPicksTheButton)
{
    struct Case {
        const char* script;
        UINT type;
        int expected;
    };
    // The answer is matched to a button's caption without regard to case: "yes" gives IDYES.
    const Case cases[] = {
        {"@msgbox No\n", MB_YESNO, IDNO},
        {"@msgbox yes\n", MB_YESNOCANCEL, IDYES},
        {"@msgbox Cancel\n", MB_OKCANCEL, IDCANCEL},
        {"@msgbox OK\n", MB_OK | MB_ICONERROR, IDOK},
    };
    for (const auto& c : cases) {
        ui::UserActions::instance().useText(c.script, "test.scr");
        EXPECT_EQ(MessageBox(nullptr, "Question?", "Caption", c.type), c.expected) << c.script;
    }
}

TEST_F(MessageBoxAnswers, SilentScriptTakesTheDefaultButton)
{
    // With no line to take, the type alone decides: the first button, Yes, or with MB_DEFBUTTON2
    // the second, No.
    ui::UserActions::instance().useText("", "test.scr");
    EXPECT_EQ(MessageBox(nullptr, "Sure?", "Caption", MB_YESNO), IDYES);
    EXPECT_EQ(MessageBox(nullptr, "Sure?", "Caption", MB_YESNO | MB_DEFBUTTON2), IDNO);
    // A command line that follows is not an answer and stays for its taker.
    ui::UserActions::instance().useText("LINE\n", "test.scr");
    EXPECT_EQ(MessageBox(nullptr, "Done", "Caption", MB_OK), IDOK);
    // A fatal check, because the next line dereferences the pointer.
    ASSERT_NE(ui::UserActions::instance().peek(), nullptr);
    EXPECT_EQ(ui::UserActions::instance().peek()->text, "LINE");
}

TEST_F(MessageBoxAnswers, TranscriptShowsCaptionIconTextAndButtons)
{
    ui::UserActions::instance().useText("", "test.scr");
    // No button flag is given, and MB_OK is zero, so the box has just the OK button that is looked
    // for below.
    MessageBox(nullptr, "Access is denied.\r\n", "Registry", MB_ICONERROR);
    const std::string& shown = ui::Transcript::instance().text();
    EXPECT_NE(shown.find("[Message box \"Registry\", error] Access is denied."), std::string::npos) << shown;
    EXPECT_NE(shown.find("buttons: OK"), std::string::npos) << shown;
}

TEST_F(MessageBoxAnswers, ButtonTheBoxDoesNotHaveIsAScriptError)
{
    ui::UserActions::instance().useText("@msgbox Retry\n", "test.scr");
    EXPECT_THROW(MessageBox(nullptr, "Sure?", "Caption", MB_YESNO), ui::ScriptError);
}

TEST_F(MessageBoxAnswers, InStrictModeAnUnansweredBoxIsAScriptErrorNamingTheLineAndTheBox)
{
    struct Case {
        const char* script;
        const char* message;
    };
    const Case cases[] = {
        {"LINE\n", "test.scr:1: message box \"Caption\" opened, but the script does not answer it (expected \"@msgbox ...\", got \"LINE\")"},
        {"", "the end of the script: message box \"Caption\" opened, but the script does not answer it"},
    };
    // The mode belongs to the shared instance and outlasts each useText, so setting it once covers
    // the loop and the answered box after it.
    ui::UserActions::instance().setStrict(true);
    for (const Case& c : cases) {
        ui::UserActions::instance().useText(c.script, "test.scr");
        try {
            MessageBox(nullptr, "Sure?", "Caption", MB_YESNO);
            ADD_FAILURE() << "the box passed unanswered: " << c.script;
        } catch (const ui::ScriptError& e) {
            // Finding the text at position 0 makes this a prefix test; the message may go on after
            // the expected part.
            EXPECT_EQ(std::string(e.what()).rfind(c.message, 0), 0u) << e.what();
        }
    }
    ui::UserActions::instance().useText("@msgbox No\n", "test.scr");
    EXPECT_EQ(MessageBox(nullptr, "Sure?", "Caption", MB_YESNO), IDNO) << "an answered box is fine";
    // Strict mode would turn the silent boxes of other tests into errors.
    ui::UserActions::instance().setStrict(false);
}

} // namespace
