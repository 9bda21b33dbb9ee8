// Dialogs from templates, run modally on the lines of the user-action
// stream: data exchange both ways, its failures, the dialog keyboard, the
// close box, the end of the stream and the script errors of dialog lines.

#include "TestDialogs.h"
#include "WindowFixture.h"

#include <functional>
#include <stdexcept>

namespace {

// Each test puts a script into the shared action stream, builds a dialog and calls DoModal, which
// takes the lines one after another as if a person acted. What came of it is then read from the
// dialog's members, the transcript or the list of errors. The script must be loaded before
// DoModal, because the modal loop has no other source of input here. The stream and the transcript
// are single instances that outlive a test's dialog, so some tests clear them by hand.
class DialogTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        // The module is a member, so it has been built before SetUp runs; a fatal failure here
        // makes the test framework skip the test body instead of opening dialogs without
        // templates.
        ASSERT_TRUE(module.ok());
    }
    // The name is what error messages carry, with lines counted from 1: after an opening "@dialog
    // 100" the next line is reported as test.scr:2.
    static void script(const char* text) { ui::UserActions::instance().useText(text, "test.scr"); }
    static const std::string& transcript() { return ui::Transcript::instance().text(); }

    mfc::ResourceModule module{"Test.zrx", testDialogScript(), testDialogHeader()};
};

TEST_F(DialogTest, TemplateUnitsBecomePixelsWithTheFixedBaseUnit)
{
    TestPage page;
    CWnd parent;
    plainWindow(parent, CRect(0, 0, 400, 300));
    ASSERT_TRUE(page.Create(IDD_PAGE, &parent));
    CRect rect;
    page.GetClientRect(rect);
    EXPECT_EQ(rect, CRect(0, 0, 150, 65)); // 100 x 40 units: 100*6/4, 40*13/8
    CWnd* edit = page.GetDlgItem(IDC_PAGE_EDIT);
    // This gives screen coordinates. They can be compared with the template's units only because
    // the parent stands at 0,0 and the page in its corner.
    edit->GetWindowRect(rect);
    EXPECT_EQ(rect, CRect(6, 6, 96, 29)); // 4,4 60x14 units: 6,6 (4*13/8 = 6.5) to 64*6/4, 18*13/8 = 29.25
    EXPECT_EQ(page.initialised, 1);
    EXPECT_FALSE(page.IsWindowVisible()) << "a page without WS_VISIBLE waits to be shown";
    page.SetDlgItemText(IDC_PAGE_EDIT, "set");
    CString text;
    EXPECT_EQ(page.GetDlgItemText(IDC_PAGE_EDIT, text), 3);
    EXPECT_EQ(text, "set");
}

TEST_F(DialogTest, OkReadsEveryFieldBackFromTheControls)
{
    // The name starts as "first", so End and "-second" give "first-second". The count starts as 3,
    // so Home and one Delete empty its edit before 42 is typed.
    script("@dialog 100\n"
           "@click 101\n@key End\n@type -second\n"
           "@click 102\n@key Home\n@key Delete\n@type 42\n"
           "@tick \"Flag\"\n"
           "@select 105 two\n"
           "@click \"OK\"\n");
    TestDialog dialog;
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.name, "first-second");
    EXPECT_EQ(dialog.count, 42);
    EXPECT_EQ(dialog.flag, 1);
    EXPECT_EQ(dialog.choice, 2);
    EXPECT_EQ(dialog.initialised, 1);
    EXPECT_EQ(dialog.m_hWnd, nullptr) << "DoModal destroys the window";
    EXPECT_EQ(dialog.choices.m_hWnd, nullptr) << "and the bound control goes with it";
}

