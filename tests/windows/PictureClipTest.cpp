// A child window shows only inside its parent's client area, as the system
// clips it: the picture of a dialog leaves out a child moved wholly outside
// its parent (the "*" button of a grid row scrolled out of view) and cuts
// one that lies half outside at the parent's edge.

#include "WindowFixture.h"
#include "WindowPixels.h"
#include "afxcmn.h"

#include <string>

namespace {

class PictureClipTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        plainWindow(dialog, CRect(100, 100, 400, 300));
        ASSERT_TRUE(list.Create(WS_VISIBLE | LVS_REPORT, CRect(10, 10, 160, 110), &dialog, 1));
    }
    // The face of a push button, which the dialog (a plain window that
    // paints nothing) and the list (white) do not have.
    static constexpr COLORREF kButtonFace = RGB(225, 225, 225);
    CWnd dialog;
    CListCtrl list;
    CButton star;
};

TEST_F(PictureClipTest, AChildWhollyOutsideItsParentIsNotInThePicture)
{
    // Below the list's bottom, over the dialog: where a row far down would
    // be; in the dialog it lies at 12,130 to 32,147.
    ASSERT_TRUE(star.Create("*", WS_VISIBLE | BS_PUSHBUTTON, CRect(2, 120, 22, 137), &list, 99));
    const WindowPixels picture(dialog.m_hWnd);
    EXPECT_FALSE(picture.paintedIn(RECT{12, 130, 32, 147}));
}

TEST_F(PictureClipTest, AChildHalfOutsideItsParentIsCutAtTheParentsClientEdge)
{
    // In the dialog the button lies at 12,100 to 32,117; the list ends at 110.
    ASSERT_TRUE(star.Create("*", WS_VISIBLE | BS_PUSHBUTTON, CRect(2, 90, 22, 107), &list, 99));
    const WindowPixels picture(dialog.m_hWnd);
    EXPECT_EQ(picture.at(14, 105), kButtonFace) << "the part inside the list shows";
    EXPECT_EQ(picture.at(14, 109), kButtonFace) << "down to the list's last row of pixels";
    EXPECT_FALSE(picture.paintedIn(RECT{12, 110, 32, 117})) << "the list's bottom, not the button's (117), ends it";
}

// A tree shows its items inside its own client area, as the list shows its
// rows: an item below its bottom edge, the part of a long item past its
// right edge and the items of a deep branch in a narrow tree are cut at
// the control, not painted over the dialog around it.
TEST_F(PictureClipTest, ATreeShowsItsItemsOnlyInsideItself)
{
    CTreeCtrl tree;
    ASSERT_TRUE(tree.Create(WS_VISIBLE | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT, CRect(170, 10, 250, 110), &dialog, 2));
    HTREEITEM branch = TVI_ROOT;
    for (int depth = 0; depth < 8; ++depth) branch = tree.InsertItem(("Level " + std::to_string(depth)).c_str(), branch);
    tree.InsertItem("Unit:123456789012345678901234567890.0000", branch);
    for (int i = 0; i < 20; ++i) tree.InsertItem(("Item " + std::to_string(i)).c_str());
    for (HTREEITEM item = tree.GetRootItem(); item != nullptr; item = tree.GetChildItem(item)) tree.Expand(item, TVE_EXPAND);

    // The dialog paints nothing: around the tree the picture stays white.
    const WindowPixels picture(dialog.m_hWnd);
    EXPECT_FALSE(picture.paintedIn(RECT{250, 0, picture.width(), picture.height()})) << "right of the tree";
    EXPECT_FALSE(picture.paintedIn(RECT{0, 110, 250, picture.height()})) << "below the tree";
    EXPECT_TRUE(picture.paintedIn(RECT{172, 12, 248, 28})) << "the items at the top show";
}

} // namespace
