// The behaviour of the system's dialog class ("#32770") below the
// framework's dialog object.

#include "ControlClasses.h"
#include "ControlWindows.h"

namespace win {

namespace {

// The first control Tab reaches in the dialog: shown, enabled, with
// WS_TABSTOP, in creation order, the controls of its pages included.
HWND firstTabStop(HWND parent)
{
    for (HWND child = ::GetWindow(parent, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
        const auto style = static_cast<DWORD>(::GetWindowLongPtr(child, GWL_STYLE));
        if (!(style & WS_VISIBLE) || (style & WS_DISABLED)) continue;
        if (style & DS_CONTROL) {
            if (HWND inside = firstTabStop(child)) return inside;
        } else if (style & WS_TABSTOP) {
            return child;
        }
    }
    return nullptr;
}

} // namespace

LRESULT dialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CLOSE:
        // The close box is the cancel button, whether or not there is one.
        ::SendMessage(dialog, WM_COMMAND, MAKELONG(IDCANCEL, BN_CLICKED),
                      reinterpret_cast<LPARAM>(::GetDlgItem(dialog, IDCANCEL)));
        return 0;
    case WM_INITDIALOG: return TRUE;
    case WM_SETFOCUS:
        // A dialog given the focus hands it to its first tab stop, as a
        // page does when its dialog shows it and focuses it.
        if (HWND first = firstTabStop(dialog)) ::SetFocus(first);
        return 0;
    case WM_ERASEBKGND: {
        RECT client;
        ::GetClientRect(dialog, &client);
        ::FillRect(reinterpret_cast<HDC>(wParam), &client, ::GetSysColorBrush(COLOR_BTNFACE));
        return TRUE;
    }
    default: break;
    }
    return ::DefWindowProc(dialog, message, wParam, lParam);
}

namespace {
const SystemClass registered("#32770", &dialogProc);
}

} // namespace win