// "@text" replaces the whole text of an edit, as a person selecting it and
// typing over it; text in double quotes keeps its blanks, with "@type" too.
TEST_F(DialogTest, TextLinesReplaceTheWholeTextOfAnEditAndQuotesKeepBlanks)
{
    // The lines of a case run between the opening of the dialog and its OK. The name starts as
    // "first": the quoted " a " gives "first a ", while the unquoted b loses the blanks on both
    // sides and gives "firstb".
    struct Case {
        const char* lines;
        const char* name;
    } cases[] = {
        {"@text 101 second\n", "second"},
        {"@text \"first\" x\n", "x"}, // an edit is also named by its text
        {"@text 101 \"  two words \"\n", "  two words "},
        {"@text 101\n", ""},
        {"@click 101\n@key End\n@type \" a \"\n", "first a "},
        {"@click 101\n@key End\n@type  b \n", "firstb"},
        {"@text 101 \"\"\n", ""},
    };
    for (const Case& c : cases) {
        script((std::string("@dialog 100\n") + c.lines + "@click \"OK\"\n").c_str());
        // A new dialog for each case brings the name back to "first"; the cases that append or
        // that find the edit by its text depend on it.
        TestDialog dialog;
        EXPECT_EQ(dialog.DoModal(), IDOK) << c.lines;
        EXPECT_EQ(dialog.name, c.name) << c.lines;
    }
    // Control 104 is the check box, so the line is refused and the dialog stays open; "@close" is
    // there to end it.
    script("@dialog 100\n@text 104 x\n@close\n");
    TestDialog dialog;
    dialog.DoModal();
    EXPECT_THAT(takeErrors(), ::testing::ElementsAre(::testing::HasSubstr("test.scr:2: expected an edit, not control 104 in dialog 100")))
        << transcript();
}

TEST_F(DialogTest, TextThatDoesNotConvertIsReportedAndTheFocusGoesBackToItsControl)
{
    struct Case {
        const char* lines;
        const char* message;
    };
    // The first two texts do not convert at all. The third does, but 1001 lies above the upper
    // bound of 1000, so it is the range check that refuses it.
    const Case cases[] = {
        {"@click 102\n@key End\n@type x\n", "Please enter an integer."},
        {"@click 103\n@key End\n@type abc\n", "Please enter a number."},
        {"@click 103\n@key Home\n@key Delete\n@key Delete\n@key Delete\n@type 1001\n",
         "Please enter a number between 0.001 and 1000."},
    };
    for (const Case& c : cases) {
        // Without this, a message left by an earlier case could satisfy the search below.
        ui::Transcript::instance().clear();
        // Enter presses OK, the exchange fails and opens a message box, and "@msgbox OK" answers
        // that. The dialog is then still open, so "@close" ends it and the result is IDCANCEL.
        script((std::string("@dialog 100\n") + c.lines + "@key Enter\n@msgbox OK\n@close\n").c_str());
        TestDialog dialog;
        EXPECT_EQ(dialog.DoModal(), IDCANCEL) << c.lines;
        EXPECT_NE(transcript().find(c.message), std::string::npos) << transcript();
        // 3 is the value the count starts with. In the first case its edit holds "3x", which does
        // not convert, so the member keeps its old value.
        EXPECT_EQ(dialog.count, 3) << "nothing after the failure is read: " << c.lines;
    }
}

TEST_F(DialogTest, AFailedExchangeKeepsTheDialogOpenWithTheFocusOnTheWholeTextOfTheControl)
{
    // After the failure the focus is back on the count with all of its text
    // selected, so what is typed next replaces it.
    script("@dialog 100\n@click 102\n@type x\n@click \"OK\"\n@msgbox OK\n@type 7\n@click \"OK\"\n");
    TestDialog dialog;
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_NE(transcript().find("Please enter an integer."), std::string::npos);
    // Had the old text stayed, the x would still be in the edit and the second OK would fail as
    // the first did.
    EXPECT_EQ(dialog.count, 7);
}

TEST_F(DialogTest, EnterPressesTheDefaultButtonAndEscapeTheCancelButton)
{
    // The focus is in an edit, not on a button, so both keys have to reach OK and Cancel through
    // the dialog's own keyboard handling.
    script("@dialog 100\n@click 101\n@key Enter\n");
    TestDialog ok;
    EXPECT_EQ(ok.DoModal(), IDOK);

    script("@dialog 100\n@click 101\n@key Escape\n");
    TestDialog cancel;
    EXPECT_EQ(cancel.DoModal(), IDCANCEL);
    EXPECT_EQ(cancel.name, "first");
}

