// The wheel and the scroll bars of lists and trees: what a person did with
// them as the dialog line that does the same (@wheel, @scroll), and the
// scroll a thumb let go at a row makes.

#include "host/DialogLinesOf.h"

#include "afxcmn.h"
#include "mfc/MessagePump.h"

#include <algorithm>
#include <string>

namespace host {

namespace {

bool scrolls(HWND window)
{
    char name[32] = {};
    ::GetClassName(window, name, sizeof name);
    return std::string(name) == WC_LISTVIEW || std::string(name) == WC_TREEVIEW;
}

// The list or tree under the point (or holding the control under it, as
// a cell's editor), and the point in its client coordinates.
HWND scrollingAt(HWND dialog, POINT client, POINT& inControl)
{
    POINT screen = client;
    ::ClientToScreen(dialog, &screen);
    HWND hit = mfc::windowAt(dialog, screen);
    while (hit && hit != dialog && !scrolls(hit)) hit = ::GetParent(hit);
    if (!hit || hit == dialog) return nullptr;
    inControl = screen;
    ::ScreenToClient(hit, &inControl);
    return hit;
}

bool inside(const RECT& r, POINT p) { return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom; }

std::string id(HWND control) { return std::to_string(::GetDlgCtrlID(control)); }

} // namespace

std::optional<std::string> lineForScrollBar(HWND dialog, POINT client, bool& onBar)
{
    onBar = false;
    POINT at{};
    HWND control = scrollingAt(dialog, client, at);
    PVSCROLLBAR bar{};
    if (!control || !::SendMessage(control, WM_PV_GETSCROLLBAR, 0, reinterpret_cast<LPARAM>(&bar)) || !inside(bar.bar, at))
        return std::nullopt;
    onBar = true;
    if (inside(bar.up, at)) return "@scroll " + id(control) + " Up";
    if (inside(bar.down, at)) return "@scroll " + id(control) + " Down";
    if (at.y < bar.thumb.top) return "@scroll " + id(control) + " PageUp";
    if (at.y >= bar.thumb.bottom) return "@scroll " + id(control) + " PageDown";
    return std::nullopt;
}

std::optional<std::string> lineForWheel(HWND dialog, POINT client, int notches)
{
    POINT at{};
    HWND control = notches ? scrollingAt(dialog, client, at) : nullptr;
    if (!control) return std::nullopt;
    return "@wheel " + id(control) + " " + std::to_string(notches);
}

std::optional<ThumbDrag> thumbAt(HWND dialog, POINT client)
{
    POINT at{};
    ThumbDrag drag;
    drag.control = scrollingAt(dialog, client, at);
    if (!drag.control || !::SendMessage(drag.control, WM_PV_GETSCROLLBAR, 0, reinterpret_cast<LPARAM>(&drag.bar)) ||
        !inside(drag.bar.thumb, at))
        return std::nullopt;
    return drag;
}

int rowForThumb(const ThumbDrag& drag, int dy) { return pvTopForThumb(drag.bar, drag.bar.thumb.top + dy); }

std::string lineForScrollTo(HWND control, int row) { return "@scroll " + id(control) + " " + std::to_string(row); }

void scrollToRow(HWND control, int row)
{
    char name[32] = {};
    ::GetClassName(control, name, sizeof name);
    if (std::string(name) == WC_LISTVIEW) {
        // A list's rows go past what the scroll request's 16 bits can say.
        const int top = static_cast<int>(::SendMessage(control, LVM_GETTOPINDEX, 0, 0));
        ::SendMessage(control, LVM_SCROLL, 0, static_cast<LPARAM>(row - top) * PV_LIST_ROW_HEIGHT);
    } else {
        const auto position = static_cast<WORD>(std::clamp(row, 0, 0xFFFF));
        ::SendMessage(control, WM_VSCROLL, MAKELONG(SB_THUMBPOSITION, position), 0);
    }
    ::SendMessage(control, WM_VSCROLL, SB_ENDSCROLL, 0);
}

} // namespace host
