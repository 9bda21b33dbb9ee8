// Text, style, visibility, enabled state, family and placement of windows.

#include "WindowTable.h"

#include <algorithm>
#include <cstring>

using win::Window;
using win::WindowTable;

LONG_PTR GetWindowLongPtr(HWND handle, int index)
{
    Window* w = win::windowOf(handle);
    if (!w) return 0;
    switch (index) {
    case GWLP_WNDPROC: return reinterpret_cast<LONG_PTR>(w->proc);
    case GWLP_ID: return static_cast<LONG_PTR>(w->id);
    case GWL_STYLE: return static_cast<LONG_PTR>(w->style);
    case GWL_EXSTYLE: return static_cast<LONG_PTR>(w->exStyle);
    case GWLP_USERDATA: return w->userData;
    default: SetLastError(ERROR_INVALID_PARAMETER); return 0;
    }
}

// An unknown index changes nothing and returns 0, with the last error set by GetWindowLongPtr.
// Styles are stored as they are, without the messages that ShowWindow and EnableWindow send.
// Replacing the procedure leaves classProc alone, so win::classProcedure still gives the class's
// own.
LONG_PTR SetWindowLongPtr(HWND handle, int index, LONG_PTR value)
{
    Window* w = win::windowOf(handle);
    if (!w) return 0;
    LONG_PTR old = GetWindowLongPtr(handle, index);
    switch (index) {
    case GWLP_WNDPROC: w->proc = reinterpret_cast<WNDPROC>(value); break;
    case GWLP_ID: w->id = static_cast<UINT>(value); break;
    case GWL_STYLE: w->style = static_cast<DWORD>(value); break;
    case GWL_EXSTYLE: w->exStyle = static_cast<DWORD>(value); break;
    case GWLP_USERDATA: w->userData = value; break;
    default: break;
    }
    return old;
}

int GetClassName(HWND handle, LPTSTR buffer, int size)
{
    Window* w = win::windowOf(handle);
    if (!w || !buffer || size <= 0) return 0;
    // Cut to fit with its terminator: size 4 and the name "Button" give "But" and return 3.
    int n = std::min<int>(size - 1, static_cast<int>(w->className.size()));
    std::memcpy(buffer, w->className.data(), static_cast<std::size_t>(n));
    buffer[n] = '\0';
    return n;
}

BOOL ShowWindow(HWND handle, int command)
{
    Window* w = win::windowOf(handle);
    if (!w) return FALSE;
    const bool wasVisible = (w->style & WS_VISIBLE) != 0;
    const bool show = command != SW_HIDE;
    if (show != wasVisible) {
        // Sent before the style bit changes, so a handler that asks still finds the old
        // visibility. It may also destroy the window, hence the fresh lookup below.
        SendMessage(handle, WM_SHOWWINDOW, show ? TRUE : FALSE, 0);
        if (Window* again = WindowTable::instance().find(handle)) {
            if (show) again->style |= WS_VISIBLE;
            else again->style &= ~WS_VISIBLE;
        }
        // A hidden window cannot keep the focus.
        HWND focus = WindowTable::instance().focus;
        // For a top-level window GetParent gives null, and the focus is simply cleared.
        if (!show && focus && (focus == handle || IsChild(handle, focus))) SetFocus(GetParent(handle));
    }
    return wasVisible ? TRUE : FALSE;
}

BOOL IsWindowVisible(HWND handle)
{
    // Visible means that the window and its whole chain of ancestors carry WS_VISIBLE. A hidden
    // parent hides its children without their own bits changing.
    for (Window* w = WindowTable::instance().find(handle); w; w = WindowTable::instance().find(w->parent)) {
        if (!(w->style & WS_VISIBLE)) return FALSE;
        if (!w->parent) return TRUE;
    }
    return FALSE;
}

BOOL EnableWindow(HWND handle, BOOL enable)
{
    Window* w = win::windowOf(handle);
    if (!w) return FALSE;
    const BOOL wasDisabled = (w->style & WS_DISABLED) ? TRUE : FALSE;
    if (enable) w->style &= ~WS_DISABLED;
    else w->style |= WS_DISABLED;
    // Equality here means a change: a window that was disabled (TRUE) and is now being enabled
    // (TRUE), or the reverse. Repeating the present state sends nothing.
    if (wasDisabled == (enable ? TRUE : FALSE)) SendMessage(handle, WM_ENABLE, enable ? TRUE : FALSE, 0);
    return wasDisabled;
}

BOOL IsWindowEnabled(HWND handle)
{
    Window* w = WindowTable::instance().find(handle);
    return w && !(w->style & WS_DISABLED) ? TRUE : FALSE;
}

