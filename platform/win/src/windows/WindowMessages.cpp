// Sending, posting and dispatching messages; the default behaviour.

#include "WindowTable.h"
#include "win/Description.h"

#include <algorithm>
#include <cstring>

using win::Window;
using win::WindowTable;

// Calls the procedure directly and returns its result. The handler may destroy the window, so w
// must not be used after the call, nor may a caller trust a Window pointer it held before.
LRESULT SendMessage(HWND handle, UINT message, WPARAM wParam, LPARAM lParam)
{
    Window* w = win::windowOf(handle);
    if (!w) return 0;
    return w->proc(handle, message, wParam, lParam);
}

// The window is checked now but may be gone when its turn comes; PeekMessage drops such messages
// once they reach the front.
BOOL PostMessage(HWND handle, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (!win::windowOf(handle)) return FALSE;
    WindowTable::instance().queue.push_back(MSG{handle, message, wParam, lParam});
    return TRUE;
}

BOOL PeekMessage(LPMSG message, HWND, UINT, UINT, UINT remove)
{
    auto& queue = WindowTable::instance().queue;
    while (!queue.empty() && !IsWindow(queue.front().hwnd)) queue.pop_front();
    if (queue.empty()) return FALSE;
    if (message) *message = queue.front();
    if (remove & PM_REMOVE) {
        // A copy, because pop_front destroys the message in the queue.
        const MSG taken = queue.front();
        queue.pop_front();
        // Key states change when a key message is taken out, not when it is posted, so GetKeyState
        // agrees with what the program has read so far. A look without PM_REMOVE changes nothing.
        const bool down = taken.message == WM_KEYDOWN || taken.message == WM_SYSKEYDOWN;
        if ((down || taken.message == WM_KEYUP || taken.message == WM_SYSKEYUP) && taken.wParam < 256)
            WindowTable::instance().keysDown[taken.wParam] = down;
    }
    return TRUE;
}

LRESULT DispatchMessage(const MSG* message)
{
    return message ? SendMessage(message->hwnd, message->message, message->wParam, message->lParam) : 0;
}

LRESULT CallWindowProc(WNDPROC procedure, HWND handle, UINT message, WPARAM wParam, LPARAM lParam)
{
    return procedure ? procedure(handle, message, wParam, lParam) : DefWindowProc(handle, message, wParam, lParam);
}

LRESULT DefWindowProc(HWND handle, UINT message, WPARAM wParam, LPARAM lParam)
{
    Window* w = win::windowOf(handle);
    if (!w) return 0;
    switch (message) {
    case WM_SETTEXT:
        // A null pointer clears the text.
        w->text = reinterpret_cast<LPCTSTR>(lParam) ? reinterpret_cast<LPCTSTR>(lParam) : "";
        return TRUE;
    case WM_GETTEXT: {
        if (wParam == 0 || lParam == 0) return 0;
        auto* buffer = reinterpret_cast<LPTSTR>(lParam);
        // wParam is the size of the buffer with its NUL: with 4, "Hello" is cut to "Hel" and 3 is
        // returned.
        std::size_t n = std::min<std::size_t>(wParam - 1, w->text.size());
        std::memcpy(buffer, w->text.data(), n);
        buffer[n] = '\0';
        return static_cast<LRESULT>(n);
    }
    case WM_GETTEXTLENGTH: return static_cast<LRESULT>(w->text.size());
    case WM_SETFONT: w->font = reinterpret_cast<HFONT>(wParam); return 0;
    case WM_GETFONT: return reinterpret_cast<LRESULT>(w->font);
    case WM_CLOSE: DestroyWindow(handle); return 0;
    case WM_SYSCOMMAND:
        // The low four bits do not belong to the command. Closing goes through WM_CLOSE, so the
        // window's own procedure can still refuse it.
        if ((wParam & 0xFFF0u) == SC_CLOSE) SendMessage(handle, WM_CLOSE, 0, 0);
        return 0;
    // Reports the background as erased without drawing anything.
    case WM_ERASEBKGND: return TRUE;
    case WM_PAINT: {
        PAINTSTRUCT paint;
        ::BeginPaint(handle, &paint);
        ::EndPaint(handle, &paint);
        return 0;
    }
    case WM_PV_DESCRIBE:
        // By default a window is described by its class name and text alone.
        if (auto* d = reinterpret_cast<win::Description*>(lParam)) *d = win::Description{w->className, w->text, {}};
        return TRUE;
    default: return 0;
    }
}

