// The controls as a person works them through the dialog lines: list
// cells, tree items by path, tabs, the edit keys and combo lists.

#include "TestDialogs.h"
#include "WindowFixture.h"
#include "afxcmn.h"
#include "host/DialogLinesOf.h"
#include "host/DialogPlaces.h"
#include "win/ControlExtras.h"

#include <map>
#include <set>

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

std::vector<std::string> events;

// Three columns of 60 pixels in a list 180 pixels wide (120 units), a tree
// Settings > X Axis > Draw:+ / Unit:1.0000 / Precision : 0, and tabs One,
// Two, Three.
class ControlsDialog : public CDialog {
public:
    ControlsDialog() : CDialog(IDD_CONTROLS) {}
    CListCtrl list;
    CTreeCtrl tree;
    CTabCtrl tabs;
    HTREEITEM unit = nullptr;

protected:
    void DoDataExchange(CDataExchange* dx) override
    {
        DDX_Control(dx, IDC_LIST, list);
        DDX_Control(dx, IDC_TREE, tree);
        DDX_Control(dx, IDC_TABS, tabs);
    }
    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        for (int c = 0; c < 4; ++c) list.InsertColumn(c, "C", LVCFMT_LEFT, 60);
        for (int r = 0; r < 30; ++r) {
            CString text;
            text.Format("r%d", r);
            list.InsertItem(r, text);
            list.SetItemText(r, 3, text + "c3");
        }
        HTREEITEM root = tree.InsertItem("Settings");
        HTREEITEM axis = tree.InsertItem("X Axis", root);
        tree.InsertItem("Draw:+", axis);
        unit = tree.InsertItem("Unit:1.0000", axis);
        tree.InsertItem("Precision : 0", axis);
        for (const char* caption : {"One", "Two", "Three"}) tabs.InsertItem(tabs.GetItemCount(), caption);
        return TRUE;
    }
    void OnListClick(NMHDR* header, LRESULT*)
    {
        auto* nm = reinterpret_cast<NMLISTVIEW*>(header);
        events.push_back("list click " + std::to_string(nm->iItem) + "," + std::to_string(nm->iSubItem));
    }
    void OnTreeSelection(NMHDR* header, LRESULT*)
    {
        events.push_back("tree select " + tree.GetItemText(reinterpret_cast<NMTREEVIEW*>(header)->itemNew).str());
    }
    void OnTabChange(NMHDR*, LRESULT*) { events.push_back("tab " + std::to_string(tabs.GetCurSel())); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(ControlsDialog, CDialog)
    ON_NOTIFY(NM_CLICK, IDC_LIST, OnListClick)
    ON_NOTIFY(TVN_SELCHANGED, IDC_TREE, OnTreeSelection)
    ON_NOTIFY(TCN_SELCHANGE, IDC_TABS, OnTabChange)
END_MESSAGE_MAP()

class ControlsTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        events.clear();
    }
    static void script(const std::string& text) { ui::UserActions::instance().useText(text, "test.scr"); }
    static const std::string& transcript() { return ui::Transcript::instance().text(); }
    mfc::ResourceModule module{"Test.zrx", testDialogScript(), testDialogHeader()};
};

TEST_F(ControlsTest, AListCellIsScrolledIntoViewAndClicked)
{
    // Row 25 lies below the first page and column 3 right of the client
    // area: both are scrolled into view before the click. A cell of the
    // first column is clicked in that column, not in the middle of the row
    // (the bounds of a row's item are the whole row).
    // A row is also named by the text of its first column.
    script("@dialog 300\n@cell 301 2 1\n@cell 301 25 3\n@cell 301 30 0\n@cell 301 0 4\n@cell 301 3 0\n"
           "@cell 301 \"R7\" 1\n@cell 301 \"r30\" 1\n@close\n");
    ControlsDialog dialog;
    dialog.DoModal();
    EXPECT_EQ(events, (std::vector<std::string>{"list click 2,1", "list click 25,3", "list click 3,0", "list click 7,1"}));
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("test.scr:4: expected a cell of list 301 (30 rows, 4 columns) in dialog 300"),
                                          HasSubstr("test.scr:5: expected a cell of list 301"),
                                          HasSubstr("test.scr:8: expected a row \"r30\" of list 301 in dialog 300")))
        << transcript();
}

