// The painting of the tree view: the rows in view, from the first shown to
// the bottom edge, each its text (the selected one on the selection's
// blue) and, for an item with children, the box that opens and closes it.
// The items show inside the border only.

#include "ControlPaint.h"
#include "ControlScroll.h"
#include "ControlWindows.h"

#include "commctrl.h"

#include <algorithm>
#include <cstring>

namespace win {

namespace {

HTREEITEM next(HWND tree, UINT code, HTREEITEM item)
{
    return reinterpret_cast<HTREEITEM>(::SendMessage(tree, TVM_GETNEXTITEM, code, reinterpret_cast<LPARAM>(item)));
}

UINT stateOf(HWND tree, HTREEITEM item, UINT mask)
{
    return static_cast<UINT>(::SendMessage(tree, TVM_GETITEMSTATE, reinterpret_cast<WPARAM>(item), mask));
}

} // namespace

void paintTreeView(HWND tree)
{
    ControlPaint p(tree);
    const RECT r = p.client;
    p.fill(r, ::GetSysColor(COLOR_WINDOW));
    p.frame(r, ::GetSysColor(COLOR_BTNSHADOW));
    PVSCROLLBAR bar{};
    const bool scrolls = ::SendMessage(tree, WM_PV_GETSCROLLBAR, 0, reinterpret_cast<LPARAM>(&bar)) != 0;
    if (scrolls) paintScrollBar(p, bar);
    ::IntersectClipRect(p.dc, r.left + 1, r.top + 1, scrolls ? bar.bar.left : r.right - 1, r.bottom - 1);
    for (HTREEITEM item = next(tree, TVGN_FIRSTVISIBLE, nullptr); item; item = next(tree, TVGN_NEXTVISIBLE, item)) {
        RECT label{};
        std::memcpy(&label, &item, sizeof item); // the item goes in, its rectangle comes out
        if (!::SendMessage(tree, TVM_GETITEMRECT, TRUE, reinterpret_cast<LPARAM>(&label))) continue;
        if (label.top >= r.bottom) break;
        const auto text = reinterpret_cast<LPCTSTR>(::SendMessage(tree, TVM_PV_GETTEXT, reinterpret_cast<WPARAM>(item), 0));
        if (stateOf(tree, item, TVIS_SELECTED)) p.fill(label, kRowSelected);
        p.text(RECT{label.left + 2, label.top, std::min(label.right, r.right), label.bottom}, text ? text : "",
               ::GetSysColor(COLOR_WINDOWTEXT), DT_NOPREFIX);
        if (next(tree, TVGN_CHILD, item)) {
            const RECT box{label.left - 14, label.top + 4, label.left - 5, label.top + 13};
            p.fill(box, ::GetSysColor(COLOR_WINDOW));
            p.frame(box, ::GetSysColor(COLOR_BTNSHADOW));
            p.line(box.left + 2, box.top + 4, box.right - 2, box.top + 4, ::GetSysColor(COLOR_WINDOWTEXT));
            if (!stateOf(tree, item, TVIS_EXPANDED)) p.line(box.left + 4, box.top + 2, box.left + 4, box.bottom - 2, ::GetSysColor(COLOR_WINDOWTEXT));
        }
    }
}

} // namespace win
