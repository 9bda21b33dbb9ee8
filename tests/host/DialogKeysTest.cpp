// The keyboard of a dialog beyond Tab, Enter and Escape, through the
// host's dialog lines: Shift+Tab moves the focus backwards, Alt and a
// letter go to the control whose caption marks the letter with "&". The
// test application's KeysDialog prints what was entered when OK closes it
// and "Applied." each time its Apply button is pressed.

#include "CadHostTest.h"

namespace {

using ::testing::HasSubstr;

class DialogKeysTest : public CadHostTest {
protected:
    Run keysDialog(const std::string& lines, bool strict = true)
    {
        const std::string script = "ZRXLOAD\n" + binary("TestApp.zrx") + "\nKeysDialog\n@dialog 700\n" + lines;
        return strict ? runScript(script) : runScriptWithErrors(script);
    }
};

// The tab order: Name, Flag, Apply, the two edits either side of "Fish &&
// &chips", OK, Cancel; the focus starts on Name.
TEST_F(DialogKeysTest, ShiftTabAndAltLettersMoveTheFocusAndPressButtonsAsTheirCaptionsSay)
{
    struct Case {
        const char* what;
        const char* lines;
        const char* printed;
        int applied;
    } cases[] = {
        {"Shift+Tab goes back from Apply to Flag", "@key Tab\n@key Tab\n@key Shift+Tab\n@key Space\n@click \"OK\"\n",
         "name= flag=1 first= second=", 0},
        {"Shift+Tab from the first stop goes round to the last ones", "@key Shift+Tab\n@key Shift+Tab\n@key Shift+Tab\n@type z\n@click \"OK\"\n",
         "name= flag=0 first= second=z", 0},
        {"a label gives the focus to the control after it", "@key Tab\n@key Alt+N\n@type ab\n@click \"OK\"\n",
         "name=ab flag=0 first= second=", 0},
        {"a check box is ticked, in either case of the letter", "@key Alt+F\n@key Alt+f\n@key Alt+F\n@click \"OK\"\n",
         "name= flag=1 first= second=", 0},
        {"a push button is pressed each time", "@key Alt+A\n@key Alt+A\n@click \"OK\"\n", "name= flag=0 first= second=", 2},
        {"\"&&\" shows an \"&\" and marks nothing; \"&c\" after it does", "@key Alt+C\n@type q\n@click \"OK\"\n",
         "name= flag=0 first= second=q", 0},
        {"OK by its letter closes the dialog", "@type n\n@key Alt+O\n", "name=n flag=0 first= second=", 0},
        {"a letter no caption marks does nothing", "@key Alt+Z\n@type y\n@click \"OK\"\n", "name=y flag=0 first= second=", 0},
    };
    for (const Case& c : cases) {
        Run run = keysDialog(c.lines);
        EXPECT_EQ(run.exitCode, 0) << c.what << "\n" << run.output;
        EXPECT_THAT(run.output, HasSubstr(std::string("Keys: ") + c.printed)) << c.what << "\n" << run.output;
        EXPECT_EQ(count(run.output, "Applied."), static_cast<std::size_t>(c.applied)) << c.what << "\n" << run.output;
    }
}

TEST_F(DialogKeysTest, ShowReadsCaptionsWithoutTheirMarksAndAKeyLineSaysWhatAltTakes)
{
    Run run = keysDialog("@show\n@key Alt+Tab\n@click \"OK\"\n", false);
    EXPECT_THAT(run.output, HasSubstr("text          Name:\n"));
    EXPECT_THAT(run.output, HasSubstr("text          Fish & chips\n"));
    EXPECT_EQ(run.exitCode, 3) << run.output;
    ASSERT_FALSE(run.errors.empty()) << run.output;
    EXPECT_THAT(run.errors.front(), HasSubstr("test.scr:6: expected a key name (Enter, Escape, Tab"));
    EXPECT_THAT(run.errors.front(), HasSubstr("Alt+ and a letter or a digit in dialog 700 (not Alt+Tab)"));
}

} // namespace