// A button inside the list over the first cell of a row counted from the
// end of the page in view: over the last row in view a person can click
// it, over the row after the next one it lies below the list, unseen.
class StarDialog : public ControlsDialog {
public:
    explicit StarDialog(int afterPage) : afterPage_(afterPage) {}
    CButton star;

protected:
    BOOL OnInitDialog() override
    {
        ControlsDialog::OnInitDialog();
        CRect cell;
        list.GetSubItemRect(list.GetCountPerPage() + afterPage_, 0, LVIR_BOUNDS, cell);
        star.Create("*", WS_VISIBLE | BS_PUSHBUTTON, CRect(cell.left + 2, cell.top, cell.left + 22, cell.bottom), &list, 99);
        return TRUE;
    }

private:
    int afterPage_;
};

TEST_F(ControlsTest, AControlOutsideThePartOfItsParentInViewCannotBeClicked)
{
    struct Case {
        int afterPage;
        bool clickable;
    };
    for (const Case c : {Case{-1, true}, Case{1, false}}) {
        ui::Transcript::instance().clear();
        script("@dialog 300\n@click \"*\"\n@close\n");
        StarDialog dialog(c.afterPage);
        dialog.DoModal();
        std::vector<std::string> errors = takeErrors();
        const bool refused = errors.size() == 1 && errors[0].find("test.scr:2: expected a visible control \"*\" in dialog 300") != std::string::npos;
        EXPECT_EQ(refused, !c.clickable) << "row " << c.afterPage << " after the page\n" << transcript();
        EXPECT_EQ(errors.size(), c.clickable ? 0u : 1u) << transcript();
    }
}

TEST_F(ControlsTest, AListKnowsItsCellsByPointAndByRectangle)
{
    CWnd parent;
    plainWindow(parent, CRect(0, 0, 400, 400));
    CListCtrl list;
    ASSERT_TRUE(list.Create(WS_VISIBLE | LVS_REPORT, CRect(0, 0, 150, 200), &parent, 1));
    for (int c = 0; c < 3; ++c) list.InsertColumn(c, "C", LVCFMT_LEFT, 70);
    for (int r = 0; r < 3; ++r) list.InsertItem(r, "x");
    EXPECT_EQ(list.GetHeaderCtrl()->GetItemCount(), 3);

    CRect cell;
    ASSERT_TRUE(list.GetSubItemRect(1, 2, LVIR_BOUNDS, cell));
    EXPECT_EQ(cell, CRect(140, PV_LIST_HEADER_HEIGHT + PV_LIST_ROW_HEIGHT, 210, PV_LIST_HEADER_HEIGHT + 2 * PV_LIST_ROW_HEIGHT));
    LVHITTESTINFO hit{POINT{145, PV_LIST_HEADER_HEIGHT + PV_LIST_ROW_HEIGHT + 3}, 0, 0, 0};
    EXPECT_EQ(list.SubItemHitTest(&hit), 1);
    EXPECT_EQ(hit.iSubItem, 2);

    // Scrolled right by 60 pixels (the most there is: 210 - 150), the cell
    // moves left by as much and the same point hits further right.
    list.Scroll(CSize(100, 0));
    EXPECT_EQ(list.SendMessage(LVM_PV_GETSCROLLX), 60);
    list.GetSubItemRect(1, 2, LVIR_BOUNDS, cell);
    EXPECT_EQ(cell.left, 80);
    // Of column 0's 70 pixels, 60 are scrolled away: 10 are left.
    hit.pt = POINT{9, PV_LIST_HEADER_HEIGHT + 3};
    list.SubItemHitTest(&hit);
    EXPECT_EQ(hit.iSubItem, 0);
    hit.pt.x = 10;
    list.SubItemHitTest(&hit);
    EXPECT_EQ(hit.iSubItem, 1);
    hit.pt.y = PV_LIST_HEADER_HEIGHT + 3 * PV_LIST_ROW_HEIGHT + 1;
    EXPECT_EQ(list.SubItemHitTest(&hit), -1) << "below the last row";
}

