// The test helper that names the modal windows a test expects.

#include "ExpectedDialogs.h"
#include "TestDialogs.h"
#include "WindowFixture.h"

namespace {

// The tests write their expectations first, then run a dialog that takes them as script lines, and
// look at what is left over or thrown. The expectations object must be filled before DoModal and
// live until the checks are done, because its destructor empties the stream.
class ExpectedDialogsTest : public WindowTest {
protected:
    mfc::ResourceModule module{"Test.zrx", testDialogScript(), testDialogHeader()};
};

// OK asks whether to go on before the dialog closes.
class AskingDialog : public TestDialog {
protected:
    // Any answer but Yes skips the base handler, so the dialog stays open and can take further
    // lines.
    void OnOK() override
    {
        if (AfxMessageBox("Go on?", MB_YESNO) == IDYES) TestDialog::OnOK();
    }
};

TEST_F(ExpectedDialogsTest, TheNamedWindowsOpenInTurnAndTakeTheirLines)
{
    ExpectedDialogs expect;
    // The first OK is answered with No, so the dialog needs a second OK, which answer() adds,
    // before Yes closes it.
    expect.dialog(IDD_TEST, {"@click 101", "@type !", "@click \"OK\""}).messageBox("No");
    expect.answer("@click \"OK\"").messageBox("Yes");
    AskingDialog dialog;
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_TRUE(expect.allShown());
}

TEST_F(ExpectedDialogsTest, AWindowThatDidNotOpenIsReported)
{
    ExpectedDialogs expect;
    expect.dialog(IDD_TEST, {"@click \"OK\""}).messageBox("Yes");
    TestDialog dialog; // asks nothing
    EXPECT_EQ(dialog.DoModal(), IDOK);
    auto shown = expect.allShown();
    EXPECT_FALSE(shown);
    EXPECT_NE(std::string(shown.message()).find("expected:3: \"@msgbox Yes\""), std::string::npos) << shown.message();
}

TEST_F(ExpectedDialogsTest, AWindowTheTestDidNotNameFailsWhereItOpens)
{
    ExpectedDialogs expect;
    expect.dialog(IDD_TEST, {"@click \"OK\""});
    AskingDialog dialog;
    try {
        dialog.DoModal();
        ADD_FAILURE() << "the message box passed unnamed";
    } catch (const ui::ScriptError& e) {
        EXPECT_NE(std::string(e.what()).find("message box"), std::string::npos) << e.what();
    }
}

} // namespace
