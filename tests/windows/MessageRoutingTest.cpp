// The order in which a click on a button reaches the handlers of the
// button and its parent: pre-translation from the button up to the root,
// the button's own mouse handling, the focus pair, the notification
// reflected to the button, then the parent's command handler.

#include "WindowFixture.h"

namespace {

// The traced controls add an entry to this one vector as their handlers run, so the order of its
// entries is the order of routing. The fixture builds a parent with an edit and a button and puts
// the focus on the edit; a click on the button therefore has to move the focus as well. Handlers
// that override default behaviour record first and then call the base class, which does the real
// work.
std::vector<std::string> trace;

class TracedButton : public CButton {
protected:
    BOOL PreTranslateMessage(MSG* message) override
    {
        if (message->message == WM_LBUTTONDOWN) trace.push_back("button pre-translate");
        // FALSE lets the message go on to the parent's pre-translation and then to the button
        // itself.
        return FALSE;
    }
    void OnLButtonDown(UINT flags, CPoint point)
    {
        trace.push_back("button mouse down");
        // The base class moves the focus and begins the press, so "button mouse down" comes before
        // "edit kill focus" in the trace.
        CButton::OnLButtonDown(flags, point);
    }
    void OnSetFocus(CWnd* old)
    {
        trace.push_back("button set focus");
        CButton::OnSetFocus(old);
    }
    BOOL OnReflectedClick()
    {
        trace.push_back("button reflected click");
        return FALSE; // the parent hears of it too
    }
    DECLARE_MESSAGE_MAP()
};

// The _EX form uses the handler's result: FALSE passes the click on to the parent, TRUE would end
// it at the button.
BEGIN_MESSAGE_MAP(TracedButton, CButton)
    ON_WM_LBUTTONDOWN()
    ON_WM_SETFOCUS()
    ON_CONTROL_REFLECT_EX(BN_CLICKED, OnReflectedClick)
END_MESSAGE_MAP()

class TracedEdit : public CEdit {
protected:
    void OnKillFocus(CWnd* next)
    {
        trace.push_back("edit kill focus");
        CEdit::OnKillFocus(next);
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(TracedEdit, CEdit)
    ON_WM_KILLFOCUS()
END_MESSAGE_MAP()

class TracedParent : public CWnd {
public:
    BOOL PreTranslateMessage(MSG* message) override
    {
        if (message->message == WM_LBUTTONDOWN) trace.push_back("parent pre-translate");
        return eat ? TRUE : FALSE;
    }
    // While this is set, the parent stops every message that reaches its pre-translation, not just
    // the button-down it records.
    bool eat = false;

protected:
    void OnClicked() { trace.push_back("parent clicked"); }
    DECLARE_MESSAGE_MAP()
};

// The number must match the id that SetUp gives the button.
BEGIN_MESSAGE_MAP(TracedParent, CWnd)
    ON_BN_CLICKED(7, OnClicked)
END_MESSAGE_MAP()

class MessageRoutingTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        trace.clear();
        plainWindow(parent, CRect(100, 100, 400, 300));
        ASSERT_TRUE(edit.Create(WS_VISIBLE | WS_BORDER, CRect(10, 10, 110, 30), &parent, 6));
        ASSERT_TRUE(button.Create("OK", WS_VISIBLE | BS_PUSHBUTTON, CRect(10, 40, 110, 60), &parent, 7));
        // The edit records only the loss of the focus, so this leaves the trace empty for the test
        // body.
        edit.SetFocus();
    }

