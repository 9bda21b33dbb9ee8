// The behaviour of the tree view ("SysTreeView32"): items with a text and
// item data under a parent, expanded or collapsed, one selected item; the
// shown rows are the items whose parents are all expanded, 16 pixels each,
// indented 19 pixels a level (one more with lines at the root).

#include "ControlClasses.h"
#include "ControlPaint.h"
#include "ControlScroll.h"
#include "ControlWindows.h"

#include "commctrl.h"
#include "win/ControlExtras.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

namespace {

// Keeps the items of each tree window as heap nodes under a hidden root and answers the messages
// that build, query, scroll and click them. treeViewProc finds the window's TreeState and hands it
// to the helpers, which work out the shown rows afresh with visibleRows whenever they need them,
// so no row list has to be kept in step. A handle is the address of its Node, and nodeOf checks it
// against the live set before the node is read. Notices go to the parent window by SendMessage, so
// its handler runs in the middle of the helper: select and expand change the state first and then
// notify, while forget notifies while the item can still be queried.
struct Node {
    std::string text;
    LPARAM data = 0;
    // Not owning; null only in the hidden root, which is where the upward walks stop.
    Node* parent = nullptr;
    // Owned through pointers so that a Node keeps its address, and thereby its handle, when the
    // vector grows or siblings are inserted before it.
    std::vector<std::unique_ptr<Node>> children;
    bool expanded = false;
};

// The hidden root is not in live and its address is not given out as a handle, so live holds
// exactly the inserted items and its size is the item count.
struct TreeState {
    Node root;
    std::unordered_set<const Node*> live;
    // May lie inside a closed branch, since closing one leaves the selection alone; forget clears
    // it when the item goes.
    Node* selected = nullptr;
    // Index into the list that visibleRows makes, not into all items. scrollTo keeps it in range.
    int top = 0;
};

// The state of each window of the class, kept in the window system's session.
win::StateTable<TreeState>& states() { return win::Session::current().part<win::StateTable<TreeState>>(); }

HTREEITEM handleOf(Node* n) { return reinterpret_cast<HTREEITEM>(n); }

// Looks the address up without following it, so a null handle or that of a removed item gives
// nullptr instead of a read of freed memory.
Node* nodeOf(TreeState& s, HTREEITEM item)
{
    auto* n = reinterpret_cast<Node*>(item);
    return s.live.count(n) ? n : nullptr;
}

// Walks depth first and lists a parent before its children, so the index in out is the row number
// from the top of the whole tree. A closed item is listed but its subtree is skipped.
void visibleRows(const Node& parent, std::vector<Node*>& out)
{
    for (auto& child : parent.children) {
        out.push_back(child.get());
        if (child->expanded) visibleRows(*child, out);
    }
}

// Counts the steps up to the hidden root, starting at -1 so that an item directly under the root
// has level 0 and its child level 1.
int levelOf(const Node* n)
{
    int level = -1;
    for (; n->parent; n = n->parent) ++level;
    return level;
}

// With lines at the root, an item of level 1 counts two levels and its text begins at 2 + 2 * 19 =
// 40; without them at 21. The button lies in the indent just left of this edge.
int textLeft(HWND tree, const Node* n)
{
    const auto style = static_cast<DWORD>(::GetWindowLongPtr(tree, GWL_STYLE));
    const int levels = levelOf(n) + ((style & TVS_LINESATROOT) ? 1 : 0);
    return 2 + levels * PV_TREE_INDENT;
}

// Reckons a fixed width for each char of the string and adds 6 in all, so hit tests and label
// rectangles need no device context.
int textWidth(const Node* n) { return static_cast<int>(n->text.size()) * PV_CHAR_WIDTH + 6; }

// Gives -1 for an item inside a closed branch, which callers must handle before they use it as an
// index.
int rowOf(TreeState& s, const Node* n)
{
    std::vector<Node*> rows;
    visibleRows(s.root, rows);
    auto at = std::find(rows.begin(), rows.end(), n);
    return at == rows.end() ? -1 : static_cast<int>(at - rows.begin());
}

// Either item may be null: a deletion fills only the old one, an expansion or click only the new
// one, a selection change both sides as far as they exist. The record lives on this stack frame,
// so the receiver may use it only during the call.
void notify(HWND tree, UINT code, Node* oldItem, Node* newItem)
{
    NMTREEVIEW nm{};
    nm.hdr = NMHDR{tree, static_cast<UINT_PTR>(::GetDlgCtrlID(tree)), code};
    nm.itemOld = handleOf(oldItem);
    nm.itemOldParam = oldItem ? oldItem->data : 0;
    nm.itemNew = handleOf(newItem);
    nm.itemNewParam = newItem ? newItem->data : 0;
    if (HWND parent = ::GetParent(tree)) ::SendMessage(parent, WM_NOTIFY, nm.hdr.idFrom, reinterpret_cast<LPARAM>(&nm));
}

// Goes through the children first, so the parent window hears of each descendant before its
// ancestor. Each notice is sent while the item is still in live, which lets the handler ask for
// its text or data. The selection is cleared here without a TVN_SELCHANGED.
void forget(HWND tree, TreeState& s, Node* n)
{
    for (auto& child : n->children) forget(tree, s, child.get());
    notify(tree, TVN_DELETEITEM, n, nullptr);
    s.live.erase(n);
    if (s.selected == n) s.selected = nullptr;
}

// The whole subtree must be forgotten before the erase, because erasing the owning pointer frees n
// and all below it. The sibling is searched for after the notices, so no iterator is held while a
// handler runs.
void remove(HWND tree, TreeState& s, Node* n)
{
    forget(tree, s, n);
    auto& siblings = n->parent->children;
    siblings.erase(std::find_if(siblings.begin(), siblings.end(), [n](const auto& c) { return c.get() == n; }));
}

// A null parent means the root, as TVI_ROOT does; a parent handle that is not live makes the
// insertion fail with a null handle.
HTREEITEM insert(TreeState& s, const TVINSERTSTRUCT& in)
{
    Node* parent = in.hParent == TVI_ROOT || !in.hParent ? &s.root : nodeOf(s, in.hParent);
    if (!parent) return nullptr;
    auto node = std::make_unique<Node>();
    node->text = in.text ? in.text : "";
    node->data = in.lParam;
    node->parent = parent;
    // Taken before the move below empties node; the address stays valid because only the ownership
    // moves.
    Node* raw = node.get();
    auto& siblings = parent->children;
    // The end is the default place: it serves TVI_LAST, a null hInsertAfter and a handle that is
    // not among these siblings. With siblings A and B, inserting after A puts the new item at
    // index 1, between them.
    auto at = siblings.end();
    if (in.hInsertAfter == TVI_FIRST) at = siblings.begin();
    else if (in.hInsertAfter != TVI_LAST && in.hInsertAfter) {
        auto after = std::find_if(siblings.begin(), siblings.end(), [&](const auto& c) { return handleOf(c.get()) == in.hInsertAfter; });
        if (after != siblings.end()) at = after + 1;
    }
    siblings.insert(at, std::move(node));
    s.live.insert(raw);
    return handleOf(raw);
}

// Counts whole rows only: a client area 100 pixels high holds 100 / 16 = 6. The minimum of 1 keeps
// the scroll arithmetic meaningful in a tree lower than one row.
int rowsPerPage(HWND tree)
{
    RECT client;
    ::GetClientRect(tree, &client);
    return std::max(1, static_cast<int>(client.bottom - client.top) / PV_TREE_ROW_HEIGHT);
}

// The first row shown, kept so that the rows below it fill the tree when
// there are enough of them.
void scrollTo(HWND tree, TreeState& s, int top)
{
    std::vector<Node*> rows;
    visibleRows(s.root, rows);
    // With 10 rows and 4 to a page the highest first row is 6, so a request for 8 becomes 6. When
    // all rows fit, most is 0 and the tree returns to its top.
    const int most = std::max(0, static_cast<int>(rows.size()) - rowsPerPage(tree));
    const int clamped = std::clamp(top, 0, most);
    if (clamped != s.top) ::InvalidateRect(tree, nullptr, TRUE);
    s.top = clamped;
}

// Selecting the selected item again does nothing, so the parent window gets no notice without a
// change. A null n clears the selection.
void select(HWND tree, TreeState& s, Node* n)
{
    if (s.selected == n) return;
    Node* old = s.selected;
    // Set before the notice, so a handler that asks for TVGN_CARET already gets the new item.
    s.selected = n;
    ::InvalidateRect(tree, nullptr, TRUE);
    notify(tree, TVN_SELCHANGED, old, n);
}

// An action other than toggle or expand closes the item. Nothing is repainted or notified when the
// item is already in the wanted state.
void expand(HWND tree, Node* n, UINT action)
{
    const bool wanted = action == TVE_TOGGLE ? !n->expanded : action == TVE_EXPAND;
    if (wanted == n->expanded) return;
    n->expanded = wanted;
    ::InvalidateRect(tree, nullptr, TRUE);
    // A closed branch may leave room below the last row.
    if (TreeState* s = states().find(tree)) scrollTo(tree, *s, s->top);
    notify(tree, TVN_ITEMEXPANDED, nullptr, n);
}

// Painting, hit testing and item rectangles all take the bar from here, so they agree on where the
// rows end. The result says whether there is a bar, and callers read bar only when it is true.
bool scrollBar(HWND tree, const TreeState& s, PVSCROLLBAR& bar)
{
    std::vector<Node*> rows;
    visibleRows(s.root, rows);
    RECT client;
    ::GetClientRect(tree, &client);
    return pvScrollBar(client, s.top, rowsPerPage(tree), static_cast<int>(rows.size()), bar);
}

HTREEITEM hitTest(HWND tree, TreeState& s, TVHITTESTINFO& info)
{
    info.flags = TVHT_NOWHERE;
    info.hItem = nullptr;
    std::vector<Node*> rows;
    visibleRows(s.root, rows);
    // Must come before the division below, which rounds towards zero: a y of -5 would give 0 and
    // hit the first shown row.
    if (info.pt.y < 0) return nullptr;
    if (PVSCROLLBAR bar{}; scrollBar(tree, s, bar) && info.pt.x >= bar.bar.left) return nullptr;
    // With top 3, a y of 40 gives 3 + 40 / 16 = row 5.
    const int row = s.top + info.pt.y / PV_TREE_ROW_HEIGHT;
    if (row >= static_cast<int>(rows.size())) return nullptr;
    Node* n = rows[static_cast<std::size_t>(row)];
    const int left = textLeft(tree, n);
    info.hItem = handleOf(n);
    // The tests run from the label outwards. An item without children has no button, so the same
    // spot counts as indent there.
    if (info.pt.x >= left && info.pt.x < left + textWidth(n)) info.flags = TVHT_ONITEMLABEL;
    else if (info.pt.x >= left - PV_TREE_INDENT && info.pt.x < left && !n->children.empty()) info.flags = TVHT_ONITEMBUTTON;
    else if (info.pt.x >= left + textWidth(n)) info.flags = TVHT_ONITEMRIGHT;
    else info.flags = 0x0002u; // on the indent
    return info.hItem;
}

void ensureVisible(HWND tree, TreeState& s, Node* n)
{
    // Opens the ancestors directly, without TVN_ITEMEXPANDED, and leaves n itself as it is. After
    // this rowOf surely finds n.
    for (Node* p = n->parent; p && p != &s.root; p = p->parent) p->expanded = true;
    const int row = rowOf(s, n);
    // Scrolls as little as needed: a row above the view becomes the first, one below becomes the
    // last. With 4 rows to a page, row 9 gives top 9 - 4 + 1 = 6. The last branch still calls
    // scrollTo to bring top back into range.
    if (row < s.top) scrollTo(tree, s, row);
    else if (row >= s.top + rowsPerPage(tree)) scrollTo(tree, s, row - rowsPerPage(tree) + 1);
    else scrollTo(tree, s, s.top);
}

LRESULT verticalScroll(HWND tree, TreeState& s, WPARAM request)
{
    // An empty result leaves the position alone; any other is clamped by scrollTo.
    if (auto top = win::scrollRequest(request, s.top, rowsPerPage(tree))) scrollTo(tree, s, *top);
    return 0;
}

// The keys of a tree: Up and Down move the selection a row, Home and End
// to the first and the last row, Page Up and Page Down a page; Right opens
// a closed branch or goes to its first child, Left closes an open one or
// goes to the parent. The selected row is scrolled into view.
LRESULT keyDown(HWND tree, TreeState& s, UINT key)
{
    std::vector<Node*> rows;
    visibleRows(s.root, rows);
    if (rows.empty()) return 0;
    // Without a selection the keys work from the first row, so Down then selects the second.
    Node* n = s.selected ? s.selected : rows.front();
    // A selected item hidden in a closed branch has row -1, which is taken as row 0.
    const int at = std::max(0, rowOf(s, n));
    const int last = static_cast<int>(rows.size()) - 1;
    auto row = [&rows](int i) { return rows[static_cast<std::size_t>(i)]; };
    Node* to = n;
    switch (key) {
    case VK_UP: to = row(std::max(at - 1, 0)); break;
    case VK_DOWN: to = row(std::min(at + 1, last)); break;
    case VK_HOME: to = row(0); break;
    case VK_END: to = row(last); break;
    case VK_PRIOR: to = row(std::max(at - rowsPerPage(tree) + 1, 0)); break;
    case VK_NEXT: to = row(std::min(at + rowsPerPage(tree) - 1, last)); break;
    case VK_RIGHT:
        if (n->children.empty()) return 0;
        if (!n->expanded) {
            expand(tree, n, TVE_EXPAND);
            return 0;
        }
        to = n->children.front().get();
        break;
    case VK_LEFT:
        // An item marked expanded but without children has nothing to close, so Left goes on to
        // its parent.
        if (n->expanded && !n->children.empty()) {
            expand(tree, n, TVE_COLLAPSE);
            return 0;
        }
        // The hidden root must not become the selection, so Left stops at a top-level item.
        if (n->parent == &s.root) return 0;
        to = n->parent;
        break;
    default: return 0;
    }
    select(tree, s, to);
    // The handler of the selection notice may have destroyed the tree or deleted the item, so both
    // are looked up again before they are used.
    if (TreeState* again = states().find(tree); again && nodeOf(*again, handleOf(to))) ensureVisible(tree, *again, to);
    return 0;
}

LRESULT mouse(HWND tree, TreeState& s, UINT message, LPARAM lParam)
{
    ::SetFocus(tree);
    TVHITTESTINFO info{POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}, 0, nullptr};
    Node* n = nodeOf(s, hitTest(tree, s, info));
    if (!n) return 0;
    // The button opens or closes the branch without moving the selection; a click on the indent
    // changes nothing and is only notified.
    if (info.flags == TVHT_ONITEMBUTTON) expand(tree, n, TVE_TOGGLE);
    else if (info.flags & (TVHT_ONITEMLABEL | TVHT_ONITEMRIGHT)) {
        select(tree, s, n);
        if (message == WM_LBUTTONDBLCLK && !n->children.empty()) expand(tree, n, TVE_TOGGLE);
    }
    notify(tree, message == WM_LBUTTONDBLCLK ? NM_DBLCLK : NM_CLICK, nullptr, n);
    return 0;
}

