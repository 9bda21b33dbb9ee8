// The behaviour of the tab control ("SysTabControl32"): a row of tabs
// along its top edge, each as wide as its caption, the selected tab and
// the tab with the focus. A click on a tab selects it and sends
// TCN_SELCHANGING and TCN_SELCHANGE to the parent.

#include "ControlClasses.h"
#include "ControlPaint.h"
#include "ControlWindows.h"

#include "commctrl.h"
#include "win/ControlExtras.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

struct Tab {
    std::string caption;
    LPARAM data = 0;
};

// Both indices are -1 when there is no tab. Every change to one is made to the other as well, so
// the focus stays on the selected tab.
struct TabState {
    std::vector<Tab> tabs;
    int selected = -1;
    int focus = -1;
};

// The state of each window of the class, kept in the window system's session.
win::StateTable<TabState>& states() { return win::Session::current().part<win::StateTable<TabState>>(); }

// Tabs have no stored position: each starts where the widths of those before it end, a width being
// the caption's bytes times PV_CHAR_WIDTH plus 12. The index must be valid. After a first tab
// "One", the second starts at 2 + 3 * PV_CHAR_WIDTH + 12.
RECT tabRect(const TabState& s, int index)
{
    int x = 2;
    for (int i = 0; i < index; ++i) x += static_cast<int>(s.tabs[static_cast<std::size_t>(i)].caption.size()) * PV_CHAR_WIDTH + 12;
    const int width = static_cast<int>(s.tabs[static_cast<std::size_t>(index)].caption.size()) * PV_CHAR_WIDTH + 12;
    return RECT{x, 2, x + width, 2 + PV_TAB_HEIGHT};
}

int hit(const TabState& s, POINT p)
{
    for (int i = 0; i < static_cast<int>(s.tabs.size()); ++i) {
        RECT r = tabRect(s, i);
        // Left and top edges belong to the tab, right and bottom ones do not, so a point on the
        // border of two neighbours hits just one.
        if (p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom) return i;
    }
    return -1;
}

// Returns the parent's answer. Without a parent it is 0, which lets a change of selection go
// ahead.
LRESULT notify(HWND tabs, UINT code)
{
    NMHDR nm{tabs, static_cast<UINT_PTR>(::GetDlgCtrlID(tabs)), code};
    HWND parent = ::GetParent(tabs);
    return parent ? ::SendMessage(parent, WM_NOTIFY, static_cast<WPARAM>(nm.idFrom), reinterpret_cast<LPARAM>(&nm)) : 0;
}

// The row of tabs, the selected one raised and white, and the frame of the
// page area below them.
void paint(HWND tabs, const TabState& s)
{
    win::ControlPaint p(tabs);
    const RECT r = p.client;
    p.frame(RECT{r.left, r.top + PV_TAB_HEIGHT + 2, r.right, r.bottom}, ::GetSysColor(COLOR_BTNSHADOW));
    for (int i = 0; i < static_cast<int>(s.tabs.size()); ++i) {
        RECT tab = tabRect(s, i);
        // The tabs start 2 below the top edge, so the selected one grows up into that strip.
        if (i == s.selected) tab.top -= 2;
        p.fill(tab, i == s.selected ? ::GetSysColor(COLOR_WINDOW) : ::GetSysColor(COLOR_3DLIGHT));
        p.frame(tab, ::GetSysColor(COLOR_BTNSHADOW));
        p.text(tab, s.tabs[static_cast<std::size_t>(i)].caption, ::GetSysColor(COLOR_BTNTEXT), DT_CENTER);
        // The focus mark depends on the window having the focus, which is why gaining or losing it
        // repaints the control.
        if (i == s.focus && ::GetFocus() == tabs) {
            RECT focus{tab.left + 2, tab.top + 2, tab.right - 2, tab.bottom - 2};
            ::DrawFocusRect(p.dc, &focus);
        }
    }
}

} // namespace