TEST_F(ControlsTest, ListRowsKeepTheirDataAcrossInsertionsAndDeletionsAndTellTheParentOfEachDeletion)
{
    struct Owner : CWnd {};
    CWnd parent;
    plainWindow(parent, CRect(0, 0, 400, 400));
    CListCtrl list;
    ASSERT_TRUE(list.Create(WS_VISIBLE | LVS_REPORT, CRect(0, 0, 150, 200), &parent, 1));
    list.InsertColumn(0, "C", LVCFMT_LEFT, 70);
    for (int r = 0; r < 5; ++r) {
        list.InsertItem(r, std::to_string(r).c_str());
        list.SetItemData(r, static_cast<DWORD_PTR>(100 + r));
    }
    list.InsertItem(0, "new");
    list.SetSelectionMark(3);
    list.DeleteItem(1); // the row that held "0"
    EXPECT_EQ(list.GetItemText(0, 0), "new");
    EXPECT_EQ(list.GetItemText(1, 0), "1");
    EXPECT_EQ(list.GetItemData(1), 101u);
    EXPECT_EQ(list.GetSelectionMark(), 2) << "the mark stays on its row";
    EXPECT_EQ(list.GetItemCount(), 5);
}

TEST_F(ControlsTest, ListCellTextsReadBackAsLastSetInAnyOrderOfSettingInsertingAndDeleting)
{
    // The list keeps every row's texts end to end and rewrites a row when
    // one of its texts changes; a model of vectors of strings says what
    // each cell must read. Long texts, empty texts, cells set out of order
    // and far past the row's last one, a column inserted among filled
    // cells, and enough rewrites that the storage is reclaimed on the way.
    CWnd parent;
    plainWindow(parent, CRect(0, 0, 400, 400));
    CListCtrl list;
    ASSERT_TRUE(list.Create(WS_VISIBLE | LVS_REPORT, CRect(0, 0, 150, 200), &parent, 1));
    for (int c = 0; c < 4; ++c) list.InsertColumn(c, "C", LVCFMT_LEFT, 30);
    std::vector<std::vector<std::string>> model;
    auto set = [&](int row, int column, const std::string& text) {
        ASSERT_TRUE(list.SetItemText(row, column, text.c_str()));
        auto& cells = model[static_cast<std::size_t>(row)];
        if (cells.size() <= static_cast<std::size_t>(column)) cells.resize(static_cast<std::size_t>(column) + 1);
        cells[static_cast<std::size_t>(column)] = text;
    };
    auto check = [&](const char* when) {
        ASSERT_EQ(list.GetItemCount(), static_cast<int>(model.size())) << when;
        for (std::size_t r = 0; r < model.size(); ++r)
            for (int c = 0; c < 6; ++c) {
                const auto& cells = model[r];
                const std::string expected = static_cast<std::size_t>(c) < cells.size() ? cells[static_cast<std::size_t>(c)] : "";
                ASSERT_EQ(std::string(list.GetItemText(static_cast<int>(r), c)), expected) << when << " row " << r << " column " << c;
            }
    };
    for (int r = 0; r < 40; ++r) {
        list.InsertItem(r / 2, std::to_string(r).c_str());
        model.insert(model.begin() + r / 2, std::vector<std::string>{std::to_string(r)});
        set(r / 2, 3, "three");
        set(r / 2, 1, std::string(static_cast<std::size_t>(r) * 3, 'x'));
    }
    check("filled out of order");
    set(5, 0, "");
    set(7, 5, "far");
    set(0, 2, "middle");
    check("set in rows not last");
    list.InsertColumn(2, "New", LVCFMT_LEFT, 30);
    for (auto& cells : model)
        if (cells.size() > 2) cells.insert(cells.begin() + 2, std::string());
    check("after a column inserted at 2");
    list.DeleteItem(0);
    model.erase(model.begin());
    for (int round = 0; round < 3000; ++round) set(round % 39, round % 4, std::string(static_cast<std::size_t>(round % 700), 'a' + round % 26));
    check("after storage-reclaiming rewrites");
    list.DeleteAllItems();
    model.clear();
    check("all deleted");
}

