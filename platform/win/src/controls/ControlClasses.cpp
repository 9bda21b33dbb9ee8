/*
 * Enters the window procedures of the system classes into a class table, and supplies the one for
 * labels, which leaves its messages to DefWindowProc.
 */
#include "ControlClasses.h"
#include "ControlWindows.h"
#include "ui/CaselessText.h"

namespace win {

LRESULT staticProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // A label or frame: it takes no focus and answers no clicks.
    return ::DefWindowProc(window, message, wParam, lParam);
}

void addSystemClasses(std::map<std::string, WNDPROC>& classes)
{
    const WNDCLASS system[] = {
        {"Button", &buttonProc},
        {"Static", &staticProc},
        {"Edit", &editProc},
        {"ComboBox", &comboProc},
        {"#32770", &dialogProc},
        {"SysListView32", &listViewProc},
        {"SysTreeView32", &treeViewProc},
        {"SysTabControl32", &tabProc},
    };
    // A lookup has to upper-case the name as well. An entry already under that name is replaced.
    for (const WNDCLASS& c : system) classes[ui::upperCase(c.lpszClassName)] = c.lpfnWndProc;
}

} // namespace win