    TracedParent parent;
    TracedEdit edit;
    TracedButton button;
};

TEST_F(MessageRoutingTest, ClickOnAButtonReachesItsHandlersInTheFrameworkOrder)
{
    mfc::Input(parent.m_hWnd).click(centreOf(button.m_hWnd));

    const std::vector<std::string> expected{
        "button pre-translate", "parent pre-translate", "button mouse down", "edit kill focus",
        "button set focus",     "button reflected click", "parent clicked"};
    EXPECT_EQ(trace, expected);
    EXPECT_EQ(CWnd::GetFocus(), &button);
}

TEST_F(MessageRoutingTest, AParentThatEatsTheMessageInPreTranslationKeepsItFromTheButton)
{
    parent.eat = true;
    mfc::Input(parent.m_hWnd).click(centreOf(button.m_hWnd));

    // The button-up still arrives (it is not a button-down), but without the
    // press no click follows.
    const std::vector<std::string> expected{"button pre-translate", "parent pre-translate"};
    EXPECT_EQ(trace, expected);
    EXPECT_EQ(CWnd::GetFocus(), &edit);
}

TEST_F(MessageRoutingTest, SendingIsSynchronousAndPostingWaitsForThePump)
{
    // Each click adds two entries. The posted one waits, so the sent one is alone in the trace at
    // first, and the pump then brings the total to 4.
    button.PostMessage(BM_CLICK);
    EXPECT_TRUE(trace.empty());
    button.SendMessage(BM_CLICK);
    EXPECT_EQ(trace, (std::vector<std::string>{"button reflected click", "parent clicked"}));
    mfc::pumpMessages(parent.m_hWnd);
    EXPECT_EQ(trace.size(), 4u);
}

TEST_F(MessageRoutingTest, DestroyingTheParentDestroysItsChildrenAndDetachesTheirObjects)
{
    // The handles are kept because the objects lose theirs when the windows are destroyed.
    HWND editHandle = edit.m_hWnd, buttonHandle = button.m_hWnd;
    parent.DestroyWindow();
    EXPECT_FALSE(::IsWindow(editHandle));
    EXPECT_FALSE(::IsWindow(buttonHandle));
    EXPECT_EQ(button.m_hWnd, nullptr);
    EXPECT_EQ(CWnd::FromHandlePermanent(buttonHandle), nullptr);
    // The focus was inside: it went with the windows, announced by the kill-focus.
    EXPECT_EQ(::GetFocus(), nullptr);
    EXPECT_EQ(trace, (std::vector<std::string>{"edit kill focus"}));
}

TEST_F(MessageRoutingTest, AClickOnADisabledButtonGoesToItsParentAndClicksNothing)
{
    button.EnableWindow(FALSE);
    EXPECT_FALSE(button.IsWindowEnabled());
    mfc::Input(parent.m_hWnd).click(centreOf(button.m_hWnd));
    EXPECT_EQ(trace, (std::vector<std::string>{"parent pre-translate"})) << "only the parent gets the mouse";
    EXPECT_EQ(CWnd::GetFocus(), &edit);
    button.EnableWindow(TRUE);
    mfc::Input(parent.m_hWnd).click(centreOf(button.m_hWnd));
    // The trace still holds the entry of the first click, so only the last one is compared.
    EXPECT_EQ(trace.back(), "parent clicked");
}

TEST_F(MessageRoutingTest, HidingAWindowThatHoldsTheFocusMovesTheFocusToItsParent)
{
    edit.ShowWindow(SW_HIDE);
    EXPECT_FALSE(edit.IsWindowVisible());
    EXPECT_EQ(::GetFocus(), parent.m_hWnd);
    parent.ShowWindow(SW_HIDE);
    // This sets the edit's own visible state, but IsWindowVisible also asks the windows above it.
    edit.ShowWindow(SW_SHOW);
    EXPECT_FALSE(edit.IsWindowVisible()) << "a shown child of a hidden parent is not visible";
}

// The number is assigned at run time, so it cannot be a constant, and the message map needs a
// variable that lives as long as the map.
const UINT pingMessage = ::RegisterWindowMessage("PV_TEST_PING");

class Listener : public CWnd {
protected:
    LRESULT OnPing(WPARAM w, LPARAM) { return static_cast<LRESULT>(w * 2); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(Listener, CWnd)
    ON_REGISTERED_MESSAGE(pingMessage, OnPing)
END_MESSAGE_MAP()

TEST_F(MessageRoutingTest, RegisteredMessagesAreLookedUpByTheirNumberOfThisProcess)
{
    Listener listener;
    plainWindow(listener, CRect(0, 0, 10, 10));
    // Registered names ignore case, so this yields the number of pingMessage and the handler
    // doubles 21 to 42. The other name gets a number that is not in the map, and default handling
    // returns 0.
    EXPECT_EQ(listener.SendMessage(::RegisterWindowMessage("pv_test_ping"), 21), 42);
    EXPECT_EQ(listener.SendMessage(::RegisterWindowMessage("PV_TEST_OTHER"), 21), 0);
}

} // namespace