namespace {

// The parent of a virtual list: it gives the texts "row,column" and counts
// what it was asked.
class VirtualListOwner : public CWnd {
public:
    int asked = 0;
    int hintFrom = -1, hintTo = -1;

protected:
    BOOL OnNotify(WPARAM, LPARAM lParam, LRESULT* result) override
    {
        auto* header = reinterpret_cast<NMHDR*>(lParam);
        if (header->code == LVN_GETDISPINFO) {
            LVITEM& item = reinterpret_cast<NMLVDISPINFO*>(header)->item;
            ++asked;
            if (item.mask & LVIF_TEXT)
                std::snprintf(item.pszText, static_cast<std::size_t>(item.cchTextMax), "%d,%d", item.iItem, item.iSubItem);
        } else if (header->code == LVN_ODCACHEHINT) {
            const auto* hint = reinterpret_cast<NMLVCACHEHINT*>(header);
            hintFrom = hint->iFrom;
            hintTo = hint->iTo;
        }
        *result = 0;
        return TRUE;
    }
};

} // namespace

TEST_F(ControlsTest, AVirtualListHoldsOnlyItsCountAndSelectionAndAsksItsParentForTexts)
{
    // A list of a million rows asks for the texts it is asked for and no
    // others; its selection is its own and follows a deleted row.
    VirtualListOwner parent;
    plainWindow(parent, CRect(0, 0, 400, 400));
    CListCtrl list;
    ASSERT_TRUE(list.Create(WS_VISIBLE | LVS_REPORT | LVS_OWNERDATA, CRect(0, 0, 150, 200), &parent, 1));
    for (int c = 0; c < 3; ++c) list.InsertColumn(c, "C", LVCFMT_LEFT, 50);
    ASSERT_TRUE(list.SetItemCountEx(1000000));
    EXPECT_EQ(list.GetItemCount(), 1000000);
    EXPECT_EQ(parent.asked, 0) << "setting the count asks for no text";
    EXPECT_EQ(list.GetItemText(999999, 2), "999999,2");
    EXPECT_EQ(list.InsertItem(0, "x"), -1) << "a virtual list holds no items of its own";
    EXPECT_FALSE(list.SetItemText(0, 1, "x"));

    list.EnsureVisible(500000, FALSE);
    const int top = list.GetTopIndex();
    EXPECT_EQ(parent.hintFrom, top);
    EXPECT_EQ(parent.hintTo, top + list.GetCountPerPage()) << "the rows in view, the last one partly";

    for (int row : {5, 7, 900000}) list.SetItemState(row, LVIS_SELECTED, LVIS_SELECTED);
    list.DeleteItem(6);
    std::vector<int> selected;
    for (int row = list.GetNextItem(-1, LVNI_SELECTED); row >= 0; row = list.GetNextItem(row, LVNI_SELECTED)) selected.push_back(row);
    EXPECT_THAT(selected, ElementsAre(5, 6, 899999)) << "the rows after the deleted one move up";
    EXPECT_EQ(list.GetItemCount(), 999999);

    list.SetItemCountEx(10);
    EXPECT_EQ(list.GetNextItem(6, LVNI_SELECTED), -1) << "rows beyond the count are no longer selected";
    EXPECT_TRUE(list.DeleteAllItems());
    EXPECT_EQ(list.GetItemCount(), 0);
    EXPECT_EQ(list.GetNextItem(-1, LVNI_SELECTED), -1);
}

