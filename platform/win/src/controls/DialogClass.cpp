// The behaviour of the system's dialog class ("#32770") below the
// framework's dialog object.

#include "ControlClasses.h"
#include "ControlWindows.h"

namespace win {

LRESULT dialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CLOSE:
        // The close box is the cancel button, whether or not there is one.
        ::SendMessage(dialog, WM_COMMAND, MAKELONG(IDCANCEL, BN_CLICKED),
                      reinterpret_cast<LPARAM>(::GetDlgItem(dialog, IDCANCEL)));
        return 0;
    case WM_INITDIALOG: return TRUE;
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