HWND SetFocus(HWND handle)
{
    auto& table = WindowTable::instance();
    if (handle && !win::windowOf(handle)) return nullptr;
    HWND old = table.focus;
    if (old == handle) return old;
    // Set before either message goes out, so that a handler asking GetFocus sees the new window.
    table.focus = handle;
    if (old && IsWindow(old)) SendMessage(old, WM_KILLFOCUS, reinterpret_cast<WPARAM>(handle), 0);
    // A kill-focus handler may have moved the focus on already.
    if (handle && table.focus == handle && IsWindow(handle))
        SendMessage(handle, WM_SETFOCUS, reinterpret_cast<WPARAM>(old), 0);
    return old;
}

HWND GetFocus()
{
    return WindowTable::instance().focus;
}

HWND SetCapture(HWND handle)
{
    auto& table = WindowTable::instance();
    HWND old = table.capture;
    // A handle that is no window releases the capture instead of failing.
    table.capture = IsWindow(handle) ? handle : nullptr;
    if (old && old != table.capture) SendMessage(old, WM_CAPTURECHANGED, 0, reinterpret_cast<LPARAM>(table.capture));
    return old;
}

BOOL ReleaseCapture()
{
    auto& table = WindowTable::instance();
    HWND old = table.capture;
    // Cleared before the message, so a handler that calls ReleaseCapture again finds nothing held
    // and sends no second one.
    table.capture = nullptr;
    if (old) SendMessage(old, WM_CAPTURECHANGED, 0, 0);
    return TRUE;
}

HWND GetCapture()
{
    return WindowTable::instance().capture;
}

short GetKeyState(int virtualKey)
{
    const auto& down = WindowTable::instance().keysDown;
    // The top bit makes the result negative, so callers may test for less than zero. A code
    // outside 0 to 255 counts as up.
    return virtualKey >= 0 && virtualKey < 256 && down[static_cast<std::size_t>(virtualKey)] ? static_cast<short>(0x8000) : 0;
}

// Marks the whole window and sends nothing; UpdateWindow does the painting. A call without erase
// leaves an earlier request to erase standing.
BOOL InvalidateRect(HWND handle, LPCRECT, BOOL erase)
{
    Window* w = win::windowOf(handle);
    if (!w) return FALSE;
    w->invalid = true;
    if (erase) w->eraseNeeded = true;
    return TRUE;
}

BOOL ValidateRect(HWND handle, LPCRECT)
{
    Window* w = win::windowOf(handle);
    if (!w) return FALSE;
    w->invalid = false;
    w->eraseNeeded = false;
    return TRUE;
}

BOOL UpdateWindow(HWND handle)
{
    Window* w = win::windowOf(handle);
    if (!w) return FALSE;
    if (!w->invalid) return TRUE;
    if (w->eraseNeeded) {
        // Cleared before the message, so that a request made by the erase handler itself is not
        // lost.
        w->eraseNeeded = false;
        HDC dc = GetDC(handle);
        SendMessage(handle, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0);
        ReleaseDC(handle, dc);
    }
    // The erase handler may have destroyed the window, so it is looked up again rather than
    // reached through w. The invalid mark is not cleared here; ValidateRect does that.
    if (IsWindow(handle)) SendMessage(handle, WM_PAINT, 0, 0);
    return TRUE;
}

BOOL TranslateMessage(const MSG* message)
{
    if (!message || (message->message != WM_KEYDOWN && message->message != WM_SYSKEYDOWN) || message->wParam == 0) return FALSE;
    // Key messages here carry their character in bits 16 to 23 of lParam: 0x00410001 gives 0x41,
    // "A". Zero means that the key makes no character.
    const auto character = static_cast<WPARAM>((static_cast<std::uintptr_t>(message->lParam) >> 16) & 0xFF);
    if (character == 0 || !IsWindow(message->hwnd)) return FALSE;
    const UINT made = message->message == WM_SYSKEYDOWN ? WM_SYSCHAR : WM_CHAR;
    // Put at the front, so that the character is read before whatever was queued behind its key.
    WindowTable::instance().queue.push_front(MSG{message->hwnd, made, character, 1});
    return TRUE;
}