TEST_F(ControlsTest, TreeItemsAreClickedByThePathOfTheirLabels)
{
    // Labels compare without case and without the blanks at their ends, so
    // "Precision" names the leaf "Precision : 0".
    script("@dialog 300\n@tree 302 Settings/X Axis/Unit\n@tree 302 Settings/Y Axis\n"
           "@tree 302 Settings/X Axis/Precision\n@tree 302 settings/x axis/ draw \n@close\n");
    ControlsDialog dialog;
    dialog.DoModal();
    EXPECT_EQ(events, (std::vector<std::string>{"tree select Unit:1.0000", "tree select Precision : 0", "tree select Draw:+"}));
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("test.scr:3: expected an item \"Y Axis\" on the path Settings/Y Axis of tree 302")))
        << transcript();
}

TEST_F(ControlsTest, ATreeItemsTextRectangleIsAsWideAsItsTextAndHitTestsFindIt)
{
    CWnd parent;
    plainWindow(parent, CRect(0, 0, 400, 400));
    CTreeCtrl tree;
    ASSERT_TRUE(tree.Create(WS_VISIBLE | TVS_HASBUTTONS | TVS_LINESATROOT, CRect(0, 0, 200, 200), &parent, 1));
    HTREEITEM root = tree.InsertItem("Settings");
    HTREEITEM leaf = tree.InsertItem("Unit:2", root);
    CRect text;
    EXPECT_FALSE(tree.GetItemRect(leaf, text, TRUE)) << "a collapsed branch shows no rows";
    tree.Expand(root, TVE_EXPAND);
    ASSERT_TRUE(tree.GetItemRect(leaf, text, TRUE));
    // Second level with lines at the root: 2 + 2 * 19; six characters of 6 pixels and 6 of margin.
    EXPECT_EQ(text, CRect(40, PV_TREE_ROW_HEIGHT, 40 + 42, 2 * PV_TREE_ROW_HEIGHT));
    CRect row;
    tree.GetItemRect(leaf, row, FALSE);
    EXPECT_EQ(row.Width(), 200);
    UINT flags = 0;
    EXPECT_EQ(tree.HitTest(CPoint(50, PV_TREE_ROW_HEIGHT + 2), &flags), leaf);
    EXPECT_EQ(flags, TVHT_ONITEMLABEL);
    EXPECT_EQ(tree.HitTest(CPoint(30, 2), &flags), root);
    EXPECT_EQ(flags, TVHT_ONITEMLABEL);
    EXPECT_EQ(tree.HitTest(CPoint(50, 3 * PV_TREE_ROW_HEIGHT), &flags), nullptr);
    tree.DeleteItem(root);
    EXPECT_EQ(tree.GetCount(), 0u);
    EXPECT_EQ(tree.GetItemText(leaf), "") << "a deleted item's handle leads nowhere";
}

