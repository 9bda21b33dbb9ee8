// A child window shows only inside its parent's client area, as the system
// clips it: the picture of a dialog leaves out a child moved wholly outside
// its parent (the "*" button of a grid row scrolled out of view) and cuts
// one that lies half outside at the parent's edge.

#include "WindowFixture.h"
#include "afxcmn.h"
#include "mfc/WindowSnapshot.h"

namespace {

class PictureClipTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        plainWindow(dialog, CRect(100, 100, 400, 300));
        ASSERT_TRUE(list.Create(WS_VISIBLE | LVS_REPORT, CRect(10, 10, 160, 110), &dialog, 1));
    }
    // The shapes carrying a text, with the part of the picture they may show in.
    std::vector<mfc::Shape> shapesWithText(const std::string& text)
    {
        std::vector<mfc::Shape> found;
        for (const mfc::Shape& s : mfc::pictureOf(dialog.m_hWnd).shapes)
            if (s.text == text) found.push_back(s);
        return found;
    }
    CWnd dialog;
    CListCtrl list;
    CButton star;
};

TEST_F(PictureClipTest, AChildWhollyOutsideItsParentIsNotInThePicture)
{
    // Below the list's bottom, over the dialog: where a row far down would be.
    ASSERT_TRUE(star.Create("*", WS_VISIBLE | BS_PUSHBUTTON, CRect(2, 120, 22, 137), &list, 99));
    EXPECT_TRUE(shapesWithText("*").empty());
}

TEST_F(PictureClipTest, AChildHalfOutsideItsParentIsCutAtTheParentsClientEdge)
{
    ASSERT_TRUE(star.Create("*", WS_VISIBLE | BS_PUSHBUTTON, CRect(2, 90, 22, 107), &list, 99));
    const std::vector<mfc::Shape> shapes = shapesWithText("*");
    ASSERT_EQ(shapes.size(), 1u);
    const RECT clip = shapes[0].clip;
    EXPECT_EQ(clip.left, 10);
    EXPECT_EQ(clip.top, 10);
    EXPECT_EQ(clip.right, 160);
    EXPECT_EQ(clip.bottom, 110) << "the list's bottom, not the button's (117)";
}

} // namespace