TEST_F(DialogTest, AKeyboardFilterThatClearsTheKeyCodeNeutralisesEnterAndEscape)
{
    script("@dialog 100\n@click 101\n@key Enter\n@key Escape\n@type !\n@click \"OK\"\n");
    TestDialog dialog;
    // Without the filter, Enter would already end the dialog on the third line, with the name
    // still "first" and the remaining lines not taken.
    dialog.swallowEnterAndEscape = true;
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.name, "first!") << "neither key closed the dialog nor typed a character";
}

// Without strict mode (with it the end of the script is an error).
TEST_F(DialogTest, TheEndOfTheStreamClosesTheDialogAsByItsCloseBox)
{
    // Strictness is a setting of the shared stream, so it holds for both dialogs of this test.
    ui::UserActions::instance().setStrict(false);
    script("@dialog 100\n@type ignored\n");
    TestDialog dialog;
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_NE(transcript().find("closed by its close box"), std::string::npos);

    // A dialog that refuses the close box is ended all the same.
    script("@dialog 100\n");
    TestDialog stubborn;
    // The refusal leads to a different transcript entry, "did not close", though the caller sees
    // the same IDCANCEL as for a dialog that closes willingly.
    stubborn.refuseToClose = true;
    EXPECT_EQ(stubborn.DoModal(), IDCANCEL);
    EXPECT_NE(transcript().find("did not close"), std::string::npos);
}

TEST_F(DialogTest, ALineTheDialogCannotDoIsAnErrorNamingTheLineAndTheDialogAndTheDialogStaysOpen)
{
    script("@dialog 100\n"
           "@click 999\n"
           "@select 105 seven\n"
           "@tick \"OK\"\n"
           "LINE\n"
           "@key Hyper\n"
           "@click \"OK\"\n");
    TestDialog dialog;
    EXPECT_EQ(dialog.DoModal(), IDOK) << "the last line still reached the dialog";
    using ::testing::HasSubstr;
    // ElementsAre demands exactly these five errors in this order, so a line reported twice or a
    // further error would fail the test too.
    EXPECT_THAT(takeErrors(), ::testing::ElementsAre(HasSubstr("test.scr:2: expected a visible control 999 in dialog 100"),
                                                     HasSubstr("test.scr:3: expected an item \"seven\" of combo box 105 in dialog 100"),
                                                     HasSubstr("test.scr:4: expected a check box, not control 1 in dialog 100"),
                                                     HasSubstr("test.scr:5: expected an action in the open dialog 100"),
                                                     HasSubstr("test.scr:6: expected a key name")))
        << transcript();
}

TEST_F(DialogTest, ADialogNamedByTheScriptMustBeTheOneThatOpens)
{
    script("@dialog 101\n@click \"OK\"\n");
    TestDialog dialog;
    try {
        dialog.DoModal();
        FAIL() << "the wrong dialog opened without an error";
    } catch (const ui::ScriptError& e) {
        EXPECT_STREQ(e.what(), "test.scr:1: expected the dialog that opened here, \"@dialog 100\", got \"@dialog 101\"");
    }
    EXPECT_EQ(dialog.m_hWnd, nullptr);
    EXPECT_EQ(ui::UserActions::instance().whereNext(), "test.scr:2") << "the lines for the dialog are not taken";
    // The untaken click would otherwise stay in the stream, which lives on after this test.
    ui::UserActions::instance().clear();
}

TEST_F(DialogTest, InStrictModeADialogTheScriptDoesNotNameIsAnError)
{
    // The test does not switch strict mode on; it relies on the mode being on already when the
    // body starts.
    script("@click \"OK\"\n");
    TestDialog dialog;
    try {
        dialog.DoModal();
        FAIL() << "an unexpected dialog passed";
    } catch (const ui::ScriptError& e) {
        EXPECT_NE(std::string(e.what()).find("test.scr:1: dialog 100 opened, but the script does not answer it"),
                  std::string::npos) << e.what();
    }
    EXPECT_EQ(ui::UserActions::instance().whereNext(), "test.scr:1") << "the line is not taken";
    ui::UserActions::instance().clear();
}

