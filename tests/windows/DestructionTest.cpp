// What a window's destruction tells its controls: WM_DESTROY reaches the
// parent before its children, and a list or tree view reports the deletion
// of each of its items while it is destroyed, so the control's object can
// give back what it keeps in the items' data. This holds too for a page
// that its tab control destroys and deletes while the tab control itself
// is being destroyed: the page goes at once, whole, while its object and
// its controls' objects still exist.

#include "WindowFixture.h"
#include "afxcmn.h"

namespace {

std::vector<std::string> trace;

class TracedList : public CListCtrl {
public:
    explicit TracedList(std::string name) : name_(std::move(name)) {}

protected:
    void OnDestroy()
    {
        trace.push_back(name_ + " destroy");
        CListCtrl::OnDestroy();
    }
    void OnDeleteItem(NMHDR* header, LRESULT* result)
    {
        auto* nm = reinterpret_cast<NMLISTVIEW*>(header);
        trace.push_back(name_ + " deletes row " + std::to_string(nm->iItem) + " data " + std::to_string(nm->lParam));
        *result = 0;
    }
    void PostNcDestroy() override { trace.push_back(name_ + " gone"); }
    DECLARE_MESSAGE_MAP()

private:
    std::string name_;
};

BEGIN_MESSAGE_MAP(TracedList, CListCtrl)
    ON_WM_DESTROY()
    ON_NOTIFY_REFLECT(LVN_DELETEITEM, OnDeleteItem)
END_MESSAGE_MAP()

class TracedTree : public CTreeCtrl {
protected:
    void OnDestroy()
    {
        trace.push_back("tree destroy");
        CTreeCtrl::OnDestroy();
    }
    void OnDeleteItem(NMHDR* header, LRESULT* result)
    {
        auto* nm = reinterpret_cast<NMTREEVIEW*>(header);
        trace.push_back("tree deletes " + GetItemText(nm->itemOld).str() + " data " + std::to_string(nm->itemOldParam));
        *result = 0;
    }
    void PostNcDestroy() override { trace.push_back("tree gone"); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(TracedTree, CTreeCtrl)
    ON_WM_DESTROY()
    ON_NOTIFY_REFLECT(TVN_DELETEITEM, OnDeleteItem)
END_MESSAGE_MAP()

// A window of a plain class that records its destruction.
class TracedWindow : public CWnd {
public:
    explicit TracedWindow(std::string name) : name_(std::move(name)) {}
    BOOL create(const RECT& rect, CWnd* parent)
    {
        static const WNDCLASS plain{"PvTestTraced", &::DefWindowProc};
        ::RegisterClass(&plain);
        return CreateEx(0, "PvTestTraced", "", WS_VISIBLE | (parent ? WS_CHILD : 0u), rect, parent, 0);
    }

protected:
    void OnDestroy()
    {
        trace.push_back(name_ + " destroy");
        CWnd::OnDestroy();
    }
    void PostNcDestroy() override { trace.push_back(name_ + " gone"); }
    DECLARE_MESSAGE_MAP()

private:
    std::string name_;
};

BEGIN_MESSAGE_MAP(TracedWindow, CWnd)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

// A page with a list of two rows and a tree Axis > Unit, Draw.
class Page : public TracedWindow {
public:
    Page() : TracedWindow("page") {}
    TracedList list{"page list"};
    TracedTree tree;

    void fill()
    {
        list.Create(WS_VISIBLE | LVS_REPORT, CRect(0, 0, 100, 100), this, 1);
        list.InsertColumn(0, "C", LVCFMT_LEFT, 60);
        for (int r = 0; r < 2; ++r) {
            list.InsertItem(r, "row");
            list.SetItemData(r, static_cast<DWORD_PTR>(10 + r));
        }
        tree.Create(WS_VISIBLE, CRect(100, 0, 200, 100), this, 2);
        HTREEITEM axis = tree.InsertItem("Axis");
        tree.SetItemData(axis, 20);
        tree.SetItemData(tree.InsertItem("Unit", axis), 21);
        tree.SetItemData(tree.InsertItem("Draw", axis), 22);
    }
};

// The library's tab control does this: its pages are its children, and its
// own destruction destroys and deletes them.
class PageOwner : public CTabCtrl {
public:
    Page* page = nullptr;

protected:
    void OnDestroy()
    {
        trace.push_back("tabs destroy");
        if (page) {
            page->DestroyWindow();
            delete page;
            page = nullptr;
        }
        trace.push_back("tabs deleted its page");
        CTabCtrl::OnDestroy();
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(PageOwner, CTabCtrl)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

class DestructionTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        trace.clear();
    }
};

TEST_F(DestructionTest, ItemDeletionsReachTheControlsWhileTheirWindowsAreDestroyedParentFirst)
{
    TracedWindow dialog("dialog");
    ASSERT_TRUE(dialog.create(CRect(0, 0, 400, 300), nullptr));
    PageOwner tabs;
    ASSERT_TRUE(tabs.Create(WS_VISIBLE, CRect(0, 0, 300, 200), &dialog, 3));
    tabs.page = new Page;
    ASSERT_TRUE(tabs.page->create(CRect(0, 20, 300, 200), &tabs));
    tabs.page->fill();
    TracedList list("dialog list");
    ASSERT_TRUE(list.Create(WS_VISIBLE | LVS_REPORT, CRect(0, 200, 300, 300), &dialog, 4));
    list.InsertColumn(0, "C", LVCFMT_LEFT, 60);
    list.InsertItem(0, "row");
    list.SetItemData(0, 30);

    dialog.DestroyWindow();

    const std::vector<std::string> expected{
        "dialog destroy",
        "tabs destroy",
        // The page its owner destroys goes at once, whole: top down, each
        // view reporting every item from its own WM_DESTROY, then bottom up.
        "page destroy",
        "page list destroy",
        "page list deletes row 1 data 11",
        "page list deletes row 0 data 10",
        "tree destroy",
        "tree deletes Unit data 21",
        "tree deletes Draw data 22",
        "tree deletes Axis data 20",
        "page list gone",
        "tree gone",
        "page gone",
        "tabs deleted its page",
        "dialog list destroy",
        "dialog list deletes row 0 data 30",
        "dialog list gone",
        "dialog gone",
    };
    EXPECT_EQ(trace, expected);
    EXPECT_EQ(tabs.m_hWnd, nullptr);
    EXPECT_EQ(list.m_hWnd, nullptr);
}

TEST_F(DestructionTest, AListDestroyedAloneReportsItsRowsOnceAndItsParentsDestructionNothingMore)
{
    TracedWindow dialog("dialog");
    ASSERT_TRUE(dialog.create(CRect(0, 0, 400, 300), nullptr));
    TracedList list("list");
    ASSERT_TRUE(list.Create(WS_VISIBLE | LVS_REPORT, CRect(0, 0, 300, 200), &dialog, 4));
    list.InsertColumn(0, "C", LVCFMT_LEFT, 60);
    list.InsertItem(0, "row");
    HWND handle = list.m_hWnd;

    EXPECT_TRUE(list.DestroyWindow());
    EXPECT_FALSE(::DestroyWindow(handle)) << "a handle that is gone";
    dialog.DestroyWindow();

    const std::vector<std::string> expected{"list destroy", "list deletes row 0 data 0", "list gone",
                                            "dialog destroy", "dialog gone"};
    EXPECT_EQ(trace, expected);
}

} // namespace
