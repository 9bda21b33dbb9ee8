// The behaviour of the system's "Static" class: a label or a frame. It
// takes no focus and answers no clicks.

#include "ControlClasses.h"
#include "ControlWindows.h"

namespace win {

LRESULT staticProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_PV_DESCRIBE) {
        *reinterpret_cast<Description*>(lParam) = Description{"text", windowText(window), {}};
        return TRUE;
    }
    return ::DefWindowProc(window, message, wParam, lParam);
}

namespace {
const SystemClass registered("Static", &staticProc);
}

} // namespace win
