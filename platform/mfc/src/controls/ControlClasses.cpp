#include "ControlClasses.h"
#include "ControlWindows.h"

namespace mfc {

LRESULT staticProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // A label or frame: it takes no focus and answers no clicks.
    return ::DefWindowProc(window, message, wParam, lParam);
}

void registerControlClasses()
{
    static bool done = false;
    if (done) return;
    done = true;
    const WNDCLASS classes[] = {
        {"Button", &buttonProc},
        {"Static", &staticProc},
        {"Edit", &editProc},
        {"ComboBox", &comboProc},
        {"#32770", &dialogProc},
        {"SysListView32", &listViewProc},
        {"SysTreeView32", &treeViewProc},
        {"SysTabControl32", &tabProc},
    };
    for (const WNDCLASS& c : classes) ::RegisterClass(&c);
}

} // namespace mfc
