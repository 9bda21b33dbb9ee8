// A child window shows only inside its parent's client area, as the system
// clips it: the picture of a dialog leaves out a child moved wholly outside
// its parent (the "*" button of a grid row scrolled out of view) and cuts
// one that lies half outside at the parent's edge.

#include "WindowFixture.h"
#include "afxcmn.h"
#include "mfc/WindowSnapshot.h"

#include <algorithm>
#include <set>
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

// A tree shows its items inside its own client area, as the list shows its
// rows: an item below its bottom edge, the part of a long item past its
// right edge and the items of a deep branch in a narrow tree are cut at
// the control, not painted over the dialog around it.
TEST_F(PictureClipTest, ATreeShowsItsItemsOnlyInsideItself)
{
    CTreeCtrl tree;
    ASSERT_TRUE(tree.Create(WS_VISIBLE | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT, CRect(170, 10, 250, 110), &dialog, 2));
    std::set<std::string> texts;
    HTREEITEM branch = TVI_ROOT;
    for (int depth = 0; depth < 8; ++depth) {
        std::string text = "Level " + std::to_string(depth);
        texts.insert(text);
        branch = tree.InsertItem(text.c_str(), branch);
    }
    const std::string longValue = "Unit:123456789012345678901234567890.0000";
    texts.insert(longValue);
    tree.InsertItem(longValue.c_str(), branch);
    for (int i = 0; i < 20; ++i) {
        std::string text = "Item " + std::to_string(i);
        texts.insert(text);
        tree.InsertItem(text.c_str());
    }
    for (HTREEITEM item = tree.GetRootItem(); item != nullptr; item = tree.GetChildItem(item)) tree.Expand(item, TVE_EXPAND);

    CRect client;
    tree.GetClientRect(&client);
    tree.ClientToScreen(&client);
    CRect frame;
    dialog.GetWindowRect(&frame);
    client.left -= frame.left;
    client.right -= frame.left;
    client.top -= frame.top;
    client.bottom -= frame.top;
    int shown = 0;
    for (const mfc::Shape& s : mfc::pictureOf(dialog.m_hWnd).shapes) {
        if (!texts.contains(s.text)) continue;
        // What of the text box shows: the box (either way round, as the
        // renderer takes it) within the clip.
        RECT seen{std::max(std::min(s.rect.left, s.rect.right), s.clip.left), std::max(std::min(s.rect.top, s.rect.bottom), s.clip.top),
                  std::min(std::max(s.rect.left, s.rect.right), s.clip.right), std::min(std::max(s.rect.top, s.rect.bottom), s.clip.bottom)};
        if (seen.left >= seen.right || seen.top >= seen.bottom) continue;
        ++shown;
        EXPECT_GE(seen.left, client.left) << s.text;
        EXPECT_GE(seen.top, client.top) << s.text;
        EXPECT_LE(seen.right, client.right) << s.text;
        EXPECT_LE(seen.bottom, client.bottom) << s.text;
    }
    EXPECT_GT(shown, 2) << "the items at the top show";
}

} // namespace
