// An owner-drawn button draws nothing itself: each time it must be painted,
// or its focus or pressed state changes, its parent gets WM_DRAWITEM with
// the button's id, state and rectangle and a device context, and the
// framework reflects it to the button's DrawItem.

#include "WindowFixture.h"
#include "WindowPixels.h"

namespace {

// The parent and the button both append here, so one list shows the order of their events across
// the two windows. It outlives a test, which is why SetUp empties it.
std::vector<std::string> trace;

// Action and state are sets of bits, so several words can follow each other: pressing the focused
// button gives "draw select id 7 state selected focused rect 0,0,100,20". The tests compare the
// whole text, so the order of the words and the blanks count.
std::string describe(const DRAWITEMSTRUCT& item)
{
    std::string text = "draw";
    if (item.itemAction & ODA_DRAWENTIRE) text += " entire";
    if (item.itemAction & ODA_SELECT) text += " select";
    if (item.itemAction & ODA_FOCUS) text += " focus";
    text += " id " + std::to_string(item.CtlID) + " state";
    // "none" stands for no state bit at all; a state with only bits not tested here would leave
    // nothing after "state".
    if (item.itemState == 0) text += " none";
    if (item.itemState & ODS_SELECTED) text += " selected";
    if (item.itemState & ODS_FOCUS) text += " focused";
    if (item.itemState & ODS_DISABLED) text += " disabled";
    const RECT& r = item.rcItem;
    return text + " rect " + std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) +
           "," + std::to_string(r.bottom);
}

// Fills itself red, darker while pressed, through the device context it is given.
class RedButton : public CButton {
public:
    void DrawItem(LPDRAWITEMSTRUCT item) override
    {
        trace.push_back(describe(*item));
        CDC* dc = CDC::FromHandle(item->hDC);
        // A failed ASSERT leaves only this function, which is enough to keep a null context from
        // being used below.
        ASSERT_NE(dc, nullptr) << "the record's device context lives while the button draws";
        EXPECT_EQ(dc->window(), m_hWnd);
        dc->FillSolidRect(&item->rcItem, (item->itemState & ODS_SELECTED) ? RGB(128, 0, 0) : RGB(255, 0, 0));
    }

protected:
    BOOL OnEraseBkgnd(CDC* dc)
    {
        trace.push_back("erase");
        // The base class still erases, so logging the message does not change what gets painted.
        return CButton::OnEraseBkgnd(dc);
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(RedButton, CButton)
    ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

class Parent : public CWnd {
protected:
    void OnClicked() { trace.push_back("parent clicked"); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(Parent, CWnd)
    ON_BN_CLICKED(7, OnClicked)
END_MESSAGE_MAP()

class OwnerDrawnButtonTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        // Emptied before the button exists: a draw during its creation would stay in the trace and
        // fail the exact comparisons.
        trace.clear();
        plainWindow(parent, CRect(100, 100, 400, 300));
        // The id must match the 7 in the parent's message map. The rectangle is 100 by 20, so the
        // button draws in 0,0,100,20 of its own, while in the parent it starts at 10,40.
        ASSERT_TRUE(button.Create("", WS_VISIBLE | BS_OWNERDRAW, CRect(10, 40, 110, 60), &parent, 7));
    }
    Parent parent;
    RedButton button;
};

TEST_F(OwnerDrawnButtonTest, OnePaintIsOneDrawItemWithTheWholeClientRectangle)
{
    button.Invalidate();
    button.UpdateWindow();

    EXPECT_EQ(trace, (std::vector<std::string>{"erase", "draw entire id 7 state none rect 0,0,100,20"}));
    button.UpdateWindow();
    EXPECT_EQ(trace.size(), 2u) << "a painted button is valid until it is invalidated again";
    EXPECT_EQ(win::colourAt(button.m_hWnd, POINT{50, 10}), RGB(255, 0, 0)) << "painted on screen, the button is red";
}

TEST_F(OwnerDrawnButtonTest, AClickDrawsTheFocusThePressAndTheReleaseBeforeTheParentHearsOfIt)
{
    mfc::Input(parent.m_hWnd).click(centreOf(button.m_hWnd));

    // Focus comes before the press, so the press already reports both states. No "erase" and no
    // "entire" occur, since a click draws only the changes.
    const std::vector<std::string> expected{
        "draw focus id 7 state focused rect 0,0,100,20",
        "draw select id 7 state selected focused rect 0,0,100,20",
        "draw select id 7 state focused rect 0,0,100,20",
        "parent clicked",
    };
    EXPECT_EQ(trace, expected);
}

TEST_F(OwnerDrawnButtonTest, APictureShowsWhatTheButtonDrewAndNoCaption)
{
    button.SetWindowText("Caption");
    const WindowPixels picture(parent.m_hWnd);
    // The button lies at 10,40 100x20 in its parent: red to its edges and
    // no dark pixel of a caption on it.
    for (int y = 40; y < 60; ++y)
        for (int x = 10; x < 110; ++x) ASSERT_EQ(picture.at(x, y), RGB(255, 0, 0)) << x << "," << y;
    EXPECT_EQ(picture.at(9, 50), RGB(255, 255, 255)) << "nothing of it left of its rectangle";
    EXPECT_EQ(picture.at(50, 60), RGB(255, 255, 255)) << "nothing of it below its rectangle";
}

} // namespace