// A tree of ten rows' height over thirty items scrolls by whole rows with
// the wheel (three rows a notch), the scroll requests and the keys, never
// past the point where its last row is at the bottom; a closed branch
// pulls the rows back down to fill it.
TEST_F(ControlsTest, ATreeScrollsWithTheWheelTheScrollBarAndTheKeysAndStaysFilled)
{
    CWnd parent;
    plainWindow(parent, CRect(0, 0, 400, 400));
    CTreeCtrl tree;
    ASSERT_TRUE(tree.Create(WS_VISIBLE | TVS_HASBUTTONS | TVS_LINESATROOT, CRect(0, 0, 200, 10 * PV_TREE_ROW_HEIGHT), &parent, 1));
    std::vector<HTREEITEM> items;
    for (int i = 0; i < 30; ++i) items.push_back(tree.InsertItem(("Item " + std::to_string(i)).c_str()));
    auto firstShown = [&tree] {
        return tree.GetItemText(reinterpret_cast<HTREEITEM>(tree.SendMessage(TVM_GETNEXTITEM, TVGN_FIRSTVISIBLE, 0))).str();
    };
    EXPECT_EQ(tree.SendMessage(TVM_GETVISIBLECOUNT), 10);
    const struct {
        UINT message;
        WPARAM wParam;
        const char* first;
    } steps[] = {
        {WM_MOUSEWHEEL, MAKELONG(0, static_cast<WORD>(-WHEEL_DELTA)), "Item 3"},
        {WM_VSCROLL, SB_LINEDOWN, "Item 4"},
        {WM_VSCROLL, SB_PAGEDOWN, "Item 14"},
        {WM_VSCROLL, SB_BOTTOM, "Item 20"},
        {WM_MOUSEWHEEL, MAKELONG(0, static_cast<WORD>(WHEEL_DELTA)), "Item 17"},
        {WM_VSCROLL, MAKELONG(SB_THUMBPOSITION, 25), "Item 20"}, // no further than the last page
        {WM_VSCROLL, SB_TOP, "Item 0"},
        {WM_KEYDOWN, VK_END, "Item 20"},
        {WM_KEYDOWN, VK_HOME, "Item 0"},
        {WM_KEYDOWN, VK_NEXT, "Item 0"}, // the selection goes a page down, to the last row in view
        {WM_KEYDOWN, VK_DOWN, "Item 1"},
    };
    for (const auto& step : steps) {
        tree.SendMessage(step.message, step.wParam, 0);
        EXPECT_EQ(firstShown(), step.first) << std::hex << step.message << " " << step.wParam;
    }
    EXPECT_EQ(tree.GetItemText(tree.GetSelectedItem()), "Item 10");
    tree.EnsureVisible(items[0]);
    EXPECT_EQ(firstShown(), "Item 0");
    tree.EnsureVisible(items[15]);
    EXPECT_EQ(firstShown(), "Item 6") << "scrolled just far enough";

    HTREEITEM branch = items[29];
    for (int i = 0; i < 5; ++i) tree.InsertItem(("Leaf " + std::to_string(i)).c_str(), branch);
    tree.Expand(branch, TVE_EXPAND);
    tree.SendMessage(WM_VSCROLL, SB_BOTTOM, 0);
    EXPECT_EQ(firstShown(), "Item 25");
    tree.Expand(branch, TVE_COLLAPSE);
    EXPECT_EQ(firstShown(), "Item 20") << "a closed branch leaves no room below the last row";
}

// "@expand" clicks the box that opens and closes a branch; a click or a
// key of a person in the dialog's window becomes the line that does the
// same.
TEST_F(ControlsTest, ClicksAndKeysInTheWindowBecomeTheLinesThatDoTheSame)
{
    script("@dialog 300\n@expand 302 Settings/X Axis\n@show\n@expand 302 Settings/X Axis\n@expand 302 Settings/X Axis/Unit\n@close\n");
    ControlsDialog modal;
    modal.DoModal();
    EXPECT_THAT(transcript(), HasSubstr("  [-] X Axis\n")) << "the first @expand opened the branch";
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("test.scr:5: expected a branch (an item with items under it) at Settings/X Axis/Unit")))
        << transcript();

    ControlsDialog open;
    open.Create(IDD_CONTROLS);
    open.ShowWindow(SW_SHOW);
    HTREEITEM settings = open.tree.GetRootItem();
    open.tree.Expand(settings, TVE_EXPAND);
    CRect text;
    open.tree.GetItemRect(open.tree.GetChildItem(settings), text, TRUE);
    CRect cell;
    open.list.GetSubItemRect(2, 1, LVIR_BOUNDS, cell);
    RECT tab{};
    open.tabs.SendMessage(TCM_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&tab));
    auto lineAt = [&open](HWND control, RECT r) {
        POINT p{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
        ::ClientToScreen(control, &p);
        ::ScreenToClient(open.m_hWnd, &p);
        return host::lineForClick(open.m_hWnd, p).value_or("(nothing)");
    };
    EXPECT_EQ(lineAt(open.tree.m_hWnd, text), "@tree 302 Settings/X Axis");
    EXPECT_EQ(lineAt(open.tree.m_hWnd, RECT{text.left - 12, text.top, text.left - 8, text.bottom}), "@expand 302 Settings/X Axis");
    EXPECT_EQ(lineAt(open.list.m_hWnd, cell), "@cell 301 2 1");
    EXPECT_EQ(lineAt(open.tabs.m_hWnd, tab), "@tab 303 1");
    EXPECT_EQ(host::lineForKey(VK_RETURN, '\r'), "@key Enter");
    EXPECT_EQ(host::lineForKey(mfc::keyOfCharacter('a'), 'a'), "@type a");
    EXPECT_EQ(host::lineForKey(0, '\0'), std::nullopt) << "a key no line names";
    open.DestroyWindow();
}

