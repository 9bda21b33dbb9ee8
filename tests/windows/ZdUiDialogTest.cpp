// The host's dialog hands the input to the drawing editor between its
// begin and complete calls: hidden meanwhile, the prompts of the editor
// take the next lines as in a command, and the dialog comes back.

#include "TestDialogs.h"
#include "WindowFixture.h"
#include "zcedinput.h"
#include "zduiDialog.h"
#include "zadscodes.h"

namespace {

class PickingDialog : public CZdUiDialog {
public:
    PickingDialog() : CZdUiDialog(IDD_TEST) {}
    std::vector<std::string> answers;
    bool hiddenWhileAsking = false;
    bool shownAfter = false;

protected:
    // "OK" asks for a name in the drawing editor instead of closing.
    void OnOK() override
    {
        BeginEditorCommand();
        hiddenWhileAsking = !IsWindowVisible();
        char text[133] = {};
        if (zcedGetString(0, "\nName: ", text) == RTNORM) answers.push_back(text);
        CompleteEditorCommand();
        // Shown again, it has the keyboard again: a dialog given the focus
        // hands it to its first tab stop.
        CWnd* focus = CWnd::GetFocus();
        shownAfter = IsWindowVisible() && focus && (focus == this || ::IsChild(m_hWnd, focus->m_hWnd));
    }
};

class ZdUiDialogTest : public WindowTest {
protected:
    mfc::ResourceModule module{"Test.zrx", testDialogScript(), testDialogHeader()};
};

TEST_F(ZdUiDialogTest, AnEditorCommandHidesTheDialogAndItsPromptTakesTheNextLine)
{
    ui::UserActions::instance().useText("@dialog 100\n@click \"OK\"\nfirst\n@key Enter\nsecond\n@close\n", "test.scr");
    PickingDialog dialog;
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(dialog.answers, (std::vector<std::string>{"first", "second"}));
    EXPECT_TRUE(dialog.hiddenWhileAsking);
    EXPECT_TRUE(dialog.shownAfter);
    EXPECT_FALSE(dialog.inEditorCommand());
}

} // namespace