TEST_F(DialogTest, InStrictModeADialogLeftOpenAtTheEndIsAnError)
{
    // The stream runs out after "@type x" with the dialog still open. In strict mode that throws
    // out of DoModal, where the lenient mode would close the dialog and return IDCANCEL.
    script("@dialog 100\n@type x\n");
    TestDialog dialog;
    EXPECT_THROW(dialog.DoModal(), ui::ScriptError);
    EXPECT_EQ(dialog.m_hWnd, nullptr) << "the window is gone after the error";
}

TEST_F(DialogTest, AModelessPageIsAChildOfItsParentAndDiesWithIt)
{
    CWnd parent;
    plainWindow(parent, CRect(0, 0, 400, 300));
    TestPage page;
    ASSERT_TRUE(page.Create(IDD_PAGE, &parent));
    EXPECT_EQ(page.GetParent(), &parent);
    page.ShowWindow(SW_SHOW);
    EXPECT_TRUE(page.IsWindowVisible());
    // The page object outlives its window here; the null handle shows that it was detached when
    // the parent took the window down.
    parent.DestroyWindow();
    EXPECT_EQ(page.m_hWnd, nullptr);
}

TEST_F(DialogTest, AMissingTemplateGivesMinusOne)
{
    // No script is loaded, because no window opens that could take a line. The result -1 is
    // neither IDOK nor IDCANCEL, so a caller can tell this from a dialog that was answered.
    CDialog missing(4242);
    EXPECT_EQ(missing.DoModal(), -1);
    EXPECT_NE(transcript().find("Dialog template 4242 is in no module"), std::string::npos);
}

// The dialog of template 100 with the exchange a test gives it.
class ExchangingDialog : public CDialog {
public:
    ExchangingDialog() : CDialog(IDD_TEST) {}
    std::function<void(CDataExchange*)> exchange;

protected:
    void DoDataExchange(CDataExchange* dx) override
    {
        // Calling an empty std::function throws, so the check lets the dialog be created and
        // destroyed while no exchange is set.
        if (exchange) exchange(dx);
    }
};

// An exchange that names a control the template lacks, or reads a check
// box's state or a combo box's selection from a control of another kind,
// stops with an error naming the dialog and the control, both ways.
TEST_F(DialogTest, AnExchangeRefusesAMissingControlOrOneOfAnotherKind)
{
    const struct {
        std::function<void(CDataExchange*)> exchange;
        const char* error;
    } cases[] = {
        {[](CDataExchange* dx) {
             CString text;
             DDX_Text(dx, 999, text);
         },
         "data exchange: dialog 100 has no control 999"},
        {[](CDataExchange* dx) {
             int state = 0;
             DDX_Check(dx, IDC_NAME, state);
         },
         "data exchange: dialog 100 control 101 is of the class Edit, not a check box (Button)"},
        {[](CDataExchange* dx) {
             int index = 0;
             DDX_CBIndex(dx, IDC_FLAG, index);
         },
         "data exchange: dialog 100 control 104 is of the class Button, not a combo box (ComboBox)"},
    };
    // One modeless dialog serves all cases, since a refused exchange leaves its window in place
    // for the next one.
    ExchangingDialog dialog;
    ASSERT_TRUE(dialog.Create(IDD_TEST, nullptr));
    for (const auto& c : cases) {
        dialog.exchange = c.exchange;
        // FALSE fills the controls from the variables and TRUE reads them back; the same error is
        // expected in both directions.
        for (BOOL save : {FALSE, TRUE}) {
            try {
                dialog.UpdateData(save);
                // This failure is not fatal, so the other direction and the remaining cases still
                // run.
                ADD_FAILURE() << "no error for: " << c.error;
            } catch (const std::logic_error& e) {
                EXPECT_STREQ(e.what(), c.error);
            }
        }
    }
    // With no exchange set, DoDataExchange does nothing, so the last case's error cannot be raised
    // again while the window is destroyed.
    dialog.exchange = nullptr;
    dialog.DestroyWindow();
}

} // namespace