// What the window's layout tells a driver of the open dialog: the middle
// of every place it names gives the line that names the same thing, and
// what is out of view (a closed branch's items, rows below the page, a
// column scrolled off to the right) is not among them.
TEST_F(ControlsTest, EveryPlaceTheLayoutNamesIsClickedAsItIsNamed)
{
    ControlsDialog open;
    open.Create(IDD_CONTROLS);
    open.ShowWindow(SW_SHOW);
    open.tree.Expand(open.tree.GetRootItem(), TVE_EXPAND);
    std::set<std::string> names;
    for (const host::DialogPlace& place : host::placesOf(open.m_hWnd)) {
        names.insert(place.name);
        const std::string kind = place.name.substr(0, place.name.find(' ')), rest = place.name.substr(kind.size() + 1);
        // A list, a tree and a tab control are clicked by their items; the
        // focus is a control named twice.
        if ((kind == "control" && rest != std::to_string(IDC_NARROW_EDIT)) || kind == "focus") continue;
        // A scroll bar's arrows are clicked, its thumb is dragged; its
        // track is clicked above or below the thumb.
        if (kind == "scroll" && rest.ends_with(" bar")) continue;
        const std::map<std::string, std::string> scrollLines{{"up", "Up"}, {"down", "Down"}};
        const std::string part = rest.substr(rest.find(' ') + 1);
        const std::string line = kind == "item"     ? "@tree " + rest
                                 : kind == "cell"   ? "@cell " + rest
                                 : kind == "tab"    ? "@tab " + rest
                                 : kind == "scroll" ? (part == "thumb" ? "(nothing)" : "@scroll " + rest.substr(0, rest.find(' ')) + " " + scrollLines.at(part))
                                                    : "@click " + rest;
        const POINT middle{(place.rect.left + place.rect.right) / 2, (place.rect.top + place.rect.bottom) / 2};
        EXPECT_EQ(host::lineForClick(open.m_hWnd, middle).value_or("(nothing)"), line) << place.name;
    }
    for (const char* shown : {"control 301", "scroll 301 thumb", "cell 301 0 0", "cell 301 0 2", "item 302 Settings", "item 302 Settings/X Axis", "tab 303 2"})
        EXPECT_TRUE(names.count(shown)) << shown;
    const int rows = open.list.GetCountPerPage();
    for (const std::string& hidden : {std::string("cell 301 0 3"), "cell 301 " + std::to_string(rows + 1) + " 0", std::string("item 302 Settings/X Axis/Unit")})
        EXPECT_FALSE(names.count(hidden)) << hidden;
    open.DestroyWindow();
}

TEST_F(ControlsTest, ATabIsClickedByIndexOrCaptionAndTellsItsParent)
{
    // A tab is also named by its caption alone, as a person sees it.
    script("@dialog 300\n@tab 303 \"Three\"\n@tab 303 0\n@tab 303 \"Four\"\n@tab \"two\"\n@tab \"Four\"\n@close\n");
    ControlsDialog dialog;
    dialog.DoModal();
    EXPECT_EQ(events, (std::vector<std::string>{"tab 2", "tab 0", "tab 1"}));
    EXPECT_THAT(takeErrors(),
                ElementsAre(HasSubstr("test.scr:4: expected a tab (its index from 0 or its caption in quotes) of tab control 303"),
                            HasSubstr("test.scr:6: expected a tab \"Four\" of a visible tab control in dialog 300")))
        << transcript();
}