// n is null or a live item, so its parent is never null here. Each search that runs out gives 0,
// which ends a caller's loop.
LRESULT nextItem(TreeState& s, UINT code, Node* n)
{
    switch (code) {
    case TVGN_ROOT: return reinterpret_cast<LRESULT>(s.root.children.empty() ? nullptr : s.root.children.front().get());
    case TVGN_CARET: return reinterpret_cast<LRESULT>(s.selected);
    case TVGN_FIRSTVISIBLE: {
        std::vector<Node*> rows;
        visibleRows(s.root, rows);
        return reinterpret_cast<LRESULT>(s.top < static_cast<int>(rows.size()) ? rows[static_cast<std::size_t>(s.top)] : nullptr);
    }
    case TVGN_CHILD: return reinterpret_cast<LRESULT>(n && !n->children.empty() ? n->children.front().get() : nullptr);
    // A top-level item reports no parent, which keeps the hidden root from callers.
    case TVGN_PARENT: return reinterpret_cast<LRESULT>(n && n->parent != &s.root ? n->parent : nullptr);
    case TVGN_NEXT:
    case TVGN_PREVIOUS: {
        if (!n) return 0;
        auto& siblings = n->parent->children;
        auto at = std::find_if(siblings.begin(), siblings.end(), [n](const auto& c) { return c.get() == n; });
        if (code == TVGN_NEXT) return reinterpret_cast<LRESULT>(at + 1 == siblings.end() ? nullptr : (at + 1)->get());
        return reinterpret_cast<LRESULT>(at == siblings.begin() ? nullptr : (at - 1)->get());
    }
    case TVGN_NEXTVISIBLE: {
        std::vector<Node*> rows;
        visibleRows(s.root, rows);
        // A null or hidden n is not found and gives 0, as the last row does.
        auto at = std::find(rows.begin(), rows.end(), n);
        return reinterpret_cast<LRESULT>(at == rows.end() || at + 1 == rows.end() ? nullptr : *(at + 1));
    }
    default: return 0;
    }
}

} // namespace