BOOL SetWindowText(HWND handle, LPCTSTR text)
{
    if (!win::windowOf(handle)) return FALSE;
    // Goes through the window's procedure, so a replaced one can act on the new text or refuse it
    // by returning 0.
    return SendMessage(handle, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text ? text : "")) ? TRUE : FALSE;
}

int GetWindowText(HWND handle, LPTSTR buffer, int size)
{
    // A negative size has to stop here, since the cast to WPARAM would turn it into a huge buffer
    // length.
    if (!buffer || size <= 0) return 0;
    return static_cast<int>(SendMessage(handle, WM_GETTEXT, static_cast<WPARAM>(size), reinterpret_cast<LPARAM>(buffer)));
}

int GetWindowTextLength(HWND handle)
{
    return static_cast<int>(SendMessage(handle, WM_GETTEXTLENGTH, 0, 0));
}

// Uses find rather than windowOf, so walks up the tree can run off the top without touching the
// last error.
HWND GetParent(HWND handle)
{
    Window* w = WindowTable::instance().find(handle);
    return w ? w->parent : nullptr;
}

// Siblings follow creation order. The last sibling, a top-level window and any other command give
// null.
HWND GetWindow(HWND handle, UINT command)
{
    auto& table = WindowTable::instance();
    Window* w = win::windowOf(handle);
    if (!w) return nullptr;
    if (command == GW_CHILD) return w->children.empty() ? nullptr : w->children.front();
    if (command == GW_HWNDNEXT && w->parent) {
        const auto& siblings = table.find(w->parent)->children;
        auto at = std::find(siblings.begin(), siblings.end(), handle);
        if (at != siblings.end() && ++at != siblings.end()) return *at;
    }
    return nullptr;
}

// Searches direct children only; if several share an id, the one created first wins.
HWND GetDlgItem(HWND dialog, int id)
{
    Window* w = win::windowOf(dialog);
    if (!w) return nullptr;
    for (HWND child : w->children) {
        if (static_cast<int>(WindowTable::instance().find(child)->id) == id) return child;
    }
    return nullptr;
}

int GetDlgCtrlID(HWND handle)
{
    Window* w = win::windowOf(handle);
    return w ? static_cast<int>(w->id) : 0;
}

// True at any depth below parent, but a window is not its own child.
BOOL IsChild(HWND parent, HWND handle)
{
    for (HWND h = GetParent(handle); h; h = GetParent(h))
        if (h == parent) return TRUE;
    return FALSE;
}

BOOL MoveWindow(HWND handle, int x, int y, int width, int height, BOOL repaint)
{
    Window* w = win::windowOf(handle);
    if (!w) return FALSE;
    // A negative size becomes an empty rectangle: x 10 with width -5 gives left and right both 10.
    w->rect = RECT{x, y, x + std::max(width, 0), y + std::max(height, 0)};
    SendMessage(handle, WM_MOVE, 0, MAKELPARAM(x, y));
    SendMessage(handle, WM_SIZE, 0, MAKELPARAM(width, height));
    if (repaint) InvalidateRect(handle, nullptr, TRUE);
    return TRUE;
}

BOOL ClientToScreen(HWND handle, POINT* point)
{
    if (!point || !win::windowOf(handle)) return FALSE;
    // Adds up the offsets from the window to its top-level ancestor. For a child at (10, 20) in a
    // window at (100, 50), the point (5, 5) becomes (115, 75).
    for (Window* w = WindowTable::instance().find(handle); w; w = WindowTable::instance().find(w->parent)) {
        point->x += w->rect.left;
        point->y += w->rect.top;
    }
    return TRUE;
}

BOOL ScreenToClient(HWND handle, POINT* point)
{
    // Converting (0, 0) yields the client origin on the screen, which is then subtracted: with
    // origin (110, 70), (115, 75) goes back to (5, 5).
    POINT origin{0, 0};
    if (!point || !ClientToScreen(handle, &origin)) return FALSE;
    point->x -= origin.x;
    point->y -= origin.y;
    return TRUE;
}

BOOL GetWindowRect(HWND handle, LPRECT rect)
{
    Window* w = win::windowOf(handle);
    if (!w || !rect) return FALSE;
    POINT origin{0, 0};
    ClientToScreen(handle, &origin);
    *rect = RECT{origin.x, origin.y, origin.x + (w->rect.right - w->rect.left), origin.y + (w->rect.bottom - w->rect.top)};
    return TRUE;
}

// No frame is taken off, so the client area is as large as the window itself.
BOOL GetClientRect(HWND handle, LPRECT rect)
{
    Window* w = win::windowOf(handle);
    if (!w || !rect) return FALSE;
    *rect = RECT{0, 0, w->rect.right - w->rect.left, w->rect.bottom - w->rect.top};
    return TRUE;
}