TEST_F(ControlsTest, TheEditKeysMoveTheCaretDeleteAndScrollTheTextIntoView)
{
    struct Case {
        const char* lines; // after a click at the end of the empty edit
        const char* text;
        int caret;
    };
    const Case cases[] = {
        {"@type abc\n@key Delete\n", "abc", 3},           // Delete at the end changes nothing
        {"@type abc\n@key Left\n@key Delete\n", "ab", 2},  // before the last character it removes it
        {"@type abc\n@key Home\n@key Right\n@key Back\n", "bc", 0},
        {"@type abc\n@key Home\n@key End\n@key Back\n", "ab", 2},
    };
    for (const Case& c : cases) {
        script(std::string("@dialog 300\n@click 304\n") + c.lines + "@close\n");
        struct Watch : ControlsDialog {
            CString text;
            int caret = -1;
            void OnCancel() override
            {
                CEdit* edit = static_cast<CEdit*>(GetDlgItem(IDC_NARROW_EDIT));
                text = edit->windowText();
                int start = 0;
                edit->GetSel(start, caret);
                ControlsDialog::OnCancel();
            }
        } dialog;
        dialog.DoModal();
        EXPECT_EQ(dialog.text, c.text) << c.lines;
        EXPECT_EQ(dialog.caret, c.caret) << c.lines;
    }
}

TEST_F(ControlsTest, ANarrowEditScrollsToKeepTheCaretInView)
{
    CWnd parent;
    plainWindow(parent, CRect(0, 0, 400, 400));
    CEdit edit;
    ASSERT_TRUE(edit.Create(WS_VISIBLE | ES_AUTOHSCROLL, CRect(0, 0, 64, 20), &parent, 1)); // room for 10 characters
    edit.SetFocus();
    mfc::Input(parent.m_hWnd).type("0123456789abcdef");
    EXPECT_EQ(edit.firstVisibleChar(), 6);
    mfc::Input(parent.m_hWnd).key(VK_HOME);
    EXPECT_EQ(edit.firstVisibleChar(), 0);
    edit.SetLimitText(4);
    edit.SetWindowText("");
    mfc::Input(parent.m_hWnd).type("123456");
    EXPECT_EQ(edit.windowText(), "1234") << "the limit stops typing";
}

TEST_F(ControlsTest, AComboBoxSortsWithoutCaseAndItsOpenListTakesTheHeightItIsGiven)
{
    CWnd parent;
    plainWindow(parent, CRect(0, 0, 400, 400));
    CComboBox combo;
    ASSERT_TRUE(combo.Create(WS_VISIBLE | CBS_DROPDOWNLIST | CBS_SORT, CRect(10, 10, 110, 200), &parent, 1));
    for (const char* item : {"beta", "Alpha", "gamma"}) combo.AddString(item);
    CString first;
    combo.GetLBText(0, first);
    EXPECT_EQ(first, "Alpha");
    CRect field, open;
    combo.GetWindowRect(field);
    combo.GetDroppedControlRect(open);
    EXPECT_EQ(field.Height(), combo.GetItemHeight(-1) + 6) << "the window is the selection field";
    EXPECT_EQ(open.Height(), 190) << "the height given at creation is the open list's";
    combo.MoveWindow(10, 10, 100, field.Height() + 3 * combo.GetItemHeight(-1));
    combo.GetDroppedControlRect(open);
    EXPECT_EQ(open.Height(), field.Height() + 3 * combo.GetItemHeight(-1));
    combo.GetWindowRect(field);
    EXPECT_EQ(field.Height(), combo.GetItemHeight(-1) + 6) << "moving it keeps the field's height";
    EXPECT_EQ(combo.SelectString(-1, "GAMMA"), 2);
    EXPECT_EQ(combo.windowText(), "gamma");
}

} // namespace