namespace win {

// Many of the TVM messages carry the item in lParam, so it is converted once here; it means
// nothing for other messages and must pass nodeOf before use.
LRESULT treeViewProc(HWND tree, UINT message, WPARAM wParam, LPARAM lParam)
{
    TreeState& s = states().of(tree);
    auto item = reinterpret_cast<HTREEITEM>(lParam);
    switch (message) {
    case WM_NCDESTROY: states().forget(tree); break;
    // The items go while the state still exists, so TVN_DELETEITEM is sent for each; WM_NCDESTROY,
    // which comes later, drops the state itself.
    case WM_DESTROY:
        while (!s.root.children.empty()) remove(tree, s, s.root.children.back().get());
        break;
    case WM_GETDLGCODE: return DLGC_WANTARROWS;
    case WM_PAINT: win::paintTreeView(tree); return 0;
    case WM_KEYDOWN: return keyDown(tree, s, static_cast<UINT>(wParam));
    case WM_VSCROLL: return verticalScroll(tree, s, wParam);
    case WM_MOUSEWHEEL: scrollTo(tree, s, win::wheelRequest(wParam, s.top)); return 0;
    case WM_PV_GETSCROLLBAR: return scrollBar(tree, s, *reinterpret_cast<PVSCROLLBAR*>(lParam)) ? TRUE : FALSE;
    case TVM_GETVISIBLECOUNT: return rowsPerPage(tree);
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: return mouse(tree, s, message, lParam);
    case WM_PV_DESCRIBE:
        *reinterpret_cast<win::Description*>(lParam) = win::Description{"tree", win::windowText(tree), std::to_string(s.live.size()) + " items"};
        return TRUE;
    case TVM_INSERTITEM: return reinterpret_cast<LRESULT>(insert(s, *reinterpret_cast<TVINSERTSTRUCT*>(lParam)));
    case TVM_DELETEITEM:
        if (item == TVI_ROOT || !item) {
            while (!s.root.children.empty()) remove(tree, s, s.root.children.back().get());
            s.top = 0;
            return TRUE;
        }
        if (Node* n = nodeOf(s, item)) {
            remove(tree, s, n);
            scrollTo(tree, s, s.top);
            return TRUE;
        }
        return FALSE;
    case TVM_EXPAND:
        if (Node* n = nodeOf(s, item)) {
            expand(tree, n, static_cast<UINT>(wParam) & TVE_TOGGLE);
            return TRUE;
        }
        return FALSE;
    case TVM_GETITEMRECT: {
        auto* rect = reinterpret_cast<RECT*>(lParam);
        HTREEITEM asked = nullptr;
        // On entry the first bytes of the caller's RECT hold the item handle, so it must be copied
        // out before the rectangle is written over it.
        std::memcpy(&asked, rect, sizeof asked);
        Node* n = nodeOf(s, asked);
        const int row = n ? rowOf(s, n) : -1;
        if (row < 0) return FALSE;
        // Relative to the first shown row: row 5 with top 2 lies at 48, and row 1 with top 3 at
        // -32. Rows out of view still succeed; only unknown items and those in closed branches
        // fail.
        const int y = (row - s.top) * PV_TREE_ROW_HEIGHT;
        // A whole row ends where the scroll bar begins, as the rows of the
        // real control end at the edge of its client area.
        RECT client;
        ::GetClientRect(tree, &client);
        if (PVSCROLLBAR bar{}; scrollBar(tree, s, bar)) client.right = bar.bar.left;
        *rect = wParam ? RECT{textLeft(tree, n), y, textLeft(tree, n) + textWidth(n), y + PV_TREE_ROW_HEIGHT}
                       : RECT{0, y, client.right, y + PV_TREE_ROW_HEIGHT};
        return TRUE;
    }
    case TVM_GETCOUNT: return static_cast<LRESULT>(s.live.size());
    case TVM_SELECTITEM:
        if (!item) select(tree, s, nullptr);
        else if (Node* n = nodeOf(s, item)) select(tree, s, n);
        else return FALSE;
        return TRUE;
    case TVM_GETNEXTITEM: return nextItem(s, static_cast<UINT>(wParam), nodeOf(s, item));
    case TVM_HITTEST: {
        auto* info = reinterpret_cast<TVHITTESTINFO*>(lParam);
        return reinterpret_cast<LRESULT>(hitTest(tree, s, *info));
    }
    case TVM_ENSUREVISIBLE:
        if (Node* n = nodeOf(s, item)) {
            ensureVisible(tree, s, n);
            return TRUE;
        }
        return FALSE;
    case TVM_GETITEMSTATE:
        if (Node* n = nodeOf(s, reinterpret_cast<HTREEITEM>(wParam)))
            return ((n->expanded ? TVIS_EXPANDED : 0u) | (n == s.selected ? TVIS_SELECTED : 0u)) & static_cast<UINT>(lParam);
        return 0;
    // The pointer leads into the item's own string and holds only until the text is set again or
    // the item is removed.
    case TVM_PV_GETTEXT: {
        Node* n = nodeOf(s, reinterpret_cast<HTREEITEM>(wParam));
        return n ? reinterpret_cast<LRESULT>(n->text.c_str()) : 0;
    }
    case TVM_PV_SETTEXT:
        if (Node* n = nodeOf(s, reinterpret_cast<HTREEITEM>(wParam))) {
            n->text = reinterpret_cast<LPCTSTR>(lParam) ? reinterpret_cast<LPCTSTR>(lParam) : "";
            return TRUE;
        }
        return FALSE;
    case TVM_PV_GETDATA: {
        Node* n = nodeOf(s, reinterpret_cast<HTREEITEM>(wParam));
        return n ? n->data : 0;
    }
    case TVM_PV_SETDATA:
        if (Node* n = nodeOf(s, reinterpret_cast<HTREEITEM>(wParam))) {
            n->data = lParam;
            return TRUE;
        }
        return FALSE;
    default: break;
    }
    return ::DefWindowProc(tree, message, wParam, lParam);
}

namespace {
const SystemClass registered("SysTreeView32", &treeViewProc);
}

} // namespace win
