#include "ControlClasses.h"
#include "ui/CaselessText.h"

#include <vector>

namespace win {

namespace {

// Filled while the library is loaded, before any session: read only after.
std::vector<WNDCLASS>& systemClasses()
{
    static std::vector<WNDCLASS> all;
    return all;
}

} // namespace

SystemClass::SystemClass(const char* name, WNDPROC procedure)
{
    systemClasses().push_back(WNDCLASS{name, procedure});
}

void addSystemClasses(std::map<std::string, WNDPROC>& classes)
{
    for (const WNDCLASS& c : systemClasses()) classes[ui::upperCase(c.lpszClassName)] = c.lpfnWndProc;
}

} // namespace win
