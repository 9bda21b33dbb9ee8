// The behaviour of the system's "Static" class: a label or a frame. It
// takes no focus and answers no clicks.

#include "ControlClasses.h"
#include "ControlPaint.h"
#include "ControlWindows.h"

namespace win {

LRESULT staticProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_PAINT) {
        // A text of one line sits in the middle of the label's height; one
        // of several lines runs from its top.
        ControlPaint p(window);
        const std::string text = windowText(window);
        ::SetTextColor(p.dc, ::GetSysColor(::IsWindowEnabled(window) ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT));
        RECT r = p.client;
        const bool oneLine = text.find('\n') == std::string::npos;
        ::DrawText(p.dc, text.c_str(), static_cast<int>(text.size()), &r, oneLine ? DT_SINGLELINE | DT_VCENTER : DT_LEFT);
        return 0;
    }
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