namespace win {

LRESULT tabProc(HWND tabs, UINT message, WPARAM wParam, LPARAM lParam)
{
    TabState& s = states().of(tabs);
    const int index = static_cast<int>(static_cast<LONG_PTR>(wParam));
    const bool valid = index >= 0 && index < static_cast<int>(s.tabs.size());
    auto* item = reinterpret_cast<TCITEM*>(lParam);
    switch (message) {
    case WM_NCDESTROY: states().forget(tabs); break;
    case WM_LBUTTONDOWN: {
        ::SetFocus(tabs);
        const int clicked = hit(s, POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
        // A click beside the tabs or on the tab already selected sends no notification.
        if (clicked < 0 || clicked == s.selected) return 0;
        if (notify(tabs, TCN_SELCHANGING)) return 0; // the parent refused
        // The state is looked up again because the parent's handler has run in between. The change
        // comes before TCN_SELCHANGE, so a handler asking TCM_GETCURSEL gets the new tab.
        if (TabState* again = states().find(tabs)) again->selected = again->focus = clicked;
        notify(tabs, TCN_SELCHANGE);
        return 0;
    }
    case WM_PV_DESCRIBE: {
        auto& d = *reinterpret_cast<win::Description*>(lParam);
        d.kind = "tabs";
        // Joins the captions, as in "One | Two"; the value is the selected caption in quotes, or
        // just the quotes when none is selected.
        for (std::size_t i = 0; i < s.tabs.size(); ++i) d.text += (i ? " | " : "") + s.tabs[i].caption;
        d.value = s.selected >= 0 ? "\"" + s.tabs[static_cast<std::size_t>(s.selected)].caption + "\"" : "\"\"";
        return TRUE;
    }
    case WM_PAINT: paint(tabs, s); return 0;
    case WM_SETFOCUS:
    case WM_KILLFOCUS: ::InvalidateRect(tabs, nullptr, TRUE); return 0;
    case TCM_GETITEMCOUNT: return static_cast<LRESULT>(s.tabs.size());
    case TCM_INSERTITEM: {
        const int at = std::clamp(index, 0, static_cast<int>(s.tabs.size()));
        s.tabs.insert(s.tabs.begin() + at, Tab{item && item->pszText ? item->pszText : "", item ? item->lParam : 0});
        // The first tab inserted becomes the selected one, without a notification to the parent.
        // Later, a tab put at or before the selected one shifts the index: with 1 selected, an
        // insertion at 0 makes it 2.
        if (s.selected < 0) s.selected = s.focus = 0;
        else if (s.selected >= at && s.tabs.size() > 1) ++s.selected, ++s.focus;
        return at;
    }
    case TCM_DELETEITEM:
        if (!valid) return FALSE;
        s.tabs.erase(s.tabs.begin() + index);
        // If the index now lies past the end, the new last tab is selected; removing the only tab
        // gives 0 - 1, the -1 for none.
        if (s.selected >= static_cast<int>(s.tabs.size())) s.selected = s.focus = static_cast<int>(s.tabs.size()) - 1;
        return TRUE;
    case TCM_DELETEALLITEMS: s.tabs.clear(); s.selected = s.focus = -1; return TRUE;
    case TCM_GETITEM:
        if (!valid || !item) return FALSE;
        // The caption is cut to leave room for the zero byte. Item data below is given whatever
        // the mask says.
        if ((item->mask & TCIF_TEXT) && item->pszText && item->cchTextMax > 0) {
            const std::string& text = s.tabs[static_cast<std::size_t>(index)].caption;
            const std::size_t n = std::min<std::size_t>(text.size(), static_cast<std::size_t>(item->cchTextMax - 1));
            std::copy_n(text.begin(), n, item->pszText);
            item->pszText[n] = '\0';
        }
        item->lParam = s.tabs[static_cast<std::size_t>(index)].data;
        return TRUE;
    case TCM_SETITEM:
        if (!valid || !item) return FALSE;
        // Only the fields named in the mask are written; a null text with TCIF_TEXT empties the
        // caption.
        if (item->mask & TCIF_TEXT) s.tabs[static_cast<std::size_t>(index)].caption = item->pszText ? item->pszText : "";
        if (item->mask & TCIF_PARAM) s.tabs[static_cast<std::size_t>(index)].data = item->lParam;
        return TRUE;
    case TCM_GETITEMRECT:
        if (!valid) return FALSE;
        *reinterpret_cast<RECT*>(lParam) = tabRect(s, index);
        return TRUE;
    case TCM_GETCURSEL: return s.selected;
    case TCM_SETCURSEL: {
        const int old = s.selected;
        // An index that is not valid leaves the selection as it is and answers -1. Unlike a click,
        // this sends the parent nothing.
        if (valid) s.selected = s.focus = index;
        return valid ? old : -1;
    }
    case TCM_GETCURFOCUS: return s.focus;
    case TCM_HITTEST: {
        auto* info = reinterpret_cast<TCHITTESTINFO*>(lParam);
        const int found = hit(s, info->pt);
        info->flags = found < 0 ? TCHT_NOWHERE : TCHT_ONITEM;
        return found;
    }
    default: break;
    }
    return ::DefWindowProc(tabs, message, wParam, lParam);
}

namespace {
const SystemClass registered("SysTabControl32", &tabProc);
}

} // namespace win
