// A grid's row records and a tree's item records belong to their rows and
// items: the control frees each one when the window reports the row's or
// item's deletion, and the window reports every one as it is destroyed,
// also when it lies on a page that a tab control destroys with the dialog.
// The leak checker of the sanitizer build sees what this test cannot: that
// each record is freed exactly once.

#include "ControlsHost.h"
#include "LibraryFixture.h"
#include "UI_DataGrid.h"
#include "UI_Tabs.h"
#include "UI_Tree.h"
#include "win/Session.h"

#include <set>

namespace {

std::multiset<LPARAM> reported;

// The deletions the window reports to the control, noted on their way to
// the control's own handler.
template <class Control, UINT code> class Noting : public Control {
public:
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override
    {
        auto* header = reinterpret_cast<NMHDR*>(lParam);
        if (message == WM_NOTIFY && header->code == code) {
            if constexpr (code == LVN_DELETEITEM) reported.insert(reinterpret_cast<NMLISTVIEW*>(lParam)->lParam);
            else reported.insert(reinterpret_cast<NMTREEVIEW*>(lParam)->itemOldParam);
        }
        return Control::OnChildNotify(message, wParam, lParam, result);
    }
};

using NotingGrid = Noting<UI_DataGrid, LVN_DELETEITEM>;
using NotingTree = Noting<UI_Tree, TVN_DELETEITEM>;

// A page with a grid of two rows and the insertion row, and a tree
// X Axis > Draw, Unit.
class Page : public CWnd {
public:
    NotingGrid grid;
    NotingTree tree;

    void create(CWnd* parent)
    {
        static const WNDCLASS plain{"PvRecordsPage", &::DefWindowProc};
        ::RegisterClass(&plain);
        CreateEx(0, "PvRecordsPage", "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 200), parent, 0);
        grid.Create(WS_VISIBLE | LVS_REPORT, CRect(0, 0, 150, 150), this, 1);
        grid.InsertColumn(0, " ", LVCFMT_LEFT, 20);
        grid.InsertColumn(1, "X", LVCFMT_LEFT, 70);
        grid.createInsertButton(); // with the insertion row
        grid.insertRowFormatted(0, " D", 1.5);
        grid.insertRowFormatted(1, " D", 2.5);
        tree.Create(WS_VISIBLE, CRect(150, 0, 300, 150), this, 2);
        HTREEITEM axis = tree.insertItem("X Axis");
        tree.makeCheckItem(tree.insertItem("Draw:", axis), 1);
        tree.makeEditItem(tree.insertItem("Unit:1.0000", axis));
    }

    std::multiset<LPARAM> records()
    {
        std::multiset<LPARAM> made;
        for (int row = 0; row < grid.GetItemCount(); ++row) made.insert(static_cast<LPARAM>(grid.GetItemData(row)));
        HTREEITEM axis = tree.GetRootItem();
        made.insert(static_cast<LPARAM>(tree.GetItemData(axis)));
        for (HTREEITEM item = tree.GetChildItem(axis); item; item = tree.GetNextSiblingItem(item))
            made.insert(static_cast<LPARAM>(tree.GetItemData(item)));
        return made;
    }
};

class ItemRecordsTest : public LibraryTest {
protected:
    void SetUp() override
    {
        LibraryTest::SetUp();
        reported.clear();
    }
    void TearDown() override
    {
        win::resetSession();
        LibraryTest::TearDown();
    }
};

TEST_F(ItemRecordsTest, EveryRecordOfAPageIsReportedWhenItsDialogIsDestroyed)
{
    std::multiset<LPARAM> made;
    {
        ControlsHost host;
        UI_Tabs tabs;
        host.bind(tabs, IDC_HOST_TABS);
        auto* page = new Page;
        page->create(&tabs);
        ASSERT_TRUE(tabs.addPage(page, 0, "Data"));
        made = page->records();
        ASSERT_EQ(made.size(), 6u);
        ASSERT_EQ(made.count(0), 0u) << "every row and item has its record";
        host.dialog.DestroyWindow();
        EXPECT_EQ(tabs.m_hWnd, nullptr);
    }
    EXPECT_EQ(reported, made);
}

TEST_F(ItemRecordsTest, RowsAndItemsDeletedOneByOneAndThoseLeftAtDestructionAreEachReportedOnce)
{
    ControlsHost host;
    Page page;
    page.create(&host.dialog);
    const std::multiset<LPARAM> made = page.records();
    page.grid.deleteRow(0);
    page.tree.DeleteItem(page.tree.GetChildItem(page.tree.GetRootItem()));
    EXPECT_EQ(reported.size(), 2u);
    page.DestroyWindow();
    EXPECT_EQ(reported, made);
}

} // namespace
